#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

namespace ReadingHandOver {
class Receiver;
}

// The program's entry and exit.

// True when no other copy of the program runs for this user; this copy then takes the saved
// readings that later starts hand over (StartUp::OpenReading). Otherwise it ends the program
// through EndProgram and returns false: the caller returns from main with *exitStatus without
// doing anything else. Before that, a start with a reading hands it to the running copy, with
// the activation token the desktop gave this start (XDG_ACTIVATION_TOKEN, read before the
// application was made) so that the running copy may take the focus, and ends without a word,
// or, when the running copy did not take it, says so on standard error with the reason (exit
// status 1); a start without one says "Application is already running", and the running copy
// is not touched.
bool CheckSingleInstance(const QString& readingToHandOver = {}, int* exitStatus = nullptr,
                         const QByteArray& activationToken = {});

// The one way the program ends: closes every window, the calculator screens first (they run
// their closing steps), then the main window and whatever else is open, and leaves the event
// loop. No question is asked and nothing is saved.
void EndProgram();

namespace StartUp {

// What EndProgram does last, after the windows are closed. By default it leaves the
// application's event loop, so that main returns. Tests put a recorder here; returns the
// handler that was set before.
using EndHandler = std::function<void()>;
EndHandler setEndHandler(EndHandler handler);

// True while EndProgram is closing the windows.
bool isEnding();

// Whether a display can be reached; when not, `reason` says what to do about it.
bool DisplayAvailable(QString* reason);

// Where the program looks for a display: the environment at start.
struct DisplaySettings {
    QString platform;       // QT_QPA_PLATFORM
    QString display;        // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
};

// Why no window could be opened, in words for the person who started the program, from what Qt
// said while it tried (its warnings, then its fatal message): for each platform Qt tried, no X
// server (DISPLAY), no Wayland compositor (WAYLAND_DISPLAY) or no platform plugin (with the
// package that brings it), and what to do, QT_QPA_PLATFORM=xcb being the way back to X11.
QString DisplayFailureText(const QStringList& qtMessages, const DisplaySettings& settings);

// Opens a saved reading in the main window: brings the window to the front and opens the Vedic
// Ascendant calculator with the file, as its "Open Previously Saved Reading" does once a file is
// chosen. While a modal window (a message, the report, a dialog) or a pop-up is open, the
// reading waits until it is closed, so that nothing the user is busy with vanishes under their
// hands; readings that come meanwhile wait behind it and are opened in turn (ReadingQueue).
void OpenReading(const QString& path);

// Called after OpenReading has opened a reading, with its path; returns the handler that was set
// before.
using ReadingOpenedHandler = std::function<void(const QString& path)>;
ReadingOpenedHandler setReadingOpenedHandler(ReadingOpenedHandler handler);

// Restores the window if it is minimized, raises it and makes it the active window.
void BringToFront(QWidget* window);

// Brings the program to the front for a later start that handed a reading over: the main window
// comes up and the window the person has to deal with first (an open message or dialog, else
// the main window) takes the focus. On Wayland a program may take the focus only with an
// activation token from the desktop: with the start's token it does; without one the main
// window asks for attention instead (the desktop marks it, as it does on X11 where the focus
// may not be taken).
void ComeForward(const QByteArray& activationToken);

// The receiver of handed-over readings, once CheckSingleInstance has made it; null before.
ReadingHandOver::Receiver* HandOverReceiver();

} // namespace StartUp
