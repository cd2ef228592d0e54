// Installs the build into a temporary DESTDIR, as a package build does, and checks the tree that
// a desktop reads from it: the programs, the menu entry, the AppStream metainfo, the .ved file
// type, the icons at every size of the icon theme, the manual pages and the HTML manual. Each file
// is checked with the desktop's own tools where there is one, and against the others, so that a
// name that changes in one place and not in another fails here.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace {

// Outcome of one child process. `ran` is true only when the process started, finished within the
// time limit and exited normally; `exitCode` stays -1 unless it finished.
struct Finished {
    bool ran = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the program with the system environment plus the given overrides and waits up to 30 s for
// it to start and 120 s for it to finish. On either timeout `ran` stays false and `err` says why,
// so callers that check `ran` and `exitCode` together fail with a readable message.
Finished run(const QString& program, const QStringList& arguments,
             const QMap<QString, QString>& environment = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An override replaces an inherited variable of the same name, so DESTDIR or MANWIDTH given
    // here win over whatever the test runner's shell had set.
    for (auto it = environment.begin(); it != environment.end(); ++it)
        env.insert(it.key(), it.value());
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Finished result;
    if (!process.waitForStarted(30000)) {
        result.err = program + QStringLiteral(" did not start: ") + process.errorString();
        return result;
    }
    // A child that reads standard input sees end of file at once, instead of blocking until the
    // 120 s limit runs out.
    process.closeWriteChannel();
    if (!process.waitForFinished(120000)) {
        // The hung process is killed and then waited for, so it is reaped before the QProcess goes
        // out of scope.
        process.kill();
        process.waitForFinished();
        result.err = program + QStringLiteral(" did not finish");
        return result;
    }
    // A crash counts as not run, even if the exit code read afterwards happens to be zero.
    result.ran = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Builds the text shown when a check on a process fails: the exit code on its own line, then
// standard output, then standard error, e.g. "exit 2\n" followed by both streams as they came.
QString describe(const Finished& finished) {
    return QStringLiteral("exit %1\n%2%3").arg(finished.exitCode).arg(finished.out, finished.err);
}

// What the metainfo says of the program.
struct Metainfo {
    // The text of the component's own id element; the desktop entry, the icons and the metainfo
    // file name are all checked against it.
    QString id;
    QString launchable;
    QString license;
    QString summary;
    // In document order, from the binary elements directly under provides; metainfo() compares the
    // list with a fixed order.
    QStringList binaries;
    QStringList mediaTypes;
    // The version attribute of each release element, in document order; metainfo() takes the first
    // as the newest.
    QStringList releases;
    // Set as soon as a content_rating element appears directly under component, whatever it holds.
    bool contentRating = false;
};

// Streams the XML and keeps the names of the open elements, so each element is judged by its
// direct parent. A summary inside a release therefore never replaces the component's summary. On
// an open or parse failure, `error` is set and whatever was read so far is returned.
Metainfo readMetainfo(const QString& path, QString* error) {
    Metainfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": ") + file.errorString();
        return info;
    }
    QXmlStreamReader xml(&file);
    // The stack of element names from the root down to the current element: each start element
    // pushes its name and each end element that reaches the loop pops it.
    QStringList open;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // Only end elements that readElementText did not consume arrive here, e.g. those of
            // component, provides, releases and release.
            open.removeLast();
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        // The root element has no parent; the empty name matches none of the cases below.
        const QString parent = open.isEmpty() ? QString() : open.last();
        open.append(name);
        // Elements read with readElementText leave the reader on their end element, so the stack
        // must be popped by hand. The content_rating case does not read text, so its end element
        // comes through the loop instead.
        if (parent == QLatin1String("component")) {
            if (name == QLatin1String("id"))
                info.id = xml.readElementText();
            else if (name == QLatin1String("launchable"))
                info.launchable = xml.readElementText();
            else if (name == QLatin1String("project_license"))
                info.license = xml.readElementText();
            else if (name == QLatin1String("summary"))
                info.summary = xml.readElementText();
            else if (name == QLatin1String("content_rating"))
                info.contentRating = true;
            // readElementText consumed the end element.
            if (xml.isEndElement())
                open.removeLast();
        } else if (parent == QLatin1String("provides")) {
            // Any other child of provides is pushed and later popped by the loop, without being
            // recorded.
            if (name == QLatin1String("binary"))
                info.binaries.append(xml.readElementText());
            else if (name == QLatin1String("mediatype"))
                info.mediaTypes.append(xml.readElementText());
            // Same pop as for the component's children: readElementText stopped on this element's
            // end, which the loop will not see.
            if (xml.isEndElement())
                open.removeLast();
        } else if (parent == QLatin1String("releases") && name == QLatin1String("release")) {
            // A release without a version attribute adds an empty string, which then fails the
            // comparison with the build's version if it comes first.
            info.releases.append(xml.attributes().value(QLatin1String("version")).toString());
        }
    }
    // A parse error makes atEnd() true, which ends the loop; the error is reported with the file's
    // path so the failure names the file.
    if (xml.hasError())
        *error = path + QStringLiteral(": ") + xml.errorString();
    return info;
}

// The keys of a desktop entry's [Desktop Entry] group, as written.
QMap<QString, QString> readDesktopEntry(const QString& path) {
    // Returns an empty map when the file cannot be read, so every later comparison fails against
    // an empty value instead of crashing.
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    // True only between a "[Desktop Entry]" header and the next header, so keys of other groups,
    // such as actions, are never taken.
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Any other group header switches reading off until the next "[Desktop Entry]".
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // A line with '=' in the first column has no key and is skipped, because `equals` must be
        // above zero.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // A repeated key keeps its last value, since QMap::insert replaces it. Localised keys such
        // as "Name[fr]" are stored under their full written key.
        if (inGroup && equals > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

QStringList listValue(const QString& value) {
    // The list form of a desktop entry ends each item with ';'. Skipping empty parts turns
    // "Utility;Education;" into two items and an empty value into none.
    return value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The value of a CMake cache entry of the build folder (CMAKE_PROJECT_VERSION is the version
// in the top-level project() call).
QString cacheValue(const QString& binaryDir, const QString& entry) {
    // Cache lines read NAME:TYPE=VALUE. Returns an empty string when the cache or the entry is
    // missing; callers treat empty as a failed check.
    QFile cache(binaryDir + QStringLiteral("/CMakeCache.txt"));
    if (!cache.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The ':' keeps CMAKE_PROJECT_VERSION from matching CMAKE_PROJECT_VERSION_MAJOR, which shares
    // its start.
    const QString prefix = entry + QLatin1Char(':');
    while (!cache.atEnd()) {
        const QString line = QString::fromUtf8(cache.readLine()).trimmed();
        // Everything after the first '=', e.g. "CMAKE_INSTALL_LIBDIR:PATH=lib64" gives "lib64".
        if (line.startsWith(prefix))
            return line.mid(line.indexOf(QLatin1Char('=')) + 1);
    }
    return {};
}

// Each size yields two rows in icons_data, one for the program and one for the file type: nine
// sizes, eighteen rows.
const QList<int> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};

} // namespace

// initTestCase installs once and stores what the later slots compare against. Every other slot
// reads the installed tree and those stored values, so all of them depend on it having passed.
class TestInstallTree : public QObject {
    Q_OBJECT

public:
    // The temporary folder that main() owns; it outlives the test object.
    explicit TestInstallTree(QString root) : root_(std::move(root)) {}

private slots:
    void initTestCase();
    void programs();
    void desktopEntry();
    void metainfo();
    void mimeType();
    void icons_data();
    void icons();
    void scalableIcons_data();
    void scalableIcons();
    void manPages_data();
    void manPages();
    void bashCompletion_data();
    void bashCompletion();
    void htmlManual();

private:
    // Paths under the installed share folder: the install uses the prefix /usr below the DESTDIR
    // `root_`.
    QString share(const QString& path) const {
        return root_ + QStringLiteral("/usr/share/") + path;
    }
    // The icon name of a media type has '/' replaced by '-': "application/x-sample" becomes
    // "application-x-sample". Both the MIME check and the mimetypes icon paths rely on it.
    QString mimeIconName() const {
        return QString(mediaType_).replace(QLatin1Char('/'), QLatin1Char('-'));
    }

    QString root_;
    // The build folder named by ZENTHARI_BINARY_DIR; its CMakeCache.txt supplies the version, the
    // description and the library folder.
    QString binaryDir_;
    QString version_;
    QString description_;
    // Read from the single installed metainfo file. The desktop entry, icons, MIME type and manual
    // checks all derive names from `id` and the media type.
    Metainfo info_;
    QString metainfoPath_;
    QString mediaType_;
};

void TestInstallTree::initTestCase() {
    // The build folder comes from the environment, so the same test binary can check whichever
    // build it is pointed at.
    binaryDir_ = qEnvironmentVariable("ZENTHARI_BINARY_DIR");
    // cmake_install.cmake exists only in a configured build folder, so an unset or wrong variable
    // fails here, before anything is installed.
    QVERIFY2(QFileInfo(binaryDir_ + QStringLiteral("/cmake_install.cmake")).isFile(),
             "ZENTHARI_BINARY_DIR must name the build folder");
    version_ = cacheValue(binaryDir_, QStringLiteral("CMAKE_PROJECT_VERSION"));
    description_ = cacheValue(binaryDir_, QStringLiteral("CMAKE_PROJECT_DESCRIPTION"));
    // The description is compared with the desktop entry's Comment and the metainfo summary, so
    // both values must be known before any slot runs.
    QVERIFY2(!version_.isEmpty() && !description_.isEmpty(), "the build's project version");
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    QVERIFY2(!cmake.isEmpty(), "cmake is not on the PATH");
    // DESTDIR places the /usr prefix inside `root_`, so the install writes nothing to the real
    // /usr.
    const Finished install = run(cmake,
                                 {QStringLiteral("--install"), binaryDir_,
                                  QStringLiteral("--prefix"), QStringLiteral("/usr")},
                                 {{QStringLiteral("DESTDIR"), root_}});
    QVERIFY2(install.ran && install.exitCode == 0, qPrintable(describe(install)));

    // The metainfo names the program; everything else is checked against it.
    const QStringList found = QDir(share(QStringLiteral("metainfo")))
                                  .entryList({QStringLiteral("*.metainfo.xml")}, QDir::Files);
    // Exactly one metainfo file. With none or several, there would be no single id to check
    // everything else against.
    QCOMPARE(found.size(), 1);
    metainfoPath_ = share(QStringLiteral("metainfo/")) + found.first();
    QString error;
    info_ = readMetainfo(metainfoPath_, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // mimeIconName and every file-type check assume a single media type, so a second one fails
    // here.
    QCOMPARE(info_.mediaTypes.size(), 1);
    mediaType_ = info_.mediaTypes.first();
}

void TestInstallTree::programs() {
    // Both programs are checked the same way: a regular executable file, an ELF binary, and not a
    // symbolic link.
    for (const QString& name : {QStringLiteral("zenthari"), QStringLiteral("zenthari-cli")}) {
        const QFileInfo installed(root_ + QStringLiteral("/usr/bin/") + name);
        QVERIFY2(installed.isFile() && installed.isExecutable(), qPrintable(installed.filePath()));
        // A program, not a script or a link into the build folder.
        QFile program(installed.filePath());
        QVERIFY(program.open(QIODevice::ReadOnly));
        // The first four bytes of every ELF file. A script starts with "#!" and fails here.
        QVERIFY2(program.read(4) == QByteArray("\x7f"
                                               "ELF"),
                 qPrintable(name));
        // isSymLink looks at the path itself, so a link into the build folder is refused even
        // though the file it points to passed the checks above.
        QVERIFY2(!installed.isSymLink(), qPrintable(name));
    }
    // The printing module, where the installed program looks for it: beside its bin folder.
    const QString libdir = cacheValue(binaryDir_, QStringLiteral("CMAKE_INSTALL_LIBDIR"));
    // The library folder comes from the cache, so a build configured for "lib64" or a multiarch
    // folder is followed rather than a fixed "lib".
    QVERIFY(!libdir.isEmpty());
    // The path climbs out of bin and down into the library folder, the way the installed program
    // finds the module relative to its own location.
    const QFileInfo module(root_ + QStringLiteral("/usr/bin/../") + libdir +
                           QStringLiteral("/zenthari/libzenthari_print.so"));
    QVERIFY2(module.isFile() && !module.isSymLink(), qPrintable(module.filePath()));
    // The installed command-line program is run from the tree itself; its --version text must
    // contain the version from the cache.
    const Finished version =
        run(root_ + QStringLiteral("/usr/bin/zenthari-cli"), {QStringLiteral("--version")});
    QVERIFY2(version.ran && version.exitCode == 0, qPrintable(describe(version)));
    QVERIFY2(version.out.contains(version_), qPrintable(version.out));
}

void TestInstallTree::desktopEntry() {
    // The desktop entry is named after the metainfo id, so a rename in one place and not the other
    // fails here.
    const QString path =
        share(QStringLiteral("applications/")) + info_.id + QStringLiteral(".desktop");
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path + " is missing"));
    const Finished validate = run(QStringLiteral("desktop-file-validate"), {path});
    // Any output from desktop-file-validate counts, so warnings and hints fail the check as well
    // as errors.
    QVERIFY2(validate.ran && validate.exitCode == 0 && validate.out.trimmed().isEmpty() &&
                 validate.err.trimmed().isEmpty(),
             qPrintable(describe(validate)));

    const QMap<QString, QString> entry = readDesktopEntry(path);
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    // The desktop passes the chosen file, one at a time.
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("zenthari %f"));
    // The icon name is the id, which is also the file name of the apps icons that icons() checks
    // at every size.
    QCOMPARE(entry.value(QStringLiteral("Icon")), info_.id);
    // The same project description must also be the metainfo summary, so a change in the build
    // shows in both files or fails.
    QCOMPARE(entry.value(QStringLiteral("Comment")), description_);
    // Exactly one media type, and the same one the metainfo provides.
    QCOMPARE(listValue(entry.value(QStringLiteral("MimeType"))), QStringList{mediaType_});
    // The freedesktop main categories; an entry must name at least one of them to be placed in a
    // menu section.
    const QStringList mainCategories = {
        "AudioVideo", "Audio",  "Video",   "Development", "Education", "Game",   "Graphics",
        "Network",    "Office", "Science", "Settings",    "System",    "Utility"};
    const QStringList categories = listValue(entry.value(QStringLiteral("Categories")));
    QVERIFY2(std::any_of(categories.begin(), categories.end(),
                         [&](const QString& c) { return mainCategories.contains(c); }),
             qPrintable(categories.join(';')));
    // All these keywords must be present; other keywords are allowed.
    const QStringList keywords = listValue(entry.value(QStringLiteral("Keywords")));
    for (const char* word : {"astrology", "zodiac", "ascendant", "lagna", "vedic"})
        QVERIFY2(keywords.contains(QLatin1String(word)), word);
}

void TestInstallTree::metainfo() {
    // --no-net keeps the check from reaching the network. A zero exit alone can still come with
    // warnings, hence the second check.
    const Finished validate =
        run(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                             QStringLiteral("--no-color"), metainfoPath_});
    QVERIFY2(validate.ran && validate.exitCode == 0, qPrintable(describe(validate)));
    // Warnings and errors both count; informational hints do not.
    static const QRegularExpression problem(QStringLiteral("^[EW]: "),
                                            QRegularExpression::MultilineOption);
    // MultilineOption makes '^' match after every newline, so any output line starting with "E: "
    // or "W: " fails, while other lines, such as hints, pass.
    QVERIFY2(!validate.out.contains(problem) && !validate.err.contains(problem),
             qPrintable(describe(validate)));

    // The file name, the launchable desktop file and the desktop entry's own name all derive from
    // the one id.
    QCOMPARE(QFileInfo(metainfoPath_).fileName(), info_.id + QStringLiteral(".metainfo.xml"));
    QCOMPARE(info_.launchable, info_.id + QStringLiteral(".desktop"));
    QCOMPARE(info_.summary, description_);
    QVERIFY(info_.contentRating);
    // Both binaries must be listed in this order, and each must exist and be executable in the
    // installed bin folder.
    QCOMPARE(info_.binaries, (QStringList{"zenthari", "zenthari-cli"}));
    for (const QString& binary : info_.binaries)
        QVERIFY2(QFileInfo(root_ + QStringLiteral("/usr/bin/") + binary).isExecutable(),
                 qPrintable(binary));
    // The newest release is this version.
    QVERIFY(!info_.releases.isEmpty());
    // The first release element is taken as the newest, so a new release must be added at the top.
    QCOMPARE(info_.releases.first(), version_);

    // The licence named is the one the source carries.
    QCOMPARE(info_.license, QStringLiteral("GPL-3.0-or-later"));
    // ZENTHARI_SOURCE_DIR must name the source folder; without it the open fails and so does the
    // check.
    QFile license(qEnvironmentVariable("ZENTHARI_SOURCE_DIR") + QStringLiteral("/LICENSE"));
    QVERIFY(license.open(QIODevice::ReadOnly | QIODevice::Text));
    // Only the first 4096 bytes are read. simplified() collapses the header's line breaks and
    // centring spaces into single spaces, so the title lines compare as one string.
    const QString text = QString::fromUtf8(license.read(4096)).simplified();
    // Only the first 80 characters are printed on failure, enough to show which licence heading
    // the file has.
    QVERIFY2(text.startsWith(QStringLiteral("GNU GENERAL PUBLIC LICENSE Version 3, 29 June 2007")),
             qPrintable(text.left(80)));
}

void TestInstallTree::mimeType() {
    const QString mimeDir = share(QStringLiteral("mime"));
    // Builds the MIME cache inside the installed mime folder, which QMimeDatabase then reads
    // through the XDG_DATA_DIRS set in main().
    const Finished update = run(QStringLiteral("update-mime-database"), {mimeDir});
    QVERIFY2(update.ran && update.exitCode == 0, qPrintable(describe(update)));

    // main() pointed XDG_DATA_DIRS at the installed tree alone, so this is its type or none.
    const QMimeDatabase database;
    // MatchExtension judges by the name alone, so no file needs to exist.
    const QMimeType type =
        database.mimeTypeForFile(QStringLiteral("x.ved"), QMimeDatabase::MatchExtension);
    QCOMPARE(type.name(), mediaType_);
    // The type's comment is its description, which a file manager shows; an empty one fails.
    QVERIFY(!type.comment().isEmpty());
    // The type's icon must be the mimetypes icon that icons() and scalableIcons() find installed.
    QCOMPARE(type.iconName(), mimeIconName());
    // A full path with a folder and a space in the name must still match by its extension.
    QCOMPARE(database
                 .mimeTypeForFile(QStringLiteral("/home/someone/Asha 1990.ved"),
                                  QMimeDatabase::MatchExtension)
                 .name(),
             mediaType_);
    // The program opens only names ending in lower-case "ved", so the type claims no others.
    for (const QString& other : {QStringLiteral("x.VED"), QStringLiteral("x.Ved"),
                                 QStringLiteral("x.ved.txt"), QStringLiteral("xved")})
        QVERIFY2(database.mimeTypeForFile(other, QMimeDatabase::MatchExtension).name() !=
                     mediaType_,
                 qPrintable(other));
}

// Two rows for each size, e.g. size 48 gives "icons/hicolor/48x48/apps/<id>.png" and the matching
// mimetypes file named by mimeIconName().
void TestInstallTree::icons_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    for (int size : kIconSizes) {
        const QString folder = QStringLiteral("icons/hicolor/%1x%1/").arg(size);
        // Row names carry the size, so a failure names the exact file.
        QTest::addRow("program %d", size)
            << share(folder + QStringLiteral("apps/") + info_.id + QStringLiteral(".png")) << size;
        QTest::addRow("reading %d", size) << share(folder + QStringLiteral("mimetypes/") +
                                                   mimeIconName() + QStringLiteral(".png"))
                                          << size;
    }
}

// Each icon must exist, decode as an image, be exactly size by size pixels, and carry an alpha
// channel.
void TestInstallTree::icons() {
    QFETCH(QString, path);
    QFETCH(int, size);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path + " is missing"));
    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path + " does not decode"));
    // An icon of the wrong size in a size folder fails, e.g. a 64 by 64 file placed under 48x48.
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY2(image.hasAlphaChannel(), qPrintable(path + " has no transparency"));
}

// One row each for the program's and the file type's scalable icon, under hicolor/scalable.
void TestInstallTree::scalableIcons_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << share(QStringLiteral("icons/hicolor/scalable/apps/") + info_.id +
                                      QStringLiteral(".svg"));
    QTest::newRow("reading") << share(QStringLiteral("icons/hicolor/scalable/mimetypes/") +
                                      mimeIconName() + QStringLiteral(".svg"));
}

// Checks the SVG structure only: the root element and namespace, a square viewBox, well-formed
// XML, and more than a few elements.
void TestInstallTree::scalableIcons() {
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path + ": " + file.errorString()));
    QXmlStreamReader xml(&file);
    // Moves to the root element; a file without one fails here.
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
    QCOMPARE(xml.namespaceUri().toString(), QStringLiteral("http://www.w3.org/2000/svg"));
    // The viewBox is split on spaces only, so values separated by commas give fewer than four
    // parts and fail the next check.
    const QStringList box = xml.attributes()
                                .value(QLatin1String("viewBox"))
                                .toString()
                                .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QCOMPARE(box.size(), 4);
    // Width and height are compared as text, so "0 0 48 48" passes but "0 0 48 48.0" fails even
    // though the numbers are equal.
    QVERIFY2(box[2].toDouble() > 0 && box[2] == box[3], qPrintable(box.join(' ')));
    // The root was consumed by readNextStartElement, so only the elements inside it are counted.
    int elements = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement)
            ++elements;
    }
    // Reading to the end also catches a truncated or malformed file, which would otherwise pass on
    // its first element alone.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(elements > 5, "the drawing is nearly empty");
}

void TestInstallTree::manPages_data() {
    QTest::addColumn<QString>("name");
    // Each program has its own section 1 page, named after the program.
    QTest::newRow("zenthari") << QStringLiteral("zenthari");
    QTest::newRow("zenthari-cli") << QStringLiteral("zenthari-cli");
}

void TestInstallTree::manPages() {
    QFETCH(QString, name);
    // The pages are section 1 pages under share/man/man1, named "<program>.1".
    const QString page = share(QStringLiteral("man/man1/")) + name + QStringLiteral(".1");
    QVERIFY2(QFileInfo(page).isFile(), qPrintable(page + " is missing"));
    // man -l renders the local file. --warnings makes groff report problems. MANWIDTH fixes the
    // width so line filling does not depend on a terminal, LC_ALL fixes language and encoding,
    // MAN_DISABLE_SECCOMP turns off man-db's sandbox, and MANPAGER cat sends the text straight to
    // standard output.
    const Finished shown =
        run(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"), page},
            {{QStringLiteral("MANWIDTH"), QStringLiteral("80")},
             {QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")},
             {QStringLiteral("MAN_DISABLE_SECCOMP"), QStringLiteral("1")},
             {QStringLiteral("MANPAGER"), QStringLiteral("cat")}});
    QVERIFY2(shown.ran && shown.exitCode == 0, qPrintable(describe(shown)));
    // groff's warnings (a bad request, a line that cannot be filled) go to standard error.
    QVERIFY2(shown.err.trimmed().isEmpty(), qPrintable(shown.err));
    const QString text = shown.out;
    // In the rendered page each section heading stands alone on its line, unindented, so '^' and
    // '$' with MultilineOption match only a real heading.
    for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "SEE ALSO"})
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("^%1$").arg(section),
                                                  QRegularExpression::MultilineOption)),
                 section);
    // The NAME section renders as an indented "name - summary" line; the spaces around the name
    // keep "zenthari" from matching inside "zenthari-cli".
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("^ +%1 +- ").arg(name),
                                              QRegularExpression::MultilineOption)),
             qPrintable(text.left(400)));
    // The build's version from the cache must appear somewhere in the rendered page.
    QVERIFY(text.contains(version_));

    if (name == QLatin1String("zenthari-cli")) {
        // Every command that the program's help lists has its place in the manual.
        const Finished help =
            run(root_ + QStringLiteral("/usr/bin/zenthari-cli"), {QStringLiteral("--help")});
        QVERIFY2(help.ran && help.exitCode == 0, qPrintable(describe(help)));
        // The commands block runs from the "Commands:" heading to the first blank line.
        const qsizetype start = help.out.indexOf(QStringLiteral("Commands:\n"));
        const qsizetype end = help.out.indexOf(QStringLiteral("\n\n"), start);
        QVERIFY2(start >= 0 && end > start, qPrintable(help.out));
        // mid(1) drops the heading line, e.g. "Commands:\n  report X\n  lagna Y" gives the lines "
        // report X" and "  lagna Y".
        const QStringList lines = help.out.mid(start, end - start).split(QLatin1Char('\n')).mid(1);
        // At least five commands, so an empty or cut-short help text cannot pass by having nothing
        // to check.
        QVERIFY(lines.size() >= 5);
        for (const QString& line : lines) {
            // "  reading read FILE   ..." names "reading read"; "  lagna  --month M ..." names
            // "lagna".
            static const QRegularExpression command(QStringLiteral("^  ([a-z-]+(?: [a-z]+)?)"));
            const QString words = command.match(line).captured(1);
            QVERIFY2(!words.isEmpty(), qPrintable(line));
            // The manual must show each command after the program's name, e.g. "zenthari-cli
            // report".
            QVERIFY2(text.contains(QStringLiteral("zenthari-cli ") + words),
                     qPrintable(words + " is not in the manual"));
        }
    } else {
        // The program's page must show its optional file argument and the file type it opens.
        QVERIFY(text.contains(QStringLiteral("[FILE]")));
        QVERIFY(text.contains(QStringLiteral(".ved")));
    }
}

void TestInstallTree::bashCompletion_data() {
    // Each row: the command, the text typed so far, and the single completion expected for its
    // last word.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("offered");
    QTest::newRow("zenthari") << QStringLiteral("zenthari") << QStringLiteral("zenthari --h")
                              << QStringLiteral("--help");
    QTest::newRow("zenthari-cli") << QStringLiteral("zenthari-cli")
                                  << QStringLiteral("zenthari-cli rep") << QStringLiteral("report");
}

// Runs the installed completion script in a bare bash, much as bash-completion would run it for
// the command.
void TestInstallTree::bashCompletion() {
    QFETCH(QString, name);
    QFETCH(QString, line);
    QFETCH(QString, offered);
    // Where bash-completion looks for a command's completion: a file named as the command.
    const QString script = share(QStringLiteral("bash-completion/completions/")) + name;
    QVERIFY2(QFileInfo(script).isFile(), qPrintable(script + " is missing"));
    // Loaded as bash-completion loads it, it completes for that command.
    const Finished completed =
        run(QStringLiteral("bash"),
            {QStringLiteral("--norc"), QStringLiteral("--noprofile"), QStringLiteral("-c"),
             QStringLiteral("source \"$1\" || exit 3; read -r -a COMP_WORDS <<<\"$2\"; "
                            "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); "
                            "function=$(complete -p \"$3\" | sed -E 's/.* -F ([^ ]+) .*/\\1/'); "
                            "\"$function\" \"$3\" \"${COMP_WORDS[COMP_CWORD]}\" \"\"; "
                            "printf '%s\\n' \"${COMPREPLY[@]}\""),
             QStringLiteral("completion"), script, line, name});
    // Exit 3 means the script failed to source; any non-zero exit fails with the output shown.
    QVERIFY2(completed.ran && completed.exitCode == 0, qPrintable(describe(completed)));
    // An exact comparison: exactly one candidate, so any second completion starting with the same
    // letters fails.
    QCOMPARE(completed.out, offered + QLatin1Char('\n'));
}

// The manual, as a web browser reads it from the documentation folder: the program's own file,
// with every picture it shows and every page of its own it links to beside it.
void TestInstallTree::htmlManual() {
    // The manual's installed folder under share/doc.
    const QString folder = share(QStringLiteral("doc/zenthari/manual/"));
    QFile installed(folder + QStringLiteral("index.html"));
    QVERIFY2(installed.open(QIODevice::ReadOnly), qPrintable(installed.fileName() + " is missing"));
    // The installed index.html must equal the source copy byte for byte.
    QFile written(qEnvironmentVariable("ZENTHARI_SOURCE_DIR") +
                  QStringLiteral("/content/manual/index.html"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray html = installed.readAll();
    QCOMPARE(html, written.readAll());

    // Captures the double-quoted src or href of img and a tags; group 3 is the target.
    static const QRegularExpression reference(
        QStringLiteral("<(img|a)\\b[^>]*\\b(src|href)\\s*=\\s*\"([^\"]*)\""));
    QStringList pictures;
    for (auto it = reference.globalMatch(QString::fromUtf8(html)); it.hasNext();) {
        const QString target = it.next().captured(3);
        // Its own parts and the web are not files.
        if (target.startsWith(QLatin1Char('#')) || QUrl(target).scheme() == QLatin1String("https"))
            continue;
        const QFileInfo file(folder + target);
        QVERIFY2(file.isFile(), qPrintable(target + " is not installed beside the manual"));
        // Only .png targets count as pictures; each must decode, not just exist.
        if (target.endsWith(QLatin1String(".png"))) {
            QVERIFY2(!QImage(file.filePath()).isNull(), qPrintable(target));
            pictures << target;
        }
    }
    // A manual that shows no picture fails, so the listing comparison below cannot pass on two
    // empty lists.
    QVERIFY(!pictures.isEmpty());
    // Nothing but the manual and its pictures.
    QStringList there = QDir(folder + QStringLiteral("pictures")).entryList(QDir::Files);
    for (QString& name : there)
        name.prepend(QStringLiteral("pictures/"));
    // A picture shown twice is kept once, and sorting lines it up with the folder listing.
    pictures.removeDuplicates();
    pictures.sort();
    // A file in pictures/ that the manual never shows fails here, and so does a shown picture kept
    // anywhere else.
    QCOMPARE(there, pictures);
    // The manual folder holds index.html and no other file; subfolders such as pictures are not
    // listed here.
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("index.html")});
}

// The temporary root lives until main() returns, after every slot has run, and is removed with its
// installed tree then.
int main(int argc, char* argv[]) {
    QTemporaryDir root;
    // Without a folder to install into nothing can be checked, so the run stops before Qt starts.
    if (!root.isValid()) {
        std::fprintf(stderr, "cannot make a temporary folder: %s\n",
                     qPrintable(root.errorString()));
        return 1;
    }
    // QMimeDatabase reads its folders once: point it at the installed tree alone (and an empty
    // user folder) before Qt starts, so that the look-up sees this tree's file type or none.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root.path() + QStringLiteral("/usr/share")));
    // An empty per-user data folder inside the tree, so no MIME type the user has installed
    // answers the look-ups.
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.path() + QStringLiteral("/user-data")));
    QCoreApplication app(argc, argv);
    // The test is given the root directly, since initTestCase installs into it.
    TestInstallTree test(root.path());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_install_tree.moc"
