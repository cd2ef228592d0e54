/*
 * Applies the input screen's name and date rules to plain characters, strings and numbers; the
 * screen calls these functions and shows a message when they refuse.
 */
#include "ui/rising/RisingSignEntries.h"

#include "core/BirthDate.h"

namespace RisingSignEntries {

namespace {
bool isAsciiLetter(QChar c) {
    const char16_t code = c.unicode();
    return (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z');
}

QChar asciiUpper(QChar c) {
    const char16_t code = c.unicode();
    // Subtracting 32 turns a..z into A..Z; only those codes change, and letters outside ASCII
    // never get here because isAsciiLetter refuses them.
    return (code >= u'a' && code <= u'z') ? QChar(char16_t(code - 32)) : c;
}
} // namespace

std::optional<QChar> NameKeyPress(QChar typed) {
    if (isAsciiLetter(typed))
        return asciiUpper(typed);
    const char16_t code = typed.unicode();
    // Codes 8, 13 and 32 are backspace, carriage return and space; a digit such as '7' falls
    // through to nothing.
    if (code == 8 || code == 13 || code == 32)
        return typed;
    return std::nullopt;
}

std::optional<QString> NameFromPastedText(const QString& text) {
    QString upper;
    upper.reserve(text.size());
    // An empty text gives an empty string, not nothing; one tab or digit anywhere refuses the
    // whole text.
    for (QChar c : text) {
        if (c == QLatin1Char(' '))
            upper.append(c);
        else if (isAsciiLetter(c))
            upper.append(asciiUpper(c));
        else
            return std::nullopt;
    }
    return upper;
}

std::optional<EntryProblem> CheckEntries(const QString& name, int month, int day, int year) {
    if (name.isEmpty())
        return EntryProblem::NoName;
    // The date is checked only after a name is present, so a missing name is reported before a bad
    // date.
    switch (zenthari::CheckBirthDate(month, day, year)) {
    case zenthari::BirthDateCheck::ImpossibleFebruaryDay:
        return EntryProblem::ImpossibleFebruaryDay;
    case zenthari::BirthDateCheck::ThirtyFirstOfShortMonth:
        return EntryProblem::ThirtyFirstOfShortMonth;
    case zenthari::BirthDateCheck::Accepted:
        break;
    }
    return std::nullopt;
}

} // namespace RisingSignEntries
