/*
 * Commands that move reading files to and from JSON. ReadingAnswer lists a ReadingRecord as an
 * Answer, and ParseReadingJson checks a JSON text step by step into a ReadingRecord.
 * RunReadingRead and RunReadingWrite tie these to ReadingFileIO. All of them go by
 * ReadingFieldTable, whose entries pair a field name with a ReadingRecord member pointer. The run
 * functions report through the errors string and return 2 on failure, and the write path settles
 * size, content and what the file can keep before it writes anything.
 */
#include "cli/ReadingCommands.h"

#include "cli/Requests.h"
#include "common/ReadingFile.h"
#include "common/SingleByteText.h"
#include "io/ReadingFileIO.h"
#include "io/TextConversion.h"

#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace zenthari::cli {

namespace {

// Lists the names in ReadingFieldTable, comma separated, for error messages.
QString fieldList() {
    QStringList names;
    for (const ReadingField& field : ReadingFieldTable)
        names.append(FromCore(field.name));
    return names.join(QStringLiteral(", "));
}

} // namespace

Answer ReadingAnswer(const ReadingRecord& reading) {
    Answer answer;
    // Each field is a plain line (isLongText false, readable left at Line) whose string value
    // comes from the member the table entry points to.
    for (const ReadingField& field : ReadingFieldTable)
        answer.fields.append(
            AnswerField{FromCore(field.name), FromCore(reading.*field.member), false});
    return answer;
}

ReadingFromJson ParseReadingJson(QByteArrayView json) {
    ReadingFromJson result;
    // Text that fails StartsLikeJsonObject gets the same message as a document that parses but is
    // not an object, before any full parse.
    if (!StartsLikeJsonObject(json)) {
        result.error = QStringLiteral("the reading must be a JSON object with the text fields %1")
                           .arg(fieldList());
        return result;
    }
    QJsonParseError parseError{};
    // fromRawData wraps the view's bytes without copying them, so json must stay valid while
    // fromJson runs.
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
    // Duplicates are looked for in the raw text, because the parsed QJsonObject keeps just one
    // value per key.
    if (const std::optional<QString> twice = FirstDuplicateKey(json)) {
        result.error = QStringLiteral("the reading gives the field %1 more than once; give each "
                                      "field once")
                           .arg(QuoteForMessage(*twice));
        return result;
    }
    const QJsonObject object = document.object();

    QStringList unknown;
    // Every key is compared with every table name, and unknown keys are gathered so that one
    // message names them all.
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
    // Missing and non-string fields are gathered in one pass, and missing ones are reported first.
    // A JSON null is not undefined, so it counts as not text rather than as missing.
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

    // A line the reader would not take is refused. (What the file cannot keep of a field is
    // judged by the writing command.)
    for (const ReadingField& each : ReadingFieldTable) {
        // Length is measured after ToSingleByte, in the single-byte form, not in UTF-8 bytes or
        // QChars.
        if (ToSingleByte(reading.*each.member).size() > MaxReadingLineBytes) {
            result.error = QStringLiteral("the field %1 is too long for a reading file (at most %2 "
                                          "characters)")
                               .arg(FromCore(each.name))
                               .arg(MaxReadingLineBytes);
            return result;
        }
    }
    // reading is set only after every check passes, so a result with an error carries no reading.
    result.reading = std::move(reading);
    return result;
}

int RunReadingRead(const QString& path, QIODevice& out, QString& errors) {
    QString why;
    // On failure TryReadReadingFile fills why, which is placed after the path in the message.
    const std::optional<ReadingRecord> reading = ReadingFileIO::TryReadReadingFile(path, &why);
    if (!reading) {
        errors = QStringLiteral("cannot read %1: %2").arg(path, why);
        return 2;
    }
    // The reading is written as one JSON line with its newline, in the same form as batch answers.
    QByteArray line = ToJsonLine(ReadingAnswer(*reading));
    line.append('\n');
    // A short write is a failure and ends with status 2, like an unreadable file.
    if (out.write(line) != line.size()) {
        errors = QStringLiteral("could not write the reading: %1").arg(out.errorString());
        return 2;
    }
    return 0;
}

int RunReadingWrite(const QString& path, QByteArrayView json, QString& errors,
                    LostCharacters unkept) {
    // Size is checked first, so input over MaxReadingJsonBytes is never parsed.
    if (json.size() > MaxReadingJsonBytes) {
        errors = QStringLiteral("the reading on standard input is larger than %1 bytes; nothing "
                                "was written")
                     .arg(MaxReadingJsonBytes);
        return 2;
    }
    // Input holding only white space gets its own message instead of a JSON parse error.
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
    // What the file cannot keep is said before anything is written: the person decides.
    const ReadingRecord& reading = *parsed.reading;
    // A name that would lose every character is refused whatever unkept says, because the file
    // would hold no name at all.
    if (NameWouldBeLost(reading)) {
        errors = QStringLiteral("a reading file can keep none of the characters of the name %1, "
                                "so the reading would be saved without a name; nothing was "
                                "written. Write the name in Latin letters")
                     .arg(QuoteForMessage(FromCore(reading.Name)));
        return 2;
    }
    QStringList losses;
    // field.field indexes both ReadingFieldTable and ReadingFields. Each entry names the field,
    // quotes its value, lists the lost characters and quotes the form that would be stored.
    for (const zenthari::UnkeptCharacters& field : CharactersFileCannotKeep(reading))
        losses.append(QStringLiteral("%1 %2 loses %3 (kept as %4)")
                          .arg(FromCore(ReadingFieldTable[field.field].name),
                               QuoteForMessage(FromCore(*ReadingFields(reading)[field.field])),
                               ReadingFileIO::CharacterList(field.characters),
                               QuoteForMessage(FromCore(field.kept))));
    // Losses stop the write only under LostCharacters::Refuse; otherwise they become a warning
    // once the write has succeeded.
    if (!losses.isEmpty() && unkept == LostCharacters::Refuse) {
        errors = QStringLiteral("a reading file cannot keep every character of this reading: %1; "
                                "nothing was written. Give --%2 to write it without them")
                     .arg(losses.join(QStringLiteral("; ")), QLatin1String(DropCharactersOption));
        return 2;
    }
    QString why;
    if (!ReadingFileIO::WriteReadingFile(path, reading, &why)) {
        errors = QStringLiteral("cannot write %1: %2").arg(path, why);
        return 2;
    }
    QStringList warnings;
    if (!losses.isEmpty())
        warnings.append(QStringLiteral("a reading file cannot keep every character of this "
                                       "reading: %1; it was written without them")
                            .arg(losses.join(QStringLiteral("; "))));
    // A file name with an unusual ending is only a warning, after a successful write.
    if (!HasReadingFileEnding(path.toStdString()))
        warnings.append(QStringLiteral("the program opens only files whose names end in \"ved\"; "
                                       "%1 was written all the same")
                            .arg(path));
    // Each warning gets its own "warning: " line. errors may then be non-empty while the status is
    // 0, so a non-empty errors is not a sign of failure.
    if (!warnings.isEmpty())
        errors = QStringLiteral("warning: ") + warnings.join(QStringLiteral("\nwarning: "));
    return 0;
}

} // namespace zenthari::cli
