#pragma once

#include <QString>

// One copy of the program per user: the first copy holds a lock file in the user's runtime
// folder for as long as it runs. A lock left behind by a copy that was killed or crashed is
// recognised (its process is gone) and taken over.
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

// The lock file for this user and program name (the executable's base name by default).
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
