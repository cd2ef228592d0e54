// `zenthari-cli report` against the program's own report: a reading of each of the twelve lagna
// signs is opened in the program, calculated and shown as its report, and the command line's
// text must be that report's text byte for byte, its HTML the same paragraphs, colours, bold runs
// and links.
#include "tests/tst_vedic_support.h"

#include "common/Records.h"
#include "io/ReadingFileIO.h"
#include "ui/vedic/AscendantInput.h"
#include "ui/vedic/frmVedicAscendantSave.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QXmlStreamReader>

using namespace VedicTest;
using zenthari::ReadingRecord;

namespace {

// Result of one command-line run. An exit code of -1 means the program never started, did not
// finish within the wait, or did not exit normally. In those cases err holds the reason rather
// than the program's standard error.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Starts zenthari-cli from the folder named by ZENTHARI_BINARY_DIR and waits up to 30 seconds for
// it to start. It writes input to standard input and waits up to 60 seconds for it to end. On a
// timeout the process is killed and waited for, so QProcess is not destroyed while the child is
// still running.
Run runCli(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.start(qEnvironmentVariable("ZENTHARI_BINARY_DIR") + QStringLiteral("/zenthari-cli"),
                  arguments);
    Run run;
    if (!process.waitForStarted(30000)) {
        run.err = process.errorString().toUtf8();
        return run;
    }
    process.write(input);
    // Closing standard input gives the child end of input, even when input is empty. A run that
    // reads the reading from "-" would otherwise wait until the 60-second limit.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.err = "did not finish";
        return run;
    }
    // After a crash exitCode() means nothing, so it is replaced by -1 and any comparison with 0
    // fails.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Builds one JSON object with a string value per entry of ReadingFieldTable. Each key is the
// entry's name, and each value is read through the entry's pointer to a ReadingRecord member. All
// fields are written, so a field left unset appears as an empty string.
QByteArray readingJson(const ReadingRecord& reading) {
    QJsonObject object;
    for (const zenthari::ReadingField& field : zenthari::ReadingFieldTable)
        object.insert(QString::fromUtf8(field.name.data(), qsizetype(field.name.size())),
                      QString::fromStdString(reading.*field.member));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// A stretch of one line of the report with one look: its text, colour and weight, or the
// address it links to (a link's colour is the one links have where it is shown).
struct Segment {
    QString text;
    QColor colour;
    bool bold = false;
    QString link;

    // Two stretches look alike when they share link address and weight. Colour is compared only
    // when neither is a link, because a link's colour in the shown view is the view's link colour,
    // not one written in the HTML.
    bool sameLook(const Segment& other) const {
        return link == other.link && bold == other.bold &&
               (!link.isEmpty() || colour == other.colour);
    }
};

using Paragraph = QList<Segment>;

// Empty text is dropped, and a stretch that looks like the one before it is joined onto it.
// Without this, the split of QTextDocument fragments and of HTML spans would differ. For example,
// "Vedic " and "Name: " in the same black become one stretch "Vedic Name: ".
void appendSegment(Paragraph& paragraph, const Segment& segment) {
    if (segment.text.isEmpty())
        return;
    if (!paragraph.isEmpty() && paragraph.last().sameLook(segment))
        paragraph.last().text += segment.text;
    else
        paragraph.append(segment);
}

// Renders a paragraph for a failure message, one bracket per stretch. A plain black bold stretch
// reads [Simha #000000 bold]. A link reads [text link ADDRESS], with the word "link" in place of
// the colour.
QString describe(const Paragraph& paragraph) {
    QStringList parts;
    for (const Segment& s : paragraph)
        parts << QStringLiteral("[%1 %2%3%4]")
                     .arg(s.text, s.link.isEmpty() ? s.colour.name() : QStringLiteral("link"),
                          s.bold ? QStringLiteral(" bold") : QString(),
                          s.link.isEmpty() ? QString() : QLatin1Char(' ') + s.link);
    return parts.join(QLatin1Char(' '));
}

// The report view's document, paragraph by paragraph.
QList<Paragraph> documentParagraphs(const QTextDocument* document) {
    // Every block becomes a paragraph, even an empty one that yields an empty list. This lets the
    // count line up with the HTML's <p> elements.
    QList<Paragraph> paragraphs;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        Paragraph paragraph;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            // Bold means a weight of at least QFont::Bold. The link address is kept only when the
            // format is an anchor, so a non-link stretch always has an empty link.
            appendSegment(paragraph, {fragment.text(), format.foreground().color(),
                                      format.fontWeight() >= QFont::Bold,
                                      format.isAnchor() ? format.anchorHref() : QString()});
        }
        paragraphs.append(paragraph);
    }
    return paragraphs;
}

// The HTML page's paragraphs, read as XML: the page is written so that an XML reader can
// follow it. Spans give colour and weight; a link inside one gives its address.
QList<Paragraph> htmlParagraphs(const QByteArray& html, QString* error) {
    // A span start sets colour and weight for all text that follows, until the next span start.
    // Only the end of an <a> clears the link.
    QList<Paragraph> paragraphs;
    QXmlStreamReader xml(html);
    Segment look;
    bool inParagraph = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (xml.name() == QLatin1String("p")) {
                paragraphs.append(Paragraph());
                inParagraph = true;
            } else if (xml.name() == QLatin1String("span")) {
                const QString style = xml.attributes().value(QLatin1String("style")).toString();
                // Matches only "color:" followed by six lowercase hex digits, at the start of the
                // style or right after a ';', with no spaces. "background-color:#ffffff" is
                // therefore not taken, while "color:#1f4e79;font-weight:bold" gives #1f4e79 and
                // bold. With no match, the capture is empty and the colour is invalid.
                static const QRegularExpression colour(
                    QStringLiteral("(?:^|;)color:(#[0-9a-f]{6})(?:;|$)"));
                look.colour = QColor(colour.match(style).captured(1));
                look.bold = style.contains(QStringLiteral("font-weight:bold"));
            } else if (xml.name() == QLatin1String("a")) {
                look.link = xml.attributes().value(QLatin1String("href")).toString();
            }
            break;
        case QXmlStreamReader::EndElement:
            if (xml.name() == QLatin1String("p"))
                inParagraph = false;
            else if (xml.name() == QLatin1String("a"))
                look.link.clear();
            break;
        case QXmlStreamReader::Characters:
            // Text outside any <p>, such as the page title or whitespace between paragraphs, is
            // not part of a paragraph. Text inside one is merged into the last paragraph opened.
            if (inParagraph) {
                Segment segment = look;
                segment.text = xml.text().toString();
                appendSegment(paragraphs.last(), segment);
            }
            break;
        default:
            break;
        }
    }
    // A parse error is reported with its line number. The paragraphs read up to that point are
    // still returned.
    if (xml.hasError())
        *error = QStringLiteral("%1 at line %2").arg(xml.errorString()).arg(xml.lineNumber());
    return paragraphs;
}

} // namespace

class CliReportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void sameReportAsTheProgram_data();
    void sameReportAsTheProgram();

private:
    // Holds the .ved files written by the rows; it and its contents are removed when the test
    // object is destroyed.
    QTemporaryDir dir_;
};

void CliReportTest::initTestCase() {
    // Runs before the main window is first asked for, and both the temporary folder and the window
    // must exist before any row runs.
    TestSupport::isolate();
    QVERIFY(dir_.isValid());
    QVERIFY(mainWindow());
}

// After every row, the report (if open) and the calculator screens are closed and pending events
// are processed. The next row then starts with no result or report window open.
void CliReportTest::cleanup() {
    if (frmVedicAscendantSave* report = TestSupport::vedicReport())
        report->close();
    mainWindow()->CloseCalculatorScreens();
    settle();
}

// One reading for each lagna sign; the month is written as the program's month list writes it,
// but for one reading saved under another language.
void CliReportTest::sameReportAsTheProgram_data() {
    // Each row gives the birth date and time as written in the reading, plus the sign name the
    // report must show.
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<QString>("vedicName");

    // Month names come from the program's own month list by number, January being 1. The last row
    // instead writes the German name for June directly.
    const auto own = [](int month) { return AscendantInput::LocaleMonthName(month); };
    QTest::newRow("Mesha, first minute of its range") << own(7) << 1 << 1990 << 1 << 7 << "Mesha";
    QTest::newRow("Vrishabha") << own(3) << 15 << 1950 << 10 << 30 << "Vrishabha";
    QTest::newRow("Mithuna") << own(4) << 30 << 2001 << 9 << 5 << "Mithuna";
    QTest::newRow("Kataka") << own(1) << 26 << 1900 << 17 << 45 << "Kataka";
    QTest::newRow("Simha") << own(8) << 8 << 1988 << 8 << 8 << "Simha";
    QTest::newRow("Kanya") << own(12) << 31 << 2050 << 23 << 59 << "Kanya";
    QTest::newRow("Thula") << own(10) << 20 << 1975 << 7 << 40 << "Thula";
    QTest::newRow("Vrischika") << own(9) << 1 << 1969 << 12 << 0 << "Vrischika";
    QTest::newRow("Dhanus") << own(1) << 1 << 2000 << 6 << 0 << "Dhanus";
    // 1984 is a leap year, so 29 February is a real date.
    QTest::newRow("Makara, 29 February") << own(2) << 29 << 1984 << 4 << 45 << "Makara";
    QTest::newRow("Kumbha") << own(12) << 1 << 1999 << 12 << 30 << "Kumbha";
    QTest::newRow("Meena, month saved in German") << "Juni" << 30 << 1970 << 23 << 59 << "Meena";
}

void CliReportTest::sameReportAsTheProgram() {
    QFETCH(QString, month);
    QFETCH(int, day);
    QFETCH(int, year);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(QString, vedicName);

    // Only date and time differ between rows; the name, the seconds and the place (73°51'20" East,
    // 18°31'12" North) are the same in all twelve readings.
    ReadingRecord reading;
    reading.Name = "Asha Rao";
    reading.Month = month.toStdString();
    reading.Day = std::to_string(day);
    reading.Year = std::to_string(year);
    reading.Hour = std::to_string(hour);
    reading.Minute = std::to_string(minute);
    reading.Second = "30";
    reading.LongitudeDegrees = "73";
    reading.LongitudeMinutes = "51";
    reading.LongitudeSeconds = "20";
    reading.LongitudeDirection = "East";
    reading.LatitudeDegrees = "18";
    reading.LatitudeMinutes = "31";
    reading.LatitudeSeconds = "12";
    reading.LatitudeDirection = "North";
    // Each row's file is named after its sign, such as "Simha.ved", so the rows write different
    // files.
    const QString path = dir_.filePath(vedicName + QStringLiteral(".ved"));
    QString error;
    QVERIFY2(ReadingFileIO::WriteReadingFile(path, reading, &error), qPrintable(error));

    // The program: the reading opened, calculated, and its report opened with Save.
    MessageBox::clearShownMessages();
    mainWindow()->OpenSavedReading(path);
    settle();
    frmVedicAscendantResult* result = TestSupport::vedicResult();
    QVERIFY2(result, qPrintable(shownTexts().join(QLatin1Char('\n'))));
    // Pressing Save on the result window is what opens the report window whose text edit is
    // compared below.
    QTest::mouseClick(control<QPushButton>(result, "cmdSave"), Qt::LeftButton);
    settle();
    frmVedicAscendantSave* report = TestSupport::vedicReport();
    QVERIFY(report);
    const QTextDocument* document = control<QTextEdit>(report, "RTB")->document();
    const QString programText = document->toPlainText();
    // Checks that the report is for the expected sign before any comparison, by finding the line
    // "Vedic Name: <sign>".
    QVERIFY2(programText.contains(QStringLiteral("Vedic Name: ") + vedicName + QLatin1Char('\n')),
             qPrintable(programText.left(200)));

    // The text, from the file and from the reading as JSON: the same bytes.
    const Run fromFile = runCli({QStringLiteral("report"), path});
    QCOMPARE(fromFile.exitCode, 0);
    QVERIFY2(fromFile.err.isEmpty(), fromFile.err.constData());
    // Comparing as text first gives a readable difference. The following byte comparison also
    // catches output that is not the UTF-8 of the same text.
    QCOMPARE(QString::fromUtf8(fromFile.out), programText);
    QCOMPARE(fromFile.out, programText.toUtf8());
    // "-" makes the command read the reading as JSON from standard input; its output must equal
    // the bytes read from the file.
    const Run fromJson =
        runCli({QStringLiteral("report"), QStringLiteral("-")}, readingJson(reading));
    QCOMPARE(fromJson.exitCode, 0);
    QCOMPARE(fromJson.out, fromFile.out);

    // The HTML: the document's paragraphs, each stretch in its colour and weight, links alike.
    const Run html = runCli({QStringLiteral("report"), QStringLiteral("--html"), path});
    QCOMPARE(html.exitCode, 0);
    QVERIFY(html.out.startsWith("<!DOCTYPE html>\n"));
    QString parseError;
    const QList<Paragraph> fromHtml = htmlParagraphs(html.out, &parseError);
    QVERIFY2(parseError.isEmpty(), qPrintable(parseError));
    const QList<Paragraph> shown = documentParagraphs(document);
    // Paragraph counts must match exactly, empty paragraphs included, before paragraphs are
    // compared pair by pair.
    QCOMPARE(fromHtml.size(), shown.size());
    int links = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const Paragraph& want = shown[i];
        const Paragraph& got = fromHtml[i];
        // A paragraph matches only when both sides merged into the same number of stretches, with
        // equal text and look at each position.
        bool same = want.size() == got.size();
        for (qsizetype j = 0; same && j < want.size(); ++j)
            same = want[j].text == got[j].text && want[j].sameLook(got[j]);
        QVERIFY2(same, qPrintable(QStringLiteral("paragraph %1:\n program %2\n html    %3")
                                      .arg(i)
                                      .arg(describe(want), describe(got))));
        // Only the program's own paragraphs are counted. The HTML's links already matched them
        // paragraph by paragraph above.
        for (const Segment& segment : want)
            links += segment.link.isEmpty() ? 0 : 1;
    }
    // Every credit line carries its link.
    QCOMPARE(links, 8);
}

// A full QApplication is needed because the test drives the program's windows.
QTEST_MAIN(CliReportTest)
#include "tst_cli_report.moc"
