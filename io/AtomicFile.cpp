#include "io/AtomicFile.h"

#include "io/FileNames.h"
#include "io/SafeFile.h"
#include "io/SystemCalls.h"

#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

// --- Temporary files removed when the process is ended while it writes them -----------------
//
// Ending the program with SIGTERM (a desktop logging out), SIGHUP (its terminal closed) or
// SIGINT (Ctrl+C) while a file is being written would leave the whole temporary copy beside
// the file. While one is written, those signals (where they would end the process anyway) go
// to a handler that removes the temporary files, then ends the process as the signal would
// have. Only what may be done inside a signal handler is done there.

constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int Slots = 8;

struct Pending {
    std::atomic<int> folder{-1}; // -1: the slot is free
    char name[NAME_MAX + 1] = {};
};

Pending pending[Slots];
std::mutex handlersMutex;
int writesUnderWay = 0;
struct sigaction previous[std::size(EndingSignals)];
bool installed[std::size(EndingSignals)] = {};

extern "C" void removeTemporariesAndEnd(int number) {
    for (Pending& slot : pending) {
        const int folder = slot.folder.load();
        if (folder != -1)
            ::unlinkat(folder, slot.name, 0);
    }
    std::signal(number, SIG_DFL);
    std::raise(number);
}

// Keeps a temporary file on the list of files removed when the process is ended, for as long
// as it lives.
class Guard {
public:
    Guard(int folder, const QByteArray& name) {
        const std::lock_guard lock(handlersMutex);
        for (Pending& candidate : pending) {
            if (candidate.folder.load() != -1 || name.size() > NAME_MAX)
                continue;
            std::memcpy(candidate.name, name.constData(), size_t(name.size()));
            candidate.name[name.size()] = '\0';
            candidate.folder.store(folder);
            slot_ = &candidate;
            break;
        }
        if (writesUnderWay++ > 0)
            return;
        for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
            struct sigaction current {};
            ::sigaction(EndingSignals[i], nullptr, &current);
            // A signal that is ignored or handled by somebody else does not end the process
            // here: it is left as it is.
            installed[i] = current.sa_handler == SIG_DFL;
            if (!installed[i])
                continue;
            struct sigaction removing {};
            removing.sa_handler = removeTemporariesAndEnd;
            sigemptyset(&removing.sa_mask);
            ::sigaction(EndingSignals[i], &removing, &previous[i]);
        }
    }

    ~Guard() {
        const std::lock_guard lock(handlersMutex);
        if (slot_)
            slot_->folder.store(-1);
        if (--writesUnderWay > 0)
            return;
        for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
            if (installed[i])
                ::sigaction(EndingSignals[i], &previous[i], nullptr);
            installed[i] = false;
        }
    }

    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    Pending* slot_ = nullptr;
};

// --- Replacing ---------------------------------------------------------------------------------

bool fail(QString* error, const QString& why) {
    if (error)
        *error = why;
    return false;
}

bool failWith(QString* error, int code) {
    return fail(error, SafeFile::Reason(code));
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

// The contents of the symbolic link `name` in `folder`.
bool readLink(int folder, const QByteArray& name, qsizetype sizeHint, QByteArray& target,
              QString* error) {
    target = QByteArray(qMax<qsizetype>(sizeHint, PATH_MAX) + 1, '\0');
    const ssize_t length =
        ::readlinkat(folder, name.constData(), target.data(), size_t(target.size()));
    if (length < 0)
        return failWith(error, errno);
    if (length >= target.size())
        return failWith(error, ENAMETOOLONG);
    target.truncate(length);
    return true;
}

} // namespace

bool ReplaceAt(int folder, const QByteArray& name, QByteArrayView bytes, QString* error,
               const Options& options) {
    if (name.isEmpty() || name.contains('\0') || name.contains('/'))
        return fail(error, QStringLiteral("the file name cannot be used"));

    // Where a chain of symbolic links ends: a file there, or none yet, where the new file is
    // made. Each link is read in the folder it stands in, and each folder is held open.
    SystemCalls::Descriptor linkedFolder;
    int here = folder;
    QByteArray leaf = name;
    struct stat existing {};
    bool exists = false;
    for (int hops = 0;; ++hops) {
        if (hops == 40)
            return failWith(error, ELOOP);
        if (::fstatat(here, leaf.constData(), &existing, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                return failWith(error, errno);
            break;
        }
        if (!S_ISLNK(existing.st_mode)) {
            exists = true;
            break;
        }
        QByteArray target;
        if (!readLink(here, leaf, qsizetype(existing.st_size), target, error))
            return false;
        const qsizetype slash = target.lastIndexOf('/');
        if (slash < 0) {
            leaf = target;
            continue;
        }
        const QByteArray part = slash == 0 ? QByteArray("/") : target.first(slash);
        const int next = SystemCalls::OpenPath(target.startsWith('/') ? AT_FDCWD : here, part,
                                               O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (next < 0)
            return failWith(error, errno);
        linkedFolder.reset(next);
        here = next;
        leaf = target.sliced(slash + 1);
        if (leaf.isEmpty())
            return fail(error, QStringLiteral("it is a folder, not a plain file, and was left "
                                              "as it is"));
    }

    // Moving a new file over anything but a plain file would make it vanish.
    if (exists && !S_ISREG(existing.st_mode))
        return fail(error, QStringLiteral("it is %1, not a plain file, and was left as it is")
                               .arg(SafeFile::KindOf(existing.st_mode)));
    if (options.userOnly) {
        struct stat folderStatus {};
        if (::fstat(here, &folderStatus) != 0 || folderStatus.st_uid != ::geteuid())
            return fail(error, QStringLiteral("its folder belongs to another user"));
        if (exists && existing.st_uid != ::geteuid())
            return fail(error, QStringLiteral("it belongs to another user"));
    }
    if (exists && ::faccessat(here, leaf.constData(), W_OK, 0) != 0)
        return fail(error,
                    QStringLiteral("the file may not be written: %1").arg(SafeFile::Reason(errno)));

    // The new content goes into a file of its own beside the target, under a name nobody else
    // uses, made here and now (O_EXCL): never through a name somebody placed there.
    const QByteArray base = leaf.first(qMin<qsizetype>(leaf.size(), NAME_MAX - 16)) + '.';
    QByteArray temporary;
    SystemCalls::Descriptor file;
    for (int attempt = 0; file.get() < 0 && attempt < 100; ++attempt) {
        temporary = base + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        file.reset(::openat(here, temporary.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            options.newFileMode));
        if (file.get() < 0 && errno != EEXIST)
            return failWith(error, errno);
    }
    if (file.get() < 0)
        return failWith(error, EEXIST);
    const Guard guard(here, temporary);

    const auto giveUp = [&](int code) {
        file.reset();
        ::unlinkat(here, temporary.constData(), 0);
        return failWith(error, code);
    };
    if (exists && ::fchmod(file.get(), existing.st_mode & 07777) != 0)
        return giveUp(errno);
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0)
        return giveUp(errno);
    if (::close(file.release()) != 0)
        return giveUp(errno);
    if (::renameat(here, temporary.constData(), here, leaf.constData()) != 0)
        return giveUp(errno);
    return true;
}

bool Replace(const QString& path, QByteArrayView bytes, QString* error, const Options& options) {
    const QByteArray native = FileNames::ToNative(path);
    if (native.isEmpty())
        return fail(error, QStringLiteral("the file name is empty"));
    if (native.contains('\0'))
        return failWith(error, ENOENT);
    // "name/" can only be a folder.
    if (native.endsWith('/'))
        return fail(error, QStringLiteral("a name that ends in \"/\" is a folder's, not a "
                                          "file's"));
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray folderPath = slash < 0    ? QByteArray(".")
                                  : slash == 0 ? QByteArray("/")
                                               : native.first(slash);
    const SystemCalls::Descriptor folder(
        SystemCalls::OpenPath(AT_FDCWD, folderPath, O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        return fail(error,
                    QStringLiteral("its folder cannot be used: %1").arg(SafeFile::Reason(errno)));
    return ReplaceAt(folder.get(), native.sliced(slash + 1), bytes, error, options);
}

} // namespace AtomicFile
