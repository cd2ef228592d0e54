/*
 * Lets code reach every field of a reading by pointer in file order, and trims spaces from text.
 */
#include "common/Records.h"

namespace zenthari {

namespace {
// One template serves both overloads: decltype(&r.Name) is const std::string* for a const record
// and std::string* otherwise, and slot i points at the member in row i of ReadingFieldTable.
template <typename Record>
auto fieldsOf(Record& r) -> std::array<decltype(&r.Name), ReadingFieldCount> {
    std::array<decltype(&r.Name), ReadingFieldCount> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = &(r.*ReadingFieldTable[i].member);
    return fields;
}
} // namespace

std::array<const std::string*, ReadingFieldCount> ReadingFields(const ReadingRecord& record) {
    return fieldsOf(record);
}

std::array<std::string*, ReadingFieldCount> ReadingFields(ReadingRecord& record) {
    return fieldsOf(record);
}

std::string TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    // Only spaces are trimmed, not tabs: "  a b " gives "a b", and text of nothing but spaces
    // gives empty text.
    return std::string(text.substr(first, last - first + 1));
}

} // namespace zenthari
