// Walks through the program's screens as a user does, pressing the real buttons, and saves a
// picture of the whole X screen at each stop, so that the window manager's frames and the
// maximized main window are in the pictures. scripts/screenshots.sh runs it on a private Xvfb
// display with a window manager, once per screen size (make screenshots).
//
// Usage: screenshot_tour [--dark] [--only NAME,...] OUTPUT_DIR
// (in the light colours, or with --dark in the dark ones, whatever the desktop has chosen; with
// --only, the tour walks as always but saves only the pictures named)
//
// Controls are found by their object names, never by position, so that the tour keeps working
// while layouts and menus change; a control that cannot be found, a screen that does not appear
// or a message box that pops up ends the tour with a message saying which and where.
#include "app/frmMDI.h"
#include "ui/manual/frmManual.h"
#include "ui/shared/Menus.h"
#include "ui/shared/MessageBox.h"
#include "ui/shared/Theme.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

// How long a screen may take to appear, and how long the pictures are left to settle once it
// has: the window manager maps, frames and focuses a window after the program has shown it.
constexpr int AppearLimitMs = 10000;
constexpr int SettleMs = 600;

QString outputDir;
// The pictures to save; all of them when empty.
QStringList onlyPictures;

[[noreturn]] void fail(const QString& message) {
    std::fprintf(stderr, "screenshot_tour: %s\n", qPrintable(message));
    std::fflush(stderr);
    std::exit(1);
}

void note(const QString& message) {
    std::fprintf(stderr, "screenshot_tour: %s\n", qPrintable(message));
    std::fflush(stderr);
}

// A message box during the tour means an entry was refused or something went wrong; with
// automatic answers it is recorded instead of shown, and the tour stops on it.
void failOnMessages(const QString& after) {
    const QList<MessageBox::Shown>& shown = MessageBox::shownMessages();
    if (shown.isEmpty())
        return;
    QStringList texts;
    for (const MessageBox::Shown& message : shown)
        texts << QStringLiteral("\"%1\"").arg(message.text);
    fail(
        QStringLiteral("%1 brought up a message: %2").arg(after, texts.join(QStringLiteral(", "))));
}

// The visible widget of that object name, or null.
QWidget* visibleWidget(const QString& objectName) {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == objectName && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Waits until the screen of that object name is visible and its window is on the display.
QWidget* waitForScreen(const QString& objectName, const QString& after) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < AppearLimitMs) {
        failOnMessages(after);
        if (QWidget* screen = visibleWidget(objectName)) {
            QWindow* window = screen->window()->windowHandle();
            if (window && window->isExposed())
                return screen;
        }
        QTest::qWait(20);
    }
    fail(QStringLiteral("%1 did not appear within %2 s after %3")
             .arg(objectName)
             .arg(AppearLimitMs / 1000)
             .arg(after));
}

void waitUntilGone(const QString& objectName, const QString& after) {
    QElapsedTimer clock;
    clock.start();
    while (visibleWidget(objectName)) {
        if (clock.elapsed() > AppearLimitMs)
            fail(QStringLiteral("%1 was still open %2 s after %3")
                     .arg(objectName)
                     .arg(AppearLimitMs / 1000)
                     .arg(after));
        QTest::qWait(20);
    }
}

// The names of the named children of a screen, to say what is there when a control is not.
QString namesIn(const QWidget* screen) {
    QStringList names;
    for (const QObject* child : screen->findChildren<QObject*>()) {
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_")))
            names << child->objectName();
    }
    names.removeDuplicates();
    names.sort();
    return names.join(QStringLiteral(", "));
}

template <typename T> T* control(QWidget* screen, const QString& name) {
    T* found = screen->findChild<T*>(name);
    if (!found)
        fail(QStringLiteral("%1 has no %2 (its named parts: %3)")
                 .arg(screen->objectName(), name, namesIn(screen)));
    return found;
}

void press(QWidget* screen, const QString& buttonName) {
    auto* button = control<QAbstractButton>(screen, buttonName);
    if (!button->isVisible() || !button->isEnabled())
        fail(QStringLiteral("%1 on %2 cannot be pressed (%3)")
                 .arg(buttonName, screen->objectName(),
                      button->isVisible() ? QStringLiteral("disabled") : QStringLiteral("hidden")));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Types into a box as a user would, after emptying it.
void type(QWidget* screen, const QString& boxName, const QString& text) {
    auto* box = control<QLineEdit>(screen, boxName);
    box->clear();
    QTest::keyClicks(box, text);
    if (box->text() != text)
        fail(QStringLiteral("%1 on %2 took \"%3\" as \"%4\"")
                 .arg(boxName, screen->objectName(), text, box->text()));
}

// Leaves the window manager and the program time to finish drawing, then saves the whole screen
// as OUTPUT_DIR/name.png.
void capture(QWidget* screen, const QString& name) {
    if (!onlyPictures.isEmpty() && !onlyPictures.contains(name))
        return;
    QWidget* window = screen->window();
    if (!QTest::qWaitForWindowActive(window, 3000))
        note(QStringLiteral("%1 is not the active window in %2.png")
                 .arg(window->objectName(), name));
    QTest::qWait(SettleMs);
    QScreen* display = window->screen();
    const QImage picture = display->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB888);
    if (picture.isNull())
        fail(QStringLiteral("the screen could not be captured for %1.png").arg(name));
    const QString path = QDir(outputDir).filePath(name + QStringLiteral(".png"));
    if (!picture.save(path))
        fail(QStringLiteral("%1 could not be written").arg(path));
    note(QStringLiteral("%1 (%2x%3)").arg(path).arg(picture.width()).arg(picture.height()));
}

// The main window as the program shows it at start: maximized on the screen's available area,
// which a window manager grants only once the window is mapped.
void waitUntilMaximized(frmMDI& window) {
    const QRect area = window.screen()->availableGeometry();
    QElapsedTimer clock;
    clock.start();
    while (!(window.windowState() & Qt::WindowMaximized) ||
           !window.frameGeometry().contains(area.adjusted(2, 2, -2, -2))) {
        if (clock.elapsed() > AppearLimitMs)
            fail(QStringLiteral("the main window was not maximized within %1 s: its frame is "
                                "at %2,%3 %4x%5 on an available area of %6x%7")
                     .arg(AppearLimitMs / 1000)
                     .arg(window.frameGeometry().x())
                     .arg(window.frameGeometry().y())
                     .arg(window.frameGeometry().width())
                     .arg(window.frameGeometry().height())
                     .arg(area.width())
                     .arg(area.height()));
        QTest::qWait(20);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bool dark = false;
    QStringList arguments = QCoreApplication::arguments().mid(1);
    while (arguments.size() > 1) {
        if (arguments.first() == QLatin1String("--dark")) {
            dark = true;
            arguments.removeFirst();
        } else if (arguments.first() == QLatin1String("--only") && arguments.size() > 2) {
            onlyPictures = arguments.at(1).split(QLatin1Char(','), Qt::SkipEmptyParts);
            arguments.remove(0, 2);
        } else {
            break;
        }
    }
    if (arguments.size() != 1)
        fail(QStringLiteral("usage: screenshot_tour [--dark] [--only NAME,...] OUTPUT_DIR"));
    outputDir = arguments.first();
    Theme::Apply(dark ? Theme::Scheme::Dark : Theme::Scheme::Light);
    if (!QDir().mkpath(outputDir))
        fail(QStringLiteral("cannot create %1").arg(outputDir));

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon-32.png")));
    MessageBox::setAutomaticAnswers(true);
    // A steady text cursor, so that each picture is the same from run to run.
    QApplication::setCursorFlashTime(0);
    // The pointer rests in a corner where nothing lights up under it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        QCursor::setPos(screen, screen->geometry().bottomLeft());

    // As the program starts: maximized on the screen's available geometry.
    frmMDI mainWindow;
    mainWindow.ShowMaximizedOnScreen();
    waitUntilMaximized(mainWindow);
    if (!control<QWidget>(&mainWindow, QStringLiteral("picMain"))->isVisible())
        fail(QStringLiteral("the main window's welcome panel picMain is not shown at start"));
    capture(&mainWindow, QStringLiteral("main"));

    // Help > About Software.
    QAction* about = Menus::Find(&mainWindow, QStringLiteral("mnuAbout"));
    if (!about)
        fail(QStringLiteral("the main window has no mnuAbout"));
    about->trigger();
    QWidget* aboutBox =
        waitForScreen(QStringLiteral("frmAbout"), QStringLiteral("Help > About Software"));
    capture(aboutBox, QStringLiteral("about"));
    press(aboutBox, QStringLiteral("cmdOK"));
    waitUntilGone(QStringLiteral("frmAbout"), QStringLiteral("pressing its cmdOK"));

    // The Zodiac Rising Sign calculator: the input with a name typed, then the result.
    press(&mainWindow, QStringLiteral("cmdSelectOption_0"));
    QWidget* rising = waitForScreen(QStringLiteral("frmRisingSignMain"),
                                    QStringLiteral("pressing cmdSelectOption_0"));
    type(rising, QStringLiteral("txtName"), QStringLiteral("ASHA"));
    capture(rising, QStringLiteral("rising-input"));
    press(rising, QStringLiteral("cmdProceed"));
    capture(waitForScreen(QStringLiteral("frmRisingSignDisplay"),
                          QStringLiteral("pressing cmdProceed on frmRisingSignMain")),
            QStringLiteral("rising-result"));

    // The Vedic Ascendant calculator: the input with a name and a place's coordinates, the
    // result, and the report of the result.
    press(&mainWindow, QStringLiteral("cmdSelectOption_1"));
    QWidget* vedic = waitForScreen(QStringLiteral("frmVedicAscendantMain"),
                                   QStringLiteral("pressing cmdSelectOption_1"));
    const std::pair<const char*, const char*> entries[] = {
        {"txtName", "ASHA"}, {"txtLonD", "77"}, {"txtLonM", "12"}, {"txtLonS", "30"},
        {"txtLatD", "28"},   {"txtLatM", "36"}, {"txtLatS", "50"}};
    for (const auto& [box, text] : entries)
        type(vedic, QLatin1String(box), QLatin1String(text));
    capture(vedic, QStringLiteral("vedic-input"));
    press(vedic, QStringLiteral("cmdCalculate"));
    QWidget* result =
        waitForScreen(QStringLiteral("frmVedicAscendantResult"),
                      QStringLiteral("pressing cmdCalculate on frmVedicAscendantMain"));
    capture(result, QStringLiteral("vedic-result"));
    // A tab of long texts, as a person reads it: by the keys that go down the tabs.
    auto* tabs = control<QTabWidget>(result, QStringLiteral("SST"));
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < 2; ++step)
        QTest::keyClick(tabs->tabBar(), Qt::Key_Down);
    if (tabs->currentIndex() != 2)
        fail(QStringLiteral("Down twice on the tabs of frmVedicAscendantResult led to tab %1")
                 .arg(tabs->currentIndex()));
    QTest::qWait(SettleMs);
    capture(result, QStringLiteral("vedic-result-texts"));
    press(result, QStringLiteral("cmdSave"));
    QWidget* report = waitForScreen(QStringLiteral("frmVedicAscendantSave"),
                                    QStringLiteral("pressing cmdSave on frmVedicAscendantResult"));
    capture(report, QStringLiteral("vedic-report"));
    report->close();
    waitUntilGone(QStringLiteral("frmVedicAscendantSave"), QStringLiteral("closing the report"));

    // F1 on the result: the manual, with a word looked for in it.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : result, Qt::Key_F1);
    QWidget* manual = waitForScreen(QStringLiteral("frmManual"), QStringLiteral("pressing F1"));
    // Ctrl+F to the search box, as a reader gets there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    if (QApplication::focusWidget() != control<QLineEdit>(manual, QStringLiteral("txtFind")))
        fail(QStringLiteral("Ctrl+F did not move to the manual's search box"));
    QTest::qWait(50); // the box is ready to be typed into once the focus has been told
    type(manual, QStringLiteral("txtFind"), QStringLiteral("rising sign"));
    capture(manual, QStringLiteral("manual"));
    manual->close();
    return 0;
}
