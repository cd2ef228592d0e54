#pragma once

#include <QString>

// One copy of the program per user and display session: the first copy holds a lock file in the
// user's runtime folder for as long as it runs. A lock left behind by a copy that was killed or
// crashed is recognised (its process is gone) and taken over. A start on another display (a
// second login of the same user, a remote desktop) runs a copy of its own there, since the
// running one shows its windows where that person cannot see them.
namespace SingleInstance {

enum class Result {
    Acquired,       // this copy holds the lock now
    AlreadyRunning, // another live copy holds it
    Unavailable     // no lock could be made (folder missing or not private, no permission)
};

// The folder of the lock and the hand-over socket: the user's runtime folder (XDG_RUNTIME_DIR)
// when it is a folder of this user that nobody else may enter; otherwise a folder of the
// user's own under the temporary folder, made private when it is not, and refused when it
// belongs to somebody else. Empty when there is no such folder, with the reason in *problem
// (when given).
QString LockFolder(QString* problem = nullptr);

// The display session this process shows its windows in, as a part of a file name: the X
// display (DISPLAY without its screen, "x11:0"), the Wayland display (WAYLAND_DISPLAY,
// "wayland:wayland-0"), both where both are set (a Wayland session with Xwayland, whichever one
// Qt picks), or the platform Qt is told to use when it is neither ("offscreen"). Taken from the
// environment alone, so it is known before a display connection is opened.
QString DisplaySession();

// The lock file for this user, program name (the executable's base name by default) and display
// session: NAME@SESSION.lock.
QString LockFilePath(const QString& programName = {});
// Beside it, the socket on which the copy holding the lock takes saved readings from later
// starts. Only the holder of the lock makes it, so one left there by a killed copy is replaced.
QString SocketPath(const QString& programName = {});

// Takes the lock and keeps it until Release() or the end of the process. When it returns
// Unavailable, *problem (when given) says why.
Result Acquire(const QString& programName = {}, QString* problem = nullptr);
void Release();
// Whether this process holds the lock now.
bool Holds();

} // namespace SingleInstance
