/*
 * Builds the input screen of the Vedic ascendant calculator. It holds the name, the birth date and
 * time as choice lists, the birth place with a button that opens a web search for its coordinates,
 * and longitude and latitude as degree, minute and second boxes with a direction each.
 * createControls ties every field of the core's ReadingFieldTable to one control in
 * fieldControls_. CurrentEntries reads the controls into entries through that table, and
 * ShowReading fills the controls from a saved reading through it. Calculate, from the button or
 * the menu, checks the entries with AscendantInput and either shows the first problem or emits
 * calculateRequested. Coordinate boxes take only digits: a key filter judges typing, and a
 * validator judges pasted or dropped text.
 */
#include "ui/vedic/frmVedicAscendantMain.h"

#include "io/TextConversion.h"

#include "ui/shared/ChoiceList.h"
#include "ui/shared/LinkLabel.h"
#include "ui/shared/Menus.h"
#include "ui/shared/MessageBox.h"
#include "ui/shared/PictureLabel.h"
#include "ui/shared/Promotions.h"
#include "ui/shared/ScreenBands.h"
#include "ui/shared/Theme.h"
#include "ui/shared/modHelp.h"
#include "ui/vedic/PlaceLookupComponent.h"

#include "core/LagnaInformation.h"
#include "core/SignCatalogue.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {
// The list starts on its first entry and shows up to 16 entries when it drops down. Every caller
// here passes no entries, and Form_Load fills the lists afterwards.
QComboBox* chooseOnlyList(QWidget* parent, const QString& name, const QStringList& entries,
                          const QString& accessibleName) {
    auto* list = new ChoiceList(parent);
    list->setObjectName(name);
    list->addItems(entries);
    list->setCurrentIndex(0);
    // What the list is ("Day"): only the first list of a row has a caption on the screen.
    list->setAccessibleName(accessibleName);
    list->setMaxVisibleItems(16);
    return list;
}

// Both ends are included. numbers(1, 31) gives the 31 texts "1" to "31" with no leading zeros, so
// an entry's position is its value minus from.
QStringList numbers(int from, int to) {
    QStringList list;
    for (int n = from; n <= to; ++n)
        list << QString::number(n);
    return list;
}

// With plain text, a caption is never read as rich-text markup.
QLabel* plainLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Every character outside '0'..'9' counts, including signs, points and spaces: "12.5" gives 1 and
// "-3 0" gives 2.
int nonDigitCount(const QString& text) {
    int count = 0;
    for (const QChar c : text)
        count += (c < QLatin1Char('0') || c > QLatin1Char('9')) ? 1 : 0;
    return count;
}

// Lets a change into a coordinate box only when it brings in no character that is not a digit.
// What the box already holds (a saved reading is shown as it was stored) stays editable.
class DigitsOnlyValidator : public QValidator {
public:
    // held_ follows the box's text after every change, including changes made by setText. validate
    // therefore compares an edit with what the box held just before it.
    explicit DigitsOnlyValidator(QLineEdit* box) : QValidator(box) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { held_ = text; });
    }
    // An edit passes when it brings no more non-digits than the text before it. With held_ "12a",
    // "123a" passes (1 against 1) but "12ab" is refused (2 against 1), and deleting the stored "a"
    // always passes. Invalid makes the box drop the change and emit inputRejected.
    State validate(QString& input, int&) const override {
        return nonDigitCount(input) <= nonDigitCount(held_) ? Acceptable : Invalid;
    }

private:
    QString held_;
};

// Sets a coordinate box's text as it is, without the digit check that guards the user's input.
void setTextAsIs(QLineEdit* box, const QString& text) {
    // setValidator(nullptr) does not delete the validator; it stays the box's child and still
    // hears textChanged. Its held_ therefore becomes the stored text, and any non-digits in that
    // text stay editable.
    const QValidator* validator = box->validator();
    box->setValidator(nullptr);
    box->setText(text);
    box->setValidator(validator);
}

// Selects the entry equal to value; false when the list holds none.
bool selectEntry(QComboBox* list, const std::string& value) {
    // The match is exact and case-sensitive, so "march" does not select "March".
    const int index =
        list->findText(QString::fromStdString(value), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // When nothing matches, the list keeps its current entry.
    if (index >= 0)
        list->setCurrentIndex(index);
    return index >= 0;
}
} // namespace

// Controls first, then menus, then Form_Load, which fills the lists that createControls left
// empty.
frmVedicAscendantMain::frmVedicAscendantMain(ScreenHost& host)
    : ChildScreen(host, QStringLiteral("frmVedicAscendantMain"),
                  QStringLiteral("ZT Vedic Ascendant")) {
    createControls();
    createMenus();
    Form_Load();
}

void frmVedicAscendantMain::Form_Load() {
    // The lists are filled here so that each new screen starts from the first entries.
    cboMonth->clear();
    // The month names come in the locale's language. Position 0 is the first month, which
    // ShowReading relies on when it selects month - 1.
    cboMonth->addItems(AscendantInput::LocaleMonthNames());
    cboDate->clear();
    cboDate->addItems(numbers(1, 31));
    cboYear->clear();
    // 1900 through 2050 gives 151 years.
    cboYear->addItems(numbers(1900, 2050));
    cboHH->clear();
    cboHH->addItems(numbers(0, 23));
    cboMM->clear();
    cboMM->addItems(numbers(0, 59));
    cboSS->clear();
    cboSS->addItems(numbers(0, 59));
    // A new screen therefore shows the first month, day 1, year 1900 and the time 0 0 0.
    for (QComboBox* list : {cboMonth, cboDate, cboYear, cboHH, cboMM, cboSS})
        list->setCurrentIndex(0);
}

// Each box is watched by this screen's eventFilter, which hands key presses to
// CoordinateBox_KeyPress. The box is at most 64 pixels wide.
QLineEdit* frmVedicAscendantMain::coordinateBox(QWidget* parent, const QString& objectName,
                                                const QString& accessibleName) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setAccessibleName(accessibleName);
    box->setMaximumWidth(64);
    box->installEventFilter(this);
    // Typed characters are judged one by one by the key filter; the validator catches what
    // arrives by other ways (pasting, dropping) and refuses it whole.
    box->setValidator(new DigitsOnlyValidator(box));
    // inputRejected fires when the validator refuses an edit, so a refused paste gets the same
    // message as a refused key.
    connect(box, &QLineEdit::inputRejected, this, &frmVedicAscendantMain::RefuseNonDigit);
    return box;
}

void frmVedicAscendantMain::createControls() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // The heading picture beside the entries: birth above, place below.
    QWidget* middle = ScreenBands::CreateMiddle(central);
    QHBoxLayout* middleLayout = ScreenBands::MiddleRow(middle);

    // Heading picture in a frame without a caption.
    auto* pictureFrame = new QGroupBox(middle);
    pictureFrame->setObjectName(QStringLiteral("fraPicMain"));
    auto* pictureLayout = new QHBoxLayout(pictureFrame);
    pictureLayout->setContentsMargins(4, 4, 4, 4);
    auto* heading = new PictureLabel(QSize(300, 167), QSize(144, 80), pictureFrame);
    heading->setPicturePath(QStringLiteral(":/pictures/vedic-heading.png"));
    picMain = heading;
    picMain->setObjectName(QStringLiteral("picMain"));
    picMain->setAccessibleName(QStringLiteral("Vedic Ascendant"));
    pictureLayout->addWidget(picMain);
    middleLayout->addWidget(pictureFrame, 0, Qt::AlignTop);

    auto* entries = new QVBoxLayout;
    entries->setSpacing(12);
    auto* birth = new QGroupBox(middle);
    birth->setObjectName(QStringLiteral("fraBirth"));
    auto* form = new QGridLayout(birth);
    form->setContentsMargins(12, 10, 12, 10);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(8);

    Label1 = plainLabel(birth, QStringLiteral("Label1"), QStringLiteral("Name"));
    txtName = new QLineEdit(birth);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setAccessibleName(QStringLiteral("Name"));
    form->addWidget(Label1, 0, 0);
    form->addWidget(txtName, 0, 1);

    Label2 = plainLabel(birth, QStringLiteral("Label2"), QStringLiteral("Date of Birth"));
    cboMonth = chooseOnlyList(birth, QStringLiteral("cboMonth"), {}, QStringLiteral("Month"));
    // The month list takes the width of its longest name, which changes with the locale.
    cboMonth->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboDate = chooseOnlyList(birth, QStringLiteral("cboDate"), {}, QStringLiteral("Day"));
    cboYear = chooseOnlyList(birth, QStringLiteral("cboYear"), {}, QStringLiteral("Year"));
    auto* dateRow = new QHBoxLayout();
    dateRow->setSpacing(8);
    dateRow->addWidget(cboMonth);
    dateRow->addWidget(cboDate);
    dateRow->addWidget(cboYear);
    dateRow->addStretch();
    form->addWidget(Label2, 1, 0);
    form->addLayout(dateRow, 1, 1);

    Label3 = plainLabel(birth, QStringLiteral("Label3"), QStringLiteral("Time of Birth"));
    Label5 = plainLabel(birth, QStringLiteral("Label5"), QStringLiteral("HH:MM:SS"));
    Theme::TextColour(Label5, Theme::Caption);
    cboHH = chooseOnlyList(birth, QStringLiteral("cboHH"), {}, QStringLiteral("Hour"));
    cboMM = chooseOnlyList(birth, QStringLiteral("cboMM"), {}, QStringLiteral("Minute"));
    cboSS = chooseOnlyList(birth, QStringLiteral("cboSS"), {}, QStringLiteral("Second"));
    auto* timeRow = new QHBoxLayout();
    timeRow->setSpacing(8);
    timeRow->addWidget(cboHH);
    timeRow->addWidget(cboMM);
    timeRow->addWidget(cboSS);
    timeRow->addSpacing(6);
    timeRow->addWidget(Label5);
    timeRow->addStretch();
    form->addWidget(Label3, 2, 0);
    form->addLayout(timeRow, 2, 1);
    // Column 1 takes the spare width, so the entries grow and the captions keep their size.
    form->setColumnStretch(1, 1);
    entries->addWidget(birth);

    auto* place = new QGroupBox(middle);
    place->setObjectName(QStringLiteral("fraPlace"));
    auto* placeLayout = new QVBoxLayout(place);
    placeLayout->setContentsMargins(12, 10, 12, 10);
    placeLayout->setSpacing(10);
    auto* town = new QGridLayout();
    town->setHorizontalSpacing(10);
    Label54 = plainLabel(place, QStringLiteral("Label54"), QStringLiteral("City"));
    txtMCity = new QLineEdit(place);
    txtMCity->setObjectName(QStringLiteral("txtMCity"));
    txtMCity->setAccessibleName(QStringLiteral("City"));
    Label55 = plainLabel(place, QStringLiteral("Label55"), QStringLiteral("State"));
    txtMState = new QLineEdit(place);
    txtMState->setObjectName(QStringLiteral("txtMState"));
    txtMState->setAccessibleName(QStringLiteral("State"));
    Label4 = plainLabel(place, QStringLiteral("Label4"), QStringLiteral("Country"));
    txtMCountry = new QLineEdit(place);
    txtMCountry->setObjectName(QStringLiteral("txtMCountry"));
    txtMCountry->setAccessibleName(QStringLiteral("Country"));
    town->addWidget(Label54, 0, 0);
    town->addWidget(txtMCity, 0, 1);
    town->addWidget(Label55, 0, 2);
    town->addWidget(txtMState, 0, 3);
    town->addWidget(Label4, 0, 4);
    town->addWidget(txtMCountry, 0, 5);
    // The three place boxes share the spare width equally.
    town->setColumnStretch(1, 1);
    town->setColumnStretch(3, 1);
    town->setColumnStretch(5, 1);
    placeLayout->addLayout(town);

    // "&&" shows one ampersand on the button, because a single "&" would mark an access key.
    cmdBrowser = new QPushButton(QStringLiteral("Click Here To Find Latitude && Longitude"), place);
    cmdBrowser->setObjectName(QStringLiteral("cmdBrowser"));
    connect(cmdBrowser, &QPushButton::clicked, this, &frmVedicAscendantMain::cmdBrowser_Click);
    placeLayout->addWidget(cmdBrowser, 0, Qt::AlignHCenter);
    // The two coordinate frames: three boxes under their column labels, then the directions.
    const auto coordinateFrame = [this, place](const QString& caption, const QString& frameName,
                                               const QString& prefix, QLineEdit*& degrees,
                                               QLineEdit*& minutes, QLineEdit*& seconds,
                                               std::array<QRadioButton*, 2>& options,
                                               const QString& optionName,
                                               const QStringList& directions) {
        auto* frame = new QGroupBox(caption, place);
        frame->setObjectName(frameName);
        auto* grid = new QGridLayout(frame);
        const QStringList columns = {QStringLiteral("Deg"), QStringLiteral("Min"),
                                     QStringLiteral("Sec")};
        const QStringList suffixes = {QStringLiteral("D"), QStringLiteral("M"),
                                      QStringLiteral("S")};
        // degrees, minutes and seconds are references to the screen's own member pointers, so
        // writing through boxes sets txtLonD and the others directly.
        QLineEdit** boxes[] = {&degrees, &minutes, &seconds};
        for (int c = 0; c < 3; ++c) {
            // Names are built from the arguments: prefix "txtLon" with suffix "D" gives the box
            // "txtLonD", its heading is named "fraLongitudeLabelDeg", and its accessible name
            // reads "Longitude Deg".
            QLabel* head =
                plainLabel(frame, frameName + QStringLiteral("Label") + columns[c], columns[c]);
            grid->addWidget(head, 0, c, Qt::AlignLeft | Qt::AlignBottom);
            *boxes[c] =
                coordinateBox(frame, prefix + suffixes[c], caption + QLatin1Char(' ') + columns[c]);
            grid->addWidget(*boxes[c], 1, c);
        }
        auto* directionRow = new QHBoxLayout();
        for (int i = 0; i < 2; ++i) {
            options[i] = new QRadioButton(directions[i], frame);
            // The two options are named, for example, "optLong_0" and "optLong_1".
            options[i]->setObjectName(optionName + QStringLiteral("_%1").arg(i));
            options[i]->setAccessibleName(caption + QLatin1Char(' ') + directions[i]);
            directionRow->addWidget(options[i]);
        }
        directionRow->addStretch();
        // East and North start checked. The first option stands for the direction field in
        // fieldControls_: checked means the field's first choice, unchecked its second.
        options[0]->setChecked(true);
        grid->addLayout(directionRow, 2, 0, 1, 3);
        return frame;
    };
    fraLongitude = coordinateFrame(QStringLiteral("Longitude"), QStringLiteral("fraLongitude"),
                                   QStringLiteral("txtLon"), txtLonD, txtLonM, txtLonS, optLong,
                                   QStringLiteral("optLong"),
                                   {QStringLiteral("East"), QStringLiteral("West")});
    fraLatitude = coordinateFrame(QStringLiteral("Latitude"), QStringLiteral("fraLatitude"),
                                  QStringLiteral("txtLat"), txtLatD, txtLatM, txtLatS, optLat,
                                  QStringLiteral("optLat"),
                                  {QStringLiteral("North"), QStringLiteral("South")});
    auto* frames = new QHBoxLayout();
    frames->setSpacing(12);
    frames->addWidget(fraLongitude);
    frames->addWidget(fraLatitude);
    ScreenBands::BoldCaption(fraLongitude);
    ScreenBands::BoldCaption(fraLatitude);
    placeLayout->addLayout(frames);
    entries->addWidget(place);
    entries->addStretch();
    middleLayout->addLayout(entries, 1);
    outer->addWidget(middle, 1);

    cmdCalculate = new QPushButton(QStringLiteral("Find My Vedic Ascendant"));
    cmdCalculate->setObjectName(QStringLiteral("cmdCalculate"));
    connect(cmdCalculate, &QPushButton::clicked, this, &frmVedicAscendantMain::cmdCalculate_Click);
    // "&O" makes O the button's access key.
    cmdOpen = new QPushButton(QStringLiteral("&Open Previously Saved Reading"));
    cmdOpen->setObjectName(QStringLiteral("cmdOpen"));
    connect(cmdOpen, &QPushButton::clicked, this, &frmVedicAscendantMain::cmdOpen_Click);

    // The offers in a panel of their own, the two buttons beside it.
    fraFullBrand = new QWidget(central);
    fraFullBrand->setObjectName(QStringLiteral("fraFullBrand"));
    auto* brand = new QVBoxLayout(fraFullBrand);
    brand->setContentsMargins(0, 0, 0, 0);
    brand->setSpacing(6);
    lblFullBrand = ScreenBands::CreateFullBrandOffer(fraFullBrand);
    lblCoBrand =
        ScreenBands::CreateCoBrandOffer(fraFullBrand, Promotions::InputScreenCoBrandOffer());
    brand->addWidget(lblFullBrand);
    brand->addWidget(lblCoBrand);
    outer->addWidget(
        ScreenBands::CreateBottomBand(central, {fraFullBrand}, {cmdCalculate, cmdOpen}));

    setCentralWidget(central);

    // Each caption labels its entry, so a screen reader names the entry with it.
    for (const auto& [caption, entry] : {std::pair<QLabel*, QWidget*>{Label1, txtName},
                                         {Label2, cboMonth},
                                         {Label3, cboHH},
                                         {Label54, txtMCity},
                                         {Label55, txtMState},
                                         {Label4, txtMCountry}})
        caption->setBuddy(entry);

    // The control of each field of the reading, by the record's field; a direction by its first
    // option.
    using R = zenthari::ReadingRecord;
    const std::pair<std::string R::*, QWidget*> controls[] = {{&R::Name, txtName},
                                                              {&R::Month, cboMonth},
                                                              {&R::Day, cboDate},
                                                              {&R::Year, cboYear},
                                                              {&R::Hour, cboHH},
                                                              {&R::Minute, cboMM},
                                                              {&R::Second, cboSS},
                                                              {&R::LongitudeDegrees, txtLonD},
                                                              {&R::LongitudeMinutes, txtLonM},
                                                              {&R::LongitudeSeconds, txtLonS},
                                                              {&R::LongitudeDirection, optLong[0]},
                                                              {&R::LatitudeDegrees, txtLatD},
                                                              {&R::LatitudeMinutes, txtLatM},
                                                              {&R::LatitudeSeconds, txtLatS},
                                                              {&R::LatitudeDirection, optLat[0]}};
    // Controls are matched by member pointer, not by position, so this list may be in any order.
    // fieldControls_[i] follows ReadingFieldTable's order, which CurrentEntries and ShowReading
    // rely on.
    for (std::size_t i = 0; i < zenthari::ReadingFieldTable.size(); ++i) {
        const zenthari::ReadingField& field = zenthari::ReadingFieldTable[i];
        for (const auto& [member, control] : controls) {
            if (member == field.member)
                fieldControls_[i] = control;
        }
        // A field of the reading without a control here is a fault of this screen: the first
        // input screen made says so, whichever test or start makes it.
        if (!fieldControls_[i])
            qFatal("The input screen has no control for the reading's field %.*s",
                   int(field.name.size()), field.name.data());
    }

    // Keyboard order follows the screen from top to bottom.
    QWidget* order[] = {txtName,   cboMonth,     cboDate,    cboYear,     cboHH,      cboMM,
                        cboSS,     txtMCity,     txtMState,  txtMCountry, cmdBrowser, txtLonD,
                        txtLonM,   txtLonS,      optLong[0], txtLatD,     txtLatM,    txtLatS,
                        optLat[0], cmdCalculate, cmdOpen};
    // Each call links a widget to the one before it, so the 21 widgets take 20 calls. Only the
    // first option of each direction is in the chain.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmVedicAscendantMain::createMenus() {
    // Calculate in the menu runs the same checks as the button.
    setMenuItems(Menus::Build(this, {{{QStringLiteral("mnuCalculate"), QStringLiteral("&Calculate"),
                                       [this] { mnuCalculate_Click(); }}},
                                     {QStringLiteral("mnuHelp1"), QStringLiteral("mnuHelp2")},
                                     [this] { host().ShowAboutBox(this); },
                                     QStringLiteral("mnuMakeMoney")}));
}

// Walks the table with fieldControls_, so e.texts[i] is field i's text. A box gives its text and a
// list its shown entry. A direction gives the field's first choice when the first option is
// checked, otherwise its second.
AscendantInput::Entries frmVedicAscendantMain::CurrentEntries() const {
    AscendantInput::Entries e;
    for (std::size_t i = 0; i < zenthari::ReadingFieldTable.size(); ++i) {
        const zenthari::ReadingField& field = zenthari::ReadingFieldTable[i];
        QWidget* control = fieldControls_[i];
        if (auto* box = qobject_cast<QLineEdit*>(control))
            e.texts[i] = box->text();
        else if (auto* list = qobject_cast<QComboBox*>(control))
            e.texts[i] = list->currentText();
        else if (auto* first = qobject_cast<QRadioButton*>(control))
            e.texts[i] = FromCore(field.choices[first->isChecked() ? 0 : 1]);
    }
    // Positions are 0-based indexes, so day "1" is position 0 and month position 0 is the first
    // month. No positions are given for the year and the second.
    e.monthPosition = cboMonth->currentIndex();
    e.dayPosition = cboDate->currentIndex();
    e.hourPosition = cboHH->currentIndex();
    e.minutePosition = cboMM->currentIndex();
    return e;
}

void frmVedicAscendantMain::ShowProblem(AscendantInput::Problem problem) {
    using AscendantInput::Problem;
    struct Shown {
        const char* text;
        MessageBox::Icon icon;
        QLineEdit* focus; // null: the focus stays where it is
    };
    // The two date messages really differ by the blank before the exclamation mark.
    const auto shown = [this](Problem p) -> Shown {
        switch (p) {
        case Problem::NoName:
            return {"Please Enter Name", MessageBox::Icon::Critical, txtName};
        case Problem::NoLongitudeDegrees:
            return {"Please Enter Degree of Longitude", MessageBox::Icon::Critical, txtLonD};
        case Problem::NoLongitudeMinutes:
            return {"Please Enter Minute of Longitude", MessageBox::Icon::Critical, txtLonM};
        case Problem::NoLongitudeSeconds:
            return {"Please Enter Second of Longitude", MessageBox::Icon::Critical, txtLonS};
        case Problem::NoLatitudeDegrees:
            return {"Please Enter Degree of Latitude", MessageBox::Icon::Critical, txtLatD};
        case Problem::NoLatitudeMinutes:
            return {"Please Enter Minute of Latitude", MessageBox::Icon::Critical, txtLatM};
        case Problem::NoLatitudeSeconds:
            return {"Please Enter Second of Latitude", MessageBox::Icon::Critical, txtLatS};
        case Problem::ImpossibleFebruaryDay:
            return {"Please Enter Correct Date Or Month!", MessageBox::Icon::Information, nullptr};
        case Problem::ThirtyFirstOfShortMonth:
            return {"Please Enter Correct Date Or Month !", MessageBox::Icon::Information, nullptr};
        }
        // A problem not named in the switch shows an empty message without an icon and moves no
        // focus.
        return {"", MessageBox::Icon::None, nullptr};
    }(problem);
    MessageBox::show(this, QString::fromLatin1(shown.text), shown.icon);
    if (shown.focus)
        shown.focus->setFocus(Qt::OtherFocusReason);
}

// The entries are read once and checked, and only the one problem returned is shown. The button
// calls this, and so does VedicCalculator after a saved reading has been shown.
std::optional<AscendantInput::Entries> frmVedicAscendantMain::CheckedEntries() {
    const AscendantInput::Entries entries = CurrentEntries();
    if (const auto problem = AscendantInput::ValidateAscendantInput(entries)) {
        ShowProblem(*problem);
        return std::nullopt;
    }
    return entries;
}

// A problem stops here, so the calculator only ever hears entries that passed the checks.
void frmVedicAscendantMain::cmdCalculate_Click() {
    if (const std::optional<AscendantInput::Entries> entries = CheckedEntries())
        emit calculateRequested(*entries);
}

QWidget* frmVedicAscendantMain::firstFocus() const {
    return txtName;
}

void frmVedicAscendantMain::mnuCalculate_Click() {
    cmdCalculate_Click();
}

// No search runs until CheckPlace finds nothing missing. The message names the missing part and
// moves the focus to its box.
void frmVedicAscendantMain::cmdBrowser_Click() {
    const QString city = txtMCity->text();
    const QString state = txtMState->text();
    const QString country = txtMCountry->text();
    if (const auto problem = AscendantInput::CheckPlace(city, state, country)) {
        using AscendantInput::PlaceProblem;
        const bool noCity = *problem == PlaceProblem::NoCity;
        const bool noState = *problem == PlaceProblem::NoState;
        MessageBox::show(this,
                         noCity    ? QStringLiteral("Please Enter City")
                         : noState ? QStringLiteral("Please Enter State")
                                   : QStringLiteral("Please Enter Country"),
                         MessageBox::Icon::Information);
        (noCity ? txtMCity : noState ? txtMState : txtMCountry)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // ShowPlaceSearch's result is not used here. Nothing comes back from the search, and the
    // person types the coordinates in by hand.
    PlaceLookupComponent lookup;
    lookup.ShowPlaceSearch(AscendantInput::PlaceSearchText(city, state, country),
                           modHelp::PageAddress(QStringLiteral("home-page")));
}

// The screen only asks; VedicCalculator chooses the file and opens it.
void frmVedicAscendantMain::cmdOpen_Click() {
    emit openRequested();
}

// Returns true when the whole reading was shown. It returns false only for a month that could not
// be read, after telling the person and moving the focus to the month list; the other fields are
// shown either way.
bool frmVedicAscendantMain::ShowSavedReading(const zenthari::ReadingRecord& reading,
                                             const QString& fileName) {
    if (ShowReading(reading))
        return true;
    // Calculated with the month the list happens to show, the reading would give another sign
    // without a word: the person chooses the month instead.
    MessageBox::show(this,
                     QStringLiteral("The month \"%1\" in the saved reading %2 could not be read, "
                                    "so the reading was not calculated. Choose the month of birth "
                                    "in the list, then press \"Find My Vedic Ascendant\".")
                         .arg(FromCore(reading.Month), fileName),
                     MessageBox::Icon::Warning);
    cboMonth->setFocus(Qt::OtherFocusReason);
    return false;
}

// Boxes take the stored text without the digit check. Lists select the equal entry, and a list
// other than the month keeps its entry when nothing matches. Directions check the first option
// only when the value equals the field's first choice; anything else, including an empty value,
// checks the second.
bool frmVedicAscendantMain::ShowReading(const zenthari::ReadingRecord& reading) {
    bool monthRead = true;
    for (std::size_t i = 0; i < zenthari::ReadingFieldTable.size(); ++i) {
        const zenthari::ReadingField& field = zenthari::ReadingFieldTable[i];
        const std::string& value = reading.*field.member;
        QWidget* control = fieldControls_[i];
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            setTextAsIs(box, FromCore(value));
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            // A matched entry, a list other than the month, or an empty month needs nothing more.
            // Only a non-empty month with no exact match goes on.
            if (selectEntry(list, value) || list != cboMonth || value.empty())
                continue;
            // A month name of another language, or one the file kept without some of its
            // characters.
            const std::optional<int> month = AscendantInput::MonthOfStoredName(FromCore(value));
            if (month)
                cboMonth->setCurrentIndex(*month - 1);
            // monthRead only changes in this branch, which only the unmatched month reaches. An
            // unreadable month leaves the list on whatever it showed before.
            monthRead = month.has_value();
        } else if (auto* first = qobject_cast<QRadioButton*>(control)) {
            // Any word but the first choice's selects the second, as the file was written.
            const auto& options = first == optLong[0] ? optLong : optLat;
            options[value == field.choices[0] ? 0 : 1]->setChecked(true);
        }
    }
    return monthRead;
}

// Only key presses on the six coordinate boxes are judged here; every other event goes to
// ChildScreen.
bool frmVedicAscendantMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        for (QLineEdit* box : {txtLatD, txtLatM, txtLatS, txtLonD, txtLonM, txtLonS}) {
            if (watched == box)
                return CoordinateBox_KeyPress(static_cast<QKeyEvent*>(event));
        }
    }
    return ChildScreen::eventFilter(watched, event);
}

// Returns true to swallow the key and false to let the box handle it.
bool frmVedicAscendantMain::CoordinateBox_KeyPress(QKeyEvent* event) {
    // Shortcuts (copy, paste, select all, access keys) are not typed characters; a paste is
    // judged by the box's validator.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Return and Enter skip the checks below, so they are swallowed in a coordinate box and get
    // the same message as a letter.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = event->text();
    if (!enter) {
        // Keys without a character (arrows, Home, End) and the editing characters
        // (Backspace, Delete, Tab, Escape) pass.
        if (typed.isEmpty())
            return false;
        // A key carrying a control character passes: Backspace 0x08, Tab 0x09 and Escape 0x1b are
        // below 0x20, and Delete is 0x7f.
        for (const QChar c : typed) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return false;
        }
        // A key passes only when every character it types is a digit.
        bool digitsOnly = true;
        for (const QChar c : typed)
            digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (digitsOnly)
            return false;
    }
    // A typed letter, sign, point or space is swallowed, and the message is shown.
    RefuseNonDigit();
    return true;
}

// Both the key filter and the validator's inputRejected lead here, so typing and pasting are
// refused with the same words.
void frmVedicAscendantMain::RefuseNonDigit() {
    MessageBox::show(this, QStringLiteral("Only Numbers Are Accepted"), MessageBox::Icon::Critical);
}
