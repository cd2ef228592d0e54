/*
 * Wraps the process's standard streams for the command-line program: a QIODevice over the raw
 * standard-input descriptor, a start-up step that puts /dev/null behind any closed descriptor and
 * remembers whether output was one of them, a bounded reader, and writers that turn a failed write
 * into the BadInput exit status. ReopenClosedStandardStreams has to run before anything else opens
 * a file, because the flag it sets is what PrintOut and the commands check to refuse output that
 * nobody can receive.
 */
#include "cli/StandardStreams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace zenthari::cli {

StandardInput::StandardInput() {
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

// Returns whatever a single read() gives, with 0 at end of input. EINTR retries the read, and a
// non-blocking descriptor waits in poll with no timeout. Any other errno becomes the device's
// error string and -1.
qint64 StandardInput::readData(char* data, qint64 maxSize) {
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, data, static_cast<size_t>(maxSize));
        if (got >= 0)
            return got;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // Standard input was handed over non-blocking: wait until something arrives.
            pollfd ready{STDIN_FILENO, POLLIN, 0};
            ::poll(&ready, 1, -1);
            continue;
        }
        if (errno != EINTR) {
            setErrorString(QString::fromLocal8Bit(strerror(errno)));
            return -1;
        }
    }
}

// The device is opened read-only, so every write is refused.
qint64 StandardInput::writeData(const char*, qint64) {
    return -1;
}

namespace {
bool outputWasClosed = false;
}

void ReopenClosedStandardStreams() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // A descriptor counts as closed only when F_GETFD fails with EBADF; an open descriptor, or
        // any other error, is left alone.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (fd == STDOUT_FILENO)
            outputWasClosed = true;
        const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        // The loop fills 0, 1 and 2 in order, so open normally lands on fd itself; dup2 is needed
        // only when it does not.
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
}

bool StandardOutputWasClosed() {
    return outputWasClosed;
}

QByteArray ReadAtMost(QIODevice& device, qint64 limit) {
    QByteArray all;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    // The loop stops once more than limit bytes are held, so at most one 64 KiB chunk past the
    // limit is read. For example, limit 100000 stops after two chunks (131072 bytes), which are
    // cut back to 100001.
    while (all.size() <= limit) {
        const qint64 got = device.read(chunk.data(), chunk.size());
        if (got <= 0)
            break;
        all.append(chunk.constData(), got);
    }
    if (all.size() > limit + 1)
        all.truncate(limit + 1);
    return all;
}

bool WriteTo(FILE* stream, const QByteArray& bytes) {
    const size_t written =
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    // fflush runs even when fwrite fell short, and a failed flush counts as failure, since
    // buffered bytes can still fail to go out there.
    return std::fflush(stream) == 0 && written == static_cast<size_t>(bytes.size());
}

int PrintOut(const QString& text) {
    if (StandardOutputWasClosed())
        return Fail(QStringLiteral("could not write the answer: %1").arg(OutputClosed));
    if (WriteTo(stdout, text.toUtf8()))
        return 0;
    return Fail(QStringLiteral("could not write the answer: %1")
                    .arg(QString::fromLocal8Bit(std::strerror(errno))));
}

int Fail(const QString& message) {
    WriteTo(stderr, (QStringLiteral("zenthari-cli: ") + message + QLatin1Char('\n')).toUtf8());
    return BadInput;
}

} // namespace zenthari::cli
