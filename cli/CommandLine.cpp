/*
 * Handles the arguments shared by the commands. ParseCommand runs a CommandLine's
 * QCommandLineParser and turns a help request or a common mistake into a finished exit status.
 * After that, NumberValue and TextValue read required options, chaining through one error string.
 * Messages about unknown options pair each one with a guess from NearestName over the command's
 * optionNames, and show the option as it was typed. The CommandLine's command, usage and options
 * should be filled in before ParseCommand, and values read only when it returned nothing.
 */
#include "cli/CommandLine.h"

#include "cli/NearestName.h"
#include "cli/Requests.h"
#include "cli/StandardStreams.h"

namespace zenthari::cli {

namespace {

// The help of one command: its own usage line, then what QCommandLineParser lists.
QString commandHelp(const CommandLine& line, const QString& details) {
    // QCommandLineParser's own text, from its option list on; usage and description are ours.
    const QString parserText = line.parser.helpText();
    // Keeps the parser's text from its "Options:" heading on; the usage line and description are
    // built here instead.
    const QString options = parserText.mid(parserText.indexOf(QStringLiteral("\nOptions:")));
    // The description is rewrapped by Wrapped with no indent and the default width of 88.
    return QStringLiteral("Usage: zenthari-cli %1 %2\n\n").arg(line.command, line.usage) +
           Wrapped(line.parser.applicationDescription()) + QLatin1Char('\n') + options +
           (details.isEmpty() ? QString() : QLatin1Char('\n') + details);
}

// An argument as the person typed it, without a value given with "=": "-m" or "--month".
QString asTyped(const QStringList& arguments, const QString& optionName) {
    // arguments[0] is the program itself and is skipped; a "--" ends the scan, because words after
    // it are not options.
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        // section cuts at the first '=', so "--month=5" gives "--month". The dashes are then
        // stripped to compare with the parser's bare name.
        const QString withoutValue = argument.section(QLatin1Char('='), 0, 0);
        QString name = withoutValue;
        while (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        // name != withoutValue requires at least one dash, so a plain word that happens to equal
        // the option name is not taken for it.
        if (name == optionName && name != withoutValue)
            return withoutValue;
    }
    // When no typed form is found, the option is shown in its long form.
    return QStringLiteral("--") + optionName;
}

QString asOptions(const QStringList& names) {
    QStringList options;
    for (const QString& name : names)
        options.append(QStringLiteral("--") + name);
    return options.join(QStringLiteral(", "));
}

// One line for the options the parser did not know, each with the known option it most likely
// stands for.
QString unknownOptionsMessage(const CommandLine& line, const QStringList& arguments) {
    const QStringList unknown = line.parser.unknownOptionNames();
    QStringList named;
    bool unguessed = false;
    for (const QString& name : unknown) {
        const std::optional<QString> nearest = NearestName(name, line.optionNames);
        const QString typed = asTyped(arguments, name);
        if (nearest) {
            named.append(QStringLiteral("%1 (did you mean --%2?)").arg(typed, *nearest));
        } else {
            named.append(typed);
            unguessed = true;
        }
    }
    // One unknown option gives "option" and several give "options". For example: "day: unknown
    // option -mnth (did you mean --month?)".
    QString message = QStringLiteral("%1: unknown option%2 %3")
                          .arg(line.command, unknown.size() > 1 ? QStringLiteral("s") : QString(),
                               named.join(QStringLiteral(", ")));
    // The full option list is added only when at least one unknown name had no guess, so an
    // unguessed typo still points to the real options.
    if (unguessed)
        message += QStringLiteral("; the options of %1 are %2")
                       .arg(line.command, asOptions(line.optionNames));
    return message + QStringLiteral(" (see zenthari-cli %1 --help)").arg(line.command);
}

// The first option given more than once, as the batch refuses a field given twice: which of
// the values was meant cannot be told.
std::optional<QString> optionGivenTwice(const CommandLine& line) {
    // optionNames() has one entry for each time an option was found, so a count of 2 or more means
    // a repeat. Names are checked in help order, not in the order typed.
    const QStringList found = line.parser.optionNames();
    for (const QString& name : line.optionNames) {
        if (found.count(name) < 2)
            continue;
        const QStringList values = line.parser.values(name);
        // A count of 2 reads "twice" and 3 reads "3 times"; the values are then listed, for
        // example " (5, 6)".
        const qsizetype times = found.count(name);
        return QStringLiteral("%1: --%2 is given %3%4; give each option once")
            .arg(line.command, name,
                 times == 2 ? QStringLiteral("twice") : QStringLiteral("%1 times").arg(times),
                 values.isEmpty() ? QString()
                                  : QStringLiteral(" (%1)").arg(values.join(QStringLiteral(", "))));
    }
    return std::nullopt;
}

} // namespace

// Words are split at blanks with empty pieces dropped, so runs of blanks collapse. A word wider
// than width still goes on a line, whole.
QString Wrapped(const QString& text, const QString& indent, qsizetype width) {
    QString out;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // With width 10, "aaaa bbbb cccc" gives "aaaa bbbb": 4+1+4 is 9, which fits. Adding "cccc"
        // would make 14, so the line is emitted and the next one starts with indent, which counts
        // toward the width.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            out += line + QLatin1Char('\n');
            line = indent;
        } else if (!line.isEmpty() && line != indent) {
            line += QLatin1Char(' ');
        }
        line += word;
    }
    return out + line;
}

std::optional<int> ParseCommand(CommandLine& line, const QStringList& arguments,
                                const QString& details, int positionalCount) {
    // With ParseAsLongOptions, "-month" reads like "--month" instead of as the letters -m -o -n -t
    // -h.
    line.parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Our own help option: Qt's also offers --help-all, which speaks of options this program
    // does not take.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    // Help is added here, after any options already added, so it comes last in the option list.
    line.parser.addOption(help);
    // parse fails on unknown options and on other errors, such as a missing value. Unknown names
    // get the guessing message; other errors get the parser's own errorText.
    if (!line.parser.parse(arguments)) {
        if (!line.parser.unknownOptionNames().isEmpty())
            return Fail(unknownOptionsMessage(line, arguments));
        return Fail(QStringLiteral("%1: %2 (see zenthari-cli %1 --help)")
                        .arg(line.command, line.parser.errorText()));
    }
    // Help is checked before repeats and surplus arguments, so --help wins even when those are
    // present.
    if (line.parser.isSet(help))
        return PrintOut(commandHelp(line, details));
    if (const std::optional<QString> twice = optionGivenTwice(line))
        return Fail(*twice);
    // Only the first surplus argument is named: the one at index positionalCount.
    if (line.parser.positionalArguments().size() > positionalCount)
        return Fail(QStringLiteral("%1: unexpected argument %2 (see zenthari-cli %1 --help)")
                        .arg(line.command, QuoteForMessage(line.parser.positionalArguments().at(
                                               positionalCount))));
    return std::nullopt;
}

std::optional<long long> NumberValue(const CommandLine& line, const QString& name, QString& error) {
    // An earlier error stays as it is and nothing is returned, so a chain of reads reports the
    // first problem.
    if (!error.isEmpty())
        return std::nullopt;
    if (!line.parser.isSet(name)) {
        error =
            QStringLiteral("%1: missing --%2 (see zenthari-cli %1 --help)").arg(line.command, name);
        return std::nullopt;
    }
    const QString text = line.parser.value(name);
    const auto value = ParseWholeNumber(text);
    // The message names the option without the command prefix, and the failed parse result is
    // returned as is.
    if (!value)
        error =
            QStringLiteral("%1 must be a whole number, not %2").arg(name, QuoteForMessage(text));
    return value;
}

QString TextValue(const CommandLine& line, const QString& name, QString& error) {
    // A missing option sets error only when none is set yet.
    if (error.isEmpty() && !line.parser.isSet(name))
        error =
            QStringLiteral("%1: missing --%2 (see zenthari-cli %1 --help)").arg(line.command, name);
    // Unlike NumberValue, this always returns parser.value(name), which for an unset option is its
    // default value, so callers must check error.
    return line.parser.value(name);
}

} // namespace zenthari::cli
