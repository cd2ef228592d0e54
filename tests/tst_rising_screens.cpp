// The rising sign screens driven from a real main window: entries, messages, runs, navigation,
// the clipboard guard, the links and what assistive technology reads.
#include "app/frmAbout.h"
#include "app/frmMDI.h"
#include "core/RisingSign.h"
#include "core/RisingSignProfile.h"
#include "tests/support/TestSupport.h"
#include "ui/rising/NameTextBox.h"
#include "ui/rising/SignImageList.h"
#include "ui/rising/frmRisingSignDisplay.h"
#include "ui/rising/frmRisingSignMain.h"
#include "ui/shared/LinkLabel.h"
#include "ui/shared/MessageBox.h"
#include "ui/shared/Promotions.h"
#include "ui/shared/modHelp.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using MessageBox::Icon;

// Drives the rising sign screens through one real frmMDI window shared by every case. initTestCase
// builds it, init and cleanup bring it back to the welcome panel between cases, and
// cleanupTestCase deletes it. Messages are read through MessageBox::shownMessages.
class RisingScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void inputScreenOpensWithDefaults();
    void reopeningStartsFresh();
    void focusMovesInTheScreensOrder();
    void emptyNameIsRefused();
    void nameOfSpacesIsAccepted();
    void typedLettersArriveAsCapitals();
    void otherTypedCharactersAreRefused_data();
    void otherTypedCharactersAreRefused();
    void editingKeysStillWork();
    void pastedTextFollowsTheSameRule_data();
    void pastedTextFollowsTheSameRule();
    void birthDates_data();
    void birthDates();
    void runShowsTheProfile_data();
    void runShowsTheProfile();
    void secondRunAfterBackOverwritesEverything();
    void enterAndEscapeRunTheInputScreen_data();
    void enterAndEscapeRunTheInputScreen();
    void closingTheInputScreen_data();
    void closingTheInputScreen();
    void leavingTheResultScreen_data();
    void leavingTheResultScreen();
    void choosingVedicClosesTheRisingScreens();
    void resultFitsALowClientArea_data();
    void resultFitsALowClientArea();
    void textBoxesClearTheClipboard_data();
    void textBoxesClearTheClipboard();
    void linksOpenTheirPages();
    void menus();
    void altKeysOpenTheScreensOwnMenus();
    void accessibleNames();

private:
    // Clicks the first option button of the main window and returns whatever screen
    // TestSupport::risingInput finds afterwards, or null if none opened.
    frmRisingSignMain* openInput();
    // Opens the input screen, fills every field and clicks Proceed. It returns the result screen,
    // or null when the run was refused or the input screen did not open.
    frmRisingSignDisplay* runWith(const QString& name, int day, int month, int year,
                                  const QString& window);
    // Flushes posted events and pending deletions so that closed screens are really gone before a
    // check.
    static void settle();
    static QString accessibleName(QWidget* widget);
    static QList<QObject*> labelledBy(QWidget* widget);

    // Owned by the test: created once in initTestCase and deleted in cleanupTestCase.
    frmMDI* mdi_ = nullptr;
};

void RisingScreensTest::initTestCase() {
    // Isolation comes first, before any window is built.
    TestSupport::isolate();
    mdi_ = new frmMDI;
    // A 1000-pixel-high window gives a client area that holds the result screen at its natural
    // height, which resultFitsALowClientArea checks before shrinking it.
    mdi_->resize(1280, 1000);
    mdi_->show();
    // Later cases need keyboard focus, so the window must be active before any case runs.
    QVERIFY(TestSupport::reactivate(mdi_));
}

void RisingScreensTest::init() {
    // Each case then counts only the messages it caused itself.
    MessageBox::clearShownMessages();
    // A menu popped up by an earlier case may have taken the activation with it.
    QVERIFY(TestSupport::reactivate(mdi_));
}

void RisingScreensTest::cleanup() {
    // Closing the screens and showing the welcome panel puts every case back where
    // inputScreenOpensWithDefaults expects to start; settling lets the closed screens be deleted
    // first.
    mdi_->CloseCalculatorScreens();
    mdi_->ShowWelcomePanel();
    settle();
}

void RisingScreensTest::cleanupTestCase() {
    delete mdi_;
}

void RisingScreensTest::settle() {
    // Three rounds, since deleting one screen or handling one event can post further events and
    // deletions that a single round would leave behind.
    for (int i = 0; i < 3; ++i) {
        // DeferredDelete events are sent explicitly, since processEvents called from a test does
        // not delete objects waiting on deleteLater.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Reads the name an assistive tool is given for the widget; empty when the widget has no
// accessibility interface.
QString RisingScreensTest::accessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Collects the objects that the accessibility interface reports as labels of the widget; empty
// when there is no interface.
QList<QObject*> RisingScreensTest::labelledBy(QWidget* widget) {
    QList<QObject*> labels;
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget)) {
        for (const auto& [other, relation] : face->relations(QAccessible::Label))
            labels << other->object();
    }
    return labels;
}

frmRisingSignMain* RisingScreensTest::openInput() {
    // The option button is found by its object name in the main window and clicked as a user
    // would.
    QTest::mouseClick(mdi_->findChild<QPushButton*>(QStringLiteral("cmdSelectOption_0")),
                      Qt::LeftButton);
    settle();
    return TestSupport::risingInput();
}

frmRisingSignDisplay* RisingScreensTest::runWith(const QString& name, int day, int month, int year,
                                                 const QString& window) {
    frmRisingSignMain* input = openInput();
    // A missing screen returns null at once, so the caller's QVERIFY reports it.
    if (!input)
        return nullptr;
    control<QLineEdit>(input, "txtName")->setText(name);
    // Day and month are 1-based while the lists start at index 0: day 15 is index 14, and month 8
    // is index 7, August.
    control<QComboBox>(input, "cmbDate")->setCurrentIndex(day - 1);
    control<QComboBox>(input, "cmbMonth")->setCurrentIndex(month - 1);
    // Year and time window are chosen by their text, so callers need not know where an entry sits
    // in its list.
    control<QComboBox>(input, "cmbYear")->setCurrentText(QString::number(year));
    control<QComboBox>(input, "cmbTime")->setCurrentText(window);
    QTest::mouseClick(control<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
    settle();
    // Null when a message refused the run, since then no result screen exists.
    return TestSupport::risingResult();
}

void RisingScreensTest::inputScreenOpensWithDefaults() {
    // Every case starts from the welcome panel that cleanup restores.
    QVERIFY(mdi_->isWelcomePanelVisible());
    frmRisingSignMain* input = openInput();
    QVERIFY(input);
    QVERIFY(input->isScreenVisible());
    QVERIFY(!mdi_->isWelcomePanelVisible());
    QCOMPARE(input->objectName(), QStringLiteral("frmRisingSignMain"));
    QCOMPARE(input->windowTitle(), QStringLiteral("ZT Zodiac Rising Sign"));
    // The screen sits inside the main window's client area, at its top edge.
    QCOMPARE(input->subWindow()->mdiArea(), mdi_->clientArea());
    QCOMPARE(input->subWindow()->y(), 0);

    // Each caption is looked up by object name and compared in full, punctuation included.
    const QList<QPair<const char*, QString>> captions = {
        {"Label1", "Name:-"},
        {"Label3", "Date Of Birth:-"},
        {"Label4", "Date"},
        {"Label5", "Month"},
        {"Label6", "Year"},
        {"Label7", "Time Of Birth:-"},
        {"Label9", "Enter the correct details to know more about how the world sees you"},
        {"Label8", "ZT Zodiac Rising Sign calculates your rising sign or ascendant based on "
                   "Western astrology concepts. The rising sign describes your outer "
                   "personality."},
        {"lblFullBrand", Promotions::FullBrandOffer()}};
    for (const auto& [name, text] : captions) {
        auto* label = input->findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY2(label, name);
        QCOMPARE(label->text(), text);
    }
    // The site name must not be empty, or the contains check below would pass for any text.
    QVERIFY(!modHelp::ProductSiteName().isEmpty());
    QVERIFY(control<LinkLabel>(input, "Label61")->text().contains(modHelp::ProductSiteName()));
    QCOMPARE(control<LinkLabel>(input, "lblCoBrand")->text(), Promotions::CoBrandOffer());
    QCOMPARE(control<QGroupBox>(input, "fraDetails")->title(),
             QStringLiteral("Enter Your Details"));
    QCOMPARE(control<QPushButton>(input, "cmdProceed")->text(),
             QStringLiteral("Find My Zodiac &Rising Sign"));
    QCOMPARE(control<QPushButton>(input, "cmdExit")->text(), QStringLiteral("&Exit"));

    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QString());
    struct List {
        QComboBox* box;
        int count;
        QString first, last;
    };
    // Each list is fixed rather than editable and starts on its first entry; the 151 years are
    // 1900 to 2050 inclusive.
    const List lists[] = {{control<QComboBox>(input, "cmbDate"), 31, "1", "31"},
                          {control<QComboBox>(input, "cmbMonth"), 12, "January", "December"},
                          {control<QComboBox>(input, "cmbYear"), 151, "1900", "2050"},
                          {control<QComboBox>(input, "cmbTime"), 12, "4am-6am", "6am-8am"}};
    for (const List& list : lists) {
        QVERIFY(!list.box->isEditable());
        QCOMPARE(list.box->count(), list.count);
        QCOMPARE(list.box->currentIndex(), 0);
        QCOMPARE(list.box->itemText(0), list.first);
        QCOMPARE(list.box->itemText(list.count - 1), list.last);
    }
    // Spot checks inside the lists, besides their ends.
    QCOMPARE(control<QComboBox>(input, "cmbTime")->itemText(9), QStringLiteral("10am-noon"));
    QCOMPARE(control<QComboBox>(input, "cmbMonth")->itemText(8), QStringLiteral("September"));
    // The image list's key order matters: a profile's picture number is used below as a 1-based
    // index into it.
    QCOMPARE(SignImageList().count(), 12);
    QCOMPARE(SignImageList().keys().first(), QStringLiteral("aries.jpg"));
    QCOMPARE(SignImageList().keys().last(), QStringLiteral("pisces.jpg"));
}

void RisingScreensTest::reopeningStartsFresh() {
    frmRisingSignMain* input = openInput();
    QVERIFY(input);
    QTest::keyClicks(control<QLineEdit>(input, "txtName"), QStringLiteral("ann"));
    control<QComboBox>(input, "cmbMonth")->setCurrentIndex(5);
    // The guarded pointer turns null when the old screen is deleted, which tells a replaced screen
    // from a reused one.
    QPointer<frmRisingSignMain> first = input;
    // Choosing the calculator that is open replaces its screen with a fresh one.
    input = openInput();
    QVERIFY(input);
    // openInput settles, so by now the first screen has been destroyed.
    QVERIFY(first.isNull());
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QString());
    QCOMPARE(control<QComboBox>(input, "cmbMonth")->currentIndex(), 0);
    QVERIFY(!mdi_->isWelcomePanelVisible());

    // After closing, the welcome panel's caption opens it afresh as well.
    QTest::keyClicks(control<QLineEdit>(input, "txtName"), QStringLiteral("lee"));
    // Exit closes the screen and brings back the welcome panel, whose caption link is the second
    // way in.
    QTest::mouseClick(control<QPushButton>(input, "cmdExit"), Qt::LeftButton);
    settle();
    QVERIFY(mdi_->isWelcomePanelVisible());
    QTest::mouseClick(control<LinkLabel>(mdi_, "lblCaption_3"), Qt::LeftButton);
    settle();
    input = TestSupport::risingInput();
    QVERIFY(input);
    QVERIFY(input->isScreenVisible());
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QString());
    QVERIFY(!mdi_->isWelcomePanelVisible());
}

void RisingScreensTest::focusMovesInTheScreensOrder() {
    frmRisingSignMain* input = openInput();
    QVERIFY(input);
    // Focus is set once the screen is shown, so the check retries until it lands in the name box.
    QTRY_COMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(control<QLineEdit>(input, "txtName")));
    QStringList visited;
    // From the name box, six Tabs end on Proceed. The time list comes first, before the date
    // lists, so this is the screen's own tab order and not the order of its layout.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited,
             QStringList({"cmbTime", "cmbDate", "cmbMonth", "cmbYear", "cmdExit", "cmdProceed"}));
}

void RisingScreensTest::emptyNameIsRefused() {
    frmRisingSignMain* input = openInput();
    QVERIFY(input);
    // Puts a marker in the module's sun sign; finding it unchanged afterwards shows the refusal
    // came before any calculation.
    zenthari::modRisingSign::SunSign = "unchanged";
    // Focus is moved away from the name first, so the check below shows that the refusal puts it
    // back in the name box.
    control<QComboBox>(input, "cmbYear")->setFocus();
    QTest::mouseClick(control<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
    settle();
    QCOMPARE(MessageBox::shownMessages().size(), 1);
    const MessageBox::Shown& shown = MessageBox::shownMessages().first();
    QCOMPARE(shown.text, QStringLiteral("Please Enter Your Name !"));
    // This message has no icon, unlike the character and date messages, which use Information.
    QCOMPARE(shown.icon, Icon::None);
    QCOMPARE(shown.buttons, MessageBox::Buttons::Ok);
    QCOMPARE(shown.title, QStringLiteral("Zenthari"));
    QCOMPARE(QApplication::focusWidget(),
             static_cast<QWidget*>(control<QLineEdit>(input, "txtName")));
    QVERIFY(input->isScreenVisible());
    QVERIFY(!TestSupport::risingResult());
    QCOMPARE(zenthari::modRisingSign::SunSign, std::string("unchanged"));
}

void RisingScreensTest::nameOfSpacesIsAccepted() {
    frmRisingSignMain* input = openInput();
    QVERIFY(input);
    // Spaces typed from the keyboard pass the key filter and arrive unchanged.
    QTest::keyClicks(control<QLineEdit>(input, "txtName"), QStringLiteral("   "));
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QStringLiteral("   "));
    QTest::mouseClick(control<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
    settle();
    QVERIFY(MessageBox::shownMessages().isEmpty());
    QVERIFY(TestSupport::risingResult());
    // The input screen is hidden, not closed, while the result is shown.
    QVERIFY(!input->isScreenVisible());
}

void RisingScreensTest::typedLettersArriveAsCapitals() {
    frmRisingSignMain* input = openInput();
    QVERIFY(input);
    // Lower- and upper-case letters both arrive as capitals, and the space is kept.
    QTest::keyClicks(control<QLineEdit>(input, "txtName"), QStringLiteral("mary Ann"));
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QStringLiteral("MARY ANN"));
    QVERIFY(MessageBox::shownMessages().isEmpty());
}

void RisingScreensTest::otherTypedCharactersAreRefused_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    // Each row gives a key and its text. sendKeyEvent passes that text itself, so the accented
    // letter arrives as é without depending on a keyboard layout.
    QTest::newRow("digit") << int(Qt::Key_7) << "7";
    QTest::newRow("hyphen") << int(Qt::Key_Minus) << "-";
    QTest::newRow("apostrophe") << int(Qt::Key_Apostrophe) << "'";
    QTest::newRow("accented letter") << int(Qt::Key_Eacute) << QString(QChar(0xE9));
}

void RisingScreensTest::otherTypedCharactersAreRefused() {
    QFETCH(int, key);
    QFETCH(QString, typed);
    frmRisingSignMain* input = openInput();
    QVERIFY(input);
    // Two accepted letters come first, so the refusal can be seen to leave them as they were.
    QTest::keyClicks(control<QLineEdit>(input, "txtName"), QStringLiteral("jo"));
    QTest::sendKeyEvent(QTest::Click, control<QLineEdit>(input, "txtName"), Qt::Key(key), typed,
                        Qt::NoModifier);
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QStringLiteral("JO"));
    // Exactly one message for the one refused key.
    QCOMPARE(MessageBox::shownMessages().size(), 1);
    QCOMPARE(MessageBox::shownMessages().first().text,
             QStringLiteral("Please Enter Only Alphabet !"));
    QCOMPARE(MessageBox::shownMessages().first().icon, Icon::Information);
}

void RisingScreensTest::editingKeysStillWork() {
    frmRisingSignMain* input = openInput();
    QVERIFY(input);
    // Traced: ABCD; Home then Delete gives BCD; End then Backspace gives BC; Left puts the cursor
    // between B and C; and X is inserted there, giving BXC.
    QTest::keyClicks(control<QLineEdit>(input, "txtName"), QStringLiteral("abcd"));
    QTest::keyClick(control<QLineEdit>(input, "txtName"), Qt::Key_Home);
    QTest::keyClick(control<QLineEdit>(input, "txtName"), Qt::Key_Delete);
    QTest::keyClick(control<QLineEdit>(input, "txtName"), Qt::Key_End);
    QTest::keyClick(control<QLineEdit>(input, "txtName"), Qt::Key_Backspace);
    QTest::keyClick(control<QLineEdit>(input, "txtName"), Qt::Key_Left);
    QTest::keyClick(control<QLineEdit>(input, "txtName"), Qt::Key_X);
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QStringLiteral("BXC"));
    // Ctrl+A selects everything, so the next letter replaces the whole text with Z.
    QTest::keyClick(control<QLineEdit>(input, "txtName"), Qt::Key_A,
                    Qt::ControlModifier); // select all
    QTest::keyClick(control<QLineEdit>(input, "txtName"), Qt::Key_Z);
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QStringLiteral("Z"));
    // Alt with a letter is a menu or button key, never a way to slip a letter in unchecked.
    QTest::keyClick(control<QLineEdit>(input, "txtName"), Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QStringLiteral("Z"));
    // None of the editing keys, nor the Alt key, raised a message.
    QVERIFY(MessageBox::shownMessages().isEmpty());
}

void RisingScreensTest::pastedTextFollowsTheSameRule_data() {
    QTest::addColumn<bool>("contextMenu");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    // Each of these rows runs twice, once pasted with Ctrl+V and once from the context menu, and
    // addRow's %s suffix keeps their names apart. The expected names start with Z because the test
    // types Z before pasting, and the paste lands after it.
    for (bool menu : {false, true}) {
        const QString via = menu ? QStringLiteral(" from the menu") : QString();
        QTest::addRow("letters and spaces%s", qPrintable(via)) << menu << "mary Ann"
                                                               << "ZMARY ANN" << false;
        QTest::addRow("digits%s", qPrintable(via)) << menu << "r2d2"
                                                   << "Z" << true;
        QTest::addRow("hyphen%s", qPrintable(via)) << menu << "jean-luc"
                                                   << "Z" << true;
    }
    // The line break row is pasted from the keyboard only.
    QTest::newRow("line break") << false << "ann\n"
                                << "Z" << true;
}

void RisingScreensTest::pastedTextFollowsTheSameRule() {
    QFETCH(bool, contextMenu);
    QFETCH(QString, clipboard);
    QFETCH(QString, name);
    QFETCH(bool, refused);
    frmRisingSignMain* input = openInput();
    QVERIFY(input);
    QTest::keyClick(control<QLineEdit>(input, "txtName"), Qt::Key_Z);
    // The clipboard is the machine's own; each row sets it just before pasting.
    QGuiApplication::clipboard()->setText(clipboard);
    if (contextMenu) {
        // The context menu event is sent straight to the box. Its menu pops up as the active popup
        // widget, which the check waits for.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                control<QLineEdit>(input, "txtName")->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(control<QLineEdit>(input, "txtName"), &event);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        // The paste action is found by its object name in that menu.
        QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
        QVERIFY(paste);
        paste->trigger();
        // Closing the menu keeps its popup from lingering into the next case.
        menu->close();
    } else {
        QTest::keyClick(control<QLineEdit>(input, "txtName"), Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), name);
    // A refused paste shows one message and leaves only the Z typed before it.
    QCOMPARE(MessageBox::shownMessages().size(), refused ? 1 : 0);
    if (refused)
        QCOMPARE(MessageBox::shownMessages().first().text,
                 QStringLiteral("Please Enter Only Alphabet !"));
}

void RisingScreensTest::birthDates_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message"); // empty: accepted
    // The two refusal texts differ only by the space before the exclamation mark, so the exact
    // text tells which check refused.
    const QString february = QStringLiteral("Please Enter Correct Date Or Month!");
    const QString shortMonth = QStringLiteral("Please Enter Correct Date Or Month !");
    QTest::newRow("29 Feb 1900") << 29 << 2 << 1900 << QString();
    QTest::newRow("29 Feb 1904") << 29 << 2 << 1904 << QString();
    QTest::newRow("29 Feb 2000") << 29 << 2 << 2000 << QString();
    QTest::newRow("29 Feb 1901") << 29 << 2 << 1901 << february;
    QTest::newRow("29 Feb 2001") << 29 << 2 << 2001 << february;
    QTest::newRow("30 Feb 2000") << 30 << 2 << 2000 << february;
    QTest::newRow("31 Feb 1901") << 31 << 2 << 1901 << february;
    // The 31st of every 30-day month is refused, while 30 April and 31 January, just inside the
    // limits, are accepted.
    QTest::newRow("31 Apr") << 31 << 4 << 1980 << shortMonth;
    QTest::newRow("31 Jun") << 31 << 6 << 1980 << shortMonth;
    QTest::newRow("31 Sep") << 31 << 9 << 1980 << shortMonth;
    QTest::newRow("31 Nov") << 31 << 11 << 1980 << shortMonth;
    QTest::newRow("30 Apr") << 30 << 4 << 1980 << QString();
    QTest::newRow("31 Jan") << 31 << 1 << 1980 << QString();
    // The last year and the last day that the lists offer.
    QTest::newRow("31 Dec 2050") << 31 << 12 << 2050 << QString();
}

void RisingScreensTest::birthDates() {
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, message);
    frmRisingSignDisplay* display =
        runWith(QStringLiteral("ANN"), day, month, year, QStringLiteral("4am-6am"));
    // An empty message column means the date passes: no message is shown and a result screen
    // exists.
    if (message.isEmpty()) {
        QVERIFY(MessageBox::shownMessages().isEmpty());
        QVERIFY(display);
        return;
    }
    QVERIFY(!display);
    QCOMPARE(MessageBox::shownMessages().size(), 1);
    QCOMPARE(MessageBox::shownMessages().first().text, message);
    QCOMPARE(MessageBox::shownMessages().first().icon, Icon::Information);
    // A refused date keeps the input screen shown with the entries as they were, so they can be
    // corrected.
    frmRisingSignMain* input = TestSupport::risingInput();
    QVERIFY(input && input->isScreenVisible());
    QCOMPARE(control<QComboBox>(input, "cmbDate")->currentText(), QString::number(day));
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QStringLiteral("ANN"));
}

void RisingScreensTest::runShowsTheProfile_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("sunSign");
    QTest::addColumn<QString>("risingSign");
    QTest::addColumn<QString>("rulingPlanet");
    QTest::addColumn<QString>("gemstone");
    // The picture column is the rising sign profile's 1-based picture number.
    QTest::addColumn<int>("picture");
    QTest::newRow("defaults") << 1 << 1 << 1900 << "4am-6am"
                              << "Capricorn"
                              << "Capricorn"
                              << "Saturn"
                              << "Blue Sapphire" << 10;
    QTest::newRow("Leo 10am-noon") << 15 << 8 << 1985 << "10am-noon"
                                   << "Leo"
                                   << "Scorpio"
                                   << "Mars"
                                   << "Coral" << 8;
    QTest::newRow("Aries wraps to Pisces") << 10 << 4 << 2000 << "2am-4am"
                                           << "Aries"
                                           << "Pisces"
                                           << "Jupiter"
                                           << "Yellow Sapphire" << 12;
    QTest::newRow("Pisces 6am-8am") << 19 << 2 << 1970 << "6am-8am"
                                    << "Pisces"
                                    << "Aries"
                                    << "Mars"
                                    << "Coral" << 1;
    QTest::newRow("Sagittarius 10pm-midnight") << 20 << 12 << 1999 << "10pm-midnight"
                                               << "Sagittarius"
                                               << "Virgo"
                                               << "Mercury"
                                               << "Emerald" << 6;
}

// Runs one row and checks the result screen, the module's variables and the stored profile against
// each other.
void RisingScreensTest::runShowsTheProfile() {
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, window);
    QFETCH(QString, sunSign);
    QFETCH(QString, risingSign);
    QFETCH(QString, rulingPlanet);
    QFETCH(QString, gemstone);
    QFETCH(int, picture);

    frmRisingSignDisplay* display = runWith(QStringLiteral("ANN"), day, month, year, window);
    QVERIFY(display);
    QVERIFY(MessageBox::shownMessages().isEmpty());
    QCOMPARE(display->objectName(), QStringLiteral("frmRisingSignDisplay"));
    QCOMPARE(display->windowTitle(), QStringLiteral("ZT Zodiac Rising Sign"));
    QVERIFY(display->isScreenVisible());
    // The input screen still exists but is hidden behind the result.
    QVERIFY(!TestSupport::risingInput()->isScreenVisible());
    QVERIFY(!mdi_->isWelcomePanelVisible());

    namespace rising = zenthari::modRisingSign;
    // The run also leaves its values in the module's variables; the key joins sun sign and window,
    // such as Leo-10am-noon.
    QCOMPARE(QString::fromStdString(rising::SunSign), sunSign);
    QCOMPARE(QString::fromStdString(rising::TimeWindow), window);
    QCOMPARE(QString::fromStdString(rising::RisingSignKey), sunSign + "-" + window);
    QCOMPARE(QString::fromStdString(rising::RisingSign), risingSign);

    QCOMPARE(control<QLabel>(display, "lblYourSunSign")->text(), sunSign);
    QCOMPARE(control<QLabel>(display, "lblYourRisingSign")->text(), risingSign);
    QCOMPARE(control<QLabel>(display, "lblYourRulingPlanet")->text(), rulingPlanet);
    QCOMPARE(control<QLabel>(display, "lblYourLuckyGemstone")->text(), gemstone);

    // The profile is found by the rising sign's name, and every shown field must equal it.
    const auto profile = zenthari::FindRisingSignProfile(risingSign.toStdString());
    QVERIFY(profile);
    QCOMPARE(profile->PictureNumber, picture);
    auto q = [](const std::string& text) { return QString::fromStdString(text); };
    const QList<QPair<QString, QString>> values = {
        {control<QLabel>(display, "lblYourRulingPlanet")->text(), q(profile->RulingPlanet)},
        {control<QLabel>(display, "lblYourSymbol")->text(), q(profile->Symbol)},
        {control<QLabel>(display, "lblYourElement")->text(), q(profile->Element)},
        {control<QLabel>(display, "lblYourSignColor")->text(), q(profile->SignColor)},
        {control<QLabel>(display, "lblYourTypeofSign")->text(), q(profile->TypeOfSign)},
        {control<QLabel>(display, "lblYourLuckyDays")->text(), q(profile->LuckyDays)},
        {control<QLabel>(display, "lblYourLuckyNumbers")->text(), q(profile->LuckyNumbers)},
        {control<QLabel>(display, "lblYourLuckyDirection")->text(), q(profile->LuckyDirection)},
        {control<QLabel>(display, "lblYourLuckyColors")->text(), q(profile->LuckyColors)},
        {control<QLabel>(display, "lblYourLuckyGemstone")->text(), q(profile->LuckyGemstone)},
        {control<QPlainTextEdit>(display, "txtYourLooks")->toPlainText(), q(profile->Looks)},
        {control<QPlainTextEdit>(display, "txtYourNature")->toPlainText(), q(profile->Nature)},
        {control<QPlainTextEdit>(display, "txtYourCareerandFinance")->toPlainText(),
         q(profile->CareerAndFinance)},
        {control<QPlainTextEdit>(display, "txtYourLoveandDomesticLife")->toPlainText(),
         q(profile->LoveAndDomesticLife)},
        {control<QPlainTextEdit>(display, "txtYourHealth")->toPlainText(), q(profile->Health)}};
    for (const auto& [shown, expected] : values) {
        // A field left empty in the profile would let an empty label pass, so none may be empty.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(shown, expected);
    }

    // Picture numbers count from 1 into the image list's key order: Scorpio's 8 gives index 7,
    // scorpio.jpg.
    const QString key = SignImageList().keys().at(picture - 1);
    QCOMPARE(key, risingSign.toLower() + ".jpg");
    // The shown picture is that sign's, at whatever size and sharpness the screen shows it:
    // reduced to a few pixels it matches the sign's picture far better than any other sign's.
    const auto thumbnail = [](const QImage& image) {
        // Smooth scaling to 16 by 16 averages away the shown picture's size and sharpness, and the
        // common format makes pixel values comparable.
        return image.convertToFormat(QImage::Format_RGB32)
            .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    // Sums the absolute red, green and blue differences over all 256 pixels, so the result is at
    // most 256 times 3 times 255.
    const auto distance = [](const QImage& a, const QImage& b) {
        qint64 sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) +
                       qAbs(qBlue(p) - qBlue(q));
            }
        return sum;
    };
    const QImage shown = thumbnail(control<PictureLabel>(display, "picSign")->picture().toImage());
    const qint64 own = distance(shown, thumbnail(QImage(SignImageList::ResourcePath(key))));
    // Even three times the distance to its own picture must stay below the distance to every other
    // sign's picture, which leaves a margin for scaling and blur.
    for (const QString& other : SignImageList().keys()) {
        if (other != key)
            QVERIFY2(own * 3 <
                         distance(shown, thumbnail(QImage(SignImageList::ResourcePath(other)))),
                     qPrintable(other));
    }
}

// Checks that Back keeps the entries, and that a second run replaces every shown value of the
// first.
void RisingScreensTest::secondRunAfterBackOverwritesEverything() {
    frmRisingSignDisplay* display =
        runWith(QStringLiteral("ANN"), 15, 8, 1985, QStringLiteral("10am-noon"));
    QVERIFY(display);
    QCOMPARE(control<QLabel>(display, "lblYourRisingSign")->text(), QStringLiteral("Scorpio"));
    const QString scorpioLooks = control<QPlainTextEdit>(display, "txtYourLooks")->toPlainText();

    // Back closes the result and shows the input screen again with the previous entries.
    QTest::mouseClick(control<QPushButton>(display, "cmdBack"), Qt::LeftButton);
    settle();
    QVERIFY(!TestSupport::risingResult());
    frmRisingSignMain* input = TestSupport::risingInput();
    QVERIFY(input && input->isScreenVisible());
    QVERIFY(!mdi_->isWelcomePanelVisible());
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QStringLiteral("ANN"));
    QCOMPARE(control<QComboBox>(input, "cmbDate")->currentText(), QStringLiteral("15"));
    QCOMPARE(control<QComboBox>(input, "cmbMonth")->currentText(), QStringLiteral("August"));
    QCOMPARE(control<QComboBox>(input, "cmbYear")->currentText(), QStringLiteral("1985"));
    QCOMPARE(control<QComboBox>(input, "cmbTime")->currentText(), QStringLiteral("10am-noon"));

    // 5 April, 4am-6am: Aries in every respect, no value of the Scorpio run left anywhere.
    control<QComboBox>(input, "cmbDate")->setCurrentIndex(4);
    control<QComboBox>(input, "cmbMonth")->setCurrentIndex(3);
    control<QComboBox>(input, "cmbTime")->setCurrentIndex(0);
    QTest::mouseClick(control<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
    settle();
    display = TestSupport::risingResult();
    QVERIFY(display);
    const auto aries = zenthari::FindRisingSignProfile("Aries");
    QVERIFY(aries);
    QCOMPARE(control<QLabel>(display, "lblYourSunSign")->text(), QStringLiteral("Aries"));
    QCOMPARE(control<QLabel>(display, "lblYourRisingSign")->text(), QStringLiteral("Aries"));
    QCOMPARE(control<QLabel>(display, "lblYourRulingPlanet")->text(), QStringLiteral("Mars"));
    QCOMPARE(control<QLabel>(display, "lblYourSymbol")->text(), QStringLiteral("The Ram"));
    QCOMPARE(control<QLabel>(display, "lblYourElement")->text(), QStringLiteral("Fire"));
    QCOMPARE(control<QLabel>(display, "lblYourSignColor")->text(),
             QStringLiteral("Red, Brown, Copper"));
    QCOMPARE(control<QLabel>(display, "lblYourTypeofSign")->text(), QStringLiteral("Movable"));
    QCOMPARE(control<QLabel>(display, "lblYourLuckyDays")->text(),
             QStringLiteral("Monday, Tuesday"));
    QCOMPARE(control<QLabel>(display, "lblYourLuckyNumbers")->text(), QStringLiteral("9, 1"));
    QCOMPARE(control<QLabel>(display, "lblYourLuckyDirection")->text(), QStringLiteral("East"));
    QCOMPARE(control<QLabel>(display, "lblYourLuckyColors")->text(),
             QStringLiteral("Red, Brown, Copper"));
    QCOMPARE(control<QLabel>(display, "lblYourLuckyGemstone")->text(), QStringLiteral("Coral"));
    // Comparing with the Scorpio text as well shows the box was replaced, not left over from the
    // first run.
    QVERIFY(control<QPlainTextEdit>(display, "txtYourLooks")->toPlainText() != scorpioLooks);
    QCOMPARE(control<QPlainTextEdit>(display, "txtYourLooks")->toPlainText(),
             QString::fromStdString(aries->Looks));
    QCOMPARE(control<QPlainTextEdit>(display, "txtYourNature")->toPlainText(),
             QString::fromStdString(aries->Nature));
    QCOMPARE(control<QPlainTextEdit>(display, "txtYourCareerandFinance")->toPlainText(),
             QString::fromStdString(aries->CareerAndFinance));
    QCOMPARE(control<QPlainTextEdit>(display, "txtYourLoveandDomesticLife")->toPlainText(),
             QString::fromStdString(aries->LoveAndDomesticLife));
    QCOMPARE(control<QPlainTextEdit>(display, "txtYourHealth")->toPlainText(),
             QString::fromStdString(aries->Health));
    // The picture's accessible name follows the new sign too.
    QCOMPARE(control<PictureLabel>(display, "picSign")->accessibleName(), QStringLiteral("Aries"));
}

void RisingScreensTest::enterAndEscapeRunTheInputScreen_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    // On the input screen, Enter, keypad Enter and Escape all start the run, even when sent to the
    // month list rather than the name box.
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void RisingScreensTest::enterAndEscapeRunTheInputScreen() {
    QFETCH(int, key);
    frmRisingSignMain* input = openInput();
    QVERIFY(input);
    // With the name empty the run refuses, which shows that the key reached it.
    QTest::keyClick(control<QComboBox>(input, "cmbMonth"), Qt::Key(key));
    QCOMPARE(MessageBox::shownMessages().size(), 1);
    QCOMPARE(MessageBox::shownMessages().first().text, QStringLiteral("Please Enter Your Name !"));
    QTest::keyClicks(control<QLineEdit>(input, "txtName"), QStringLiteral("ann"));
    // The second press, with a name entered, runs and hides the input screen.
    QTest::keyClick(control<QLineEdit>(input, "txtName"), Qt::Key(key));
    settle();
    QVERIFY(TestSupport::risingResult());
    QVERIFY(!input->isScreenVisible());
}

// Four ways of closing the input screen, each of which must end on the welcome panel.
void RisingScreensTest::closingTheInputScreen_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << "cmdExit";
    QTest::newRow("Exit menu item") << "mnuExit";
    QTest::newRow("Enter on the Exit button") << "enter";
    QTest::newRow("close box") << "close box";
}

void RisingScreensTest::closingTheInputScreen() {
    QFETCH(QString, how);
    frmRisingSignMain* input = openInput();
    QVERIFY(input);
    QVERIFY(!mdi_->isWelcomePanelVisible());
    if (how == "cmdExit") {
        QTest::mouseClick(control<QPushButton>(input, "cmdExit"), Qt::LeftButton);
    } else if (how == "mnuExit") {
        control<QAction>(input, "mnuExit")->trigger();
    } else if (how == "enter") {
        // With focus on Exit, Return activates that button instead of starting the run. The empty
        // message list confirms it, since a run with the empty name would show a message.
        control<QPushButton>(input, "cmdExit")->setFocus();
        QTest::keyClick(control<QPushButton>(input, "cmdExit"), Qt::Key_Return);
    } else {
        // The close box is the sub-window's own close.
        input->subWindow()->close();
    }
    settle();
    // Every way destroys the input screen rather than hiding it, and brings back the welcome
    // panel.
    QVERIFY(!TestSupport::risingInput());
    QVERIFY(mdi_->isWelcomePanelVisible());
    QVERIFY(MessageBox::shownMessages().isEmpty());
}

void RisingScreensTest::leavingTheResultScreen_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("back");
    QTest::newRow("Exit button") << "cmdExit" << false;
    QTest::newRow("Exit menu item") << "mnuExit" << false;
    // On the result screen, Enter and Escape leave it; here they are sent to a read-only text box.
    QTest::newRow("Enter") << "enter" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("close box") << "close box" << false;
    // The back column says whether the input screen should show again or the welcome panel should.
    QTest::newRow("Back button") << "cmdBack" << true;
    QTest::newRow("Back menu item") << "mnuFileBack" << true;
    QTest::newRow("Enter on the Back button") << "enter on back" << true;
}

void RisingScreensTest::leavingTheResultScreen() {
    QFETCH(QString, how);
    QFETCH(bool, back);
    frmRisingSignDisplay* display =
        runWith(QStringLiteral("ANN"), 1, 1, 1900, QStringLiteral("4am-6am"));
    QVERIFY(display);
    if (how == "cmdExit")
        QTest::mouseClick(control<QPushButton>(display, "cmdExit"), Qt::LeftButton);
    else if (how == "mnuExit")
        control<QAction>(display, "mnuExit")->trigger();
    else if (how == "enter")
        QTest::keyClick(control<QPlainTextEdit>(display, "txtYourNature"), Qt::Key_Return);
    else if (how == "escape")
        QTest::keyClick(control<QPlainTextEdit>(display, "txtYourNature"), Qt::Key_Escape);
    else if (how == "close box")
        display->subWindow()->close();
    else if (how == "cmdBack")
        QTest::mouseClick(control<QPushButton>(display, "cmdBack"), Qt::LeftButton);
    else if (how == "mnuFileBack")
        control<QAction>(display, "mnuFileBack")->trigger();
    else {
        // With focus on Back, Return goes back instead of exiting.
        control<QPushButton>(display, "cmdBack")->setFocus();
        QTest::keyClick(control<QPushButton>(display, "cmdBack"), Qt::Key_Return);
    }
    settle();
    // Every way destroys the result. The input screen survives in each case, shown after Back and
    // hidden otherwise.
    QVERIFY(!TestSupport::risingResult());
    frmRisingSignMain* input = TestSupport::risingInput();
    QVERIFY(input);
    QCOMPARE(input->isScreenVisible(), back);
    QCOMPARE(mdi_->isWelcomePanelVisible(), !back);
}

void RisingScreensTest::choosingVedicClosesTheRisingScreens() {
    QVERIFY(runWith(QStringLiteral("ANN"), 1, 1, 1900, QStringLiteral("4am-6am")));
    QVERIFY(TestSupport::risingInput());
    // The second option button opens the Vedic calculator in place of the rising screens.
    QTest::mouseClick(mdi_->findChild<QPushButton*>(QStringLiteral("cmdSelectOption_1")),
                      Qt::LeftButton);
    settle();
    QVERIFY(!TestSupport::risingResult());
    QVERIFY(!TestSupport::risingInput());
    // The object name searches would also find a hidden screen left behind.
    QVERIFY(!mdi_->findChild<QWidget*>(QStringLiteral("frmRisingSignDisplay")));
    QVERIFY(!mdi_->findChild<QWidget*>(QStringLiteral("frmRisingSignMain")));
    auto* vedic = mdi_->findChild<QWidget*>(QStringLiteral("frmVedicAscendantMain"));
    QVERIFY(vedic && vedic->isVisible());
    QVERIFY(!mdi_->isWelcomePanelVisible());
}

void RisingScreensTest::resultFitsALowClientArea_data() {
    QTest::addColumn<bool>("belowLeast");
    QTest::newRow("room between least and natural") << false;
    QTest::newRow("room below least") << true;
}

// Measures the result screen in the tall client area, shrinks the area between the screen's least
// and natural height or below its least, then runs again and checks the fit.
void RisingScreensTest::resultFitsALowClientArea() {
    QFETCH(bool, belowLeast);
    frmRisingSignDisplay* display =
        runWith(QStringLiteral("ANN"), 1, 1, 1900, QStringLiteral("4am-6am"));
    QVERIFY(display);
    // Both heights come from the screen's own size hints, never from numbers measured with one
    // machine's fonts: the long texts can give up lines down to a few each.
    const int natural = display->subWindow()->height();
    const int least = display->subWindow()->minimumSizeHint().height();
    QVERIFY(natural <= mdi_->clientArea()->viewport()->height());
    QVERIFY2(least < natural,
             qPrintable(QStringLiteral("least %1, natural %2").arg(least).arg(natural)));
    // The result is closed, so the run after resizing opens it afresh at the new size.
    control<QPushButton>(display, "cmdExit")->click();
    settle();

    // With least 500 and natural 700, for instance, the client area is made 600 in the first row
    // and 480 in the second.
    const int wanted = belowLeast ? least - 20 : (least + natural) / 2;
    const QSize before = mdi_->size();
    // Only the viewport's height is wanted, so the window changes by the difference: a 900-pixel
    // viewport wanted at 600 shrinks the window by 300.
    mdi_->resize(before.width(),
                 before.height() + wanted - mdi_->clientArea()->viewport()->height());
    settle();
    const int room = mdi_->clientArea()->viewport()->height();
    // An exact match shows the frames and menus around the viewport kept their height.
    QCOMPARE(room, wanted);
    display = runWith(QStringLiteral("ANN"), 1, 1, 1900, QStringLiteral("4am-6am"));
    QVERIFY(display);
    // The geometry is taken before the window is restored, since restoring lets the screen grow
    // again.
    const QRect shown = display->subWindow()->geometry();
    // What does not fit can still be scrolled to.
    if (belowLeast)
        QTRY_VERIFY(mdi_->clientArea()->verticalScrollBar()->isVisible());
    // Restoring the size before the checks means that a failing check still leaves later cases the
    // full-size window.
    mdi_->resize(before);
    settle();
    // At the top of the client area; where it is taller than the area, the area scrolls down to
    // the button that has the focus.
    if (belowLeast)
        QVERIFY(shown.top() <= 0);
    else
        QCOMPARE(shown.top(), 0);
    // Lower than its least the screen keeps at least that height (more where its wrapped offers
    // need more lines at the width left beside the scroll bar): nothing in it is squeezed.
    if (belowLeast)
        QVERIFY2(shown.height() >= least,
                 qPrintable(QStringLiteral("%1 < %2").arg(shown.height()).arg(least)));
    else
        QCOMPARE(shown.height(), room);
    // The buttons are still inside the screen, the texts' page scrolls.
    const QPoint exitBottom =
        control<QPushButton>(display, "cmdExit")
            ->mapTo(display, control<QPushButton>(display, "cmdExit")->rect().bottomLeft());
    // The Exit button starts below the screen's top edge and ends above its bottom, so it is not
    // cut off.
    QVERIFY(control<QPushButton>(display, "cmdExit")->geometry().top() > 0);
    QVERIFY(exitBottom.y() < display->height());
    control<QPushButton>(display, "cmdExit")->click();
    settle();
}

void RisingScreensTest::textBoxesClearTheClipboard_data() {
    QTest::addColumn<QString>("box");
    // One row per read-only text box of the result screen.
    for (const char* name : {"txtYourLooks", "txtYourNature", "txtYourCareerandFinance",
                             "txtYourLoveandDomesticLife", "txtYourHealth"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void RisingScreensTest::textBoxesClearTheClipboard() {
    QFETCH(QString, box);
    QClipboard* clipboard = QGuiApplication::clipboard();
    // What somebody else put on the clipboard stays, whatever happens to the texts.
    clipboard->setText(QStringLiteral("copied elsewhere"));
    frmRisingSignDisplay* display =
        runWith(QStringLiteral("ANN"), 1, 1, 1900, QStringLiteral("4am-6am"));
    QVERIFY(display);
    auto* text = display->findChild<QPlainTextEdit*>(box);
    QVERIFY(text);
    // The boxes only show text, have no scroll bar of their own, and wrap to their width.
    QVERIFY(text->isReadOnly());
    // A text is whole in its box: where they do not all fit, their page scrolls.
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Moving over and clicking in a box while foreign text is on the clipboard must leave that
    // text alone.
    QTest::mouseMove(text->viewport(), QPoint(10, 10));
    QTest::mouseMove(text->viewport(), QPoint(20, 12));
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(15, 15));
    QCOMPARE(clipboard->text(), QStringLiteral("copied elsewhere"));

    // Text copied out of a box leaves the clipboard as soon as the mouse moves over the box...
    text->selectAll();
    text->copy();
    const QString copied = clipboard->text();
    // The copy must have put the box's own text there, or the clearing below would prove nothing.
    QVERIFY(!copied.isEmpty() && copied != QStringLiteral("copied elsewhere"));
    QTest::mouseMove(text->viewport(), QPoint(10, 10));
    QTest::mouseMove(text->viewport(), QPoint(20, 12));
    // Clearing may follow the move through further events, so the check retries.
    QTRY_COMPARE(clipboard->text(), QString());

    // ...or clicks in it.
    text->selectAll();
    text->copy();
    // Copying again restores the same text for the click test.
    QCOMPARE(clipboard->text(), copied);
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(15, 15));
    QCOMPARE(clipboard->text(), QString());

    // Outside the five boxes the clipboard is left alone.
    text->selectAll();
    text->copy();
    // Clicking a label outside the boxes leaves the copied text in place.
    QTest::mouseClick(control<QLabel>(display, "lblYourSymbol"), Qt::LeftButton);
    QCOMPARE(clipboard->text(), copied);
}

void RisingScreensTest::linksOpenTheirPages() {
    frmRisingSignMain* input = openInput();
    QVERIFY(input);
    {
        // The recorder collects the addresses that the clicks ask to open while it exists; the
        // inner block ends it before the result screen's recorder starts.
        UrlRecorder recorder;
        QTest::mouseClick(control<LinkLabel>(input, "Label61"), Qt::LeftButton);
        QTest::mouseClick(control<LinkLabel>(input, "lblFullBrand"), Qt::LeftButton);
        QTest::mouseClick(control<LinkLabel>(input, "lblCoBrand"), Qt::LeftButton);
        QCOMPARE(recorder.addresses(), QStringList({TestSupport::pageAddress("home-page"),
                                                    TestSupport::pageAddress("fully-branded"),
                                                    TestSupport::pageAddress("co-brand")}));
    }
    frmRisingSignDisplay* display =
        runWith(QStringLiteral("ANN"), 1, 1, 1900, QStringLiteral("4am-6am"));
    QVERIFY(display);
    UrlRecorder recorder;
    // Label18, Label17 and the sun sign value open nothing; only Label19 opens the co-brand page.
    QTest::mouseClick(control<QLabel>(display, "Label18"), Qt::LeftButton);
    QTest::mouseClick(control<QLabel>(display, "Label17"), Qt::LeftButton);
    QTest::mouseClick(control<QLabel>(display, "lblYourSunSign"), Qt::LeftButton);
    QCOMPARE(recorder.addresses(), QStringList());
    QTest::mouseClick(control<QLabel>(display, "Label19"), Qt::LeftButton);
    QCOMPARE(recorder.addresses(), QStringList({TestSupport::pageAddress("co-brand")}));
    // The result screen carries the same three links as the input screen, in the same order.
    QTest::mouseClick(control<LinkLabel>(display, "Label61"), Qt::LeftButton);
    QTest::mouseClick(control<LinkLabel>(display, "lblFullBrand"), Qt::LeftButton);
    QTest::mouseClick(control<LinkLabel>(display, "lblCoBrand"), Qt::LeftButton);
    QCOMPARE(recorder.addresses(), QStringList({TestSupport::pageAddress("co-brand"),
                                                TestSupport::pageAddress("home-page"),
                                                TestSupport::pageAddress("fully-branded"),
                                                TestSupport::pageAddress("co-brand")}));
    // Following links leaves the result screen shown.
    QVERIFY(display->isScreenVisible());
}

void RisingScreensTest::menus() {
    frmRisingSignDisplay* display =
        runWith(QStringLiteral("ANN"), 1, 1, 1900, QStringLiteral("4am-6am"));
    QVERIFY(display);
    frmRisingSignMain* input = TestSupport::risingInput();

    struct Item {
        QWidget* screen;
        const char* name;
        QString caption;
    };
    // Captions are compared with their ampersands, which mark the Alt keys; the update item's key
    // letter differs between the two screens.
    const Item items[] = {
        {input, "mnuFindZodiacRisingSign", "Find My Zodiac &Rising Sign"},
        {input, "mnuExit", "E&xit"},
        {input, "mnuUpdate", "Check for Software &Update"},
        {input, "mnuAbout", "&About Software"},
        {display, "mnuFileBack", "&Back"},
        {display, "mnuExit", "E&xit"},
        {display, "mnuUpdate", "&Check for Software Update"},
        {display, "mnuOnline", "&Online Help"},
    };
    for (const Item& item : items) {
        auto* action = item.screen->findChild<QAction*>(QString::fromLatin1(item.name));
        QVERIFY2(action, item.name);
        QCOMPARE(action->text(), item.caption);
    }
    // The separators are checked by object name on each screen.
    for (const char* separator : {"mnuHelp1", "mnuHelp2"})
        QVERIFY(input->findChild<QAction*>(QString::fromLatin1(separator))->isSeparator());
    for (const char* separator : {"mnuFileSep1", "mnuFileSep2"})
        QVERIFY(display->findChild<QAction*>(QString::fromLatin1(separator))->isSeparator());
    // Both screens keep a Make Money Online item, hidden and disabled.
    for (QAction* makeMoney : {control<QAction>(input, "mnuMakeMoneyOnline"),
                               control<QAction>(display, "mnuMakeMoneyOnline")}) {
        QCOMPARE(makeMoney->text(), QStringLiteral("Make Money &Online"));
        QVERIFY(!makeMoney->isVisible());
        QVERIFY(!makeMoney->isEnabled());
    }

    // Both screens open the About box from their Help menu.
    for (ChildScreen* screen :
         {static_cast<ChildScreen*>(input), static_cast<ChildScreen*>(display)}) {
        // No About box may exist before each trigger, so each screen's item is shown to open a box
        // of its own.
        QVERIFY(!frmAbout::existing());
        screen->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
        QTRY_VERIFY(frmAbout::existing());
        // The About box is modal.
        QVERIFY(frmAbout::existing()->isModal());
        frmAbout::existing()->close();
        settle();
        // The closed box is deleted later, so the check retries.
        QTRY_VERIFY(!frmAbout::existing());
    }

    // The run from the menu, after Back.
    control<QAction>(display, "mnuFileBack")->trigger();
    settle();
    // Index 6 is July and index 29 is day 30, so 30 July, a Leo sun sign, is run from the menu
    // item instead of the button.
    control<QComboBox>(input, "cmbMonth")->setCurrentIndex(6);
    control<QComboBox>(input, "cmbDate")->setCurrentIndex(29);
    control<QAction>(input, "mnuFindZodiacRisingSign")->trigger();
    settle();
    QVERIFY(TestSupport::risingResult());
    QCOMPARE(control<QLabel>(TestSupport::risingResult(), "lblYourSunSign")->text(),
             QStringLiteral("Leo"));
}

void RisingScreensTest::altKeysOpenTheScreensOwnMenus() {
    frmRisingSignMain* input = openInput();
    QVERIFY(input);
    // The focus must be in the name box, so that Alt+F goes where a letter could otherwise be
    // typed.
    QTRY_COMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(control<QLineEdit>(input, "txtName")));
    QTest::keyClick(control<QLineEdit>(input, "txtName"), Qt::Key_F, Qt::AltModifier);
    QMenu* popup = nullptr;
    QTRY_VERIFY((popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QCOMPARE(popup->objectName(), QStringLiteral("mnuFile"));
    // The popup's parent lies inside the input screen, so this is the screen's own File menu and
    // not the main window's.
    QVERIFY(input->isAncestorOf(popup->parentWidget()));
    popup->close();
    // Reactivation gives the window back the focus that the popup took, for the checks that
    // follow.
    QVERIFY(TestSupport::reactivate(mdi_));
    // Alt+F inserted no letter and raised no message.
    QVERIFY(control<QLineEdit>(input, "txtName")->text().isEmpty());
    QVERIFY(MessageBox::shownMessages().isEmpty());

    control<QLineEdit>(input, "txtName")->setText(QStringLiteral("ANN"));
    QTest::mouseClick(control<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
    settle();
    frmRisingSignDisplay* display = TestSupport::risingResult();
    QVERIFY(display);
    // Alt+H from the Exit button opens the result screen's own Help menu.
    control<QPushButton>(display, "cmdExit")->setFocus();
    QTest::keyClick(control<QPushButton>(display, "cmdExit"), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY((popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QCOMPARE(popup->objectName(), QStringLiteral("mnuHelp"));
    QVERIFY(display->isAncestorOf(popup->parentWidget()));
    popup->close();
}

void RisingScreensTest::accessibleNames() {
    // The 15 August 1985 run gives Leo rising in Scorpio and leaves August chosen on the input
    // screen.
    frmRisingSignDisplay* display =
        runWith(QStringLiteral("ANN"), 15, 8, 1985, QStringLiteral("10am-noon"));
    QVERIFY(display);
    frmRisingSignMain* input = TestSupport::risingInput();
    struct Input {
        QWidget* widget;
        QString name;
        QLabel* caption;
    };
    // Each input's expected accessible name, and the caption label shown beside it.
    const Input inputs[] = {
        {control<QLineEdit>(input, "txtName"), "Name", control<QLabel>(input, "Label1")},
        {control<QComboBox>(input, "cmbDate"), "Date", control<QLabel>(input, "Label4")},
        {control<QComboBox>(input, "cmbMonth"), "Month", control<QLabel>(input, "Label5")},
        {control<QComboBox>(input, "cmbYear"), "Year", control<QLabel>(input, "Label6")},
        {control<QComboBox>(input, "cmbTime"), "Time Of Birth", control<QLabel>(input, "Label7")}};
    for (const Input& field : inputs) {
        QCOMPARE(field.widget->accessibleName(), field.name);
        // A list that must be named by its entry carries its caption in its description.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field.widget);
        // A text box must be labelled by its caption; a pick list may carry the caption text in
        // its description instead.
        QVERIFY2(labelledBy(field.widget).contains(field.caption) ||
                     (qobject_cast<QComboBox*>(field.widget) &&
                      face->text(QAccessible::Description).contains(field.caption->text())),
                 qPrintable(field.name));
    }
    // A text box reports its name directly; a pick list reports its choice as its value.
    QCOMPARE(accessibleName(control<QLineEdit>(input, "txtName")), QStringLiteral("Name"));
    // August is still chosen, because the input screen keeps its entries while the result shows.
    QCOMPARE(QAccessible::queryAccessibleInterface(control<QComboBox>(input, "cmbMonth"))
                 ->text(QAccessible::Value),
             QStringLiteral("August"));

    // Value labels are named by their value, caption labels by their caption text, and the nature
    // text box as Your Nature.
    QCOMPARE(accessibleName(control<QLabel>(display, "lblYourRisingSign")),
             QStringLiteral("Scorpio"));
    QCOMPARE(accessibleName(control<QLabel>(display, "lblYourSunSign")), QStringLiteral("Leo"));
    QCOMPARE(accessibleName(control<QLabel>(display, "Label18")),
             QStringLiteral("Your Rising Sign"));
    QCOMPARE(accessibleName(control<QPlainTextEdit>(display, "txtYourNature")),
             QStringLiteral("Your Nature"));
    // The caption labels the value, so it is announced with it.
    QVERIFY(labelledBy(control<QLabel>(display, "lblYourRisingSign"))
                .contains(control<QLabel>(display, "Label18")));
    QVERIFY(labelledBy(control<QLabel>(display, "lblYourSunSign"))
                .contains(control<QLabel>(display, "Label19")));
    QVERIFY(labelledBy(control<QPlainTextEdit>(display, "txtYourHealth"))
                .contains(control<QLabel>(display, "Label2")));
}

QTEST_MAIN(RisingScreensTest)
#include "tst_rising_screens.moc"
