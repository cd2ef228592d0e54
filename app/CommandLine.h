#pragma once

#include <QString>
#include <QStringList>

// What `zenthari [FILE]` was asked to do.
namespace CommandLine {

struct Parsed {
    enum class Action {
        Start,   // start, and open readingFile when there is one
        Help,    // print text on standard output and end
        Version, // likewise
        Error    // print text on standard error and end with UsageStatus
    };
    Action action = Action::Start;
    // The saved reading to open, as an absolute path; empty for a plain start.
    QString readingFile;
    QString text;
};

// The exit status after an Error.
inline constexpr int UsageStatus = 2;

// `arguments` as QCoreApplication::arguments() gives them, the program first. At most one FILE:
// a path, relative ones taken from workingFolder, or a file:// address. "--" ends the options,
// so that a file whose name begins with "-" can be named. A file that does not exist is an
// error here; what a file holds is judged when it is opened, as a file chosen in the open
// dialog is.
Parsed Parse(const QStringList& arguments, const QString& workingFolder);

} // namespace CommandLine
