#pragma once

#include "io/ReadingHandOverFraming.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QSocketNotifier;

// A second start with a saved reading (`zenthari FILE`) hands the file to the copy that is
// already running, over a local socket beside the single-instance lock in the user's private
// runtime folder, one request per connection (ReadingHandOverFraming.h has the bytes of the
// request and of the answer).
// A reading is taken only once its answer has reached the sender's side of the connection: a
// sender that gave up and closed is never answered, and its reading is dropped. Anything that
// is not a request (garbage, a length out of bounds, a path that is not absolute, more bytes
// after the request, a connection that stays silent) is closed without an answer and without
// any other effect.
namespace ReadingHandOver {

class Connection;

// How long a second start keeps trying, in all, before it says that the file could not be
// handed over: long enough for a running copy that is busy starting or opening a reading.
inline constexpr int SendTimeLimitMs = 10000;

// True when the folder belongs to this user and nobody else may enter it.
bool IsPrivateFolder(const QString& folder);

struct SendResult {
    bool taken = false;
    bool tookOver = false; // takeOver said that this start is the running copy now
    QString reason;        // why not, in words for the person who started the program
};

// The second copy's side: hands the path to the running copy and waits until it has taken the
// reading, trying again while the running copy cannot take it yet (busy, not listening yet, its
// queue of connections or of readings full), at most timeLimitMs in all. The activation token,
// when there is one, goes with it (see FrameRequest). Whenever nothing answers on the socket
// (there is none, nobody listens, or the connection closed unanswered: the running copy may be
// starting, ending or gone), takeOver is asked, when given; when it returns true (it has taken
// the running copy's place) this returns at once with tookOver set.
SendResult Send(const QString& socketPath, const QString& absolutePath,
                int timeLimitMs = SendTimeLimitMs, QByteArrayView activationToken = {},
                const std::function<bool()>& takeOver = {});

// The running copy's side: listens on the socket and reports each path handed over. Every
// connection is read as data arrives, never blocking the event loop; a connection that has not
// delivered a whole request within the peer time limit is dropped, and when too many are open
// at once the one open longest makes room for the newest, so that idle or hostile connections
// cannot keep a hand-over out. Connections are accepted a few at a time, so that a flood of them
// holds back neither the window nor the readings taken.
class Receiver : public QObject {
    Q_OBJECT
public:
    // How long a connection may take to deliver its whole request, by default.
    static constexpr int PeerTimeLimitMs = 3000;

    explicit Receiver(QObject* parent = nullptr, int peerTimeLimitMs = PeerTimeLimitMs);
    ~Receiver() override;

    // Listens at socketPath, user-only, replacing what a copy that was killed left there: only
    // the holder of the single-instance lock calls this. False, with the reason in *error (when
    // given), when the folder is not private to this user or the socket cannot be made.
    bool listen(const QString& socketPath, QString* error = nullptr);
    // Stops listening and removes the socket.
    void close();
    bool isListening() const;

    // Asked before a reading is taken; when it says no, the sender hears "busy" and may try
    // again. Without one there is always room.
    void setRoomCheck(std::function<bool()> hasRoom) { hasRoom_ = std::move(hasRoom); }

    // Connections read at once; beyond that the one open longest is closed.
    static constexpr int MaxConnections = 16;
    // Connections accepted before the event loop has its turn again.
    static constexpr int MaxAcceptsPerWake = 32;

signals:
    // A path handed over, with the sender's activation token (empty when it had none),
    // reported at once when the sender has been told it was taken.
    void readingReceived(const QString& path, const QByteArray& activationToken);

private:
    void acceptConnections();
    void readFrom(Connection* connection);
    void drop(Connection* connection);

    struct Place;
    std::unique_ptr<Place> place_; // the socket's folder and name while listening
    int listener_ = -1;            // the listening socket's descriptor while listening
    QSocketNotifier* incoming_ = nullptr;
    QList<Connection*> connections_; // oldest first
    int peerTimeLimitMs_;
    std::function<bool()> hasRoom_;
};

} // namespace ReadingHandOver
