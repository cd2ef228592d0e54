#include "io/ReadingFileIO.h"

#include "common/ReadingFile.h"
#include "io/SafeFile.h"

#include <QSaveFile>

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
    QSaveFile file(path);
    // Unbuffered, so that a write that fails (a full disk) is seen here: a failure while the
    // buffer is flushed at commit would otherwise go unnoticed and replace the old file with a
    // truncated one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const auto size = static_cast<qint64>(bytes.size());
    qint64 written = 0;
    while (written < size) {
        // A short write is retried; the retry reports why the rest does not fit.
        const qint64 chunk = file.write(bytes.data() + written, size - written);
        if (chunk <= 0) {
            if (error)
                *error = file.errorString();
            file.cancelWriting();
            return false;
        }
        written += chunk;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace ReadingFileIO
