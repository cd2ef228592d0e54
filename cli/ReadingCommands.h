#pragma once

#include "cli/Answer.h"

#include "common/Records.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace zenthari::cli {

// The 15 fields of a reading, named as the reading's fields.
Answer ReadingAnswer(const ReadingRecord& reading);

// The largest JSON reading `reading write` takes; far above any reading the program can save.
inline constexpr qsizetype MaxReadingJsonBytes = 8 * 1024 * 1024;

struct ReadingFromJson {
    std::optional<ReadingRecord> reading; // set when the object can be written
    QString error;                        // why it cannot, otherwise
};

// A reading from a JSON object whose members are exactly the 15 field names with text values.
// Anything else (not an object, a missing, unknown or non-text field, a field too long for a
// line of the file) is refused with a message.
ReadingFromJson ParseReadingJson(QByteArrayView json);

// What `reading write` does with characters a reading file cannot keep.
enum class LostCharacters {
    Refuse, // nothing is written; the message names them
    Drop    // the reading is written without them, with a warning
};

// The option of `reading write` that writes a reading without the characters a file cannot keep.
inline constexpr char DropCharactersOption[] = "drop-characters";

// The `reading read FILE` and `reading write FILE` commands. Messages go to `errors`; the
// result is the exit status (0 done, 2 refused or failed). A reading whose name would be saved
// empty is refused whatever `unkept` says.
int RunReadingRead(const QString& path, QIODevice& out, QString& errors);
int RunReadingWrite(const QString& path, QByteArrayView json, QString& errors,
                    LostCharacters unkept = LostCharacters::Refuse);

} // namespace zenthari::cli
