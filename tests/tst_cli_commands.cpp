// zenthari-cli driven as a user's script drives it: arguments in, text or JSON out, exit status.
#include "common/ReadingFile.h"
#include "common/Records.h"
#include "common/Scramble.h"
#include "core/BirthDate.h"
#include "core/Lagna.h"
#include "core/LagnaInformation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace zenthari;

namespace {

// Result of one zenthari-cli run: the exit status and everything the process wrote to standard
// output and standard error, captured once it has finished.
struct Run {
    // Stays -1 when the process did not end normally, for example when it crashed, so a crash
    // never passes a comparison with 0, 1 or 2.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The executable under test: ZENTHARI_CLI, when set and not empty, names it outright; otherwise it
// is looked up as zenthari-cli inside ZENTHARI_BINARY_DIR.
QString cliPath() {
    // qgetenv gives an empty array both for an unset and for an empty variable, so either falls
    // through to the build directory.
    const QByteArray explicitPath = qgetenv("ZENTHARI_CLI");
    if (!explicitPath.isEmpty())
        return QString::fromLocal8Bit(explicitPath);
    // With ZENTHARI_BINARY_DIR unset too, this yields "/zenthari-cli", and the start check in
    // runCli then stops the run with the process's error text.
    return QString::fromLocal8Bit(qgetenv("ZENTHARI_BINARY_DIR")) + QStringLiteral("/zenthari-cli");
}

// Starts the program, hands it the whole of input, closes its standard input and waits for the
// exit. Only after that are both output channels read. The default empty input makes a command
// that reads standard input see end of file at once.
Run runCli(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.start(cliPath(), arguments);
    // qFatal ends the whole test binary rather than one test function, since none of the later
    // checks could mean anything without a started process.
    if (!process.waitForStarted(30000))
        qFatal("zenthari-cli did not start: %s", qPrintable(process.errorString()));
    // Written before the channel is closed, so batch, reading write and report - see every byte.
    // Large inputs such as the full lagna domain are buffered by QProcess and delivered while
    // waitForFinished runs.
    process.write(input);
    // Closing the write side is what gives the child end of file; without it, batch and reading
    // write would wait for more input until the two-minute limit ran out.
    process.closeWriteChannel();
    // Two minutes are allowed because batchAnswersTheWholeLagnaDomain pushes over half a million
    // requests through a single run.
    if (!process.waitForFinished(120000))
        qFatal("zenthari-cli did not finish for %s", qPrintable(arguments.join(' ')));
    Run run;
    // exitCode() means nothing after a crash, so only a normal exit reports its status; any other
    // ending is recorded as -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Parses one answer. A parse failure only warns and returns an empty object, so the test's next
// value check fails and names the line, instead of the run aborting.
QJsonObject parseObject(const QByteArray& line) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    // A valid JSON array or string counts as a failure too, because every answer of the program is
    // expected to be an object.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qWarning("not a JSON object: %s", line.constData());
    // On failure this is an empty QJsonObject: contains() is false and value() is undefined, so
    // comparisons with it fail.
    return document.object();
}

// Splits output into answer lines. The empty piece that split leaves after a final newline is
// dropped: "a\nb\n" gives two lines, not three. Empty output gives no lines at all.
QList<QByteArray> outputLines(const QByteArray& out) {
    QList<QByteArray> lines = out.split('\n');
    // Only one trailing empty piece is removed, so a blank line between answers is still counted
    // and makes the line-count checks fail.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Turns a UTF-8 std::string_view from the core tables into a QString, passing the length
// explicitly because a string_view need not end in a NUL.
QString fromCore(std::string_view text) {
    // The cast turns size_t into Qt's signed qsizetype, which fromUtf8 takes as its length.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A complete reading with every field filled and plain ASCII values. Tests start from it and
// change single fields, and it also serves as the bytes of an older file that a refused write must
// leave alone.
ReadingRecord sampleReading() {
    ReadingRecord r;
    r.Name = "Asha Rao";
    r.Month = "March";
    r.Day = "15";
    r.Year = "1950";
    r.Hour = "10";
    r.Minute = "30";
    r.Second = "59";
    r.LongitudeDegrees = "73";
    r.LongitudeMinutes = "51";
    r.LongitudeSeconds = "0";
    r.LongitudeDirection = "East";
    r.LatitudeDegrees = "18";
    r.LatitudeMinutes = "31";
    r.LatitudeSeconds = "0";
    r.LatitudeDirection = "South";
    return r;
}

// Builds the JSON object that reading write takes and reading read prints. It walks
// ReadingFieldTable, so the key names and their order come from the core's own table rather than
// from a list kept in the tests.
QJsonObject readingAsJson(const ReadingRecord& reading) {
    QJsonObject object;
    for (const ReadingField& field : ReadingFieldTable)
        object.insert(fromCore(field.name), fromCore(reading.*field.member));
    return object;
}

// Compact output puts the object on a single line, the form the program's JSON answers take and
// the form fed to reading write and report.
QByteArray compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Whole contents of a file. When the file cannot be opened the result is empty, so a file that was
// never written compares equal only to an empty expectation.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // An empty array here also stands for a missing file, so callers compare against known
    // non-empty bytes.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

// Runs zenthari-cli as a separate process for every case, through runCli or a QProcess of its own,
// and judges only what it prints, its exit status and the files it leaves. 0 means success, 1 a
// batch with at least one refused line, and 2 a refusal of the command itself.
class CliCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void risingSignCarriesTheWholeProfile();
    void lagnaInfoHasAllFields();
    void badInputIsRefused_data();
    void badInputIsRefused();
    void helpAndVersion();
    void batchAnswersInOrder();
    void batchBoundsLongLines();
    void batchRefusesFieldsGivenTwice();
    void batchAnswersEachLineAsItArrives();
    void batchAnswersTheWholeLagnaDomain();
    void readingRoundTrip();
    void readingWriteAndCharactersAFileCannotKeep_data();
    void readingWriteAndCharactersAFileCannotKeep();
    void readingWriteRefuses_data();
    void readingWriteRefuses();
    void readingReadCopesWithBadFiles();
    void readableAnswersLeadWithWhatWasAsked_data();
    void readableAnswersLeadWithWhatWasAsked();
    void letterCaseIsForgiven_data();
    void letterCaseIsForgiven();
    void optionGivenTwiceIsRefused_data();
    void optionGivenTwiceIsRefused();
    void unknownOptionNamesTheNearest_data();
    void unknownOptionNamesTheNearest();
    void reportOfAReading();
    void reportRefusesWhatTheProgramWouldNotCalculate_data();
    void reportRefusesWhatTheProgramWouldNotCalculate();
};

// Each row: arguments; the fields the JSON answer must hold; a line the readable answer shows.
void CliCommandsTest::answers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<QString>("readableLine");

    // 29 February has to give an answer at all, as well as the right sign, because the day exists
    // only in leap years.
    QTest::newRow("sun sign 29 February")
        << QStringList{"sun-sign", "--month", "2", "--day", "29"}
        << QVariantMap{{"SunSign", "Pisces"}} << "Sun sign: Pisces";
    QTest::newRow("sun sign 19 January")
        << QStringList{"sun-sign", "--month", "1", "--day", "19"}
        << QVariantMap{{"SunSign", "Capricorn"}} << "Sun sign: Capricorn";
    // The "--name=value" form must be read the same as "--name value", which the neighbouring rows
    // use.
    QTest::newRow("sun sign 20 January, value after =")
        << QStringList{"sun-sign", "--month=1", "--day=20"} << QVariantMap{{"SunSign", "Aquarius"}}
        << "Sun sign: Aquarius";
    QTest::newRow("sun sign 31 December")
        << QStringList{"sun-sign", "--day", "31", "--month", "12"}
        << QVariantMap{{"SunSign", "Capricorn"}} << "Sun sign: Capricorn";
    // Besides RisingSign, the key row pins how RisingSignKey is built: the sun sign and the window
    // joined by a hyphen, "Leo" + "-" + "10am-noon" giving "Leo-10am-noon".
    QTest::newRow("rising Leo 10am-noon")
        << QStringList{"rising-sign", "--month", "8", "--day", "1", "--window", "10am-noon"}
        << QVariantMap{{"SunSign", "Leo"},
                       {"TimeWindow", "10am-noon"},
                       {"RisingSignKey", "Leo-10am-noon"},
                       {"RisingSign", "Scorpio"},
                       {"RulingPlanet", "Mars"},
                       {"Symbol", "The Scorpion"},
                       {"LuckyColors", "Brown, Red, Yellow, White"},
                       {"PictureNumber", 8}}
        << "Rising sign: Scorpio";
    // Here the readable check is a line further down the profile, so the readable form must print
    // the lucky numbers and not only the headline.
    QTest::newRow("rising Aries 2am-4am wraps to Pisces")
        << QStringList{"rising-sign", "--month", "4", "--day", "1", "--window", "2am-4am"}
        << QVariantMap{{"SunSign", "Aries"},
                       {"RisingSign", "Pisces"},
                       {"LuckyDays", "Thursday, Monday, Tuesday"},
                       {"LuckyGemstone", "Yellow Sapphire"},
                       {"PictureNumber", 12}}
        << "Lucky numbers: 1, 3, 4";
    // A fixed example checked against both forms: 15 March at 10:30 gives sign index 1 with minute
    // count 246.
    QTest::newRow("lagna 15 March 10:30")
        << QStringList{"lagna", "--month", "3", "--day", "15", "--hour", "10", "--minute", "30"}
        << QVariantMap{{"SignIndex", 1},
                       {"VedicName", "Vrishabha"},
                       {"EnglishName", "Taurus"},
                       {"LagnaMinuteCount", 246}}
        << "Lagna: Vrishabha (Taurus)";
    // 1440 is kept as the count here rather than being reduced to 0, and it still names a sign
    // (index 11).
    QTest::newRow("lagna count 1440 stays")
        << QStringList{"lagna", "--month", "1", "--day", "1", "--hour", "11", "--minute", "50"}
        << QVariantMap{{"SignIndex", 11}, {"VedicName", "Meena"}, {"LagnaMinuteCount", 1440}}
        << "Lagna: Meena (Pisces)";
    // Small counts such as 6 and 77 come from times late and early in the day; these rows pin the
    // exact count the core returns for them.
    QTest::newRow("lagna 30 June 23:59 folds twice")
        << QStringList{"lagna", "--month", "6", "--day", "30", "--hour", "23", "--minute", "59"}
        << QVariantMap{{"VedicName", "Meena"}, {"LagnaMinuteCount", 6}} << "Lagna: Meena (Pisces)";
    QTest::newRow("lagna 1 July 01:07 is Mesha")
        << QStringList{"lagna", "--month", "7", "--day", "1", "--hour", "1", "--minute", "7"}
        << QVariantMap{{"SignIndex", 0}, {"VedicName", "Mesha"}, {"LagnaMinuteCount", 77}}
        << "Lagna: Mesha (Aries)";
    // Midnight on 29 February pins the count 966 for a date only leap years have.
    QTest::newRow("lagna on 29 February")
        << QStringList{"lagna", "--month", "2", "--day", "29", "--hour", "0", "--minute", "0"}
        << QVariantMap{{"LagnaMinuteCount", 966}} << "Lagna: Vrischika (Scorpio)";
    QTest::newRow("lagna-info Makara") << QStringList{"lagna-info", "--vedic", "Makara"}
                                       << QVariantMap{{"VedicName", "Makara"},
                                                      {"Symbol", "The Crocodile"},
                                                      {"LuckyGemstone", "Blue Sapphire"}}
                                       << "Symbol: The Crocodile";
}

// Each row runs twice: once with --json, where the listed fields must match, and once readable,
// where the given line must appear as a whole line.
void CliCommandsTest::answers() {
    QFETCH(QStringList, arguments);
    QFETCH(QVariantMap, expected);
    QFETCH(QString, readableLine);

    // --json is appended at the end, so options are accepted after the values they follow.
    const Run json = runCli(arguments + QStringList{"--json"});
    QCOMPARE(json.exitCode, 0);
    QVERIFY2(json.err.isEmpty(), json.err.constData());
    // A JSON answer is exactly one line, which lets a script read answers line by line.
    QCOMPARE(outputLines(json.out).size(), 1);
    // Compared through QVariantMap, so a JSON number is checked against the row's integer and a
    // string against its string.
    const QVariantMap answer = parseObject(json.out).toVariantMap();
    // Only the listed keys are checked; the other fields of the answer may hold anything here.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(answer.value(it.key()), it.value());

    // The readable run must also succeed, and nothing is said here about its standard error.
    const Run text = runCli(arguments);
    QCOMPARE(text.exitCode, 0);
    const QStringList lines = QString::fromUtf8(text.out).split(QLatin1Char('\n'));
    // Split on '\n', the row's line must equal a whole line, so "Sun sign: Pisces" would not match
    // "Sun sign: Pisces (…)".
    QVERIFY2(lines.contains(readableLine), text.out.constData());
}

// Pins the full key set of a rising-sign answer and checks that the long texts are real paragraphs
// rather than placeholders, using 25 March between 4am and 6am.
void CliCommandsTest::risingSignCarriesTheWholeProfile() {
    const Run run =
        runCli({"rising-sign", "--month", "3", "--day", "25", "--window", "4am-6am", "--json"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject answer = parseObject(run.out);
    const QStringList names = {"SunSign",
                               "TimeWindow",
                               "RisingSignKey",
                               "RisingSign",
                               "RulingPlanet",
                               "Symbol",
                               "Element",
                               "SignColor",
                               "TypeOfSign",
                               "LuckyDays",
                               "LuckyNumbers",
                               "LuckyDirection",
                               "LuckyColors",
                               "LuckyGemstone",
                               "PictureNumber",
                               "Looks",
                               "Nature",
                               "CareerAndFinance",
                               "LoveAndDomesticLife",
                               "Health"};
    // An equal count together with containment of every name means there are exactly these twenty
    // keys and no others.
    QCOMPARE(answer.keys().size(), names.size());
    for (const QString& name : names)
        QVERIFY2(answer.contains(name), qPrintable(name));
    // Aries rising: the colour text twice, picture 1, and real paragraphs for the texts.
    QCOMPARE(answer.value("RisingSign").toString(), QString("Aries"));
    QCOMPARE(answer.value("SignColor").toString(), QString("Red, Brown, Copper"));
    QCOMPARE(answer.value("LuckyColors").toString(), QString("Red, Brown, Copper"));
    QCOMPARE(answer.value("PictureNumber").toInt(), 1);
    // Minimum lengths of 103, 515 and 81 characters for Looks, Nature and Health catch a text that
    // is truncated or missing.
    QVERIFY(answer.value("Looks").toString().size() >= 103);
    QVERIFY(answer.value("Nature").toString().size() >= 515);
    QVERIFY(answer.value("Health").toString().size() >= 81);

    // The readable form prints every long text as a paragraph under its own heading.
    const QString text = QString::fromUtf8(
        runCli({"rising-sign", "--month", "3", "--day", "25", "--window", "4am-6am"}).out);
    // Each heading must stand alone on its own line, with a newline on both sides, which is how
    // the paragraph layout shows itself.
    for (const char* heading :
         {"Looks:", "Nature:", "Career and finance:", "Love and domestic life:", "Health:"})
        QVERIFY2(text.contains(QLatin1Char('\n') + QLatin1String(heading) + QLatin1Char('\n')),
                 heading);
    // The readable form carries the Nature paragraph in full, the same text the JSON answer holds.
    QVERIFY(text.contains(answer.value("Nature").toString()));
}

// The JSON answer of lagna-info must be the catalogue entry itself: every field of LagnaFieldTable
// present, equal to entry 6 and non-empty.
void CliCommandsTest::lagnaInfoHasAllFields() {
    const Run run = runCli({"lagna-info", "--vedic", "Thula", "--json"});
    QCOMPARE(run.exitCode, 0);
    const QJsonObject answer = parseObject(run.out);
    // LagnaFieldCount keys, and no more, since each table field is looked up below.
    QCOMPARE(answer.size(), LagnaFieldCount);
    // Index 6 of the catalogue is the entry whose EnglishName the test expects to be Libra,
    // matching the --vedic Thula request.
    const LagnaRecord thula = LagnaCatalogueEntry(6);
    for (const LagnaField& field : LagnaFieldTable) {
        const QString name = fromCore(field.name);
        QVERIFY2(answer.value(name).isString(), qPrintable(name));
        QCOMPARE(answer.value(name).toString(), fromCore(thula.*field.member));
        // Equality with the catalogue alone would let an empty catalogue value pass, so emptiness
        // is checked separately.
        QVERIFY2(!answer.value(name).toString().isEmpty(), qPrintable(name));
    }
    QCOMPARE(answer.value("EnglishName").toString(), QString("Libra"));
    QCOMPARE(answer.value("PartOfTheBody").toString(), QString("Lower Abdomen & Groin"));

    // In the readable form, field names are spelt as words: "PartOfTheBody" is printed as "Part of
    // the body", "NotCompatibleWith" as "Not compatible with".
    const QString text = QString::fromUtf8(runCli({"lagna-info", "--vedic", "Thula"}).out);
    QVERIFY(text.contains("\nPart of the body: Lower Abdomen & Groin\n"));
    QVERIFY(text.contains("\nNot compatible with: Taurus, Virgo, Capricorn\n"));
    QVERIFY(text.contains("\nLove and domestic life:\n"));
}

// Each row: arguments, and a word the message on standard error must contain.
void CliCommandsTest::badInputIsRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("messageWord");

    const auto lagna = [](const QString& m, const QString& d, const QString& h, const QString& mi) {
        return QStringList{"lagna", "--month", m, "--day", d, "--hour", h, "--minute", mi};
    };
    // Values outside a range are named by the field they came from, so the word to look for is the
    // field's name.
    QTest::newRow("month 0") << lagna("0", "1", "0", "0") << "month";
    QTest::newRow("month 13") << lagna("13", "1", "0", "0") << "month";
    QTest::newRow("day 0") << lagna("1", "0", "0", "0") << "day";
    QTest::newRow("day 32") << lagna("1", "32", "0", "0") << "day";
    // Days that no year has are named as month and day, for example "February 30", rather than by
    // a field name.
    QTest::newRow("30 February") << lagna("2", "30", "0", "0") << "February 30";
    QTest::newRow("31 February") << lagna("2", "31", "0", "0") << "February 31";
    QTest::newRow("31 April") << lagna("4", "31", "0", "0") << "April 31";
    QTest::newRow("31 June") << lagna("6", "31", "0", "0") << "June 31";
    QTest::newRow("31 September") << lagna("9", "31", "0", "0") << "September 31";
    QTest::newRow("31 November") << lagna("11", "31", "0", "0") << "November 31";
    QTest::newRow("hour 24") << lagna("1", "1", "24", "0") << "hour";
    QTest::newRow("hour -1") << lagna("1", "1", "-1", "0") << "hour";
    QTest::newRow("minute 60") << lagna("1", "1", "0", "60") << "minute";
    // Far beyond any integer type, this must still come back as a minute-range refusal and not
    // wrap around into a valid minute.
    QTest::newRow("huge minute") << lagna("1", "1", "0", "99999999999999999999999") << "minute";
    QTest::newRow("month not a number") << lagna("March", "1", "0", "0") << "whole number";
    QTest::newRow("day with a fraction") << lagna("1", "1.5", "0", "0") << "whole number";
    QTest::newRow("empty hour") << lagna("1", "1", "", "0") << "whole number";
    // sun-sign checks the day too, though it takes no hour or minute.
    QTest::newRow("sun sign 30 February")
        << QStringList{"sun-sign", "--month", "2", "--day", "30"} << "February 30";
    // A missing required option is named with its dashes, exactly as the user would type it.
    QTest::newRow("sun sign missing day") << QStringList{"sun-sign", "--month", "2"} << "--day";
    QTest::newRow("lagna missing minute")
        << QStringList{"lagna", "--month", "1", "--day", "1", "--hour", "1"} << "--minute";
    // The window is one token with no blanks inside; "10am - noon" is refused as a whole.
    QTest::newRow("window with blanks")
        << QStringList{"rising-sign", "--month", "1", "--day", "1", "--window", "10am - noon"}
        << "window";
    QTest::newRow("window missing")
        << QStringList{"rising-sign", "--month", "1", "--day", "1"} << "--window";
    QTest::newRow("rising sign 31 June")
        << QStringList{"rising-sign", "--month", "6", "--day", "31", "--window", "4am-6am"}
        << "June 31";
    // --vedic accepts only Vedic names: an English name, a leading blank or a near spelling such
    // as "Tula" is refused.
    QTest::newRow("English name for Vedic")
        << QStringList{"lagna-info", "--vedic", "Aries"} << "Vedic";
    // The leading blank is part of the value, so no trimming may happen before the name is
    // matched.
    QTest::newRow("Vedic with blank") << QStringList{"lagna-info", "--vedic", " Mesha"} << "Vedic";
    // "Tula" differs from the accepted "Thula" by one letter; no near match is taken as the
    // answer.
    QTest::newRow("Vedic Tula") << QStringList{"lagna-info", "--vedic", "Tula"} << "Vedic";
    QTest::newRow("Vedic missing") << QStringList{"lagna-info"} << "--vedic";
    QTest::newRow("unknown command") << QStringList{"moon-sign"} << "unknown command";
    // With no arguments at all, the usage text goes to standard error with status 2, unlike
    // --help, which prints it to standard output with status 0.
    QTest::newRow("no command") << QStringList{} << "Usage";
    // An option that belongs to no command is refused by its own name.
    QTest::newRow("unknown option")
        << QStringList{"sun-sign", "--month", "1", "--day", "1", "--year", "1990"} << "year";
    QTest::newRow("stray argument")
        << QStringList{"sun-sign", "--month", "1", "--day", "1", "Leo"} << "unexpected";
    // reading needs an action and a file; the message lists the accepted form.
    QTest::newRow("reading without action") << QStringList{"reading"} << "read FILE";
    QTest::newRow("reading unknown action") << QStringList{"reading", "show", "x.ved"} << "show";
    QTest::newRow("reading read without file") << QStringList{"reading", "read"} << "FILE";
}

// Each row is run plain and with --json: either way the refusal must give status 2, print nothing
// on standard output and name the fault on standard error.
void CliCommandsTest::badInputIsRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, messageWord);
    for (const bool json : {false, true}) {
        // With no arguments, appending --json would turn it into the command word and test a
        // different fault, so that row is run unchanged both times.
        const Run run =
            runCli(json && !arguments.isEmpty() ? arguments + QStringList{"--json"} : arguments);
        // Status 2 separates a refused command from 1, which batch uses for input lines it could
        // not answer.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.out.isEmpty(), run.out.constData());
        QVERIFY2(QString::fromUtf8(run.err).contains(messageWord), run.err.constData());
    }
}

// --help alone lists every command, <command> --help gives that command's usage with its options
// and fields, and --version prints one exact line. All three end with status 0.
void CliCommandsTest::helpAndVersion() {
    const Run global = runCli({"--help"});
    QCOMPARE(global.exitCode, 0);
    for (const char* command : {"sun-sign", "rising-sign", "lagna", "lagna-info", "batch",
                                "reading read", "reading write"})
        QVERIFY2(global.out.contains(command), command);

    // Each command's help must mention its options and also some output field or example, such as
    // LagnaMinuteCount, so a help text holding only a usage line fails.
    const QList<QPair<QString, QStringList>> commands = {
        {"sun-sign", {"--month", "--day", "--json"}},
        {"rising-sign", {"--window", "10pm-midnight", "--json"}},
        {"lagna", {"--hour", "--minute", "LagnaMinuteCount"}},
        {"lagna-info", {"--vedic", "Vrischika", "NotCompatibleWith"}},
        {"batch", {"\"op\":\"lagna\"", "error", "Blank lines"}},
        {"reading", {"read FILE", "write FILE", "LatitudeDirection"}}};
    for (const auto& [command, words] : commands) {
        const Run help = runCli({command, "--help"});
        QCOMPARE(help.exitCode, 0);
        // Every command's help begins with its own usage line, including the program name.
        QVERIFY(help.out.startsWith("Usage: zenthari-cli " + command.toUtf8()));
        for (const QString& word : words)
            QVERIFY2(help.out.contains(word.toUtf8()), qPrintable(command + ": " + word));
    }

    const Run version = runCli({"--version"});
    QCOMPARE(version.exitCode, 0);
    // The exact bytes, newline included, so scripts can compare the version line as it stands.
    QCOMPARE(version.out, QByteArray("zenthari-cli 1.30\n"));
}

// Sends a mixed batch: good requests, blank lines, and lines with every kind of fault. It then
// checks that there is one answer per non-blank line, in input order, and that every error gives
// the line's position counting blank lines.
void CliCommandsTest::batchAnswersInOrder() {
    const QByteArray input =
        "{\"op\":\"sun-sign\",\"month\":2,\"day\":29}\n"
        "\n"
        "   \t\n"
        "{\"op\":\"lagna\",\"month\":3,\"day\":15,\"hour\":10,\"minute\":30}\r\n"
        "not json\n"
        "[1,2,3]\n"
        "{\"op\":\"lagna\",\"month\":2,\"day\":30,\"hour\":1,\"minute\":1}\n"
        "{\"op\":\"lagna\",\"month\":\"3\",\"day\":15,\"hour\":1,\"minute\":1}\n"
        "{\"op\":\"lagna\",\"month\":3.5,\"day\":15,\"hour\":1,\"minute\":1}\n"
        "{\"op\":\"lagna\",\"month\":3,\"day\":15,\"hour\":1}\n"
        "{\"op\":\"sun-sign\",\"month\":3,\"day\":15,\"minutes\":1}\n"
        "{\"op\":\"moon\"}\n"
        "{\"month\":3}\n"
        "{\"op\":\"lagna-info\",\"vedic\":\"Aries\"}\n"
        "{\"op\":\"lagna-info\",\"vedic\":\"Meena\"}\n"
        "{\"op\":\"rising-sign\",\"month\":8,\"day\":1,\"window\":\"10am-noon\"}\n"
        "{\"op\":\"rising-sign\",\"month\":8,\"day\":1,\"window\":\"noon\"}\n"
        "{\"op\":\"sun-sign\",\"month\":12,\"day\":31}"; // no line end
    // The input's last request has no line ending and must still be answered.
    const Run run = runCli({"batch"}, input);
    // Any refused line makes the batch end with status 1, while the good lines around it are still
    // answered.
    QCOMPARE(run.exitCode, 1);
    const QList<QByteArray> lines = outputLines(run.out);
    // One answer per non-blank line, in order; null marks an expected error with its line number.
    const QList<std::pair<QString, QVariant>> expected = {
        {"SunSign", "Pisces"},     {"VedicName", "Vrishabha"}, {"error", "line 5:"},
        {"error", "line 6:"},      {"error", "line 7:"},       {"error", "line 8:"},
        {"error", "line 9:"},      {"error", "line 10:"},      {"error", "line 11:"},
        {"error", "line 12:"},     {"error", "line 13:"},      {"error", "line 14:"},
        {"EnglishName", "Pisces"}, {"RisingSign", "Scorpio"},  {"error", "line 17:"},
        {"SunSign", "Capricorn"}};
    // 18 input lines minus the empty line and the line of blanks and a tab gives 16 answers, so
    // whitespace-only lines are skipped without an answer.
    QCOMPARE(lines.size(), expected.size());
    // The fourth input line ends in CR LF and must still be answered as the lagna for 15 March
    // 10:30, so a trailing CR is not part of the request.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QJsonObject answer = parseObject(lines[i]);
        const auto& [key, value] = expected[i];
        QVERIFY2(answer.contains(key), lines[i].constData());
        // An error answer holds a single key, "error", and its text begins with "line N:", N
        // counting every input line, blank ones included.
        if (key == "error") {
            // An error answer must not also carry partial result fields.
            QCOMPARE(answer.size(), 1);
            QVERIFY2(answer.value(key).toString().startsWith(value.toString()),
                     lines[i].constData());
        } else {
            QCOMPARE(answer.value(key).toVariant(), value);
        }
    }

    // Nothing but good lines: status 0. Nothing at all: no answers, status 0.
    const Run good = runCli({"batch"}, "{\"op\":\"sun-sign\",\"month\":1,\"day\":1}\n"
                                       "{\"op\":\"lagna-info\",\"vedic\":\"Thula\"}\n");
    // Status 0 when no line fails, and the second answer carries the full lagna-info field set, as
    // the command form does.
    QCOMPARE(good.exitCode, 0);
    QCOMPARE(outputLines(good.out).size(), 2);
    QCOMPARE(parseObject(outputLines(good.out)[1]).size(), LagnaFieldCount);
    // Empty input gives no output and status 0: no lines means nothing failed.
    const Run empty = runCli({"batch"}, "");
    QCOMPARE(empty.exitCode, 0);
    QVERIFY(empty.out.isEmpty());
}

// Request lines have a length bound. A line past it is refused on its own, both mid-stream and as
// the last line without a line ending, and reading resumes cleanly with the following line.
void CliCommandsTest::batchBoundsLongLines() {
    // A line far past the bound, one just within it, and good lines around them.
    const QByteArray huge(3 * 1024 * 1024, 'x');
    // The request itself is padded with blanks to 64 * 1024 = 65536 bytes in all, so a bound of 64
    // KiB must still take it, and the blanks must be ignored as JSON whitespace.
    QByteArray padded = "{\"op\":\"sun-sign\",\"month\":1,\"day\":20}";
    // The blanks make up the difference: 65536 minus the request's own length.
    padded.append(QByteArray(64 * 1024 - padded.size(), ' '));
    const QByteArray input = "{\"op\":\"sun-sign\",\"month\":1,\"day\":1}\n" + huge + "\n" +
                             padded + "\n" + "{\"op\":\"sun-sign\",\"month\":3,\"day\":21}\n" +
                             huge;
    const Run run = runCli({"batch"}, input);
    QCOMPARE(run.exitCode, 1);
    const QList<QByteArray> lines = outputLines(run.out);
    // Two good requests, the padded one and two refusals make five answers; the remainder of an
    // over-long line must not come back as extra answers.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(parseObject(lines[0]).value("SunSign").toString(), QString("Capricorn"));
    // The refusal says the request is longer than allowed, and does not report the 'x' bytes as
    // JSON that fails to parse.
    QVERIFY(parseObject(lines[1]).value("error").toString().startsWith("line 2: request longer"));
    QCOMPARE(parseObject(lines[2]).value("SunSign").toString(), QString("Aquarius"));
    QCOMPARE(parseObject(lines[3]).value("SunSign").toString(), QString("Aries"));
    // The final over-long line runs up to end of input and is refused with the same reason, at
    // position 5.
    QVERIFY(parseObject(lines[4]).value("error").toString().startsWith("line 5: request longer"));
}

// A program talking to the batch line by line must not wait forever for its first answer.
void CliCommandsTest::batchAnswersEachLineAsItArrives() {
    // The process is driven by hand here, not through runCli, because each answer must arrive
    // while standard input is still open.
    QProcess process;
    process.start(cliPath(), {"batch"});
    QVERIFY(process.waitForStarted(30000));
    // The second request lacks "vedic"; its error answer must arrive just as promptly as a
    // success, with the quote marks inside its text escaped.
    for (const auto& [request, answer] :
         {std::pair{QByteArray("{\"op\":\"sun-sign\",\"month\":2,\"day\":29}\n"),
                    QByteArray("{\"SunSign\":\"Pisces\"}\n")},
          std::pair{QByteArray("{\"op\":\"lagna-info\"}\n"),
                    QByteArray("{\"error\":\"line 2: missing field \\\"vedic\\\"\"}\n")}}) {
        process.write(request);
        QByteArray got;
        // Reads until a complete line has arrived. If nothing comes within 30 seconds, the partial
        // text fails the comparison below instead of hanging the test.
        while (!got.endsWith('\n') && process.waitForReadyRead(30000))
            got += process.readAllStandardOutput();
        // Byte-exact comparison, including the final newline, so the answer is neither buffered
        // nor padded.
        QCOMPARE(got, answer);
    }
    // Only now does the child see end of file, and it then ends with status 1 because the second
    // request was refused.
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(30000));
    // This is checked after end of file, so the failed line's status carries through to the end of
    // the batch.
    QCOMPARE(process.exitCode(), 1);
}

// Every month, day, hour and minute, the impossible days included, in one batch.
void CliCommandsTest::batchAnswersTheWholeLagnaDomain() {
    // Builds one lagna request for each month 1–12, day 1–31, hour 0–23 and minute 0–59 (535680
    // requests) and checks every answer against the core functions themselves.
    QByteArray input;
    // About 40 bytes per request: 40 × 12 × 31 × 24 × 60 = 21427200, reserved up front so the
    // buffer is not reallocated over and over as it grows.
    input.reserve(40 * 12 * 31 * 24 * 60);
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day)
            for (int hour = 0; hour < 24; ++hour)
                for (int minute = 0; minute < 60; ++minute)
                    input += QStringLiteral("{\"op\":\"lagna\",\"month\":%1,\"day\":%2,\"hour\":%3,"
                                            "\"minute\":%4}\n")
                                 .arg(month)
                                 .arg(day)
                                 .arg(hour)
                                 .arg(minute)
                                 .toLatin1();
    // One process for the whole domain, which is why runCli allows two minutes.
    const Run run = runCli({"batch"}, input);
    QCOMPARE(run.exitCode, 1); // the days no year has are answered with errors
    const QList<QByteArray> lines = outputLines(run.out);
    // 12 × 31 × 24 × 60 = 535680 answers, one per request, refusals included.
    QCOMPARE(lines.size(), 12 * 31 * 24 * 60);

    qsizetype i = 0;
    int refused = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day)
            for (int hour = 0; hour < 24; ++hour)
                for (int minute = 0; minute < 60; ++minute) {
                    const QJsonObject answer = parseObject(lines[i++]);
                    // DayExistsInSomeYear decides which answers must be refusals; every minute of
                    // such a day is counted towards the total checked at the end.
                    if (!DayExistsInSomeYear(month, day)) {
                        QVERIFY(answer.contains("error"));
                        ++refused;
                        continue;
                    }
                    // The expectation comes from the same core calls the program uses, so the
                    // batch path must agree with the core for every minute.
                    const SignIndex sign = ComputeLagnaSign(month, day, hour, minute);
                    // QFAIL names the first mismatch, with the date, time and answer line, rather
                    // than listing thousands of differences; toInt(-1) keeps a missing SignIndex
                    // from looking like sign 0.
                    if (answer.value("SignIndex").toInt(-1) != sign ||
                        answer.value("VedicName").toString() != fromCore(VedicSignNames[sign]) ||
                        answer.value("EnglishName").toString() !=
                            fromCore(EnglishSignNames[sign]) ||
                        answer.value("LagnaMinuteCount").toInt() !=
                            LagnaMinuteCount(month, day, hour, minute))
                        QFAIL(qPrintable(QStringLiteral("%1/%2 %3:%4 answered %5")
                                             .arg(month)
                                             .arg(day)
                                             .arg(hour)
                                             .arg(minute)
                                             .arg(QString::fromUtf8(lines[i - 1]))));
                }
    // 30 and 31 February, 31 April, June, September, November: six days of 1440 minutes.
    QCOMPARE(refused, 6 * 24 * 60);
}

// Writes a reading from JSON, checks the exact file bytes against the core's encoder, reads it
// back, and checks that read's output goes through write again to the identical file, even over a
// longer file and under an unusual extension.
void CliCommandsTest::readingRoundTrip() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("asha.ved");
    const ReadingRecord reading = sampleReading();

    // Status 0 and an empty standard error: a .ved name draws no warning.
    const Run write = runCli({"reading", "write", path}, compact(readingAsJson(reading)));
    QCOMPARE(write.exitCode, 0);
    QVERIFY2(write.err.isEmpty(), write.err.constData());

    // The program's own format: 15 lines, each ended by CR LF, nothing after the last.
    const QByteArray bytes = fileBytes(path);
    // The CLI writes nothing but what EncodeReadingFile produces for the same record.
    QCOMPARE(bytes, QByteArray::fromStdString(EncodeReadingFile(reading)));
    // 15 CR LF pairs and 15 line feeds in all, so every line feed belongs to a CR LF pair and
    // there are no bare ones.
    QCOMPARE(bytes.count("\r\n"), 15);
    // Had a line ended in a bare LF, this count would exceed the CR LF count.
    QCOMPARE(bytes.count('\n'), 15);
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(!bytes.contains("Asha")); // stored scrambled

    const Run read = runCli({"reading", "read", path});
    QCOMPARE(read.exitCode, 0);
    QCOMPARE(parseObject(read.out), readingAsJson(reading));

    // What read prints, write takes back: the same file again, replacing the old one whole.
    const QString copy = dir.filePath("copy.ved");
    QFile old(copy);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The old file, 5000 bytes, is longer than the reading, so leftover bytes after the new
    // content would show in the comparison.
    old.write(QByteArray(5000, 'z'));
    old.close();
    // read's output is fed straight to write, so the two commands use the same JSON field names
    // and shape.
    QCOMPARE(runCli({"reading", "write", copy}, read.out).exitCode, 0);
    QCOMPARE(fileBytes(copy), bytes);

    // A name the program's open dialog would refuse is written, with a word of warning.
    const Run text = runCli({"reading", "write", dir.filePath("asha.txt")}, read.out);
    // An extension the program's open dialog would not list is still written with status 0; only a
    // warning naming "ved" goes to standard error.
    QCOMPARE(text.exitCode, 0);
    // Both words are needed: "warning" marks the message as non-fatal, and "\"ved\"" names the
    // expected extension.
    QVERIFY2(text.err.contains("warning") && text.err.contains("\"ved\""), text.err.constData());
    QCOMPARE(fileBytes(dir.filePath("asha.txt")), bytes);
}

// Each row: a name, whether --drop-characters is given, the exit status, words the message on
// standard error holds, and the name read back from the file (null: no file written).
void CliCommandsTest::readingWriteAndCharactersAFileCannotKeep_data() {
    // Characters the reading file cannot store. Without --drop-characters they refuse the write
    // with status 2 and leave the old file as it was; with it they are dropped with a warning. A
    // name left with no characters at all is refused either way.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("drop");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("readBack");
    // A name mixing letters the file keeps (å) with letters it cannot (ü, ø), so a refusal must
    // list only the lost ones.
    const QString juergen = QStringLiteral("J\u00fcrgen M\u00fcller-S\u00f8nderg\u00e5rd");
    // ë and ñ are stored, so nothing is said and nothing is dropped.
    QTest::newRow("every letter kept") << QStringLiteral("Zo\u00eb \u00f1") << false << 0
                                       << QStringList() << QStringLiteral("Zo\u00eb \u00f1");
    // The refusal names the field, lists the lost characters once each, shows the name as it would
    // be stored, says nothing was written and names the option that allows it.
    QTest::newRow("letters lost: refused")
        << juergen << false << 2
        << QStringList{"Name", "\u00fc, \u00f8", "Jrgen Mller-Sndergård", "nothing was written",
                       "--drop-characters"}
        << QString();
    QTest::newRow("letters lost: dropped as asked")
        << juergen << true << 0 << QStringList{"warning", "\u00fc, \u00f8", "written without them"}
        << QStringLiteral("Jrgen Mller-Sndergård");
    // ò and the CJK character are dropped while the spaces around them stay, hence the two spaces
    // at the end of the name read back.
    QTest::newRow("outside the set: dropped as asked")
        << QStringLiteral("Zo\u00eb \u00f1 \u00f2 \u6f22") << true << 0
        << QStringList{"\u00f2, \u6f22"} << QStringLiteral("Zo\u00eb \u00f1  ");
    QTest::newRow("a control character: refused")
        << QStringLiteral("Asha\tRao") << false << 2 << QStringList{"U+0009"} << QString();
    // A name of many characters outside the set: the first twenty are named, then how many more.
    QString many = QStringLiteral("Asha ");
    // 25 Cyrillic characters from U+0410: twenty are named, up to U+0429 minus 6, that is U+0423,
    // and "and 5 more" counts the other 25 - 20.
    for (char16_t c = u'\u0410'; c < u'\u0410' + 25; ++c)
        many += QChar(c);
    // The name keeps its ASCII start, so the refusal comes from the characters lost, not from an
    // empty result.
    QTest::newRow("many characters lost: the first named, the rest counted")
        << many << false << 2
        << QStringList{"\u0410, \u0411", "\u0423, and 5 more", "nothing was written"} << QString();
    // When nothing of the name would be left, the refusal reports that instead of listing
    // characters.
    QTest::newRow("the whole name lost: refused")
        << QStringLiteral("\u5c71\u7530") << false << 2
        << QStringList{"none of the characters", "nothing was written"} << QString();
    // --drop-characters does not allow a write that would leave the name empty.
    QTest::newRow("the whole name lost: refused even when asked to drop")
        << QStringLiteral("\u5c71\u7530") << true << 2 << QStringList{"none of the characters"}
        << QString();
}

void CliCommandsTest::readingWriteAndCharactersAFileCannotKeep() {
    QFETCH(QString, name);
    QFETCH(bool, drop);
    QFETCH(int, status);
    QFETCH(QStringList, words);
    QFETCH(QString, readBack);
    QTemporaryDir dir;
    // Month is set to "März" in every row: ä must be stored without comment, and the
    // standard-error checks below make sure that no message ever mentions Month.
    ReadingRecord reading = sampleReading();
    reading.Name = name.toStdString();
    // A non-English month name also shows that write does not check the month spelling.
    reading.Month = "März";
    // Written over an older reading, which a refusal leaves as it was.
    const QString path = dir.filePath("reading.ved");
    // The older file is the unchanged sample, so its bytes differ from any row's reading and a
    // partial overwrite would show.
    const QByteArray old = QByteArray::fromStdString(EncodeReadingFile(sampleReading()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(old);
    file.close();

    QStringList arguments{"reading", "write", path};
    // The option is placed after "write", before the path.
    if (drop)
        arguments.insert(2, QStringLiteral("--drop-characters"));
    const Run write = runCli(arguments, compact(readingAsJson(reading)));
    QCOMPARE(write.exitCode, status);
    const QString err = QString::fromUtf8(write.err);
    for (const QString& word : words)
        QVERIFY2(err.contains(word), qPrintable(err));
    // A row with no expected words must leave standard error completely empty: no stray warning.
    if (words.isEmpty())
        QVERIFY2(err.isEmpty(), qPrintable(err));
    // "Month" never appears, so ä from "März" is never named as lost.
    QVERIFY2(!err.contains(QStringLiteral("Month")), qPrintable(err));
    // A null readBack marks a refusal: the old file must hold exactly its old bytes.
    if (readBack.isNull()) {
        QCOMPARE(fileBytes(path), old);
        return;
    }
    // A successful write is checked through reading read, so the result is judged as the CLI
    // stores and decodes it, not by raw bytes.
    const QJsonObject back = parseObject(runCli({"reading", "read", path}).out);
    QCOMPARE(back.value("Name").toString(), readBack);
    QCOMPARE(back.value("Month").toString(), QString("März"));
}

// Each row: what arrives on standard input, and a word the refusal must contain.
void CliCommandsTest::batchRefusesFieldsGivenTwice() {
    // Each line: the request, and the field named twice (empty when none is).
    // Objects of many keys, where the check looks them up in a hash rather than a short list.
    QByteArray many = R"({"op":"sun-sign","month":2,"day":29,"x":{)";
    // Builds an inner object of 40 keys, k0 to k39, each followed by a comma, so every case
    // appends one more key and closes both objects with "}}".
    for (int key = 0; key < 40; ++key)
        many += "\"k" + QByteArray::number(key) + "\":" + QByteArray::number(key) + ',';
    const QList<std::pair<QByteArray, QString>> cases = {
        {many + R"("k27":0}})", "k27"},
        {many + R"("k\u0031":0}})", "k1"},
        {many + R"("k40":0}})", ""},
        {R"({"op":"sun-sign","month":2,"day":29,"month":3})", "month"},
        {R"({"op":"sun-sign","op":"sun-sign","month":2,"day":29})", "op"},
        {R"({"op":"sun-sign","month":2,"d\u0061y":29,"day":29})", "day"},
        {R"({"op":"sun-sign","month":2,"day":29,"x":{"a":1,"a":2}})", "a"},
        {R"({"op":"sun-sign","month":2,"day":29,"x":{"\u00e9t\u00e9":1,"été":2}})", "été"},
        // Not twice: the same name in two objects, or inside a text.
        {R"({"op":"sun-sign","month":2,"day":29,"x":[{"a":1},{"a":2}]})", ""},
        {R"({"op":"lagna-info","vedic":"vedic\":\"Thula"})", ""},
        {R"({"op":"sun-sign","month":2,"day":29})", ""}};
    // All cases go into one batch, one per line, so the answers line up with cases by index.
    QByteArray input;
    for (const auto& [line, twice] : cases)
        input += line + '\n';
    const Run run = runCli({"batch"}, input);
    // Status 1 because several lines are refused.
    QCOMPARE(run.exitCode, 1);
    const QList<QByteArray> lines = outputLines(run.out);
    QCOMPARE(lines.size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const QString error = parseObject(lines[i]).value("error").toString();
        const QString twice = cases[i].second;
        // For an expected duplicate, the message names it in quotes with "is given more than
        // once"; for the others, no such wording may appear, whatever else the line answers.
        if (twice.isEmpty())
            QVERIFY2(!error.contains("more than once"), lines[i].constData());
        else
            QVERIFY2(error.contains(QStringLiteral("\"%1\" is given more than once").arg(twice)),
                     lines[i].constData());
    }
    // The last case is an ordinary request, so the duplicate check must not disturb a good line
    // after refused ones.
    QCOMPARE(parseObject(lines.last()).value("SunSign").toString(), QStringLiteral("Pisces"));
}

void CliCommandsTest::readingWriteRefuses_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("messageWord");

    // Every row starts from the complete JSON of the sample and breaks exactly one thing, so the
    // message word names that one fault.
    const QJsonObject good = readingAsJson(sampleReading());
    QJsonObject lacking = good;
    lacking.remove("LatitudeDirection");
    QJsonObject number = good;
    number.insert("Day", 15);
    QJsonObject null = good;
    null.insert("Name", QJsonValue::Null);
    QJsonObject nested = good;
    nested.insert("Month", QJsonObject{{"name", "March"}});
    QJsonObject extra = good;
    extra.insert("City", "Pune");

    // Empty input is reported as "no reading", not as JSON that fails to parse.
    QTest::newRow("nothing") << QByteArray() << "no reading";
    QTest::newRow("not JSON") << QByteArray("Name=Asha") << "JSON object";
    QTest::newRow("broken JSON") << QByteArray("{\"Name\" \"Asha\"}") << "not valid JSON";
    QTest::newRow("cut short") << compact(good).chopped(5) << "not valid JSON";
    QTest::newRow("array") << QByteArray("[\"Asha\"]") << "JSON object";
    QTest::newRow("string") << QByteArray("\"Asha\"") << "JSON object";
    QTest::newRow("lacks a field") << compact(lacking) << "LatitudeDirection";
    QTest::newRow("empty object") << QByteArray("{}") << "lacks";
    QTest::newRow("number value") << compact(number) << "Day";
    QTest::newRow("null value") << compact(null) << "Name";
    QTest::newRow("object value") << compact(nested) << "Month";
    QTest::newRow("unknown field") << compact(extra) << "City";
    // 9 × 1024 × 1024 = 9437184 blanks: refused for size before any parsing.
    QTest::newRow("too large") << QByteArray(9 * 1024 * 1024, ' ') << "larger than";
    // JSON parsers keep one of two values silently; the reading would be a guess.
    const QByteArray whole = compact(good);
    // chopped(1) removes the closing brace so a second "Name" can be appended before a new one.
    QTest::newRow("a field twice")
        << QByteArray(whole.chopped(1) + ",\"Name\":\"Ravi\"}") << "\"Name\" more than once";
    QTest::newRow("a field twice, once escaped")
        << QByteArray(whole.chopped(1) + ",\"N\\u0061me\":\"Ravi\"}") << "\"Name\" more than once";
}

// A refused write must leave no new file, no leftover hidden or temporary file in the folder, and
// an existing file byte for byte as it was.
void CliCommandsTest::readingWriteRefuses() {
    QFETCH(QByteArray, input);
    QFETCH(QString, messageWord);
    QTemporaryDir dir;

    // A new file is not created...
    const QString path = dir.filePath("new.ved");
    // Run on a fresh path inside an empty temporary directory.
    const Run run = runCli({"reading", "write", path}, input);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(QString::fromUtf8(run.err).contains(messageWord), run.err.constData());
    QVERIFY(run.err.contains("nothing was written"));
    // The target must not exist afterwards, not even as an empty or partial file.
    QVERIFY(!QFile::exists(path));
    // QDir::Hidden is included so a dot-named temporary file left behind by the write would also
    // be counted.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0);

    // ...and an existing one keeps its bytes.
    const QString existing = dir.filePath("old.ved");
    // A valid older reading to overwrite.
    const QByteArray oldBytes = QByteArray::fromStdString(EncodeReadingFile(sampleReading()));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(oldBytes);
    file.close();
    QCOMPARE(runCli({"reading", "write", existing}, input).exitCode, 2);
    // Same input, so the same refusal must happen before the existing file is touched.
    QCOMPARE(fileBytes(existing), oldBytes);
}

void CliCommandsTest::readingReadCopesWithBadFiles() {
    QTemporaryDir dir;
    // Writes a fixture and returns its path. The QFile closes and flushes when the lambda returns,
    // before the path is passed to the CLI.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the fixture");
        file.write(bytes);
        // fileName() is the full path, because the QFile was constructed with dir.filePath.
        return file.fileName();
    };

    // Files that cannot be read at all: a clear message and status 2. A named pipe is refused
    // without being opened: nobody writes into it, so reading it would wait for ever.
    const QString pipe = dir.filePath("pipe.ved");
    // mkfifo with owner read and write only; 0 means the pipe was created.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Each unreadable path must be refused with status 2, nothing on standard output, "cannot
    // read", and the specific reason.
    const QList<QPair<QString, QByteArray>> unreadable = {
        {dir.filePath("missing.ved"), "no such file"},
        {dir.path(), "it is a folder"},
        {pipe, "it is a named pipe, not a plain file"}};
    for (const auto& [path, why] : unreadable) {
        const Run run = runCli({"reading", "read", path});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains("cannot read") && run.err.contains(why), run.err.constData());
    }
    // A parent folder that does not exist makes write fail with status 2 and "cannot write".
    const Run writeIntoNowhere = runCli({"reading", "write", dir.filePath("no/such/folder.ved")},
                                        compact(readingAsJson(sampleReading())));
    QCOMPARE(writeIntoNowhere.exitCode, 2);
    QVERIFY(writeIntoNowhere.err.contains("cannot write"));

    // Files that are not readings are refused with the reason, as the program refuses them.
    QByteArray garbage;
    // 4096 bytes from a fixed formula, the same every run, so the test is repeatable.
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 37 + 11) % 256));
    // A scrambled one-letter field, so the bare-LF case is rejected because of its line ending and
    // not because of its content.
    const QByteArray storedA = QByteArray::fromStdString(ScrambleText("a"));
    const QString zero = dir.filePath("zero.ved");
    // A symbolic link to /dev/zero, so the device check must look at what the link points to;
    // reading it would never reach an end.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
    // Files that open but are not readings: each is refused with a reason naming the first line
    // that fails, or the file kind.
    const QList<QPair<QString, QByteArray>> notReadings = {
        {write("empty.ved", {}), "it is empty"},
        {write("garbage.ved", garbage), "its line 1 holds characters that no saved reading holds"},
        {write("bare-lf.ved", QByteArray(storedA + "\n" + storedA)), "its line 1 holds"},
        {write("endless.ved", storedA.repeated(5 * 1024 * 1024)),
         "its line 1 is longer than any field of a saved reading"},
        {zero, "it is a device, not a plain file"}};
    for (const auto& [path, why] : notReadings) {
        const Run run = runCli({"reading", "read", path});
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QVERIFY2(run.err.contains("cannot read") && run.err.contains(why), run.err.constData());
    }

    // Short files and appended lines read as the program reads them: what is there, empty
    // fields after it; nothing after the fifteenth line.
    const QByteArray saved = QByteArray::fromStdString(EncodeReadingFile(sampleReading()));
    // Starting at -2 makes the first search begin at offset 0. After three passes the value is the
    // offset of the third CR LF, and left(thirdLineEnd + 2) keeps exactly three lines with their
    // endings.
    qsizetype thirdLineEnd = -2;
    // Each pass searches from just past the previous CR LF.
    for (int line = 0; line < 3; ++line)
        thirdLineEnd = saved.indexOf("\r\n", thirdLineEnd + 2);
    struct Case {
        const char* file;
        QByteArray bytes;
        QString name;
        QString day;
        QString year;
        QString latitudeDirection;
    };
    // These files read with status 0. Fields beyond what the file holds are empty strings, a file
    // made only of CRs gives all fields empty, and lines after the fifteenth are ignored even if
    // they would be refused elsewhere.
    const QList<Case> cases = {
        {"only-crs.ved", QByteArray(100000, '\r'), "", "", "", ""},
        {"three-lines.ved", saved.left(thirdLineEnd + 2), "Asha Rao", "15", "", ""},
        {"extra-lines.ved", saved + "garbage\r\n\x01\x02\r\n", "Asha Rao", "15", "1950", "South"},
    };
    // The fixture is written under the case's name and read at once, each case in its own file.
    for (const Case& c : cases) {
        const Run run = runCli({"reading", "read", write(c.file, c.bytes)});
        QCOMPARE(run.exitCode, 0);
        const QJsonObject answer = parseObject(run.out);
        // ReadingFieldCount keys every time, so missing fields appear as empty strings rather than
        // being left out.
        QCOMPARE(answer.size(), ReadingFieldCount);
        QCOMPARE(answer.value("Name").toString(), c.name);
        QCOMPARE(answer.value("Day").toString(), c.day);
        QCOMPARE(answer.value("Year").toString(), c.year);
        QCOMPARE(answer.value("LatitudeDirection").toString(), c.latitudeDirection);
    }
}

// Each row: arguments; the first line of the readable answer; lines it leaves to --details (and
// shows with it, when the command has it).
void CliCommandsTest::readableAnswersLeadWithWhatWasAsked_data() {
    // The readable form opens with the answer itself; helper values appear only under --details,
    // which commands without such values refuse with status 2. --details leaves JSON output
    // unchanged.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QStringList>("detailLines");
    QTest::addColumn<bool>("hasDetails");

    QTest::newRow("sun sign") << QStringList{"sun-sign", "--month", "2", "--day", "29"}
                              << "Sun sign: Pisces" << QStringList{} << false;
    QTest::newRow("rising sign") << QStringList{"rising-sign", "--month",  "8",        "--day",
                                                "1",           "--window", "10am-noon"}
                                 << "Rising sign: Scorpio"
                                 << QStringList{"Rising sign key: Leo-10am-noon",
                                                "Picture number: 8"}
                                 << true;
    QTest::newRow("lagna") << QStringList{"lagna",  "--month", "3",        "--day", "15",
                                          "--hour", "10",      "--minute", "30"}
                           << "Lagna: Vrishabha (Taurus)"
                           << QStringList{"Sign index: 1", "Lagna minute count: 246"} << true;
    QTest::newRow("lagna-info") << QStringList{"lagna-info", "--vedic", "Thula"}
                                << "Lagna: Thula (Libra)" << QStringList{} << false;
}

void CliCommandsTest::readableAnswersLeadWithWhatWasAsked() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, headline);
    QFETCH(QStringList, detailLines);
    QFETCH(bool, hasDetails);

    const Run plain = runCli(arguments);
    QCOMPARE(plain.exitCode, 0);
    const QStringList lines = QString::fromUtf8(plain.out).split(QLatin1Char('\n'));
    // The first line must equal the headline exactly.
    QCOMPARE(lines.first(), headline);
    // The headline says it once; nothing repeats it below.
    const QString answered = headline.section(QStringLiteral(": "), 1);
    // With "Sun sign: Pisces", answered is "Pisces", and ": Pisces\n" must occur exactly once in
    // the whole output.
    QCOMPARE(
        QString::fromUtf8(plain.out).count(QStringLiteral(": ") + answered + QLatin1Char('\n')), 1);
    // Without --details, none of the detail lines may appear.
    for (const QString& line : detailLines)
        QVERIFY2(!lines.contains(line), qPrintable(line));
    // sun-sign and lagna-info have no details, so --details counts as an unknown option for them.
    if (!hasDetails) {
        // Status 2, the usual refusal status.
        QCOMPARE(runCli(arguments + QStringList{"--details"}).exitCode, 2);
        return;
    }

    // With --details the headline still comes first and the detail lines are added.
    const Run detailed = runCli(arguments + QStringList{"--details"});
    QCOMPARE(detailed.exitCode, 0);
    const QStringList detailedLines = QString::fromUtf8(detailed.out).split(QLatin1Char('\n'));
    QCOMPARE(detailedLines.first(), headline);
    for (const QString& line : detailLines)
        QVERIFY2(detailedLines.contains(line), qPrintable(line));
    // JSON holds every value already; --details changes nothing there.
    QCOMPARE(runCli(arguments + QStringList{"--json", "--details"}).out,
             runCli(arguments + QStringList{"--json"}).out);
}

// Each row: arguments; a JSON field of the answer and its value as the program spells it.
void CliCommandsTest::letterCaseIsForgiven_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<QString>("headline");

    // A fixed date, 1 August, for the window rows, so only the window's spelling varies.
    const auto rising = [](const QString& window) {
        return QStringList{"rising-sign", "--month", "8", "--day", "1", "--window", window};
    };
    // The command line accepts any letter case for windows and Vedic names. The answer always
    // gives the program's own spelling: "10AM-NOON" comes back as key "Leo-10am-noon".
    QTest::newRow("window in capitals") << rising("10AM-NOON") << "RisingSignKey"
                                        << "Leo-10am-noon"
                                        << "Rising sign: Scorpio";
    QTest::newRow("window, words capitalised") << rising("Midnight-2Am") << "TimeWindow"
                                               << "midnight-2am"
                                               << "Rising sign: Gemini";
    QTest::newRow("Vedic name in small letters")
        << QStringList{"lagna-info", "--vedic", "mesha"} << "VedicName"
        << "Mesha"
        << "Lagna: Mesha (Aries)";
    QTest::newRow("Vedic name in capitals")
        << QStringList{"lagna-info", "--vedic", "VRISCHIKA"} << "VedicName"
        << "Vrischika"
        << "Lagna: Vrischika (Scorpio)";
    QTest::newRow("Vedic name, mixed")
        << QStringList{"lagna-info", "--vedic", "tHULA"} << "EnglishName"
        << "Libra"
        << "Lagna: Thula (Libra)";
}

void CliCommandsTest::letterCaseIsForgiven() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, field);
    QFETCH(QString, spelling);
    QFETCH(QString, headline);

    // JSON gives the canonical spelling in the chosen field; the readable headline must match too.
    const Run json = runCli(arguments + QStringList{"--json"});
    QCOMPARE(json.exitCode, 0);
    QCOMPARE(parseObject(json.out).value(field).toString(), spelling);
    const Run text = runCli(arguments);
    QCOMPARE(text.exitCode, 0);
    QCOMPARE(QString::fromUtf8(text.out).section(QLatin1Char('\n'), 0, 0), headline);

    // The batch answers programs, which send the names as the program writes them: it stays
    // exact, as it always was.
    const Run batch =
        runCli({"batch"}, R"({"op":"lagna-info","vedic":"mesha"})"
                          "\n"
                          R"({"op":"rising-sign","month":8,"day":1,"window":"10AM-NOON"})"
                          "\n");
    // batch uses exact spelling only: both lower- and upper-case requests are refused, so the
    // batch status is 1.
    QCOMPARE(batch.exitCode, 1);
    for (const QByteArray& line : outputLines(batch.out))
        QVERIFY2(parseObject(line).contains("error"), line.constData());
}

// Each row: arguments, and what the message says.
void CliCommandsTest::optionGivenTwiceIsRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // A repeated option is refused whether the values differ or agree. The message lists the
    // values in command-line order and counts the repeats when there are more than two.
    QTest::newRow("day twice") << QStringList{"sun-sign", "--month", "1", "--day",
                                              "20",       "--day",   "21"}
                               << "sun-sign: --day is given twice (20, 21); give each option once";
    QTest::newRow("the same value twice, one with =")
        << QStringList{"sun-sign", "--month=1", "--month", "1", "--day", "2"}
        << "--month is given twice (1, 1)";
    // The single-dash "-day" is counted as a third --day, which the message's count of 3 requires.
    QTest::newRow("three times") << QStringList{"sun-sign", "--day", "1",       "--day", "2",
                                                "-day",     "3",     "--month", "1"}
                                 << "--day is given 3 times (1, 2, 3)";
    QTest::newRow("a window twice")
        << QStringList{"rising-sign", "--month", "1",        "--day",  "1",
                       "--window",    "4am-6am", "--window", "2am-4am"}
        << "rising-sign: --window is given twice (4am-6am, 2am-4am)";
    QTest::newRow("json twice") << QStringList{"lagna", "--month", "1",     "--day",
                                               "1",     "--hour",  "1",     "--minute",
                                               "1",     "--json",  "--json"}
                                << "lagna: --json is given twice; give each option once";
    QTest::newRow("vedic twice") << QStringList{"lagna-info", "--vedic", "Thula", "--vedic",
                                                "Meena"}
                                 << "--vedic is given twice (Thula, Meena)";
    // A flag without a value is reported without a value list.
    QTest::newRow("html twice") << QStringList{"report", "--html", "--html", "x.ved"}
                                << "report: --html is given twice";
}

void CliCommandsTest::optionGivenTwiceIsRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = runCli(arguments);
    // Status 2 and nothing on standard output, whatever the repeated option.
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
}

// Each row: arguments, and what the one line on standard error says.
void CliCommandsTest::unknownOptionNamesTheNearest_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("short letters")
        << QStringList{"sun-sign", "-m", "3", "-d", "5"}
        << "sun-sign: unknown options -m (did you mean --month?), -d (did you mean --day?)";
    QTest::newRow("a letter too many")
        << QStringList{"lagna", "--month", "1", "--day", "1", "--hour", "1", "--minutes", "5"}
        << "lagna: unknown option --minutes (did you mean --minute?)";
    QTest::newRow("a letter left out")
        << QStringList{"rising-sign", "--month", "1", "--day", "1", "--windw", "4am-6am"}
        << "unknown option --windw (did you mean --window?)";
    QTest::newRow("letters swapped, value after =")
        << QStringList{"sun-sign", "--month", "1", "--dya=5"}
        << "unknown option --dya (did you mean --day?)";
    QTest::newRow("capital letter") << QStringList{"lagna-info", "--Vedic", "Thula"}
                                    << "unknown option --Vedic (did you mean --vedic?)";
    QTest::newRow("report") << QStringList{"report", "--htm", "x.ved"}
                            << "report: unknown option --htm (did you mean --html?)";
    QTest::newRow("nothing near")
        << QStringList{"sun-sign", "--month", "1", "--day", "1", "--year", "1990"}
        << "sun-sign: unknown option --year; the options of sun-sign are --month, --day, --json";
    QTest::newRow("command") << QStringList{"lagan", "--month", "1"}
                             << "unknown command \"lagan\" (did you mean lagna?)";
}

void CliCommandsTest::unknownOptionNamesTheNearest() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    // Exactly one line on standard error: all unknown options go into one message, as the "short
    // letters" row shows.
    QCOMPARE(run.err.count('\n'), 1);
}

// Writes a reading and checks the report built from it: plain text and HTML. The report describes
// only the sign and must carry nothing personal. The same record given as JSON on standard input
// gives the same output.
void CliCommandsTest::reportOfAReading() {
    QTemporaryDir dir;
    // 8 August 08:08: the expected output names Simha (Leo) as the sign of this reading.
    ReadingRecord simha = sampleReading();
    simha.Month = "August";
    simha.Day = "8";
    simha.Hour = "8";
    simha.Minute = "8";
    const QString path = dir.filePath("simha.ved");
    QCOMPARE(runCli({"reading", "write", path}, compact(readingAsJson(simha))).exitCode, 0);

    const Run text = runCli({"report", path});
    QCOMPARE(text.exitCode, 0);
    QVERIFY2(text.err.isEmpty(), text.err.constData());
    // The report opens with a "Common: " heading followed by the sign's names, each on its own
    // line.
    QVERIFY(text.out.startsWith("Common: \nVedic Name: Simha\nEnglish Name: Leo\n"));
    QVERIFY(text.out.contains("\nPart of the Body: Heart & Stomach\n"));
    // The report ends on its last credit line, as the program's does.
    QVERIFY(text.out.endsWith("\n\nReport Generated By " + qgetenv("ZENTHARI_PRODUCT_SITE_BASE")));
    // Eight credit lines in all, the last one ending the output with no trailing text;
    // ZENTHARI_PRODUCT_SITE_BASE supplies the address.
    QCOMPARE(text.out.count("Report Generated By "), 8);
    // Nothing of the person is in it.
    for (const char* personal : {"Asha", "Rao", "1950", "August"})
        QVERIFY2(!text.out.contains(personal), personal);

    // From JSON, also a name a reading file could not keep and a month in another language:
    // the report is the sign's alone.
    ReadingRecord elsewhere = simha;
    // A name in characters the file format could not store, accepted here because "-" reads JSON
    // and no file is written.
    elsewhere.Name = "李小龍";
    elsewhere.Month = "août";
    // "-" takes the reading as JSON from standard input instead of a file path.
    const Run fromJson = runCli({"report", "-"}, compact(readingAsJson(elsewhere)));
    QCOMPARE(fromJson.exitCode, 0);
    // Byte-identical to the report from the file: name and month spelling have no effect on the
    // output.
    QCOMPARE(fromJson.out, text.out);

    // HTML: every text escaped, the credit address a link.
    const Run html = runCli({"report", "--html", path});
    QCOMPARE(html.exitCode, 0);
    // & must appear only as &amp; inside the HTML, and the raw text must not appear anywhere else.
    QVERIFY(html.out.contains(">Heart &amp; Stomach</span>"));
    QVERIFY(!html.out.contains("Heart & Stomach"));
    // Each of the eight credits becomes a link whose href is the site base address.
    QCOMPARE(html.out.count("<a href=\"" + qgetenv("ZENTHARI_PRODUCT_SITE_BASE") + "\">"), 8);
    QVERIFY(html.out.contains("<span style=\"color:#800080;font-weight:bold\">Common: </span>"));
    QVERIFY(html.out.endsWith("</html>\n"));
}

// Each row: the reading given as JSON (empty for none), and what the message says.
void CliCommandsTest::reportRefusesWhatTheProgramWouldNotCalculate_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");

    // Builds the sample's JSON with some fields replaced by strings; every row then differs from a
    // good reading only in those fields.
    const auto with = [](std::initializer_list<std::pair<const char*, const char*>> changes) {
        QJsonObject reading = readingAsJson(sampleReading());
        for (const auto& [field, value] : changes)
            reading.insert(QLatin1String(field), QString::fromUtf8(value));
        return compact(reading);
    };
    // A Name of only blanks counts as no Name.
    QTest::newRow("no name") << with({{"Name", "  "}}) << "the reading has no Name";
    QTest::newRow("no latitude seconds")
        << with({{"LatitudeSeconds", ""}}) << "the reading has no LatitudeSeconds";
    QTest::newRow("no month") << with({{"Month", ""}}) << "the reading has no Month";
    QTest::newRow("not a month")
        << with({{"Month", "Brumaire"}})
        << "the reading's Month \"Brumaire\" is not the name of a month in any language";
    // Only the calculator's own spellings count: "05" is refused though it would read as a number.
    QTest::newRow("day with a leading zero")
        << with({{"Day", "05"}})
        << "the reading's Day \"05\" is not one of the calculator's days, "
           "1 to 31";
    QTest::newRow("day 32") << with({{"Day", "32"}}) << "Day \"32\"";
    QTest::newRow("year before the list")
        << with({{"Year", "1899"}})
        << "Year \"1899\" is not one of the calculator's years, 1900 "
           "to 2050";
    QTest::newRow("hour 24") << with({{"Hour", "24"}}) << "hours, 0 to 23";
    QTest::newRow("no minute") << with({{"Minute", ""}}) << "Minute \"\"";
    QTest::newRow("second not a number") << with({{"Second", "x"}}) << "seconds, 0 to 59";
    // The date is checked as a whole: 1999 is not a leap year, so February 29 does not exist.
    QTest::newRow("29 February outside a leap year")
        << with({{"Month", "February"}, {"Day", "29"}, {"Year", "1999"}})
        << "the reading's date does not exist: February 29, 1999";
    QTest::newRow("31 April") << with({{"Month", "April"}, {"Day", "31"}})
                              << "does not exist: April 31, 1950";
    QTest::newRow("not JSON") << QByteArray("Asha, 15 March 1950") << "JSON object";
    QTest::newRow("nothing") << QByteArray() << "no reading on standard input";
}

void CliCommandsTest::reportRefusesWhatTheProgramWouldNotCalculate() {
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    // Each row runs with and without --html: the refusal, its status and its message are the same
    // in both.
    for (const bool html : {false, true}) {
        const Run run =
            runCli(html ? QStringList{"report", "--html", "-"} : QStringList{"report", "-"}, input);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.out.isEmpty(), run.out.constData());
        QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    }
    // The same reading in a file says the same.
    if (input.startsWith('{')) {
        QTemporaryDir dir;
        const QString path = dir.filePath("x.ved");
        // reading write must accept the JSON that report refuses, so the same refusal can be
        // checked for a saved file; rows that are not JSON are skipped here.
        QVERIFY(runCli({"reading", "write", path}, input).exitCode == 0);
        const Run run = runCli({"report", path});
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    }
}

// Runs the tests with a QCoreApplication and no GUI, enough for QProcess and the event loop it
// uses.
QTEST_GUILESS_MAIN(CliCommandsTest)
#include "tst_cli_commands.moc"
