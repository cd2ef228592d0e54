/*
 * Turns a birth month, day and clock time into a folded minute count and finds the ascendant sign
 * whose range holds it.
 */
#include "core/Lagna.h"

namespace zenthari {

std::int16_t LagnaMinuteCount(std::optional<int> month, int day, int hour, int minute) {
    // Example: 10 January at 06:30 gives 40 + 726 + 390 = 1156, which lies in 1084..1208, sign 8.
    std::int16_t count = static_cast<std::int16_t>(4 * day);
    if (month && *month >= 1 && *month <= 12)
        count =
            static_cast<std::int16_t>(count + MonthMinuteOffsets[static_cast<std::size_t>(*month)]);
    count = static_cast<std::int16_t>(count + 60 * hour + minute);
    // The largest in-range sum, 124 + 1327 + 1380 + 59 = 2890, fits in int16_t and needs two
    // subtractions to reach 10; 1440 itself is not reduced.
    while (count > MinutesPerDay)
        count = static_cast<std::int16_t>(count - MinutesPerDay);
    return count;
}

SignIndex LagnaSignOfCount(int count) {
    for (const LagnaRange& range : LagnaSignRanges) {
        if (count >= range.from && count <= range.to)
            return range.sign;
    }
    // Only a count outside 0..1440 gets here; it belongs to no day.
    return LagnaSignRanges.back().sign;
}

SignIndex ComputeLagnaSign(std::optional<int> month, int day, int hour, int minute) {
    return LagnaSignOfCount(LagnaMinuteCount(month, day, hour, minute));
}

} // namespace zenthari
