// zenthari-cli: the calculators' rules for scripts and web sites, without windows.

#include "cli/Batch.h"
#include "cli/CommandLine.h"
#include "cli/NearestName.h"
#include "cli/ReadingCommands.h"
#include "cli/ReportCommand.h"
#include "cli/Requests.h"
#include "cli/StandardStreams.h"
#include "common/Version.h"
#include "io/TextConversion.h"

#include "common/Records.h"
#include "core/LagnaInformation.h"
#include "core/SignCatalogue.h"
#include "io/FileNames.h"
#include "io/Utf8Locale.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <functional>
#include <span>
#include <unistd.h>
#include <vector>

using namespace zenthari;
using namespace zenthari::cli;

namespace {

// Joins names from a core table into one readable list, "a, b, c", converting each with FromCore;
// it feeds both option help and the error messages that list the accepted values.
QString names(std::span<const std::string_view> list) {
    QStringList out;
    for (std::string_view name : list)
        out.append(FromCore(name));
    return out.join(QStringLiteral(", "));
}

// The names of a table's fields, in the table's order.
template <typename Table> std::vector<std::string_view> fieldNames(const Table& table) {
    std::vector<std::string_view> out;
    for (const auto& field : table)
        out.push_back(field.name);
    return out;
}

// Printed on standard output for --help, -h or help, and on standard error with BadInput when no
// command is given at all.
const QString GlobalHelp = QStringLiteral(R"(Usage: zenthari-cli <command> [options]

The rules of Zenthari's two calculators, without windows: the Western sun sign and rising sign
with its profile, and the Vedic ascendant (lagna) with its 27 facts. For scripts, and for web
sites that want the same answers as the program.

Commands:
  sun-sign     --month M --day D                        the Western sun sign
  rising-sign  --month M --day D --window W             the rising sign and its profile
  lagna        --month M --day D --hour H --minute MI   the Vedic ascendant sign
  lagna-info   --vedic NAME                             the 27 facts of a Vedic sign
  report       [--html] FILE|-                          the formatted report of a reading
  batch                                                 JSON Lines requests on standard input
  reading read FILE                                     a saved .ved reading as JSON
  reading write FILE                                    a .ved reading from JSON on standard input

The first four commands print a readable answer, or one JSON object with --json; --details
adds the values behind the answer (the rising sign key, the lagna minute count). Windows and
sign names may be written in any letter case. Each option may be given once.

Options:
  -h, --help     Show this help; "zenthari-cli <command> --help" explains a command.
  -v, --version  Show the version.

Exit status: 0 answered; 1 some batch line failed; 2 bad input, unknown command or a file
that cannot be read or written (the message goes to standard error).
)");

// The option takes any text as its value; the command reads it as a number afterwards through
// NumberValue, so the name and description are only what help shows.
QCommandLineOption numberOption(const QString& name, const QString& valueName,
                                const QString& description) {
    return QCommandLineOption(name, description, valueName);
}

// Shared by the four question commands, each of which passes its isSet result on to printAnswer.
const QCommandLineOption JsonOption(QStringLiteral("json"),
                                    QStringLiteral("Print one JSON object instead of text."));

// Turns an Answer into the command's exit status. An answer holding an error goes to standard
// error as BadInput; otherwise it is printed as one JSON line with a newline, or as readable text.
// details only changes the text form, and only rising-sign and lagna pass it.
int printAnswer(const Answer& answer, bool json, bool details = false) {
    if (!answer.ok())
        return Fail(answer.error);
    if (json)
        return PrintOut(QString::fromUtf8(ToJsonLine(answer)) + QLatin1Char('\n'));
    return PrintOut(ToReadableText(answer, details));
}

const QCommandLineOption DetailsOption(
    QStringLiteral("details"),
    QStringLiteral("Also print the values behind the answer; --json always holds them."));

// Shared help for --month and --day in sun-sign, rising-sign and lagna, so the three commands
// describe the same ranges in the same words.
const QString MonthHelp = QStringLiteral("Birth month, 1 (January) to 12 (December).");
const QString DayHelp =
    QStringLiteral("Day of the month, 1 to 31; a day no year has (30 February) is refused.");

// Each run function follows the same order. It builds its own CommandLine with command name, usage
// and options, then lets ParseCommand deal with help and option errors. It then reads its values,
// and only then asks the core through one of the Requests functions.
int runSunSign(const QStringList& arguments) {
    CommandLine line;
    line.command = QStringLiteral("sun-sign");
    line.usage = QStringLiteral("--month M --day D [--json]");
    line.parser.setApplicationDescription(
        QStringLiteral("The Western sun sign of a birth month and day; the year plays no part."));
    line.addOptions({numberOption(QStringLiteral("month"), QStringLiteral("M"), MonthHelp),
                     numberOption(QStringLiteral("day"), QStringLiteral("D"), DayHelp),
                     JsonOption});
    // ParseCommand gives an exit status when the command must end there, for example after
    // printing help with the example text passed here; an empty result means the options are ready
    // to read.
    if (auto done =
            ParseCommand(line, arguments,
                         QStringLiteral("Example: zenthari-cli sun-sign --month 2 --day 29\n"
                                        "  Sun sign: Pisces\n"
                                        "JSON field: SunSign.\n")))
        return *done;
    // Both NumberValue calls write into one error string, and the optionals are dereferenced only
    // when neither call has put a message there.
    QString error;
    const auto month = NumberValue(line, QStringLiteral("month"), error);
    const auto day = NumberValue(line, QStringLiteral("day"), error);
    if (!error.isEmpty())
        return Fail(error);
    return printAnswer(SunSignAnswer(*month, *day), line.parser.isSet(JsonOption));
}

// The window goes through two steps. ProgramSpelling maps any letter case onto the exact label the
// core knows, and RisingSignAnswer only ever sees that label.
int runRisingSign(const QStringList& arguments) {
    CommandLine line;
    line.command = QStringLiteral("rising-sign");
    line.usage = QStringLiteral("--month M --day D --window W [--json] [--details]");
    line.parser.setApplicationDescription(
        QStringLiteral("The rising sign for a birth date and two-hour birth-time window, with the "
                       "rising sign's profile."));
    line.addOptions({numberOption(QStringLiteral("month"), QStringLiteral("M"), MonthHelp),
                     numberOption(QStringLiteral("day"), QStringLiteral("D"), DayHelp),
                     QCommandLineOption(QStringLiteral("window"),
                                        QStringLiteral("Birth-time window, one of (in any letter "
                                                       "case): ") +
                                            names(TimeWindowLabels) + QLatin1Char('.'),
                                        QStringLiteral("W")),
                     JsonOption, DetailsOption});
    if (auto done = ParseCommand(
            line, arguments,
            QStringLiteral(
                "Example: zenthari-cli rising-sign --month 8 --day 1 --window 10am-noon\n"
                "  Rising sign: Scorpio, then Sun sign: Leo ... and the profile.\n"
                "--details adds the rising sign key (Leo-10am-noon) and the picture number.\n"
                "JSON fields: SunSign, TimeWindow, RisingSignKey, RisingSign, RulingPlanet, "
                "Symbol,\nElement, SignColor, TypeOfSign, LuckyDays, LuckyNumbers, LuckyDirection, "
                "LuckyColors,\nLuckyGemstone, PictureNumber, Looks, Nature, CareerAndFinance, "
                "LoveAndDomesticLife, Health.\n")))
        return *done;
    // All three values are read first, so an error in month, day or window text is reported before
    // the window's spelling is looked at.
    QString error;
    const auto month = NumberValue(line, QStringLiteral("month"), error);
    const auto day = NumberValue(line, QStringLiteral("day"), error);
    const QString window = TextValue(line, QStringLiteral("window"), error);
    if (!error.isEmpty())
        return Fail(error);
    // An unknown window is refused here, before the core is asked, with the accepted labels
    // listed; as the help says, "10AM-NOON" is taken as the program's own spelling.
    const std::optional<QString> label = ProgramSpelling(window, TimeWindowLabels);
    if (!label)
        return Fail(QStringLiteral("unknown time window %1; the windows are %2")
                        .arg(QuoteForMessage(window), names(TimeWindowLabels)));
    return printAnswer(RisingSignAnswer(*month, *day, *label), line.parser.isSet(JsonOption),
                       line.parser.isSet(DetailsOption));
}

// Hour and minute are passed as read. Their ranges, 0 to 23 and 0 to 59 as the help states, are
// checked inside LagnaAnswer, not here.
int runLagna(const QStringList& arguments) {
    CommandLine line;
    line.command = QStringLiteral("lagna");
    line.usage = QStringLiteral("--month M --day D --hour H --minute MI [--json] [--details]");
    line.parser.setApplicationDescription(
        QStringLiteral("The Vedic ascendant (lagna) sign of a birth month, day and clock time. "
                       "Year, seconds and place do not change it."));
    line.addOptions({numberOption(QStringLiteral("month"), QStringLiteral("M"), MonthHelp),
                     numberOption(QStringLiteral("day"), QStringLiteral("D"), DayHelp),
                     numberOption(QStringLiteral("hour"), QStringLiteral("H"),
                                  QStringLiteral("Hour of birth, 0 to 23.")),
                     numberOption(QStringLiteral("minute"), QStringLiteral("MI"),
                                  QStringLiteral("Minute of birth, 0 to 59.")),
                     JsonOption, DetailsOption});
    if (auto done = ParseCommand(
            line, arguments,
            QStringLiteral("Example: zenthari-cli lagna --month 3 --day 15 --hour 10 --minute 30\n"
                           "  Lagna: Vrishabha (Taurus)\n"
                           "--details adds the sign index (1) and the lagna minute count (246).\n"
                           "JSON fields: SignIndex (0 Aries ... 11 Pisces), VedicName, "
                           "EnglishName,\nLagnaMinuteCount (folded into 1..1440).\n")))
        return *done;
    // Four values share one error string; a single check ends the run before any optional is used.
    QString error;
    const auto month = NumberValue(line, QStringLiteral("month"), error);
    const auto day = NumberValue(line, QStringLiteral("day"), error);
    const auto hour = NumberValue(line, QStringLiteral("hour"), error);
    const auto minute = NumberValue(line, QStringLiteral("minute"), error);
    if (!error.isEmpty())
        return Fail(error);
    return printAnswer(LagnaAnswer(*month, *day, *hour, *minute), line.parser.isSet(JsonOption),
                       line.parser.isSet(DetailsOption));
}

// lagna-info takes only a Vedic name. An English name given by mistake is still recognised, so the
// error can name the Vedic sign meant.
int runLagnaInfo(const QStringList& arguments) {
    CommandLine line;
    line.command = QStringLiteral("lagna-info");
    line.usage = QStringLiteral("--vedic NAME [--json]");
    line.parser.setApplicationDescription(
        QStringLiteral("The 27 facts of a Vedic ascendant sign."));
    line.addOptions({QCommandLineOption(QStringLiteral("vedic"),
                                        QStringLiteral("Vedic sign name, in any letter case: ") +
                                            names(VedicSignNames) + QLatin1Char('.'),
                                        QStringLiteral("NAME")),
                     JsonOption});
    // The JSON field list in the help is built from LagnaFieldTable itself, so it always follows
    // the table's contents and order.
    if (auto done =
            ParseCommand(line, arguments,
                         QStringLiteral("Example: zenthari-cli lagna-info --vedic thula\n"
                                        "  Lagna: Thula (Libra), then its 25 other facts.\n") +
                             Wrapped(QStringLiteral("JSON fields: ") +
                                     names(fieldNames(LagnaFieldTable)) + QLatin1Char('.')) +
                             QLatin1Char('\n')))
        return *done;
    QString error;
    const QString vedic = TextValue(line, QStringLiteral("vedic"), error);
    if (!error.isEmpty())
        return Fail(error);
    // The user's text is first matched against the Vedic names in any letter case; only when that
    // fails is the English list tried, just to build a hint.
    const std::optional<QString> name = ProgramSpelling(vedic, VedicSignNames);
    if (!name) {
        // An English name is a common slip: say which Vedic name it is.
        const std::optional<QString> english = ProgramSpelling(vedic, EnglishSignNames);
        // SignIndexOfEnglishName is dereferenced without a check because ProgramSpelling has just
        // found the name among EnglishSignNames. The index then picks the Vedic name at the same
        // position. For example, an English name for Thula would give "; Libra is the English name
        // of Thula".
        const QString hint =
            english ? QStringLiteral("; %1 is the English name of %2")
                          .arg(*english, FromCore(VedicSignNames[static_cast<std::size_t>(
                                             *SignIndexOfEnglishName(english->toStdString()))]))
                    : QString();
        return Fail(QStringLiteral("unknown Vedic sign name %1%2; the Vedic names are %3")
                        .arg(QuoteForMessage(vedic), hint, names(VedicSignNames)));
    }
    // Only the program's spelling reaches the core, never the text as the user typed it.
    return printAnswer(LagnaInfoAnswer(*name), line.parser.isSet(JsonOption));
}

// Hands standard input and output to RunBatch, which answers line by line. Its exit status, 0 or
// 1, is passed on, unless a stream itself failed; that case is reported and ends with BadInput.
int runBatch(const QStringList& arguments) {
    CommandLine line;
    line.command = QStringLiteral("batch");
    line.usage = QStringLiteral("< requests.jsonl > answers.jsonl");
    line.parser.setApplicationDescription(QStringLiteral(
        "Answers JSON Lines: one request object per line on standard input, one answer object "
        "per line on standard output, in the same order."));
    if (auto done = ParseCommand(
            line, arguments,
            QStringLiteral(
                "Requests (the same arguments as the commands):\n"
                "  {\"op\":\"sun-sign\",\"month\":2,\"day\":29}\n"
                "  {\"op\":\"rising-sign\",\"month\":8,\"day\":1,\"window\":\"10am-noon\"}\n"
                "  {\"op\":\"lagna\",\"month\":3,\"day\":15,\"hour\":10,\"minute\":30}\n"
                "  {\"op\":\"lagna-info\",\"vedic\":\"Thula\"}\n"
                "Numbers are JSON numbers, names JSON strings; any other field is refused.\n"
                "The answer objects have the fields of the commands' --json output. A line that "
                "is not a\nvalid request is answered with {\"error\":\"line N: ...\"} and the "
                "batch goes "
                "on. Blank lines are\nskipped without an answer, so answers pair with the "
                "non-blank lines in order. A line\nlonger than 65536 bytes is answered with an "
                "error and skipped.\nAnswers are written whenever the input pauses, so a program "
                "can "
                "talk to the batch\nline by line.\nExit status: 0 every line answered, 1 some line "
                "answered "
                "with an error, 2 input or\noutput failed.\n")))
        return *done;

    // Answers nobody can receive are not worth computing.
    if (StandardOutputWasClosed())
        return Fail(QStringLiteral("cannot write the answers: %1").arg(OutputClosed));
    // StandardInput hands over each read as soon as data arrives, so answers can go out while the
    // caller is still waiting to send its next line.
    StandardInput in;
    // The QFile wraps descriptor 1 directly and is opened Unbuffered, so no answer sits in a Qt
    // buffer while the input pauses.
    QFile out;
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Fail(QStringLiteral("cannot write to standard output: %1").arg(out.errorString()));
    const BatchResult result = RunBatch(in, out);
    // A non-empty streamError means input or output itself failed, which the help gives as status
    // 2; Fail returns exactly that.
    if (!result.streamError.isEmpty())
        return Fail(result.streamError);
    return result.exitStatus;
}

// reading takes an action and a file as positional arguments. read writes JSON to standard output,
// and write takes JSON from standard input. Both leave in messages what the user should be told.
int runReading(const QStringList& arguments) {
    CommandLine line;
    line.command = QStringLiteral("reading");
    line.usage = QStringLiteral("read FILE | write [--drop-characters] FILE");
    line.parser.setApplicationDescription(QStringLiteral(
        "Saved ascendant readings (.ved files, as the program saves and opens them)."));
    // The answer is always JSON; --json is taken as well, so that scripts can pass it everywhere.
    line.addOptions(
        {QCommandLineOption(QStringLiteral("json"),
                            QStringLiteral("Taken for symmetry: read always prints JSON.")),
         QCommandLineOption(
             QLatin1String(DropCharactersOption),
             QStringLiteral("write: write the reading even when a reading file cannot keep some "
                            "of its characters; they are left out. (A name that would be left "
                            "empty is never written.)"))});
    line.parser.addPositionalArgument(QStringLiteral("action"), QStringLiteral("read or write."));
    line.parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The reading file."));
    if (auto done = ParseCommand(
            line, arguments,
            QStringLiteral(
                "read FILE   prints the file's 15 fields as one JSON object.\n"
                "write FILE  reads one such JSON object from standard input and writes the file; "
                "the\n            object must have exactly these 15 fields, each a JSON string:\n"
                "            ") +
                Wrapped(names(fieldNames(ReadingFieldTable)), QStringLiteral("            "), 90) +
                QStringLiteral(
                    ".\n            Anything else is refused and nothing is written. A reading "
                    "with characters\n            a reading file cannot keep is refused too, "
                    "naming "
                    "them, unless\n            --drop-characters is given.\n"
                    "Example: zenthari-cli reading read asha.ved > asha.json\n"
                    "         zenthari-cli reading write copy.ved < asha.json\n"),
            2))
        return *done;
    // Positional arguments are checked in order, so the message names the first thing wrong: no
    // action, then an unknown action, then a missing file.
    const QStringList positional = line.parser.positionalArguments();
    if (positional.isEmpty())
        return Fail(QStringLiteral("reading: say read FILE or write FILE (see zenthari-cli "
                                   "reading --help)"));
    const QString action = positional.at(0);
    if (action != QLatin1String("read") && action != QLatin1String("write"))
        return Fail(QStringLiteral("reading: unknown action %1; use read FILE or write FILE")
                        .arg(QuoteForMessage(action)));
    if (positional.size() < 2)
        return Fail(QStringLiteral("reading %1: missing FILE").arg(action));
    const QString path = positional.at(1);

    QString messages;
    int status = 0;
    if (action == QLatin1String("read")) {
        // For read, closed output is refused before the file is touched, since the JSON would be
        // lost.
        if (StandardOutputWasClosed())
            return Fail(QStringLiteral("cannot write the reading: %1").arg(OutputClosed));
        // Opened on descriptor 1 and Unbuffered, as in batch, so the JSON goes out as
        // RunReadingRead writes it.
        QFile out;
        if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered))
            return Fail(
                QStringLiteral("cannot write to standard output: %1").arg(out.errorString()));
        status = RunReadingRead(path, out, messages);
    } else {
        StandardInput in;
        // At most MaxReadingJsonBytes + 1 bytes are read, so input over the limit reaches
        // RunReadingWrite one byte too long and can be told apart from input that fits exactly.
        const QByteArray json = ReadAtMost(in, MaxReadingJsonBytes);
        // --drop-characters selects LostCharacters::Drop; without it, characters a reading file
        // cannot keep make the write fail, as the help describes.
        status = RunReadingWrite(path, json, messages,
                                 line.parser.isSet(QLatin1String(DropCharactersOption))
                                     ? LostCharacters::Drop
                                     : LostCharacters::Refuse);
    }
    // On failure messages becomes the error. On success it may still hold a note, which goes to
    // standard error with the program's prefix while the status stays 0.
    if (status != 0)
        return Fail(messages);
    if (!messages.isEmpty())
        WriteTo(stderr, (QStringLiteral("zenthari-cli: ") + messages + QLatin1Char('\n')).toUtf8());
    return 0;
}

// report reads either a .ved file or, given -, the JSON that "reading read" prints. RunReport gets
// the source text together with both devices.
int runReport(const QStringList& arguments) {
    CommandLine line;
    line.command = QStringLiteral("report");
    line.usage = QStringLiteral("[--html] FILE|-");
    line.parser.setApplicationDescription(QStringLiteral(
        "The report of a saved ascendant reading, as the program shows and prints it: the lagna "
        "sign's facts in eight sections, each closed by a credit line. Like the program's report "
        "it holds the sign's facts only, never the person's name, birth data or place."));
    // --html exists only for report, so it is declared here rather than shared like JsonOption.
    const QCommandLineOption html(
        QStringLiteral("html"),
        QStringLiteral("Print the report as an HTML page, with its colours and bold headings, "
                       "instead of text."));
    line.addOptions({html});
    line.parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("A saved .ved reading, or - for the reading as JSON on standard input."));
    if (auto done = ParseCommand(
            line, arguments,
            QStringLiteral(
                "FILE  a reading saved by the program (a .ved file).\n"
                "-     the reading as one JSON object on standard input, in the form that\n"
                "      zenthari-cli reading read prints (the 15 fields, each a JSON string).\n"
                "The reading must be one the program calculates: a month name (in any language),\n"
                "the day, year, hour, minute and second as its lists hold them (1 to 31, 1900 to\n"
                "2050, 0 to 23, 0 to 59, 0 to 59), a name, the six coordinate parts, and a date\n"
                "that exists; anything else is refused with the reason.\n"
                "The text is the report's text exactly, its last line the credit line without a\n"
                "line break after it. The HTML page is self-contained, every text in it escaped.\n"
                "Example: zenthari-cli report asha.ved\n"
                "         zenthari-cli reading read asha.ved | zenthari-cli report --html - > "
                "asha.html\n"),
            1))
        return *done;
    const QStringList positional = line.parser.positionalArguments();
    if (positional.isEmpty())
        return Fail(QStringLiteral("report: name a reading FILE, or - for the reading as JSON on "
                                   "standard input (see zenthari-cli report --help)"));
    // Only the first positional argument is used as the source.
    const QString source = positional.at(0);

    // Output is checked before any reading is opened or parsed, so no work is done for a report
    // nobody could see.
    if (StandardOutputWasClosed())
        return Fail(QStringLiteral("cannot write the report: %1").arg(OutputClosed));
    QFile out;
    if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Fail(QStringLiteral("cannot write to standard output: %1").arg(out.errorString()));
    StandardInput in;
    QString messages;
    const int status =
        RunReport(source, line.parser.isSet(html) ? ReportFormat::Html : ReportFormat::Text, in,
                  out, messages);
    // The "report: " prefix is added here, so RunReport's own messages need not name the command.
    if (status != 0)
        return Fail(QStringLiteral("report: ") + messages);
    return 0;
}

} // namespace

// Closed standard descriptors are replaced first, before Qt or anything else opens a file that
// could take number 0, 1 or 2.
int main(int argc, char* argv[]) {
    ReopenClosedStandardStreams();
    Utf8Locale::BeginQuietStart();
    QCoreApplication app(argc, argv);
    Utf8Locale::EndQuietStart();
    // The version set here is read back through applicationVersion when --version is printed.
    QCoreApplication::setApplicationName(QStringLiteral("zenthari-cli"));
    QCoreApplication::setApplicationVersion(QLatin1String(zenthari::Version));

    // Read byte for byte: a file name need not be valid in the locale's encoding.
    const QStringList arguments =
        QStringList{QStringLiteral("zenthari-cli")} + FileNames::Arguments(argc, argv);
    // With only the program name there is no command: the help goes to standard error and the run
    // fails with BadInput. An explicit --help, by contrast, succeeds on standard output.
    if (arguments.size() < 2) {
        WriteTo(stderr, GlobalHelp.toUtf8());
        return BadInput;
    }
    // Global options are recognised only in the command position; "zenthari-cli sun-sign --help"
    // reaches the command's own parser instead.
    const QString command = arguments.at(1);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help"))
        return PrintOut(GlobalHelp);
    if (command == QLatin1String("--version") || command == QLatin1String("-v"))
        return PrintOut(
            QStringLiteral("zenthari-cli %1\n").arg(QCoreApplication::applicationVersion()));

    // The command's own parser sees the program name and the arguments after the command.
    QStringList rest = arguments.mid(2);
    // For example, "zenthari-cli lagna --month 3" becomes ["zenthari-cli", "--month", "3"] for
    // runLagna's parser.
    rest.prepend(arguments.at(0));
    // Commands are matched by exact, case-sensitive comparison in this order. The first match runs
    // with the remaining arguments and its status is returned.
    const std::array<std::pair<const char*, std::function<int(const QStringList&)>>, 7> commands = {
        {{"sun-sign", runSunSign},
         {"rising-sign", runRisingSign},
         {"lagna", runLagna},
         {"lagna-info", runLagnaInfo},
         {"report", runReport},
         {"batch", runBatch},
         {"reading", runReading}}};
    QStringList commandNames;
    // The names are collected while matching, so when nothing matches all seven are listed in the
    // error, in table order.
    for (const auto& [name, run] : commands) {
        if (command == QLatin1String(name))
            return run(rest);
        commandNames.append(QLatin1String(name));
    }
    // NearestName may offer one close command as a "did you mean" suggestion; the full list of
    // commands is given either way, and the run ends with BadInput.
    const std::optional<QString> nearest = NearestName(command, commandNames);
    return Fail(
        QStringLiteral("unknown command %1%2; the commands are %3 (see zenthari-cli --help)")
            .arg(QuoteForMessage(command),
                 nearest ? QStringLiteral(" (did you mean %1?)").arg(*nearest) : QString(),
                 commandNames.join(QStringLiteral(", "))));
}
