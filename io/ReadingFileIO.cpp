/*
 * Joins saved reading files on disk to the record format. TryReadReadingFile reads a bounded
 * number of bytes through SafeFile, decodes them with DecodeReadingFile and puts any fault into
 * words. WriteReadingFile encodes a record and hands the bytes to AtomicFile::Replace.
 * CharacterList formats characters for a message.
 */
#include "io/ReadingFileIO.h"

#include "common/ReadingFile.h"
#include "io/AtomicFile.h"
#include "io/SafeFile.h"

#include <QStringList>

#include <string>

namespace ReadingFileIO {

namespace {

QString FaultText(const zenthari::ReadingFileFault& fault) {
    using Kind = zenthari::ReadingFileFault::Kind;
    // A kind with no case here falls through to the general sentence after the switch.
    switch (fault.kind) {
    case Kind::Empty:
        return QStringLiteral("it is empty");
    case Kind::LineTooLong:
        return QStringLiteral("its line %1 is longer than any field of a saved reading")
            .arg(fault.line);
    case Kind::ForeignByte:
        return QStringLiteral("its line %1 holds characters that no saved reading holds")
            .arg(fault.line);
    }
    return QStringLiteral("it is not a saved reading");
}

} // namespace

std::optional<zenthari::ReadingRecord> TryReadReadingFile(const QString& path, QString* error) {
    // Past the bound nothing belongs to a reading any more: the reader stops at its 15th line.
    const std::optional<SafeFile::Contents> contents =
        SafeFile::Read(path, qint64(zenthari::MaxReadingFileBytes), error);
    if (!contents)
        return std::nullopt;
    zenthari::ReadingFileFault fault;
    std::optional<zenthari::ReadingRecord> reading = zenthari::DecodeReadingFile(
        std::string_view(contents->bytes.constData(),
                         static_cast<std::size_t>(contents->bytes.size())),
        &fault);
    // Only a decoding fault is written here; when SafeFile fails it has already filled *error.
    if (!reading && error)
        *error = FaultText(fault);
    return reading;
}

bool WriteReadingFile(const QString& path, const zenthari::ReadingRecord& reading, QString* error) {
    const std::string bytes = zenthari::EncodeReadingFile(reading);
    return AtomicFile::Replace(
        path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), error);
}

QString CharacterList(const std::vector<std::string>& characters) {
    QStringList shown;
    for (const std::string& character : characters) {
        // The count is checked before each append, so 25 characters give the first 20 and then
        // "and 5 more".
        if (std::size_t(shown.size()) == CharactersListed) {
            shown.append(QStringLiteral("and %1 more").arg(characters.size() - CharactersListed));
            break;
        }
        const QString text = QString::fromStdString(character);
        const QList<uint> points = text.toUcs4();
        // Only a single printable, non-space code point is shown as itself. Anything else is shown
        // by code with at least four hex digits: a tab gives "U+0009", and an empty string gives
        // "U+0000" through value(0).
        const bool visible = points.size() == 1 && QChar::isPrint(char32_t(points.first())) &&
                             !QChar::isSpace(char32_t(points.first()));
        shown.append(
            visible
                ? text
                : QStringLiteral("U+%1").arg(points.value(0), 4, 16, QLatin1Char('0')).toUpper());
    }
    return shown.join(QStringLiteral(", "));
}

} // namespace ReadingFileIO
