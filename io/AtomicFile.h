#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <sys/types.h>

// The one way the program and zenthari-cli replace a file: saved readings, the settings store and
// reports saved as PDF. The new content is written to a new file beside the old one, flushed to
// the disk and then moved over the old one, so that a failure at any step leaves an existing file
// as it was and no half-written one behind.
//
// - Only a plain file is ever replaced. A named pipe, a socket, a device or a folder at the name
//   (or at the end of the links from it) is refused with a reason and left as it is: moving a
//   new file over it would make it vanish.
// - A symbolic link is followed and the file it leads to replaced, the link kept.
// - The temporary file is made here and now under a name nobody else uses (never through a name
//   somebody placed there), and is removed whatever happens: on failure, and when the process is
//   ended by SIGTERM, SIGHUP or SIGINT while it is being written.
// - Names are taken as the system keeps them (see FileNames), of any length.
namespace AtomicFile {

struct Options {
    // Permissions of a new file (less the umask); an existing file keeps its own.
    mode_t newFileMode = 0666;
    // Replace only a file of this user's in a folder of this user's (the settings store): a
    // link that leads elsewhere is refused.
    bool userOnly = false;
};

// Replaces the file at path with bytes. On failure returns false and says why in *error (when
// given), in words for a message that names the file: "it is a named pipe, not a plain file, and
// was left as it is", "no space left on device" ...
bool Replace(const QString& path, QByteArrayView bytes, QString* error,
             const Options& options = {});

// The same for a name in a folder opened with open(O_PATH | O_DIRECTORY).
bool ReplaceAt(int folder, const QByteArray& name, QByteArrayView bytes, QString* error,
               const Options& options = {});

} // namespace AtomicFile
