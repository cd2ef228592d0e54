#pragma once

#include <QByteArrayView>
#include <QString>

// Writing a whole file by its name as the system keeps it (see FileNames): the name reaches the
// system byte for byte, whatever the locale's encoding.
namespace NativeFiles {

// Replaces the file at path with bytes, atomically: the new content is written to a new file
// beside it, flushed to the disk and then moved over the old one, so that a failure at any step
// leaves an existing file as it was and no half-written one behind. A symbolic link is followed
// and its target replaced, the link kept; an existing file keeps its permissions, a new one gets
// the usual ones (0666 less the umask). A folder, a file that may not be written and a folder
// that may not be written to are refused. On failure returns false and says why in *error (when
// given).
bool WriteAtomically(const QString& path, QByteArrayView bytes, QString* error);

} // namespace NativeFiles
