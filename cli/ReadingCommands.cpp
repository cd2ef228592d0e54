#include "cli/ReadingCommands.h"

#include "cli/Requests.h"
#include "common/ReadingFile.h"
#include "common/Scramble.h"
#include "common/SingleByteText.h"
#include "io/ReadingFileIO.h"
#include "io/TextConversion.h"

#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace zenthari::cli {

namespace {

QString fieldList() {
    QStringList names;
    for (const ReadingField& field : ReadingFieldTable)
        names.append(FromCore(field.name));
    return names.join(QStringLiteral(", "));
}

} // namespace

Answer ReadingAnswer(const ReadingRecord& reading) {
    Answer answer;
    for (const ReadingField& field : ReadingFieldTable)
        answer.fields.append(
            AnswerField{FromCore(field.name), FromCore(reading.*field.member), false});
    return answer;
}

ReadingFromJson ParseReadingJson(QByteArrayView json) {
    ReadingFromJson result;
    if (!StartsLikeJsonObject(json)) {
        result.error = QStringLiteral("the reading must be a JSON object with the text fields %1")
                           .arg(fieldList());
        return result;
    }
    QJsonParseError parseError{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(json.data(), json.size()), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        result.error = QStringLiteral("the reading is not valid JSON: %1 at character %2")
                           .arg(parseError.errorString())
                           .arg(parseError.offset);
        return result;
    }
    if (!document.isObject()) {
        result.error = QStringLiteral("the reading must be a JSON object with the text fields %1")
                           .arg(fieldList());
        return result;
    }
    if (const std::optional<QString> twice = FirstDuplicateKey(json)) {
        result.error = QStringLiteral("the reading gives the field %1 more than once; give each "
                                      "field once")
                           .arg(QuoteForMessage(*twice));
        return result;
    }
    const QJsonObject object = document.object();

    QStringList unknown;
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const ReadingField& field : ReadingFieldTable)
            known = known || it.key() == FromCore(field.name);
        if (!known)
            unknown.append(it.key());
    }
    if (!unknown.isEmpty()) {
        result.error = QStringLiteral("the reading has unknown fields: %1 (the fields are %2)")
                           .arg(unknown.join(QStringLiteral(", ")), fieldList());
        return result;
    }

    QStringList missing;
    QStringList notText;
    ReadingRecord reading;
    for (const ReadingField& field : ReadingFieldTable) {
        const QString name = FromCore(field.name);
        const QJsonValue value = object.value(name);
        if (value.isUndefined())
            missing.append(name);
        else if (!value.isString())
            notText.append(name);
        else
            reading.*field.member = value.toString().toStdString();
    }
    if (!missing.isEmpty()) {
        result.error = QStringLiteral("the reading lacks the fields: %1")
                           .arg(missing.join(QStringLiteral(", ")));
        return result;
    }
    if (!notText.isEmpty()) {
        result.error = QStringLiteral("these fields must be text (a JSON string): %1")
                           .arg(notText.join(QStringLiteral(", ")));
        return result;
    }

    // Say what the file cannot keep: characters outside its character set or pushed past 255 by
    // the scrambling are left out, as the program does; a line the reader would cut is refused.
    for (const ReadingField& each : ReadingFieldTable) {
        const std::string& field = reading.*each.member;
        const QString name = FromCore(each.name);
        const std::string stored = ScrambleText(field);
        if (ToSingleByte(stored).size() > MaxReadingLineBytes) {
            result.error = QStringLiteral("the field %1 is too long for a reading file (at most %2 "
                                          "characters)")
                               .arg(name)
                               .arg(MaxReadingLineBytes);
            return result;
        }
        const QString kept = FromCore(UnscrambleText(stored));
        const QString given = FromCore(field);
        if (kept != given)
            result.warnings.append(
                QStringLiteral("%1: %2 character(s) cannot be stored in a reading file and were "
                               "left out")
                    .arg(name)
                    .arg(given.toUcs4().size() - kept.toUcs4().size()));
    }
    result.reading = std::move(reading);
    return result;
}

int RunReadingRead(const QString& path, QIODevice& out, QString& errors) {
    QString why;
    const std::optional<ReadingRecord> reading = ReadingFileIO::TryReadReadingFile(path, &why);
    if (!reading) {
        errors = QStringLiteral("cannot read %1: %2").arg(path, why);
        return 2;
    }
    QByteArray line = ToJsonLine(ReadingAnswer(*reading));
    line.append('\n');
    if (out.write(line) != line.size()) {
        errors = QStringLiteral("could not write the reading: %1").arg(out.errorString());
        return 2;
    }
    return 0;
}

int RunReadingWrite(const QString& path, QByteArrayView json, QString& errors) {
    if (json.size() > MaxReadingJsonBytes) {
        errors = QStringLiteral("the reading on standard input is larger than %1 bytes; nothing "
                                "was written")
                     .arg(MaxReadingJsonBytes);
        return 2;
    }
    if (QByteArrayView(json).trimmed().isEmpty()) {
        errors = QStringLiteral("no reading on standard input (a JSON object with the fields %1); "
                                "nothing was written")
                     .arg(fieldList());
        return 2;
    }
    const ReadingFromJson parsed = ParseReadingJson(json);
    if (!parsed.reading) {
        errors = parsed.error + QStringLiteral("; nothing was written");
        return 2;
    }
    QString why;
    if (!ReadingFileIO::WriteReadingFile(path, *parsed.reading, &why)) {
        errors = QStringLiteral("cannot write %1: %2").arg(path, why);
        return 2;
    }
    QStringList warnings = parsed.warnings;
    if (!HasReadingFileEnding(path.toStdString()))
        warnings.append(QStringLiteral("the program opens only files whose names end in \"ved\"; "
                                       "%1 was written all the same")
                            .arg(path));
    if (!warnings.isEmpty())
        errors = QStringLiteral("warning: ") + warnings.join(QStringLiteral("\nwarning: "));
    return 0;
}

} // namespace zenthari::cli
