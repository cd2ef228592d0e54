/*
 * Turns the input screen's entries into checks, a stored reading and a lagna sign. Entries pairs
 * its texts with ReadingFieldTable by index. Its operator[] lets a check name a field by member
 * pointer, while RecordReading walks the table directly. The month-name functions only forward to
 * MonthNames.
 */
#include "ui/vedic/AscendantInput.h"

#include "core/BirthDate.h"
#include "core/Lagna.h"
#include "io/MonthNames.h"

#include <array>
#include <string>
#include <utility>

namespace AscendantInput {

// The month names are shared with zenthari-cli, which reads saved readings too.
QString LocaleMonthName(int month) {
    return MonthNames::LocaleMonthName(month);
}

QStringList LocaleMonthNames() {
    return MonthNames::LocaleMonthNames();
}

QString StoredForm(const QString& text) {
    return MonthNames::StoredForm(text);
}

std::optional<int> MonthOfStoredName(const QString& name) {
    return MonthNames::MonthOfStoredName(name);
}

namespace {
bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

std::string trimmed(const QString& text) {
    return zenthari::TrimBlanks(text.toStdString());
}
} // namespace

// Looks up the member's index in ReadingFieldTable, which is also the index into texts. A member
// missing from the table yields a static empty string, which isBlank treats as blank, so a
// required field left out of the table always fails its check.
const QString& Entries::operator[](std::string zenthari::ReadingRecord::*member) const {
    for (std::size_t i = 0; i < zenthari::ReadingFieldTable.size(); ++i) {
        if (zenthari::ReadingFieldTable[i].member == member)
            return texts[i];
    }
    static const QString none;
    return none;
}

std::optional<Problem> ValidateAscendantInput(const Entries& e) {
    using R = zenthari::ReadingRecord;
    // Checked in this order, and only the first blank one is reported: with both Name and
    // LatitudeSeconds blank, the result is NoName.
    const std::pair<const QString&, Problem> required[] = {
        {e[&R::Name], Problem::NoName},
        {e[&R::LongitudeDegrees], Problem::NoLongitudeDegrees},
        {e[&R::LongitudeMinutes], Problem::NoLongitudeMinutes},
        {e[&R::LongitudeSeconds], Problem::NoLongitudeSeconds},
        {e[&R::LatitudeDegrees], Problem::NoLatitudeDegrees},
        {e[&R::LatitudeMinutes], Problem::NoLatitudeMinutes},
        {e[&R::LatitudeSeconds], Problem::NoLatitudeSeconds},
    };
    for (const auto& [text, problem] : required) {
        if (isBlank(text))
            return problem;
    }

    // Positions count from 0, so month position 1 with day position 28 means 29 February. The year
    // is parsed after trimming, and text that is not a number parses as 0.
    const int month = e.monthPosition + 1;
    const int day = e.dayPosition + 1;
    const int year = e[&zenthari::ReadingRecord::Year].trimmed().toInt();
    switch (zenthari::CheckBirthDate(month, day, year)) {
    case zenthari::BirthDateCheck::Accepted:
        return std::nullopt;
    case zenthari::BirthDateCheck::ImpossibleFebruaryDay:
        return Problem::ImpossibleFebruaryDay;
    case zenthari::BirthDateCheck::ThirtyFirstOfShortMonth:
        return Problem::ThirtyFirstOfShortMonth;
    }
    // Reached only for a value outside the three enumerators, which is then accepted.
    return std::nullopt;
}

zenthari::ReadingRecord RecordReading(const Entries& e) {
    zenthari::ReadingRecord r;
    // Each text goes, trimmed by TrimBlanks, into the member the table pairs with its index.
    // Members the table does not list keep their default value.
    for (std::size_t i = 0; i < zenthari::ReadingFieldTable.size(); ++i)
        r.*zenthari::ReadingFieldTable[i].member = trimmed(e.texts[i]);
    return r;
}

zenthari::SignIndex ComputeEntriesSign(const Entries& e) {
    // The list holds the locale's names of months 1 to 12 in order, so its position is the
    // month the name stands for; the day, hour and minute lists likewise hold their numbers in
    // order, so nothing is read back from the texts they show.
    const std::optional<int> month = e.monthPosition >= 0 && e.monthPosition < 12
                                         ? std::optional<int>(e.monthPosition + 1)
                                         : std::nullopt;
    // A month position outside 0 to 11 passes no month. The hour and minute positions are passed
    // unchanged, and the day is shifted up by one.
    return zenthari::ComputeLagnaSign(month, e.dayPosition + 1, e.hourPosition, e.minutePosition);
}

// Joined with single spaces, so an empty state leaves two spaces together, e.g. "Paris  France
// Latitude Longitude".
QString PlaceSearchText(const QString& city, const QString& state, const QString& country) {
    return city + QLatin1Char(' ') + state + QLatin1Char(' ') + country +
           QStringLiteral(" Latitude Longitude");
}

std::optional<PlaceProblem> CheckPlace(const QString& city, const QString& state,
                                       const QString& country) {
    if (city.isEmpty())
        return PlaceProblem::NoCity;
    if (state.isEmpty())
        return PlaceProblem::NoState;
    if (country.isEmpty())
        return PlaceProblem::NoCountry;
    return std::nullopt;
}

} // namespace AscendantInput
