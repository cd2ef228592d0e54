#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

// What the files of io share where they use the system's own calls.
namespace SystemCalls {

// A descriptor, closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// Opens `path` relative to the folder `at` (AT_FDCWD: the current folder) with openat's flags.
// The system refuses a name of PATH_MAX bytes or more in one call, although such a path can
// exist; such a path is walked in pieces, each folder opened on the way by its descriptor, so
// that every name the system keeps can be opened. -1 with errno set on failure.
inline int OpenPath(int at, QByteArrayView path, int flags, mode_t mode = 0) {
    if (path.contains('\0')) {
        errno = ENOENT;
        return -1;
    }
    Descriptor folder;
    int from = at;
    while (path.size() >= PATH_MAX) {
        // The last "/" that leaves a piece short enough; a path without one is no path.
        const qsizetype cut = path.first(PATH_MAX - 1).lastIndexOf('/');
        if (cut < 0) {
            errno = ENAMETOOLONG;
            return -1;
        }
        const QByteArray piece = cut == 0 ? QByteArray("/") : path.first(cut).toByteArray();
        const int next = ::openat(from, piece.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (next < 0)
            return -1;
        folder.reset(next);
        from = next;
        path = path.sliced(cut + 1);
    }
    const QByteArray last = path.isEmpty() ? QByteArray(".") : path.toByteArray();
    return ::openat(from, last.constData(), flags, mode);
}

// The system's words for an error number.
inline QString ErrorText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace SystemCalls
