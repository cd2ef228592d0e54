#include "io/MonthNames.h"

#include "common/Scramble.h"
#include "common/SingleByteText.h"

#include <QList>
#include <QLocale>

#include <string>

namespace MonthNames {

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

} // namespace MonthNames
