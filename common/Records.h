#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zenthari {

// The inputs of one ascendant reading, each trimmed of leading and trailing blanks. This is what
// a saved reading file holds, one field per line in this order.
struct ReadingRecord {
    std::string Name;
    std::string Month; // the month name as the list showed it
    std::string Day;
    std::string Year;
    std::string Hour;
    std::string Minute;
    std::string Second;
    std::string LongitudeDegrees;
    std::string LongitudeMinutes;
    std::string LongitudeSeconds;
    std::string LongitudeDirection;
    std::string LatitudeDegrees;
    std::string LatitudeMinutes;
    std::string LatitudeSeconds;
    std::string LatitudeDirection;

    bool operator==(const ReadingRecord&) const = default;
};

inline constexpr int ReadingFieldCount = 15;

// One field of a reading: its name (also its JSON key for zenthari-cli), where the record keeps
// it, and for the two directions the words for the first and the second of their two choices.
struct ReadingField {
    std::string_view name;
    std::string ReadingRecord::*member;
    std::array<std::string_view, 2> choices{};
};

// The fields in the order a saved reading file holds them.
inline constexpr std::array<ReadingField, ReadingFieldCount> ReadingFieldTable = {{
    {"Name", &ReadingRecord::Name},
    {"Month", &ReadingRecord::Month},
    {"Day", &ReadingRecord::Day},
    {"Year", &ReadingRecord::Year},
    {"Hour", &ReadingRecord::Hour},
    {"Minute", &ReadingRecord::Minute},
    {"Second", &ReadingRecord::Second},
    {"LongitudeDegrees", &ReadingRecord::LongitudeDegrees},
    {"LongitudeMinutes", &ReadingRecord::LongitudeMinutes},
    {"LongitudeSeconds", &ReadingRecord::LongitudeSeconds},
    {"LongitudeDirection", &ReadingRecord::LongitudeDirection, {"East", "West"}},
    {"LatitudeDegrees", &ReadingRecord::LatitudeDegrees},
    {"LatitudeMinutes", &ReadingRecord::LatitudeMinutes},
    {"LatitudeSeconds", &ReadingRecord::LatitudeSeconds},
    {"LatitudeDirection", &ReadingRecord::LatitudeDirection, {"North", "South"}},
}};

// The fields in file order, for code that walks all of them.
std::array<const std::string*, ReadingFieldCount> ReadingFields(const ReadingRecord& record);
std::array<std::string*, ReadingFieldCount> ReadingFields(ReadingRecord& record);

// The last ascendant reading calculated; all empty until the first one. It lives as long as the
// program, overwritten by each calculation.
inline ReadingRecord CurrentReading;

// Text with the blanks at both ends removed.
std::string TrimBlanks(std::string_view text);

} // namespace zenthari
