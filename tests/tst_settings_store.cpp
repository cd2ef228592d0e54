// The settings store against what can be found at its file's name: a named pipe, a device, a
// folder, other users' files, huge or damaged files. Each is set aside and the store starts
// afresh, without blocking and without changing anything outside its own folder. Its files
// stay readable by QSettings, and it reads what QSettings wrote. Real starts of the program with
// such a store are in tests/scripts/test_shell_hostile_settings.sh.

#include "common/Scramble.h"
#include "io/SettingsStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Returns the SHA-256 of the file's bytes, or the word "unreadable" when it cannot be opened. A
// file that stops being readable therefore also counts as changed.
QByteArray checksum(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "unreadable";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The names in a folder with their kind and bytes, to see that nothing there changed.
QStringList snapshot(const QString& folder) {
    // Entries are sorted by name so that two snapshots compare line by line.
    QStringList entries;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(
             QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System | QDir::Hidden, QDir::Name)) {
        struct stat status {};
        ::lstat(QFile::encodeName(entry.filePath()).constData(), &status);
        // The mode comes from lstat, so a link is described as a link. A link swapped for a
        // regular file therefore changes its entry.
        entries << entry.fileName() + QStringLiteral(" %1 ").arg(status.st_mode, 0, 8) +
                       (S_ISREG(status.st_mode) ? checksum(entry.filePath()).toHex()
                                                : QByteArray());
    }
    return entries;
}

} // namespace

// init gives every test row a fresh application name. Each SettingsStore therefore gets its own
// file under the temporary home.
class tst_settings_store : public QObject {
    Q_OBJECT

private:
    // Temporary home that HOME and XDG_CONFIG_HOME point to, so no store touches the real user's
    // configuration.
    QTemporaryDir home;
    int storeNumber = 0;
    QString appName;

    QString folderOf(const SettingsStore& store) const {
        return QFileInfo(store.fileName()).absolutePath();
    }
    QStringList setAside(const SettingsStore& store) const {
        return QDir(folderOf(store))
            .entryList({QFileInfo(store.fileName()).fileName() + ".damaged-*"},
                       QDir::AllEntries | QDir::System | QDir::Hidden);
    }

private slots:
    // Must run before any SettingsStore or QSettings is built, because their file paths follow
    // these variables.
    void initTestCase() {
        QVERIFY(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    }

    void init() { appName = QStringLiteral("zenthari-store-%1").arg(++storeNumber); }

    void whatCannotBeAStoreIsSetAside_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("link to a device") << "device";
        QTest::newRow("link to another user's file") << "foreign";
        QTest::newRow("link to nowhere") << "dangling";
        QTest::newRow("folder") << "folder";
        QTest::newRow("100 MB") << "huge";
        QTest::newRow("binary garbage") << "garbage";
        QTest::newRow("text that is no ini file") << "prose";
    }
    void whatCannotBeAStoreIsSetAside() {
        QFETCH(QString, kind);
        // Stands for everything outside the store's folder. Snapshots of it must match before and
        // after.
        QTemporaryDir outside; // everything outside the store's folder, for this case
        SettingsStore store(appName);
        const QString path = store.fileName();
        const QByteArray name = QFile::encodeName(path);
        // The folder must exist before the hostile entry is placed at the store's file name.
        QVERIFY(QDir().mkpath(folderOf(store)));

        // What lies outside and must not change.
        QString outsidePath;
        QByteArray foreignBefore;
        if (kind == "fifo") {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (kind == "device") {
            // A private node of the null device when we may make one, else the system's own
            // (which a user who may not make nodes cannot replace either).
            outsidePath = outside.filePath("null-device");
            if (::mknod(QFile::encodeName(outsidePath).constData(), S_IFCHR | 0666,
                        makedev(1, 3)) != 0)
                outsidePath = QStringLiteral("/dev/null");
            QVERIFY(QFile::link(outsidePath, path));
        } else if (kind == "foreign") {
            outsidePath = outside.filePath("someone-elses.ini");
            QFile other(outsidePath);
            QVERIFY(other.open(QIODevice::WriteOnly));
            other.write("[Settings]\nR%U0192%U20ACo%U201Aw%7D%7C=?.Xo|.@>@>\n");
            other.close();
            // As root, the file is given to another owner so that it is truly someone else's.
            // Otherwise the link points at a root-owned system file.
            if (::geteuid() == 0)
                QCOMPARE(::chown(QFile::encodeName(outsidePath).constData(), 65534, 65534), 0);
            else
                outsidePath = QStringLiteral("/etc/passwd"); // root's, readable by everyone
            QVERIFY(QFile::link(outsidePath, path));
            // Hashed before the store runs, to show afterwards that it was neither written nor
            // replaced.
            foreignBefore = checksum(outsidePath);
        } else if (kind == "dangling") {
            outsidePath = outside.filePath("not-there.ini");
            QVERIFY(QFile::link(outsidePath, path));
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Resizing makes a 100 MiB file without writing its content.
            if (kind == "huge")
                QVERIFY(file.resize(100 * 1024 * 1024));
            else if (kind == "garbage")
                file.write(QByteArray("\x7f"
                                      "ELF\x02\x01\x01\0\0\0 binary",
                                      18));
            else
                file.write("Dear diary,\nsettings are boring.\n");
            file.close();
        }

        const QStringList outsideBefore = snapshot(outside.path());
        // The first read must return at once, even on a pipe, with an engaged optional holding an
        // empty string.
        QCOMPARE(store.read("Duration"), std::optional<QString>(QString()));
        // Whatever was at the name is moved aside exactly once.
        QCOMPARE(setAside(store).size(), 1);
        QVERIFY(store.write("Duration", "12/10/2026"));
        QCOMPARE(store.read("Duration"), std::optional<QString>("12/10/2026"));
        struct stat status {};
        // lstat shows that the new store is itself a regular file owned by the caller, not
        // something reached through a link.
        QCOMPARE(::lstat(name.constData(), &status), 0);
        QVERIFY(S_ISREG(status.st_mode));
        QCOMPARE(status.st_uid, ::geteuid());
        // A plain QSettings reader finds the scrambled value under the Settings group and the
        // scrambled key.
        QCOMPARE(QSettings(path, QSettings::IniFormat)
                     .value(QStringLiteral("Settings/") +
                            QString::fromStdString(zenthari::ScrambleText("Duration")))
                     .toString(),
                 QString::fromStdString(zenthari::ScrambleText("12/10/2026")));

        // Checks that each outside target survived: the device is still a character device, the
        // foreign file's hash is unchanged, and no file was created where the dangling link
        // pointed.
        if (kind == "device") {
            QCOMPARE(::stat(QFile::encodeName(outsidePath).constData(), &status), 0);
            QVERIFY(S_ISCHR(status.st_mode));
        } else if (kind == "foreign") {
            QCOMPARE(checksum(outsidePath), foreignBefore);
        } else if (kind == "dangling") {
            QVERIFY(!QFileInfo::exists(outsidePath));
        }
        // Only the store's folder changed: the new store and what was set aside.
        QCOMPARE(snapshot(outside.path()), outsideBefore);
        // Only two entries remain in the store's folder: the new store and the set-aside copy.
        QCOMPARE(
            QDir(folderOf(store))
                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System | QDir::Hidden)
                .size(),
            2);
    }

    // Unlike a foreign target, a link to a regular file the user owns is written through and kept
    // in place, with nothing set aside.
    void aLinkToTheUsersOwnFileIsKept() {
        QTemporaryDir outside;
        SettingsStore store(appName);
        QVERIFY(QDir().mkpath(folderOf(store)));
        const QString dotfiles = outside.filePath("dotfiles");
        QVERIFY(QDir().mkpath(dotfiles));
        const QString real = dotfiles + "/zenthari.ini";
        QFile file(real);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("; kept in my dotfiles\n[Other]\nname=value\n");
        file.close();
        QVERIFY(QFile::link(real, store.fileName()));

        QVERIFY(store.write("Duration", "1 Jan 2020"));
        // The link still points at the same target after writing.
        QCOMPARE(QFileInfo(store.fileName()).symLinkTarget(), real);
        QCOMPARE(store.read("Duration"), std::optional<QString>("1 Jan 2020"));
        QVERIFY(setAside(store).isEmpty());
        QFile written(real);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        // The user's other lines stay as they were.
        QVERIFY(bytes.startsWith("; kept in my dotfiles\n[Other]\nname=value\n"));
        // The store's section is added after the user's existing lines.
        QVERIFY(bytes.contains("[Settings]\n"));
        // Writing leaves no backup or temporary file beside the user's file.
        QVERIFY(QDir(dotfiles)
                    .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)
                    .size() == 1);
    }

    // Values that could trip INI escaping: locale dates with slashes and dots, separators and
    // quotes, blanks at the ends, a leading @ (which QSettings treats specially), control
    // characters and non-ASCII text.
    void qsettingsReadsWhatTheStoreWroteAndBack_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("en_US date") << "12/10/2026";
        QTest::newRow("de_DE date") << "10.12.2026";
        QTest::newRow("ISO date") << "2026-12-10";
        QTest::newRow("C date") << "10 Dec 2026";
        QTest::newRow("fr_FR date") << "10/12/2026";
        QTest::newRow("separators and quotes") << "a=b;c,d \"q\" \\ back";
        QTest::newRow("blanks at the ends") << "  padded  ";
        QTest::newRow("leading @") << "@at";
        QTest::newRow("accents and symbols") << "éü€ – ✓ \U0001F31F";
        QTest::newRow("control characters") << QStringLiteral("a\tb\nc\x01"
                                                              "d\x7f"
                                                              "e");
        // Every code from 32 to 255 in one value.
        QString everyByte;
        for (int code = 32; code < 256; ++code)
            everyByte += QChar(code);
        QTest::newRow("every Latin-1 character") << everyByte;
    }
    void qsettingsReadsWhatTheStoreWroteAndBack() {
        QFETCH(QString, value);
        SettingsStore store(appName);
        // Where QSettings keeps the store of this name.
        QCOMPARE(
            store.fileName(),
            QSettings(QSettings::IniFormat, QSettings::UserScope, appName, appName).fileName());
        // The key has a slash, a percent sign and non-ASCII characters, all of which INI keys must
        // escape.
        const QString key = QStringLiteral("Key /%é€");
        const QString scrambledKey =
            QString::fromStdString(zenthari::ScrambleText(key.toStdString()));
        QVERIFY(store.write(key, value));
        // What QSettings finds is the scrambled value, exactly.
        const QString scrambledValue =
            QString::fromStdString(zenthari::ScrambleText(value.toStdString()));
        {
            // Scoped so that this QSettings is destroyed, and its changes written, before the
            // store reads the file again.
            QSettings settings(store.fileName(), QSettings::IniFormat);
            QCOMPARE(settings.status(), QSettings::NoError);
            QCOMPARE(settings.value(SettingsStore::Section + "/" + scrambledKey).toString(),
                     scrambledValue);
            // And what QSettings writes, the store reads.
            settings.setValue(SettingsStore::Section + "/" + scrambledKey,
                              QString::fromStdString(zenthari::ScrambleText("round trip")));
            // This second key is written only by QSettings, never by the store.
            settings.setValue(
                SettingsStore::Section + "/" +
                    QString::fromStdString(zenthari::ScrambleText(key.toStdString() + "2")),
                scrambledValue);
        }
        // The store unscrambles what QSettings overwrote.
        QCOMPARE(store.read(key), std::optional<QString>("round trip"));
        QCOMPARE(store.read(key + "2"),
                 std::optional<QString>(QString::fromStdString(
                     zenthari::UnscrambleText(scrambledValue.toStdString()))));
        // A file written by QSettings is not treated as damaged.
        QVERIFY(setAside(store).isEmpty());
    }
};

// Builds a main() with a QCoreApplication, which QSettings needs.
QTEST_GUILESS_MAIN(tst_settings_store)
#include "tst_settings_store.moc"
