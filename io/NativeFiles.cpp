#include "io/NativeFiles.h"

#include "io/FileNames.h"
#include "io/SystemCalls.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace NativeFiles {

namespace {

bool fail(QString* error, const QString& why) {
    if (error)
        *error = why;
    return false;
}

// The file a chain of symbolic links ends at (the path itself when it is none). A target that
// does not exist yet is where the file will be made.
bool followLinks(QByteArray& path, QString* error) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return true;
        QByteArray target(qsizetype(status.st_size > 0 ? status.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (length < 0 || length >= target.size())
            return fail(error, SystemCalls::ErrorText(length < 0 ? errno : ENAMETOOLONG));
        target.truncate(length);
        if (!target.startsWith('/')) {
            const qsizetype slash = path.lastIndexOf('/');
            target.prepend(slash < 0 ? QByteArray() : path.left(slash + 1));
        }
        path = target;
    }
    return fail(error, SystemCalls::ErrorText(ELOOP));
}

bool writeAll(int descriptor, QByteArrayView bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t chunk =
            ::write(descriptor, bytes.data() + written, size_t(bytes.size() - written));
        if (chunk < 0 && errno == EINTR)
            continue;
        if (chunk <= 0) {
            // A write that takes nothing and says nothing: call it what it is on a disk.
            if (chunk == 0)
                errno = ENOSPC;
            return false;
        }
        written += chunk;
    }
    return true;
}

} // namespace

bool WriteAtomically(const QString& path, QByteArrayView bytes, QString* error) {
    QByteArray target = FileNames::ToNative(path);
    if (target.isEmpty())
        return fail(error, QStringLiteral("the file name is empty"));
    if (!followLinks(target, error))
        return false;

    struct stat existing {};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return fail(error, QStringLiteral("it is a folder"));
    if (exists && ::access(target.constData(), W_OK) != 0)
        return fail(
            error,
            QStringLiteral("the file may not be written: %1").arg(SystemCalls::ErrorText(errno)));

    // The new content goes into a file of its own beside the target, under a name nobody else
    // uses, made here and now (O_EXCL): never through a name somebody placed there.
    QByteArray temporary;
    int descriptor = -1;
    for (int attempt = 0; descriptor < 0 && attempt < 100; ++attempt) {
        temporary = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        descriptor = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno != EEXIST)
            return fail(error, SystemCalls::ErrorText(errno));
    }
    if (descriptor < 0)
        return fail(error, SystemCalls::ErrorText(EEXIST));

    const auto giveUp = [&](int code) {
        ::close(descriptor);
        ::unlink(temporary.constData());
        return fail(error, SystemCalls::ErrorText(code));
    };
    if (exists && ::fchmod(descriptor, existing.st_mode & 07777) != 0)
        return giveUp(errno);
    if (!writeAll(descriptor, bytes) || ::fsync(descriptor) != 0)
        return giveUp(errno);
    if (::close(descriptor) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return fail(error, SystemCalls::ErrorText(code));
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return fail(error, SystemCalls::ErrorText(code));
    }
    return true;
}

} // namespace NativeFiles
