// The update reminder and the settings store under two locales, one with a two-digit year in
// its short date format (en_US) and one with another order and separator (de_DE), and days
// stored under one language read under another.

#include "app/UpdateReminder.h"
#include "common/Scramble.h"
#include "io/SettingsStore.h"
#include "tests/support/TestSupport.h"
#include "ui/shared/MessageBox.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {
// Every case runs as if on this day, so a row's "@n" and its fixed texts are days relative to it:
// "@-14" and "11/26/26" are 26 November 2026, and "@-15" and "11/25/26" are 25 November 2026.
const QDate Today(2026, 12, 10);

// A store that holds a day but cannot take a new one (a full disk, a read-only file).
class ReadOnlyStore : public SettingsStore {
public:
    // Keeps the text that read() hands back for the reminder's key for the whole life of the
    // store.
    explicit ReadOnlyStore(QString day) : day_(std::move(day)) {}
    // Only the reminder's key gives the kept day; any other key gives an empty string. No read
    // ever fails, so only writing is refused.
    std::optional<QString> read(const QString& key) const override {
        return key == Reminder::DurationKey ? day_ : QString();
    }
    // Refuses every write but counts each attempt, so a test can check how often a start tried to
    // store a day.
    bool write(const QString&, const QString&) override {
        ++writes;
        return false;
    }
    int writes = 0;

private:
    QString day_;
};
} // namespace

// Each case gets its own store through appName, and message-box records are cleared in init(), so
// rows never see each other's days or questions.
class tst_shell_reminder : public QObject {
    Q_OBJECT

private:
    // Stands in for the home folder of every store these cases make; it is removed when the test
    // object is destroyed.
    QTemporaryDir home;
    // Raised in init() before each case, so store names never repeat within one run.
    int storeNumber = 0;
    QString appName;

    // A failed read becomes "<unreadable>" rather than an empty string, so a comparison with a
    // real day or a stored blank fails instead of matching by accident.
    QString storedText(SettingsStore& store) {
        return store.read(Reminder::DurationKey).value_or("<unreadable>");
    }

private slots:
    // The environment must be redirected here, before any SettingsStore is built, or the first
    // store would be placed under the real configuration folder.
    void initTestCase() {
        QVERIFY(home.isValid());
        // The settings of these tests live in a folder of their own, never the user's.
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
        TestSupport::isolate();
    }

    void init() {
        // A fresh store for every case.
        appName = QStringLiteral("zenthari-test-%1").arg(++storeNumber);
        // Shown messages are recorded rather than waited on, and the record is emptied, so
        // shownMessages() below holds only what this case showed.
        MessageBox::setAutomaticAnswers(true);
        MessageBox::clearShownMessages();
    }

    // Puts back the C locale so a row's language does not carry into the next case; cases that set
    // none run under C.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // The rows set the bounds: a day up to 14 days before or after Today is left alone, while 15
    // or more in either direction (-15, 20, -365) brings the question and moves the day to Today.
    void reminder_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("stored"); // "" nothing stored; "@n": the day n days from today
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("movesToToday");
        QTest::addColumn<bool>("opensDownload");
        // Every row in this loop is added once per language, so both date orders are covered.
        for (const QString locale : {"en_US", "de_DE"}) {
            // Prefixes the row name with the language and fills the locale column; returning the
            // QTestData& lets the caller stream the remaining columns.
            auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s %s", qPrintable(locale), name) << locale;
            };
            // With nothing stored there is no question, but Today is written, so the next start
            // counts from it.
            row("first start") << "" << true << false << true << false;
            row("14 days ago") << "@-14" << true << false << false << false;
            row("14 days ahead") << "@14" << true << false << false << false;
            row("today") << "@0" << true << false << false << false;
            row("15 days ago, Yes") << "@-15" << true << true << true << true;
            row("15 days ago, No") << "@-15" << false << true << true << false;
            row("20 days ahead, No") << "@20" << false << true << true << false;
            row("a year ago, Yes") << "@-365" << true << true << true << true;
            // Text that is no date, or only blanks, is neither asked about nor replaced; the store
            // keeps exactly what was there.
            row("no date") << "next tuesday" << true << false << false << false;
            row("blank") << "   " << true << false << false << false;
        }
        // Days stored before in the short format of the language then in force: still read,
        // under that language and under another.
        for (const QString locale : {"en_US", "de_DE"}) {
            for (const QString written : {"en_US", "de_DE", "ja_JP"}) {
                // Builds the day in the short format of the language it was written under, which
                // may differ from the language it is read under.
                const auto day = [&](int days) {
                    return Reminder::ShortDateText(Today.addDays(days), QLocale(written));
                };
                QTest::addRow("%s, written under %s, 14 days ago", qPrintable(locale),
                              qPrintable(written))
                    << locale << day(-14) << true << false << false << false;
                // A 15-day-old day in any writer's format is found; with the answer No the day
                // still moves to Today and nothing is opened.
                QTest::addRow("%s, written under %s, 15 days ago", qPrintable(locale),
                              qPrintable(written))
                    << locale << day(-15) << false << true << true << false;
            }
        }
        // A day written with the plain two-digit short format still reads as this century's.
        QTest::newRow("en_US two-digit year 14 days ago")
            << "en_US"
            << "11/26/26" << true << false << false << false;
        // "11/25/26" is read as 2026 because that is the nearest century to Today, so it is 15
        // days old and due.
        QTest::newRow("en_US two-digit year 15 days ago")
            << "en_US"
            << "11/25/26" << true << true << true << true;
        // The same two-digit reading in the German day.month.year order: 26 November 2026 is 14
        // days back, so not yet due.
        QTest::newRow("de_DE two-digit year 14 days ago")
            << "de_DE"
            << "26.11.26" << true << false << false << false;
    }
    void reminder() {
        QFETCH(QString, locale);
        QFETCH(QString, stored);
        QFETCH(bool, answerYes);
        QFETCH(bool, asks);
        QFETCH(bool, movesToToday);
        QFETCH(bool, opensDownload);
        // Everything below, including the store and the reminder, runs under the row's language.
        QLocale::setDefault(QLocale(locale));
        UrlRecorder recorder;
        SettingsStore store(appName);
        // Turns "@n" into a stored day, e.g. "@-15" gives mid(1) = "-15", toInt() = -15,
        // Today.addDays(-15) = 2026-11-25, written in DateText form.
        if (stored.startsWith('@'))
            stored = Reminder::DateText(Today.addDays(stored.mid(1).toInt()));
        // An empty column means a first start with nothing stored; "   " is written as it stands.
        if (!stored.isEmpty())
            QVERIFY(store.write(Reminder::DurationKey, stored));
        // Sets the answer the one possible question will get; rows that expect no question are
        // unaffected by it.
        MessageBox::setNextAnswer(answerYes ? MessageBox::Answer::Yes : MessageBox::Answer::No);

        // One start of the program on Today.
        UpdateReminder(store, Today);

        const QList<MessageBox::Shown>& shown = MessageBox::shownMessages();
        // A start asks at most once.
        QCOMPARE(shown.size(), asks ? 1 : 0);
        if (asks) {
            // Text, icon, buttons and title are all compared exactly as shown.
            QCOMPARE(shown[0].text,
                     QStringLiteral("There maybe an update to this software "
                                    "available\nDo you want to check for an update?"));
            QCOMPARE(shown[0].icon, MessageBox::Icon::Information);
            QCOMPARE(shown[0].buttons, MessageBox::Buttons::YesNo);
            QCOMPARE(shown[0].title, QStringLiteral("Zenthari"));
        }
        const QString after = storedText(store);
        // A moved day is stored in DateText form and parses back to Today under the row's
        // language.
        if (movesToToday) {
            QCOMPARE(after, Reminder::DateText(Today));
            QCOMPARE(Reminder::ParseDateText(after, Today), Today);
        } else {
            // Days that are not due and texts that are no date come back byte for byte.
            QCOMPARE(after, stored);
        }
        // The download page is opened only by a Yes to a due day; every other row opens nothing.
        QCOMPARE(recorder.addresses(),
                 opensDownload ? QStringList{TestSupport::pageAddress("download-web-page")}
                               : QStringList{});

        // The next start, a day later, asks nothing whatever happened (the day stored is
        // recent, or it is no date at all).
        if (movesToToday) {
            MessageBox::clearShownMessages();
            // A day later the stored day is 2026-12-10, one day old, so nothing is due.
            UpdateReminder(store, Today.addDays(1));
            QVERIFY(MessageBox::shownMessages().isEmpty());
        }
    }

    // Six languages, C among them, against days whose two-digit years would be ambiguous: 1999,
    // the leap day of 2000, 2051 and 1960.
    void storedDayReadsBackAsTheSameDay_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("day");
        for (const QString locale : {"en_US", "de_DE", "en_GB", "ko_KR", "ja_JP", "C"})
            for (const QDate day : {QDate(2026, 12, 10), QDate(1999, 12, 31), QDate(2000, 2, 29),
                                    QDate(2051, 1, 1), QDate(1960, 7, 4)})
                QTest::addRow("%s %s", qPrintable(locale), qPrintable(day.toString(Qt::ISODate)))
                    << locale << day;
    }
    void storedDayReadsBackAsTheSameDay() {
        QFETCH(QString, locale);
        QFETCH(QDate, day);
        QLocale::setDefault(QLocale(locale));
        // Whatever the language, the text holds the full year, e.g. "1960", so reading it back
        // never has to choose a century.
        const QString text = Reminder::DateText(day);
        QVERIFY(text.contains(QString::number(day.year())));
        QCOMPARE(Reminder::ParseDateText(text, Today), day);
        // Also through the store, where the text is scrambled and unscrambled.
        SettingsStore store(appName);
        // The stored text is read back through storedText, so a failed read shows as
        // "<unreadable>" and fails the parse.
        QVERIFY(store.write(Reminder::DurationKey, text));
        QCOMPARE(Reminder::ParseDateText(storedText(store), Today), day);
    }

    void twoDigitYearsTakeTheNearestCentury_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("expected");
        // The third argument fixes the language, so these rows do not depend on the default
        // locale.
        QTest::newRow("this year") << "12/10/26" << Today << QDate(2026, 12, 10);
        // On 1 January 2026, "99" is 26 years back as 1999 but 73 years ahead as 2099, so 1999 is
        // taken.
        QTest::newRow("last century's end")
            << "12/31/99" << QDate(2026, 1, 1) << QDate(1999, 12, 31);
        // On 1 June 2098, "01" is 2.5 years ahead as 2101 but 97.5 years back as 2001, so 2101 is
        // taken.
        QTest::newRow("next century") << "1/1/01" << QDate(2098, 6, 1) << QDate(2101, 1, 1);
        // Month 13 and day 40 are no date, and neither is an empty text: both give an invalid
        // QDate.
        QTest::newRow("not a date") << "13/40/26" << Today << QDate();
        QTest::newRow("empty") << "" << Today << QDate();
    }
    void twoDigitYearsTakeTheNearestCentury() {
        QFETCH(QString, text);
        QFETCH(QDate, today);
        QFETCH(QDate, expected);
        QCOMPARE(Reminder::ParseDateText(text, today, QLocale("en_US")), expected);
    }

    void keyAndValueAreNotPlainTextInTheFile() {
        QLocale::setDefault(QLocale("en_US"));
        SettingsStore store(appName);
        // On an empty store this first start writes Today, so the file holds one stored day.
        UpdateReminder(store, Today);
        QFile file(store.fileName());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(store.fileName()));
        const QByteArray bytes = file.readAll();
        // The group header is in plain text, but neither the key in any case nor the day nor its
        // year appears.
        QVERIFY(bytes.contains("[Settings]"));
        QVERIFY(!bytes.contains("Duration"));
        QVERIFY(!bytes.toLower().contains("duration"));
        const QString day = Reminder::DateText(Today);
        // The same whatever the language.
        QCOMPARE(day, QStringLiteral("2026-12-10"));
        QVERIFY(!bytes.contains(day.toUtf8()));
        QVERIFY(!bytes.contains("2026"));
        // What is there is the scrambled day; the store reads it back as it was written.
        QCOMPARE(storedText(store), day);
        // Scrambling then unscrambling gives the same text back.
        QCOMPARE(QString::fromStdString(
                     zenthari::UnscrambleText(zenthari::ScrambleText(day.toStdString()))),
                 day);
        // The file is named after the program.
        QCOMPARE(QFileInfo(store.fileName()).completeBaseName(), appName);
    }

    void anUnreadableStoreStopsQuietly() {
        SettingsStore store(appName);
        // A plain file where the store's folder should be: the store can be neither read nor
        // written, and a file outside the store's own folder is never moved aside.
        const QString folder = QFileInfo(store.fileName()).absolutePath();
        QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.write("not a folder");
        blocker.close();
        UrlRecorder recorder;
        UpdateReminder(store, Today);
        QVERIFY(MessageBox::shownMessages().isEmpty());
        QVERIFY(recorder.urls.isEmpty());
        // A store that cannot be read gives no value at all, unlike an absent key, which gives an
        // empty string.
        QVERIFY(!store.read(Reminder::DurationKey).has_value());
        QVERIFY(!store.write(Reminder::DurationKey, "x"));
        // The blocking file is left where it was, still a plain file.
        QVERIFY(QFileInfo(folder).isFile());
    }

    void aStoreThatCannotBeWrittenAsksNothing_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("first start") << "";
        QTest::newRow("due") << "@-30";
        // A day 30 days ahead is as due as one 30 days back.
        QTest::newRow("due, ahead") << "@30";
    }
    void aStoreThatCannotBeWrittenAsksNothing() {
        // A store that cannot take the day could not keep the question from coming again at
        // every start: no question, nothing opened, start after start.
        QFETCH(QString, stored);
        QLocale::setDefault(QLocale("en_US"));
        if (stored.startsWith('@'))
            stored = Reminder::DateText(Today.addDays(stored.mid(1).toInt()));
        ReadOnlyStore store(stored);
        UrlRecorder recorder;
        // A Yes is ready so that any question shown would also open a page; none is expected.
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        // Three starts on consecutive days, each with the same unchangeable stored text.
        for (int start = 0; start < 3; ++start)
            UpdateReminder(store, Today.addDays(start));
        QVERIFY(MessageBox::shownMessages().isEmpty());
        // One write attempt per start, in every row, first start included.
        QCOMPARE(store.writes, 3);
        QVERIFY(recorder.urls.isEmpty());
    }

    void aReadOnlySettingsFolderAsksNothing() {
        // Folder permissions do not stop root, so the check could not fail as expected.
        if (::geteuid() == 0)
            QSKIP("root may write into any folder; test_shell_reminder_at_start.sh makes one "
                  "read-only with a mount instead");
        SettingsStore store(appName);
        // A day 30 days back is due, so only the missing write permission can keep the question
        // away.
        QVERIFY(store.write(Reminder::DurationKey, Reminder::DateText(Today.addDays(-30))));
        const QString folder = QFileInfo(store.fileName()).absolutePath();
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        // Write permission comes back on every way out, so the temporary home can still be
        // removed.
        const auto writable = qScopeGuard([&] {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner);
        });
        UrlRecorder recorder;
        UpdateReminder(store, Today);
        UpdateReminder(store, Today.addDays(1));
        QVERIFY(MessageBox::shownMessages().isEmpty());
        // The store still reads, and its day is unchanged.
        QCOMPARE(storedText(store), Reminder::DateText(Today.addDays(-30)));
    }

    void aDayReadUnderAnotherLanguage_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("expected");
        // A day in another language's short format, with a four-digit year, is read whatever the
        // current language.
        QTest::newRow("German under English") << "26.11.2026"
                                              << "en_US" << QDate(2026, 11, 26);
        QTest::newRow("English under German") << "11/26/2026"
                                              << "de_DE" << QDate(2026, 11, 26);
        QTest::newRow("Japanese under German") << "2026/11/26"
                                               << "de_DE" << QDate(2026, 11, 26);
        QTest::newRow("English, two-digit year, under German") << "11/26/26"
                                                               << "de_DE" << QDate(2026, 11, 26);
        // 5 April (American) or 4 May (British): the latest that has been.
        QTest::newRow("either of two days") << "4/5/2026"
                                            << "de_DE" << QDate(2026, 5, 4);
        // Read as American, "12/11/2026" would be 11 December, a day after Today, so the British
        // 12 November is taken.
        QTest::newRow("either of two days, the later yet to come")
            << "12/11/2026"
            << "de_DE" << QDate(2026, 11, 12);
        QTest::newRow("no date in any language") << "next tuesday"
                                                 << "de_DE" << QDate();
    }
    void aDayReadUnderAnotherLanguage() {
        QFETCH(QString, text);
        QFETCH(QString, locale);
        QFETCH(QDate, expected);
        // The language is given outright, so the default locale plays no part.
        QCOMPARE(Reminder::ParseDateText(text, Today, QLocale(locale)), expected);
    }

    void absentKeyReadsEmpty() {
        SettingsStore store(appName);
        // An absent key reads as an empty string inside the optional, so an empty optional means
        // only that the store itself could not be read.
        QCOMPARE(store.read("Duration"), std::optional<QString>(QString()));
        // Equals signs, semicolons and quotes in a value come back unchanged.
        QVERIFY(store.write("Other", "value with = and ; and \"quotes\""));
        QCOMPARE(store.read("Other"), std::optional<QString>("value with = and ; and \"quotes\""));
        // Writing another key leaves the reminder's key absent.
        QCOMPARE(store.read("Duration"), std::optional<QString>(QString()));
    }
};

QTEST_MAIN(tst_shell_reminder)
#include "tst_shell_reminder.moc"
