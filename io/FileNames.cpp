/*
 * Converts file names between the system's bytes and QString so that every byte comes back
 * unchanged. FromNative walks the bytes: validSequence decodes each valid UTF-8 sequence, and any
 * byte that starts none becomes U+DC00 plus that byte. ToNative goes the other way, writing code
 * points as UTF-8 through appendUtf8 and turning each U+DC80..U+DCFF back into its single byte.
 * Arguments and CurrentFolder pass argv and getcwd through FromNative.
 */
#include "io/FileNames.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

namespace FileNames {

namespace {

constexpr char16_t EscapeBase = 0xDC00; // a kept byte b is U+DC00 + b (b is 0x80..0xFF)

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at the start of bytes and its code point, or 0.
int validSequence(const unsigned char* bytes, qsizetype available, char32_t* codePoint) {
    // The lead byte's pattern sets the length and the smallest code point that length may carry,
    // so C0 80 decodes to 0, below 0x80, and is rejected as overlong.
    const unsigned char lead = bytes[0];
    int length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        *codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        value = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        value = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        value = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the bytes is not decoded: its lead byte is escaped alone
    // and each following byte is looked at anew.
    if (available < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(bytes[i]))
            return 0;
        value = (value << 6) | (bytes[i] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (value < smallest || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return 0;
    *codePoint = value;
    return length;
}

// Callers pass only values up to U+10FFFF, so four bytes are the most needed.
void appendUtf8(QByteArray& out, char32_t value) {
    if (value < 0x80) {
        out.append(char(value));
    } else if (value < 0x800) {
        out.append(char(0xC0 | (value >> 6)));
        out.append(char(0x80 | (value & 0x3F)));
    } else if (value < 0x10000) {
        out.append(char(0xE0 | (value >> 12)));
        out.append(char(0x80 | ((value >> 6) & 0x3F)));
        out.append(char(0x80 | (value & 0x3F)));
    } else {
        out.append(char(0xF0 | (value >> 18)));
        out.append(char(0x80 | ((value >> 12) & 0x3F)));
        out.append(char(0x80 | ((value >> 6) & 0x3F)));
        out.append(char(0x80 | (value & 0x3F)));
    }
}

} // namespace

QString FromNative(QByteArrayView bytes) {
    QString name;
    name.reserve(bytes.size());
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype at = 0;
    while (at < bytes.size()) {
        char32_t codePoint = 0;
        const int length = validSequence(data + at, bytes.size() - at, &codePoint);
        // For bytes 66 E9 2E, E9 leads a three-byte form but 2E is no continuation, so E9 becomes
        // U+DCE9 and decoding resumes at 2E.
        if (length == 0) {
            name.append(QChar(char16_t(EscapeBase + data[at])));
            ++at;
            continue;
        }
        name.append(QString::fromUcs4(&codePoint, 1));
        at += length;
    }
    return name;
}

QByteArray ToNative(QStringView name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        // A proper surrogate pair is one code point, so an escape unit is only read as a byte
        // where it is not the low half of a pair.
        if (QChar::isHighSurrogate(unit) && i + 1 < name.size() &&
            QChar::isLowSurrogate(name[i + 1].unicode())) {
            appendUtf8(bytes, QChar::surrogateToUcs4(unit, name[i + 1].unicode()));
            ++i;
        } else if (unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF) {
            bytes.append(char(unit - EscapeBase));
        } else if (QChar::isSurrogate(unit)) {
            appendUtf8(bytes, QChar::ReplacementCharacter);
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return bytes;
}

QStringList Arguments(int argc, const char* const* argv) {
    QStringList arguments;
    // Index 0 is the program name and is skipped.
    for (int i = 1; i < argc; ++i)
        arguments.append(FromNative(QByteArrayView(argv[i])));
    return arguments;
}

QString CurrentFolder() {
    std::vector<char> buffer(PATH_MAX);
    // getcwd fails with ERANGE while the buffer is too small, so the buffer doubles from PATH_MAX
    // until it passes 1 MiB. Any other error, such as a removed folder, gives an empty name.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE || buffer.size() > (1u << 20))
            return {};
        buffer.resize(buffer.size() * 2);
    }
    return FromNative(QByteArrayView(buffer.data()));
}

} // namespace FileNames
