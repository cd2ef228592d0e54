// The hand-over of a saved reading from a later start to the running copy: the framing as a
// plain function fed good, cut and hostile bytes, the receiver with real local sockets, and the
// sender against a receiver running in another thread. The same with real processes is in
// tests/scripts/test_shell_handover_strangers.sh.

#include "io/FileNames.h"
#include "io/ReadingHandOver.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using ReadingHandOver::FrameRequest;
using ReadingHandOver::Parsed;
using ReadingHandOver::ParseRequest;
using State = ReadingHandOver::Parsed::State;

// Registers the parse state with Qt's meta-type system so that State values can be held in a
// QVariant.
Q_DECLARE_METATYPE(State)

namespace {

// Four bytes, most significant first, as every length field in the framing is written. For
// example, 10 becomes 00 00 00 0A.
QByteArray be32(quint32 value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 4);
}

// The beginning of a request: magic, version, length of the rest.
QByteArray header(quint32 bodyLength, char version = ReadingHandOver::Version) {
    // Nine bytes in all: the four magic bytes, one version byte and the four-byte body length. For
    // example, header(10) is "ZTHO", the version byte, then 00 00 00 0A.
    return QByteArray("ZTHO") + version + be32(bodyLength);
}

// A request as framed, for any bytes as the path and the token.
QByteArray request(const QByteArray& path, const QByteArray& token = {},
                   char version = ReadingHandOver::Version) {
    // The body holds two four-byte length fields plus the path and the token bytes, so its length
    // is 8 + path + token. For "/tmp/x.ved" with no token, that is 8 + 10 = 18, and the whole
    // frame is 9 + 18 = 27 bytes.
    return header(quint32(8 + path.size() + token.size()), version) + be32(quint32(path.size())) +
           path + be32(quint32(token.size())) + token;
}

// What a copy of the previous version sent: the path alone.
QByteArray versionTwoRequest(const QByteArray& path) {
    // One length field and the path, so the body is 4 + path. For "/tmp/x.ved" that is 14, with
    // version byte 2 in the header.
    return header(quint32(4 + path.size()), 2) + be32(quint32(path.size())) + path;
}

// The exact bytes the receiver sends back when it accepts a reading, built once so that every
// receiver test compares against the same answer.
const QByteArray Taken = ReadingHandOver::Answer(ReadingHandOver::AnswerCode::Taken);

// A client on the receiver's socket that sends bytes and records what comes back.
struct Client {
    // Collects every chunk that arrives, across as many readyRead signals as the answer takes.
    QByteArray answer;
    // Set once the receiver hangs up. The receiver tests wait on it to know that the answer is
    // complete.
    bool closed = false;
    QLocalSocket socket; // last, so that it is gone before what its signals write to

    // The signals are connected before connecting, so nothing that arrives early is lost. The
    // connection itself completes asynchronously.
    explicit Client(const QString& path) {
        QObject::connect(&socket, &QLocalSocket::readyRead, [this] { answer += socket.readAll(); });
        QObject::connect(&socket, &QLocalSocket::disconnected, [this] { closed = true; });
        socket.connectToServer(path);
    }
    // Returns false if no connection exists within five seconds. Otherwise the bytes are only
    // queued; they go out as the event loop runs, which the QTRY_ macros and qWait do.
    bool send(const QByteArray& bytes) {
        if (!socket.waitForConnected(5000))
            return false;
        socket.write(bytes);
        return true;
    }
};

} // namespace

// Every test listens on the same socket path in one temporary folder, one receiver at a time.
// Receivers that the sender must wait on run in a thread of their own.
class tst_reading_handover : public QObject {
    Q_OBJECT

private:
    // Removed with the test object. initTestCase stops the run if it could not be created.
    QTemporaryDir folder;
    QString socketPath() const { return folder.filePath(QStringLiteral("zenthari.socket")); }

private slots:
    // Without a usable folder, none of the socket tests could listen.
    void initTestCase() { QVERIFY(folder.isValid()); }

    void framedPathsComeBackWhole_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("plain") << QStringLiteral("/home/asha/readings/asha.ved") << QByteArray();
        QTest::newRow("blanks and accents")
            << QStringLiteral("/home/chloé/My Readings/é ü.ved") << QByteArray("mutter-1a2b");
        QTest::newRow("line break in a name")
            << QStringLiteral("/tmp/odd\nname.ved") << QByteArray();
        QTest::newRow("beyond the BMP")
            << QStringLiteral("/tmp/\U0001F31F.ved") << QByteArray("kwin-4");
        // A slash plus 4095 characters is a 4096-byte path, the longest accepted, with a 1024-byte
        // token, the longest accepted. Both are one short of the lengths refused below.
        QTest::newRow("longest, longest token")
            << QLatin1Char('/') + QString(4095, QLatin1Char('a')) << QByteArray(1024, '~');
    }
    void framedPathsComeBackWhole() {
        QFETCH(QString, path);
        QFETCH(QByteArray, token);
        // An empty frame means refusal, so a good path must never yield one.
        const QByteArray frame = FrameRequest(path, token);
        QVERIFY(!frame.isEmpty());
        // The frame is compared byte for byte with the hand-built layout, which pins the wire
        // format and not just the round trip.
        QCOMPARE(frame, request(FileNames::ToNative(path), token));
        // Parsing the frame must give back the very path and token, with nothing left over.
        const Parsed parsed = ParseRequest(frame);
        QCOMPARE(parsed.state, State::Complete);
        QCOMPARE(parsed.path, path);
        QCOMPARE(parsed.activationToken, token);
        // Every cut of it is a good beginning that waits for the rest.
        for (qsizetype size = 0; size < frame.size(); ++size)
            QCOMPARE(ParseRequest(QByteArrayView(frame).first(size)).state, State::NeedMore);
    }

    void namesThatAreNoUtf8ComeBackByteForByte_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("Latin-1 accent") << QByteArray("/home/chlo\xe9/asha.ved");
        QTest::newRow("lone continuation byte") << QByteArray("/tmp/\x80.ved");
        QTest::newRow("overlong slash") << QByteArray("/tmp/\xc0\xaf.ved");
        QTest::newRow("encoded surrogate") << QByteArray("/tmp/\xed\xa0\x80.ved");
        QTest::newRow("cut sequence at the end") << QByteArray("/tmp/x\xc3");
    }
    void namesThatAreNoUtf8ComeBackByteForByte() {
        // A file name is bytes: the running copy must open the very file the start was given.
        QFETCH(QByteArray, name);
        // The request is built from raw bytes, so no QString conversion takes place on the sending
        // side.
        const Parsed parsed = ParseRequest(request(name));
        QCOMPARE(parsed.state, State::Complete);
        // Converting the parsed path back to native bytes must recover the exact name, even though
        // it is not valid UTF-8.
        QCOMPARE(FileNames::ToNative(parsed.path), name);
        // The reverse direction: a name decoded from native bytes must frame to the same raw
        // bytes.
        QCOMPARE(FrameRequest(FileNames::FromNative(name)), request(name));
    }

    void pathsThatCannotBeFramed_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        QTest::newRow("relative") << QStringLiteral("readings/asha.ved");
        QTest::newRow("NUL") << QStringLiteral("/tmp/a") + QChar(0) + QStringLiteral("b.ved");
        // A slash plus 4096 characters is 4097 bytes, one past the longest path.
        QTest::newRow("too long") << QLatin1Char('/') + QString(4096, QLatin1Char('a'));
        // In UTF-8 each é takes two bytes, so this 2049-character path is 4097 bytes: the limit
        // counts encoded bytes, not characters.
        QTest::newRow("too long as bytes") << QLatin1Char('/') + QString(2048, QChar(0xe9));
    }
    // A path that cannot be framed is refused whether or not a token comes with it.
    void pathsThatCannotBeFramed() {
        QFETCH(QString, path);
        QVERIFY(FrameRequest(path).isEmpty());
        QVERIFY(FrameRequest(path, "token").isEmpty());
    }

    void aTokenThatCannotTravelIsLeftOut_data() {
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("blank") << QByteArray("a b");
        QTest::newRow("line break") << QByteArray("a\nb");
        QTest::newRow("NUL") << QByteArray("a\0b", 3);
        QTest::newRow("not ASCII") << QByteArray("caf\xc3\xa9");
        // 1025 bytes is one past the longest token accepted.
        QTest::newRow("one too long") << QByteArray(1025, 'a');
    }
    void aTokenThatCannotTravelIsLeftOut() {
        // The reading still goes: the focus matters less than the file.
        QFETCH(QByteArray, token);
        QVERIFY(!ReadingHandOver::IsSendableToken(token));
        // The frame must equal the token-less request exactly: the bad token is dropped and the
        // path still travels.
        QCOMPARE(FrameRequest(QStringLiteral("/tmp/x.ved"), token), request("/tmp/x.ved"));
    }

    void hostileBytesAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = request("/tmp/x.ved");
        QTest::newRow("first byte wrong") << QByteArray("Y");
        QTest::newRow("web request") << QByteArray("GET / HTTP/1.0\r\n\r\n");
        QTest::newRow("lower-case magic") << QByteArray("ztho");
        // A body can never be empty, since it needs at least its two length fields.
        QTest::newRow("body length 0") << header(0);
        // A body of 8 holds only the two length fields and no path byte. It is refused from the
        // header alone.
        QTest::newRow("body without a path") << header(8);
        // 8 + 4096 + 1024 = 5128 is the largest body. One more is refused before any of the body
        // arrives.
        QTest::newRow("body one too many") << header(8 + 4096 + 1024 + 1);
        QTest::newRow("body 4 GiB") << header(0xffffffffu);
        // A declared path length of 0 is refused, even though the body length leaves room.
        QTest::newRow("path length 0") << header(9) + be32(0);
        QTest::newRow("path too long") << header(8 + 4097) + be32(4097);
        // Body 14 = 4 + 10 covers the path exactly, leaving no room for the token's four-byte
        // length.
        QTest::newRow("no room for the token's length") << header(14) + be32(11) + "/tmp/x.ved";
        // Body 18 = 4 + 10 + 4 leaves no byte for the announced one-byte token.
        QTest::newRow("token longer than the body")
            << header(18) + be32(10) + "/tmp/x.ved" + be32(1);
        // Body 20 leaves two token bytes, but the token's length says 1. The lengths must agree
        // exactly.
        QTest::newRow("token shorter than the body")
            << header(20) + be32(10) + "/tmp/x.ved" + be32(1) + "ab";
        QTest::newRow("token too long")
            << header(8 + 10 + 1025) + be32(10) + "/tmp/x.ved" + be32(1025);
        // This prefix stops after the first path byte: 'x' instead of '/' is refused at once, not
        // waited on.
        QTest::newRow("relative path, first byte") << header(13) + be32(5) + "x";
        // The NUL is the seventh of twelve path bytes. It is refused before the rest of the path
        // arrives.
        QTest::newRow("NUL inside, early") << header(20) + be32(12) + "/tmp/a" + '\0';
        QTest::newRow("NUL inside") << request(QByteArray("/tmp/a\0b.ved", 12));
        // chopped(2) drops "cd", so the request is incomplete. The blank already seen must make it
        // Invalid rather than NeedMore.
        QTest::newRow("blank in the token, early") << request("/tmp/x.ved", "ab cd").chopped(2);
        QTest::newRow("control character in the token") << request("/tmp/x.ved", "ab\x7f");
        // The body length is exact: any byte after a complete request spoils it, so a second
        // request cannot ride along.
        QTest::newRow("a byte after the request") << good + "x";
        QTest::newRow("two requests") << good + good;
    }
    // Every row must be judged Invalid; none may be NeedMore or Complete.
    void hostileBytesAreRefused() {
        QFETCH(QByteArray, bytes);
        QCOMPARE(ParseRequest(bytes).state, State::Invalid);
    }

    void otherVersionsAreNeverReadFurther_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("version");
        // What older copies sent: the path right after the length; the path alone as a field.
        QTest::newRow("version 1") << header(10, 1) + "/tmp/x.ved" << 1;
        QTest::newRow("version 2") << versionTwoRequest("/tmp/x.ved") << 2;
        // Just the magic and version byte 0. The version is judged at the fifth byte, before any
        // length is read.
        QTest::newRow("version 0, nothing more") << QByteArray("ZTHO\0", 5) << 0;
        // A later version with a field more: told apart at its fifth byte.
        QTest::newRow("version 4, a field more")
            << request("/tmp/x.ved", "token", 4) + be32(2) + "id" << 4;
        // The version byte 0xff is judged before the garbage after it.
        QTest::newRow("version 255, garbage after") << QByteArray("ZTHO\xff\xff\xff") << 255;
    }
    // Other versions are recognised but never interpreted further.
    void otherVersionsAreNeverReadFurther() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, version);
        const Parsed parsed = ParseRequest(bytes);
        QCOMPARE(parsed.state, State::OtherVersion);
        QCOMPARE(parsed.version, version);
        // Nothing after the version byte is taken from another version's request, so path and
        // token stay empty.
        QVERIFY(parsed.path.isEmpty());
        QVERIFY(parsed.activationToken.isEmpty());
    }

    void randomBytesNeverPassForARequest() {
        // Whatever random bytes are judged, a "complete" verdict must be a request this framing
        // writes for that very path.
        QRandomGenerator random(20261211);
        // The fixed seed makes every run judge the same 20000 inputs, so a failure can be
        // repeated.
        for (int round = 0; round < 20000; ++round) {
            // The length is drawn from 1 to 63, since the upper bound of bounded is exclusive.
            QByteArray bytes(random.bounded(1, 64), Qt::Uninitialized);
            for (char& c : bytes)
                c = char(random.bounded(256));
            // Odd rounds begin with the magic and version byte 3, so they reach the length checks.
            // For a three-byte array, all three bytes are replaced by these five, growing it to 5.
            if (round % 2)
                bytes.replace(0, qMin<qsizetype>(5, bytes.size()), QByteArray("ZTHO\x03", 5));
            const Parsed parsed = ParseRequest(bytes);
            // NeedMore and Invalid are both fine. Only a Complete verdict must reframe to the same
            // bytes, so no two byte strings parse to one request.
            if (parsed.state == State::Complete)
                QCOMPARE(FrameRequest(parsed.path, parsed.activationToken), bytes);
        }
    }

    void receiverTakesAGoodRequestAndAnswers() {
        // Each test makes its own receiver on the shared path.
        ReadingHandOver::Receiver receiver;
        QVERIFY(receiver.listen(socketPath()));
        // readingReceived carries the path first and the token second, as the checks below read
        // them.
        QSignalSpy received(&receiver, &ReadingHandOver::Receiver::readingReceived);

        Client client(socketPath());
        QVERIFY(client.send(request("/home/asha/x.ved")));
        // The receiver hangs up after answering, so waiting for the close ensures the whole answer
        // has arrived.
        QTRY_VERIFY(client.closed);
        QCOMPARE(client.answer, Taken);
        // The signal is waited for separately, since no order between it and the client's answer
        // is assumed.
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("/home/asha/x.ved"));
        // A request without a token reports an empty one.
        QVERIFY(received.at(0).at(1).toByteArray().isEmpty());

        // The desktop's activation token comes with its reading.
        Client withToken(socketPath());
        QVERIFY(withToken.send(request("/home/asha/y.ved", "weston-7f3a")));
        QTRY_COMPARE(received.size(), 2);
        QCOMPARE(received.at(1).at(0).toString(), QStringLiteral("/home/asha/y.ved"));
        QCOMPARE(received.at(1).at(1).toByteArray(), QByteArray("weston-7f3a"));
        // Here the signal comes first and the answer is waited for after, again assuming no order
        // between the two.
        QTRY_COMPARE(withToken.answer, Taken);
    }

    void aPeerOfAnotherVersionIsToldSo() {
        ReadingHandOver::Receiver receiver;
        QVERIFY(receiver.listen(socketPath()));
        QSignalSpy received(&receiver, &ReadingHandOver::Receiver::readingReceived);
        // A copy of the previous version, whose request would read as a cut one of this version.
        for (const QByteArray& older :
             {header(10, 1) + "/tmp/x.ved", versionTwoRequest("/tmp/x.ved")}) {
            // A fresh client for each older request, since the receiver closes the connection
            // after answering.
            Client client(socketPath());
            QVERIFY(client.send(older));
            QTRY_VERIFY(client.closed);
            QCOMPARE(client.answer,
                     ReadingHandOver::Answer(ReadingHandOver::AnswerCode::OtherVersion));
            // The answer's fifth byte carries the receiver's own version, at the same place as in
            // a request header, where an older sender can read it.
            QCOMPARE(client.answer.at(4), ReadingHandOver::Version);
        }
        // Gives a late signal time to show up before asserting that none came.
        QTest::qWait(50);
        QCOMPARE(received.size(), 0);
    }

    void aReadingIsTakenOnlyWhileItsSenderWaits() {
        ReadingHandOver::Receiver receiver;
        QVERIFY(receiver.listen(socketPath()));
        QSignalSpy received(&receiver, &ReadingHandOver::Receiver::readingReceived);

        // A sender that gave up: the whole request sent, then closed before the running copy
        // got to it (as while it was stopped or busy).
        const QByteArray address = QFile::encodeName(socketPath());
        // Zero-initialised, so the copied path is followed by a terminating NUL.
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        std::memcpy(where.sun_path, address.constData(), size_t(address.size()));
        // A plain POSIX socket, so the whole request can be sent and closed at once, without an
        // event loop.
        const int gaveUp = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QCOMPARE(::connect(gaveUp, reinterpret_cast<sockaddr*>(&where), sizeof where), 0);
        const QByteArray bytes = request("/tmp/gave-up.ved");
        // send returns the number of bytes queued, which must be the whole request.
        QCOMPARE(::send(gaveUp, bytes.constData(), size_t(bytes.size()), 0), bytes.size());
        ::close(gaveUp);
        // Time for the receiver to read the request and notice the closed connection. No reading
        // may be taken from it.
        QTest::qWait(300);
        QCOMPARE(received.size(), 0);

        // No room for more readings: the sender hears "busy" and nothing is taken.
        receiver.setRoomCheck([] { return false; });
        Client busy(socketPath());
        QVERIFY(busy.send(request("/tmp/busy.ved")));
        QTRY_VERIFY(busy.closed);
        QCOMPARE(busy.answer, ReadingHandOver::Answer(ReadingHandOver::AnswerCode::Busy));
        QTest::qWait(50);
        QCOMPARE(received.size(), 0);

        // With room again, the same kind of request is taken.
        receiver.setRoomCheck([] { return true; });
        Client waiting(socketPath());
        QVERIFY(waiting.send(request("/tmp/waiting.ved")));
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("/tmp/waiting.ved"));
        QTRY_COMPARE(waiting.answer, Taken);
    }

    void receiverDropsStrangersWithoutAnAnswer_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("garbage") << QByteArray("hello, is anybody there?");
        // The header declares a 1 GiB body, far past the 5128-byte maximum, and 1 MiB of slashes
        // follows it.
        QTest::newRow("huge") << header(1u << 30) + QByteArray(1 << 20, '/');
        QTest::newRow("zeros, 4 MiB") << QByteArray(4 << 20, '\0');
        QTest::newRow("request and more") << request("/tmp/x.ved") + "/tmp/y.ved";
        // left(11) cuts inside the path's length field: nine header bytes and two of its four.
        QTest::newRow("half, then silence") << request("/tmp/x.ved").left(11);
    }
    void receiverDropsStrangersWithoutAnAnswer() {
        QFETCH(QByteArray, bytes);
        // The second argument is 300 here. The row that stalls half way is only closed if the
        // receiver drops a silent peer itself, within QTRY's default five seconds.
        ReadingHandOver::Receiver receiver(nullptr, 300);
        QVERIFY(receiver.listen(socketPath()));
        QSignalSpy received(&receiver, &ReadingHandOver::Receiver::readingReceived);

        Client client(socketPath());
        QVERIFY(client.send(bytes));
        QTRY_VERIFY(client.closed);
        // Strangers get no answer at all, unlike peers of another version.
        QVERIFY(client.answer.isEmpty());
        QTest::qWait(50);
        QCOMPARE(received.size(), 0);
    }

    void aHangingPeerDoesNotBlockOthers() {
        // A limit this long keeps the receiver from dropping the hanging peer during the test.
        ReadingHandOver::Receiver receiver(nullptr, 60000);
        QVERIFY(receiver.listen(socketPath()));
        QSignalSpy received(&receiver, &ReadingHandOver::Receiver::readingReceived);

        Client hanging(socketPath());
        // Twelve bytes: the header and three of the path length's four, a valid beginning that
        // never finishes.
        QVERIFY(hanging.send(request("/tmp/x.ved").left(12)));
        {
            // One that dies half way leaves nothing behind.
            Client dying(socketPath());
            // Like the hanging client, it stops inside the path length, and it is destroyed at the
            // end of the block.
            QVERIFY(dying.send(request("/tmp/y.ved").left(12)));
            // Makes sure the bytes left before the client is destroyed.
            QVERIFY(dying.socket.waitForBytesWritten(5000));
        }
        Client good(socketPath());
        QVERIFY(good.send(request("/tmp/z.ved")));
        QTRY_VERIFY(good.closed);
        QCOMPARE(good.answer, Taken);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("/tmp/z.ved"));
        // The good request was served while the hanging one was still open, not by dropping it.
        QVERIFY(!hanging.closed);
    }

    void idleConnectionsCannotKeepAHandOverOut() {
        ReadingHandOver::Receiver receiver(nullptr, 60000);
        QVERIFY(receiver.listen(socketPath()));
        QSignalSpy received(&receiver, &ReadingHandOver::Receiver::readingReceived);

        // Far more idle connections than are read at once, each with a greeting and no more.
        std::vector<std::unique_ptr<Client>> idle;
        // Three times as many connections as are read at once. Each sends just the first two magic
        // bytes, a beginning that waits for more.
        for (int i = 0; i < 3 * ReadingHandOver::Receiver::MaxConnections; ++i) {
            idle.push_back(std::make_unique<Client>(socketPath()));
            QVERIFY(idle.back()->send("ZT"));
        }
        // Lets the receiver accept the idle connections before the good one arrives.
        QTest::qWait(200);
        Client good(socketPath());
        QVERIFY(good.send(request("/tmp/x.ved")));
        QTRY_COMPARE(good.answer, Taken);
        QTRY_COMPARE(received.size(), 1);
        // The oldest made room; the newest are still being waited for.
        QTRY_VERIFY(idle.front()->closed);
        // The newest idle connection is still open, so room is made from the oldest first.
        QVERIFY(!idle.back()->closed);
    }

    void theSocketIsTheUsersAlone() {
        ReadingHandOver::Receiver receiver;
        // What a killed copy left behind is replaced.
        QFile left(socketPath());
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.close();
        QVERIFY(receiver.listen(socketPath()));
        // lstat, not stat, so that the path itself must be the socket and not a link to one.
        struct stat status {};
        QCOMPARE(lstat(QFile::encodeName(socketPath()).constData(), &status), 0);
        QVERIFY(S_ISSOCK(status.st_mode));
        QCOMPARE(status.st_uid, geteuid());
        // No permission bits for group or others.
        QCOMPARE(status.st_mode & 0077, mode_t(0));
        // The owner can read and write.
        QVERIFY((status.st_mode & 0600) == 0600);
        receiver.close();
        // Closing removes the socket file.
        QVERIFY(!QFile::exists(socketPath()));

        // Not in a folder that others may enter.
        QTemporaryDir shared;
        // Owner rwx plus execute for others (0701): others can pass through the folder, so it is
        // not private.
        QVERIFY(QFile::setPermissions(shared.path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ExeOther));
        QVERIFY(!ReadingHandOver::IsPrivateFolder(shared.path()));
        QString why;
        // The reason for the refusal is returned through the second argument.
        QVERIFY(!receiver.listen(shared.filePath(QStringLiteral("zenthari.socket")), &why));
        QVERIFY2(why.contains("not private"), qPrintable(why));
        // A refused listen leaves no socket behind.
        QVERIFY(!QFile::exists(shared.filePath(QStringLiteral("zenthari.socket"))));
        // The folder used by the other tests must pass the same check.
        QVERIFY(ReadingHandOver::IsPrivateFolder(folder.path()));
    }

    void senderHandsOverToAReceiverInAnotherCopy() {
        // The receiver in a thread of its own stands in for the running copy, since the sender
        // waits for the answer.
        QThread running;
        // Allocated on the heap and destroyed by deleteLater once its thread finishes, so it dies
        // in its own thread.
        auto* receiver = new ReadingHandOver::Receiver;
        receiver->moveToThread(&running);
        connect(&running, &QThread::finished, receiver, &QObject::deleteLater);
        QStringList received;
        // With this test object as context, the lambda runs queued in the test thread, so only the
        // test thread touches received. The QTRY_ macros deliver those calls.
        connect(receiver, &ReadingHandOver::Receiver::readingReceived, this,
                [&received](const QString& path) { received << path; });
        running.start();
        bool listening = false;
        // listen must run in the receiver's thread. The blocking call returns only after it has,
        // so listening holds its result.
        QMetaObject::invokeMethod(
            receiver, [&] { listening = receiver->listen(socketPath()); },
            Qt::BlockingQueuedConnection);
        QVERIFY(listening);

        // Send blocks until the answer arrives, which is why the receiver cannot share this
        // thread.
        const ReadingHandOver::SendResult sent =
            ReadingHandOver::Send(socketPath(), QStringLiteral("/home/asha/y.ved"));
        QVERIFY2(sent.taken, qPrintable(sent.reason));
        QTRY_COMPARE(received, QStringList{QStringLiteral("/home/asha/y.ved")});
        // A path that cannot be framed is not sent at all.
        const ReadingHandOver::SendResult relative =
            ReadingHandOver::Send(socketPath(), QStringLiteral("relative.ved"));
        // Refused before anything is sent, with a reason naming the rule.
        QVERIFY(!relative.taken);
        QVERIFY2(relative.reason.contains("absolute"), qPrintable(relative.reason));
        QTest::qWait(50);
        QCOMPARE(received.size(), 1);

        // While the running copy has no room, the sender tries again until there is.
        int refusals = 0;
        // The check is installed from the receiver's thread. It refuses three times and accepts on
        // the fourth call, so the receiver answers Busy three times before taking the reading.
        QMetaObject::invokeMethod(
            receiver, [&] { receiver->setRoomCheck([&refusals] { return ++refusals > 3; }); },
            Qt::BlockingQueuedConnection);
        const ReadingHandOver::SendResult later =
            ReadingHandOver::Send(socketPath(), QStringLiteral("/home/asha/z.ved"));
        QVERIFY2(later.taken, qPrintable(later.reason));
        QTRY_COMPARE(received.size(), 2);
        // Exactly four checks: three refusals and the one that let the reading in, so the sender
        // tried four times.
        QCOMPARE(refusals, 4);

        // Quitting the thread triggers the deleteLater connected above; wait lets it finish.
        running.quit();
        QVERIFY(running.wait(5000));
    }

    void aLongRuntimeFolderStillGetsASocket() {
        // Deeper than a socket address can name: 107 bytes at most.
        QString deep = folder.path();
        // Folder names are added until the path is at least 140 bytes, beyond what a socket
        // address can hold.
        while (QFile::encodeName(deep).size() < 140)
            deep += QStringLiteral("/a-rather-long-folder-name");
        QVERIFY(QDir().mkpath(deep));
        // Owner-only permissions, so the deep folder passes the private-folder check.
        QVERIFY(QFile::setPermissions(deep, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner));
        const QString path = deep + QStringLiteral("/zenthari.socket");

        QThread running;
        auto* receiver = new ReadingHandOver::Receiver;
        receiver->moveToThread(&running);
        connect(&running, &QThread::finished, receiver, &QObject::deleteLater);
        QStringList received;
        connect(receiver, &ReadingHandOver::Receiver::readingReceived, this,
                [&received](const QString& p) { received << p; });
        running.start();
        bool listening = false;
        QMetaObject::invokeMethod(
            receiver, [&] { listening = receiver->listen(path); }, Qt::BlockingQueuedConnection);
        QVERIFY(listening);
        struct stat status {};
        // A socket exists at the long path itself, even though a socket address cannot name it in
        // full.
        QCOMPARE(lstat(QFile::encodeName(path).constData(), &status), 0);
        QVERIFY(S_ISSOCK(status.st_mode));

        const ReadingHandOver::SendResult sent =
            ReadingHandOver::Send(path, QStringLiteral("/home/asha/deep.ved"));
        QVERIFY2(sent.taken, qPrintable(sent.reason));
        QTRY_COMPARE(received, QStringList{QStringLiteral("/home/asha/deep.ved")});
        running.quit();
        QVERIFY(running.wait(5000));
    }

    void aSenderIsToldWhenTheRunningCopyIsAnotherVersion() {
        QThread running;
        // A plain server that acts as a receiver of a later version: it answers at once and hangs
        // up.
        auto* newer = new QLocalServer;
        newer->moveToThread(&running);
        connect(&running, &QThread::finished, newer, &QObject::deleteLater);
        connect(newer, &QLocalServer::newConnection, newer, [newer] {
            QLocalSocket* peer = newer->nextPendingConnection();
            // Six bytes, with version byte 4 at index 4, where the sender reads the receiver's
            // version.
            peer->write(QByteArray("ZTHO\x04V", 6));
            peer->flush();
            peer->disconnectFromServer();
        });
        running.start();
        const QString path = folder.filePath(QStringLiteral("newer.socket"));
        bool listening = false;
        QMetaObject::invokeMethod(
            newer,
            [&] {
                // Owner-only access, as for the receiver's own socket.
                newer->setSocketOptions(QLocalServer::UserAccessOption);
                listening = newer->listen(path);
            },
            Qt::BlockingQueuedConnection);
        QVERIFY(listening);
        const ReadingHandOver::SendResult sent =
            ReadingHandOver::Send(path, QStringLiteral("/tmp/x.ved"), 3000);
        QVERIFY(!sent.taken);
        // The reason names both the running copy's version and the sender's own.
        QVERIFY2(sent.reason.contains("hand-over version 4, this one 3"), qPrintable(sent.reason));
        running.quit();
        QVERIFY(running.wait(5000));
    }

    void senderGivesUpOnSilenceAndOnNobody() {
        // Nobody listening: not taken once the time limit has passed, and said why.
        const ReadingHandOver::SendResult nobody = ReadingHandOver::Send(
            folder.filePath(QStringLiteral("nobody.socket")), QStringLiteral("/tmp/x.ved"), 300);
        QVERIFY(!nobody.taken);
        QVERIFY2(nobody.reason.contains("no socket"), qPrintable(nobody.reason));

        // A server that takes the connection and never answers: false at the time limit.
        QThread running;
        // Accepts connections but never reads or writes.
        auto* silent = new QLocalServer;
        silent->moveToThread(&running);
        connect(&running, &QThread::finished, silent, &QObject::deleteLater);
        running.start();
        const QString path = folder.filePath(QStringLiteral("silent.socket"));
        bool listening = false;
        QMetaObject::invokeMethod(
            silent,
            [&] {
                silent->setSocketOptions(QLocalServer::UserAccessOption);
                listening = silent->listen(path);
            },
            Qt::BlockingQueuedConnection);
        QVERIFY(listening);
        // Measures whether Send keeps to its limit.
        QElapsedTimer timer;
        timer.start();
        const ReadingHandOver::SendResult silence =
            ReadingHandOver::Send(path, QStringLiteral("/tmp/x.ved"), 500);
        QVERIFY(!silence.taken);
        QVERIFY2(silence.reason.contains("did not take the reading within 0.5 s"),
                 qPrintable(silence.reason));
        // Far under four seconds, so the limit is kept even when the peer never answers.
        QVERIFY(timer.elapsed() < 4000);
        running.quit();
        QVERIFY(running.wait(5000));
    }
};

// A test main without a GUI. The moc include below is required because the Q_OBJECT class is
// defined in this .cpp file.
QTEST_GUILESS_MAIN(tst_reading_handover)
#include "tst_reading_handover.moc"
