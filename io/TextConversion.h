#pragma once

#include <QString>

#include <string>
#include <string_view>

// The core keeps its texts as UTF-8 in standard strings; Qt shows them as QString. The one
// conversion from the core's texts, for the screens and zenthari-cli alike.
inline QString FromCore(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
