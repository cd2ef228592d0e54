#include "app/CommandLine.h"

#include "common/Version.h"
#include "io/FileNames.h"
#include "io/SafeFile.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace CommandLine {

namespace {

const QString HelpText = QStringLiteral(R"(Usage: zenthari [FILE]

Zenthari finds your Western rising sign and your Vedic ascendant.

FILE is a saved Vedic ascendant reading (.ved): the Vedic Ascendant calculator opens it and
shows its result, as "Open Previously Saved Reading" does. When Zenthari is already running,
the running copy opens the reading and comes to the front, and this start ends. FILE may also
be given as a file:// address.

Options:
  -h, --help     Show this help.
  -v, --version  Show the version.
  --             Ends the options: what follows is a file, even if it begins with "-".
)");

const QString TryHelp = QStringLiteral("\nTry 'zenthari --help' for more information.\n");

Parsed error(const QString& text, bool pointToHelp = true) {
    return {Parsed::Action::Error,
            {},
            QStringLiteral("zenthari: ") + text + (pointToHelp ? TryHelp : QStringLiteral("\n"))};
}

QString versionText() {
    return QStringLiteral("zenthari %1\n").arg(QLatin1String(zenthari::Version));
}

// What a desktop passes for a file may be an address (file:///home/me/x.ved); anything that
// starts like one is read as one.
bool looksLikeAddress(const QString& argument) {
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return argument.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) ||
           scheme.match(argument).hasMatch();
}

} // namespace

Parsed Parse(const QStringList& arguments, const QString& workingFolder) {
    QStringList files;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (!optionsEnded) {
            if (argument == QLatin1String("--")) {
                optionsEnded = true;
                continue;
            }
            if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
                return {Parsed::Action::Help, {}, HelpText};
            if (argument == QLatin1String("-v") || argument == QLatin1String("--version"))
                return {Parsed::Action::Version, {}, versionText()};
            if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-"))
                return error(QStringLiteral("unknown option '%1'").arg(argument));
        }
        files << argument;
    }
    if (files.isEmpty())
        return {};
    if (files.size() > 1)
        return error(QStringLiteral("one saved reading at a time, please (%1 were given)")
                         .arg(files.size()));

    const QString& given = files.first();
    QString path = given;
    if (looksLikeAddress(given)) {
        QUrl address(given, QUrl::StrictMode);
        if (address.isValid() && address.isLocalFile() &&
            address.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
            address.setHost(QString());
        if (!address.isValid() || !address.isLocalFile() || !address.host().isEmpty())
            return error(QStringLiteral("cannot open '%1': only files on this computer can be "
                                        "opened")
                             .arg(given),
                         false);
        // The address's path is percent-encoded bytes; decoded as bytes, a name that is not
        // UTF-8 stays the name it is.
        path = FileNames::FromNative(
            QByteArray::fromPercentEncoding(address.path(QUrl::FullyEncoded).toLatin1()));
    }
    if (path.isEmpty())
        return error(QStringLiteral("the file name is empty"));
    // Relative names start where the command was given. ".." and links are left for the
    // system to follow, as it does when the file is opened.
    const QString absolute = QDir(workingFolder).absoluteFilePath(path);
    // Looked at as the program will open it: a name of any length, and none that holds a NUL
    // (an address may spell one as %00), which no file can have.
    QString why;
    if (!SafeFile::Look(absolute, &why))
        return error(QStringLiteral("cannot open '%1': %2")
                         .arg(given, why == QLatin1String("no such file")
                                         ? QStringLiteral("there is no such file")
                                         : why),
                     false);
    return {Parsed::Action::Start, absolute, {}};
}

} // namespace CommandLine
