// Where the readings are: the list of recent readings and the folder of readings kept between
// runs, and the desktop's list of recently used files, which other programs share and which must
// never be harmed.
#include "io/DesktopRecentFiles.h"
#include "io/FileNames.h"
#include "io/RecentReadings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates the parent folders first, so a list can be written where no folder exists yet. A failed
// check ends only this helper: the calling case goes on, but it is marked failed.
void writeFile(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Gives an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One bookmark of a list as the tests look at it: its times, its file type and, by program,
// the count of uses.
struct Bookmark {
    // Times are kept as the raw attribute text, so tests can compare the exact form. The sample
    // list uses six fractional digits, and the code under test writes three.
    QString added;
    QString modified;
    QString mimeType;
    // Program name mapped to its count attribute; a missing or non-numeric count reads as 0.
    QMap<QString, int> uses;
    QStringList groups;
};

// The bookmarks of a list by address; empty when the list cannot be read.
QMap<QString, Bookmark> bookmarks(const QByteArray& list) {
    // Only application elements in this namespace are counted as uses.
    const QString bookmarkNs =
        QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
    QMap<QString, Bookmark> found;
    QXmlStreamReader reader(list);
    // Carried across elements: each mime-type, application and group is credited to the most
    // recent bookmark. Anything before the first bookmark falls under the empty key.
    QString href;
    while (!reader.atEnd()) {
        // Only start elements matter; end elements, text and comments are skipped.
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        // A bookmark element must have no namespace, so a prefixed element with the same local
        // name is not taken for one.
        if (reader.name() == QLatin1String("bookmark") && reader.namespaceUri().isEmpty()) {
            href = a.value(QLatin1String("href")).toString();
            found[href].added = a.value(QLatin1String("added")).toString();
            found[href].modified = a.value(QLatin1String("modified")).toString();
        } else if (reader.name() == QLatin1String("mime-type")) {
            // Matched by local name alone, whatever prefix it carries.
            found[href].mimeType = a.value(QLatin1String("type")).toString();
        } else if (reader.name() == QLatin1String("application") &&
                   reader.namespaceUri() == bookmarkNs) {
            found[href].uses[a.value(QLatin1String("name")).toString()] =
                a.value(QLatin1String("count")).toInt();
        } else if (reader.name() == QLatin1String("group")) {
            // readElementText consumes the element up to its end tag, so the loop resumes after
            // it.
            found[href].groups << reader.readElementText();
        }
    }
    // Any parse error, such as a cut-off document or an undeclared prefix, discards everything
    // read so far. Callers then see an empty map rather than a partial one.
    if (reader.hasError())
        return {};
    return found;
}

// A list as GTK programs write it: a text file used by gedit, and the reading used by gedit too.
const QByteArray GtkList =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\"\n"
    "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
    "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
    ">\n"
    "  <!-- written by another program -->\n"
    "  <bookmark href=\"file:///home/me/notes.txt\" added=\"2026-01-02T10:00:00.000000Z\" "
    "modified=\"2026-01-03T10:00:00.000000Z\" visited=\"2026-01-03T10:00:00.000000Z\">\n"
    "    <info>\n"
    "      <metadata owner=\"http://freedesktop.org\">\n"
    "        <mime:mime-type type=\"text/plain\"/>\n"
    "        <bookmark:groups>\n"
    "          <bookmark:group>gedit</bookmark:group>\n"
    "        </bookmark:groups>\n"
    "        <bookmark:applications>\n"
    "          <bookmark:application name=\"gedit\" exec=\"&apos;gedit %u&apos;\" "
    "modified=\"2026-01-03T10:00:00.000000Z\" count=\"2\"/>\n"
    "        </bookmark:applications>\n"
    "      </metadata>\n"
    "    </info>\n"
    "  </bookmark>\n"
    "  <bookmark href=\"file:///home/me/asha%20rao.ved\" added=\"2026-01-01T09:00:00.000000Z\" "
    "modified=\"2026-01-01T09:00:00.000000Z\" visited=\"2026-01-01T09:00:00.000000Z\">\n"
    "    <info>\n"
    "      <metadata owner=\"http://freedesktop.org\">\n"
    "        <mime:mime-type type=\"application/x-zenthari-reading\"/>\n"
    "        <bookmark:applications>\n"
    "          <bookmark:application name=\"gedit\" exec=\"&apos;gedit %u&apos;\" "
    "modified=\"2026-01-01T09:00:00.000000Z\" count=\"1\"/>\n"
    "        </bookmark:applications>\n"
    "      </metadata>\n"
    "    </info>\n"
    "  </bookmark>\n"
    "</xbel>\n";

// Every entry has the same fixed time, so tests can compare the exact timestamp written. The
// fields are, in order, the address, file type, program name, command and time.
DesktopRecentFiles::Entry entry(const QByteArray& uri) {
    return {uri, QStringLiteral("application/x-zenthari-reading"), QStringLiteral("Zenthari"),
            QStringLiteral("'zenthari %u'"),
            QDateTime::fromString(QStringLiteral("2026-12-13T12:00:00Z"), Qt::ISODate)};
}

} // namespace

// Most cases check that the desktop list keeps other programs' entries, and that odd or damaged
// lists are neither changed nor waited on.
class RecentReadingsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void newListHoldsTheEntry();
    void otherEntriesAreKept();
    void entryOfTheSameFileIsBroughtUpToDate();
    void listsThatCannotBeReadAreLeftAlone_data();
    void listsThatCannotBeReadAreLeftAlone();
    void fileAddressesKeepEveryByte();
    void recordLeavesOddListsAlone_data();
    void recordLeavesOddListsAlone();

    void newestFirstAndAtMostTen();
    void folderOfReadings();
    void damagedListCountsAsNone_data();
    void damagedListCountsAsNone();
    void oddNamesRoundTrip();

private:
    // Serves as HOME for the whole run, so every list under test lives inside it; the folder is
    // removed with the test object.
    QTemporaryDir home_;
};

void RecentReadingsTest::initTestCase() {
    QVERIFY(home_.isValid());
    // Set before any list path is asked for, so paths derived from HOME land in the temporary
    // folder. The XDG variables are unset so they cannot point elsewhere.
    qputenv("HOME", QFile::encodeName(home_.path()));
    qunsetenv("XDG_STATE_HOME");
    qunsetenv("XDG_DATA_HOME");
    // Any standard location handed out by QStandardPaths is now a test one, not the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

// Runs before every case, so each starts with no lists and no Documents folder.
void RecentReadingsTest::init() {
    // Whatever an earlier case left where the lists belong, and no Documents folder.
    for (const QString& path : {RecentReadings::ListFile(), DesktopRecentFiles::ListPath()}) {
        // Removed both as a file and as a folder, because some cases leave a folder, pipe or link
        // at these paths.
        QFile::remove(path);
        QDir(path).removeRecursively();
    }
    QDir(home_.filePath(QStringLiteral("Documents"))).removeRecursively();
}

void RecentReadingsTest::newListHoldsTheEntry() {
    const std::optional<QByteArray> list =
        DesktopRecentFiles::WithEntry({}, entry("file:///home/me/a.ved"));
    QVERIFY(list);
    // Starting from an empty list, a whole new document is written, header included.
    QVERIFY(list->startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    const QMap<QString, Bookmark> found = bookmarks(*list);
    QCOMPARE(found.keys(), QStringList{"file:///home/me/a.ved"});
    const Bookmark& a = found.first();
    QCOMPARE(a.mimeType, QStringLiteral("application/x-zenthari-reading"));
    QCOMPARE(a.uses, (QMap<QString, int>{{"Zenthari", 1}}));
    // The entry time is written with three fractional digits and a Z.
    QCOMPARE(a.added, QStringLiteral("2026-12-13T12:00:00.000Z"));
    // A new entry's modified time is the same as its added time.
    QCOMPARE(a.modified, a.added);
    // The command is written with its apostrophes as they are, not as the entities the sample list
    // uses.
    QVERIFY(list->contains("exec=\"'zenthari %u'\""));
}

void RecentReadingsTest::otherEntriesAreKept() {
    const std::optional<QByteArray> list =
        DesktopRecentFiles::WithEntry(GtkList, entry("file:///home/me/b.ved"));
    QVERIFY(list);
    const QMap<QString, Bookmark> before = bookmarks(GtkList);
    QMap<QString, Bookmark> after = bookmarks(*list);
    // The sample's two bookmarks plus the new one.
    QCOMPARE(after.size(), 3);
    // take() removes the new bookmark, so the rest can be compared key by key with the original.
    const Bookmark added = after.take(QStringLiteral("file:///home/me/b.ved"));
    QCOMPARE(added.uses, (QMap<QString, int>{{"Zenthari", 1}}));
    // The others as they were, down to their groups and comment.
    QCOMPARE(after.keys(), before.keys());
    for (const QString& href : before.keys()) {
        QCOMPARE(after[href].added, before[href].added);
        QCOMPARE(after[href].modified, before[href].modified);
        QCOMPARE(after[href].uses, before[href].uses);
        QCOMPARE(after[href].groups, before[href].groups);
    }
    // The comment must survive as text; bookmarks() cannot see comments.
    QVERIFY(list->contains("<!-- written by another program -->"));
    // Adding it again changes nothing but its own entry.
    const std::optional<QByteArray> again =
        DesktopRecentFiles::WithEntry(*list, entry("file:///home/me/b.ved"));
    QVERIFY(again);
    QCOMPARE(bookmarks(*again).size(), 3);
    QCOMPARE(bookmarks(*again)["file:///home/me/b.ved"].uses["Zenthari"], 2);
}

void RecentReadingsTest::entryOfTheSameFileIsBroughtUpToDate() {
    // A reading gedit opened: Zenthari joins its programs; the entry keeps when it was added.
    const QByteArray uri = "file:///home/me/asha%20rao.ved";
    std::optional<QByteArray> list = DesktopRecentFiles::WithEntry(GtkList, entry(uri));
    QVERIFY(list);
    Bookmark asha = bookmarks(*list)[QString::fromLatin1(uri)];
    // The same address is merged into its existing bookmark, not added beside it.
    QCOMPARE(bookmarks(*list).size(), 2);
    // The added time keeps the other program's six-digit form; only modified takes this entry's
    // time.
    QCOMPARE(asha.added, QStringLiteral("2026-01-01T09:00:00.000000Z"));
    QCOMPARE(asha.modified, QStringLiteral("2026-12-13T12:00:00.000Z"));
    // The other program's count of 1 is kept, and this program joins with a count of 1.
    QCOMPARE(asha.uses, (QMap<QString, int>{{"gedit", 1}, {"Zenthari", 1}}));
    // Opened again: one use more, one entry still.
    list = DesktopRecentFiles::WithEntry(*list, entry(uri));
    QVERIFY(list);
    asha = bookmarks(*list)[QString::fromLatin1(uri)];
    QCOMPARE(asha.uses, (QMap<QString, int>{{"gedit", 1}, {"Zenthari", 2}}));
    // Counted on the raw text, because bookmarks() keys a map by address and would fold a
    // duplicate into one.
    QCOMPARE(list->count("bookmark href=\"file:///home/me/asha%20rao.ved\""), 1);
}

void RecentReadingsTest::listsThatCannotBeReadAreLeftAlone_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::newRow("not XML") << QByteArray("\x01\x02 not a list");
    QTest::newRow("another document") << QByteArray("<?xml version=\"1.0\"?><html></html>");
    // Half of the sample list, cut off in the middle of an element.
    QTest::newRow("cut off") << GtkList.left(GtkList.size() / 2);
    // The prefix a is never declared, so the XML reader reports a namespace error.
    QTest::newRow("an undeclared prefix")
        << QByteArray("<xbel version=\"1.0\"><bookmark href=\"x\"><a:b/></bookmark></xbel>");
}

void RecentReadingsTest::listsThatCannotBeReadAreLeftAlone() {
    QFETCH(QByteArray, list);
    // Returns no value for each row, so a caller has nothing to write over the list.
    QVERIFY(!DesktopRecentFiles::WithEntry(list, entry("file:///home/me/a.ved")));
}

void RecentReadingsTest::fileAddressesKeepEveryByte() {
    // Spaces become %20, and parentheses are left as they are.
    QCOMPARE(DesktopRecentFiles::FileUri(QStringLiteral("/home/me/Asha Rao (copy).ved")),
             QByteArray("file:///home/me/Asha%20Rao%20(copy).ved"));
    // Non-ASCII letters are written as their UTF-8 bytes, escaped. # and % are escaped too, since
    // in an address they would start a fragment or an escape.
    QCOMPARE(DesktopRecentFiles::FileUri(QStringLiteral("/tmp/Zo\u00eb#1%.ved")),
             QByteArray("file:///tmp/Zo%C3%AB%231%25.ved"));
    // A name that is no UTF-8 keeps its byte.
    QCOMPARE(DesktopRecentFiles::FileUri(FileNames::FromNative("/tmp/\xe9t\xe9.ved")),
             QByteArray("file:///tmp/%E9t%E9.ved"));
}

// Each row: what stands where the list belongs; the program adds nothing to it and leaves it as
// it was, and never waits on it.
void RecentReadingsTest::recordLeavesOddListsAlone_data() {
    // kind picks what is put at the list's path. reason is a piece of text the error message must
    // contain.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a link to another file") << "link"
                                            << "a symbolic link";
    QTest::newRow("a named pipe") << "pipe"
                                  << "a named pipe";
    QTest::newRow("a folder") << "folder"
                              << "a folder";
    QTest::newRow("a list larger than the bound") << "huge"
                                                  << "larger than";
    QTest::newRow("a damaged list") << "damaged"
                                    << "left alone";
}

void RecentReadingsTest::recordLeavesOddListsAlone() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString list = DesktopRecentFiles::ListPath();
    // The parent folder must exist before a link, pipe or folder can be placed at the list's path.
    QVERIFY(QDir().mkpath(QFileInfo(list).absolutePath()));
    QFile::remove(list);
    QDir(list).removeRecursively();
    // The link's target is outside the list's path, so the test can check that writing did not go
    // through the link.
    const QString target = home_.filePath(QStringLiteral("elsewhere.xbel"));
    QByteArray kept;
    if (kind == QLatin1String("link")) {
        writeFile(target, GtkList);
        QVERIFY(QFile::link(target, list));
    } else if (kind == QLatin1String("pipe")) {
        // Opening a pipe for reading blocks until a writer appears, so a plain open would hang
        // this row.
        QCOMPARE(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(list));
    } else if (kind == QLatin1String("huge")) {
        // The sample ends in the 8 bytes of "</xbel>\n". Those are cut off and put back after
        // MaxListBytes spaces, giving a list that is well formed but longer than the bound.
        kept = GtkList.left(GtkList.size() - 8) +
               QByteArray(DesktopRecentFiles::MaxListBytes, ' ') + "</xbel>\n";
        writeFile(list, kept);
    } else if (kind == QLatin1String("damaged")) {
        // The first 300 bytes of the sample: an XML document that is cut off.
        kept = GtkList.left(300);
        writeFile(list, kept);
    }

    QString error;
    QVERIFY(!DesktopRecentFiles::Record(QStringLiteral("/home/me/a.ved"),
                                        QStringLiteral("application/x-zenthari-reading"), &error));
    // On a mismatch, the error text is printed with the failure.
    QVERIFY2(error.contains(reason), qPrintable(error));
    if (kind == QLatin1String("link")) {
        // The link is still a link, and the file it points to is unchanged byte for byte.
        QVERIFY(QFileInfo(list).isSymLink());
        QCOMPARE(readFile(target), GtkList);
    } else if (!kept.isEmpty()) {
        QCOMPARE(readFile(list), kept);
    }
    // Clears whatever kind of object this row made, so nothing is left at the path when the case
    // ends.
    QFile::remove(list);
    QDir(list).removeRecursively();
}

void RecentReadingsTest::newestFirstAndAtMostTen() {
    QCOMPARE(RecentReadings::Readings(), QStringList());
    QStringList added;
    // Each path is prepended, so added is ordered newest first: r12, r11 and so on down to r1.
    for (int i = 1; i <= 12; ++i) {
        const QString path = home_.filePath(QStringLiteral("r%1.ved").arg(i));
        RecentReadings::Add(path);
        added.prepend(path);
    }
    // Only the newest MaxReadings entries stay on the list.
    QCOMPARE(RecentReadings::Readings(), added.mid(0, RecentReadings::MaxReadings));
    // Opened again, a reading comes to the top, once.
    RecentReadings::Add(added[5]);
    QStringList expected = added.mid(0, RecentReadings::MaxReadings);
    expected.move(5, 0);
    QCOMPARE(RecentReadings::Readings(), expected);
    // Taken off the list.
    RecentReadings::Forget(expected[2]);
    expected.removeAt(2);
    QCOMPARE(RecentReadings::Readings(), expected);
    // Each was added to the desktop's list too, with the file type of readings.
    const QMap<QString, Bookmark> desktop = bookmarks(readFile(DesktopRecentFiles::ListPath()));
    // All 12 distinct paths are still on the desktop list. Neither trimming nor Forget removed any
    // of them there.
    QCOMPARE(desktop.size(), 12);
    const Bookmark& newest = desktop[QString::fromLatin1(DesktopRecentFiles::FileUri(added[5]))];
    QCOMPARE(newest.mimeType, QStringLiteral("application/x-zenthari-reading"));
    // r7 was added twice, so its count is 2.
    QCOMPARE(newest.uses.value(QStringLiteral("Zenthari")), 2);
    // A relative name is kept as an absolute one.
    QVERIFY(QDir::setCurrent(home_.path()));
    RecentReadings::Add(QStringLiteral("relative.ved"));
    QCOMPARE(RecentReadings::Readings().first(), home_.filePath(QStringLiteral("relative.ved")));
}

void RecentReadingsTest::folderOfReadings() {
    const QString documents = home_.filePath(QStringLiteral("Documents"));
    QDir(documents).removeRecursively();
    // Nothing remembered, no Documents folder: the home folder.
    QCOMPARE(RecentReadings::Folder(), QDir::homePath());
    QVERIFY(QDir().mkpath(documents));
    QCOMPARE(RecentReadings::Folder(), documents);
    // The folder of the last reading opened or saved, while it is there.
    const QString readings = home_.filePath(QStringLiteral("Readings"));
    QVERIFY(QDir().mkpath(readings));
    // Adding a reading makes its folder the one Folder() gives, as long as that folder exists.
    RecentReadings::Add(readings + QStringLiteral("/asha.ved"));
    QCOMPARE(RecentReadings::Folder(), readings);
    // The reading is still on the list, but its folder is gone, so Folder() falls back to
    // Documents.
    QVERIFY(QDir(readings).removeRecursively());
    QCOMPARE(RecentReadings::Folder(), documents);
}

void RecentReadingsTest::damagedListCountsAsNone_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("binary junk") << "junk";
    QTest::newRow("larger than the bound") << "huge";
    QTest::newRow("a named pipe") << "pipe";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("relative and empty paths") << "paths";
}

void RecentReadingsTest::damagedListCountsAsNone() {
    QFETCH(QString, kind);
    const QString file = RecentReadings::ListFile();
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    if (kind == QLatin1String("junk")) {
        QByteArray junk;
        // 3000 bytes from a fixed formula, so every run reads the same junk.
        for (int i = 0; i < 3000; ++i)
            junk += char((i * 131 + 7) % 256);
        writeFile(file, junk);
    } else if (kind == QLatin1String("huge")) {
        // 10000 copies of a well-formed line, written only to exceed the size bound.
        writeFile(file, QByteArray("reading /tmp/a.ved\n").repeated(10000));
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(file));
    } else if (kind == QLatin1String("paths")) {
        // Each line has a path that is relative, empty or written as an escape, and each must be
        // dropped.
        writeFile(file, "folder relative/folder\nreading \nreading a.ved\nreading %00\n");
    }
    // Read without a wait or a word: no readings, the usual folder.
    QCOMPARE(RecentReadings::Readings(), QStringList());
    QCOMPARE(RecentReadings::Folder(), QDir::homePath());
    // A plain file, however damaged, is written afresh with the next reading.
    if (kind != QLatin1String("pipe") && kind != QLatin1String("folder")) {
        RecentReadings::Add(QStringLiteral("/tmp/new.ved"));
        // Nothing from the damaged content carries over to the new list.
        QCOMPARE(RecentReadings::Readings(), QStringList{"/tmp/new.ved"});
    }
    QFile::remove(file);
    QDir(file).removeRecursively();
}

void RecentReadingsTest::oddNamesRoundTrip() {
    // The names hold a line break, % and #, non-Latin letters, and bytes that are not UTF-8.
    const QStringList names = {QStringLiteral("/tmp/line\nbreak.ved"),
                               QStringLiteral("/tmp/100% Asha #1.ved"),
                               QStringLiteral("/tmp/Zo\u00eb \u5c71\u7530.ved"),
                               FileNames::FromNative("/tmp/\xe9t\xe9.ved")};
    for (const QString& name : names)
        RecentReadings::Add(name);
    QStringList expected = names;
    // Readings are listed newest first, so the expected order is the reverse of how they were
    // added.
    std::reverse(expected.begin(), expected.end());
    QCOMPARE(RecentReadings::Readings(), expected);
    // One line each, whatever the name holds.
    QCOMPARE(readFile(RecentReadings::ListFile()).count("\nreading "), 4);
    // Found on the disk by its own bytes, and missed once it is gone.
    const QString odd = FileNames::FromNative(QFile::encodeName(home_.path()) + "/\xe9t\xe9.ved");
    QVERIFY(!RecentReadings::StillThere(odd));
    // Turned back into bytes, so the file is created under exactly those bytes with POSIX calls.
    // O_EXCL makes the open fail if the file already exists.
    const QByteArray native = FileNames::ToNative(odd);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    ::close(fd);
    QVERIFY(RecentReadings::StillThere(odd));
    // After the unlink, StillThere must report the file as gone.
    QCOMPARE(::unlink(native.constData()), 0);
    QVERIFY(!RecentReadings::StillThere(odd));
}

// Builds main with a QCoreApplication, with no GUI, and runs every private slot as a test.
QTEST_GUILESS_MAIN(RecentReadingsTest)
#include "tst_recent_readings.moc"
