#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Month names as the ascendant calculator shows them and as saved readings keep them, for the
// program and zenthari-cli alike.
namespace MonthNames {

// The full name of month 1..12 in the user's locale. The month list is filled with it and the
// chosen month is identified by it, so the two always agree.
QString LocaleMonthName(int month);
QStringList LocaleMonthNames();

// The month 1..12 that a month name read from a saved reading stands for, when the month list
// of the user's language does not hold it: the file may have been written under another
// language, and a file keeps a name without the characters it cannot hold (the "û" of the
// French "août"). The name is looked for among the month names of every language Qt knows,
// as they are written and as a file keeps them; the user's own language is asked first. Nothing
// when no language knows the name, or when languages disagree on which month it is.
std::optional<int> MonthOfStoredName(const QString& name);

// A name as a saved reading gives it back once written: without the characters the file cannot
// hold.
QString StoredForm(const QString& text);

} // namespace MonthNames
