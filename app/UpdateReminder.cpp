#include "app/UpdateReminder.h"

#include "io/SettingsStore.h"
#include "ui/shared/MessageBox.h"
#include "ui/shared/modHelp.h"

#include <QRegularExpression>

#include <cstdlib>

namespace Reminder {

namespace {

// The short format with every two-digit year field ("yy") widened to four digits ("yyyy").
// Qt reads a two-digit year as 19xx, so a day written as "12/10/26" would come back 100 years
// early and the question would come on every start.
QString fullYearFormat(const QLocale& locale) {
    QString format = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
    return format;
}

// The year ending in the two digits of `year` that lies nearest to `todayYear`.
int nearestYear(int year, int todayYear) {
    const int lastTwo = ((year % 100) + 100) % 100;
    int best = todayYear - ((todayYear % 100 + 100) % 100) + lastTwo;
    for (int candidate : {best - 100, best + 100}) {
        if (std::abs(candidate - todayYear) < std::abs(best - todayYear))
            best = candidate;
    }
    return best;
}

// Days the text stands for in the short format of `locale`: the full-year form, or the plain
// form with its two-digit year in the century nearest today.
QDate inShortFormat(const QString& text, const QDate& today, const QLocale& locale) {
    const QDate full = locale.toDate(text, fullYearFormat(locale));
    if (full.isValid())
        return full;
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    const QDate plain = locale.toDate(text, shortFormat);
    if (!plain.isValid())
        return {};
    if (!shortFormat.contains(QStringLiteral("yy")) || shortFormat.contains(QStringLiteral("yyyy")))
        return plain;
    const QDate moved(nearestYear(plain.year(), today.year()), plain.month(), plain.day());
    // 29 February of a year that is no leap year: the day before is as near as it gets.
    return moved.isValid() ? moved : QDate(moved.year(), plain.month(), plain.day() - 1);
}

// The short formats of every language Qt knows, one locale for each way of writing a date
// (most languages share a few numeric forms).
const QList<QLocale>& everyShortFormat() {
    static const QList<QLocale> locales = [] {
        QList<QLocale> found;
        QStringList seen;
        for (const QLocale& locale : QLocale::matchingLocales(
                 QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const QString format = locale.dateFormat(QLocale::ShortFormat);
            // Month names and digits of other shapes make a form of their own.
            const QString key = format.contains(QStringLiteral("MMM"))
                                    ? locale.name() + QLatin1Char(' ') + format
                                    : locale.zeroDigit() + QLatin1Char(' ') + format;
            if (seen.contains(key))
                continue;
            seen.append(key);
            found.append(locale);
        }
        return found;
    }();
    return locales;
}

} // namespace

QString DateText(const QDate& date) {
    return date.toString(Qt::ISODate);
}

QString ShortDateText(const QDate& date, const QLocale& locale) {
    return locale.toString(date, fullYearFormat(locale));
}

QDate ParseDateText(const QString& text, const QDate& today, const QLocale& locale) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QDate iso = QDate::fromString(trimmed, Qt::ISODate);
    if (iso.isValid())
        return iso;
    if (const QDate here = inShortFormat(trimmed, today, locale); here.isValid())
        return here;
    // Written under another language. Of the days it can stand for, the latest that is not after
    // today (the day stored has been), else the nearest to come.
    QDate best;
    for (const QLocale& other : everyShortFormat()) {
        const QDate day = inShortFormat(trimmed, today, other);
        if (!day.isValid() || day == best)
            continue;
        const bool past = day <= today;
        const bool bestPast = best.isValid() && best <= today;
        if (!best.isValid() || (past && (!bestPast || day > best)) ||
            (!past && !bestPast && day < best))
            best = day;
    }
    return best;
}

} // namespace Reminder

void UpdateReminder(SettingsStore& store, const QDate& today) {
    using namespace Reminder;
    const std::optional<QString> stored = store.read(DurationKey);
    if (!stored)
        return;
    if (stored->isEmpty()) {
        store.write(DurationKey, DateText(today));
        return;
    }
    const QDate last = ParseDateText(*stored, today);
    if (!last.isValid())
        return;
    const qint64 days = today.daysTo(last);
    if (days > -DaysBetweenQuestions && days < DaysBetweenQuestions)
        return;
    // Moved first: whatever the answer, today is the day it last asked. A store that cannot
    // take the day could not stop the question from coming again at the next start, and the
    // next: it asks nothing.
    if (!store.write(DurationKey, DateText(today)))
        return;
    const MessageBox::Answer answer = MessageBox::show(
        nullptr, Question, MessageBox::Icon::Information, MessageBox::Buttons::YesNo);
    if (answer == MessageBox::Answer::Yes)
        modHelp::OpenWebPage(QStringLiteral("download-web-page"));
}

void UpdateReminder(const QDate& today) {
    SettingsStore store;
    UpdateReminder(store, today);
}
