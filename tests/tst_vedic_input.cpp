// The Vedic ascendant input screen driven from the main window: its controls, the checks in
// their order, the digit filter, the locale's month names and the place lookup.
#include "tests/tst_vedic_support.h"

#include "app/frmAbout.h"
#include "ui/shared/LinkLabel.h"
#include "ui/shared/Promotions.h"
#include "ui/vedic/AscendantInput.h"
#include "ui/vedic/PlaceLookupComponent.h"

#include "common/Records.h"
#include "core/LagnaInformation.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>

using namespace VedicTest;
using Icon = MessageBox::Icon;

// Qt Test runs each private slot as one test, wrapped by init and cleanup, with initTestCase run
// once before all of them. A slot ending in _data supplies the rows for the slot of the same name
// without the suffix, and QFETCH reads the current row's columns.
class VedicInputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadsWithEveryControlInItsFirstState();
    void menus();
    void checksRunInOrder_data();
    void checksRunInOrder();
    void allEmptyShowsOnlyTheNameMessage();
    void calculateMenuDoesWhatTheButtonDoes();
    void digitFilterOnTypedKeys_data();
    void digitFilterOnTypedKeys();
    void digitFilterKeepsTwelveWithOneMessage();
    void digitFilterRefusesPastedNonDigits();
    void monthListFollowsTheLocale();
    void onlyMonthDayAndTimeChooseTheSign_data();
    void onlyMonthDayAndTimeChooseTheSign();
    void placeLookupChecksItsBoxes_data();
    void placeLookupChecksItsBoxes();
    void placeLookupOpensTheSearch_data();
    void placeLookupOpensTheSearch();
    void promotionsOpenTheirPages();
    void accessibleNames();
    void altKeysOpenTheScreensOwnMenus();

private:
    // The input screen under test. init opens a fresh one before every test and cleanup closes it
    // again; monthListFollowsTheLocale reopens and reassigns it partway through.
    frmVedicAscendantMain* screen = nullptr;
};

void VedicInputTest::initTestCase() {
    TestSupport::isolate();
    // The default locale has to be set before any screen opens, because the month list takes its
    // names from the locale when the screen is built. With English as the default, the captions
    // and month names below compare as English text.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Called only to create the main window once, before any test runs. Later code reaches that
    // window through existingMainWindow.
    mainWindow();
}

void VedicInputTest::init() {
    // Every test starts on a newly opened calculator screen. Clearing the recorded messages
    // afterwards means each test sees only the messages it caused itself.
    screen = openCalculator();
    QVERIFY(screen);
    MessageBox::clearShownMessages();
}

void VedicInputTest::cleanup() {
    // The locale is reset here as well as in initTestCase because monthListFollowsTheLocale
    // switches to German and calls cleanup itself in the middle of the test. Settling afterwards
    // processes pending events, so the closed screens are gone before the next init runs.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TestSupport::existingMainWindow()->CloseCalculatorScreens();
    settle();
}

void VedicInputTest::loadsWithEveryControlInItsFirstState() {
    QCOMPARE(screen->objectName(), QStringLiteral("frmVedicAscendantMain"));
    QCOMPARE(screen->windowTitle(), QStringLiteral("ZT Vedic Ascendant"));
    QVERIFY(screen->isScreenVisible());
    QVERIFY(!TestSupport::existingMainWindow()->isWelcomePanelVisible());
    // At the top of the client area, centred across it.
    QMdiSubWindow* window = screen->subWindow();
    QVERIFY(window);
    QCOMPARE(window->y(), 0);
    const int width = TestSupport::existingMainWindow()->clientArea()->viewport()->width();
    // The tolerance of one pixel absorbs integer rounding. For example, a 1001 pixel viewport with
    // a 400 pixel window gives (1001 - 400) / 2 = 300, so an x of 300 or 301 passes.
    QVERIFY(qAbs(window->x() - (width - window->width()) / 2) <= 1);

    // Each pair is a label's objectName and the caption it must show.
    const QList<QPair<QString, QString>> labels = {
        {"Label1", "Name"},     {"Label2", "Date of Birth"}, {"Label3", "Time of Birth"},
        {"Label5", "HH:MM:SS"}, {"Label54", "City"},         {"Label55", "State"},
        {"Label4", "Country"}};
    for (const auto& [name, caption] : labels) {
        auto* label = screen->findChild<QLabel*>(name);
        QVERIFY2(label, qPrintable(name));
        QCOMPARE(label->text(), caption);
    }
    // The doubled ampersand is Qt's escape for a literal '&', so this caption shows one '&' and
    // has no mnemonic. That differs from the "&Open" caption, where the ampersand marks Alt+O.
    QCOMPARE(control<QPushButton>(screen, "cmdBrowser")->text(),
             QStringLiteral("Click Here To Find Latitude && Longitude"));
    QCOMPARE(control<QPushButton>(screen, "cmdCalculate")->text(),
             QStringLiteral("Find My Vedic Ascendant"));
    QCOMPARE(control<QPushButton>(screen, "cmdOpen")->text(),
             QStringLiteral("&Open Previously Saved Reading"));
    QCOMPARE(control<QGroupBox>(screen, "fraLongitude")->title(), QStringLiteral("Longitude"));
    QCOMPARE(control<QGroupBox>(screen, "fraLatitude")->title(), QStringLiteral("Latitude"));
    QCOMPARE(screen->findChild<QRadioButton*>("optLong_0")->text(), QStringLiteral("East"));
    QCOMPARE(screen->findChild<QRadioButton*>("optLong_1")->text(), QStringLiteral("West"));
    QCOMPARE(screen->findChild<QRadioButton*>("optLat_0")->text(), QStringLiteral("North"));
    QCOMPARE(screen->findChild<QRadioButton*>("optLat_1")->text(), QStringLiteral("South"));
    // East and North are the radio buttons that start checked.
    QVERIFY(control<QRadioButton>(screen, "optLong_0")->isChecked());
    QVERIFY(control<QRadioButton>(screen, "optLat_0")->isChecked());
    // findChildren returns the labels in creation order. Each frame must therefore hold exactly
    // three labels, created as Deg, Min and Sec.
    for (QGroupBox* frame :
         {control<QGroupBox>(screen, "fraLongitude"), control<QGroupBox>(screen, "fraLatitude")}) {
        QStringList heads;
        for (QLabel* label : frame->findChildren<QLabel*>())
            heads << label->text();
        QCOMPARE(heads, (QStringList{"Deg", "Min", "Sec"}));
    }
    for (const char* name : {"txtName", "txtMCity", "txtMState", "txtMCountry", "txtLonD",
                             "txtLonM", "txtLonS", "txtLatD", "txtLatM", "txtLatS"}) {
        auto* box = screen->findChild<QLineEdit*>(name);
        QVERIFY2(box, name);
        QVERIFY2(box->text().isEmpty(), name);
    }

    // The lists: choose-only, whole ranges, first entries selected.
    struct ListCase {
        const char* name;
        QString first;
        QString last;
        int count;
    };
    // The counts follow from inclusive ranges: 1900 to 2050 gives 151 years, 0 to 23 gives 24
    // hours, and 0 to 59 gives 60 minutes or seconds.
    const ListCase lists[] = {{"cboMonth", "January", "December", 12},
                              {"cboDate", "1", "31", 31},
                              {"cboYear", "1900", "2050", 151},
                              {"cboHH", "0", "23", 24},
                              {"cboMM", "0", "59", 60},
                              {"cboSS", "0", "59", 60}};
    for (const ListCase& c : lists) {
        auto* list = screen->findChild<QComboBox*>(c.name);
        QVERIFY2(list, c.name);
        QVERIFY2(!list->isEditable(), c.name);
        QCOMPARE(list->count(), c.count);
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(list->itemText(0), c.first);
        QCOMPARE(list->itemText(c.count - 1), c.last);
    }
    // Index 8 is the ninth day. It must read "9", not "09".
    QCOMPARE(control<QComboBox>(screen, "cboDate")->itemText(8),
             QStringLiteral("9")); // no leading zeros

    // These two links carry the promotion texts. The full brand link must sit directly inside its
    // own frame.
    auto* full = screen->findChild<LinkLabel*>("lblFullBrand");
    auto* co = screen->findChild<LinkLabel*>("lblCoBrand");
    QVERIFY(full && co);
    QCOMPARE(full->parentWidget()->objectName(), QStringLiteral("fraFullBrand"));
    QCOMPARE(full->text(), Promotions::FullBrandOffer());
    QCOMPARE(co->text(), Promotions::InputScreenCoBrandOffer());
    QVERIFY(screen->findChild<QLabel*>("picMain"));
}

void VedicInputTest::menus() {
    const QList<QAction*> bar = screen->menuItems();
    QStringList top;
    for (QAction* action : bar)
        top << action->objectName();
    // The order of this list is the order of the screen's top level menus.
    QCOMPARE(top, (QStringList{"mnuFile", "mnuHelp", "mnuMakeMoney"}));
    QCOMPARE(bar.at(0)->text(), QStringLiteral("&File"));
    // The main window's menu bar shows this screen's menus; the switched-off item stays out.
    QCOMPARE(TestSupport::existingMainWindow()->menuBar()->actions(), bar.mid(0, 2));
    auto* calculate = screen->findChild<QAction*>("mnuCalculate");
    QVERIFY(calculate);
    QCOMPARE(calculate->text(), QStringLiteral("&Calculate"));

    QMenu* help = bar.at(1)->menu();
    QStringList items;
    for (QAction* action : help->actions())
        items << action->objectName() + "=" + (action->isSeparator() ? "-" : action->text());
    QCOMPARE(items, (QStringList{"mnuManual=Zenthari &Manual", "mnuManualSep=-",
                                 "mnuOnline=&Online Help", "mnuVisit=&Visit Us Online",
                                 "mnuHelp1=-", "mnuUpdate=Check for Software &Update", "mnuHelp2=-",
                                 "mnuAbout=&About Software"}));
    QAction* money = bar.at(2);
    QCOMPARE(money->text(), QStringLiteral("Make Money &Online"));
    // The money menu exists but is both hidden and disabled, so neither the mouse nor a mnemonic
    // can reach it.
    QVERIFY(!money->isVisible());
    QVERIFY(!money->isEnabled());

    // About Software shows the About box, modal.
    QVERIFY(!frmAbout::existing());
    screen->findChild<QAction*>("mnuAbout")->trigger();
    QTRY_VERIFY(frmAbout::existing());
    QVERIFY(frmAbout::existing()->isModal());
    frmAbout::existing()->close();
    settle();
    QTRY_VERIFY(!frmAbout::existing());

    // UrlRecorder collects every address the code asks to open while it is alive. The triggers run
    // in the same order as the expected list.
    UrlRecorder urls;
    for (const char* name : {"mnuOnline", "mnuVisit", "mnuUpdate"})
        screen->findChild<QAction*>(name)->trigger();
    QCOMPARE(urls.addresses(), (QStringList{TestSupport::pageAddress("help-web-page"),
                                            TestSupport::pageAddress("home-page"),
                                            TestSupport::pageAddress("download-web-page")}));
}

// Each row is one full entry run through the Calculate menu. An empty message means the entry must
// be accepted. An empty focus means the focus must stay on the city box where the test left it.
void VedicInputTest::checksRunInOrder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("coordinates"); // LonD LonM LonS LatD LatM LatS
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("focus"); // box that gets the focus; empty: unchanged

    const QStringList all = {"73", "51", "20", "18", "31", "12"};
    // without blanks out one of the six coordinates. Even indices (LonD, LonS, LatM) get two
    // spaces and odd indices (LonM, LatD, LatS) get an empty string, so both forms are shown to
    // count as missing.
    const auto without = [&](int index) {
        QStringList c = all;
        c[index] = index % 2 ? QString() : QStringLiteral("  ");
        return c;
    };
    // The icons are stored as plain ints because the column type is int. The test casts the shown
    // icon back the same way before comparing.
    const int critical = int(Icon::Critical);
    const int information = int(Icon::Information);
    // A name made only of blanks counts as no name.
    QTest::newRow("name of blanks")
        << "   " << all << 1 << 1 << 1980 << "Please Enter Name" << critical << "txtName";
    QTest::newRow("longitude degrees")
        << "Asha" << without(0) << 1 << 1 << 1980 << "Please Enter Degree of Longitude" << critical
        << "txtLonD";
    QTest::newRow("longitude minutes")
        << "Asha" << without(1) << 1 << 1 << 1980 << "Please Enter Minute of Longitude" << critical
        << "txtLonM";
    QTest::newRow("longitude seconds")
        << "Asha" << without(2) << 1 << 1 << 1980 << "Please Enter Second of Longitude" << critical
        << "txtLonS";
    QTest::newRow("latitude degrees") << "Asha" << without(3) << 1 << 1 << 1980
                                      << "Please Enter Degree of Latitude" << critical << "txtLatD";
    QTest::newRow("latitude minutes") << "Asha" << without(4) << 1 << 1 << 1980
                                      << "Please Enter Minute of Latitude" << critical << "txtLatM";
    QTest::newRow("latitude seconds") << "Asha" << without(5) << 1 << 1 << 1980
                                      << "Please Enter Second of Latitude" << critical << "txtLatS";
    // Both degree boxes are empty, yet only the longitude message appears. The longitude boxes are
    // therefore checked before the latitude boxes, and checking stops at the first failure.
    QTest::newRow("longitude before latitude")
        << "Asha" << QStringList{"", "51", "20", "", "31", "12"} << 1 << 1 << 1980
        << "Please Enter Degree of Longitude" << critical << "txtLonD";
    // Here the date is also invalid, but the name is reported first.
    QTest::newRow("name before a bad date")
        << "" << all << 2 << 30 << 1980 << "Please Enter Name" << critical << "txtName";
    // The February rows pin that 30 February fails even in 2000, and that 29 February fails in
    // 1901. Two rows further down, 29 February passes in both 1900 and 2000.
    QTest::newRow("30 February in a leap year")
        << "Asha" << all << 2 << 30 << 2000 << "Please Enter Correct Date Or Month!" << information
        << "";
    QTest::newRow("31 February") << "Asha" << all << 2 << 31 << 1981
                                 << "Please Enter Correct Date Or Month!" << information << "";
    QTest::newRow("29 February 1901") << "Asha" << all << 2 << 29 << 1901
                                      << "Please Enter Correct Date Or Month!" << information << "";
    QTest::newRow("29 February 1900") << "Asha" << all << 2 << 29 << 1900 << "" << 0 << "";
    QTest::newRow("29 February 2000") << "Asha" << all << 2 << 29 << 2000 << "" << 0 << "";
    // The 31st of a thirty-day month gives a different message text from the February check: it
    // has a space before the '!'. Both strings are compared exactly.
    QTest::newRow("31 April") << "Asha" << all << 4 << 31 << 1980
                              << "Please Enter Correct Date Or Month !" << information << "";
    QTest::newRow("31 June") << "Asha" << all << 6 << 31 << 1980
                             << "Please Enter Correct Date Or Month !" << information << "";
    QTest::newRow("31 September") << "Asha" << all << 9 << 31 << 1980
                                  << "Please Enter Correct Date Or Month !" << information << "";
    QTest::newRow("31 November") << "Asha" << all << 11 << 31 << 1980
                                 << "Please Enter Correct Date Or Month !" << information << "";
    QTest::newRow("31 July") << "Asha" << all << 7 << 31 << 1980 << "" << 0 << "";
    // 999 degrees passes, so the checks only require each box to be non-empty. This row also shows
    // that the last entries of every list (December, 31, 2050) are accepted together.
    QTest::newRow("999 degrees") << "Asha" << QStringList{"999", "0", "0", "999", "0", "0"} << 12
                                 << 31 << 2050 << "" << 0 << "";
}

void VedicInputTest::checksRunInOrder() {
    QFETCH(QString, name);
    QFETCH(QStringList, coordinates);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(QString, message);
    QFETCH(int, icon);
    QFETCH(QString, focus);

    Birth birth;
    birth.name = name;
    birth.month = month;
    birth.day = day;
    birth.year = year;
    birth.lonD = coordinates[0];
    birth.lonM = coordinates[1];
    birth.lonS = coordinates[2];
    birth.latD = coordinates[3];
    birth.latM = coordinates[4];
    birth.latS = coordinates[5];
    // enter fills the screen's controls from the Birth fields set above; the fields left alone
    // keep their defaults.
    enter(screen, birth);
    // A box the date checks must leave alone.
    control<QLineEdit>(screen, "txtMCity")->setFocus();
    QTRY_VERIFY(control<QLineEdit>(screen, "txtMCity")->hasFocus());
    // The shared reading is emptied first. A rejected entry can then be shown to leave it empty.
    zenthari::CurrentReading = {};

    // The menu leaves the focus where it was, as a button press would not.
    control<QAction>(screen, "mnuCalculate")->trigger();
    // Settling lets the result screen open and the input screen hide before the checks below look
    // at them.
    settle();
    frmVedicAscendantResult* result = TestSupport::vedicResult();
    if (message.isEmpty()) {
        QVERIFY(MessageBox::shownMessages().isEmpty());
        QVERIFY(result);
        QVERIFY(result->isScreenVisible());
        QVERIFY(!screen->isScreenVisible());
        // The reading stores the year as text, so it is compared with the year turned into a
        // decimal string.
        QCOMPARE(QString::fromStdString(zenthari::CurrentReading.Year), QString::number(year));
        return;
    }
    // Exactly one message must appear, which confirms that checking stops at the first failure.
    // The lines below pin that message's icon, its single Ok button and its title.
    QCOMPARE(shownTexts(), QStringList{message});
    const MessageBox::Shown shown = MessageBox::shownMessages().first();
    QCOMPARE(shown.text, message);
    QCOMPARE(int(shown.icon), icon);
    QCOMPARE(shown.buttons, MessageBox::Buttons::Ok);
    QCOMPARE(shown.title, QStringLiteral("Zenthari"));
    QVERIFY(!result);
    QVERIFY(screen->isScreenVisible());
    // A rejected entry must leave the reading exactly as the reset above left it.
    QVERIFY(zenthari::CurrentReading == zenthari::ReadingRecord{});
    QWidget* expected = focus.isEmpty() ? control<QLineEdit>(screen, "txtMCity")
                                        : screen->findChild<QWidget*>(focus);
    // QTRY_ is used because the focus change can arrive only after the message box has been
    // handled in the event loop.
    QTRY_COMPARE(QApplication::focusWidget(), expected);
    // The entries stay as they were.
    QCOMPARE(control<QLineEdit>(screen, "txtName")->text(), name);
    // The day list starts at 1, so day d sits at index d - 1. This shows the rejected date stayed
    // selected.
    QCOMPARE(control<QComboBox>(screen, "cboDate")->currentIndex(), day - 1);
}

void VedicInputTest::allEmptyShowsOnlyTheNameMessage() {
    // With every box empty, only the first check's message appears.
    QTest::mouseClick(control<QPushButton>(screen, "cmdCalculate"), Qt::LeftButton);
    QCOMPARE(shownTexts(), QStringList{"Please Enter Name"});

    MessageBox::clearShownMessages();
    QTest::keyClicks(control<QLineEdit>(screen, "txtName"), QStringLiteral("Asha"));
    QTest::mouseClick(control<QPushButton>(screen, "cmdCalculate"), Qt::LeftButton);
    // Once a name is typed, the next failing check is the longitude degrees box, and the focus
    // moves into that box.
    QCOMPARE(shownTexts(), QStringList{"Please Enter Degree of Longitude"});
    QTRY_COMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(control<QLineEdit>(screen, "txtLonD")));
}

void VedicInputTest::calculateMenuDoesWhatTheButtonDoes() {
    control<QAction>(screen, "mnuCalculate")->trigger();
    QCOMPARE(shownTexts(), QStringList{"Please Enter Name"});

    MessageBox::clearShownMessages();
    // Only the date and time are set here. The other fields keep their Birth defaults, which pass
    // every check, since no message appears below.
    Birth birth;
    birth.month = 3;
    birth.day = 15;
    birth.hour = 10;
    birth.minute = 30;
    enter(screen, birth);
    control<QAction>(screen, "mnuCalculate")->trigger();
    settle();
    QVERIFY(MessageBox::shownMessages().isEmpty());
    QVERIFY(TestSupport::vedicResult());
    QCOMPARE(control<QLabel>(TestSupport::vedicResult(), "lblVedicName")->text(),
             QStringLiteral("Vrishabha"));
    QVERIFY(!screen->isScreenVisible());
    QVERIFY(!TestSupport::existingMainWindow()->isWelcomePanelVisible());
}

// Each row is one key press sent to a coordinate box that holds "45" with the cursor at its end.
// after is the text the box must hold afterwards. A refused key must leave the text unchanged and
// show exactly one message.
void VedicInputTest::digitFilterOnTypedKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after"); // box text after the key, starting from "45" cursor at end
    QTest::addColumn<bool>("refused");

    QTest::newRow("digit") << int(Qt::Key_7) << "7" << 0 << "457" << false;
    QTest::newRow("keypad digit") << int(Qt::Key_7) << "7" << int(Qt::KeypadModifier) << "457"
                                  << false;
    QTest::newRow("letter") << int(Qt::Key_A) << "a" << 0 << "45" << true;
    QTest::newRow("capital") << int(Qt::Key_A) << "A" << int(Qt::ShiftModifier) << "45" << true;
    QTest::newRow("blank") << int(Qt::Key_Space) << " " << 0 << "45" << true;
    QTest::newRow("minus") << int(Qt::Key_Minus) << "-" << 0 << "45" << true;
    QTest::newRow("point") << int(Qt::Key_Period) << "." << 0 << "45" << true;
    // Return and keypad Enter carry "\r" as their text and are refused. Tab's "\t", Backspace's
    // "\b" and Ctrl+A's "\x01" pass.
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r" << 0 << "45" << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "\r" << int(Qt::KeypadModifier) << "45"
                                  << true;
    // The code point is given as a number so the row can send a character that is not one of the
    // ASCII digits '0' to '9'. The row pins that this character is refused.
    QTest::newRow("other digit") << int(Qt::Key_unknown) << QString(QChar(0x0663)) << 0 << "45"
                                 << true;
    // Backspace passes the filter and removes the '5' before the cursor, leaving "4".
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << 0 << "4" << false;
    QTest::newRow("Left") << int(Qt::Key_Left) << "" << 0 << "45" << false;
    QTest::newRow("Home") << int(Qt::Key_Home) << "" << 0 << "45" << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << "\t" << 0 << "45" << false;
    QTest::newRow("select all") << int(Qt::Key_A) << "\x01" << int(Qt::ControlModifier) << "45"
                                << false;
}

void VedicInputTest::digitFilterOnTypedKeys() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    QFETCH(bool, refused);

    // The same filter must act on all six coordinate boxes, so every row runs against each of
    // them.
    const QList<QLineEdit*> boxes = {
        control<QLineEdit>(screen, "txtLonD"), control<QLineEdit>(screen, "txtLonM"),
        control<QLineEdit>(screen, "txtLonS"), control<QLineEdit>(screen, "txtLatD"),
        control<QLineEdit>(screen, "txtLatM"), control<QLineEdit>(screen, "txtLatS")};
    for (QLineEdit* box : boxes) {
        MessageBox::clearShownMessages();
        box->setText(QStringLiteral("45"));
        box->setFocus();
        // end(false) moves the cursor to the end without selecting anything. An accepted digit
        // then appends, so "45" plus '7' gives "457".
        box->end(false);
        // The event is built by hand so the key, its text and its modifiers can be chosen
        // independently. That allows keypad Enter or a character that no key code names.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
        // sendEvent delivers the event synchronously, so the box text can be compared straight
        // afterwards.
        QApplication::sendEvent(box, &press);
        QCOMPARE(box->text(), after);
        if (refused) {
            QCOMPARE(MessageBox::shownMessages().size(), 1);
            QCOMPARE(MessageBox::shownMessages().first().text,
                     QStringLiteral("Only Numbers Are Accepted"));
            QCOMPARE(MessageBox::shownMessages().first().icon, Icon::Critical);
        } else {
            // The box's objectName is passed so a failure shows which of the six boxes let a
            // message through.
            QVERIFY2(MessageBox::shownMessages().isEmpty(), qPrintable(box->objectName()));
        }
    }
}

void VedicInputTest::digitFilterKeepsTwelveWithOneMessage() {
    QTest::keyClick(control<QLineEdit>(screen, "txtLatD"), Qt::Key_1);
    QTest::keyClick(control<QLineEdit>(screen, "txtLatD"), Qt::Key_2);
    // The two digits are kept and only the letter is refused. The box ends at "12" with one
    // message.
    QTest::keyClick(control<QLineEdit>(screen, "txtLatD"), Qt::Key_A);
    QCOMPARE(control<QLineEdit>(screen, "txtLatD")->text(), QStringLiteral("12"));
    QCOMPARE(shownTexts(), QStringList{"Only Numbers Are Accepted"});

    // The name box has no filter.
    MessageBox::clearShownMessages();
    // The name box accepts blanks and digits with no message at all.
    QTest::keyClicks(control<QLineEdit>(screen, "txtName"), QStringLiteral("Asha 2"));
    QCOMPARE(control<QLineEdit>(screen, "txtName")->text(), QStringLiteral("Asha 2"));
    QVERIFY(MessageBox::shownMessages().isEmpty());
}

void VedicInputTest::digitFilterRefusesPastedNonDigits() {
    QLineEdit* box = control<QLineEdit>(screen, "txtLonM");
    box->setText(QStringLiteral("1"));
    box->setFocus();
    box->end(false);

    // A pasted text with any non-digit is refused as a whole. The box stays "1", not "123".
    QApplication::clipboard()->setText(QStringLiteral("2-3"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("1"));
    QCOMPARE(shownTexts(), QStringList{"Only Numbers Are Accepted"});

    MessageBox::clearShownMessages();
    QApplication::clipboard()->setText(QStringLiteral("23"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // A clipboard text made only of digits is inserted at the cursor: "1" plus "23" gives "123".
    QCOMPARE(box->text(), QStringLiteral("123"));
    QVERIFY(MessageBox::shownMessages().isEmpty());

    // Through the context menu's paste as well.
    QApplication::clipboard()->setText(QStringLiteral("4 5"));
    // paste() is filtered in the same way as Ctrl+V.
    box->paste();
    QCOMPARE(box->text(), QStringLiteral("123"));
    QCOMPARE(shownTexts(), QStringList{"Only Numbers Are Accepted"});
}

void VedicInputTest::monthListFollowsTheLocale() {
    // The same birth in two languages gives the same sign.
    Birth birth;
    birth.month = 3;
    birth.day = 15;
    birth.hour = 10;
    birth.minute = 30;
    enter(screen, birth);
    QCOMPARE(control<QComboBox>(screen, "cboMonth")->currentText(), QStringLiteral("March"));
    // The reading stores the month under the name the list showed, so the English run records
    // "March".
    frmVedicAscendantResult* english = calculate(screen);
    QVERIFY(english);
    QCOMPARE(control<QLabel>(english, "lblVedicName")->text(), QStringLiteral("Vrishabha"));
    QCOMPARE(QString::fromStdString(zenthari::CurrentReading.Month), QStringLiteral("March"));
    // Calling cleanup here closes the English screen and resets the locale to English. The German
    // default is set right after, before the next screen opens and builds its month list.
    cleanup();

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    screen = openCalculator();
    QStringList months;
    for (int i = 0; i < control<QComboBox>(screen, "cboMonth")->count(); ++i)
        months << control<QComboBox>(screen, "cboMonth")->itemText(i);
    QCOMPARE(months, (QStringList{"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli",
                                  "August", "September", "Oktober", "November", "Dezember"}));
    // LocaleMonthNames must give exactly the list the screen shows.
    QCOMPARE(AscendantInput::LocaleMonthNames(), months);
    enter(screen, birth);
    frmVedicAscendantResult* german = calculate(screen);
    QVERIFY(german);
    // The German run stores "März" as the month, yet the same sign follows. The sign therefore
    // depends on the list position, not on the month's text.
    QCOMPARE(QString::fromStdString(zenthari::CurrentReading.Month), QStringLiteral("März"));
    QCOMPARE(control<QLabel>(german, "lblVedicName")->text(), QStringLiteral("Vrishabha"));
}

void VedicInputTest::onlyMonthDayAndTimeChooseTheSign_data() {
    QTest::addColumn<int>("change");
    // Nine rows, one for each case of the switch in onlyMonthDayAndTimeChooseTheSign. The row name
    // is just the case number.
    for (int change = 0; change < 9; ++change)
        QTest::newRow(qPrintable(QString::number(change))) << change;
}

void VedicInputTest::onlyMonthDayAndTimeChooseTheSign() {
    QFETCH(int, change);
    Birth birth;
    birth.month = 3;
    birth.day = 15;
    birth.year = 1950;
    birth.hour = 10;
    birth.minute = 30;
    enter(screen, birth);
    QVERIFY(calculate(screen));
    // The reading and the sign record from the first run are kept as copies, so they can be
    // compared after the second run.
    const zenthari::ReadingRecord before = zenthari::CurrentReading;
    const zenthari::LagnaRecord signBefore = zenthari::modLagnaInformation::LagnaInformation;
    QCOMPARE(QString::fromStdString(signBefore.VedicName), QStringLiteral("Vrishabha"));
    // The back button returns to the same input screen, with its entries still in place, so only
    // one control changes before the second run.
    control<QPushButton>(TestSupport::vedicResult(), "cmdBack")->click();
    settle();

    // recorded tells whether the change must make the second reading differ from the first. Cases
    // 0 to 5 change the year, seconds, coordinates or hemispheres, and each of these is recorded.
    // City, country and a name padded with blanks leave the reading equal.
    bool recorded = true; // the change shows in the reading
    switch (change) {
    case 0:
        control<QComboBox>(screen, "cboYear")->setCurrentIndex(0);
        break;
    case 1:
        control<QComboBox>(screen, "cboSS")->setCurrentIndex(59);
        break;
    case 2:
        control<QLineEdit>(screen, "txtLonD")->setText("1");
        break;
    case 3:
        control<QLineEdit>(screen, "txtLatS")->setText("59");
        break;
    case 4:
        control<QRadioButton>(screen, "optLong_1")->setChecked(true);
        break;
    case 5:
        control<QRadioButton>(screen, "optLat_1")->setChecked(true);
        break;
    case 6:
        control<QLineEdit>(screen, "txtMCity")->setText("Pune");
        recorded = false;
        break;
    case 7:
        control<QLineEdit>(screen, "txtMCountry")->setText("India");
        recorded = false;
        break;
    case 8:
        // Blanks around a name are not part of it.
        control<QLineEdit>(screen, "txtName")->setText("  Asha  ");
        recorded = false;
        break;
    }
    // The stored sign record is overwritten with a different sign before the second run. The final
    // equality then proves the second calculation wrote the sign record again and still chose the
    // first sign.
    zenthari::modLagnaInformation::FillLagnaInformation("Kanya");
    QVERIFY(calculate(screen));
    QCOMPARE(zenthari::CurrentReading != before, recorded);
    // However the reading changed, the sign record must equal the first run's. In these rows only
    // month, day and time stay fixed.
    QVERIFY(zenthari::modLagnaInformation::LagnaInformation == signBefore);
}

// The lookup checks city, then state, then country, and reports only the first empty one, with an
// Information icon. Unlike the name check, boxes holding only blanks pass here.
void VedicInputTest::placeLookupChecksItsBoxes_data() {
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("all empty") << ""
                               << ""
                               << ""
                               << "Please Enter City"
                               << "txtMCity";
    QTest::newRow("no state") << "Pune"
                              << ""
                              << "India"
                              << "Please Enter State"
                              << "txtMState";
    QTest::newRow("no country") << "Pune"
                                << "Maharashtra"
                                << ""
                                << "Please Enter Country"
                                << "txtMCountry";
    QTest::newRow("blanks pass") << "   "
                                 << " "
                                 << " "
                                 << ""
                                 << "";
}

void VedicInputTest::placeLookupChecksItsBoxes() {
    QFETCH(QString, city);
    QFETCH(QString, state);
    QFETCH(QString, country);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    UrlRecorder urls;
    control<QLineEdit>(screen, "txtMCity")->setText(city);
    control<QLineEdit>(screen, "txtMState")->setText(state);
    control<QLineEdit>(screen, "txtMCountry")->setText(country);
    // The focus starts on the name box, so a move to the named box can be seen.
    control<QLineEdit>(screen, "txtName")->setFocus();
    QTest::mouseClick(control<QPushButton>(screen, "cmdBrowser"), Qt::LeftButton);
    if (message.isEmpty()) {
        QVERIFY(MessageBox::shownMessages().isEmpty());
        // An accepted lookup opens exactly one address and shows no message.
        QCOMPARE(urls.urls.size(), 1);
        return;
    }
    QCOMPARE(shownTexts(), QStringList{message});
    QCOMPARE(MessageBox::shownMessages().first().icon, Icon::Information);
    // QTRY_ is used because the focus reaches the named box only after the message has been
    // handled.
    QTRY_COMPARE(QApplication::focusWidget(), screen->findChild<QWidget*>(focus));
    QVERIFY(urls.urls.isEmpty());
}

// The search text joins city, state and country with single spaces and appends " Latitude
// Longitude", without trimming. For example, " Pune " + " " + "MH" gives " Pune  MH", with two
// spaces.
void VedicInputTest::placeLookupOpensTheSearch_data() {
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("searched");
    QTest::newRow("Pune") << "Pune"
                          << "Maharashtra"
                          << "India"
                          << "Pune Maharashtra India Latitude Longitude";
    QTest::newRow("special characters") << "A&B #1"
                                        << "x+y?"
                                        << "100%=z"
                                        << "A&B #1 x+y? 100%=z Latitude Longitude";
    QTest::newRow("untrimmed") << " Pune "
                               << "MH"
                               << "IN"
                               << " Pune  MH IN Latitude Longitude";
}

void VedicInputTest::placeLookupOpensTheSearch() {
    QFETCH(QString, city);
    QFETCH(QString, state);
    QFETCH(QString, country);
    QFETCH(QString, searched);
    // The text is checked once by calling the function directly and once through the address the
    // button opens.
    QCOMPARE(AscendantInput::PlaceSearchText(city, state, country), searched);

    UrlRecorder urls;
    control<QLineEdit>(screen, "txtMCity")->setText(city);
    control<QLineEdit>(screen, "txtMState")->setText(state);
    control<QLineEdit>(screen, "txtMCountry")->setText(country);
    QTest::mouseClick(control<QPushButton>(screen, "cmdBrowser"), Qt::LeftButton);
    QVERIFY(MessageBox::shownMessages().isEmpty());
    QCOMPARE(urls.urls.size(), 1);
    const QUrl opened = urls.urls.first();

    // The address is the configured search with the text as its one query value, whatever
    // characters the place name holds.
    const QUrl base(QStringLiteral(ZENTHARI_PLACE_SEARCH_URL));
    QCOMPARE(opened.scheme(), base.scheme());
    QCOMPARE(opened.host(), base.host());
    QCOMPARE(opened.path(), base.path());
    QVERIFY(opened.fragment().isNull());
    const QByteArray encoded = opened.toEncoded();
    QVERIFY(encoded.startsWith(ZENTHARI_PLACE_SEARCH_URL));
    // Everything after the configured prefix is taken as the query value. qstrlen gives the prefix
    // length in bytes.
    const QByteArray value = encoded.mid(int(qstrlen(ZENTHARI_PLACE_SEARCH_URL)));
    // No raw '&', '#', '+', '?' or space may remain, because each would split or end the query.
    // Decoding the value must give back the search text exactly.
    QVERIFY2(!value.contains('&') && !value.contains('#') && !value.contains('+') &&
                 !value.contains('?') && !value.contains(' '),
             value.constData());
    QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(value)), searched);
    if (city == QLatin1String("Pune"))
        QCOMPARE(value, QByteArray("Pune%20Maharashtra%20India%20Latitude%20Longitude"));
}

void VedicInputTest::promotionsOpenTheirPages() {
    UrlRecorder urls;
    QTest::mouseClick(control<LinkLabel>(screen, "lblFullBrand"), Qt::LeftButton);
    QTest::mouseClick(control<LinkLabel>(screen, "lblCoBrand"), Qt::LeftButton);
    // Each promotion link opens one page, in the order the links were clicked.
    QCOMPARE(urls.addresses(), (QStringList{TestSupport::pageAddress("fully-branded"),
                                            TestSupport::pageAddress("co-brand")}));
}

void VedicInputTest::accessibleNames() {
    // Each pair is a control's objectName and the accessible name it must carry.
    const QList<QPair<QString, QString>> names = {{"txtName", "Name"},
                                                  {"txtMCity", "City"},
                                                  {"txtMState", "State"},
                                                  {"txtMCountry", "Country"},
                                                  {"txtLonD", "Longitude Deg"},
                                                  {"txtLonM", "Longitude Min"},
                                                  {"txtLonS", "Longitude Sec"},
                                                  {"txtLatD", "Latitude Deg"},
                                                  {"txtLatM", "Latitude Min"},
                                                  {"txtLatS", "Latitude Sec"},
                                                  {"cboMonth", "Month"},
                                                  {"cboYear", "Year"},
                                                  {"optLong_1", "Longitude West"},
                                                  {"optLat_0", "Latitude North"}};
    for (const auto& [object, name] : names) {
        auto* widget = screen->findChild<QWidget*>(object);
        QVERIFY2(widget, qPrintable(object));
        QCOMPARE(widget->accessibleName(), name);
    }
    // The captions reach screen readers with their entries: as the label of a text box; for a
    // list, as its label or, where the list must be named by its entry, in its description.
    const QList<QPair<QString, QString>> captions = {
        {"txtName", "Label1"},   {"cboMonth", "Label2"},   {"cboHH", "Label3"},
        {"txtMCity", "Label54"}, {"txtMState", "Label55"}, {"txtMCountry", "Label4"}};
    for (const auto& [entry, caption] : captions) {
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(screen->findChild<QWidget*>(entry));
        QStringList labels;
        // relations returns pairs of the related interface and the relation flags. Only the
        // related objects' names are kept.
        for (const auto& [other, relation] : face->relations(QAccessible::Label))
            labels << other->object()->objectName();
        const QString captionText = screen->findChild<QLabel*>(caption)->text();
        // A text box passes only when its caption label is among its Label relations. A combo box
        // may instead carry the caption text in its accessible description.
        QVERIFY2(labels.contains(caption) ||
                     (qobject_cast<QComboBox*>(face->object()) &&
                      face->text(QAccessible::Description).contains(captionText)),
                 qPrintable(entry + ": " + labels.join(',')));
    }
}

void VedicInputTest::altKeysOpenTheScreensOwnMenus() {
    // The main window has a "&File" and a "&Help" too; inside the screen its own menus answer.
    control<QLineEdit>(screen, "txtName")->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(control<QLineEdit>(screen, "txtName")));
    // Alt+F and Alt+H are sent to the name box, and each must open the screen's own matching menu.
    for (const auto& [key, name] :
         {std::pair{Qt::Key_F, "mnuFile"}, std::pair{Qt::Key_H, "mnuHelp"}}) {
        QTest::keyClick(control<QLineEdit>(screen, "txtName"), key, Qt::AltModifier);
        QMenu* popup = nullptr;
        // The assignment sits inside doubled parentheses so it can be used as the condition.
        // QTRY_VERIFY repeats it until a popup is active or the wait runs out.
        QTRY_VERIFY((popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QCOMPARE(popup->objectName(), QString::fromLatin1(name));
        // The popup's parent must lie inside the screen. That rules out the main window's own File
        // and Help menus.
        QVERIFY(screen->isAncestorOf(popup->parentWidget()));
        // Each popup is closed before the next key, so the next active popup can only come from
        // that key.
        popup->close();
    }
    // The Alt shortcuts must not type anything into the focused name box.
    QVERIFY(control<QLineEdit>(screen, "txtName")->text().isEmpty());
}

QTEST_MAIN(VedicInputTest)
#include "tst_vedic_input.moc"
