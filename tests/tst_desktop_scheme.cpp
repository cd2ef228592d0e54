// How the program learns the desktop's colour choice where Qt cannot tell it (Qt 6.4): from the
// freedesktop settings portal on the session bus. Here the portal is a stand-in on a private bus
// of the test's own, answering as each case tells it; and the style a person asks for with
// QT_STYLE_OVERRIDE is the one the program dresses in.
#include "ui/shared/DesktopColourScheme.h"
#include "ui/shared/Theme.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QProxyStyle>
#include <QStyle>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");

// Answer selects how Read replies: the value doubly wrapped, singly wrapped, as a string, as a
// D-Bus error, or not at all.
enum class Answer { Wrapped, Bare, Text, Error, Silence };

} // namespace

// The settings portal's Read, as real portals answer it (the value wrapped in a variant once
// more than it is), and as broken or slow ones might.
class StandInPortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // Sets the next reply and clears the call record, so each case sees only the calls it caused
    // itself.
    void answerWith(Answer answer, uint value) {
        const QMutexLocker lock(&mutex_);
        answer_ = answer;
        value_ = value;
        asked_.clear();
    }
    QStringList asked() const {
        const QMutexLocker lock(&mutex_);
        return asked_;
    }

public slots:
    // Runs on the portal thread while the test thread reads asked(), so every access to the state
    // is under the mutex. Each call is recorded as "namespace key" before any reply is chosen.
    QDBusVariant Read(const QString& space, const QString& key) {
        const QMutexLocker lock(&mutex_);
        asked_ << space + QLatin1Char(' ') + key;
        switch (answer_) {
        case Answer::Wrapped:
            // The value is nested in a QDBusVariant inside another variant, so on the wire a
            // variant holds a variant that holds the uint.
            return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant(value_))));
        case Answer::Bare:
            return QDBusVariant(QVariant(value_));
        case Answer::Text:
            return QDBusVariant(QVariant(QString::number(value_)));
        case Answer::Error:
            // The error reply goes out at once. Once a reply has been sent from the slot, the
            // returned value is not sent.
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Requested setting not found"));
            return {};
        case Answer::Silence:
            // With a delayed reply and no later answer, the caller gets nothing back and must give
            // up on its own timeout.
            setDelayedReply(true);
            return {};
        }
        return {};
    }

private:
    // This is mutable so that the const asked() can lock it.
    mutable QMutex mutex_;
    Answer answer_ = Answer::Wrapped;
    uint value_ = 0;
    QStringList asked_;
};

class DesktopSchemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void portalAnswers_data();
    void portalAnswers();
    void noPortalOnTheBus();
    void noBusAtAll();
    void styleOverrideIsHonoured_data();
    void styleOverrideIsHonoured();

private:
    QTemporaryDir dir_;
    // The private dbus-daemon runs as a child process. Its printed address is kept in address_ so
    // every connection in the test can reach it.
    QProcess bus_;
    QString address_;
    QThread portalThread_;
    StandInPortal* portal_ = nullptr;
};

void DesktopSchemeTest::initTestCase() {
    QVERIFY(dir_.isValid());
    // A bus of the test's own that starts nothing on demand, so that no real portal answers.
    const QString config = dir_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                              "Configuration 1.0//EN\" "
                              "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
                              "<auth>EXTERNAL</auth><policy context=\"default\">"
                              "<allow send_destination=\"*\"/><allow receive_sender=\"*\"/>"
                              "<allow own=\"*\"/></policy></busconfig>\n")
                   .arg(dir_.path())
                   .toUtf8());
    file.close();
    // --nofork keeps the daemon as the child QProcess tracks, and --print-address writes its
    // address as one line on standard output.
    bus_.start(QStringLiteral("dbus-daemon"),
               {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                QStringLiteral("--print-address")});
    QVERIFY2(bus_.waitForStarted(10000), "dbus-daemon could not be started");
    QTRY_VERIFY_WITH_TIMEOUT(bus_.canReadLine(), 10000);
    // The first output line is the bus address. The trailing newline is trimmed before it is used.
    address_ = QString::fromUtf8(bus_.readLine()).trimmed();
    QVERIFY(!address_.isEmpty());

    // The portal answers from a thread of its own, as the program waits blocked for it.
    QDBusConnection portalSide = QDBusConnection::connectToBus(address_, QStringLiteral("portal"));
    QVERIFY(portalSide.isConnected());
    portal_ = new StandInPortal;
    QVERIFY(portalSide.registerObject(PortalPath, portal_, QDBusConnection::ExportAllSlots));
    // The object is registered first and then moved to the thread, so its slots are delivered on
    // portalThread_.
    portal_->moveToThread(&portalThread_);
    connect(&portalThread_, &QThread::finished, portal_, &QObject::deleteLater);
    portalThread_.start();
    // The name is claimed only once the object and its thread are ready, so no call can reach a
    // name without an object behind it.
    QVERIFY(portalSide.registerService(PortalService));
}

// Teardown runs in this order: the object is unexported before its thread stops and deletes it,
// the named connections are dropped, the thread is stopped, and then the daemon is ended, with
// kill as a fallback after five seconds.
void DesktopSchemeTest::cleanupTestCase() {
    QDBusConnection::connectToBus(address_, QStringLiteral("portal")).unregisterObject(PortalPath);
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop"));
    portalThread_.quit();
    portalThread_.wait();
    bus_.terminate();
    if (!bus_.waitForFinished(5000))
        bus_.kill();
    qunsetenv("QT_STYLE_OVERRIDE");
}

// The answer kind travels as an int because Answer is not a registered metatype.
void DesktopSchemeTest::portalAnswers_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<uint>("value");
    QTest::addColumn<bool>("dark");
    QTest::newRow("prefer dark") << int(Answer::Wrapped) << 1u << true;
    QTest::newRow("prefer dark, unwrapped") << int(Answer::Bare) << 1u << true;
    QTest::newRow("prefer light") << int(Answer::Wrapped) << 2u << false;
    QTest::newRow("no preference") << int(Answer::Wrapped) << 0u << false;
    QTest::newRow("a value it does not know") << int(Answer::Wrapped) << 7u << false;
    QTest::newRow("the number as text") << int(Answer::Text) << 1u << false;
    QTest::newRow("no such setting") << int(Answer::Error) << 1u << false;
    // The 300 ms wait in portalAnswers bounds this row. The program must treat the missing reply
    // as Light.
    QTest::newRow("no answer in time") << int(Answer::Silence) << 1u << false;
}

void DesktopSchemeTest::portalAnswers() {
    QFETCH(int, answer);
    QFETCH(uint, value);
    QFETCH(bool, dark);
    portal_->answerWith(Answer(answer), value);
    // Asking again for the named connection "desktop" returns the one already open, so every row
    // shares it.
    const QDBusConnection desktop =
        QDBusConnection::connectToBus(address_, QStringLiteral("desktop"));
    QVERIFY(desktop.isConnected());
    QCOMPARE(Theme::PortalScheme(desktop, 300), dark ? Theme::Scheme::Dark : Theme::Scheme::Light);
    // The portal must have been asked exactly once, for the appearance color-scheme key, whatever
    // it answered.
    QCOMPARE(portal_->asked(),
             QStringList{QStringLiteral("org.freedesktop.appearance color-scheme")});
}

void DesktopSchemeTest::noPortalOnTheBus() {
    QDBusConnection portalSide = QDBusConnection::connectToBus(address_, QStringLiteral("portal"));
    QVERIFY(portalSide.unregisterService(PortalService));
    portal_->answerWith(Answer::Wrapped, 1);
    const QDBusConnection desktop =
        QDBusConnection::connectToBus(address_, QStringLiteral("desktop"));
    QCOMPARE(Theme::PortalScheme(desktop, 300), Theme::Scheme::Light);
    QVERIFY(portal_->asked().isEmpty());
    // The name is claimed again so later tests find the portal.
    QVERIFY(portalSide.registerService(PortalService));
}

void DesktopSchemeTest::noBusAtAll() {
    // The socket path does not exist, so the connection fails. PortalScheme must still return
    // Light.
    const QDBusConnection none = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=") + dir_.filePath(QStringLiteral("no-bus-here")),
        QStringLiteral("none"));
    QVERIFY(!none.isConnected());
    QCOMPARE(Theme::PortalScheme(none, 300), Theme::Scheme::Light);
    // This drops the failed named connection so its name is not left registered.
    QDBusConnection::disconnectFromBus(QStringLiteral("none"));
}

void DesktopSchemeTest::styleOverrideIsHonoured_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("style");
    // The null QString marks the row in which the variable is unset rather than set to an empty
    // value.
    QTest::newRow("none asked") << QString() << QStringLiteral("fusion");
    QTest::newRow("windows") << QStringLiteral("windows") << QStringLiteral("windows");
    QTest::newRow("Windows, in capitals") << QStringLiteral("Windows") << QStringLiteral("windows");
    QTest::newRow("a style that is not there")
        << QStringLiteral("nonesuch") << QStringLiteral("fusion");
}

void DesktopSchemeTest::styleOverrideIsHonoured() {
    QFETCH(QString, asked);
    QFETCH(QString, style);
    // isNull separates "unset" from an empty string, and only the null row removes the variable.
    if (asked.isNull())
        qunsetenv("QT_STYLE_OVERRIDE");
    else
        qputenv("QT_STYLE_OVERRIDE", asked.toUtf8());
    Theme::Apply(Theme::Scheme::Dark);
    // Theme::Apply installs a QProxyStyle. Its base style is the requested one, matched without
    // regard to case, or fusion when the request names no available style.
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(proxy);
    QCOMPARE(proxy->baseStyle()->name().toLower(), style);
    // The colours are the program's whatever the style.
    QCOMPARE(QApplication::palette().color(QPalette::Window), Theme::Paper);
    QCOMPARE(Theme::InForce(), Theme::Scheme::Dark);
}

// A full QApplication is created because styles and palettes need one.
QTEST_MAIN(DesktopSchemeTest)
#include "tst_desktop_scheme.moc"
