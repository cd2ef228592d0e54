// What `zenthari [FILE]` is asked to do: the file made absolute from where the command was given,
// file:// addresses, help and version, and the mistakes answered on the terminal.

#include "app/CommandLine.h"
#include "common/Records.h"
#include "common/Version.h"
#include "io/ReadingFileIO.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Action = CommandLine::Parsed::Action;
using zenthari::ReadingRecord;
// Registers Action with Qt's meta-type system.
Q_DECLARE_METATYPE(Action)

class tst_command_line : public QObject {
    Q_OBJECT

private:
    // Holds the files the parser is pointed at; at() gives a name's path inside it.
    QTemporaryDir folder;
    QString at(const QString& name) const { return folder.filePath(name); }

private slots:
    // Creates "sub/dir.ved" as a folder and six empty files. Among them are a name with a space, a
    // name starting with a dash, a non-ASCII name and a .txt file.
    void initTestCase() {
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("sub/dir.ved")));
        for (const char* name :
             {"x.ved", "sub/y.ved", "with space.ved", "-dash.ved", "ünï.ved", "notes.txt"}) {
            QFile file(at(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    // Each row gives the arguments after the program name, the folder the command was given from,
    // and the absolute path Parse must return.
    void readingFiles_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("working");
        QTest::addColumn<QString>("expected");
        const QString base = folder.path();
        QTest::newRow("absolute") << QStringList{at("x.ved")} << QStringLiteral("/") << at("x.ved");
        QTest::newRow("relative") << QStringList{"y.ved"} << at("sub") << at("sub/y.ved");
        // ".." is not resolved: the relative name is joined to the working folder as written,
        // giving ".../sub/../x.ved".
        QTest::newRow("relative, upwards")
            << QStringList{"../x.ved"} << at("sub") << at("sub") + "/../x.ved";
        // Neither a folder nor a non-.ved name is refused by Parse; both are passed on as the file
        // to open.
        QTest::newRow("a folder is judged when opened")
            << QStringList{"sub/dir.ved"} << base << at("sub/dir.ved");
        QTest::newRow("any ending is judged when opened")
            << QStringList{"notes.txt"} << base << at("notes.txt");
        QTest::newRow("file address") << QStringList{"file://" + at("x.ved")} << "/" << at("x.ved");
        // The space is sent as %20 and the non-ASCII letters as percent-encoded UTF-8; both must
        // come back decoded.
        QTest::newRow("file address, encoded")
            << QStringList{QUrl::fromLocalFile(at("with space.ved")).toString(QUrl::FullyEncoded)}
            << "/" << at("with space.ved");
        QTest::newRow("file address, non-ASCII")
            << QStringList{QUrl::fromLocalFile(at("ünï.ved")).toString(QUrl::FullyEncoded)} << "/"
            << at("ünï.ved");
        QTest::newRow("file address on localhost")
            << QStringList{"file://localhost" + at("x.ved")} << "/" << at("x.ved");
        // "--" ends option handling, so "-dash.ved" is taken as a file name rather than an unknown
        // option.
        QTest::newRow("after --, a name with a dash")
            << QStringList{"--", "-dash.ved"} << base << at("-dash.ved");
    }
    void readingFiles() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, working);
        QFETCH(QString, expected);
        // Parse receives the whole argument list, program name first, as the program itself gets
        // it.
        arguments.prepend(QStringLiteral("zenthari"));
        const CommandLine::Parsed parsed = CommandLine::Parse(arguments, working);
        QCOMPARE(parsed.action, Action::Start);
        QCOMPARE(parsed.readingFile, expected);
        QVERIFY(QDir::isAbsolutePath(parsed.readingFile));
    }

    // Builds 25 nested folders of 200 'd's each. That is 25 × 201 = 5025 bytes plus "deep.ved",
    // 5033 bytes in all, more than PATH_MAX. Each folder is made and opened relative to an O_PATH
    // descriptor of the one above, so no single call is given the whole path.
    void aPathLongerThanTheSystemTakesInOneCall() {
        // Folders nested deeper than PATH_MAX bytes, made one by one from the folder above.
        const QByteArray part(200, 'd');
        int at = ::open(QFile::encodeName(folder.path()).constData(), O_PATH | O_DIRECTORY);
        QVERIFY(at >= 0);
        QByteArray relative;
        for (int level = 0; level < 25; ++level) {
            QVERIFY(::mkdirat(at, part.constData(), 0700) == 0 || errno == EEXIST);
            // The new level is opened before the old descriptor is closed, so exactly one folder
            // descriptor stays open at a time.
            const int next = ::openat(at, part.constData(), O_PATH | O_DIRECTORY);
            ::close(at);
            at = next;
            QVERIFY(at >= 0);
            relative += part + '/';
        }
        const int file = ::openat(at, "deep.ved", O_WRONLY | O_CREAT, 0600);
        QVERIFY(file >= 0);
        ::close(file);
        ::close(at);
        relative += "deep.ved";

        const CommandLine::Parsed parsed =
            CommandLine::Parse({"zenthari", QString::fromLatin1(relative)}, folder.path());
        QVERIFY2(parsed.action == Action::Start, qPrintable(parsed.text));
        // The returned path is the working folder, a '/', and the relative name unchanged, and it
        // must be longer than PATH_MAX.
        QCOMPARE(parsed.readingFile, folder.path() + '/' + QString::fromLatin1(relative));
        QVERIFY(parsed.readingFile.size() > PATH_MAX);
        // The program opens it, and saves over it, as zenthari-cli does.
        ReadingRecord reading;
        reading.Name = "Asha";
        reading.Month = "March";
        QString why;
        // Writing and reading back a reading through ReadingFileIO at that path must round-trip
        // the name and month.
        QVERIFY2(ReadingFileIO::WriteReadingFile(parsed.readingFile, reading, &why),
                 qPrintable(why));
        const std::optional<ReadingRecord> back =
            ReadingFileIO::TryReadReadingFile(parsed.readingFile, &why);
        QVERIFY2(back, qPrintable(why));
        QCOMPARE(back->Name, std::string("Asha"));
        QCOMPARE(back->Month, std::string("March"));

        // Gone, it is said so, not cut short or taken for another reason.
        const CommandLine::Parsed gone =
            CommandLine::Parse({"zenthari", QString::fromLatin1(relative) + "x"}, folder.path());
        QCOMPARE(gone.action, Action::Error);
        QVERIFY2(gone.text.contains("there is no such file"), qPrintable(gone.text));
    }

    void plainStartHelpAndVersion() {
        const CommandLine::Parsed plain = CommandLine::Parse({"zenthari"}, folder.path());
        QCOMPARE(plain.action, Action::Start);
        QVERIFY(plain.readingFile.isEmpty());

        for (const char* option : {"-h", "--help"}) {
            // Help wins even when followed by a file that does not exist.
            const auto parsed = CommandLine::Parse({"zenthari", option, "no-such.ved"}, "/");
            QCOMPARE(parsed.action, Action::Help);
            QVERIFY(parsed.text.startsWith(QStringLiteral("Usage: zenthari [FILE]\n")));
        }
        for (const char* option : {"-v", "--version"}) {
            const auto parsed = CommandLine::Parse({"zenthari", option}, "/");
            QCOMPARE(parsed.action, Action::Version);
            // The version text is exactly "zenthari <version>" and one newline.
            QCOMPARE(parsed.text,
                     QStringLiteral("zenthari %1\n").arg(QLatin1String(zenthari::Version)));
        }
    }

    void mistakes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown option")
            << QStringList{"--open", "x.ved"} << "zenthari: unknown option '--open'";
        QTest::newRow("unknown short option")
            << QStringList{"-x"} << "zenthari: unknown option '-x'";
        QTest::newRow("two files")
            << QStringList{"x.ved", "sub/y.ved"}
            << "zenthari: one saved reading at a time, please (2 were given)";
        QTest::newRow("no such file")
            << QStringList{"gone.ved"} << "zenthari: cannot open 'gone.ved': there is no such file";
        QTest::newRow("empty name") << QStringList{""} << "zenthari: the file name is empty";
        QTest::newRow("web address") << QStringList{"https://example.org/x.ved"}
                                     << "zenthari: cannot open 'https://example.org/x.ved': only "
                                        "files on this computer can be opened";
        // The address spells a NUL; no file can have that name, whatever the folder before it.
        QTest::newRow("NUL in an address") << QStringList{"file://" + folder.path() + "/%00x.ved"}
                                           << "zenthari: cannot open 'file://" + folder.path() +
                                                  "/%00x.ved': there is no such file";
        QTest::newRow("file on another computer")
            << QStringList{"file://elsewhere/x.ved"}
            << "zenthari: cannot open 'file://elsewhere/x.ved': only files on this computer can "
               "be opened";
    }
    // Parse runs from the fixture folder, so "x.ved" and "sub/y.ved" exist there. Every error must
    // leave no file chosen and start with the expected message on its own line. It must contain no
    // NUL and end with a newline.
    void mistakes() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        arguments.prepend(QStringLiteral("zenthari"));
        const CommandLine::Parsed parsed = CommandLine::Parse(arguments, folder.path());
        QCOMPARE(parsed.action, Action::Error);
        QVERIFY(parsed.readingFile.isEmpty());
        QVERIFY2(parsed.text.startsWith(message + QLatin1Char('\n')), qPrintable(parsed.text));
        QVERIFY(!parsed.text.contains(QChar(0)));
        QVERIFY(parsed.text.endsWith(QLatin1Char('\n')));
    }
};

// No application window is needed, since only Parse and file reading and writing are used.
QTEST_GUILESS_MAIN(tst_command_line)
#include "tst_command_line.moc"
