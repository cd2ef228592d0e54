// The rules behind the rising sign input screen, checked without a window.
#include "ui/rising/RisingSignEntries.h"

#include <QtTest>

using namespace RisingSignEntries;

// Tests the three entry rules of RisingSignEntries as plain functions; QtTest runs each _data slot
// first to supply its slot's rows.
class RisingEntriesTest : public QObject {
    Q_OBJECT

private slots:
    void typedCharacters_data();
    void typedCharacters();
    void pastedTexts_data();
    void pastedTexts();
    void checksComeInOrder_data();
    void checksComeInOrder();
};

void RisingEntriesTest::typedCharacters_data() {
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("inserted"); // -1: refused
    // Lower-case letters come back as their capitals, and capitals pass unchanged.
    QTest::newRow("a") << int('a') << int('A');
    QTest::newRow("z") << int('z') << int('Z');
    QTest::newRow("A") << int('A') << int('A');
    QTest::newRow("Z") << int('Z') << int('Z');
    // Backspace, Enter and space pass unchanged, though tab is refused below.
    QTest::newRow("backspace") << 8 << 8;
    QTest::newRow("Enter") << 13 << 13;
    QTest::newRow("space") << 32 << 32;
    // The neighbours of the letter ranges.
    QTest::newRow("@") << int('@') << -1;
    QTest::newRow("[") << int('[') << -1;
    QTest::newRow("`") << int('`') << -1;
    QTest::newRow("{") << int('{') << -1;
    QTest::newRow("0") << int('0') << -1;
    QTest::newRow("tab") << 9 << -1;
    // Letters outside A to Z are refused too.
    QTest::newRow("sharp s") << 0xDF << -1;
    QTest::newRow("e acute") << 0xE9 << -1;
}

void RisingEntriesTest::typedCharacters() {
    QFETCH(int, typed);
    QFETCH(int, inserted);
    // Every typed value is below 0x100, so narrowing it to one UTF-16 unit loses nothing.
    const std::optional<QChar> result = NameKeyPress(QChar(char16_t(typed)));
    // An empty optional means refused and is mapped to -1, so one comparison covers both kinds of
    // row.
    QCOMPARE(result ? int(result->unicode()) : -1, inserted);
}

void RisingEntriesTest::pastedTexts_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<bool>("refused");
    // An accepted paste is upper-cased whole, with spaces kept in place.
    QTest::newRow("mixed case") << "van der Berg"
                                << "VAN DER BERG" << false;
    // Spaces alone are accepted here, and the name check below also takes a blank name as present.
    QTest::newRow("blanks only") << "   "
                                 << "   " << false;
    // One refused character refuses the whole paste, with no filtered part returned, so the
    // inserted column goes unused.
    QTest::newRow("tab") << "ann\tlee"
                         << "" << true;
    QTest::newRow("dot") << "J. Doe"
                         << "" << true;
    QTest::newRow("umlaut") << QStringLiteral("J\u00FCrgen") << "" << true;
}

void RisingEntriesTest::pastedTexts() {
    QFETCH(QString, pasted);
    QFETCH(QString, inserted);
    QFETCH(bool, refused);
    const std::optional<QString> result = NameFromPastedText(pasted);
    QCOMPARE(!result.has_value(), refused);
    if (result)
        QCOMPARE(*result, inserted);
}

void RisingEntriesTest::checksComeInOrder_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("problem"); // -1: accepted
    // The empty name is reported although the date is impossible too, so the name is checked
    // first.
    QTest::newRow("empty name before a bad date") << "" << 2 << 30 << int(EntryProblem::NoName);
    // A single space counts as a name, so the date check is reached.
    QTest::newRow("blank name, bad February day")
        << " " << 2 << 30 << int(EntryProblem::ImpossibleFebruaryDay);
    QTest::newRow("blank name, 31 November")
        << " " << 11 << 31 << int(EntryProblem::ThirtyFirstOfShortMonth);
    QTest::newRow("all good") << "ANN" << 12 << 31 << -1;
}

void RisingEntriesTest::checksComeInOrder() {
    QFETCH(QString, name);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, problem);
    const std::optional<EntryProblem> found = CheckEntries(name, month, day, 1999);
    QCOMPARE(found ? int(*found) : -1, problem);
}

QTEST_MAIN(RisingEntriesTest)
#include "tst_rising_entries.moc"
