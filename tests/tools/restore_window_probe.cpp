// The main window shown as the program shows it at start, then un-maximized, on the X display
// of the environment with its window manager: prints where the frame stood each time and ends
// with status 0 when the restored window lies within the screen's available area, title bar
// included, and is smaller than that area; 1 otherwise; 2 when the window never became
// maximized.
//
//   restore_window_probe        (run by tests/scripts/test_shell_restore_window.sh)
#include "app/frmMDI.h"
#include "ui/shared/MessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <functional>

namespace {

QString describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Waits up to 10 s until done() holds and the frame has stood still for a moment: the window
// manager maps, frames and places a window some time after the program has asked.
bool settleUntil(const QWidget& window, const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    QRect last;
    int still = 0;
    while (clock.elapsed() < 10000) {
        QTest::qWait(50);
        const QRect now = window.frameGeometry();
        still = now == last ? still + 1 : 0;
        last = now;
        if (done() && still >= 4)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MessageBox::setAutomaticAnswers(true);
    frmMDI window;
    window.ShowMaximizedOnScreen();
    const QRect available = window.screen()->availableGeometry();
    std::printf("available area %s\n", qPrintable(describe(available)));

    if (!settleUntil(window, [&] {
            return (window.windowState() & Qt::WindowMaximized) &&
                   window.frameGeometry().contains(available.adjusted(2, 2, -2, -2));
        })) {
        std::printf("not maximized: frame at %s\n", qPrintable(describe(window.frameGeometry())));
        return 2;
    }
    std::printf("maximized: frame at %s\n", qPrintable(describe(window.frameGeometry())));

    // As the window manager's button does.
    window.showNormal();
    const bool restored = settleUntil(window, [&] {
        return !(window.windowState() & Qt::WindowMaximized) &&
               window.frameGeometry() != window.geometry();
    });
    const QRect frame = window.frameGeometry();
    std::printf("restored: frame at %s, window at %s\n", qPrintable(describe(frame)),
                qPrintable(describe(window.geometry())));
    const bool fits = restored && available.contains(frame) &&
                      frame.top() < window.geometry().top() && frame.size() != available.size() &&
                      window.width() >= window.minimumWidth() &&
                      window.height() >= window.minimumHeight();
    std::printf("%s\n", fits ? "fits" : "does not fit");
    return fits ? 0 : 1;
}
