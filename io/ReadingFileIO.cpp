#include "io/ReadingFileIO.h"

#include "common/ReadingFile.h"
#include "io/AtomicFile.h"
#include "io/SafeFile.h"

#include <string>

namespace ReadingFileIO {

std::optional<zenthari::ReadingRecord> TryReadReadingFile(const QString& path, QString* error) {
    // Past the bound nothing belongs to a reading any more: the reader stops at its 15th line.
    const std::optional<SafeFile::Contents> contents =
        SafeFile::Read(path, qint64(zenthari::MaxReadingFileBytes), error);
    if (!contents)
        return std::nullopt;
    return zenthari::DecodeReadingFile(std::string_view(
        contents->bytes.constData(), static_cast<std::size_t>(contents->bytes.size())));
}

zenthari::ReadingRecord ReadReadingFile(const QString& path) {
    return TryReadReadingFile(path, nullptr).value_or(zenthari::ReadingRecord{});
}

bool WriteReadingFile(const QString& path, const zenthari::ReadingRecord& reading, QString* error) {
    const std::string bytes = zenthari::EncodeReadingFile(reading);
    return AtomicFile::Replace(
        path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), error);
}

} // namespace ReadingFileIO
