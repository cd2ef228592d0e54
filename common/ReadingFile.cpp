/*
 * Writes a reading as the bytes of a saved reading file, reads such bytes back, and reports
 * beforehand what a file would lose. Encoding converts each field to Windows-1252, drops control
 * codes and scrambles it; decoding splits on CR, refuses bytes the writer cannot produce, and
 * unscrambles the rest back to UTF-8. Keepable and Storable mirror each other: a stored byte
 * passes Storable exactly when unscrambling it gives a Keepable code. CharactersFileCannotKeep
 * applies Keepable one UTF-8 character at a time, and NameWouldBeLost builds on its result.
 */
#include "common/ReadingFile.h"

#include "common/Scramble.h"
#include "common/SingleByteText.h"

#include <algorithm>
#include <unordered_set>

namespace zenthari {

namespace {

// Whether a character's single-byte code survives being written: the scrambling keeps it within
// a byte, and it is no control character.
bool Keepable(unsigned char code) {
    // The sum is taken as int, so a code near 255 does not wrap; a code the shift would push past
    // 255 is dropped by the scrambling, so it counts as not kept.
    return code + ScrambleOffset <= 255 && !IsControlCode(code);
}

// Whether a stored byte can come from a field as the writer writes it.
bool Storable(unsigned char byte) {
    // The first test stops the subtraction from wrapping below zero, so a byte under the offset, a
    // lone LF among them, is never taken for a field byte.
    return byte >= ScrambleOffset && Keepable(static_cast<unsigned char>(byte - ScrambleOffset));
}

// The length of the UTF-8 sequence that begins with lead, or 1 for a byte that begins none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // A lead with top bits 110 starts two bytes, 1110 three and 11110 four; a continuation byte or
    // any other stray byte counts as one, so a walk over the text always moves forward.
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    return (lead >> 3) == 0x1E ? 4 : 1;
}

} // namespace

std::string EncodeReadingFile(const ReadingRecord& reading) {
    std::string bytes;
    // Fields go out in ReadingFieldTable order, one line each, so every file has 15 lines and an
    // empty field gives a bare CR LF.
    for (const std::string* field : ReadingFields(reading)) {
        std::string single = ToSingleByte(*field);
        // Control codes go before scrambling because Storable refuses any byte that unscrambles to
        // one, so a file holding one could not be read back.
        std::erase_if(single, [](char c) { return IsControlCode(static_cast<unsigned char>(c)); });
        bytes += ScrambleBytes(single);
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<ReadingRecord> DecodeReadingFile(std::string_view bytes, ReadingFileFault* fault) {
    // Sets *fault only when a pointer was given, and returns nullopt so that every refusal is a
    // single return.
    const auto refuse = [fault](ReadingFileFault::Kind kind, int line) {
        if (fault)
            *fault = {kind, line};
        return std::nullopt;
    };
    if (bytes.empty())
        return refuse(ReadingFileFault::Kind::Empty, 0);
    // A line cut off at this bound counts as a line even though no CR ends it.
    if (bytes.size() > MaxReadingFileBytes)
        bytes = bytes.substr(0, MaxReadingFileBytes);
    ReadingRecord reading;
    std::size_t pos = 0;
    int line = 0;
    // When the bytes run out the loop stops early and the remaining fields stay empty.
    for (std::string* field : ReadingFields(reading)) {
        if (pos >= bytes.size())
            break;
        ++line;
        // Only CR ends a line; a lone LF stays inside it and is refused below as a foreign byte.
        std::size_t end = bytes.find('\r', pos);
        if (end == std::string_view::npos)
            end = bytes.size();
        // Example: 70000 bytes before the next CR exceed 64 * 1024 = 65536, so the file is refused
        // with that line's number, counted from 1.
        if (end - pos > MaxReadingLineBytes)
            return refuse(ReadingFileFault::Kind::LineTooLong, line);
        const std::string_view stored = bytes.substr(pos, end - pos);
        // One bad byte refuses the whole file instead of dropping a character.
        if (!std::all_of(stored.begin(), stored.end(),
                         [](char c) { return Storable(static_cast<unsigned char>(c)); }))
            return refuse(ReadingFileFault::Kind::ForeignByte, line);
        *field = FromSingleByte(UnscrambleBytes(stored));
        // Steps over the CR, then over one LF right after it, so both CR LF and a bare CR end a
        // line.
        pos = end + 1;
        if (pos < bytes.size() && bytes[pos] == '\n')
            ++pos;
    }
    return reading;
}

// Case-sensitive and on the last three bytes only: "x.ved" and "ved" pass, "x.VED" does not.
bool HasReadingFileEnding(std::string_view path) {
    return path.size() >= 3 && path.substr(path.size() - 3) == "ved";
}

std::vector<UnkeptCharacters> CharactersFileCannotKeep(const ReadingRecord& reading) {
    std::vector<UnkeptCharacters> found;
    const auto fields = ReadingFields(reading);
    for (std::size_t n = 0; n < fields.size(); ++n) {
        const std::string& text = *fields[n];
        UnkeptCharacters field{n, {}, {}};
        // A name may be pasted megabytes long: each character is looked up once, not compared
        // with every one found before it.
        std::unordered_set<std::string> seen;
        for (std::size_t i = 0; i < text.size();) {
            // The min keeps a lead byte near the end of the text from claiming bytes past it; a
            // stray byte, taken alone, converts to nothing and so counts as not kept.
            const std::size_t length =
                std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
            const std::string character = text.substr(i, length);
            i += length;
            const std::string single = ToSingleByte(character);
            if (single.size() == 1 && Keepable(static_cast<unsigned char>(single[0]))) {
                field.kept += character;
            } else if (seen.insert(character).second) {
                field.characters.push_back(character);
            }
        }
        if (!field.characters.empty())
            found.push_back(std::move(field));
    }
    return found;
}

bool NameWouldBeLost(const ReadingRecord& reading) {
    if (TrimBlanks(reading.Name).empty())
        return false;
    // Only fields that lose something are listed, so a name absent from the list is kept whole
    // and, not being blank, survives.
    for (const UnkeptCharacters& field : CharactersFileCannotKeep(reading)) {
        // Matched by member pointer, so the test does not depend on where Name sits in the table.
        if (ReadingFieldTable[field.field].member == &ReadingRecord::Name)
            return TrimBlanks(field.kept).empty();
    }
    return false;
}

} // namespace zenthari
