/*
 * Maps a sun sign and a birth-time window to a rising sign through text keys. Two 144-entry
 * arrays, each built once on first use, share one layout, index i = window position × 12 + sun
 * sign. A key found at index i in RisingSignKeys therefore has its rising sign at
 * RisingSignTable()[i]. FindRisingSign reads the shared RisingSignKey and writes RisingSign, so
 * the key has to be set before it runs.
 */
#include "core/RisingSign.h"

#include <algorithm>

namespace zenthari::modRisingSign {

namespace {

// Rising sign by window (rows, in list order) and sun sign (columns, Aries first).
constexpr std::array<std::array<std::string_view, 12>, 12> RisingSignRows = {{
    {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius",
     "Capricorn", "Aquarius", "Pisces"}, // 4am-6am
    {"Pisces", "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio",
     "Sagittarius", "Capricorn", "Aquarius"}, // 2am-4am
    {"Aquarius", "Pisces", "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra",
     "Scorpio", "Sagittarius", "Capricorn"}, // midnight-2am
    {"Capricorn", "Aquarius", "Pisces", "Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
     "Libra", "Scorpio", "Sagittarius"}, // 10pm-midnight
    {"Sagittarius", "Capricorn", "Aquarius", "Pisces", "Aries", "Taurus", "Gemini", "Cancer", "Leo",
     "Virgo", "Libra", "Scorpio"}, // 8pm-10pm
    {"Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces", "Aries", "Taurus", "Gemini",
     "Cancer", "Leo", "Virgo", "Libra"}, // 6pm-8pm
    {"Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces", "Aries", "Taurus",
     "Gemini", "Cancer", "Leo", "Virgo"}, // 4pm-6pm
    {"Virgo", "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces", "Aries",
     "Taurus", "Gemini", "Cancer", "Leo"}, // 2pm-4pm
    {"Leo", "Virgo", "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces", "Aries",
     "Taurus", "Gemini", "Cancer"}, // noon-2pm
    {"Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces",
     "Aries", "Taurus", "Gemini"}, // 10am-noon
    {"Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius",
     "Pisces", "Aries", "Taurus"}, // 8am-10am
    {"Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius", "Capricorn",
     "Aquarius", "Pisces", "Aries"}, // 6am-8am
}};

// Both arrays come from this one loop, which keeps them aligned. The sun sign changes fastest, so
// entry 13 is sun column 1 at window position 1.
template <typename Cell> std::array<std::string, RisingSignEntryCount> buildEntries(Cell cell) {
    std::array<std::string, RisingSignEntryCount> entries;
    for (int i = 0; i < RisingSignEntryCount; ++i)
        entries[i] = cell(i % SignCount, i / SignCount);
    return entries;
}

} // namespace

const std::array<std::string, RisingSignEntryCount>& RisingSignKeys() {
    static const auto keys = buildEntries([](int sun, int window) {
        return MakeRisingSignKey(EnglishSignNames[sun], TimeWindowListOrder[window]);
    });
    return keys;
}

const std::array<std::string, RisingSignEntryCount>& RisingSignTable() {
    // Rows are windows and columns are sun signs, so entry 13 reads RisingSignRows[1][1], the
    // second cell of the 2am-4am row, which is "Aries".
    static const auto table =
        buildEntries([](int sun, int window) { return std::string(RisingSignRows[window][sun]); });
    return table;
}

// The result is the position in the screen's list, not clock order: "noon-2pm" gives 8, and any
// other spelling or case gives nothing.
std::optional<int> TimeWindowPosition(std::string_view label) {
    const auto found = std::find(TimeWindowListOrder.begin(), TimeWindowListOrder.end(), label);
    if (found == TimeWindowListOrder.end())
        return std::nullopt;
    return static_cast<int>(found - TimeWindowListOrder.begin());
}

// Window labels contain hyphens themselves, so "Leo" and "6am-8am" make "Leo-6am-8am". The key is
// only ever compared whole and never split again.
std::string MakeRisingSignKey(std::string_view sunSign, std::string_view timeWindow) {
    std::string key;
    key.reserve(sunSign.size() + 1 + timeWindow.size());
    key.append(sunSign).append("-").append(timeWindow);
    return key;
}

// A linear search over the 144 keys, where the index of the match picks the answer from the
// parallel table. No key is empty, so an empty key finds nothing.
std::string LookupRisingSign(std::string_view key) {
    const auto& keys = RisingSignKeys();
    const auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end())
        return {};
    return RisingSignTable()[static_cast<std::size_t>(found - keys.begin())];
}

// An empty lookup result stands for no match, which is why RisingSign keeps its old value in that
// case.
void FindRisingSign() {
    std::string found = LookupRisingSign(RisingSignKey);
    if (!found.empty())
        RisingSign = std::move(found);
}

} // namespace zenthari::modRisingSign
