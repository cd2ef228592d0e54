#pragma once

#include "common/Records.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zenthari {

// A saved reading: 15 lines, line n the scrambled field n of the reading in Windows-1252, every
// line ended by CR LF, nothing else.

// The bytes of the file for a reading. What a file cannot keep (see CharactersFileCannotKeep) is
// left out.
std::string EncodeReadingFile(const ReadingRecord& reading);

// No file the program writes comes near these bounds: a line longer than MaxReadingLineBytes
// is not a field of a reading, and a reader looks at no more than MaxReadingFileBytes.
inline constexpr std::size_t MaxReadingLineBytes = 64 * 1024;
inline constexpr std::size_t MaxReadingFileBytes = 16 * 1024 * 1024;

// Why a file's bytes are not a saved reading.
struct ReadingFileFault {
    enum class Kind {
        Empty,       // the file holds nothing at all
        LineTooLong, // a line longer than MaxReadingLineBytes
        ForeignByte  // a byte no saved reading holds: a control character once unscrambled, or
                     // a byte below the scrambling's offset (a line feed alone among them)
    };
    Kind kind = Kind::Empty;
    int line = 0; // the line, from 1, where it lies (0 for an empty file)

    bool operator==(const ReadingFileFault&) const = default;
};

// The reading in a file's bytes. At most 15 lines are read; a line ends at a CR, and an LF right
// after it belongs to the line end. Missing lines give empty fields, so a short file gives a
// reading all the same; bytes after the 15th line are not looked at. Each field is the
// unscrambled line, as UTF-8. Bytes that cannot be a saved reading (an empty file, or a line
// among the first 15 that no writer makes: too long, or with a byte no saved reading holds)
// give nothing, with the fault in *fault (when given).
std::optional<ReadingRecord> DecodeReadingFile(std::string_view bytes,
                                               ReadingFileFault* fault = nullptr);

// The open dialog accepts a path only when its last three characters are exactly "ved".
bool HasReadingFileEnding(std::string_view path);

// The characters of one field that a reading file cannot keep: those Windows-1252 has no code
// for, those the scrambling would push past 255 (codes from 242), and control characters, which
// no reader takes back. They are left out when the reading is written.
struct UnkeptCharacters {
    std::size_t field = 0;               // the field's place in ReadingFieldTable
    std::vector<std::string> characters; // each once, in the order they first come, as UTF-8
    std::string kept;                    // the field as the file keeps it, as UTF-8

    bool operator==(const UnkeptCharacters&) const = default;
};

// Every field of the reading that would lose characters in a file, in file order; empty when the
// file keeps the whole reading.
std::vector<UnkeptCharacters> CharactersFileCannotKeep(const ReadingRecord& reading);

// Whether a name that holds more than blanks would be saved as nothing but blanks: such a
// reading is never written.
bool NameWouldBeLost(const ReadingRecord& reading);

} // namespace zenthari
