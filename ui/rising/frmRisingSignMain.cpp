/*
 * Builds the input screen of the rising sign finder, fills its lists and checks its entries before
 * a run. The constructor lays out the top band, a heading with an emblem, a details group with the
 * name box and the date, month, year and time-of-birth lists, a paragraph and the proceed button,
 * then the bottom band with Exit; menus follow, and Form_Load fills the lists last. Typed and
 * pasted name text passes through hooks to RisingSignEntries, which decides what is kept, and this
 * screen shows the message on a refusal. A run validates the entries and, when they pass, emits
 * proceedRequested with the 1-based month and day and the chosen time window text.
 */
#include "ui/rising/frmRisingSignMain.h"

#include "core/BirthDate.h"
#include "core/RisingSign.h"
#include "core/SignCatalogue.h"
#include "io/TextConversion.h"
#include "ui/rising/NameTextBox.h"
#include "ui/rising/RisingSignEntries.h"
#include "ui/shared/ChoiceList.h"
#include "ui/shared/LinkLabel.h"
#include "ui/shared/Menus.h"
#include "ui/shared/MessageBox.h"
#include "ui/shared/Pictures.h"
#include "ui/shared/Promotions.h"
#include "ui/shared/ScreenBands.h"
#include "ui/shared/ShortLabel.h"
#include "ui/shared/Theme.h"
#include "ui/shared/modHelp.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// One message serves both a refused typed character and a refused pasted text.
const QString OnlyAlphabetMessage = QStringLiteral("Please Enter Only Alphabet !");
} // namespace

frmRisingSignMain::frmRisingSignMain(ScreenHost& host)
    : ChildScreen(host, QStringLiteral("frmRisingSignMain"),
                  QStringLiteral("ZT Zodiac Rising Sign")) {
    createControls();
    createMenus();
    // Form_Load runs after createControls because it fills the lists created there.
    Form_Load();
}

void frmRisingSignMain::createControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ScreenBands::CreateTopBand(central, Label61));

    QWidget* middle = ScreenBands::CreateMiddle(central);
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(24, 16, 24, 16);
    middleLayout->setSpacing(12);

    Label9 = new ShortLabel(
        QStringLiteral("Enter the correct details to know more about how the world sees you"),
        middle);
    Label9->setObjectName(QStringLiteral("Label9"));
    // One line: the screen is wide enough for it, and a lone last word would look lost.
    Label9->setWordWrap(false);
    Label9->setFont(Theme::Scaled(Label9->font(), 1.15, true));
    Theme::TextColour(Label9, Theme::Heading);
    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    auto* picEmblem = new QLabel(middle);
    picEmblem->setObjectName(QStringLiteral("picEmblem"));
    picEmblem->setPixmap(
        Pictures::load(QStringLiteral(":/pictures/choice-rising.png"), devicePixelRatioF()));
    heading->addWidget(picEmblem);
    heading->addWidget(Label9, 1);
    middleLayout->addLayout(heading);

    fraDetails = new QGroupBox(QStringLiteral("Enter Your Details"), middle);
    fraDetails->setObjectName(QStringLiteral("fraDetails"));
    auto* grid = new QGridLayout(fraDetails);
    grid->setContentsMargins(16, 18, 16, 14);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(12);

    auto makeLabel = [this](const QString& text, const char* name) {
        auto* label = new ShortLabel(text, fraDetails);
        label->setObjectName(QString::fromLatin1(name));
        return label;
    };
    auto makeList = [this](const char* name) {
        auto* list = new ChoiceList(fraDetails);
        list->setObjectName(QString::fromLatin1(name));
        return list;
    };

    Label1 = makeLabel(QStringLiteral("Name:-"), "Label1");
    txtName = new NameTextBox(fraDetails);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setAccessibleName(QStringLiteral("Name"));
    // Each typed character and each pasted text reaches this screen's handlers through these
    // hooks; the returned optional carries the decision back to the box.
    txtName->keyPressHook = [this](QChar typed) { return txtName_KeyPress(typed); };
    txtName->pasteHook = [this](const QString& text) { return txtName_Paste(text); };
    Label1->setBuddy(txtName);

    Label3 = makeLabel(QStringLiteral("Date Of Birth:-"), "Label3");
    Label4 = makeLabel(QStringLiteral("Date"), "Label4");
    cmbDate = makeList("cmbDate");
    cmbDate->setAccessibleName(QStringLiteral("Date"));
    Label4->setBuddy(cmbDate);
    Label5 = makeLabel(QStringLiteral("Month"), "Label5");
    cmbMonth = makeList("cmbMonth");
    cmbMonth->setAccessibleName(QStringLiteral("Month"));
    Label5->setBuddy(cmbMonth);
    Label6 = makeLabel(QStringLiteral("Year"), "Label6");
    cmbYear = makeList("cmbYear");
    cmbYear->setAccessibleName(QStringLiteral("Year"));
    Label6->setBuddy(cmbYear);
    Label7 = makeLabel(QStringLiteral("Time Of Birth:-"), "Label7");
    cmbTime = makeList("cmbTime");
    cmbTime->setAccessibleName(QStringLiteral("Time Of Birth"));
    Label7->setBuddy(cmbTime);

    grid->addWidget(Label1, 0, 0);
    // The name box spans columns 1 to 7, the full width of the date row below it.
    grid->addWidget(txtName, 0, 1, 1, 7);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(Label4, 1, 1, Qt::AlignRight);
    grid->addWidget(cmbDate, 1, 2);
    grid->addWidget(Label5, 1, 3, Qt::AlignRight);
    grid->addWidget(cmbMonth, 1, 4);
    grid->addWidget(Label6, 1, 5, Qt::AlignRight);
    grid->addWidget(cmbYear, 1, 6);
    grid->addWidget(Label7, 2, 0);
    // The time list spans columns 1 to 3, under the Date caption, its list and the Month caption.
    grid->addWidget(cmbTime, 2, 1, 1, 3);
    // Column 7, past the year list, takes the spare width so the lists keep their natural size.
    grid->setColumnStretch(7, 1);
    middleLayout->addWidget(fraDetails);

    Label8 = new ShortLabel(
        QStringLiteral("ZT Zodiac Rising Sign calculates your rising sign or ascendant based on "
                       "Western astrology concepts. The rising sign describes your outer "
                       "personality."),
        middle);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setWordWrap(true);
    // The width is capped at a paragraph's reading width, so the text wraps there rather than
    // across the whole screen.
    Label8->setMaximumWidth(Theme::CharactersWide(Label8, Theme::ParagraphCharacters));
    middleLayout->addWidget(Label8);

    cmdProceed = new QPushButton(QStringLiteral("Find My Zodiac &Rising Sign"), middle);
    cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
    Theme::AsDefaultButton(cmdProceed);
    connect(cmdProceed, &QPushButton::clicked, this, &frmRisingSignMain::cmdProceed_Click);
    middleLayout->addWidget(cmdProceed, 0, Qt::AlignHCenter);
    layout->addWidget(middle, 1);

    cmdExit = new QPushButton(QStringLiteral("&Exit"));
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    connect(cmdExit, &QPushButton::clicked, this, &frmRisingSignMain::cmdExit_Click);
    lblFullBrand = ScreenBands::CreateFullBrandOffer(central);
    lblCoBrand = ScreenBands::CreateCoBrandOffer(central, Promotions::CoBrandOffer());
    layout->addWidget(
        ScreenBands::CreateBottomBand(central, {lblFullBrand, lblCoBrand}, {cmdExit}));
    ScreenBands::BoldCaption(fraDetails);

    setCentralWidget(central);

    // Tab order runs name, time, date, month, year, Exit, Proceed: the time list follows the name
    // although it sits on the row below the date.
    setTabOrder(txtName, cmbTime);
    setTabOrder(cmbTime, cmbDate);
    setTabOrder(cmbDate, cmbMonth);
    setTabOrder(cmbMonth, cmbYear);
    setTabOrder(cmbYear, cmdExit);
    setTabOrder(cmdExit, cmdProceed);
}

void frmRisingSignMain::createMenus() {
    setMenuItems(Menus::Build(
        this, {{{QStringLiteral("mnuFindZodiacRisingSign"),
                 QStringLiteral("Find My Zodiac &Rising Sign"), [this] { cmdProceed_Click(); }},
                {QStringLiteral("mnuExit"), QStringLiteral("E&xit"), [this] { cmdExit_Click(); }}},
               {QStringLiteral("mnuHelp1"), QStringLiteral("mnuHelp2")},
               [this] { host().ShowAboutBox(this); },
               QStringLiteral("mnuMakeMoneyOnline")}));
}

void frmRisingSignMain::Form_Load() {
    // The month names are in core order, so a month's list index plus 1 is its number; the same
    // holds for days in the date list.
    for (std::string_view month : zenthari::EnglishMonthNames)
        cmbMonth->addItem(FromCore(month));
    for (int day = 1; day <= 31; ++day)
        cmbDate->addItem(QString::number(day));
    // The year list holds 1900 to 2050; its text, not its index, gives the year.
    for (int year = 1900; year <= 2050; ++year)
        cmbYear->addItem(QString::number(year));
    for (std::string_view window : zenthari::modRisingSign::TimeWindowListOrder)
        cmbTime->addItem(FromCore(window));
    // Every list starts at index 0: 1 January 1900 and the first time window.
    cmbDate->setCurrentIndex(0);
    cmbMonth->setCurrentIndex(0);
    cmbYear->setCurrentIndex(0);
    cmbTime->setCurrentIndex(0);
}

std::optional<QChar> frmRisingSignMain::txtName_KeyPress(QChar typed) {
    const std::optional<QChar> accepted = RisingSignEntries::NameKeyPress(typed);
    // A refused key shows the message and nothing is inserted.
    if (!accepted)
        MessageBox::show(this, OnlyAlphabetMessage, MessageBox::Icon::Information);
    return accepted;
}

std::optional<QString> frmRisingSignMain::txtName_Paste(const QString& text) {
    const std::optional<QString> accepted = RisingSignEntries::NameFromPastedText(text);
    if (!accepted)
        MessageBox::show(this, OnlyAlphabetMessage, MessageBox::Icon::Information);
    return accepted;
}

bool frmRisingSignMain::ValidateInput() {
    // Indexes become numbers here: February at index 1 and day index 29 give month 2, day 30,
    // which CheckEntries reports as ImpossibleFebruaryDay unless the name is empty, which is
    // reported first.
    const std::optional<RisingSignEntries::EntryProblem> problem = RisingSignEntries::CheckEntries(
        txtName->text(), cmbMonth->currentIndex() + 1, cmbDate->currentIndex() + 1,
        cmbYear->currentText().toInt());
    if (!problem)
        return true;
    using RisingSignEntries::EntryProblem;
    switch (*problem) {
    case EntryProblem::NoName:
        MessageBox::show(this, QStringLiteral("Please Enter Your Name !"), MessageBox::Icon::None);
        // Only the name problem moves the focus; date problems leave it where it was.
        txtName->setFocus();
        break;
    // The two date messages really differ by the blank before the exclamation mark.
    case EntryProblem::ImpossibleFebruaryDay:
        MessageBox::show(this, QStringLiteral("Please Enter Correct Date Or Month!"),
                         MessageBox::Icon::Information);
        break;
    case EntryProblem::ThirtyFirstOfShortMonth:
        MessageBox::show(this, QStringLiteral("Please Enter Correct Date Or Month !"),
                         MessageBox::Icon::Information);
        break;
    }
    // Any problem means false, and cmdProceed_Click then starts no run.
    return false;
}

void frmRisingSignMain::cmdProceed_Click() {
    if (!ValidateInput())
        return;
    // The year is not passed on; it only takes part in the check, where it decides 29 February.
    emit proceedRequested(cmbMonth->currentIndex() + 1, cmbDate->currentIndex() + 1,
                          cmbTime->currentText());
}

void frmRisingSignMain::cmdExit_Click() {
    unloadScreen();
}

QWidget* frmRisingSignMain::firstFocus() const {
    return txtName;
}

void frmRisingSignMain::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter with Ctrl or Alt goes to the base class; Shift and the keypad still count as
        // plain.
        if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
            break;
        // Enter presses the button that has the focus, and the run everywhere else.
        if (auto* button = qobject_cast<QPushButton*>(focusWidget());
            button && button != cmdProceed)
            button->click();
        else
            cmdProceed->click();
        event->accept();
        return;
    case Qt::Key_Escape:
        // Only a plain Escape runs; Shift+Escape and the like go to the base class.
        if (event->modifiers() != Qt::NoModifier)
            break;
        // Escape is the run as well: the screen has no other button to cancel with.
        cmdProceed->click();
        event->accept();
        return;
    default:
        break;
    }
    // All other keys keep ChildScreen's handling.
    ChildScreen::keyPressEvent(event);
}
