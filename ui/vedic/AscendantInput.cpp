#include "ui/vedic/AscendantInput.h"

#include "common/Scramble.h"
#include "common/SingleByteText.h"
#include "core/BirthDate.h"
#include "core/Lagna.h"

#include <QList>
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

QString StoredForm(const QString& text) {
    // Exactly what a save and an open do to a field: to the single-byte set, shifted up and
    // down again.
    const std::string bytes = zenthari::ToSingleByte(text.toStdString());
    return QString::fromStdString(
        zenthari::FromSingleByte(zenthari::UnscrambleBytes(zenthari::ScrambleBytes(bytes))));
}

namespace {
// The months that a locale's names (the stand-alone form a list shows, and the form used
// inside a date) give to name, as written or as a file keeps them.
QList<int> monthsNamed(const QLocale& locale, const QString& name) {
    QList<int> months;
    for (int month = 1; month <= 12; ++month) {
        for (const QString& written : {locale.standaloneMonthName(month, QLocale::LongFormat),
                                       locale.monthName(month, QLocale::LongFormat)}) {
            if (!written.isEmpty() && (written == name || StoredForm(written) == name)) {
                months << month;
                break;
            }
        }
    }
    return months;
}
} // namespace

std::optional<int> MonthOfStoredName(const QString& name) {
    if (name.trimmed().isEmpty())
        return std::nullopt;
    // The user's own language decides when it knows the name.
    if (const QList<int> own = monthsNamed(QLocale(), name); own.size() == 1)
        return own.constFirst();
    // Otherwise every language Qt knows; a name two languages give to different months (the
    // Croatian October is the Czech November) says nothing for sure.
    std::optional<int> found;
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        for (const int month : monthsNamed(locale, name)) {
            if (found && *found != month)
                return std::nullopt;
            found = month;
        }
    }
    return found;
}

namespace {
bool isBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

std::string trimmed(const QString& text) {
    return zenthari::TrimBlanks(text.toStdString());
}
} // namespace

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
    return std::nullopt;
}

zenthari::ReadingRecord RecordReading(const Entries& e) {
    zenthari::ReadingRecord r;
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
    return zenthari::ComputeLagnaSign(month, e.dayPosition + 1, e.hourPosition, e.minutePosition);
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
