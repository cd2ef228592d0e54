#include "io/ReadingHandOver.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ReadingHandOver {

namespace {

// How long a second copy keeps trying to reach a running copy whose socket is not there yet
// (the running copy may have taken the lock a moment ago and not be listening yet).
constexpr int ConnectGraceMs = 2000;
constexpr int ConnectRetryMs = 50;

bool peerIsThisUser(const QLocalSocket& socket) {
    const qintptr descriptor = socket.socketDescriptor();
    if (descriptor < 0)
        return false;
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) !=
            0 ||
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

void drop(QLocalSocket* socket) {
    socket->abort();
    socket->deleteLater();
}

} // namespace

// One connection's bytes so far; lives and dies with its socket.
class Request : public QObject {
public:
    explicit Request(QLocalSocket* socket) : QObject(socket), timeLimit(new QTimer(this)) {
        timeLimit->setSingleShot(true);
    }
    QByteArray bytes;
    QTimer* timeLimit;
    bool answered = false;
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
    if (request.isEmpty())
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    const QDeadlineTimer graceEnd(qMin(timeoutMs, ConnectGraceMs));

    QLocalSocket socket;
    for (;;) {
        if (isOurSocket(socketPath)) {
            socket.connectToServer(socketPath);
            if (socket.waitForConnected(int(deadline.remainingTime())))
                break;
            socket.abort();
        }
        if (graceEnd.hasExpired())
            return false;
        QThread::msleep(ConnectRetryMs);
    }
    if (!peerIsThisUser(socket))
        return false;

    socket.write(request);
    while (socket.bytesToWrite() > 0) {
        if (deadline.hasExpired() || !socket.waitForBytesWritten(int(deadline.remainingTime())))
            return false;
    }
    QByteArray answer;
    while (answer.size() < Accepted.size()) {
        if (socket.bytesAvailable() == 0 &&
            (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime()))))
            break;
        answer += socket.read(Accepted.size() - answer.size());
    }
    return answer == Accepted;
}

Receiver::Receiver(QObject* parent) : QObject(parent) {}

Receiver::~Receiver() {
    close();
}

bool Receiver::listen(const QString& socketPath) {
    close();
    if (!IsPrivateFolder(QFileInfo(socketPath).absolutePath()))
        return false;
    server_ = new QLocalServer(this);
    // Made under a temporary name with user-only permissions and then moved into place, so the
    // socket is never reachable with wider permissions.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->setMaxPendingConnections(MaxConnections);
    // The caller holds the lock, so whatever is at this path was left by a copy that is gone.
    QLocalServer::removeServer(socketPath);
    if (!server_->listen(socketPath)) {
        delete server_;
        server_ = nullptr;
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &Receiver::acceptConnections);
    return true;
}

void Receiver::close() {
    if (!server_)
        return;
    server_->close();
    delete server_;
    server_ = nullptr;
}

bool Receiver::isListening() const {
    return server_ && server_->isListening();
}

void Receiver::acceptConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (connections_ >= MaxConnections || !peerIsThisUser(*socket)) {
            drop(socket);
            continue;
        }
        ++connections_;
        connect(socket, &QObject::destroyed, this, [this] { --connections_; });
        // Qt never holds more of a peer's bytes than a whole request and one more, which is
        // enough to see that it is too long.
        socket->setReadBufferSize(MaxRequestBytes + 1);
        auto* request = new Request(socket);
        connect(request->timeLimit, &QTimer::timeout, socket, [socket] { drop(socket); });
        request->timeLimit->start(peerTimeLimitMs_);
        connect(socket, &QLocalSocket::readyRead, this,
                [this, socket, request] { readFrom(socket, request); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0)
            readFrom(socket, request);
    }
}

void Receiver::readFrom(QLocalSocket* socket, Request* request) {
    if (request->answered) {
        socket->readAll();
        return;
    }
    request->bytes += socket->read(MaxRequestBytes + 1 - request->bytes.size());
    const Parsed parsed = ParseRequest(request->bytes);
    switch (parsed.state) {
    case Parsed::State::NeedMore:
        return;
    case Parsed::State::Invalid:
        drop(socket);
        return;
    case Parsed::State::Complete:
        break;
    }
    request->answered = true;
    socket->write(Accepted);
    socket->disconnectFromServer();
    // Reported from the event loop, not from inside the socket's signal.
    QTimer::singleShot(0, this, [this, path = parsed.path] { emit readingReceived(path); });
}

} // namespace ReadingHandOver
