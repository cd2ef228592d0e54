#pragma once

#include "common/Records.h"
#include "core/SignCatalogue.h"

#include <QString>
#include <QStringList>

#include <array>
#include <string>

#include <optional>

// The rules of the ascendant input screen as plain functions over the entered values, so that
// they can be checked without a window.
namespace AscendantInput {

// The month names of the list and of saved readings, as io/MonthNames.h describes them.
QString LocaleMonthName(int month);
QStringList LocaleMonthNames();
std::optional<int> MonthOfStoredName(const QString& name);
QString StoredForm(const QString& text);

// The entries as the input screen holds them.
struct Entries {
    // Each field of the reading as its control shows it, in the order of ReadingFieldTable; a
    // direction is the word of the chosen option.
    std::array<QString, zenthari::ReadingFieldCount> texts;
    // The chosen entries of the number lists by position, which is what they stand for: the
    // lists hold the months January to December, the days 1 to 31, the hours 0 to 23 and the
    // minutes 0 to 59 in order.
    int monthPosition = 0;  // 0 for the first month (January)
    int dayPosition = 0;    // 0 for day 1
    int hourPosition = 0;   // the hour itself
    int minutePosition = 0; // the minute itself

    const QString& operator[](std::string zenthari::ReadingRecord::*member) const;
};

// What a check found wrong, in the order the checks run: a box left blank (the name, then
// longitude before latitude, degrees before minutes before seconds), then a day the month does
// not have.
enum class Problem {
    NoName,
    NoLongitudeDegrees,
    NoLongitudeMinutes,
    NoLongitudeSeconds,
    NoLatitudeDegrees,
    NoLatitudeMinutes,
    NoLatitudeSeconds,
    ImpossibleFebruaryDay,   // 30 or 31 February, or 29 February outside a leap year
    ThirtyFirstOfShortMonth, // 31 April, June, September or November
};

// The first check the entries fail, or nothing when they may be calculated.
std::optional<Problem> ValidateAscendantInput(const Entries& entries);

// The reading the entries make: every field trimmed of its blanks, the directions as words.
zenthari::ReadingRecord RecordReading(const Entries& entries);

// The lagna sign of the entries: month, day, hour and minute by their places in the lists.
zenthari::SignIndex ComputeEntriesSign(const Entries& entries);

// The words a place lookup searches for.
QString PlaceSearchText(const QString& city, const QString& state, const QString& country);

// The first place box left empty (checked untrimmed, so blanks pass), or nothing.
enum class PlaceProblem { NoCity, NoState, NoCountry };
std::optional<PlaceProblem> CheckPlace(const QString& city, const QString& state,
                                       const QString& country);

} // namespace AscendantInput
