#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The desktop's list of recently used files, which file managers show under "Recent" and GTK
// programs share: recently-used.xbel in the user's data folder ($XDG_DATA_HOME, else
// ~/.local/share). Zenthari adds every reading it opens or saves to it.
//
// The list is other programs' as much as ours, so it is handled with care: read up to a bound,
// rewritten whole and atomically, every other entry kept as it was; a list that is not a plain
// file (a link, a pipe), is larger than the bound or cannot be understood is left alone.
namespace DesktopRecentFiles {

// Larger than any list a desktop keeps; a larger file is left alone.
inline constexpr qint64 MaxListBytes = 8 * 1024 * 1024;

// One file as the list records it.
struct Entry {
    QByteArray uri;          // the file's address, file:///...
    QString mimeType;        // its file type
    QString applicationName; // the program that used it
    QString exec;            // how to start that program with a file, "'zenthari %u'"
    QDateTime when;          // when it was used
};

// The list's bytes with entry added, or, when the list has the file already, with its times and
// this program's use of it brought up to date (its count of uses one higher). Everything else of
// the list stays as it was. Empty bytes stand for no list yet. Nothing when the bytes are not a
// list that can be rewritten without loss (not XML, or not an xbel list).
std::optional<QByteArray> WithEntry(const QByteArray& list, const Entry& entry);

// The file:/// address of a local file, every byte of its name kept (see FileNames).
QByteArray FileUri(const QString& path);

// Where the list is.
QString ListPath();

// Adds the file at path (absolute), of the given type, as used now by Zenthari. On failure, or
// when the list is left alone, returns false and says why in *error (when given).
bool Record(const QString& path, const QString& mimeType, QString* error);

} // namespace DesktopRecentFiles
