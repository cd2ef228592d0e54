// The program with the keyboard alone: every access key of every window pressed and what it did,
// the Tab order of the input screens, Enter and Escape from every control that takes the focus,
// and where the focus is after each change of screen and after each message.
#include "app/StartUp.h"
#include "app/frmAbout.h"
#include "app/frmMDI.h"
#include "tests/support/TestSupport.h"
#include "ui/rising/NameTextBox.h"
#include "ui/rising/frmRisingSignDisplay.h"
#include "ui/rising/frmRisingSignMain.h"
#include "ui/shared/FileDialog.h"
#include "ui/shared/MessageBox.h"
#include "ui/vedic/frmVedicAscendantMain.h"
#include "ui/vedic/frmVedicAscendantResult.h"
#include "ui/vedic/frmVedicAscendantSave.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Three rounds of event processing, each followed by explicit delivery of deferred deletions.
// processEvents alone does not run deleteLater requests outside an event loop, and a closed screen
// must really be gone before the next check. A round can post further events that the next round
// handles.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The screens a keyboard user meets, by the name the rows of the tables below use.
enum class Screen { Welcome, RisingInput, RisingResult, VedicInput, VedicResult, Report, About };

// The six coordinate boxes of the ascendant input screen, all set to the same digits.
void fillCoordinates(frmVedicAscendantMain* input, const QString& digits) {
    // Every coordinate box gets the same text, e.g. "12", so that coordinates pass the screen's
    // checks and only the name or city decides the outcome.
    for (QLineEdit* box :
         {control<QLineEdit>(input, "txtLonD"), control<QLineEdit>(input, "txtLonM"),
          control<QLineEdit>(input, "txtLonS"), control<QLineEdit>(input, "txtLatD"),
          control<QLineEdit>(input, "txtLatM"), control<QLineEdit>(input, "txtLatS")})
        box->setText(digits);
}

// "(none)" stands in for no focus, so comparisons and failure messages show it instead of
// dereferencing a null pointer.
QString nameOf(QWidget* widget) {
    return widget ? widget->objectName() : QStringLiteral("(none)");
}

} // namespace

// init gives each test function a new main window, shown and active, and cleanup closes it, so
// every row starts from the welcome panel.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void accessKeys_data();
    void accessKeys();
    void fileMenuOfTheMainWindow_data();
    void fileMenuOfTheMainWindow();
    void tabOrderOfTheInputScreens_data();
    void tabOrderOfTheInputScreens();
    void enterAndEscapeFromEveryControl_data();
    void enterAndEscapeFromEveryControl();
    void focusAfterScreenChanges();
    void factTabKeys_data();
    void factTabKeys();
    void enterOnFocusedPushButtons_data();
    void enterOnFocusedPushButtons();
    void focusAfterAScreenCloses_data();
    void focusAfterAScreenCloses();
    void focusAfterMessages_data();
    void focusAfterMessages();
    void messageBoxIsReadWithItsText();

private:
    // Brings the program to a screen the way a user gets there; returns its window (the main
    // window for the calculator screens) and leaves the screen's first focus in place.
    QWidget* open(Screen screen);
    // A guarded pointer; it becomes null if the window is destroyed while a test runs.
    QPointer<frmMDI> main_;
    // The number of `ended` signals in the current test function, reset in init; "program ended"
    // outcomes are read from it.
    int ends_ = 0;
    // One temporary folder for the whole run; the report's PDF output is directed into it.
    QTemporaryDir dir_;
};

// Fixes the default locale, so any text the program builds through QLocale is the same on every
// machine.
void KeyboardTest::initTestCase() {
    TestSupport::isolate();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void KeyboardTest::init() {
    // Counters and recorded messages are cleared before the new window exists, so nothing left
    // over from the last row is counted in this one.
    ends_ = 0;
    MessageBox::clearShownMessages();
    // Report printing writes report.pdf in the temporary folder; accessKeys tells a print apart
    // from other outcomes by that file appearing.
    ReportPrinting::SetDestination({dir_.filePath(QStringLiteral("report.pdf")), {}});
    main_ = new frmMDI;
    // Counts every time the program ends, whether by a menu, a button or a key.
    connect(main_, &frmMDI::ended, this, [this] { ++ends_; });
    // A fixed size, so the layout, and with it what is in sight, is the same on every run.
    main_->resize(1280, 1000);
    main_->show();
    // Key clicks are only meaningful once the window is active, so a test that starts earlier
    // fails here.
    QVERIFY(QTest::qWaitForWindowActive(main_));
}

void KeyboardTest::cleanup() {
    // Each getSaveFileName call takes one queued name. A name a row queued but no dialog used is
    // drained here, so it cannot answer the next row's dialog.
    while (FileDialog::hasQueuedFileName())
        FileDialog::getSaveFileName(nullptr, {});
    // A menu left open would hold the input and could stop the window from closing.
    if (QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        popup->close();
    TestSupport::closeMainWindow(main_);
}

void KeyboardTest::cleanupTestCase() {}

// Screens are reached by the steps a user takes, each built on the one before: a result goes
// through its input screen, and the report goes through the vedic result. A separate window that
// never becomes active returns nullptr, which callers check.
QWidget* KeyboardTest::open(Screen screen) {
    switch (screen) {
    case Screen::Welcome:
        return main_;
    case Screen::RisingInput:
        // The first welcome choice opens the rising input screen in the main window.
        control<QPushButton>(main_, "cmdSelectOption_0")->click();
        settle();
        // A name, so that the run gets through.
        control<QLineEdit>(TestSupport::risingInput(), "txtName")->setText(QStringLiteral("ANN"));
        return main_;
    case Screen::RisingResult:
        open(Screen::RisingInput);
        // Runs the search from the input just filled, so the result screen replaces it.
        control<QPushButton>(TestSupport::risingInput(), "cmdProceed")->click();
        settle();
        return main_;
    case Screen::VedicInput:
        control<QPushButton>(main_, "cmdSelectOption_1")->click();
        settle();
        return main_;
    case Screen::VedicResult:
        open(Screen::VedicInput);
        control<QLineEdit>(TestSupport::vedicInput(), "txtName")->setText(QStringLiteral("Asha"));
        // With a name and every coordinate filled, Calculate reaches the result instead of a
        // message.
        fillCoordinates(TestSupport::vedicInput(), QStringLiteral("12"));
        control<QPushButton>(TestSupport::vedicInput(), "cmdCalculate")->click();
        settle();
        return main_;
    case Screen::Report:
        open(Screen::VedicResult);
        control<QPushButton>(TestSupport::vedicResult(), "cmdSave")->click();
        settle();
        // The report is its own window; Alt keys are only delivered to it once it is active.
        if (!QTest::qWaitForWindowActive(TestSupport::vedicReport()))
            return nullptr;
        return TestSupport::vedicReport();
    case Screen::About:
        ShowAboutBox(main_);
        settle();
        // The About box is its own window; it must be active before its keys are pressed.
        if (!QTest::qWaitForWindowActive(frmAbout::existing()))
            return nullptr;
        return frmAbout::existing();
    }
    return nullptr;
}

// Screens and keys are stored as int, which the test table takes without registering the enum
// types. The outcome is the text accessKeys builds for what it finds.
void KeyboardTest::accessKeys_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("outcome");

    // One row per call; the row's name says the screen, the key and what the user expects.
    const auto row = [](const char* name, Screen screen, Qt::Key key, const char* outcome) {
        QTest::newRow(name) << int(screen) << int(key) << QString::fromLatin1(outcome);
    };
    // The welcome panel's own Exit answers Alt+E and ends the program.
    row("welcome Alt+E: &Exit ends the program", Screen::Welcome, Qt::Key_E, "program ended");
    row("welcome Alt+F: its own &File", Screen::Welcome, Qt::Key_F, "menu mnuFile of frmMDI");
    row("welcome Alt+H: its own &Help", Screen::Welcome, Qt::Key_H, "menu mnuHelp of frmMDI");
    // An item that is switched off must not take Alt+O, nor let it reach any other control.
    row("welcome Alt+O: the switched-off item claims nothing", Screen::Welcome, Qt::Key_O,
        "nothing");
    // On the rising input, Alt+R starts the run and the result screen replaces the input.
    row("rising input Alt+R runs the search", Screen::RisingInput, Qt::Key_R,
        "frmRisingSignDisplay shown");
    row("rising input Alt+E closes the screen", Screen::RisingInput, Qt::Key_E, "screen closed");
    row("rising input Alt+F", Screen::RisingInput, Qt::Key_F, "menu mnuFile of frmRisingSignMain");
    row("rising input Alt+H", Screen::RisingInput, Qt::Key_H, "menu mnuHelp of frmRisingSignMain");
    // The rising input has nothing on Alt+O either.
    row("rising input Alt+O", Screen::RisingInput, Qt::Key_O, "nothing");
    row("rising result Alt+B goes back", Screen::RisingResult, Qt::Key_B,
        "frmRisingSignMain shown");
    row("rising result Alt+E closes the screen", Screen::RisingResult, Qt::Key_E, "screen closed");
    row("rising result Alt+F", Screen::RisingResult, Qt::Key_F,
        "menu mnuFile of frmRisingSignDisplay");
    row("rising result Alt+H", Screen::RisingResult, Qt::Key_H,
        "menu mnuHelp of frmRisingSignDisplay");
    // Alt+O on the vedic input brings up the open dialog, which the empty queued name cancels.
    row("vedic input Alt+O opens a saved reading", Screen::VedicInput, Qt::Key_O,
        "dialog Select the source file");
    row("vedic input Alt+F", Screen::VedicInput, Qt::Key_F,
        "menu mnuFile of frmVedicAscendantMain");
    row("vedic input Alt+H", Screen::VedicInput, Qt::Key_H,
        "menu mnuHelp of frmVedicAscendantMain");
    // The screen has no "&E" of its own; the main window's Exit, in sight below it, is the one.
    row("vedic input Alt+E: the main window's &Exit", Screen::VedicInput, Qt::Key_E,
        "program ended");
    row("vedic result Alt+B goes back", Screen::VedicResult, Qt::Key_B,
        "frmVedicAscendantMain shown");
    // Alt+S on the result opens the report window instead of a file dialog.
    row("vedic result Alt+S opens the report", Screen::VedicResult, Qt::Key_S, "report open");
    row("vedic result Alt+F", Screen::VedicResult, Qt::Key_F,
        "menu mnuFile of frmVedicAscendantResult");
    row("vedic result Alt+H", Screen::VedicResult, Qt::Key_H,
        "menu mnuHelp of frmVedicAscendantResult");
    row("report Alt+S saves", Screen::Report, Qt::Key_S,
        "dialog Save Your Vedic Ascendant Details");
    // Alt+P on the report prints straight to the PDF file set in init, with no dialog.
    row("report Alt+P prints", Screen::Report, Qt::Key_P, "printed");
    row("report Alt+D saves as PDF", Screen::Report, Qt::Key_D, "dialog Save the Report as PDF");
    // Alt+O on the About box is its OK button, which closes the box.
    row("About Alt+O: &OK closes it", Screen::About, Qt::Key_O, "About closed");
}

// Outcomes are tried in a fixed order, and the first that applies is the answer: a menu opened,
// the program ended, the About box gone, a print, a dialog, the report opened, another screen
// current, the screen closed. If none applies the answer stays "nothing".
void KeyboardTest::accessKeys() {
    QFETCH(int, screen);
    QFETCH(int, key);
    QFETCH(QString, outcome);
    // Every screen is opened before anything else is set up; a null window means a window never
    // became active.
    QWidget* window = open(Screen(screen));
    QVERIFY(window);
    const QString pdf = dir_.filePath(QStringLiteral("report.pdf"));
    // A PDF left by an earlier row is removed, so "printed" only counts a print made by this key.
    QFile::remove(pdf);
    // The queued name is also how a dialog is detected: once a dialog takes it, hasQueuedFileName
    // turns false.
    FileDialog::setNextFileName({}); // a dialog that comes up is cancelled
    // Records the addresses handed out while it is in scope; no access key may open one.
    UrlRecorder urls;
    // The key goes where a user's key would go: the focused control, or else the window. It must
    // be inside the screen's own window.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QVERIFY2(target->window() == window, qPrintable(nameOf(target)));
    // The key is meant for a control: it never lands in a text box as a typed letter.
    const QPointer<QLineEdit> box = qobject_cast<QLineEdit*>(target);
    const QString typedBefore = box ? box->text() : QString();

    // Sent with Alt held, as a user presses an access key.
    QTest::keyClick(target, Qt::Key(key), Qt::AltModifier);
    // A button pressed by its key answers with a short animated click.
    QTest::qWait(300);
    settle();

    // A menu opened by Alt+F or Alt+H is read and closed here, before anything else is looked at.
    QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QString happened = QStringLiteral("nothing");
    if (popup) {
        // Named as menu and owner, e.g. "menu mnuFile of frmMDI", so a key caught by the wrong
        // window's menu fails.
        happened =
            QStringLiteral("menu %1 of %2").arg(popup->objectName(), nameOf(popup->parentWidget()));
        popup->close();
    } else if (ends_ > 0) {
        happened = QStringLiteral("program ended");
    } else if (Screen(screen) == Screen::About) {
        // Only the About box's own screen can report it closed; it counts as closed once
        // existing() no longer finds it.
        if (!frmAbout::existing())
            happened = QStringLiteral("About closed");
    } else if (Screen(screen) == Screen::Report && QFile::exists(pdf)) {
        happened = QStringLiteral("printed");
    } else if (!FileDialog::hasQueuedFileName()) {
        happened = QStringLiteral("dialog ") + FileDialog::lastOptions().title;
    } else if (TestSupport::vedicReport() && Screen(screen) != Screen::Report) {
        happened = QStringLiteral("report open");
    } else if (ChildScreen* now = main_->currentScreen()) {
        // The screen expected before the key; the row counts as a change only if the current
        // screen now has another name.
        const QString before = screen == int(Screen::RisingInput)    ? "frmRisingSignMain"
                               : screen == int(Screen::RisingResult) ? "frmRisingSignDisplay"
                               : screen == int(Screen::VedicInput)   ? "frmVedicAscendantMain"
                               : screen == int(Screen::VedicResult)  ? "frmVedicAscendantResult"
                                                                     : "";
        // The same screen still current means the key did nothing.
        if (now->objectName() != before)
            happened = now->objectName() + QStringLiteral(" shown");
    } else if (Screen(screen) != Screen::Welcome) {
        happened = QStringLiteral("screen closed");
    }
    QCOMPARE(happened, outcome);
    // No access key may open an address.
    QVERIFY(urls.urls.isEmpty());
    // An unchanged text shows that Alt plus the letter did not type the letter into the box.
    if (box)
        QCOMPARE(box->text(), typedBefore);
}

// Each row: the key pressed in the main window's File menu, opened with Alt+F, and what it
// does: every item answers its access key, and no two claim the same one.
void KeyboardTest::fileMenuOfTheMainWindow_data() {
    // Letters are pressed without Alt, as inside an open menu.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("O: Open Reading...") << int(Qt::Key_O) << "dialog Select the source file";
    QTest::newRow("R: Open Recent") << int(Qt::Key_R) << "menu mnuOpenRecent";
    // X rather than E ends the program from this menu.
    QTest::newRow("X: Exit") << int(Qt::Key_X) << "program ended";
}

// Opens File with Alt+F, checks that its items claim exactly O, R and X in that order, then
// presses the row's letter inside the menu.
void KeyboardTest::fileMenuOfTheMainWindow() {
    QFETCH(int, key);
    QFETCH(QString, outcome);
    // Cancels any dialog the letter brings up and lets its use be detected.
    FileDialog::setNextFileName({}); // a dialog that comes up is cancelled
    QTest::keyClick(main_, Qt::Key_F, Qt::AltModifier);
    auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // A null popup means Alt+F opened no menu at all.
    QVERIFY(file);
    QCOMPARE(file->objectName(), QStringLiteral("mnuFile"));
    QStringList keys;
    // Separators are skipped; each item's mnemonic is read from its '&' in the text and shown as
    // "Alt+<letter>".
    for (QAction* item : file->actions())
        if (!item->isSeparator())
            keys << QKeySequence::mnemonic(item->text()).toString();
    QCOMPARE(keys, (QStringList{"Alt+O", "Alt+R", "Alt+X"}));

    // A letter alone, pressed inside an open menu, triggers the item that claims it.
    QTest::keyClick(file, Qt::Key(key));
    QTest::qWait(100);
    settle();
    QString happened = QStringLiteral("nothing");
    // A popup other than File means the letter opened a submenu; both are closed before the
    // comparison.
    if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        popup && popup != file) {
        happened = QStringLiteral("menu ") + popup->objectName();
        popup->close();
        file->close();
    } else if (ends_ > 0) {
        // Checked before the dialog, since Exit may end the program before any dialog could
        // appear.
        happened = QStringLiteral("program ended");
    } else if (!FileDialog::hasQueuedFileName()) {
        happened = QStringLiteral("dialog ") + FileDialog::lastOptions().title;
    }
    QCOMPARE(happened, outcome);
}

// Each list is the focus after every Tab, starting from the first focus; it ends with that first
// control again, so going round back to the start is checked too.
void KeyboardTest::tabOrderOfTheInputScreens_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("rising input") << int(Screen::RisingInput)
                                  << QStringList{"txtName", "cmbTime", "cmbDate",    "cmbMonth",
                                                 "cmbYear", "cmdExit", "cmdProceed", "txtName"};
    QTest::newRow("vedic input") << int(Screen::VedicInput)
                                 << QStringList{
                                        "txtName",   "cboMonth",    "cboDate",    "cboYear",
                                        "cboHH",     "cboMM",       "cboSS",      "txtMCity",
                                        "txtMState", "txtMCountry", "cmdBrowser", "txtLonD",
                                        "txtLonM",   "txtLonS",     "optLong_0",  "txtLatD",
                                        "txtLatM",   "txtLatS",     "optLat_0",   "cmdCalculate",
                                        "cmdOpen",   "txtName"};
}

// Starts from the focus open() leaves, which must be the first entry. For the rising list of eight
// names, seven Tabs are pressed and the seventh must return to txtName.
void KeyboardTest::tabOrderOfTheInputScreens() {
    QFETCH(int, screen);
    QFETCH(QStringList, order);
    open(Screen(screen));
    QStringList visited{nameOf(QApplication::focusWidget())};
    for (int i = 1; i < order.size(); ++i) {
        // Tab is sent to whichever control has the focus at that moment, as the keyboard would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << nameOf(QApplication::focusWidget());
    }
    QCOMPARE(visited, order);
}

// One row for each control and key, named like "rising input Enter in txtName". The expected
// outcome comes from a function of the control's name.
void KeyboardTest::enterAndEscapeFromEveryControl_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("outcome");
    const auto rows = [](const char* screenName, Screen screen, Qt::Key key,
                         const QStringList& controls,
                         const std::function<QString(const QString&)>& outcome) {
        // Adds one row per control of the list.
        for (const QString& control : controls)
            QTest::addRow("%s %s in %s", screenName, key == Qt::Key_Escape ? "Escape" : "Enter",
                          qPrintable(control))
                << int(screen) << int(key) << control << outcome(control);
    };
    // The rising input screen's run is both its default and its cancel button; Enter on its
    // Exit button presses that button.
    const QStringList risingInput = {"txtName", "cmbTime", "cmbDate",   "cmbMonth",
                                     "cmbYear", "cmdExit", "cmdProceed"};
    // On the rising input, Enter from every control except Exit runs the search.
    rows("rising input", Screen::RisingInput, Qt::Key_Return, risingInput, [](const QString& c) {
        return c == "cmdExit" ? QStringLiteral("screen closed")
                              : QStringLiteral("frmRisingSignDisplay shown");
    });
    // Escape also runs the search, since the run is the screen's cancel button too.
    rows("rising input", Screen::RisingInput, Qt::Key_Escape, risingInput,
         [](const QString&) { return QStringLiteral("frmRisingSignDisplay shown"); });
    // Exit is the result screen's default and cancel button; Enter on Back goes back.
    const QStringList risingResult = {"cmdExit",
                                      "cmdBack",
                                      "txtYourLooks",
                                      "txtYourNature",
                                      "txtYourCareerandFinance",
                                      "txtYourLoveandDomesticLife",
                                      "txtYourHealth"};
    // On the rising result, Enter goes back from Back and closes the screen from everywhere else.
    rows("rising result", Screen::RisingResult, Qt::Key_Return, risingResult, [](const QString& c) {
        return c == "cmdBack" ? QStringLiteral("frmRisingSignMain shown")
                              : QStringLiteral("screen closed");
    });
    // Escape closes the rising result from every control.
    rows("rising result", Screen::RisingResult, Qt::Key_Escape, risingResult,
         [](const QString&) { return QStringLiteral("screen closed"); });
    // The ascendant screens name no default button: Enter presses the button that has the
    // focus and does nothing elsewhere, but in a coordinate box, which refuses it as a
    // character that is no digit. Escape leaves them as they are.
    const QStringList vedicInput = {
        "txtName",   "cboMonth", "cboDate",      "cboYear",     "cboHH",     "cboMM",
        "cboSS",     "txtMCity", "txtMState",    "txtMCountry", "txtLonD",   "txtLatS",
        "optLong_0", "optLat_0", "cmdCalculate", "cmdOpen",     "cmdBrowser"};
    // On the vedic input only the buttons and the two coordinate boxes answer Enter; everything
    // else does nothing.
    rows("vedic input", Screen::VedicInput, Qt::Key_Return, vedicInput, [](const QString& c) {
        // Calculate finds the name missing first, since fillCoordinates filled the coordinates and
        // the name is empty.
        if (c == "cmdCalculate")
            return QStringLiteral("message Please Enter Name");
        if (c == "cmdOpen")
            return QStringLiteral("dialog Select the source file");
        if (c == "cmdBrowser")
            return QStringLiteral("message Please Enter City");
        if (c == "txtLonD" || c == "txtLatS")
            return QStringLiteral("message Only Numbers Are Accepted");
        return QStringLiteral("nothing");
    });
    // Escape does nothing on the vedic input.
    rows("vedic input", Screen::VedicInput, Qt::Key_Escape, vedicInput,
         [](const QString&) { return QStringLiteral("nothing"); });
    // The result's text boxes answer neither Enter nor Escape; only Back and Save act.
    const QStringList vedicResult = {"cmdBack", "cmdSave", "txtRullingPlanet", "txtLooks"};
    rows("vedic result", Screen::VedicResult, Qt::Key_Return, vedicResult, [](const QString& c) {
        if (c == "cmdBack")
            return QStringLiteral("frmVedicAscendantMain shown");
        if (c == "cmdSave")
            return QStringLiteral("report open");
        return QStringLiteral("nothing");
    });
    rows("vedic result", Screen::VedicResult, Qt::Key_Escape, vedicResult,
         [](const QString&) { return QStringLiteral("nothing"); });
}

// Focuses one control of the current screen as Tab would, presses the key, then classifies what
// followed: a message, a dialog, the report, the screen closed, or another screen.
void KeyboardTest::enterAndEscapeFromEveryControl() {
    QFETCH(int, screen);
    QFETCH(int, key);
    QFETCH(QString, control);
    QFETCH(QString, outcome);
    open(Screen(screen));
    // The screen the row starts on, for comparing names afterwards.
    ChildScreen* before = main_->currentScreen();
    QVERIFY(before);
    if (screen == int(Screen::VedicInput)) {
        // The coordinates are filled, so that only a missing name or city is reported.
        fillCoordinates(static_cast<frmVedicAscendantMain*>(before), QStringLiteral("12"));
    }
    // Looked up among the screen's descendants by its object name; a name missing from the screen
    // fails with that name.
    auto* widget = before->findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable(control));
    // TabFocusReason gives focus as a Tab would, which can differ from a mouse click for some
    // controls.
    widget->setFocus(Qt::TabFocusReason);
    // A disabled or hidden control refuses the focus and fails here rather than sending the key
    // elsewhere.
    QCOMPARE(QApplication::focusWidget(), widget);
    // Both cleared just before the key, so only this key's dialog or message is counted.
    FileDialog::setNextFileName({});
    MessageBox::clearShownMessages();
    // Kept as a name, since the screen object may be gone after the key.
    const QString beforeName = before->objectName();

    QTest::keyClick(widget, Qt::Key(key));
    settle();

    QString happened = QStringLiteral("nothing");
    // A message is tried first: a run refused with a message must not also count as a change of
    // screen.
    if (!MessageBox::shownMessages().isEmpty())
        happened = QStringLiteral("message ") + MessageBox::shownMessages().constLast().text;
    else if (!FileDialog::hasQueuedFileName())
        happened = QStringLiteral("dialog ") + FileDialog::lastOptions().title;
    else if (TestSupport::vedicReport())
        happened = QStringLiteral("report open");
    else if (ChildScreen* now = main_->currentScreen(); !now)
        happened = QStringLiteral("screen closed");
    else if (now->objectName() != beforeName)
        happened = now->objectName() + QStringLiteral(" shown");
    QCOMPARE(happened, outcome);
    // No Enter or Escape on these screens may end the program.
    QCOMPARE(ends_, 0);
}

// One continuous walk through the program; each step starts from where the one before left the
// focus, so a step's failure can also come from an earlier step.
void KeyboardTest::focusAfterScreenChanges() {
    // A step: its label for the failure message, what it does, and the object name that must have
    // the focus afterwards.
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* focus;
    };
    const Step steps[] = {
        {"start", [] {}, "cmdSelectOption_0"},
        {"open rising", [this] { open(Screen::RisingInput); }, "txtName"},
        {"run",
         [] {
             // With a name given, Enter in the name box runs the search, and the focus lands on
             // the result's Exit.
             control<QLineEdit>(TestSupport::risingInput(), "txtName")
                 ->setText(QStringLiteral("ANN"));
             QTest::keyClick(control<QLineEdit>(TestSupport::risingInput(), "txtName"),
                             Qt::Key_Return);
         },
         "cmdExit"},
        {"back", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier); },
         "txtName"},
        {"open vedic", [this] { open(Screen::VedicInput); }, "txtName"},
        {"calculate",
         [] {
             // Coordinates of "1" pass, and the focus is put on Calculate before Enter, since this
             // screen has no default button.
             auto* input = TestSupport::vedicInput();
             control<QLineEdit>(input, "txtName")->setText(QStringLiteral("Asha"));
             fillCoordinates(input, QStringLiteral("1"));
             control<QPushButton>(input, "cmdCalculate")->setFocus();
             // The result then opens with the focus on Back.
             QTest::keyClick(control<QPushButton>(input, "cmdCalculate"), Qt::Key_Return);
         },
         "cmdBack"},
        {"back again", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
         "txtName"},
    };
    // After each step, waiting and settling let animated clicks and posted focus changes land
    // before the focus is read.
    for (const Step& step : steps) {
        step.act();
        QTest::qWait(300);
        settle();
        // The failure message names the step, where the focus is, and where it should be.
        QVERIFY2(nameOf(QApplication::focusWidget()) == QLatin1String(step.focus),
                 qPrintable(QStringLiteral("%1: focus on %2, expected %3")
                                .arg(QLatin1String(step.what), nameOf(QApplication::focusWidget()),
                                     QLatin1String(step.focus))));
    }
}

// Each row: the tab shown first, the control that has the focus, the key pressed, and the tab
// shown then. The arrows belong to the tab bar (a vertical list: Up/Down, and Left/Right as
// Qt gives them); the tab keys work from wherever the focus is on the screen, going round
// the ends, and leave the focus on the tab bar.
void KeyboardTest::factTabKeys_data() {
    // The rows assume eight tabs, numbered 0 to 7.
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    const QString bar = QStringLiteral("SST_tabBar");
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    // Plain arrow keys are only pressed on the tab bar itself.
    QTest::newRow("Down in the tabs") << 0 << bar << int(Qt::Key_Down) << none << 1;
    // The keypad sends Down with KeypadModifier and must still move the tab.
    QTest::newRow("Down on the keypad")
        << 3 << bar << int(Qt::Key_Down) << int(Qt::KeypadModifier) << 4;
    QTest::newRow("Up in the tabs") << 5 << bar << int(Qt::Key_Up) << none << 4;
    // Arrows do not go round: Up on the first tab and Down on the last stay put.
    QTest::newRow("Up stops at the first") << 0 << bar << int(Qt::Key_Up) << none << 0;
    QTest::newRow("Down stops at the last") << 7 << bar << int(Qt::Key_Down) << none << 7;
    QTest::newRow("Right, as before") << 0 << bar << int(Qt::Key_Right) << none << 1;
    QTest::newRow("Left, as before") << 2 << bar << int(Qt::Key_Left) << none << 1;
    // Each Ctrl combination is tried from buttons, a text box and the tab bar; each must work
    // wherever the focus is on the screen.
    for (const char* control : {"cmdBack", "cmdSave", "txtRullingPlanet", "SST_tabBar"}) {
        QTest::addRow("Ctrl+Tab from %s", control)
            << 0 << QString::fromLatin1(control) << int(Qt::Key_Tab) << ctrl << 1;
        // Shift+Tab comes from the keyboard as Backtab.
        QTest::addRow("Ctrl+Shift+Tab from %s", control)
            << 3 << QString::fromLatin1(control) << int(Qt::Key_Backtab) << ctrlShift << 2;
        QTest::addRow("Ctrl+PageDown from %s", control)
            << 2 << QString::fromLatin1(control) << int(Qt::Key_PageDown) << ctrl << 3;
        QTest::addRow("Ctrl+PageUp from %s", control)
            << 2 << QString::fromLatin1(control) << int(Qt::Key_PageUp) << ctrl << 1;
    }
    // From a text on a page, which goes out of sight with its page.
    QTest::newRow("Ctrl+Tab from txtLooks") << 1 << "txtLooks" << int(Qt::Key_Tab) << ctrl << 2;
    QTest::newRow("Ctrl+PageUp from txtNature")
        << 2 << "txtNature" << int(Qt::Key_PageUp) << ctrl << 1;
    // Ctrl+Shift sent with Tab rather than Backtab still goes back: tab 1 to tab 0.
    QTest::newRow("Ctrl+Shift+Tab as Tab") << 1 << "cmdBack" << int(Qt::Key_Tab) << ctrlShift << 0;
    // Ctrl+Tab on the last tab goes round to the first, and Ctrl+PageUp on the first goes round to
    // the last.
    QTest::newRow("Ctrl+Tab goes round") << 7 << "cmdBack" << int(Qt::Key_Tab) << ctrl << 0;
    QTest::newRow("Ctrl+PageUp goes round")
        << 0 << "txtTypeOfSign" << int(Qt::Key_PageUp) << ctrl << 7;
}

// Sets the starting tab, focuses the row's control, sends the key, then checks the tab, that the
// screen and its window are unchanged, and where the focus ended.
void KeyboardTest::factTabKeys() {
    QFETCH(int, from);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    open(Screen::VedicResult);
    ChildScreen* result = main_->currentScreen();
    QVERIFY(result);
    auto* tabs = control<QTabWidget>(result, "SST");
    // The tab is set before focusing, since a control on a page out of sight cannot take the
    // focus.
    tabs->setCurrentIndex(from);
    auto* widget = result->findChild<QWidget*>(focus);
    // Must be visible on the chosen tab; a hidden control would refuse the focus.
    QVERIFY2(widget && widget->isVisible(), qPrintable(focus));
    widget->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), widget);

    // The modifiers come from the table as int and are turned back into flags.
    QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    settle();

    QCOMPARE(tabs->currentIndex(), to);
    // Nothing else happened: the same screen, its window still the client area's current one.
    QCOMPARE(main_->currentScreen(), result);
    QCOMPARE(main_->clientArea()->currentSubWindow(), result->subWindow());
    // Only the Ctrl combinations move the focus to the tab bar; plain arrows were already pressed
    // there.
    if (modifiers & Qt::ControlModifier)
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tabs->tabBar()));
}

// Each row: where the focus is, the Enter key (Return or the keypad's), and what happened. A
// push button answers Enter wherever it stands; the choices of the main window did not.
void KeyboardTest::enterOnFocusedPushButtons_data() {
    // Each case becomes two rows, one for Return and one for the keypad's Enter.
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("outcome");
    for (const auto& [key, name] :
         {std::pair{Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}}) {
        QTest::addRow("%s on Zodiac Rising Sign", name)
            << int(Screen::Welcome) << "cmdSelectOption_0" << int(key) << "frmRisingSignMain shown";
        QTest::addRow("%s on Vedic Ascendant", name) << int(Screen::Welcome) << "cmdSelectOption_1"
                                                     << int(key) << "frmVedicAscendantMain shown";
        // Enter on the main window's Exit ends the program.
        QTest::addRow("%s on the main window's Exit", name)
            << int(Screen::Welcome) << "cmdMdiExit" << int(key) << "program ended";
        // The choices stay in sight above a calculator, and answer there too.
        QTest::addRow("%s on Vedic Ascendant over the rising input", name)
            << int(Screen::RisingInput) << "cmdSelectOption_1" << int(key)
            << "frmVedicAscendantMain shown";
        // Enter on Save of the vedic result opens the report window.
        QTest::addRow("%s on Save of the vedic result", name)
            << int(Screen::VedicResult) << "cmdSave" << int(key) << "report open";
        QTest::addRow("%s on Back of the rising result", name)
            << int(Screen::RisingResult) << "cmdBack" << int(key) << "frmRisingSignMain shown";
    }
}

// Focuses one push button and presses Return or keypad Enter on it, then reports whether the
// program ended, the report opened, or another screen became current.
void KeyboardTest::enterOnFocusedPushButtons() {
    QFETCH(int, screen);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, outcome);
    open(Screen(screen));
    ChildScreen* before = main_->currentScreen();
    // Looked up in the main window first, where the welcome choices and Exit are, then in the
    // current screen.
    auto* target = main_->findChild<QPushButton*>(button);
    if (!target && before)
        target = before->findChild<QPushButton*>(button);
    QVERIFY2(target, qPrintable(button));
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(target));

    // Keypad Enter comes with KeypadModifier, as a real keypad sends it.
    QTest::keyClick(target, Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    settle();

    QString happened = QStringLiteral("nothing");
    // The end of the program is checked first, since it can also leave no screen current.
    if (ends_ > 0)
        happened = QStringLiteral("program ended");
    else if (TestSupport::vedicReport())
        happened = QStringLiteral("report open");
    else if (ChildScreen* now = main_->currentScreen(); now && now != before)
        happened = now->objectName() + QStringLiteral(" shown");
    QCOMPARE(happened, outcome);
}

// Each row: a calculator screen and the way it is closed. The keyboard focus then is on the
// welcome panel's first choice, and the next Enter opens it.
void KeyboardTest::focusAfterAScreenCloses_data() {
    // The way is a label that focusAfterAScreenCloses turns into keys or calls.
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("way");
    QTest::newRow("rising input, Enter on Exit") << int(Screen::RisingInput) << "Enter on cmdExit";
    QTest::newRow("rising input, Alt+E") << int(Screen::RisingInput) << "Alt+E";
    QTest::newRow("rising result, Escape") << int(Screen::RisingResult) << "Escape";
    QTest::newRow("rising result, Alt+E") << int(Screen::RisingResult) << "Alt+E";
    // Closing the subwindow directly, as its title bar button would, must move the focus the same
    // way the keys do.
    QTest::newRow("rising input, its window closed") << int(Screen::RisingInput) << "window";
    QTest::newRow("vedic input, its window closed") << int(Screen::VedicInput) << "window";
    QTest::newRow("vedic result, its window closed") << int(Screen::VedicResult) << "window";
    // The vedic input stays loaded, hidden, behind its result; both go.
    QTest::newRow("vedic result, all closed") << int(Screen::VedicResult) << "all";
}

// Closes the current calculator screen in the row's way, then checks that no screen is left, the
// welcome panel is in sight, and the focus is on its first choice. Enter then opens the rising
// input with the focus in the name box.
void KeyboardTest::focusAfterAScreenCloses() {
    QFETCH(int, screen);
    QFETCH(QString, way);
    open(Screen(screen));
    ChildScreen* shown = main_->currentScreen();
    QVERIFY(shown);
    // The focus must start inside the screen, so the closing keys below go to it.
    QVERIFY(shown->isAncestorOf(QApplication::focusWidget()));

    if (way == QLatin1String("Enter on cmdExit")) {
        // Enter is pressed on Exit itself, so this closes by its button and not by a default key.
        auto* exit = control<QPushButton>(shown, "cmdExit");
        exit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(exit, Qt::Key_Return);
    } else if (way == QLatin1String("Alt+E")) {
        // Alt+E goes to whatever control has the focus, as a user's key would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
    } else if (way == QLatin1String("Escape")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (way == QLatin1String("window")) {
        // As the window's close button does.
        shown->subWindow()->close();
    } else {
        // Closes every calculator screen at once, including the vedic input hidden behind its
        // result.
        main_->CloseCalculatorScreens();
    }
    // The wait lets an animated button click finish, and settle lets the screen be deleted before
    // the checks.
    QTest::qWait(300);
    settle();
    QVERIFY(!main_->currentScreen());
    // With no screen left, the welcome panel must be in sight again.
    QVERIFY(main_->isWelcomePanelVisible());
    QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("cmdSelectOption_0"));

    // The next Enter, wherever the focus has landed, must open the first choice.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    QVERIFY(TestSupport::risingInput());
    QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("txtName"));
}

// Each row: the screen, what is left wrong, the expected message (empty means only the focus is
// checked), and where the focus must be afterwards.
void KeyboardTest::focusAfterMessages_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<QString>("emptied"); // the box left empty, or "31 June" for a bad date
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    // With no name, the focus goes back to the name box.
    QTest::newRow("rising: no name") << int(Screen::RisingInput) << "txtName"
                                     << "Please Enter Your Name !"
                                     << "txtName";
    // With an impossible date, the focus stays on the run button.
    QTest::newRow("rising: 31 June") << int(Screen::RisingInput) << "31 June"
                                     << "Please Enter Correct Date Or Month !"
                                     << "cmdProceed";
    // The vedic rows expect no particular message text; only the focus is checked, on the emptied
    // box.
    for (const char* box :
         {"txtName", "txtLonD", "txtLonM", "txtLonS", "txtLatD", "txtLatM", "txtLatS"})
        QTest::addRow("vedic: %s empty", box) << int(Screen::VedicInput) << box << "" << box;
    // An impossible date on the vedic input leaves the focus on Calculate.
    QTest::newRow("vedic: 31 June") << int(Screen::VedicInput) << "31 June"
                                    << "Please Enter Correct Date Or Month !"
                                    << "cmdCalculate";
}

// Fills every box validly, breaks one thing, runs from the run button with Enter, then checks that
// a message was shown and where the focus went.
void KeyboardTest::focusAfterMessages() {
    QFETCH(int, screen);
    QFETCH(QString, emptied);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    open(Screen(screen));
    ChildScreen* input = main_->currentScreen();
    QVERIFY(input);
    // Every line edit gets "12" and the name box a name, so only the row's one fault can stop the
    // run.
    for (QLineEdit* box : input->findChildren<QLineEdit*>())
        box->setText(QStringLiteral("12"));
    input->findChild<QLineEdit*>("txtName")->setText(QStringLiteral("ANN"));
    // The indexes are zero-based: month 5 and date 30 give the sixth month and the 31st day, a
    // date June lacks.
    if (emptied == QLatin1String("31 June")) {
        input->findChild<QComboBox*>(screen == int(Screen::RisingInput) ? "cmbMonth" : "cboMonth")
            ->setCurrentIndex(5);
        input->findChild<QComboBox*>(screen == int(Screen::RisingInput) ? "cmbDate" : "cboDate")
            ->setCurrentIndex(30);
    } else {
        // Clears the one box the row names.
        input->findChild<QLineEdit*>(emptied)->clear();
    }
    // The run is started from its button, which has the focus then.
    auto* run = input->findChild<QPushButton*>(screen == int(Screen::RisingInput) ? "cmdProceed"
                                                                                  : "cmdCalculate");
    // The run button gets the focus first, since the vedic input has no default button.
    run->setFocus();
    QTest::keyClick(run, Qt::Key_Return);
    settle();
    // A run that went through without a message fails here.
    QVERIFY(!MessageBox::shownMessages().isEmpty());
    // An empty expected text skips the comparison, leaving only the focus check.
    if (!message.isEmpty())
        QCOMPARE(MessageBox::shownMessages().constLast().text, message);
    QCOMPARE(nameOf(QApplication::focusWidget()), focus);
}

// Shows a real modal message box and reads what assistive technology would read from it: its
// accessible name and description.
void KeyboardTest::messageBoxIsReadWithItsText() {
    // A real box this time, answered from inside its own event loop.
    MessageBox::setAutomaticAnswers(false);
    QString name;
    QString description;
    // A zero timeout fires inside the modal box's own event loop, since show() does not return
    // until the box closes. Return answers the box, which lets show() return.
    QTimer::singleShot(0, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        // The box's accessible interface gives its name (the title) and its description (the
        // message text).
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
        name = face->text(QAccessible::Name);
        description = face->text(QAccessible::Description);
        QTest::keyClick(box, Qt::Key_Return);
    });
    MessageBox::show(main_, QStringLiteral("Please Enter Name"), MessageBox::Icon::Critical);
    // Automatic answers are restored, so messages in later tests do not wait for a real user.
    MessageBox::setAutomaticAnswers(true);
    // The title is the program's name; the description is the message itself.
    QCOMPARE(name, QStringLiteral("Zenthari"));
    QCOMPARE(description, QStringLiteral("Please Enter Name"));
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
