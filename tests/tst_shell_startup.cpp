// Start-up inside one process: the one-copy check. The check across
// two real processes is in tests/scripts/test_shell_single_instance.sh.

#include "app/StartUp.h"
#include "io/SingleInstance.h"
#include "tests/support/TestSupport.h"
#include "ui/shared/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// Each case starts holding no lock and with no recorded messages, through init() and cleanup().
class tst_shell_startup : public QObject {
    Q_OBJECT

private:
    // Given as XDG_RUNTIME_DIR, so lock and socket files land here instead of the user's runtime
    // folder.
    QTemporaryDir runtime;

private slots:
    void initTestCase() {
        QVERIFY(runtime.isValid());
        // Set before any lock path is computed; lockLivesInTheUsersRuntimeFolder expects the lock
        // in this folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        TestSupport::isolate();
    }

    void init() { MessageBox::clearShownMessages(); }

    // Drops any lock a case took, so the next case can take it fresh.
    void cleanup() { SingleInstance::Release(); }

    // Each row pairs the lines Qt printed and the platform asked for with parts the explanation
    // must contain.
    void aDisplayThatCannotBeOpenedIsNamedWithWhatIsMissing_data() {
        QTest::addColumn<QStringList>("qtSaid");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QStringList>("expected");
        // The last line Qt prints whenever no platform plugin could be started.
        const QString fatal = "This application failed to start because no Qt platform plugin "
                              "could be initialized.";
        // Qt's wording for a plugin it cannot find, with an empty plugin path.
        const auto notFound = [](const char* plugin) {
            return QStringLiteral("Could not find the Qt platform plugin \"%1\" in \"\"")
                .arg(QLatin1String(plugin));
        };
        // Qt's wording for a plugin that was found but failed to load.
        const auto notLoaded = [](const char* plugin) {
            return QStringLiteral("Could not load the Qt platform plugin \"%1\" in \"\" even "
                                  "though it was found.")
                .arg(QLatin1String(plugin));
        };
        QTest::newRow("Wayland asked for, qt6-wayland missing")
            << QStringList{notFound("wayland"), fatal} << "wayland"
            << QStringList{"Qt's Wayland platform plugin is not installed. Install the package "
                           "qt6-wayland, or set QT_QPA_PLATFORM=xcb to use X11."};
        QTest::newRow("X11 plugin missing") << QStringList{notFound("xcb"), fatal} << ""
                                            << QStringList{"Install the package libqt6gui6"};
        // Both the Wayland and the X attempts failed, so both displays are explained, each with
        // the value of its environment variable.
        QTest::newRow("no compositor, then no X server")
            << QStringList{"Failed to create wl_display (No such file or directory)",
                           notLoaded("wayland"), "could not connect to display :9",
                           notLoaded("xcb"), fatal}
            << "wayland;xcb"
            << QStringList{"No Wayland compositor answers at WAYLAND_DISPLAY (now "
                           "\"wayland-1\"). Run it in a Wayland session, or set "
                           "QT_QPA_PLATFORM=xcb to use X11 (DISPLAY is now \":9\").\nNo X "
                           "server answers at DISPLAY (now \":9\")."};
        QTest::newRow("a plugin Qt does not have")
            << QStringList{notFound("nosuch"), fatal} << "nosuch"
            << QStringList{"Qt has no platform plugin \"nosuch\" (QT_QPA_PLATFORM is "
                           "\"nosuch\")."};
        QTest::newRow("another plugin failing") << QStringList{notLoaded("eglfs"), fatal} << "eglfs"
                                                << QStringList{"\"eglfs\" could not start"};
        // Unrecognised text is passed through and followed by general advice naming both display
        // variables.
        QTest::newRow("words Qt has not used before")
            << QStringList{"The display is on fire."} << ""
            << QStringList{"The display is on fire.\nIt needs a working display: DISPLAY (now "
                           "\":9\") must name a running X server, or WAYLAND_DISPLAY (now "
                           "\"wayland-1\") a Wayland compositor; QT_QPA_PLATFORM=xcb makes it "
                           "use X11."};
    }
    void aDisplayThatCannotBeOpenedIsNamedWithWhatIsMissing() {
        QFETCH(QStringList, qtSaid);
        QFETCH(QString, platform);
        QFETCH(QStringList, expected);
        // Besides Qt's lines it takes the asked platform, then the DISPLAY and WAYLAND_DISPLAY
        // values, as the ":9" and "wayland-1" in the expected texts show.
        const QString text = StartUp::DisplayFailureText(
            qtSaid, {platform, QStringLiteral(":9"), QStringLiteral("wayland-1")});
        // The first line is a fixed heading; the lines after it are checked below.
        QVERIFY2(text.startsWith("Zenthari could not open its window.\n"), qPrintable(text));
        for (const QString& part : expected)
            QVERIFY2(text.contains(part), qPrintable(text));
        // Every line names what to do about it.
        for (const QString& line : text.split('\n').mid(1))
            QVERIFY2(line.contains("QT_QPA_PLATFORM") || line.contains("Install") ||
                         line.startsWith("The display is on fire"),
                     qPrintable(line));
    }

    // The lock's name is the application name, '@', the display session and ".lock"; here the
    // session is "offscreen".
    void lockLivesInTheUsersRuntimeFolder() {
        const QString path = SingleInstance::LockFilePath();
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(runtime.path()).absoluteFilePath());
        QCOMPARE(QFileInfo(path).fileName(),
                 QCoreApplication::applicationName() + "@offscreen.lock");
    }

    // Columns are QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY and the start the session name must
    // have.
    void oneCopyPerDisplaySession_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("x11");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("session");
        QTest::newRow("X display") << ""
                                   << ":0"
                                   << ""
                                   << "x11:0";
        // The screen number is dropped, so every screen of one X display shares one lock.
        QTest::newRow("its second screen") << ""
                                           << ":0.1"
                                           << ""
                                           << "x11:0";
        // "unix:" names the local host, so it gives the same session as ":0".
        QTest::newRow("the local host spelt out") << ""
                                                  << "unix:0.0"
                                                  << ""
                                                  << "x11:0";
        QTest::newRow("another X display") << ""
                                           << ":1"
                                           << ""
                                           << "x11:1";
        // A display on another host keeps that host in the name, apart from local display 10.
        QTest::newRow("a forwarded display") << ""
                                             << "localhost:10.0"
                                             << ""
                                             << "x11-localhost:10";
        QTest::newRow("Wayland") << ""
                                 << ""
                                 << "wayland-0"
                                 << "wayland:wayland-0";
        // With both displays set, both parts are joined with '+'.
        QTest::newRow("Wayland with Xwayland") << ""
                                               << ":0"
                                               << "wayland-0"
                                               << "wayland:wayland-0+x11:0";
        // Asking for xcb leaves only the X display in the name.
        QTest::newRow("X11 asked for in that session") << "xcb"
                                                       << ":0"
                                                       << "wayland-0"
                                                       << "x11:0";
        // Asking for Wayland with no WAYLAND_DISPLAY uses the name "wayland-0".
        QTest::newRow("Wayland asked for, default name") << "wayland"
                                                         << ":0"
                                                         << ""
                                                         << "wayland:wayland-0";
        // The offscreen platform ignores both display variables.
        QTest::newRow("offscreen") << "offscreen"
                                   << ":0"
                                   << ""
                                   << "offscreen";
        // Characters a file name should not hold: replaced, and told apart by a checksum.
        QTest::newRow("a path for a Wayland display") << ""
                                                      << ""
                                                      << "/run/user/1000/wayland-1"
                                                      << "wayland:_run_user_1000_wayland-1-";
        // Eighty sevens are cut short; only the first ten after "x11:" are checked, and the whole
        // name stays within the length limit below.
        QTest::newRow("a very long name") << "" << QString(":%1").arg(QString(80, '7')) << ""
                                          << "x11:7777777777";
    }
    void oneCopyPerDisplaySession() {
        QFETCH(QString, platform);
        QFETCH(QString, x11);
        QFETCH(QString, wayland);
        QFETCH(QString, session);
        // The three variables are saved and put back on every way out of the case, so later cases
        // see the original display.
        const QByteArray before[] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                     qgetenv("WAYLAND_DISPLAY")};
        const auto restore = qScopeGuard([&] {
            qputenv("QT_QPA_PLATFORM", before[0]);
            qputenv("DISPLAY", before[1]);
            qputenv("WAYLAND_DISPLAY", before[2]);
        });
        qputenv("QT_QPA_PLATFORM", platform.toUtf8());
        qputenv("DISPLAY", x11.toUtf8());
        qputenv("WAYLAND_DISPLAY", wayland.toUtf8());
        const QString name = SingleInstance::DisplaySession();
        // Only the start is compared, since a checksum may follow it.
        QVERIFY2(name.startsWith(session), qPrintable(name));
        // The name never exceeds 48 + 9 characters, however long the display name.
        QVERIFY2(name.size() <= 48 + 9, qPrintable(name));
        // Only letters, digits and ._:+- may appear, so the name can be used in a file name.
        for (const QChar c : name)
            QVERIFY2(c.isLetterOrNumber() || QStringLiteral("._:+-").contains(c), qPrintable(name));
        QCOMPARE(QFileInfo(SingleInstance::LockFilePath()).fileName(),
                 QCoreApplication::applicationName() + '@' + name + ".lock");
        QCOMPARE(QFileInfo(SingleInstance::SocketPath()).fileName(),
                 QCoreApplication::applicationName() + '@' + name + ".socket");

        // A copy holding the lock of this session leaves another display's free, and the other
        // way round.
        QVERIFY(CheckSingleInstance());
        // Switching to display :42 gives the session x11:42, whose lock must still be free while
        // this session's is held.
        qputenv("DISPLAY", ":42");
        qputenv("WAYLAND_DISPLAY", "");
        qputenv("QT_QPA_PLATFORM", "");
        QLockFile elsewhere(SingleInstance::LockFilePath());
        // tryLock(0) does not wait; the lock is given up again when elsewhere goes out of scope.
        QVERIFY(elsewhere.tryLock(0));
    }

    void firstCopyGoesOnAndHoldsTheLock() {
        QVERIFY(CheckSingleInstance());
        QVERIFY(MessageBox::shownMessages().isEmpty());
        // The lock file stays on disk as long as the lock is held.
        QVERIFY(QFile::exists(SingleInstance::LockFilePath()));
        // Another holder (standing in for a second copy) cannot take it now.
        QLockFile other(SingleInstance::LockFilePath());
        // tryLock(0) fails at once, and LockFailedError shows the lock is held by another holder.
        QVERIFY(!other.tryLock(0));
        QCOMPARE(other.error(), QLockFile::LockFailedError);
        SingleInstance::Release();
        // Release removes the lock file itself.
        QVERIFY(!QFile::exists(SingleInstance::LockFilePath()));
    }

    void secondCopySaysSoAndEnds() {
        // The lock held by somebody else, as by a running first copy.
        QLockFile running(SingleInstance::LockFilePath());
        // The test takes the lock first, so CheckSingleInstance finds it held.
        QVERIFY(running.tryLock(0));

        QVERIFY(!CheckSingleInstance());
        const QList<MessageBox::Shown>& shown = MessageBox::shownMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Application is already running"));
        QCOMPARE(shown[0].icon, MessageBox::Icon::Information);
        QCOMPARE(shown[0].buttons, MessageBox::Buttons::Ok);
        QCOMPARE(shown[0].title, QStringLiteral("Zenthari"));
        // The running copy keeps its lock.
        QVERIFY(running.isLocked());
        QVERIFY(QFile::exists(SingleInstance::LockFilePath()));

        // Once the first copy lets go, a new check goes on without any message.
        running.unlock();
        MessageBox::clearShownMessages();
        QVERIFY(CheckSingleInstance());
        QVERIFY(MessageBox::shownMessages().isEmpty());
    }

    void aLockWhoseProcessIsGoneIsTakenOver() {
        // What a killed copy leaves behind: a lock file naming a process that no longer runs.
        QFile stale(SingleInstance::LockFilePath());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // The three lines QLockFile keeps in a lock file: a process id far above any in use, the
        // application name and the host name.
        stale.write("999999999\n" + QCoreApplication::applicationName().toUtf8() + "\n" +
                    QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        // The stale lock is taken over without any message.
        QVERIFY(CheckSingleInstance());
        QVERIFY(MessageBox::shownMessages().isEmpty());
    }

    void noLockPossibleStillStarts() {
        // A name the folder cannot hold: no lock can be made, and starting beats refusing.
        QCOMPARE(SingleInstance::Acquire("no/such/folder/zenthari"),
                 SingleInstance::Result::Unavailable);
    }

    void theLockFolderIsTheUsersAlone_data() {
        // One of "" (nothing), "open", "foreign", "link" or "file".
        QTest::addColumn<QString>("found"); // what is at the folder's name beforehand
        QTest::addColumn<bool>("usable");
        QTest::addColumn<QString>("problem");
        // A missing folder is made; a folder of ours open to others is still used, but is left
        // private.
        QTest::newRow("nothing yet") << "" << true << "";
        QTest::newRow("ours, open to others") << "open" << true << "";
        QTest::newRow("another user's") << "foreign" << false << "belongs to another user";
        QTest::newRow("a link to a folder") << "link" << false << "not a folder that can be used";
        QTest::newRow("a plain file") << "file" << false << "not a folder that can be used";
    }
    void theLockFolderIsTheUsersAlone() {
        QFETCH(QString, found);
        QFETCH(bool, usable);
        QFETCH(QString, problem);
        // Handing a folder to another user needs root.
        if (found == "foreign" && ::geteuid() != 0)
            QSKIP("only root can give a folder to another user");
        // No runtime folder (or one others may enter): the lock goes under the temporary folder.
        QTemporaryDir temporary;
        const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
        const QByteArray tmpBefore = qgetenv("TMPDIR");
        const auto restore = qScopeGuard([&] {
            qputenv("XDG_RUNTIME_DIR", runtimeBefore);
            qputenv("TMPDIR", tmpBefore);
        });
        // Opening the runtime folder to others makes it unusable, so the lock goes under TMPDIR
        // instead.
        QVERIFY(QFile::setPermissions(runtime.path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ExeOther));
        // The runtime folder is made private again on every way out, for the cases after this one.
        const auto privateAgain = qScopeGuard([&] {
            QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner);
        });
        qputenv("TMPDIR", QFile::encodeName(temporary.path()));
        // The folder looked for under the temporary folder carries the user's id, e.g.
        // "zenthari-1000" for id 1000.
        const QString folder = temporary.filePath(QStringLiteral("zenthari-%1").arg(::geteuid()));
        const QByteArray name = QFile::encodeName(folder);
        if (found == "open" || found == "foreign") {
            // mkdir's mode is reduced by the umask, so chmod sets 0777 outright.
            QCOMPARE(::mkdir(name.constData(), 0777), 0);
            QCOMPARE(::chmod(name.constData(), 0777), 0);
            if (found == "foreign")
                QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        } else if (found == "link") {
            QVERIFY(QDir().mkpath(temporary.filePath("elsewhere")));
            // A link to a real folder is still refused, even though the folder it points to
            // exists.
            QVERIFY(QFile::link(temporary.filePath("elsewhere"), folder));
        } else if (found == "file") {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        QString why;
        // why receives the reason when no lock is taken.
        const SingleInstance::Result result = SingleInstance::Acquire("zenthari-lock-test", &why);
        if (!usable) {
            QCOMPARE(result, SingleInstance::Result::Unavailable);
            QVERIFY2(why.contains(problem), qPrintable(why));
            // A refused folder gets no lock file, not even through a link.
            QVERIFY(!QFile::exists(folder + "/zenthari-lock-test@offscreen.lock"));
            return;
        }
        QCOMPARE(result, SingleInstance::Result::Acquired);
        QCOMPARE(SingleInstance::LockFolder(), folder);
        QVERIFY(QFile::exists(folder + "/zenthari-lock-test@offscreen.lock"));
        struct stat status {};
        // lstat does not follow links, so this checks the folder's own type and mode: even the
        // "open" folder made with 0777 now allows only its owner.
        QCOMPARE(::lstat(name.constData(), &status), 0);
        QVERIFY(S_ISDIR(status.st_mode));
        QCOMPARE(status.st_mode & 0777, mode_t(0700));
        SingleInstance::Release();
    }
};

// Runs the cases in one process.
QTEST_MAIN(tst_shell_startup)
#include "tst_shell_startup.moc"
