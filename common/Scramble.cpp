/*
 * Scrambling moves every byte up by ScrambleOffset and unscrambling moves it back down; the text
 * forms convert UTF-8 to Windows-1252 before the shift and back to UTF-8 after it.
 */
#include "common/Scramble.h"

#include "common/SingleByteText.h"

namespace zenthari {

namespace {
std::string shifted(std::string_view bytes, int by) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const int code = static_cast<unsigned char>(c) + by;
        // A code pushed out of 0..255 is dropped, not wrapped, so a byte that cannot shift
        // vanishes from the output and an unscramble cannot restore it.
        if (code >= 0 && code <= 255)
            out += static_cast<char>(code);
    }
    return out;
}
} // namespace

std::string ScrambleBytes(std::string_view bytes) {
    return shifted(bytes, ScrambleOffset);
}

std::string UnscrambleBytes(std::string_view bytes) {
    return shifted(bytes, -ScrambleOffset);
}

std::string ScrambleText(std::string_view text) {
    return FromSingleByte(ScrambleBytes(ToSingleByte(text)));
}

std::string UnscrambleText(std::string_view text) {
    return FromSingleByte(UnscrambleBytes(ToSingleByte(text)));
}

} // namespace zenthari
