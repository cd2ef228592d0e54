#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

class SettingsStore;

// Once a fortnight at most, the program offers to look for a newer version. The day it last
// asked (or first started) is kept in the settings store under "Duration".
namespace Reminder {

inline const QString DurationKey = QStringLiteral("Duration");
inline const QString Question = QStringLiteral(
    "There maybe an update to this software available\nDo you want to check for an update?");
// The question comes when the stored day lies this many days or more before or after today.
inline constexpr int DaysBetweenQuestions = 15;

// The day as the store keeps it: year, month and day in digits ("2026-12-10"), the same in
// every language, so that a change of language never makes it unreadable.
QString DateText(const QDate& date);

// The form stores kept before: the locale's short date format, with the year widened to four
// digits. Only for reading such a day back.
QString ShortDateText(const QDate& date, const QLocale& locale = QLocale());

// Reads a stored day back: the form above, or a day stored before in a short date format,
// first in the given locale's and then in that of any language (a day written under English is
// read under German). Where a text could be several days in different languages ("4/5/2026"),
// the latest of them that is not after today is taken, since the day stored is one that has
// been; a two-digit year is taken in the century that puts the day nearest to today. An invalid
// date when the text is no date.
QDate ParseDateText(const QString& text, const QDate& today, const QLocale& locale = QLocale());

} // namespace Reminder

// The start-up step: asks when due, moves the stored day to today, opens the download page on
// Yes. The day is moved before the question is asked, and a store that cannot take it asks
// nothing: a question the store cannot remember would come at every start. Failures of the
// store are silent; start-up goes on. Today is passed in so that tests choose it.
void UpdateReminder(const QDate& today);
void UpdateReminder(SettingsStore& store, const QDate& today);
