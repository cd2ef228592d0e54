// The hand-over of a saved reading from a later start to the running copy: the framing as a
// plain function fed good, cut and hostile bytes, the receiver with real local sockets, and the
// sender against a receiver running in another thread. The same with real processes is in
// tests/scripts/test_shell_handover_strangers.sh.

#include "io/ReadingHandOver.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using ReadingHandOver::FrameRequest;
using ReadingHandOver::Parsed;
using ReadingHandOver::ParseRequest;
using State = ReadingHandOver::Parsed::State;

Q_DECLARE_METATYPE(State)

namespace {

QByteArray header(quint32 length, char version = ReadingHandOver::Version) {
    QByteArray bytes("ZTHO");
    bytes.append(version);
    char be[4];
    qToBigEndian(length, be);
    bytes.append(be, 4);
    return bytes;
}

QByteArray request(const QByteArray& path) {
    return header(quint32(path.size())) + path;
}

// A client on the receiver's socket that sends bytes and records what comes back.
struct Client {
    QByteArray answer;
    bool closed = false;
    QLocalSocket socket; // last, so that it is gone before what its signals write to

    explicit Client(const QString& path) {
        QObject::connect(&socket, &QLocalSocket::readyRead, [this] { answer += socket.readAll(); });
        QObject::connect(&socket, &QLocalSocket::disconnected, [this] { closed = true; });
        socket.connectToServer(path);
    }
    bool send(const QByteArray& bytes) {
        if (!socket.waitForConnected(5000))
            return false;
        socket.write(bytes);
        return true;
    }
};

} // namespace

class tst_reading_handover : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;
    QString socketPath() const { return folder.filePath(QStringLiteral("zenthari.socket")); }

private slots:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void framedPathsComeBackWhole_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << QStringLiteral("/home/asha/readings/asha.ved");
        QTest::newRow("blanks and accents") << QStringLiteral("/home/chloé/My Readings/é ü.ved");
        QTest::newRow("line break in a name") << QStringLiteral("/tmp/odd\nname.ved");
        QTest::newRow("beyond the BMP") << QStringLiteral("/tmp/\U0001F31F.ved");
        QTest::newRow("longest") << QLatin1Char('/') + QString(4095, QLatin1Char('a'));
    }
    void framedPathsComeBackWhole() {
        QFETCH(QString, path);
        const QByteArray frame = FrameRequest(path);
        QVERIFY(!frame.isEmpty());
        const Parsed parsed = ParseRequest(frame);
        QCOMPARE(parsed.state, State::Complete);
        QCOMPARE(parsed.path, path);
        // Every cut of it is a good beginning that waits for the rest.
        for (qsizetype size = 0; size < frame.size(); ++size)
            QCOMPARE(ParseRequest(QByteArrayView(frame).first(size)).state, State::NeedMore);
    }

    void pathsThatCannotBeFramed_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        QTest::newRow("relative") << QStringLiteral("readings/asha.ved");
        QTest::newRow("NUL") << QStringLiteral("/tmp/a") + QChar(0) + QStringLiteral("b.ved");
        QTest::newRow("too long") << QLatin1Char('/') + QString(4096, QLatin1Char('a'));
        QTest::newRow("too long in UTF-8") << QLatin1Char('/') + QString(2048, QChar(0xe9));
    }
    void pathsThatCannotBeFramed() {
        QFETCH(QString, path);
        QVERIFY(FrameRequest(path).isEmpty());
    }

    void hostileBytesAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = request("/tmp/x.ved");
        QTest::newRow("first byte wrong") << QByteArray("Y");
        QTest::newRow("web request") << QByteArray("GET / HTTP/1.0\r\n\r\n");
        QTest::newRow("lower-case magic") << QByteArray("ztho");
        QTest::newRow("version 0") << header(10, 0);
        QTest::newRow("version 2, however well formed") << header(10, 2) + "/tmp/x.ved";
        QTest::newRow("length 0") << header(0);
        QTest::newRow("length one too many") << header(4097);
        QTest::newRow("length 4 GiB") << header(0xffffffffu);
        QTest::newRow("relative path, first byte") << header(5) + "x";
        QTest::newRow("NUL inside") << request(QByteArray("/tmp/a\0b.ved", 12));
        QTest::newRow("lone continuation byte") << request("/tmp/\x80.ved");
        QTest::newRow("overlong slash") << request("/tmp/\xc0\xaf.ved");
        QTest::newRow("encoded surrogate") << request("/tmp/\xed\xa0\x80.ved");
        QTest::newRow("cut sequence at the end") << request("/tmp/x\xc3");
        QTest::newRow("a byte after the request") << good + "x";
        QTest::newRow("two requests") << good + good;
    }
    void hostileBytesAreRefused() {
        QFETCH(QByteArray, bytes);
        QCOMPARE(ParseRequest(bytes).state, State::Invalid);
    }

    void randomBytesNeverPassForARequest() {
        // Whatever random bytes are judged, a "complete" verdict must be a request this framing
        // writes for that very path.
        QRandomGenerator random(20261211);
        for (int round = 0; round < 20000; ++round) {
            QByteArray bytes(random.bounded(1, 64), Qt::Uninitialized);
            for (char& c : bytes)
                c = char(random.bounded(256));
            if (round % 2)
                bytes.replace(0, qMin<qsizetype>(5, bytes.size()), QByteArray("ZTHO\x01", 5));
            const Parsed parsed = ParseRequest(bytes);
            if (parsed.state == State::Complete)
                QCOMPARE(FrameRequest(parsed.path), bytes);
        }
    }

    void receiverTakesAGoodRequestAndAnswers() {
        ReadingHandOver::Receiver receiver;
        QVERIFY(receiver.listen(socketPath()));
        QSignalSpy received(&receiver, &ReadingHandOver::Receiver::readingReceived);

        Client client(socketPath());
        QVERIFY(client.send(request("/home/asha/x.ved")));
        QTRY_VERIFY(client.closed);
        QCOMPARE(client.answer, ReadingHandOver::Accepted);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("/home/asha/x.ved"));
    }

    void receiverDropsStrangersWithoutAnAnswer_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("garbage") << QByteArray("hello, is anybody there?");
        QTest::newRow("huge") << header(1u << 30) + QByteArray(1 << 20, '/');
        QTest::newRow("zeros, 4 MiB") << QByteArray(4 << 20, '\0');
        QTest::newRow("other version") << header(10, 7) + "/tmp/x.ved";
        QTest::newRow("request and more") << request("/tmp/x.ved") + "/tmp/y.ved";
        QTest::newRow("half, then silence") << request("/tmp/x.ved").left(11);
    }
    void receiverDropsStrangersWithoutAnAnswer() {
        QFETCH(QByteArray, bytes);
        ReadingHandOver::Receiver receiver;
        receiver.setPeerTimeLimit(300);
        QVERIFY(receiver.listen(socketPath()));
        QSignalSpy received(&receiver, &ReadingHandOver::Receiver::readingReceived);

        Client client(socketPath());
        QVERIFY(client.send(bytes));
        QTRY_VERIFY(client.closed);
        QVERIFY(client.answer.isEmpty());
        QTest::qWait(50);
        QCOMPARE(received.size(), 0);
    }

    void aHangingPeerDoesNotBlockOthers() {
        ReadingHandOver::Receiver receiver;
        receiver.setPeerTimeLimit(60000);
        QVERIFY(receiver.listen(socketPath()));
        QSignalSpy received(&receiver, &ReadingHandOver::Receiver::readingReceived);

        Client hanging(socketPath());
        QVERIFY(hanging.send(request("/tmp/x.ved").left(12)));
        {
            // One that dies half way leaves nothing behind.
            Client dying(socketPath());
            QVERIFY(dying.send(request("/tmp/y.ved").left(12)));
            QVERIFY(dying.socket.waitForBytesWritten(5000));
        }
        Client good(socketPath());
        QVERIFY(good.send(request("/tmp/z.ved")));
        QTRY_VERIFY(good.closed);
        QCOMPARE(good.answer, ReadingHandOver::Accepted);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("/tmp/z.ved"));
        QVERIFY(!hanging.closed);
    }

    void tooManyConnectionsAreTurnedAway() {
        ReadingHandOver::Receiver receiver;
        receiver.setPeerTimeLimit(400);
        QVERIFY(receiver.listen(socketPath()));
        QSignalSpy received(&receiver, &ReadingHandOver::Receiver::readingReceived);

        std::vector<std::unique_ptr<Client>> silent;
        for (int i = 0; i < ReadingHandOver::Receiver::MaxConnections; ++i) {
            silent.push_back(std::make_unique<Client>(socketPath()));
            QVERIFY(silent.back()->send("Z"));
        }
        QTest::qWait(100);
        Client extra(socketPath());
        QVERIFY(extra.send(request("/tmp/x.ved")));
        QTRY_VERIFY(extra.closed);
        QVERIFY(extra.answer.isEmpty());
        // Once the silent ones are dropped there is room again.
        for (const auto& client : silent)
            QTRY_VERIFY(client->closed);
        Client later(socketPath());
        QVERIFY(later.send(request("/tmp/x.ved")));
        QTRY_COMPARE(later.answer, ReadingHandOver::Accepted);
        QTRY_COMPARE(received.size(), 1);
    }

    void theSocketIsTheUsersAlone() {
        ReadingHandOver::Receiver receiver;
        // What a killed copy left behind is replaced.
        QFile left(socketPath());
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.close();
        QVERIFY(receiver.listen(socketPath()));
        struct stat status {};
        QCOMPARE(lstat(QFile::encodeName(socketPath()).constData(), &status), 0);
        QVERIFY(S_ISSOCK(status.st_mode));
        QCOMPARE(status.st_uid, geteuid());
        QCOMPARE(status.st_mode & 0077, mode_t(0));
        QVERIFY((status.st_mode & 0600) == 0600);
        receiver.close();
        QVERIFY(!QFile::exists(socketPath()));

        // Not in a folder that others may enter.
        QTemporaryDir shared;
        QVERIFY(QFile::setPermissions(shared.path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ExeOther));
        QVERIFY(!ReadingHandOver::IsPrivateFolder(shared.path()));
        QVERIFY(!receiver.listen(shared.filePath(QStringLiteral("zenthari.socket"))));
        QVERIFY(!QFile::exists(shared.filePath(QStringLiteral("zenthari.socket"))));
        QVERIFY(ReadingHandOver::IsPrivateFolder(folder.path()));
    }

    void senderHandsOverToAReceiverInAnotherCopy() {
        // The receiver in a thread of its own stands in for the running copy, since the sender
        // waits for the answer.
        QThread running;
        auto* receiver = new ReadingHandOver::Receiver;
        receiver->moveToThread(&running);
        connect(&running, &QThread::finished, receiver, &QObject::deleteLater);
        QStringList received;
        connect(receiver, &ReadingHandOver::Receiver::readingReceived, this,
                [&received](const QString& path) { received << path; });
        running.start();
        bool listening = false;
        QMetaObject::invokeMethod(
            receiver, [&] { listening = receiver->listen(socketPath()); },
            Qt::BlockingQueuedConnection);
        QVERIFY(listening);

        QVERIFY(ReadingHandOver::Send(socketPath(), QStringLiteral("/home/asha/y.ved")));
        QTRY_COMPARE(received, QStringList{QStringLiteral("/home/asha/y.ved")});
        // A path that cannot be framed is not sent at all.
        QVERIFY(!ReadingHandOver::Send(socketPath(), QStringLiteral("relative.ved")));
        QTest::qWait(50);
        QCOMPARE(received.size(), 1);

        running.quit();
        QVERIFY(running.wait(5000));
    }

    void senderGivesUpOnSilenceAndOnNobody() {
        // Nobody listening: false once the short grace for a copy still starting has passed.
        QVERIFY(!ReadingHandOver::Send(folder.filePath(QStringLiteral("nobody.socket")),
                                       QStringLiteral("/tmp/x.ved"), 300));

        // A server that takes the connection and never answers: false at the time limit.
        QThread running;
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
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!ReadingHandOver::Send(path, QStringLiteral("/tmp/x.ved"), 500));
        QVERIFY(timer.elapsed() < 4000);
        running.quit();
        QVERIFY(running.wait(5000));
    }
};

QTEST_GUILESS_MAIN(tst_reading_handover)
#include "tst_reading_handover.moc"
