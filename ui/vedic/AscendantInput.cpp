#include "ui/vedic/AscendantInput.h"

#include "core/BirthDate.h"
#include "core/Lagna.h"

#include <QLocale>

#include <array>
#include <string>
#include <utility>

namespace AscendantInput {

QString LocaleMonthName(int month) {
    // The stand-alone form is the one a list of months shows (it differs from the form used
    // inside a date in some languages).
    return QLocale().standaloneMonthName(month, QLocale::LongFormat);
}

QStringList LocaleMonthNames() {
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << LocaleMonthName(month);
    return names;
}

namespace {
bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

std::string trimmed(const QString& text) {
    return zenthari::TrimBlanks(text.toStdString());
}
} // namespace

std::optional<Problem> ValidateAscendantInput(const Entries& e) {
    const std::pair<const QString&, Problem> required[] = {
        {e.name, Problem::NoName},
        {e.lonDegrees, Problem::NoLongitudeDegrees},
        {e.lonMinutes, Problem::NoLongitudeMinutes},
        {e.lonSeconds, Problem::NoLongitudeSeconds},
        {e.latDegrees, Problem::NoLatitudeDegrees},
        {e.latMinutes, Problem::NoLatitudeMinutes},
        {e.latSeconds, Problem::NoLatitudeSeconds},
    };
    for (const auto& [text, problem] : required) {
        if (isBlank(text))
            return problem;
    }

    const int month = e.monthPosition + 1;
    const int day = e.dayPosition + 1;
    const int year = e.year.trimmed().toInt();
    switch (zenthari::CheckBirthDate(month, day, year)) {
    case zenthari::BirthDateCheck::Accepted:
        return std::nullopt;
    case zenthari::BirthDateCheck::ImpossibleFebruaryDay:
        return Problem::ImpossibleFebruaryDay;
    case zenthari::BirthDateCheck::ThirtyFirstOfShortMonth:
        return Problem::ThirtyFirstOfShortMonth;
    }
    return std::nullopt;
}

zenthari::ReadingRecord RecordReading(const Entries& e) {
    zenthari::ReadingRecord r;
    r.Name = trimmed(e.name);
    r.Month = trimmed(e.month);
    r.Day = trimmed(e.day);
    r.Year = trimmed(e.year);
    r.Hour = trimmed(e.hour);
    r.Minute = trimmed(e.minute);
    r.Second = trimmed(e.second);
    r.LongitudeDegrees = trimmed(e.lonDegrees);
    r.LongitudeMinutes = trimmed(e.lonMinutes);
    r.LongitudeSeconds = trimmed(e.lonSeconds);
    r.LongitudeDirection = e.east ? "East" : "West";
    r.LatitudeDegrees = trimmed(e.latDegrees);
    r.LatitudeMinutes = trimmed(e.latMinutes);
    r.LatitudeSeconds = trimmed(e.latSeconds);
    r.LatitudeDirection = e.north ? "North" : "South";
    return r;
}

zenthari::SignIndex ComputeReadingSign(const zenthari::ReadingRecord& reading) {
    std::array<std::string, 12> names;
    for (int month = 1; month <= 12; ++month)
        names[month - 1] = LocaleMonthName(month).toStdString();
    const std::optional<int> month = zenthari::MonthOfLocaleName(reading.Month, names);
    const auto number = [](const std::string& text) {
        return QString::fromStdString(text).toInt();
    };
    return zenthari::ComputeLagnaSign(month, number(reading.Day), number(reading.Hour),
                                      number(reading.Minute));
}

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
