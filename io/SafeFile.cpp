#include "io/SafeFile.h"

#include "io/FileNames.h"
#include "io/SystemCalls.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFile {

namespace {

void say(QString* error, const QString& why) {
    if (error)
        *error = why;
}

QString systemReason(int code) {
    switch (code) {
    case ENOENT:
        return QStringLiteral("no such file");
    case ENOTDIR:
        return QStringLiteral("a part of its path is not a folder");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission denied");
    case ELOOP:
        return QStringLiteral("too many symbolic links");
    case ENAMETOOLONG:
        return QStringLiteral("the name is too long");
    default:
        return SystemCalls::ErrorText(code);
    }
}

// Opens for reading the file that `handle` (an O_PATH descriptor) stands for. Through
// /proc/self/fd the kernel opens exactly that file, whatever the name now points at. Without
// /proc the name is opened again, non-blocking, and must turn out to be the same file.
int reopenForReading(int handle, int folder, const char* name) {
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(handle);
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    const int opened = ::open(proc.constData(), flags);
    if (opened >= 0 || (errno != ENOENT && errno != ENOTDIR))
        return opened;
    return ::openat(folder, name, flags);
}

} // namespace

QString KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISLNK(mode))
        return QStringLiteral("a symbolic link");
    if (S_ISREG(mode))
        return QStringLiteral("a plain file");
    return QStringLiteral("not a plain file");
}

std::optional<Contents> ReadAt(int folder, const QByteArray& name, qint64 limit, QString* error,
                               Owner owner) {
    if (name.isEmpty() || name.contains('\0')) {
        say(error, QStringLiteral("no such file"));
        return std::nullopt;
    }
    // A handle on the name only: opening it never blocks and never opens a device.
    const SystemCalls::Descriptor handle(::openat(folder, name.constData(), O_PATH | O_CLOEXEC));
    if (handle.get() < 0) {
        say(error, systemReason(errno));
        return std::nullopt;
    }
    struct stat looked {};
    if (::fstat(handle.get(), &looked) != 0) {
        say(error, systemReason(errno));
        return std::nullopt;
    }
    if (!S_ISREG(looked.st_mode)) {
        say(error, QStringLiteral("it is %1, not a plain file").arg(KindOf(looked.st_mode)));
        return std::nullopt;
    }
    if (owner == Owner::UserOnly && looked.st_uid != ::geteuid()) {
        say(error, QStringLiteral("it belongs to another user"));
        return std::nullopt;
    }
    const SystemCalls::Descriptor file(reopenForReading(handle.get(), folder, name.constData()));
    if (file.get() < 0) {
        say(error, systemReason(errno));
        return std::nullopt;
    }
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0 || opened.st_dev != looked.st_dev ||
        opened.st_ino != looked.st_ino || !S_ISREG(opened.st_mode)) {
        say(error, QStringLiteral("it changed while it was being opened"));
        return std::nullopt;
    }

    Contents contents;
    const qint64 wanted = limit < 0 ? 0 : limit;
    // One byte more than the limit tells a file that is longer from one that fits.
    contents.bytes.resize(qsizetype(qMin<qint64>(wanted, opened.st_size) + 1));
    qint64 got = 0;
    for (;;) {
        if (got == contents.bytes.size()) {
            if (got > wanted)
                break;
            contents.bytes.resize(qsizetype(qMin<qint64>(wanted + 1, got * 2 + 4096)));
        }
        const ssize_t chunk =
            ::read(file.get(), contents.bytes.data() + got, size_t(contents.bytes.size() - got));
        if (chunk < 0 && errno == EINTR)
            continue;
        if (chunk < 0) {
            say(error, systemReason(errno));
            return std::nullopt;
        }
        if (chunk == 0)
            break;
        got += chunk;
    }
    contents.truncated = got > wanted;
    contents.bytes.truncate(qsizetype(qMin(got, wanted)));
    return contents;
}

namespace {

// The folder of a path too long for one call, opened piece by piece, and the file's name in it.
// A path the system takes in one call is left whole, relative to the current folder.
struct Place {
    SystemCalls::Descriptor folder;
    QByteArray name;
    int at() const { return folder.get() >= 0 ? folder.get() : AT_FDCWD; }
};

bool placeOf(const QByteArray& path, Place& place, QString* error) {
    if (path.size() < PATH_MAX || path.contains('\0') || !path.contains('/')) {
        place.name = path;
        return true;
    }
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash == 0 ? QByteArray("/") : path.first(slash);
    place.folder.reset(SystemCalls::OpenPath(AT_FDCWD, folder, O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (place.folder.get() < 0) {
        say(error, systemReason(errno));
        return false;
    }
    place.name = path.sliced(slash + 1);
    return true;
}

} // namespace

std::optional<Contents> Read(const QString& path, qint64 limit, QString* error, Owner owner) {
    Place place;
    if (!placeOf(FileNames::ToNative(path), place, error))
        return std::nullopt;
    return ReadAt(place.at(), place.name, limit, error, owner);
}

std::optional<struct stat> Look(const QString& path, QString* error) {
    const QByteArray native = FileNames::ToNative(path);
    if (native.isEmpty() || native.contains('\0')) {
        say(error, QStringLiteral("no such file"));
        return std::nullopt;
    }
    const SystemCalls::Descriptor handle(
        SystemCalls::OpenPath(AT_FDCWD, native, O_PATH | O_CLOEXEC));
    struct stat status {};
    if (handle.get() < 0 || ::fstat(handle.get(), &status) != 0) {
        say(error, systemReason(errno));
        return std::nullopt;
    }
    return status;
}

QString Reason(int code) {
    return systemReason(code);
}

} // namespace SafeFile
