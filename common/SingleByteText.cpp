/*
 * Converts between UTF-8 and Windows-1252. Codes below 0x80 and from 0xA0 up are the same numbers
 * as their Unicode code points, and only 0x80..0x9F go through HighControlRange, whose unassigned
 * slots hold their own numbers. Decoding rejects malformed UTF-8 one byte at a time, and
 * characters the set lacks are dropped silently.
 */
#include "common/SingleByteText.h"

#include <array>
#include <cstdint>

namespace zenthari {

namespace {

// Unicode code points of the bytes 0x80..0x9F; the rest of the set is Latin-1.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteOfCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    // Linear search of the 32 entries; example: U+20AC sits at index 0 and gives byte 0x80, and a
    // code point found nowhere gives -1.
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == cp)
            return static_cast<int>(0x80 + i);
    }
    return -1;
}

char32_t codePointOfByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControlRange[byte - 0x80u];
    return byte;
}

// No more than three bytes are needed, since codePointOfByte never yields anything above U+2122.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string ToSingleByte(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // 0 marks a continuation byte or a lead no UTF-8 sequence begins with.
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        // A sequence cut short by the end of the text is treated as stray as well.
        if (length == 0 || i + static_cast<std::size_t>(length) > utf8.size()) {
            ++i; // a stray byte: skip it and resynchronise on the next one
            continue;
        }
        // The mask 0x7F >> length keeps 5 payload bits of a two-byte lead, 4 of a three-byte and 3
        // of a four-byte one; example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        bool wellFormed = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                wellFormed = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        // An overlong form (such as C0 AF for "/"), a surrogate or a code past U+10FFFF is
        // malformed as well: it must not smuggle in a character its bytes do not spell.
        constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
        if (wellFormed &&
            (cp < SmallestOfLength[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            wellFormed = false;
        if (!wellFormed) {
            // Only the lead byte is skipped, so the bytes after it are examined afresh as possible
            // leads.
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(length);
        // A well-formed character the set lacks is consumed whole and adds nothing.
        const int byte = byteOfCodePoint(cp);
        if (byte >= 0)
            out += static_cast<char>(byte);
    }
    return out;
}

bool IsControlCode(unsigned char code) {
    return code < 0x20 || code == 0x7F || code == 0x81 || code == 0x8D || code == 0x8F ||
           code == 0x90 || code == 0x9D;
}

std::string FromSingleByte(std::string_view bytes) {
    std::string out;
    // Two bytes per input cover all of Latin-1; bytes mapped through the table may need three, and
    // the string grows as needed.
    out.reserve(bytes.size() * 2);
    for (char c : bytes)
        appendUtf8(out, codePointOfByte(static_cast<unsigned char>(c)));
    return out;
}

} // namespace zenthari
