#include "io/ReadingHandOver.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The socket is a plain Unix-domain stream socket watched by the event loop: Qt Core has all
// that needs, and a start-up that does not load Qt Network (and the libraries it brings) is a
// noticeably quicker one.
namespace ReadingHandOver {

namespace {

// How long a second copy keeps trying to reach a running copy whose socket is not there yet
// (the running copy may have taken the lock a moment ago and not be listening yet).
constexpr int ConnectGraceMs = 2000;
constexpr int ConnectRetryMs = 50;

// A descriptor closed when it goes out of scope.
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

// The socket address of path; false when the path is too long for one.
bool addressOf(const QString& path, sockaddr_un& address) {
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || name.size() >= qsizetype(sizeof address.sun_path) || name.contains('\0'))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

bool peerIsThisUser(int descriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials)
        return false;
    return credentials.uid == geteuid();
}

// The socket a second copy is about to talk to must be this user's: a socket, owned by us, in a
// folder of ours that nobody else may enter.
bool isOurSocket(const QString& socketPath) {
    if (!IsPrivateFolder(QFileInfo(socketPath).absolutePath()))
        return false;
    struct stat status {};
    if (lstat(QFile::encodeName(socketPath).constData(), &status) != 0)
        return false;
    return S_ISSOCK(status.st_mode) && status.st_uid == geteuid();
}

// Waits until the descriptor is ready for events, at most until the deadline.
bool waitFor(int descriptor, short events, const QDeadlineTimer& deadline) {
    for (;;) {
        pollfd watched{descriptor, events, 0};
        const int ready = poll(&watched, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        if (ready > 0)
            return (watched.revents & (events | POLLHUP | POLLERR)) != 0;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

} // namespace

// One connection's bytes so far; lives and dies with its socket.
class Request : public QObject {
public:
    Request(int descriptor, QObject* parent)
        : QObject(parent), socket(descriptor),
          readable(new QSocketNotifier(descriptor, QSocketNotifier::Read, this)),
          timeLimit(new QTimer(this)) {
        timeLimit->setSingleShot(true);
    }
    Descriptor socket;
    QSocketNotifier* readable;
    QByteArray bytes;
    QTimer* timeLimit;
};

QByteArray FrameRequest(const QString& absolutePath) {
    if (absolutePath.isEmpty() || !absolutePath.startsWith(QLatin1Char('/')) ||
        absolutePath.contains(QChar(0)))
        return {};
    const QByteArray path = absolutePath.toUtf8();
    if (path.size() > MaxPathBytes)
        return {};
    QByteArray frame(Magic, sizeof Magic);
    frame.append(Version);
    char length[4];
    qToBigEndian(static_cast<quint32>(path.size()), length);
    frame.append(length, sizeof length);
    frame.append(path);
    return frame;
}

Parsed ParseRequest(QByteArrayView bytes) {
    Parsed result;
    const auto invalid = [] { return Parsed{Parsed::State::Invalid, {}}; };
    // Each byte is judged as soon as it is there, so a stranger is turned away at its first
    // wrong byte.
    const qsizetype magicSeen = qMin(bytes.size(), qsizetype(sizeof Magic));
    if (bytes.first(magicSeen) != QByteArrayView(Magic, magicSeen))
        return invalid();
    if (bytes.size() <= qsizetype(sizeof Magic))
        return result;
    if (bytes[sizeof Magic] != Version)
        return invalid();
    if (bytes.size() < HeaderBytes)
        return result;
    const quint32 length = qFromBigEndian<quint32>(bytes.data() + sizeof Magic + 1);
    if (length == 0 || length > quint32(MaxPathBytes))
        return invalid();
    const qsizetype total = HeaderBytes + qsizetype(length);
    if (bytes.size() > total)
        return invalid();
    // The path must begin with "/" however much of it has come.
    if (bytes.size() > HeaderBytes && bytes[HeaderBytes] != '/')
        return invalid();
    if (bytes.size() < total)
        return result;

    const QByteArrayView path = bytes.sliced(HeaderBytes);
    if (path.contains('\0'))
        return invalid();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(path);
    if (decoder.hasError())
        return invalid();
    result.state = Parsed::State::Complete;
    result.path = std::move(decoded);
    return result;
}

bool IsPrivateFolder(const QString& folder) {
    struct stat status {};
    if (folder.isEmpty() || stat(QFile::encodeName(folder).constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

bool Send(const QString& socketPath, const QString& absolutePath, int timeoutMs) {
    const QByteArray request = FrameRequest(absolutePath);
    sockaddr_un address{};
    if (request.isEmpty() || !addressOf(socketPath, address))
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    const QDeadlineTimer graceEnd(qMin(timeoutMs, ConnectGraceMs));

    Descriptor socket;
    for (;;) {
        if (isOurSocket(socketPath)) {
            socket.reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
            if (socket.get() < 0)
                return false;
            if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address),
                          sizeof address) == 0)
                break;
            socket.reset();
        }
        if (graceEnd.hasExpired())
            return false;
        QThread::msleep(ConnectRetryMs);
    }
    if (!peerIsThisUser(socket.get()))
        return false;
    // From here on nothing waits longer than the deadline.
    const int flags = fcntl(socket.get(), F_GETFL);
    if (flags < 0 || fcntl(socket.get(), F_SETFL, flags | O_NONBLOCK) != 0)
        return false;

    qsizetype written = 0;
    while (written < request.size()) {
        const ssize_t sent = ::send(socket.get(), request.constData() + written,
                                    size_t(request.size() - written), MSG_NOSIGNAL);
        if (sent > 0) {
            written += sent;
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(socket.get(), POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    QByteArray answer;
    char buffer[16];
    while (answer.size() < Accepted.size()) {
        const ssize_t got = ::recv(socket.get(), buffer, sizeof buffer, 0);
        if (got > 0) {
            answer.append(buffer, got);
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(socket.get(), POLLIN, deadline))
                break;
        } else {
            break; // closed, or failed
        }
    }
    return answer == Accepted;
}

Receiver::Receiver(QObject* parent) : QObject(parent) {}

Receiver::~Receiver() {
    close();
}

bool Receiver::listen(const QString& socketPath) {
    close();
    const QString folder = QFileInfo(socketPath).absolutePath();
    sockaddr_un address{};
    sockaddr_un temporary{};
    // Made under a temporary name and moved into place once it is the user's alone, so that
    // it is never reachable with wider permissions.
    const QString temporaryPath =
        socketPath + QStringLiteral(".%1.new").arg(QCoreApplication::applicationPid());
    if (!IsPrivateFolder(folder) || !addressOf(socketPath, address) ||
        !addressOf(temporaryPath, temporary))
        return false;
    Descriptor listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (listener.get() < 0)
        return false;
    const QByteArray temporaryName = QFile::encodeName(temporaryPath);
    ::unlink(temporaryName.constData());
    if (::bind(listener.get(), reinterpret_cast<const sockaddr*>(&temporary), sizeof temporary) !=
        0)
        return false;
    // The caller holds the lock, so whatever is at the path was left by a copy that is gone:
    // the rename replaces it.
    if (::chmod(temporaryName.constData(), S_IRUSR | S_IWUSR) != 0 ||
        ::listen(listener.get(), MaxConnections) != 0 ||
        ::rename(temporaryName.constData(), QFile::encodeName(socketPath).constData()) != 0) {
        ::unlink(temporaryName.constData());
        return false;
    }
    listener_ = listener.release();
    socketPath_ = socketPath;
    incoming_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
    requests_ = new QObject(this);
    connect(incoming_, &QSocketNotifier::activated, this, &Receiver::acceptConnections);
    return true;
}

void Receiver::close() {
    if (listener_ < 0)
        return;
    delete incoming_;
    incoming_ = nullptr;
    ::close(listener_);
    listener_ = -1;
    ::unlink(QFile::encodeName(socketPath_).constData());
    socketPath_.clear();
    // The connections still being read go with it.
    delete requests_;
    requests_ = nullptr;
}

bool Receiver::isListening() const {
    return listener_ >= 0;
}

void Receiver::acceptConnections() {
    for (;;) {
        const int accepted = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (accepted < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // nobody else waiting (EAGAIN), or nothing to be done about it now
        }
        if (connections_ >= MaxConnections || !peerIsThisUser(accepted)) {
            ::close(accepted);
            continue;
        }
        ++connections_;
        auto* request = new Request(accepted, requests_);
        connect(request, &QObject::destroyed, this, [this] { --connections_; });
        connect(request->timeLimit, &QTimer::timeout, request, &QObject::deleteLater);
        request->timeLimit->start(peerTimeLimitMs_);
        connect(request->readable, &QSocketNotifier::activated, this,
                [this, request] { readFrom(request); });
        // Bytes that came with the connection are read at once.
        readFrom(request);
    }
}

void Receiver::readFrom(Request* request) {
    // Never more of a peer's bytes than a whole request and one more, which is enough to see
    // that it is too long.
    const qsizetype room = MaxRequestBytes + 1 - request->bytes.size();
    char buffer[MaxRequestBytes + 1];
    const ssize_t got = ::recv(request->socket.get(), buffer, size_t(room), 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (got <= 0) {
        // Gone before the request was whole, or the connection failed.
        request->readable->setEnabled(false);
        request->deleteLater();
        return;
    }
    request->bytes.append(buffer, got);
    const Parsed parsed = ParseRequest(request->bytes);
    switch (parsed.state) {
    case Parsed::State::NeedMore:
        return;
    case Parsed::State::Invalid:
        request->readable->setEnabled(false);
        request->deleteLater();
        return;
    case Parsed::State::Complete:
        break;
    }
    // The answer is a few bytes into an empty socket buffer: it always fits.
    (void)::send(request->socket.get(), Accepted.constData(), size_t(Accepted.size()),
                 MSG_NOSIGNAL);
    request->readable->setEnabled(false);
    request->deleteLater();
    // Reported from the event loop, not from inside the socket's notification.
    QTimer::singleShot(0, this, [this, path = parsed.path] { emit readingReceived(path); });
}

} // namespace ReadingHandOver
