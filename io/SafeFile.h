#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

// The one way the program opens a file to read it, whoever named the file. The name is first
// opened as a mere handle (O_PATH) that never blocks and never wakes a device; only when that
// handle is a plain file is the very same file opened for reading, through the handle. So a
// named pipe, a device or a folder is refused with a reason and never waited on, and nothing
// can be swapped in between the look and the read. At most a given number of bytes is read.
namespace SafeFile {

enum class Owner {
    Anyone,  // any plain file the user may read
    UserOnly // only a file that belongs to this user
};

struct Contents {
    QByteArray bytes;       // the first bytes of the file, at most the limit asked for
    bool truncated = false; // the file holds more than the limit
};

// The first `limit` bytes of the file at `path` (a name as FileNames decodes it, of any length),
// following symbolic links; nothing, with the
// reason in *error (when given), when the file is missing, not a plain file, not the user's
// (with Owner::UserOnly) or cannot be read.
std::optional<Contents> Read(const QString& path, qint64 limit, QString* error,
                             Owner owner = Owner::Anyone);

// What is at `path`, links followed, without opening it for reading (so a named pipe or a device
// is never waited on); nothing, with the reason in *error (when given), when nothing can be
// found there. Paths of any length.
std::optional<struct stat> Look(const QString& path, QString* error);

// The same for a name inside an open folder (a descriptor from open(O_PATH | O_DIRECTORY)).
std::optional<Contents> ReadAt(int folder, const QByteArray& name, qint64 limit, QString* error,
                               Owner owner = Owner::Anyone);

// A system error number in words for a message: "no such file", "permission denied" ...
QString Reason(int code);

// What a file's status says it is, in words for a message: "a named pipe", "a folder" ...
QString KindOf(mode_t mode);

} // namespace SafeFile
