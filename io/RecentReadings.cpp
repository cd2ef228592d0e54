#include "io/RecentReadings.h"

#include "common/Version.h"
#include "io/DesktopRecentFiles.h"
#include "io/FileNames.h"
#include "io/AtomicFile.h"
#include "io/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

#include <sys/stat.h>

namespace RecentReadings {

namespace {

// The file, one entry a line: "folder PATH" and "reading PATH", the newest reading first. A
// path is written as the system's bytes, percent-encoded where a byte is no printable ASCII
// character (so a line break in a file name cannot break a line), or is a percent sign.
const QByteArray FolderKey = "folder ";
const QByteArray ReadingKey = "reading ";
const QByteArray Heading = "# The folder of Zenthari's readings and the readings opened or saved "
                           "last, newest first.\n";
// No path the system takes is longer.
constexpr qsizetype MaxPathBytes = 4096;

struct List {
    QString folder;
    QStringList readings;
};

QByteArray encodePath(const QString& path) {
    static const QByteArray printable = [] {
        QByteArray all;
        for (char c = 0x21; c < 0x7f; ++c)
            if (c != '%')
                all += c;
        return all;
    }();
    return FileNames::ToNative(path).toPercentEncoding(printable);
}

// A path as the file holds it, or nothing when it cannot be one of ours.
std::optional<QString> decodePath(const QByteArray& text) {
    const QByteArray bytes = QByteArray::fromPercentEncoding(text);
    if (bytes.isEmpty() || !bytes.startsWith('/') || bytes.size() > MaxPathBytes ||
        bytes.contains('\0'))
        return std::nullopt;
    return FileNames::FromNative(bytes);
}

List read() {
    List list;
    const std::optional<SafeFile::Contents> contents =
        SafeFile::Read(ListFile(), MaxFileBytes, nullptr, SafeFile::Owner::UserOnly);
    if (!contents || contents->truncated)
        return list;
    for (const QByteArray& line : contents->bytes.split('\n')) {
        if (line.startsWith(FolderKey) && list.folder.isEmpty()) {
            list.folder = decodePath(line.mid(FolderKey.size())).value_or(QString());
        } else if (line.startsWith(ReadingKey) && list.readings.size() < MaxReadings) {
            const std::optional<QString> path = decodePath(line.mid(ReadingKey.size()));
            if (path && !list.readings.contains(*path))
                list.readings.append(*path);
        }
    }
    return list;
}

void write(const List& list) {
    QByteArray bytes = Heading;
    if (!list.folder.isEmpty())
        bytes += FolderKey + encodePath(list.folder) + '\n';
    for (const QString& reading : list.readings)
        bytes += ReadingKey + encodePath(reading) + '\n';
    const QString file = ListFile();
    // A list that cannot be written costs the person only the list (see the header).
    if (QDir().mkpath(QFileInfo(file).absolutePath()))
        AtomicFile::Replace(file, bytes, nullptr, {.userOnly = true});
}

QString stateFolder() {
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // The desktop's rule: a relative path there counts as none.
    if (!state.isEmpty() && QDir::isAbsolutePath(state))
        return state;
    return QDir::homePath() + QStringLiteral("/.local/state");
}

// By the name's own bytes: a name that is no UTF-8 is found all the same.
bool isFolder(const QString& path) {
    struct stat status {};
    return !path.isEmpty() && ::stat(FileNames::ToNative(path).constData(), &status) == 0 &&
           S_ISDIR(status.st_mode);
}

} // namespace

QString ListFile() {
    return stateFolder() + QStringLiteral("/zenthari/readings");
}

QStringList Readings() {
    return read().readings;
}

QString Folder() {
    const QString remembered = read().folder;
    if (isFolder(remembered))
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (isFolder(documents))
        return documents;
    return QDir::homePath();
}

void Add(const QString& path) {
    if (path.isEmpty())
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    List list = read();
    list.readings.removeAll(absolute);
    list.readings.prepend(absolute);
    while (list.readings.size() > MaxReadings)
        list.readings.removeLast();
    list.folder = QFileInfo(absolute).absolutePath();
    write(list);
    DesktopRecentFiles::Record(absolute,
                               QLatin1String(zenthari::ReadingMimeType.data(),
                                             qsizetype(zenthari::ReadingMimeType.size())),
                               nullptr);
}

bool StillThere(const QString& path) {
    struct stat status {};
    return !path.isEmpty() && ::stat(FileNames::ToNative(path).constData(), &status) == 0;
}

void Forget(const QString& path) {
    List list = read();
    if (list.readings.removeAll(path) > 0)
        write(list);
}

} // namespace RecentReadings
