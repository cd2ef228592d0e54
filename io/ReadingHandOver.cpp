#include "io/ReadingHandOver.h"

#include "io/SystemCalls.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

// The socket is a plain Unix-domain stream socket watched by the event loop: Qt Core has all
// that needs, and a start-up that does not load Qt Network (and the libraries it brings) is a
// noticeably quicker one.
namespace ReadingHandOver {

namespace {

// How long a second copy waits before it tries again when the running copy could not take its
// reading yet.
constexpr int RetryMs = 50;

bool peerIsThisUser(int descriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials)
        return false;
    return credentials.uid == geteuid();
}

bool isPrivate(const struct stat& status) {
    return S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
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

// Sends a few bytes without waiting; true when all of them went out. A peer that has closed
// its end makes this fail (EPIPE), never raises SIGPIPE.
bool sendAll(int descriptor, QByteArrayView bytes) {
    for (;;) {
        const ssize_t sent =
            ::send(descriptor, bytes.data(), size_t(bytes.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno == EINTR)
            continue;
        return sent == bytes.size();
    }
}

} // namespace

// Where the socket lives: its folder, held open so that every look and change happens in that
// very folder, and its name there. A socket address holds at most 107 bytes; when the whole
// path is longer, the folder is reached through its descriptor under /proc/self/fd, which keeps
// the address short wherever the folder lies.
class SocketPlace {
public:
    bool open(const QString& socketPath, QString* error) {
        const QFileInfo info(socketPath);
        folderPath_ = QFile::encodeName(info.absolutePath());
        name_ = QFile::encodeName(info.fileName());
        if (name_.isEmpty() || name_.contains('\0') || folderPath_.contains('\0')) {
            say(error, QStringLiteral("%1 is no name for a socket").arg(socketPath));
            return false;
        }
        folder_.reset(::open(folderPath_.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat status {};
        if (folder_.get() < 0 || ::fstat(folder_.get(), &status) != 0) {
            say(error, QStringLiteral("the folder %1 cannot be opened: %2")
                           .arg(QFile::decodeName(folderPath_), SystemCalls::ErrorText(errno)));
            return false;
        }
        if (!isPrivate(status)) {
            say(error, QStringLiteral("the folder %1 is not private to this user")
                           .arg(QFile::decodeName(folderPath_)));
            return false;
        }
        return true;
    }

    int folder() const { return folder_.get(); }
    const QByteArray& name() const { return name_; }
    QString path() const { return QFile::decodeName(folderPath_ + '/' + name_); }

    // The address of `entry` in the folder; false when even the short form does not fit.
    bool addressOf(const QByteArray& entry, sockaddr_un& address) const {
        address = {};
        address.sun_family = AF_UNIX;
        QByteArray whole = folderPath_ + '/' + entry;
        if (whole.size() >= qsizetype(sizeof address.sun_path))
            whole = "/proc/self/fd/" + QByteArray::number(folder_.get()) + '/' + entry;
        if (whole.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, whole.constData(), size_t(whole.size()));
        return true;
    }

private:
    static void say(QString* error, const QString& why) {
        if (error)
            *error = why;
    }

    SystemCalls::Descriptor folder_;
    QByteArray folderPath_;
    QByteArray name_;
};

struct Receiver::Place : SocketPlace {};

// One connection's bytes so far; lives and dies with its socket.
class Connection : public QObject {
public:
    Connection(int descriptor, QObject* parent)
        : QObject(parent), socket(descriptor),
          readable(new QSocketNotifier(descriptor, QSocketNotifier::Read, this)),
          timeLimit(new QTimer(this)) {
        timeLimit->setSingleShot(true);
    }
    SystemCalls::Descriptor socket;
    QSocketNotifier* readable;
    QByteArray bytes;
    QTimer* timeLimit;
};

bool IsPrivateFolder(const QString& folder) {
    struct stat status {};
    if (folder.isEmpty() || stat(QFile::encodeName(folder).constData(), &status) != 0)
        return false;
    return isPrivate(status);
}

namespace {

enum class Attempt {
    Taken,
    TryAgain,     // the running copy is busy
    NotListening, // nothing answers on the socket: the running copy may be starting, ending or gone
    GiveUp
};

// One connection to the running copy: the request out, the answer in. Says what to do next and,
// unless the reading was taken, why in *reason.
Attempt attemptOnce(const SocketPlace& place, const QByteArray& request, int timeLimitMs,
                    const QDeadlineTimer& deadline, QString* reason) {
    const QString where = place.path();
    struct stat status {};
    if (::fstatat(place.folder(), place.name().constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        *reason = QStringLiteral("the running copy takes no readings (there is no socket at %1; "
                                 "it may still be starting, or be ending)")
                      .arg(where);
        return errno == ENOENT ? Attempt::NotListening : Attempt::GiveUp;
    }
    if (!S_ISSOCK(status.st_mode) || status.st_uid != geteuid()) {
        *reason = QStringLiteral("%1 is not a socket of this user").arg(where);
        return Attempt::GiveUp;
    }
    sockaddr_un address{};
    if (!place.addressOf(place.name(), address)) {
        *reason = QStringLiteral("the socket name %1 is too long").arg(where);
        return Attempt::GiveUp;
    }
    const SystemCalls::Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.get() < 0) {
        *reason = QStringLiteral("no socket could be made: %1").arg(SystemCalls::ErrorText(errno));
        return Attempt::GiveUp;
    }
    // While the running copy's queue of connections is full, the connection waits its turn in
    // the system's own queue of those waiting (until the deadline): first come, first served,
    // however busily somebody else connects.
    const qint64 waitMs = qMax<qint64>(1, deadline.remainingTime());
    const timeval patience{time_t(waitMs / 1000), suseconds_t(waitMs % 1000 * 1000)};
    ::setsockopt(socket.get(), SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    int connected = -1;
    do {
        connected =
            ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (connected != 0 && errno == EINTR && !deadline.hasExpired());
    if (connected != 0) {
        const int code = errno;
        if (code == EAGAIN || code == EINTR) {
            // The running copy's queue of connections stayed full: it is taking others.
            *reason = QStringLiteral("the running copy is busy with other starts");
            return Attempt::TryAgain;
        }
        if (code == ECONNREFUSED || code == ENOENT) {
            // A socket left by a copy that is gone, not yet replaced by the one now running.
            *reason = QStringLiteral("the running copy does not listen on %1").arg(where);
            return Attempt::NotListening;
        }
        *reason = QStringLiteral("cannot reach the running copy at %1: %2")
                      .arg(where, SystemCalls::ErrorText(code));
        return Attempt::GiveUp;
    }
    if (!peerIsThisUser(socket.get())) {
        *reason = QStringLiteral("the program listening on %1 belongs to another user").arg(where);
        return Attempt::GiveUp;
    }
    // From here on nothing waits but through poll, bounded by the deadline.
    ::fcntl(socket.get(), F_SETFL, ::fcntl(socket.get(), F_GETFL) | O_NONBLOCK);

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
                break;
        } else {
            break;
        }
    }
    QByteArray answer;
    char buffer[AnswerBytes];
    bool closed = false;
    while (answer.size() < AnswerBytes) {
        const ssize_t got = ::recv(socket.get(), buffer, size_t(AnswerBytes - answer.size()), 0);
        if (got > 0) {
            answer.append(buffer, got);
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(socket.get(), POLLIN, deadline))
                break;
        } else {
            closed = true;
            break;
        }
    }
    if (answer.size() < AnswerBytes) {
        // Closing now tells the running copy that this start gave up: the reading is not
        // taken even if the running copy gets to it later.
        *reason = closed ? QStringLiteral("the running copy closed the connection without "
                                          "taking the reading (it may be another version)")
                         : QStringLiteral("the running copy did not take the reading within %1 s "
                                          "(it may be busy or stopped); open the file again in a "
                                          "moment, or end the running copy if it does not respond")
                               .arg(timeLimitMs / 1000.0);
        // A copy that closed without a word may have been ended meanwhile.
        return closed ? Attempt::NotListening : Attempt::GiveUp;
    }
    if (!answer.startsWith(QByteArrayView(Magic, sizeof Magic))) {
        *reason = QStringLiteral("the program listening on %1 is not Zenthari").arg(where);
        return Attempt::GiveUp;
    }
    const int theirVersion = static_cast<unsigned char>(answer[sizeof Magic]);
    const char code = answer[sizeof Magic + 1];
    if (code == char(AnswerCode::OtherVersion) || theirVersion != Version) {
        *reason = QStringLiteral("the running copy is another version of Zenthari (it speaks "
                                 "hand-over version %1, this one %2); close it and open the file "
                                 "again")
                      .arg(theirVersion)
                      .arg(int(Version));
        return Attempt::GiveUp;
    }
    if (code == char(AnswerCode::Taken))
        return Attempt::Taken;
    if (code == char(AnswerCode::Busy)) {
        *reason = QStringLiteral("the running copy has too many readings waiting to be opened");
        return Attempt::TryAgain;
    }
    *reason = QStringLiteral("the running copy gave an answer this start does not understand");
    return Attempt::GiveUp;
}

} // namespace

SendResult Send(const QString& socketPath, const QString& absolutePath, int timeLimitMs,
                QByteArrayView activationToken, const std::function<bool()>& takeOver) {
    SendResult result;
    const QByteArray request = FrameRequest(absolutePath, activationToken);
    if (request.isEmpty()) {
        result.reason = QStringLiteral("the path cannot be handed over (it must be absolute and "
                                       "at most %1 bytes long); close the running copy and open "
                                       "the file again")
                            .arg(MaxPathBytes);
        return result;
    }
    SocketPlace place;
    if (!place.open(socketPath, &result.reason))
        return result;
    const QDeadlineTimer deadline(timeLimitMs);
    for (;;) {
        switch (attemptOnce(place, request, timeLimitMs, deadline, &result.reason)) {
        case Attempt::Taken:
            result.taken = true;
            result.reason.clear();
            return result;
        case Attempt::GiveUp:
            return result;
        case Attempt::NotListening:
            if (takeOver && takeOver()) {
                result.tookOver = true;
                result.reason.clear();
                return result;
            }
            break;
        case Attempt::TryAgain:
            break;
        }
        if (deadline.hasExpired())
            return result;
        QThread::msleep(qMin<qint64>(RetryMs, qMax<qint64>(1, deadline.remainingTime())));
    }
}

Receiver::Receiver(QObject* parent, int peerTimeLimitMs)
    : QObject(parent), peerTimeLimitMs_(peerTimeLimitMs) {}

Receiver::~Receiver() {
    close();
}

bool Receiver::listen(const QString& socketPath, QString* error) {
    close();
    auto place = std::make_unique<Place>();
    if (!place->open(socketPath, error))
        return false;
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // Made under a temporary name and moved into place once it is the user's alone, so that
    // it is never reachable with wider permissions.
    const QByteArray temporary =
        place->name() + '.' + QByteArray::number(QCoreApplication::applicationPid()) + ".new";
    sockaddr_un address{};
    if (!place->addressOf(temporary, address))
        return fail(QStringLiteral("the socket name %1 is too long").arg(place->path()));
    SystemCalls::Descriptor listener(
        ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (listener.get() < 0)
        return fail(
            QStringLiteral("no socket could be made: %1").arg(SystemCalls::ErrorText(errno)));
    ::unlinkat(place->folder(), temporary.constData(), 0);
    if (::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return fail(QStringLiteral("the socket %1 cannot be made: %2")
                        .arg(place->path(), SystemCalls::ErrorText(errno)));
    // The caller holds the lock, so whatever is at the name was left by a copy that is gone:
    // the rename replaces it. Starts that come at once wait in the queue of connections.
    if (::fchmodat(place->folder(), temporary.constData(), S_IRUSR | S_IWUSR, 0) != 0 ||
        ::listen(listener.get(), SOMAXCONN) != 0 ||
        ::renameat(place->folder(), temporary.constData(), place->folder(),
                   place->name().constData()) != 0) {
        const int code = errno;
        ::unlinkat(place->folder(), temporary.constData(), 0);
        return fail(QStringLiteral("the socket %1 cannot be made: %2")
                        .arg(place->path(), SystemCalls::ErrorText(code)));
    }
    listener_ = listener.release();
    place_ = std::move(place);
    incoming_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
    connect(incoming_, &QSocketNotifier::activated, this, &Receiver::acceptConnections);
    return true;
}

void Receiver::close() {
    for (Connection* connection : std::exchange(connections_, {})) {
        connection->readable->setEnabled(false);
        connection->socket.reset();
        connection->deleteLater();
    }
    if (listener_ < 0)
        return;
    delete incoming_;
    incoming_ = nullptr;
    ::close(listener_);
    listener_ = -1;
    ::unlinkat(place_->folder(), place_->name().constData(), 0);
    place_.reset();
}

bool Receiver::isListening() const {
    return listener_ >= 0;
}

void Receiver::drop(Connection* connection) {
    connections_.removeOne(connection);
    connection->readable->setEnabled(false);
    connection->timeLimit->stop();
    connection->socket.reset();
    connection->deleteLater();
}

void Receiver::acceptConnections() {
    // A few at a time: the notifier wakes again for the rest, and in between the event loop does
    // everything else (the window, the readings waiting), so that a flood of connections can hold
    // back neither.
    for (int taken = 0; listener_ >= 0 && taken < MaxAcceptsPerWake; ++taken) {
        const int accepted = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (accepted < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // nobody else waiting (EAGAIN), or nothing to be done about it now
        }
        if (!peerIsThisUser(accepted)) {
            ::close(accepted);
            continue;
        }
        // A connection closed again before it said anything costs no more than this.
        char first = 0;
        if (::recv(accepted, &first, 1, MSG_PEEK | MSG_DONTWAIT) == 0) {
            ::close(accepted);
            continue;
        }
        // The one open longest has had its chance; a start that hands a reading over sends
        // its request at once, so only an idle or hostile connection is ever dropped here.
        if (connections_.size() >= MaxConnections)
            drop(connections_.first());
        auto* connection = new Connection(accepted, this);
        connections_.append(connection);
        connect(connection->timeLimit, &QTimer::timeout, this,
                [this, connection] { drop(connection); });
        connection->timeLimit->start(peerTimeLimitMs_);
        connect(connection->readable, &QSocketNotifier::activated, this,
                [this, connection] { readFrom(connection); });
        // Bytes that came with the connection are read at once.
        readFrom(connection);
    }
}

void Receiver::readFrom(Connection* connection) {
    if (connection->socket.get() < 0)
        return;
    // Never more of a peer's bytes than a whole request and one more, which is enough to see
    // that it is too long.
    const qsizetype room = MaxRequestBytes + 1 - connection->bytes.size();
    char buffer[MaxRequestBytes + 1];
    const ssize_t got = ::recv(connection->socket.get(), buffer, size_t(room), 0);
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return;
    if (got <= 0) {
        // Gone before the request was whole, or the connection failed.
        drop(connection);
        return;
    }
    connection->bytes.append(buffer, got);
    const Parsed parsed = ParseRequest(connection->bytes);
    switch (parsed.state) {
    case Parsed::State::NeedMore:
        return;
    case Parsed::State::Invalid:
        drop(connection);
        return;
    case Parsed::State::OtherVersion:
        sendAll(connection->socket.get(), Answer(AnswerCode::OtherVersion));
        drop(connection);
        return;
    case Parsed::State::Complete:
        break;
    }
    // A sender that gave up has closed its end, and one that sends more than a request is no
    // sender of ours: neither reading is taken.
    char more = 0;
    const ssize_t after = ::recv(connection->socket.get(), &more, 1, MSG_PEEK | MSG_DONTWAIT);
    if (after >= 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
        drop(connection);
        return;
    }
    if (hasRoom_ && !hasRoom_()) {
        sendAll(connection->socket.get(), Answer(AnswerCode::Busy));
        drop(connection);
        return;
    }
    // Taken only once the answer is on its way: a sender that has gone meanwhile makes the
    // send fail, and its reading is dropped.
    const bool answered = sendAll(connection->socket.get(), Answer(AnswerCode::Taken));
    drop(connection);
    if (answered)
        emit readingReceived(parsed.path, parsed.activationToken);
}

} // namespace ReadingHandOver
