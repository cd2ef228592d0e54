#pragma once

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
// runtime folder. One request per connection:
//
//   "ZTHO"   4 bytes
//   V        1 byte: the version of this framing, Version
//   N        4 bytes, big-endian: the length of what follows, at most MaxBodyBytes
//   fields   the version's fields in their order, each as 4 bytes of length (big-endian) and
//            that many bytes, filling the body exactly. Version 3 has two fields:
//            the path: absolute, no NUL, 1 .. MaxPathBytes bytes, the file's name as the
//                system keeps it (see FileNames; UTF-8 where the name is valid UTF-8);
//            the activation token: 0 .. MaxTokenBytes printable ASCII characters (no blank),
//                the XDG_ACTIVATION_TOKEN the desktop gave the later start, which lets the
//                running copy take the focus on Wayland; empty when the start was given none.
//            (Version 2 had the path alone.)
//
// A field added later makes a new version. The version byte comes before anything whose
// meaning depends on it, so a peer of another version is told so and nothing is ever read by
// the rules of another version.
//
// The running copy answers "ZTHO", its own version and one code byte, then closes:
//   'A'  taken: the reading is in the running copy's queue and will be opened;
//   'B'  busy: too many readings wait already; nothing was taken;
//   'V'  another version: the version byte of the answer is the one the running copy speaks;
//        nothing was taken.
// A reading is taken only once its answer has reached the sender's side of the connection: a
// sender that gave up and closed is never answered, and its reading is dropped. Anything that
// is not a request (garbage, a length out of bounds, a path that is not absolute, more bytes
// after the request, a connection that stays silent) is closed without an answer and without
// any other effect.
namespace ReadingHandOver {

class Connection;

inline constexpr char Magic[4] = {'Z', 'T', 'H', 'O'};
inline constexpr char Version = 3;
inline constexpr qsizetype HeaderBytes = 9;
inline constexpr qsizetype FieldLengthBytes = 4;
inline constexpr qsizetype MaxPathBytes = 4096;
inline constexpr qsizetype MaxTokenBytes = 1024;
inline constexpr qsizetype MaxBodyBytes = 2 * FieldLengthBytes + MaxPathBytes + MaxTokenBytes;
inline constexpr qsizetype MaxRequestBytes = HeaderBytes + MaxBodyBytes;
inline constexpr qsizetype AnswerBytes = 6;

enum class AnswerCode : char { Taken = 'A', Busy = 'B', OtherVersion = 'V' };
QByteArray Answer(AnswerCode code);

// How long a second start keeps trying, in all, before it says that the file could not be
// handed over: long enough for a running copy that is busy starting or opening a reading.
inline constexpr int SendTimeLimitMs = 10000;

// True when the token can travel in a request: at most MaxTokenBytes printable ASCII characters
// without blanks (empty included).
bool IsSendableToken(QByteArrayView activationToken);

// The request that hands over a path with the activation token; empty when the path cannot be
// handed over (not absolute, empty, holding a NUL, longer than MaxPathBytes as the system keeps
// it). A token that cannot travel is left out: the reading matters more than the focus.
QByteArray FrameRequest(const QString& absolutePath, QByteArrayView activationToken = {});

struct Parsed {
    enum class State {
        NeedMore,     // a good beginning; the rest has not arrived yet
        Invalid,      // not a request of this framing, whatever follows
        OtherVersion, // a request of another version (in `version`); not read any further
        Complete      // one whole request, nothing after it
    };
    State state = State::NeedMore;
    int version = 0;            // the version byte, once it has come
    QString path;               // when Complete
    QByteArray activationToken; // when Complete; may be empty
};

// Judges the bytes received so far on one connection.
Parsed ParseRequest(QByteArrayView bytes);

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
