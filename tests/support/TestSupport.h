#pragma once

#include "ui/rising/RisingCalculator.h"
#include "ui/vedic/VedicCalculator.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class frmMDI;
class frmRisingSignDisplay;
class frmRisingSignMain;
class frmVedicAscendantMain;
class frmVedicAscendantResult;
class frmVedicAscendantSave;

// Records every address the program hands to the desktop instead of opening a browser.
// Create one per test; it unregisters itself before it dies.
class QWidget;

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder();
    ~UrlRecorder() override;

    QList<QUrl> urls;
    QStringList addresses() const;

public slots:
    void open(const QUrl& url);
};

namespace TestSupport {
// Message boxes answer themselves (and are recorded), settings live in a test location, the
// home folder is a temporary one of the test program's own (the recent readings and the
// desktop's recently used files are kept there), file dialogs are answered by
// FileDialog::setNextFileName. Call from initTestCase().
void isolate();
// The address of a page of the product web site, as the program builds it.
QString pageAddress(const QString& pageKey);
// A desktop hands the activation back to the window beneath when a pop-up menu closes; the
// offscreen platform leaves the closed pop-up active, so window shortcuts would not fire. Makes
// window active again and returns whether it is.
bool reactivate(QWidget* window);

// The program's main window among the top-level windows, or null when there is none.
frmMDI* existingMainWindow();

// The main window's calculators, or null when there is no main window.
RisingCalculator* risingCalculator();
VedicCalculator* vedicCalculator();
// Their screens and the report while they are open, as the calculators give them; null when
// they are not open or there is no main window.
frmRisingSignMain* risingInput();
frmRisingSignDisplay* risingResult();
frmVedicAscendantMain* vedicInput();
frmVedicAscendantResult* vedicResult();
frmVedicAscendantSave* vedicReport();

// Ends a test's main window as the program ends it, whatever the test left open: the About box,
// the report and the manual close, the calculator screens close in their order (each runs its
// closing steps), the window is deleted, and what was deleted later is gone before this returns.
void closeMainWindow(frmMDI* window);

// Lets what the last steps posted happen: layouts, deleted screens, what a screen does once it
// has the focus.
void settle();

// Room a desktop's title bar takes from a maximized window.
inline constexpr int TitleBar = 24;

// Whether widget can be seen whole: no ancestor up to its window cuts it off.
bool wholeInSight(const QWidget* widget);

// Stops the test program with a message that names the control and lists the names there are.
[[noreturn]] void missingControl(const QObject* within, const QString& name, const char* kind);

// The control called name inside within (a screen, a window, a dialog), found by its objectName
// as a person's tools find it. A name that is not there, or that names a control of another kind,
// stops the test program at once with the names that are there: a renamed control fails loudly
// rather than as a null pointer somewhere later.
template <typename Control = QWidget> Control* control(const QObject* within, const QString& name) {
    Control* found = within ? within->findChild<Control*>(name) : nullptr;
    if (!found)
        missingControl(within, name, Control::staticMetaObject.className());
    return found;
}
} // namespace TestSupport

using TestSupport::control;
