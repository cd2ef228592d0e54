// In-process latencies of the screens as a user meets them: from the press of a button until the
// screen it brings up has been painted for the first time, and the printing of the report to a
// PDF file. Runs headless (offscreen) with isolated settings and answered message boxes. Each
// measure is repeated after one warm-up until its figures agree (BENCH_RUNS, BENCH_MAX_RUNS and
// BENCH_SPREAD, see Samples.h); prints one "name median q1 q3 min max runs" line per measure.
//
// With --profile=NAME (rising, vedic, report or print) and run under callgrind with
// --collect-atstart=no, instructions are counted only while that one measure runs: the warm-up
// run is dumped as "NAME first", the counted runs together as "NAME next" (bench/profile.sh).
#include "app/frmMDI.h"
#include "core/BirthDate.h"
#include "core/Lagna.h"
#include "ui/rising/RisingCalculator.h"
#include "ui/shared/MessageBox.h"
#include "ui/vedic/VedicCalculator.h"
#include "ui/vedic/frmVedicAscendantSave.h"

#include "Samples.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

namespace {

// The measure whose instructions callgrind counts, or empty.
std::string profiled;

// Counts instructions from here to stopCounting() when `measure` is the profiled one.
void startCounting(const char* measure) {
    if (profiled == measure)
        CALLGRIND_TOGGLE_COLLECT;
}

void stopCounting(const char* measure) {
    if (profiled == measure)
        CALLGRIND_TOGGLE_COLLECT;
}

// Writes what was counted of `measure` since the last dump, under the given label.
void dumpCounts(const char* measure, const char* label) {
    if (profiled != measure)
        return;
    const std::string name = std::string(measure) + " " + label;
    CALLGRIND_DUMP_STATS_AT(name.c_str());
}

// The visible widget of that objectName, or null.
QWidget* visibleScreen(const QString& objectName) {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == objectName && widget->isVisible())
            return widget;
    }
    return nullptr;
}

template <typename T = QWidget> T* control(const QString& screen, const QString& name) {
    QWidget* parent = visibleScreen(screen);
    T* found = parent ? parent->findChild<T*>(name) : nullptr;
    if (!found) {
        std::fprintf(stderr, "latency: no %s on a visible %s\n", qPrintable(name),
                     qPrintable(screen));
        std::exit(1);
    }
    return found;
}

// Notes the first paint of any widget inside the screen of a given objectName.
class FirstPaint : public QObject {
public:
    void arm(const QString& screen) {
        screen_ = screen;
        paintedAfterNs_.reset();
        clock_.start();
    }
    std::optional<qint64> paintedAfterNs() const { return paintedAfterNs_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !paintedAfterNs_ && !screen_.isEmpty()) {
            for (QObject* o = watched; o; o = o->parent()) {
                if (o->objectName() == screen_) {
                    paintedAfterNs_ = clock_.nsecsElapsed();
                    break;
                }
            }
        }
        return false;
    }

private:
    QString screen_;
    QElapsedTimer clock_;
    std::optional<qint64> paintedAfterNs_;
};

FirstPaint* firstPaint = nullptr;

// Presses, then waits (in whatever event loop runs, a modal one included) until the screen of
// objectName `screen` has been painted: its first paint event has come and the paint that it
// belongs to has finished (a widget's window paints all its widgets in one go, and the timer
// below runs only after that). `whenShown` runs at that moment. Returns the milliseconds from
// press to painted.
double pressUntilShown(const char* measure, const QString& screen,
                       const std::function<void()>& press,
                       const std::function<void()>& whenShown = {}) {
    bool done = false;
    double paintedMs = 0;
    QElapsedTimer clock;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done || !firstPaint->paintedAfterNs())
            return;
        paintedMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        stopCounting(measure);
        done = true;
        poll.stop();
        if (whenShown)
            whenShown();
    });
    firstPaint->arm(screen);
    poll.start();
    startCounting(measure);
    clock.start();
    press();
    QElapsedTimer limit;
    limit.start();
    while (!done && limit.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (!done) {
        std::fprintf(stderr, "latency: %s was not shown within 60 s\n", qPrintable(screen));
        std::exit(1);
    }
    return paintedMs;
}

void settle() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--profile=", 10) == 0)
            profiled = argv[i] + 10;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    MessageBox::setAutomaticAnswers(true);
    const bench::StopRule rule = bench::StopRule::fromEnvironment();
    QTemporaryDir output;
    // Printing goes to a PDF file instead of the printer.
    ReportPrinting::SetDestination({output.filePath(QStringLiteral("report.pdf")), {}});

    FirstPaint watcher;
    firstPaint = &watcher;
    app.installEventFilter(&watcher);

    auto* mdi = new frmMDI;
    mdi->showMaximized();
    settle();

    bench::Samples rising, vedic, report, print;
    bool printed = true;
    mdi->OpenCalculator(*mdi->calculator<RisingCalculator>());
    settle();
    QTest::keyClicks(control<QLineEdit>("frmRisingSignMain", "txtName"), "ANITA");
    for (int run = -1; run < 0 || !rising.enough(rule); ++run) { // run -1 warms up
        const double ms = pressUntilShown("rising", QStringLiteral("frmRisingSignDisplay"), [] {
            click(control<QAbstractButton>("frmRisingSignMain", "cmdProceed"));
        });
        if (run >= 0)
            rising.add(ms);
        else
            dumpCounts("rising", "first");
        settle();
        click(control<QAbstractButton>("frmRisingSignDisplay", "cmdBack"));
        settle();
    }
    dumpCounts("rising", "next");

    mdi->OpenCalculator(*mdi->calculator<VedicCalculator>());
    settle();
    const std::pair<const char*, const char*> entries[] = {
        {"txtName", "ANITA"}, {"txtLonD", "77"}, {"txtLonM", "12"}, {"txtLonS", "30"},
        {"txtLatD", "28"},    {"txtLatM", "36"}, {"txtLatS", "50"}};
    for (const auto& [name, text] : entries)
        control<QLineEdit>("frmVedicAscendantMain", name)->setText(QString::fromLatin1(text));
    for (int run = -1;
         run < 0 || !(vedic.enough(rule) && report.enough(rule) && print.enough(rule)); ++run) {
        const double ms = pressUntilShown("vedic", QStringLiteral("frmVedicAscendantResult"), [] {
            click(control<QAbstractButton>("frmVedicAscendantMain", "cmdCalculate"));
        });
        settle();
        double printMs = 0;
        const double reportMs = pressUntilShown(
            "report", QStringLiteral("frmVedicAscendantSave"),
            [] { click(control<QAbstractButton>("frmVedicAscendantResult", "cmdSave")); },
            [&] {
                // Printing as the Print button does.
                QTextEdit* rtb = control<QTextEdit>("frmVedicAscendantSave", "RTB");
                startCounting("print");
                QElapsedTimer clock;
                clock.start();
                const ReportPrinting::Outcome outcome = PrintReport(rtb);
                printMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
                stopCounting("print");
                // A print that did not happen takes no time worth counting.
                printed = printed && outcome == ReportPrinting::Outcome::Printed;
                visibleScreen(QStringLiteral("frmVedicAscendantSave"))->close();
            });
        if (run >= 0) {
            vedic.add(ms);
            report.add(reportMs);
            print.add(printMs);
        } else {
            for (const char* measure : {"vedic", "report", "print"})
                dumpCounts(measure, "first");
        }
        settle();
        click(control<QAbstractButton>("frmVedicAscendantResult", "cmdBack"));
        settle();
    }
    for (const char* measure : {"vedic", "report", "print"})
        dumpCounts(measure, "next");
    if (!printed) {
        std::fprintf(stderr,
                     "latency: the report was not printed to %s (the printing module: %s)\n",
                     qPrintable(output.filePath(QStringLiteral("report.pdf"))),
                     qPrintable(ReportPrinting::LoadError()));
        return 1;
    }

    // The core alone over the whole lagna domain (every day some year has, every minute of the
    // day), as the baseline of the command-line batch.
    QElapsedTimer clock;
    clock.start();
    long long requests = 0;
    int checksum = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= 31; ++day) {
            if (!zenthari::DayExistsInSomeYear(month, day))
                continue;
            for (int minute = 0; minute < 24 * 60; ++minute, ++requests)
                checksum += zenthari::ComputeLagnaSign(month, day, minute / 60, minute % 60);
        }
    }
    const double corePerSecond = static_cast<double>(requests) * 1e9 /
                                 static_cast<double>(std::max<qint64>(1, clock.nsecsElapsed()));

    rising.print(stdout, "rising_ms");
    vedic.print(stdout, "vedic_ms");
    report.print(stdout, "report_ms");
    print.print(stdout, "print_ms");
    std::printf("core_lagna_per_s %.0f (checksum %d)\n", corePerSecond, checksum);
    delete mdi;
    return 0;
}
