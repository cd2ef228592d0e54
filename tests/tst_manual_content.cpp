// The manual as it is written: one HTML file that a web browser shows as it is and that the
// program's window takes apart. Every link leads somewhere, every picture is there, described
// and sharp at twice the density, the words are spelt right, and what cannot be taken apart is
// said.
#include "ui/manual/ManualDocument.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QtTest>

namespace {

QString sourceFile(const QString& path) {
    return qEnvironmentVariable("ZENTHARI_SOURCE_DIR") + QLatin1Char('/') + path;
}

// The attributes of every tag of that name in html, one map per tag.
QList<QMap<QString, QString>> tags(const QString& html, const QString& name) {
    const QRegularExpression tag(QStringLiteral("<%1\\b([^>]*)>").arg(name),
                                 QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attribute(QStringLiteral("([a-z-]+)\\s*=\\s*\"([^\"]*)\""),
                                              QRegularExpression::CaseInsensitiveOption);
    QList<QMap<QString, QString>> found;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        QMap<QString, QString> attributes;
        const QString inside = it.next().captured(1);
        for (auto a = attribute.globalMatch(inside); a.hasNext();) {
            const QRegularExpressionMatch pair = a.next();
            attributes.insert(pair.captured(1).toLower(), pair.captured(2));
        }
        found.append(attributes);
    }
    return found;
}

} // namespace

class ManualContentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void takenApartByHeadings();
    void everyLinkLeadsSomewhere();
    void everyPictureIsThereDescribedAndSharp();
    void spelling();
    void whatCannotBeTakenApartIsSaid_data();
    void whatCannotBeTakenApartIsSaid();
    void aPageTakenApart();

private:
    QString source_;
    ManualDocument::Document document_;
};

void ManualContentTest::initTestCase() {
    source_ = ManualDocument::Source();
    QVERIFY2(!source_.isEmpty(), "the manual is not compiled into the program");
    // The file in the tree is the one compiled in, and the one the package installs.
    QFile tree(sourceFile(QStringLiteral("content/manual/index.html")));
    QVERIFY(tree.open(QIODevice::ReadOnly));
    QCOMPARE(source_, QString::fromUtf8(tree.readAll()));
    QString error;
    document_ = ManualDocument::Parse(source_, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void ManualContentTest::takenApartByHeadings() {
    QCOMPARE(document_.title, QStringLiteral("Zenthari Manual"));
    QVERIFY(document_.parts.size() > 10);
    // One title, then chapters, each section inside a chapter.
    QCOMPARE(document_.parts.first().level, 1);
    QCOMPARE(document_.parts.first().title, document_.title);
    int previous = 1;
    for (const ManualDocument::Part& part : std::as_const(document_.parts).mid(1)) {
        QVERIFY2(part.level == 2 || (part.level == 3 && previous >= 2), qPrintable(part.id));
        previous = part.level;
        // A section says something; a chapter may be its sections alone.
        QVERIFY2(part.level == 2 || !part.body.isEmpty(), qPrintable(part.id));
        QVERIFY2(!part.body.contains(QLatin1String("<nav"), Qt::CaseInsensitive),
                 qPrintable(part.id));
    }
    // The browser's own list of contents names the chapters, in their order.
    QStringList chapters;
    for (const ManualDocument::Part& part : std::as_const(document_.parts))
        if (part.level == 2)
            chapters << QLatin1Char('#') + part.id;
    static const QRegularExpression nav(QStringLiteral("<nav\\b.*?</nav>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    QStringList listed;
    for (const auto& link : tags(nav.match(source_).captured(0), QStringLiteral("a")))
        listed << link.value(QStringLiteral("href"));
    QCOMPARE(listed, chapters);
}

void ManualContentTest::everyLinkLeadsSomewhere() {
    QSet<QString> ids;
    for (const ManualDocument::Part& part : std::as_const(document_.parts))
        ids.insert(part.id);
    int inside = 0;
    int outside = 0;
    for (const auto& link : tags(source_, QStringLiteral("a"))) {
        const QString href = link.value(QStringLiteral("href"));
        QVERIFY2(!href.isEmpty(), "a link without an address");
        if (href.startsWith(QLatin1Char('#'))) {
            QVERIFY2(ids.contains(href.mid(1)), qPrintable(href + " names no heading"));
            ++inside;
        } else {
            // Anything else is a page on the web, opened in the browser.
            const QUrl address(href, QUrl::StrictMode);
            QVERIFY2(address.isValid() && address.scheme() == QLatin1String("https") &&
                         !address.host().isEmpty(),
                     qPrintable(href));
            ++outside;
        }
    }
    QVERIFY(inside > 0);
    QVERIFY(outside > 0);
}

void ManualContentTest::everyPictureIsThereDescribedAndSharp() {
    const auto pictures = tags(source_, QStringLiteral("img"));
    QVERIFY(!pictures.isEmpty());
    QCOMPARE(qsizetype(document_.pictures.size()), pictures.size());
    for (const auto& picture : pictures) {
        const QString source = picture.value(QStringLiteral("src"));
        QVERIFY2(source.startsWith(QLatin1String("pictures/")), qPrintable(source));
        // Said in words for whoever does not see it: what the picture shows.
        QVERIFY2(picture.value(QStringLiteral("alt")).simplified().size() > 30,
                 qPrintable(source + " has no description"));
        const QImage image(ManualDocument::ResourcePath(source));
        QVERIFY2(!image.isNull(), qPrintable(source + " is not in the program"));
        // Shown at half its pixels: whole on a screen of twice the density.
        const QSize shown = document_.pictures.value(source);
        QCOMPARE(image.size(), shown * 2);
    }
}

void ManualContentTest::spelling() {
    // The text a reader reads; commands, keys and examples are not words.
    QString body = source_.mid(source_.indexOf(QLatin1String("<body")));
    static const QRegularExpression literal(QStringLiteral("<(code|kbd|pre)>.*?</\\1>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    body.remove(literal);
    QString text = QTextDocumentFragment::fromHtml(body).toPlainText();
    for (const auto& picture : tags(source_, QStringLiteral("img")))
        text += QLatin1Char('\n') + picture.value(QStringLiteral("alt"));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString words = dir.filePath(QStringLiteral("words"));
    QFile list(words);
    QVERIFY(list.open(QIODevice::WriteOnly));
    for (const char* file : {"content/texts/words.txt", "content/manual/words.txt"}) {
        QFile own(sourceFile(QLatin1String(file)));
        QVERIFY2(own.open(QIODevice::ReadOnly), file);
        list.write(own.readAll());
        list.write("\n");
    }
    list.close();

    QProcess hunspell;
    // hunspell splits words by the locale's rules: without an English one "isn't" becomes "isn".
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    // Without a home folder it silently ignores the word list given with -p.
    if (!environment.contains(QStringLiteral("HOME")))
        environment.insert(QStringLiteral("HOME"), QDir::tempPath());
    hunspell.setProcessEnvironment(environment);
    hunspell.start(QStringLiteral("hunspell"), {"-d", "en_US", "-i", "UTF-8", "-p", words, "-l"});
    if (!hunspell.waitForStarted())
        QFAIL("hunspell is not installed (scripts/debian-packages.txt lists it)");
    hunspell.write(text.toUtf8());
    hunspell.closeWriteChannel();
    QVERIFY(hunspell.waitForFinished(60000));
    QStringList unknown;
    static const QRegularExpression digit(QStringLiteral("\\d"));
    for (const QString& word :
         QString::fromUtf8(hunspell.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        // Times such as 10am, paper such as A4, and single letters given as examples.
        if (word.size() > 1 && !word.contains(digit))
            unknown << word;
    }
    unknown.removeDuplicates();
    QVERIFY2(unknown.isEmpty(), qPrintable("Misspelled: " + unknown.join(QStringLiteral(", "))));
}

void ManualContentTest::whatCannotBeTakenApartIsSaid_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("error");
    const auto page = [](const QString& body) {
        return QStringLiteral("<html><head><title>T</title></head><body>%1</body></html>")
            .arg(body);
    };
    QTest::newRow("no body") << QStringLiteral("<html><h1 id=\"a\">A</h1></html>")
                             << QStringLiteral("the manual has no body");
    QTest::newRow("no heading") << page(QStringLiteral("<p>Words.</p>"))
                                << QStringLiteral("the manual has no heading");
    QTest::newRow("heading without id")
        << page(QStringLiteral("<h1 id=\"a\">A</h1><h2>Keys &amp; more</h2><p>x</p>"))
        << QStringLiteral("the heading \"Keys & more\" has no id");
    QTest::newRow("id twice") << page(QStringLiteral("<h1 id=\"a\">A</h1><h2 id=\"a\">B</h2>"))
                              << QStringLiteral("the id \"a\" is given twice");
    QTest::newRow("text before the first heading")
        << page(QStringLiteral("<p>Lost.</p><h1 id=\"a\">A</h1>"))
        << QStringLiteral("the manual has text before its first heading");
    QTest::newRow("picture without its size")
        << page(QStringLiteral("<h1 id=\"a\">A</h1><p><img src=\"p.png\" alt=\"P\"></p>"))
        << QStringLiteral("a picture in \"A\" has no source or no size");
}

void ManualContentTest::whatCannotBeTakenApartIsSaid() {
    QFETCH(QString, html);
    QFETCH(QString, error);
    QString said = QStringLiteral("(nothing)");
    const ManualDocument::Document document = ManualDocument::Parse(html, &said);
    QCOMPARE(said, error);
    QVERIFY(document.parts.isEmpty());
}

// A page taken apart: the browser's contents left out, each heading with its text up to the next
// heading, titles as plain text, and the pictures with their sizes.
void ManualContentTest::aPageTakenApart() {
    const QString good = QStringLiteral(
        "<html><head><title>The &amp; Title</title><style>h1 { color: red; }</style></head>"
        "<body>\n<h1 id=\"top\">The <b>Title</b></h1><p>One.</p>"
        "<nav><h2>Contents</h2><ul><li><a href=\"#b\">B</a></li></ul></nav>"
        "<h2 id=\"b\">B &amp; C</h2>\n<p>Two <img src=\"pictures/x.png\" width=\"4\" "
        "height=\"3\" alt=\"x\"></p><h3 id=\"c\">C</h3><p>Three.</p></body></html>");
    QString said = QStringLiteral("(nothing)");
    const ManualDocument::Document parsed = ManualDocument::Parse(good, &said);
    QVERIFY2(said.isEmpty(), qPrintable(said));
    QCOMPARE(parsed.title, QStringLiteral("The & Title"));
    QCOMPARE(parsed.parts.size(), 3);
    const QList<std::tuple<QString, int, QString, QString>> expected = {
        {"top", 1, "The Title", "<p>One.</p>"},
        {"b", 2, "B & C",
         "<p>Two <img src=\"pictures/x.png\" width=\"4\" height=\"3\" alt=\"x\"></p>"},
        {"c", 3, "C", "<p>Three.</p>"}};
    for (int i = 0; i < 3; ++i) {
        const auto& [id, level, title, body] = expected[i];
        QCOMPARE(parsed.parts[i].id, id);
        QCOMPARE(parsed.parts[i].level, level);
        QCOMPARE(parsed.parts[i].title, title);
        QCOMPARE(parsed.parts[i].body, body);
    }
    QCOMPARE(parsed.pictures.value(QStringLiteral("pictures/x.png")), QSize(4, 3));
}

QTEST_MAIN(ManualContentTest)
#include "tst_manual_content.moc"
