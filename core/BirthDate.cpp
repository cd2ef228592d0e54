/*
 * Checks a birth date against month lengths and finds the Western sun sign of a month and day.
 * CheckBirthDate rejects only the two impossible cases it names and accepts anything else without
 * checking ranges, so callers give it values already in range.
 */
#include "core/BirthDate.h"

namespace zenthari {

namespace {
bool isShortMonth(int month) {
    return month == 4 || month == 6 || month == 9 || month == 11;
}
} // namespace

BirthDateCheck CheckBirthDate(int month, int day, int year) {
    // Example: 29 February 1900 is accepted, since 1900 divides by four.
    if (month == 2 && (day >= 30 || (day == 29 && !IsLeapYearByFours(year))))
        return BirthDateCheck::ImpossibleFebruaryDay;
    if (isShortMonth(month) && day == 31)
        return BirthDateCheck::ThirtyFirstOfShortMonth;
    return BirthDateCheck::Accepted;
}

bool DayExistsInSomeYear(int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return false;
    // 2000 divides by four, so 29 February passes and only 30 or 31 February and the 31st of a
    // short month fail.
    return CheckBirthDate(month, day, 2000) == BirthDateCheck::Accepted;
}

std::optional<SignIndex> SunSignIndex(int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    // The later sign starts on the 20th in January, the 19th in February, the 21st otherwise.
    const int firstDayOfLaterSign = month == 1 ? 20 : month == 2 ? 19 : 21;
    // For January, (1 + 8) % SignCount is 9, the sign of its early days; from the 20th the next
    // index, 10, applies, wrapping to 0 past the last sign.
    const int earlierSign = (month + 8) % SignCount;
    return day < firstDayOfLaterSign ? earlierSign : (earlierSign + 1) % SignCount;
}

std::string FindSunSign(int month, int day) {
    const auto sign = SunSignIndex(month, day);
    // Out-of-range input gives empty text, not an exception.
    return sign ? std::string(EnglishSignNames[*sign]) : std::string();
}

} // namespace zenthari
