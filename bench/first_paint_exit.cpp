// Linked into a copy of a program (bench/CMakeLists.txt builds the program's own main.cpp, and
// the bare baseline's, with this file beside it), so that the copy ends as soon as its main window
// has been painted for the first time: the start-up and nothing after it. Under callgrind the
// instructions up to that moment are dumped as "start-up to first paint" before the copy ends
// (bench/profile.sh); without valgrind it prints the processor time it took.
//
// Nothing in the program changes: the hook is a start-up routine of the application object,
// which watches the application's events from outside the program's own code.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

class FirstPaintExit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            const QWidget* window = static_cast<QWidget*>(watched)->window();
            if (qobject_cast<const QMainWindow*>(window)) {
                seen_ = true;
                // A window paints all its widgets and hands the picture to the display in one
                // go; this timer runs once that is over.
                QTimer::singleShot(0, [] { end(); });
            }
        }
        return false;
    }

private:
    [[noreturn]] static void end() {
        CALLGRIND_DUMP_STATS_AT("start-up to first paint");
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        std::fprintf(stderr, "first paint after %.1f ms of processor time\n",
                     static_cast<double>(cpu.tv_sec) * 1e3 +
                         static_cast<double>(cpu.tv_nsec) / 1e6);
        std::fflush(stderr);
        // Nothing after the first paint belongs to the start-up: no event loop, no tear-down.
        std::_Exit(0);
    }

    bool seen_ = false;
};

void watchForFirstPaint() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new FirstPaintExit(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstPaint)
