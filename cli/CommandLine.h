#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zenthari::cli {

// One command's arguments after the command's name: its options, its help, and the checks every
// command makes before it answers (an unknown option named with the one it most likely stands
// for, an option given twice, an argument too many, a value missing or not a whole number).
struct CommandLine {
    QCommandLineParser parser;
    QString command;
    QString usage;
    // The command's options by their long names, in the order of its help.
    QStringList optionNames;

    void addOptions(const QList<QCommandLineOption>& options) {
        for (const QCommandLineOption& option : options) {
            parser.addOption(option);
            optionNames.append(option.names().constLast());
        }
    }
};

// Breaks text into lines of at most `width` characters at blanks; later lines get `indent`.
QString Wrapped(const QString& text, const QString& indent = {}, qsizetype width = 88);

// Parses the command's arguments; returns an exit status when the run ends here (help shown
// or an error reported). `details` closes the command's help; the command takes at most
// `positionalCount` arguments that are not options.
std::optional<int> ParseCommand(CommandLine& line, const QStringList& arguments,
                                const QString& details, int positionalCount = 0);

// Read a required option as a whole number or as text, or say in `error` why they cannot. Once
// `error` holds a message they leave it alone, so that the first problem is the one reported.
std::optional<long long> NumberValue(const CommandLine& line, const QString& name, QString& error);
QString TextValue(const CommandLine& line, const QString& name, QString& error);

} // namespace zenthari::cli
