#include "ui/vedic/frmVedicAscendantResult.h"

#include "ui/shared/LinkLabel.h"
#include "ui/shared/Menus.h"
#include "ui/shared/ParagraphBox.h"
#include "ui/shared/PictureLabel.h"
#include "ui/shared/Promotions.h"
#include "ui/shared/ScreenBands.h"
#include "ui/shared/ScrollPage.h"
#include "ui/shared/ShortLabel.h"
#include "ui/shared/TabKeys.h"
#include "ui/shared/Theme.h"
#include "ui/shared/modHelp.h"
#include "ui/vedic/LagnaLayout.h"

#include "common/Records.h"
#include "core/LagnaInformation.h"
#include "core/RisingSignProfile.h"
#include "io/TextConversion.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace {

const QString InitialPicture = QStringLiteral(":/pictures/lagna-initial.png");
// Room on either side of a tab's page.
constexpr int PageMargin = 10;

QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new ShortLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// A short value: read-only and looking it, and always as wide as its whole text. A layout
// never gives it less (the screen scrolls in the client area first), so no value is ever cut.
class FactBox : public QLineEdit {
public:
    explicit FactBox(QWidget* parent) : QLineEdit(parent) {
        // A new value asks its layout for its own width again.
        connect(this, &QLineEdit::textChanged, this, [this] { updateGeometry(); });
    }

    QSize sizeHint() const override {
        ensurePolished();
        const QString shown = text();
        if (!hint_.isValid() || shown != measuredText_ || font() != measuredFont_) {
            // The line edit's own hint is made for 17 "x"; the text's own width stands in for
            // them, with the pixel the line edit keeps beside a text that fits.
            const QFontMetrics metrics = fontMetrics();
            const int seventeen = metrics.horizontalAdvance(QLatin1Char('x')) * 17;
            const int needed = std::max(metrics.horizontalAdvance(shown) + 2,
                                        metrics.horizontalAdvance(QLatin1Char('x')) * 6);
            const QSize own = QLineEdit::sizeHint();
            hint_ = {own.width() - seventeen + needed, own.height()};
            measuredText_ = shown;
            measuredFont_ = font();
        }
        return hint_;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    mutable QSize hint_;
    mutable QString measuredText_;
    mutable QFont measuredFont_;
};

QLineEdit* valueBox(QWidget* parent, const QString& name, const QString& accessibleName) {
    auto* box = new FactBox(parent);
    box->setObjectName(name);
    Theme::AsReadOnlyValue(box);
    box->setAccessibleName(accessibleName);
    box->setFont(Theme::Scaled(box->font(), 1.0, true));
    box->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    return box;
}

ParagraphBox* textBox(QWidget* parent, const QString& name, const QString& accessibleName) {
    // Beside the picture and the facts, a long text is rarely what decides the screen's height:
    // its height is estimated rather than measured, which saves laying out texts that may never
    // be looked at.
    auto* box = new ParagraphBox(parent, ParagraphBox::Sizing::Estimated);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    return box;
}

LinkLabel* linkLabel(QWidget* parent, const QString& name, const QString& text,
                     const QString& pageKey) {
    LinkLabel* label = LinkLabel::ToPage(name, text, pageKey, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Clickable texts read as links.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
    label->setPalette(palette);
    return label;
}

QString text(std::string_view value) {
    return FromCore(value);
}

// The tab bar of the facts: its tabs stand one below the other beside the pages, each caption
// upright and whole, so that all eight are in view at once on every screen.
//
// The tabs are drawn flat, in the colours the style gives the pages and their frame: the style's
// own tabs at the side are drawn turned on their side, with rounded corners, at some ten times
// the cost.
class CaptionTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        // A tab bar at the side measures its tabs turned on their side; these stand upright.
        QSize size = QTabBar::tabSizeHint(index);
        size.transpose();
        return size;
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange)
            colours_.reset();
        QTabBar::changeEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        if (!colours_)
            colours_ = pageColours();
        QStylePainter painter(this);
        for (int index = 0; index < count(); ++index) {
            QStyleOptionTab option;
            initStyleOption(&option, index);
            if (!option.rect.intersects(event->rect()))
                continue;
            paintShape(painter, option);
            // The caption as a tab along the top would show it: across, left to right.
            option.shape = QTabBar::RoundedNorth;
            painter.drawControl(QStyle::CE_TabBarTabLabel, option);
            if (option.state & QStyle::State_HasFocus)
                Theme::PaintFocusRing(painter, option.rect.adjusted(1, 1, -1, -1), this);
        }
    }

private:
    struct Colours {
        QColor page;
        QColor frame;
    };

    // The colours of the pages and of their frame, as the style draws them.
    Colours pageColours() const {
        constexpr int Side = 32;
        QImage sample(Side, Side, QImage::Format_ARGB32_Premultiplied);
        sample.fill(palette().color(QPalette::Window));
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        frame.rect = sample.rect();
        frame.shape = QTabBar::RoundedWest;
        frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
        QPainter painter(&sample);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
        painter.end();
        return {sample.pixelColor(Side / 2, Side / 2), sample.pixelColor(0, Side / 2)};
    }

    void paintShape(QPainter& painter, const QStyleOptionTab& option) const {
        const bool selected = option.state & QStyle::State_Selected;
        // The selected tab is part of its page: the page's colour, open towards it. The others
        // stand back a little, in the buttons' colour, closed by the page's frame.
        QRect face = option.rect;
        if (!selected)
            face.adjust(2, 1, 0, -1);
        QColor fill = selected ? colours_->page : option.palette.color(QPalette::Button);
        if (!selected && (option.state & QStyle::State_MouseOver))
            fill = fill.lighter(104);
        painter.fillRect(face, fill);
        painter.setPen(colours_->frame);
        painter.drawLine(face.topLeft(), face.topRight());
        painter.drawLine(face.topLeft(), face.bottomLeft());
        painter.drawLine(face.bottomLeft(), face.bottomRight());
        if (!selected)
            painter.drawLine(option.rect.topRight(), option.rect.bottomRight());
    }

    mutable std::optional<Colours> colours_;
};

class FactTabs : public QTabWidget {
public:
    explicit FactTabs(QWidget* parent) : QTabWidget(parent) {
        auto* bar = new CaptionTabBar(this);
        bar->setObjectName(QStringLiteral("SST_tabBar"));
        setTabBar(bar);
        setTabPosition(QTabWidget::West);
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideNone);
    }
};

// The facts shown in one place (on one tab), top to bottom.
std::vector<const zenthari::LagnaField*> fieldsAt(LagnaLayout::Place place, int tab = -1) {
    std::vector<const zenthari::LagnaField*> fields;
    for (const zenthari::LagnaField& field : zenthari::LagnaFieldTable) {
        const LagnaLayout::Fact& shown = LagnaLayout::Of(field);
        if (shown.place == place && shown.tab == tab)
            fields.push_back(&field);
    }
    std::sort(fields.begin(), fields.end(), [](const auto* a, const auto* b) {
        return LagnaLayout::Of(*a).row < LagnaLayout::Of(*b).row;
    });
    return fields;
}
} // namespace

QString frmVedicAscendantResult::SignPicturePath(std::string_view englishName) {
    for (zenthari::SignIndex sign = 0; sign < zenthari::SignCount; ++sign) {
        if (zenthari::EnglishSignNames[static_cast<std::size_t>(sign)] == englishName)
            return QStringLiteral(":/signs/") + text(zenthari::SignPictureKey(sign));
    }
    return InitialPicture;
}

QLabel* frmVedicAscendantResult::captionOf(const zenthari::LagnaField& field) const {
    return captions_[static_cast<std::size_t>(&field - zenthari::LagnaFieldTable.data())];
}

QWidget* frmVedicAscendantResult::boxOf(const zenthari::LagnaField& field) const {
    return boxes_[static_cast<std::size_t>(&field - zenthari::LagnaFieldTable.data())];
}

frmVedicAscendantResult::frmVedicAscendantResult(ScreenHost& host,
                                                 const zenthari::LagnaRecord& lagna)
    : ChildScreen(host, QStringLiteral("frmVedicAscendantResult"),
                  QStringLiteral("ZT Vedic Ascendant")) {
    createControls();
    createMenus();
    Form_Load(lagna);
}

void frmVedicAscendantResult::createControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    QWidget* middle = ScreenBands::CreateMiddle(central);
    QHBoxLayout* middleLayout = ScreenBands::MiddleRow(middle);
    middleRow_ = middleLayout;

    // Left column: the sign's picture and name over five facts. The picture gives up size when
    // the screen is low.
    auto* leftColumn = new QWidget(middle);
    leftColumn_ = leftColumn;
    leftColumn->setObjectName(QStringLiteral("leftColumn"));
    auto* left = new QVBoxLayout(leftColumn);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(8);
    picLagna = new PictureLabel(QSize(200, 200), QSize(96, 96), leftColumn);
    picLagna->setObjectName(QStringLiteral("picLagna"));
    left->addWidget(picLagna, 1, Qt::AlignHCenter);

    const LagnaLayout::Fact& heading =
        LagnaLayout::Of(*fieldsAt(LagnaLayout::Place::Heading).at(0));
    lblVedicName = plainLabel(leftColumn, text(heading.boxName), text(heading.caption));
    lblVedicName->setFont(Theme::Scaled(lblVedicName->font(), 1.4, true));
    Theme::TextColour(lblVedicName, Theme::Heading);
    lblVedicName->setAlignment(Qt::AlignCenter);
    left->addWidget(lblVedicName);

    auto* facts = new QGridLayout();
    facts->setHorizontalSpacing(10);
    facts->setVerticalSpacing(4);
    for (const zenthari::LagnaField* field : fieldsAt(LagnaLayout::Place::Column))
        createField(*field, leftColumn, facts);
    facts->setColumnStretch(1, 1);
    left->addLayout(facts);
    middleLayout->addWidget(leftColumn, 0);

    // The tabs, their captions one below the other.
    SST = new FactTabs(middle);
    SST->setObjectName(QStringLiteral("SST"));
    // Tabs 0 to 6 show the facts: runs of short values in a grid of caption and value, each
    // long text whole under its caption. A page that does not fit scrolls as one.
    for (int tab = 0; tab < int(LagnaLayout::TabCaptions.size()); ++tab) {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("SST_tab%1").arg(tab));
        const QString caption = text(LagnaLayout::TabCaptions[static_cast<std::size_t>(tab)]);
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(PageMargin, 12, PageMargin, 12);
        column->setSpacing(8);
        QGridLayout* grid = nullptr;
        for (const zenthari::LagnaField* field : fieldsAt(LagnaLayout::Place::Tab, tab)) {
            if (field->longText) {
                grid = nullptr;
                createField(*field, page, column);
                continue;
            }
            if (!grid) {
                grid = new QGridLayout();
                grid->setHorizontalSpacing(16);
                grid->setVerticalSpacing(8);
                grid->setColumnStretch(2, 1);
                column->addLayout(grid);
            }
            createField(*field, page, grid);
        }
        column->addStretch();
        addPage(page, caption);
    }
    addPage(createAboutTab(), QStringLiteral("About Software"));
    TabKeys::Attach(SST, this);
    middleLayout->addWidget(SST, 1);
    outer->addWidget(middle, 1);

    // The bottom band: Back and Save under the left column, the offers under the tabs.
    cmdBack = new QPushButton(QStringLiteral("&Back"));
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    connect(cmdBack, &QPushButton::clicked, this, &frmVedicAscendantResult::cmdBack_Click);
    cmdSave = new QPushButton(QStringLiteral("&Save"));
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    connect(cmdSave, &QPushButton::clicked, this, &frmVedicAscendantResult::cmdSave_Click);

    auto* offers = new QWidget(central);
    offers->setObjectName(QStringLiteral("offers"));
    // Boxes side by side over the co-branding offer (a box layout: a grid cell spanning two
    // columns does not give a wrapped text the height it needs).
    auto* promotions = new QVBoxLayout(offers);
    promotions->setContentsMargins(0, 0, 0, 0);
    promotions->setSpacing(6);
    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(12);
    promotions->addLayout(boxes);
    fraFullBrand = new QGroupBox(offers);
    fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
    auto* fullBrand = new QVBoxLayout(fraFullBrand);
    lblFullBrand = ScreenBands::CreateFullBrandOffer(fraFullBrand);
    fullBrand->addWidget(lblFullBrand);
    boxes->addWidget(fraFullBrand, 1);

    fraForum = new QGroupBox(modHelp::ProductSiteName(), offers);
    fraForum->setObjectName(QStringLiteral("fraForum"));
    auto* forum = new QVBoxLayout(fraForum);
    Label61 = LinkLabel::ToPage(QStringLiteral("Label61"), Promotions::ForumInvitation(),
                                QStringLiteral("home-page"), fraForum);
    Theme::AsLink(Label61);
    forum->addWidget(Label61);
    ScreenBands::BoldCaption(fraForum);
    boxes->addWidget(fraForum, 1);

    lblCoBrand1 = ScreenBands::CreateCoBrandOffer(offers, Promotions::CoBrandOffer(),
                                                  QStringLiteral("lblCoBrand1"));
    promotions->addLayout(ScreenBands::AtOwnWidth(lblCoBrand1));

    // The buttons stand first, under the left column.
    outer->addWidget(ScreenBands::CreateBottomBand(central, {offers}, {cmdBack, cmdSave}, true));

    setCentralWidget(central);
}

void frmVedicAscendantResult::createField(const zenthari::LagnaField& field, QWidget* page,
                                          QLayout* layout) {
    const LagnaLayout::Fact& shown = LagnaLayout::Of(field);
    const QString caption = text(shown.caption);
    const QString hint = text(shown.hint);
    QLabel* label = plainLabel(page, text(shown.labelName), caption);
    QWidget* box = field.longText
                       ? static_cast<QWidget*>(textBox(page, text(shown.boxName), caption))
                       : valueBox(page, text(shown.boxName), caption);
    label->setToolTip(hint);
    box->setToolTip(hint);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        grid->addWidget(box, row, 1);
    } else if (auto* column = qobject_cast<QBoxLayout*>(layout)) {
        column->addWidget(label);
        column->addWidget(box);
    }
    const auto index = static_cast<std::size_t>(&field - zenthari::LagnaFieldTable.data());
    captions_[index] = label;
    boxes_[index] = box;
}

void frmVedicAscendantResult::arrangeForWidth(int width) {
    // The picture and its facts beside the tabs where they fit; above them where the screen is
    // too narrow for both (a window beside another, a small screen), so that nothing is wider
    // than the window. Where the screen has the width it would like, they fit side by side
    // without measuring more.
    if (middleRow_->direction() == QBoxLayout::LeftToRight &&
        width >= centralWidget()->sizeHint().width())
        return;
    const QMargins margins = middleRow_->contentsMargins();
    const int sideBySide = margins.left() + leftColumn_->minimumSizeHint().width() +
                           middleRow_->spacing() + SST->minimumSizeHint().width() + margins.right();
    const auto direction = sideBySide > width ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (middleRow_->direction() != direction) {
        middleRow_->setDirection(direction);
        // The band's new size is told at once to every layout from the band up to the screen's
        // window, which would otherwise go on giving the screen's least size side by side until
        // the next turn of the event loop: the screen would be fitted too wide for the room,
        // and laid out a second time.
        for (QWidget* band = middleRow_->parentWidget(); band; band = band->parentWidget()) {
            band->updateGeometry();
            if (band == this)
                break;
        }
    }
}

void frmVedicAscendantResult::addPage(QWidget* page, const QString& caption) {
    auto* scroller = new ScrollPage(page, page->objectName() + QStringLiteral("_page"), SST);
    SST->addTab(scroller, caption);
    // A screen reader names the page by its tab.
    scroller->setAccessibleName(caption);
}

QWidget* frmVedicAscendantResult::createAboutTab() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SST_tab7"));
    auto* row = new QHBoxLayout(page);

    row->setContentsMargins(PageMargin, 12, PageMargin, 12);
    row->setSpacing(16);
    // The picture gives up size where the screen is narrow.
    auto* picture = new PictureLabel(QSize(160, 160), QSize(80, 80), page);
    picture->setPicturePath(QStringLiteral(":/pictures/product.png"));
    Picture1 = picture;
    Picture1->setObjectName(QStringLiteral("Picture1"));
    row->addWidget(Picture1, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout();
    Label24 = plainLabel(page, QStringLiteral("Label24"), QStringLiteral("ZT Vedic Ascendant"));
    Label24->setFont(Theme::Scaled(Label24->font(), 1.5, true));
    Theme::TextColour(Label24, Theme::Heading);
    column->addWidget(Label24);

    Label23 = plainLabel(
        page, QStringLiteral("Label23"),
        QStringLiteral(
            "ZT Vedic Ascendant finds your ascendant (lagna), the sign that was rising in the "
            "east at the moment of your birth, following the traditions of Vedic astrology. "
            "Enter your name, the date and time of your birth and where you were born, and it "
            "shows your lagna with its ruling planet, symbol and element, what it says about your "
            "looks, nature, career, love life and health, and your lucky days, numbers, colours "
            "and gemstone. A reading can be saved, opened again later and printed as a report."));
    Label23->setWordWrap(true);
    Label23->setMaximumWidth(Theme::CharactersWide(Label23, Theme::ParagraphCharacters));
    column->addWidget(Label23);

    lblHomePage = linkLabel(page, QStringLiteral("lblHomePage"), Promotions::VisitSite(),
                            QStringLiteral("home-page"));
    column->addWidget(lblHomePage);

    Label25 = plainLabel(page, QStringLiteral("Label25"), Promotions::FullBrandOffer());
    Label25->setWordWrap(true);
    Label25->setMaximumWidth(Theme::CharactersWide(Label25, Theme::ParagraphCharacters));
    column->addWidget(Label25);

    lblCoBrand =
        linkLabel(page, QStringLiteral("lblCoBrand"), QStringLiteral("Click here for more details"),
                  QStringLiteral("fully-branded"));
    column->addWidget(lblCoBrand);
    column->addStretch();
    row->addLayout(column, 1);
    return page;
}

void frmVedicAscendantResult::createMenus() {
    // On this screen "About Software" shows the About tab rather than the About box.
    setMenuItems(Menus::Build(
        this, {{{QStringLiteral("mnuBack"), QStringLiteral("&Back"), [this] { mnuBack_Click(); }},
                Menus::Separator(QStringLiteral("mnuFile1")),
                {QStringLiteral("mnuSave"), QStringLiteral("&Save"), [this] { mnuSave_Click(); }}},
               {QStringLiteral("mnuHelp1"), QStringLiteral("mnuHelp2")},
               [this] { mnuAbout_Click(); },
               QStringLiteral("mnuMakeMoney")}));
}

void frmVedicAscendantResult::Form_Load(const zenthari::LagnaRecord& lagna) {
    lagna_ = lagna;
    const QString vedicName = text(lagna_.VedicName);

    SST->setCurrentIndex(0);
    lblVedicName->setText(vedicName);
    SST->setTabText(LagnaLayout::LuckyTab, QStringLiteral("Lucky for ") + vedicName);
    SST->widget(LagnaLayout::LuckyTab)->setAccessibleName(SST->tabText(LagnaLayout::LuckyTab));
    for (const zenthari::LagnaField& field : zenthari::LagnaFieldTable) {
        QWidget* box = boxOf(field);
        if (!box)
            continue;
        const QString value = text(lagna_.*field.member);
        if (auto* line = qobject_cast<QLineEdit*>(box)) {
            line->setText(value);
            // Long values start at their beginning, not scrolled to the end.
            line->setCursorPosition(0);
        } else if (auto* paragraph = qobject_cast<ParagraphBox*>(box)) {
            paragraph->setParagraph(value);
        }
        // The captions of the lucky tab name the sign.
        if (const LagnaLayout::Fact& shown = LagnaLayout::Of(field);
            shown.tab == LagnaLayout::LuckyTab)
            captionOf(field)->setText(text(shown.caption) + QStringLiteral(" for ") + vedicName);
    }

    picLagna->setPicturePath(SignPicturePath(lagna_.EnglishName));
    picLagna->setAccessibleName(vedicName.isEmpty() ? QStringLiteral("Vedic Name") : vedicName);
}

QWidget* frmVedicAscendantResult::firstFocus() const {
    // The way back comes first: the screen has no default button, and the facts are read, not
    // typed into.
    return cmdBack;
}

QString frmVedicAscendantResult::announcement() const {
    // The sign, the one thing the person came for, by its Vedic and its English name.
    const QString vedicName = text(lagna_.VedicName);
    if (vedicName.isEmpty())
        return {};
    return QStringLiteral("Vedic Ascendant %1, English Name %2")
        .arg(vedicName, text(lagna_.EnglishName));
}

void frmVedicAscendantResult::cmdBack_Click() {
    emit backRequested();
}

void frmVedicAscendantResult::mnuBack_Click() {
    cmdBack_Click();
}

void frmVedicAscendantResult::cmdSave_Click() {
    emit saveRequested();
}

void frmVedicAscendantResult::mnuSave_Click() {
    cmdSave_Click();
}

void frmVedicAscendantResult::mnuAbout_Click() {
    SST->setCurrentIndex(7);
}
