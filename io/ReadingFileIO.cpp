#include "io/ReadingFileIO.h"

#include "common/ReadingFile.h"
#include "io/NativeFiles.h"

#include <QFile>
#include <QFileInfo>

#include <string>

namespace ReadingFileIO {

namespace {
void say(QString* error, const QString& why) {
    if (error)
        *error = why;
}
} // namespace

std::optional<zenthari::ReadingRecord> TryReadReadingFile(const QString& path, QString* error) {
    const QFileInfo info(path);
    if (!info.exists()) {
        say(error, QStringLiteral("no such file"));
        return std::nullopt;
    }
    if (info.isDir()) {
        say(error, QStringLiteral("it is a folder"));
        return std::nullopt;
    }
    // Only a plain file is read: a named pipe or a device could keep the reader waiting.
    if (!info.isFile()) {
        say(error, QStringLiteral("it is not a plain file"));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        say(error, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.read(static_cast<qint64>(zenthari::MaxReadingFileBytes));
    if (file.error() != QFileDevice::NoError) {
        say(error, file.errorString());
        return std::nullopt;
    }
    return zenthari::DecodeReadingFile(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

zenthari::ReadingRecord ReadReadingFile(const QString& path) {
    return TryReadReadingFile(path, nullptr).value_or(zenthari::ReadingRecord{});
}

bool WriteReadingFile(const QString& path, const zenthari::ReadingRecord& reading, QString* error) {
    const std::string bytes = zenthari::EncodeReadingFile(reading);
    return NativeFiles::WriteAtomically(
        path, QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())), error);
}

} // namespace ReadingFileIO
