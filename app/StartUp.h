#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class frmMDI;

namespace ReadingHandOver {
class Receiver;
}

// The program's start: whether it can run at all, and whether another copy runs already.

// True when no other copy of the program runs for this user in this display session; this copy
// then takes the saved readings that later starts hand over, once main has given it the main
// window (ListenForReadings). Otherwise returns false, and the caller returns from main with
// *exitStatus at once, before any window is made. StartUp::Decide, then StartUp::Conclude.
bool CheckSingleInstance(const QString& readingToHandOver = {}, int* exitStatus = nullptr,
                         const QByteArray& activationToken = {});

namespace StartUp {

// What a start does about a copy that runs already in its display session.
struct Decision {
    enum class Kind {
        RunHere,        // this start is the running copy (it holds the lock), or cannot tell
        HandedOver,     // the running copy took this start's reading
        AlreadyRunning, // a copy runs, and this start has no reading to hand it
        NotHandedOver   // a copy runs and did not take the reading: reason says why
    };
    Kind kind = Kind::RunHere;
    QString reason;
};

// Settles it, without a display: needs none, so that a start that only hands its reading over
// never opens a display connection. A start with a reading hands it to the running copy, with
// the activation token the desktop gave this start (Program::ActivationToken) so that the
// running copy may take the focus. A running copy that is gone or ending (no socket, nobody
// listening, its lock released) does not make the start fail: the start takes the lock and runs
// as the copy of this display session, and opens the reading itself. A reading that could not
// be handed over is said on standard error at once.
Decision Decide(const QString& readingToHandOver = {}, const QByteArray& activationToken = {});

// Says what the decision needs said, once the application is open, and returns whether this start
// goes on as the running copy. A start without a reading says "Application is already running",
// and the running copy is not touched; a reading not handed over is said in a message box too (a
// start from a file manager has no terminal), with exit status 1.
bool Conclude(const Decision& decision, int* exitStatus = nullptr);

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

// Listens for the readings later starts hand over and gives each, with the later start's
// activation token, to the main window, which opens it in turn and comes forward
// (frmMDI::OpenHandedOverReading); the listener lives as long as the window and stops
// taking readings once the window has closed. Without the socket the program still runs: this
// says why on standard error, and returns null; so it does, without a word, when this copy does
// not hold the single-instance lock (it could not tell whether another copy runs).
ReadingHandOver::Receiver* ListenForReadings(frmMDI& mainWindow);

} // namespace StartUp
