/*
 * Builds the result screen of the rising sign finder and fills it from one run. The constructor
 * lays out the top band, a middle row with the picture and a grid of captioned short values on the
 * left and a scrolling column of five captioned text boxes on the right, and the bottom band with
 * Back and Exit, then adds the menus. ShowResult writes both signs, looks up the rising sign's
 * profile and writes every value, text and the picture from it. Each text box's viewport is
 * watched through eventFilter, so mouse use or a text change clears the program's own text from
 * the clipboard; Back only emits backRequested, while Exit unloads the screen.
 */
#include "ui/rising/frmRisingSignDisplay.h"

#include "core/RisingSignProfile.h"
#include "ui/rising/SignImageList.h"
#include "ui/shared/ContentClipboard.h"
#include "ui/shared/LinkLabel.h"
#include "ui/shared/Menus.h"
#include "ui/shared/ParagraphBox.h"
#include "ui/shared/PictureLabel.h"
#include "ui/shared/Promotions.h"
#include "ui/shared/ScreenBands.h"
#include "ui/shared/ScrollPage.h"
#include "ui/shared/ShortLabel.h"
#include "ui/shared/Theme.h"
#include "ui/shared/modHelp.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <utility>

frmRisingSignDisplay::frmRisingSignDisplay(ScreenHost& host)
    : ChildScreen(host, QStringLiteral("frmRisingSignDisplay"),
                  QStringLiteral("ZT Zodiac Rising Sign")) {
    createControls();
    createMenus();
}

QPlainTextEdit* frmRisingSignDisplay::createTextBox(const char* name) {
    // Each box asks for the room its whole text needs at a comfortable width.
    auto* box = new ParagraphBox;
    box->setObjectName(QString::fromLatin1(name));
    // Mouse tracking makes the viewport receive MouseMove without a button held, so eventFilter
    // sees hovering as well as clicks.
    box->viewport()->setMouseTracking(true);
    // A QPlainTextEdit receives its mouse events on its viewport, so the viewport, not the box, is
    // filtered.
    box->viewport()->installEventFilter(this);
    // Any change of the box's text, not only typing, clears the clipboard through txtYour_Touched.
    connect(box, &QPlainTextEdit::textChanged, this, &frmRisingSignDisplay::txtYour_Touched);
    // eventFilter searches this list to tell text box viewports from other watched objects.
    textBoxes_.append(box);
    return box;
}

void frmRisingSignDisplay::createControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ScreenBands::CreateTopBand(central, Label61));

    // The picture above the two signs and the short values, the five texts beside them. The
    // picture gives up size when the screen is low.
    QWidget* middle = ScreenBands::CreateMiddle(central);
    QHBoxLayout* middleLayout = ScreenBands::MiddleRow(middle);
    auto* left = new QVBoxLayout;
    left->setSpacing(10);

    picSign = new PictureLabel(QSize(PictureSize, PictureSize), QSize(96, 96), middle);
    picSign->setObjectName(QStringLiteral("picSign"));
    left->addWidget(picSign, 1, Qt::AlignHCenter);

    auto* facts = new QGroupBox(middle);
    facts->setObjectName(QStringLiteral("fraFacts"));
    auto* grid = new QGridLayout(facts);
    grid->setContentsMargins(12, 10, 12, 10);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(6);

    // Each row ties a caption member and a value member to their object names and caption text, so
    // the loop below fills the members through the stored pointers.
    struct Row {
        QLabel** caption;
        const char* captionName;
        const char* captionText;
        QLabel** value;
        const char* valueName;
    };
    // The sun sign caption is a link label made before the table; its row has a null caption
    // pointer, so the loop uses this label and ignores that row's caption text.
    Label19 = new LinkLabel(QStringLiteral("Your Sun Sign"), facts);
    Label19->setWordWrap(false);
    Label19->setTextFormat(Qt::PlainText);
    const Row rows[] = {
        {nullptr, "Label19", "Your Sun Sign", &lblYourSunSign, "lblYourSunSign"},
        {&Label18, "Label18", "Your Rising Sign", &lblYourRisingSign, "lblYourRisingSign"},
        {&Label17, "Label17", "Your Ruling Planet", &lblYourRulingPlanet, "lblYourRulingPlanet"},
        {&Label16, "Label16", "Your Symbol", &lblYourSymbol, "lblYourSymbol"},
        {&Label15, "Label15", "Your Element", &lblYourElement, "lblYourElement"},
        {&Label14, "Label14", "Your Sign Color", &lblYourSignColor, "lblYourSignColor"},
        {&Label13, "Label13", "Your Type of Sign", &lblYourTypeofSign, "lblYourTypeofSign"},
        {&Label12, "Label12", "Your Lucky Days", &lblYourLuckyDays, "lblYourLuckyDays"},
        {&Label11, "Label11", "Your Lucky Numbers", &lblYourLuckyNumbers, "lblYourLuckyNumbers"},
        {&Label10, "Label10", "Your Lucky Direction", &lblYourLuckyDirection,
         "lblYourLuckyDirection"},
        {&Label9, "Label9", "Your Lucky Colors", &lblYourLuckyColors, "lblYourLuckyColors"},
        {&Label8, "Label8", "Your Lucky Gemstone", &lblYourLuckyGemstone, "lblYourLuckyGemstone"},
    };
    // One bold font serves every value and, further down, the text captions.
    const QFont bold = Theme::Scaled(font(), 1.0, true);
    int row = 0;
    for (const Row& r : rows) {
        QLabel* caption = r.caption ? new ShortLabel(QString::fromLatin1(r.captionText), facts)
                                    : static_cast<QLabel*>(Label19);
        if (r.caption)
            *r.caption = caption;
        caption->setObjectName(QString::fromLatin1(r.captionName));
        Theme::TextColour(caption, Theme::Caption);
        auto* value = new ShortLabel(facts);
        value->setObjectName(QString::fromLatin1(r.valueName));
        *r.value = value;
        value->setTextFormat(Qt::PlainText);
        value->setTextInteractionFlags(Qt::NoTextInteraction);
        value->setFont(bold);
        // Rows 0 and 1, the sun sign and the rising sign, get the heading colour.
        if (row < 2)
            Theme::TextColour(value, Theme::Heading);
        // A screen reader announces the caption, then the value it labels.
        caption->setBuddy(value);
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1);
        // After the rising sign a horizontal rule takes grid row 2 and the count jumps to 3, so
        // the ten short values sit in rows 3 to 12.
        if (row == 1) {
            auto* rule = new QFrame(facts);
            rule->setFrameShape(QFrame::HLine);
            Theme::TextColour(rule, Theme::Rule);
            grid->addWidget(rule, 2, 0, 1, 2);
            row = 3;
        } else {
            ++row;
        }
    }
    // Column 1 stretches, so the values take spare width and the captions keep their natural
    // width.
    grid->setColumnStretch(1, 1);
    // Clicking the sun sign caption opens the "co-brand" page, with this screen passed along.
    connect(Label19, &LinkLabel::clicked, this,
            [this] { modHelp::OpenWebPage(QStringLiteral("co-brand"), this); });
    left->addWidget(facts);
    middleLayout->addLayout(left);

    // The five texts, each whole under its caption, read as one column that scrolls as a page
    // where the screen is too low for all of them; the picture and the facts stay in view.
    auto* texts = new QGroupBox(middle);
    texts->setObjectName(QStringLiteral("fraTexts"));
    auto* frame = new QVBoxLayout(texts);
    frame->setContentsMargins(2, 2, 2, 2);
    // The column is made without a parent and handed to ScrollPage below; its boxes are parented
    // to it in the loop.
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("textColumn"));
    auto* textLayout = new QVBoxLayout(column);
    textLayout->setContentsMargins(10, 8, 10, 8);
    textLayout->setSpacing(4);
    struct TextRow {
        QLabel** caption;
        const char* captionName;
        const char* captionText;
        QPlainTextEdit** box;
        const char* boxName;
    };
    const TextRow textRows[] = {
        {&Label7, "Label7", "Your Looks", &txtYourLooks, "txtYourLooks"},
        {&Label6, "Label6", "Your Nature", &txtYourNature, "txtYourNature"},
        {&Label5, "Label5", "Your Career and Finance", &txtYourCareerandFinance,
         "txtYourCareerandFinance"},
        {&Label4, "Label4", "Your Love and Domestic Life", &txtYourLoveandDomesticLife,
         "txtYourLoveandDomesticLife"},
        {&Label2, "Label2", "Your Health", &txtYourHealth, "txtYourHealth"},
    };
    for (const TextRow& r : textRows) {
        auto* caption = new ShortLabel(QString::fromLatin1(r.captionText), column);
        caption->setObjectName(QString::fromLatin1(r.captionName));
        caption->setFont(bold);
        Theme::TextColour(caption, Theme::Heading);
        *r.caption = caption;
        QPlainTextEdit* box = createTextBox(r.boxName);
        // createTextBox makes the box without a parent; setting the column here puts it inside the
        // scrolling column.
        box->setParent(column);
        caption->setBuddy(box);
        // The accessible name repeats the caption, so a screen reader names each box by its
        // heading.
        box->setAccessibleName(caption->text());
        *r.box = box;
        textLayout->addWidget(caption);
        textLayout->addWidget(box);
        textLayout->addSpacing(3);
    }
    // The closing stretch keeps the boxes packed at the top when the page is taller than its
    // content.
    textLayout->addStretch(1);
    frame->addWidget(new ScrollPage(column, QStringLiteral("scrTexts"), texts));
    // The texts group takes the middle row's spare width; the left column keeps its natural size.
    middleLayout->addWidget(texts, 1);
    layout->addWidget(middle, 1);

    cmdBack = new QPushButton(QStringLiteral("&Back"));
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    connect(cmdBack, &QPushButton::clicked, this, &frmRisingSignDisplay::cmdBack_Click);
    cmdExit = new QPushButton(QStringLiteral("&Exit"));
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    Theme::AsDefaultButton(cmdExit);
    connect(cmdExit, &QPushButton::clicked, this, &frmRisingSignDisplay::cmdExit_Click);
    lblFullBrand = ScreenBands::CreateFullBrandOffer(central);
    lblCoBrand = ScreenBands::CreateCoBrandOffer(central, Promotions::CoBrandOffer());
    layout->addWidget(
        ScreenBands::CreateBottomBand(central, {lblFullBrand, lblCoBrand}, {cmdBack, cmdExit}));
    ScreenBands::BoldCaption(facts);
    ScreenBands::BoldCaption(texts);
    setCentralWidget(central);

    // Tab order runs Exit, Back, then the five boxes from Looks to Health; firstFocus also starts
    // at Exit.
    setTabOrder(cmdExit, cmdBack);
    setTabOrder(cmdBack, txtYourLooks);
    setTabOrder(txtYourLooks, txtYourNature);
    setTabOrder(txtYourNature, txtYourCareerandFinance);
    setTabOrder(txtYourCareerandFinance, txtYourLoveandDomesticLife);
    setTabOrder(txtYourLoveandDomesticLife, txtYourHealth);
}

// Exit holds the focus at first, so Enter before any move closes the screen (see keyPressEvent).
QWidget* frmRisingSignDisplay::firstFocus() const {
    return cmdExit;
}

// Empty until a run has written a rising sign; afterwards, for example, "Your Rising Sign Leo,
// Your Sun Sign Aries", from the captions and values as they stand.
QString frmRisingSignDisplay::announcement() const {
    if (lblYourRisingSign->text().isEmpty())
        return {};
    return QStringLiteral("%1 %2, %3 %4")
        .arg(Label18->text(), lblYourRisingSign->text(), Label19->text(), lblYourSunSign->text());
}

void frmRisingSignDisplay::createMenus() {
    // The Back and Exit menu items call the same handlers as the buttons, so both paths behave
    // alike.
    setMenuItems(Menus::Build(
        this,
        {{{QStringLiteral("mnuFileBack"), QStringLiteral("&Back"), [this] { cmdBack_Click(); }},
          {QStringLiteral("mnuExit"), QStringLiteral("E&xit"), [this] { cmdExit_Click(); }}},
         {QStringLiteral("mnuFileSep1"), QStringLiteral("mnuFileSep2"),
          QStringLiteral("&Check for Software Update")},
         [this] { host().ShowAboutBox(this); },
         QStringLiteral("mnuMakeMoneyOnline")}));
}

void frmRisingSignDisplay::ShowResult(const QString& sunSign, const QString& risingSign,
                                      const SignImageList& images) {
    lblYourSunSign->setText(sunSign);
    lblYourRisingSign->setText(risingSign);
    // A rising sign name with no profile gives an empty profile through value_or, so every value
    // and text is still written and nothing of an earlier run remains.
    const zenthari::RisingSignProfile profile =
        zenthari::FindRisingSignProfile(risingSign.toStdString())
            .value_or(zenthari::RisingSignProfile{});
    auto text = [](const std::string& value) { return QString::fromStdString(value); };
    // Every box was made as a ParagraphBox in createTextBox, so this downcast holds for all five.
    const auto show = [](QPlainTextEdit* box, const std::string& value) {
        static_cast<ParagraphBox*>(box)->setParagraph(QString::fromStdString(value));
    };
    show(txtYourLooks, profile.Looks);
    show(txtYourNature, profile.Nature);
    show(txtYourCareerandFinance, profile.CareerAndFinance);
    show(txtYourLoveandDomesticLife, profile.LoveAndDomesticLife);
    show(txtYourHealth, profile.Health);
    lblYourRulingPlanet->setText(text(profile.RulingPlanet));
    lblYourSymbol->setText(text(profile.Symbol));
    lblYourElement->setText(text(profile.Element));
    lblYourSignColor->setText(text(profile.SignColor));
    lblYourTypeofSign->setText(text(profile.TypeOfSign));
    lblYourLuckyDays->setText(text(profile.LuckyDays));
    lblYourLuckyNumbers->setText(text(profile.LuckyNumbers));
    lblYourLuckyDirection->setText(text(profile.LuckyDirection));
    lblYourLuckyColors->setText(text(profile.LuckyColors));
    lblYourLuckyGemstone->setText(text(profile.LuckyGemstone));
    // path gives an empty string for a number outside 1..count, and that empty path is what the
    // picture label receives.
    picSign->setPicturePath(images.path(profile.PictureNumber));
    // The picture is announced by the rising sign's name.
    picSign->setAccessibleName(risingSign);
}

void frmRisingSignDisplay::cmdBack_Click() {
    // The screen does not switch itself; whatever listens to backRequested brings the input screen
    // back.
    emit backRequested();
}

void frmRisingSignDisplay::cmdExit_Click() {
    unloadScreen();
}

void frmRisingSignDisplay::txtYour_Touched() {
    ContentClipboard::ClearOwnText();
}

bool frmRisingSignDisplay::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // std::as_const keeps the range loop from detaching the shared QList.
        for (QPlainTextEdit* box : std::as_const(textBoxes_)) {
            if (watched == box->viewport()) {
                txtYour_Touched();
                // A viewport belongs to one box only, so the search stops at the first match.
                break;
            }
        }
        break;
    default:
        break;
    }
    // The event is never consumed here; the base filter decides, so the box still handles the
    // click or move.
    return ChildScreen::eventFilter(watched, event);
}

void frmRisingSignDisplay::keyPressEvent(QKeyEvent* event) {
    // Only the keypad modifier is allowed: Shift+Enter or Ctrl+Escape goes on to the base class.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    if (plain && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
                  event->key() == Qt::Key_Enter)) {
        // Enter presses the focused button (Back), Exit otherwise; Escape is always Exit.
        if (event->key() != Qt::Key_Escape && focusWidget() == cmdBack)
            cmdBack->click();
        else
            cmdExit->click();
        // Accepting keeps the key from reaching the parent widgets.
        event->accept();
        return;
    }
    ChildScreen::keyPressEvent(event);
}
