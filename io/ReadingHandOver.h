#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

class QSocketNotifier;

// A second start with a saved reading (`zenthari FILE`) hands the file to the copy that is
// already running, over a local socket beside the single-instance lock in the user's private
// runtime folder. One request per connection:
//
//   "ZTHO"   4 bytes
//   1        1 byte, the version of this framing
//   N        4 bytes, big-endian: the length of the path, 1 .. MaxPathBytes
//   path     N bytes: an absolute path in UTF-8, without NUL
//
// The running copy answers "ZTHO", 1, 'A' once it has taken the path, and closes the
// connection. Anything else (another version, a longer path, more bytes after the path, a
// connection that stays silent) is closed without an answer and without any other effect.
namespace ReadingHandOver {

class Request;

inline constexpr char Magic[4] = {'Z', 'T', 'H', 'O'};
inline constexpr char Version = 1;
inline constexpr qsizetype HeaderBytes = 9;
inline constexpr qsizetype MaxPathBytes = 4096;
inline constexpr qsizetype MaxRequestBytes = HeaderBytes + MaxPathBytes;
inline const QByteArray Accepted = QByteArrayLiteral("ZTHO\x01"
                                                     "A");

// The request that hands over a path; empty when the path cannot be handed over (not absolute,
// empty, holding a NUL, longer than MaxPathBytes in UTF-8).
QByteArray FrameRequest(const QString& absolutePath);

struct Parsed {
    enum class State {
        NeedMore, // a good beginning; the rest has not arrived yet
        Invalid,  // not a request of this framing, whatever follows
        Complete  // one whole request, nothing after it
    };
    State state = State::NeedMore;
    QString path; // when Complete
};

// Judges the bytes received so far on one connection.
Parsed ParseRequest(QByteArrayView bytes);

// True when the folder belongs to this user and nobody else may enter it.
bool IsPrivateFolder(const QString& folder);

// The second copy's side: hands the path to the running copy and waits for its answer, at most
// timeoutMs in all. True once the running copy has taken it.
bool Send(const QString& socketPath, const QString& absolutePath, int timeoutMs = 5000);

// The running copy's side: listens on the socket and reports each path handed over. Every
// connection is read as data arrives, never blocking the event loop; a connection that has not
// delivered a whole request within the peer time limit is dropped.
class Receiver : public QObject {
    Q_OBJECT
public:
    explicit Receiver(QObject* parent = nullptr);
    ~Receiver() override;

    // Listens at socketPath, user-only, replacing what a copy that was killed left there: only
    // the holder of the single-instance lock calls this. False when the folder is not private to
    // this user or the socket cannot be made.
    bool listen(const QString& socketPath);
    // Stops listening and removes the socket.
    void close();
    bool isListening() const;

    void setPeerTimeLimit(int milliseconds) { peerTimeLimitMs_ = milliseconds; }

    // Connections served at once; more are closed at once.
    static constexpr int MaxConnections = 8;

signals:
    // A path handed over, reported once its connection has been answered.
    void readingReceived(const QString& path);

private:
    void acceptConnections();
    void readFrom(Request* request);

    int listener_ = -1; // the listening socket's descriptor while listening
    QSocketNotifier* incoming_ = nullptr;
    QObject* requests_ = nullptr; // the connections being read, while listening
    QString socketPath_;
    int peerTimeLimitMs_ = 3000;
    int connections_ = 0;
};

} // namespace ReadingHandOver
