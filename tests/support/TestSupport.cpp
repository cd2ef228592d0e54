/*
 * Supports the GUI tests: a recorder that keeps the addresses handed to the desktop, a private
 * home with self-answering message boxes, finders that walk from the main window among the
 * top-level windows to its calculators and their screens, and a shutdown of the main window. Each
 * finder returns null as soon as one link of that chain is missing, so a test may call them before
 * any screen is open or after the window is gone. settle and closeMainWindow run events and
 * deferred deletions three times over, so deletions that others post are done too.
 */
#include "tests/support/TestSupport.h"

#include "app/frmAbout.h"
#include "app/frmMDI.h"
#include "ui/manual/frmManual.h"
#include "ui/rising/RisingCalculator.h"
#include "ui/shared/MessageBox.h"
#include "ui/shared/modHelp.h"
#include "ui/vedic/VedicCalculator.h"
#include "ui/vedic/frmVedicAscendantSave.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// QDesktopServices then calls open() for any address with one of these four schemes instead of
// passing it to the desktop; other schemes still reach the system.
UrlRecorder::UrlRecorder() {
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

// Removes the same four schemes, so no handler is left naming this object once it is gone.
UrlRecorder::~UrlRecorder() {
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

QStringList UrlRecorder::addresses() const {
    QStringList list;
    for (const QUrl& url : urls)
        list << url.toString();
    return list;
}

void UrlRecorder::open(const QUrl& url) {
    urls.append(url);
}

namespace TestSupport {

// Three rounds, because a deletion or an event handled in one round can post more work that a
// single round would leave waiting.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Maps each ancestor's rectangle into the window's coordinates and checks that it contains the
// widget's, stopping after the window itself; e.g. a 100-wide button at x 50 in a 120-wide frame
// at x 0 reaches x 149, past 119, so it is cut off.
bool wholeInSight(const QWidget* widget) {
    const QRect own(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        const QRect room(w->mapTo(widget->window(), QPoint(0, 0)), w->size());
        if (!room.contains(own))
            return false;
        if (w->isWindow())
            break;
    }
    return true;
}

void isolate() {
    // A home of this test program's own, so that the readings it opens and saves are remembered
    // there, apart from the person's and from other tests running at the same time.
    static QTemporaryDir home;
    // When the temporary folder could not be made, HOME stays as it was.
    if (home.isValid()) {
        qputenv("HOME", QFile::encodeName(home.path()));
        // Without these, the XDG data and state folders fall back to ones under the new HOME.
        for (const char* variable : {"XDG_DATA_HOME", "XDG_STATE_HOME"})
            qunsetenv(variable);
    }
    QStandardPaths::setTestModeEnabled(true);
    MessageBox::setAutomaticAnswers(true);
}

QString pageAddress(const QString& pageKey) {
    return modHelp::PageAddress(pageKey);
}

bool reactivate(QWidget* window) {
    window->activateWindow();
    // qWaitFor keeps processing events until the window reports itself active or its default
    // timeout runs out.
    return QTest::qWaitFor([window] { return window->isActiveWindow(); });
}

frmMDI* existingMainWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<frmMDI*>(window))
            return main;
    }
    return nullptr;
}

RisingCalculator* risingCalculator() {
    frmMDI* main = existingMainWindow();
    return main ? main->calculator<RisingCalculator>() : nullptr;
}

VedicCalculator* vedicCalculator() {
    frmMDI* main = existingMainWindow();
    return main ? main->calculator<VedicCalculator>() : nullptr;
}

frmRisingSignMain* risingInput() {
    RisingCalculator* calculator = risingCalculator();
    return calculator ? calculator->input() : nullptr;
}

frmRisingSignDisplay* risingResult() {
    RisingCalculator* calculator = risingCalculator();
    return calculator ? calculator->result() : nullptr;
}

frmVedicAscendantMain* vedicInput() {
    VedicCalculator* calculator = vedicCalculator();
    return calculator ? calculator->input() : nullptr;
}

frmVedicAscendantResult* vedicResult() {
    VedicCalculator* calculator = vedicCalculator();
    return calculator ? calculator->result() : nullptr;
}

frmVedicAscendantSave* vedicReport() {
    VedicCalculator* calculator = vedicCalculator();
    return calculator ? calculator->report() : nullptr;
}

// vedicReport finds the report through the main window, so it closes before the window is deleted;
// a null window only closes the free-standing windows and runs the events.
void closeMainWindow(frmMDI* window) {
    if (frmAbout* about = frmAbout::existing())
        about->close();
    if (frmVedicAscendantSave* report = vedicReport())
        report->close();
    if (frmManual* manual = frmManual::existing())
        manual->close();
    if (window)
        window->CloseCalculatorScreens();
    delete window;
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Gathers the object names below within, without empty ones or Qt's own qt_ names, sorted and
// without duplicates; qFatal ends the program, so nothing returns.
void missingControl(const QObject* within, const QString& name, const char* kind) {
    QStringList names;
    if (within) {
        for (const QObject* child : within->findChildren<QObject*>()) {
            if (!child->objectName().isEmpty() &&
                !child->objectName().startsWith(QLatin1String("qt_")))
                names << child->objectName();
        }
    }
    names.sort();
    names.removeDuplicates();
    qFatal("No %s named \"%s\" in %s; the names there: %s", kind, qPrintable(name),
           within ? qPrintable(within->objectName()) : "nothing", qPrintable(names.join(u' ')));
}

} // namespace TestSupport
