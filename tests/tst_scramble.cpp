// Scrambling and the saved reading format, on every byte and on damaged input.
#include "common/ReadingFile.h"
#include "common/Records.h"
#include "common/Scramble.h"
#include "common/SingleByteText.h"

#include <QtTest>

using namespace zenthari;

// Runs without any application object, and each slot checks the scrambling or reading-file
// functions on its own; every _data slot feeds its rows to the slot of the same name.
class ScrambleTest : public QObject {
    Q_OBJECT

private slots:
    void everySingleByteCharacterRoundTripsOrDrops();
    void scrambledBytesAreNeverLineEnds();
    void textOutsideTheSetIsLeftOut();
    void scrambleKeepsOrder();
    void readingRoundTrip();
    void readingFileLayout();
    void readingFileReadRules_data();
    void readingFileReadRules();
    void whatNoReadingHoldsIsRefused_data();
    void whatNoReadingHoldsIsRefused();
    void readingFileBounds();
    void charactersAFileCannotKeep_data();
    void charactersAFileCannotKeep();
    void otherFieldsAreCheckedToo();
    void fileEnding_data();
    void fileEnding();
};

// Each of the 256 byte values is widened to UTF-8, and narrowing it back must give the same byte.
// Scrambling then moves the byte up by ScrambleOffset, and the unscramble step must restore the
// UTF-8 text exactly.
void ScrambleTest::everySingleByteCharacterRoundTripsOrDrops() {
    for (int code = 0; code <= 255; ++code) {
        const std::string byte(1, char(code));
        const std::string utf8 = FromSingleByte(byte);
        QCOMPARE(ToSingleByte(utf8), byte);
        const std::string scrambled = ScrambleText(utf8);
        // A byte whose shifted value would pass 255 gives an empty result rather than wrapping, so
        // that row skips the round-trip checks below.
        if (code + ScrambleOffset > 255) {
            QVERIFY2(scrambled.empty(), qPrintable(QString::number(code)));
            continue;
        }
        // The scrambled result is UTF-8 as well, so it is narrowed back to one byte before being
        // compared with the shifted code.
        QCOMPARE(ToSingleByte(scrambled), std::string(1, char(code + ScrambleOffset)));
        QCOMPARE(UnscrambleText(scrambled), utf8);
    }
}

// All 256 byte values go through ScrambleBytes in one string. No CR or LF may come out, because
// the reading file ends each field with CR LF, as readingFileLayout counts.
void ScrambleTest::scrambledBytesAreNeverLineEnds() {
    std::string all;
    for (int code = 0; code <= 255; ++code)
        all += char(code);
    for (char c : ScrambleBytes(all))
        QVERIFY(c != '\r' && c != '\n');
    // Printable ASCII stays printable single-byte text.
    for (int code = 32; code <= 126; ++code) {
        // Each printable ASCII character maps to exactly one byte of 32 or more, never a control
        // byte.
        const std::string out = ScrambleBytes(std::string(1, char(code)));
        QCOMPARE(out.size(), size_t(1));
        QVERIFY(static_cast<unsigned char>(out[0]) >= 32);
    }
    // Unscrambling drops what lies below the offset.
    QCOMPARE(UnscrambleBytes(std::string("\x01\x0d\x0e", 3)), std::string(1, '\0'));
}

// Characters with no single-byte form, or whose shift would pass 255, are dropped silently. Their
// neighbours survive in their original order.
void ScrambleTest::textOutsideTheSetIsLeftOut() {
    // "€" and "’" are in Windows-1252; "Ω" and an emoji are not; "ÿ" is pushed past 255.
    QCOMPARE(UnscrambleText(ScrambleText("A€’B")), std::string("A€’B"));
    QCOMPARE(UnscrambleText(ScrambleText("AΩB😀C")), std::string("ABC"));
    QCOMPARE(UnscrambleText(ScrambleText("JÿRGEN")), std::string("JRGEN"));
    // Empty input gives empty output, not a failure.
    QCOMPARE(ScrambleText(""), std::string());
    // Malformed UTF-8 is skipped, not fatal.
    QCOMPARE(ToSingleByte(std::string("a\xff\xc3z", 4)), std::string("az"));
}

// Each byte is shifted on its own, so "AB" becomes its two shifted letters in the same order.
void ScrambleTest::scrambleKeepsOrder() {
    const std::string expected{char('A' + ScrambleOffset), char('B' + ScrambleOffset)};
    QCOMPARE(ScrambleBytes("AB"), expected);
    // Neither key nor value reads as itself once scrambled.
    QVERIFY(ScrambleText("Duration").find("Duration") == std::string::npos);
}

namespace {
// Fills the fifteen fields with sample values, including accented letters, so encoding has to
// narrow them to single bytes and decoding has to widen them back.
ReadingRecord sampleReading() {
    ReadingRecord r;
    r.Name = "ANNA MARÍA";
    r.Month = "März";
    r.Day = "15";
    r.Year = "1950";
    r.Hour = "10";
    r.Minute = "30";
    r.Second = "59";
    r.LongitudeDegrees = "73";
    r.LongitudeMinutes = "51";
    r.LongitudeSeconds = "0";
    r.LongitudeDirection = "East";
    r.LatitudeDegrees = "18";
    r.LatitudeMinutes = "31";
    r.LatitudeSeconds = "12";
    r.LatitudeDirection = "South";
    return r;
}
} // namespace

// Encoding and then decoding must reproduce the record exactly.
void ScrambleTest::readingRoundTrip() {
    const ReadingRecord reading = sampleReading();
    QVERIFY(DecodeReadingFile(EncodeReadingFile(reading)) == reading);
    // Lines appended after the fifteenth change nothing, whatever they hold.
    QVERIFY(DecodeReadingFile(EncodeReadingFile(reading) + "more\r\nlines\r\n") == reading);
    // A hundred NUL bytes after the last field are ignored, although a NUL on a field's line is
    // refused (see the "NUL" row).
    QVERIFY(DecodeReadingFile(EncodeReadingFile(reading) + std::string(100, '\0')) == reading);
}

// Counts CR LF pairs to check that there is one line per field and that the file ends with CR LF.
// A lone CR in the middle would fail the pair check.
void ScrambleTest::readingFileLayout() {
    const std::string bytes = EncodeReadingFile(sampleReading());
    QVERIFY(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n");
    int lines = 0;
    for (size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            QCOMPARE(bytes[i + 1], '\n');
            ++lines;
        }
    }
    QCOMPARE(lines, ReadingFieldCount);
    // The plain word "East" must not appear anywhere, which shows that values are stored
    // scrambled.
    QVERIFY(bytes.find("East") == std::string::npos);
    // One byte per character: "MARÍA" keeps its accented letter as a single byte.
    QCOMPARE(bytes.substr(0, bytes.find('\r')).size(), sampleReading().Name.size() - 1);
}

// Each row pairs raw bytes with the fields expected back in order. Fields past the listed ones
// must decode as empty strings.
void ScrambleTest::readingFileReadRules_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("fields");
    auto scrambled = [](const char* text) {
        return QByteArray::fromStdString(ScrambleBytes(text));
    };
    // Forty bare CRs are forty empty lines, and they decode to an all-empty record rather than a
    // fault.
    QTest::newRow("only CRs") << QByteArray(40, '\r') << QStringList();
    // One empty line is still a reading. Only a zero-byte file is the Empty fault.
    QTest::newRow("one empty line") << QByteArray("\r\n") << QStringList();
    QTest::newRow("three lines") << scrambled("ANNA") + "\r\n" + scrambled("May") + "\r\n" +
                                        scrambled("7") + "\r\n"
                                 << QStringList{"ANNA", "May", "7"};
    // A last line without its CR LF still counts as a field.
    QTest::newRow("last line without its end")
        << scrambled("ANNA") + "\r\n" + scrambled("May") << QStringList{"ANNA", "May"};
    // A bare CR ends a line just as CR LF does, so "A" and "B" become two fields.
    QTest::newRow("CR alone ends a line")
        << scrambled("A") + "\r" + scrambled("B") << QStringList{"A", "B"};
    // The text is narrowed to single bytes before scrambling, and it must widen back to the same
    // accented letters and euro sign.
    QTest::newRow("accented letters and the euro sign")
        << QByteArray::fromStdString(ScrambleBytes(ToSingleByte("Ren\u00e9e \u20ac")))
        << QStringList{"Ren\u00e9e \u20ac"};
}

// Walks every field through ReadingFields. Index i is compared with row entry i, or with an empty
// string once the row runs out.
void ScrambleTest::readingFileReadRules() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, fields);
    const std::optional<ReadingRecord> reading =
        DecodeReadingFile(std::string_view(bytes.constData(), size_t(bytes.size())));
    QVERIFY(reading);
    const auto all = ReadingFields(*reading);
    for (int i = 0; i < ReadingFieldCount; ++i)
        QCOMPARE(QString::fromStdString(*all[i]), i < fields.size() ? fields[i] : QString());
}

// Each row gives the fault kind and the line the decoder must report: 1 for the first line, 0 for
// an empty file. Kinds are stored and compared as int.
void ScrambleTest::whatNoReadingHoldsIsRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("line");
    const QByteArray name = QByteArray::fromStdString(ScrambleBytes("Asha")) + "\r\n";
    using Kind = ReadingFileFault::Kind;
    QTest::newRow("empty file") << QByteArray() << int(Kind::Empty) << 0;
    // An LF not preceded by CR is refused as a foreign byte, not taken as a line end.
    QTest::newRow("LF alone") << QByteArray(name + "a\nb\r\n") << int(Kind::ForeignByte) << 2;
    QTest::newRow("NUL") << QByteArray(name + QByteArray(1, '\0')) << int(Kind::ForeignByte) << 2;
    QTest::newRow("byte below the offset")
        << QByteArray(name + QByteArray(1, char(ScrambleOffset - 2))) << int(Kind::ForeignByte)
        << 2;
    // Scrambled control characters: a tab, and a blank of a text file read as a reading.
    QTest::newRow("scrambled tab")
        << QByteArray(1, char('\t' + ScrambleOffset)) << int(Kind::ForeignByte) << 1;
    // Unscrambled text fails on its first line, because its bytes, once unscrambled, are
    // characters no reading holds.
    QTest::newRow("plain text") << QByteArray("Asha Rao\r\n") << int(Kind::ForeignByte) << 1;
    QTest::newRow("scrambled DEL")
        << QByteArray(1, char(0x7f + ScrambleOffset)) << int(Kind::ForeignByte) << 1;
    // Fourteen good lines and a stray byte show that the fifteenth line is still checked.
    QTest::newRow("byte on the 15th line")
        << QByteArray(name.repeated(14) + "\x01") << int(Kind::ForeignByte) << 15;
    // One byte over MaxReadingLineBytes is refused as LineTooLong, even though every byte is a
    // valid scrambled letter.
    QTest::newRow("line longer than any field")
        << QByteArray(name + QByteArray(qsizetype(MaxReadingLineBytes) + 1, 'a' + ScrambleOffset))
        << int(Kind::LineTooLong) << 2;
    QTest::newRow("zeros without end")
        << QByteArray(3 * 1024 * 1024, '\0') << int(Kind::LineTooLong) << 1;
}

// On refusal the decoder returns an empty optional and fills the fault it is given.
void ScrambleTest::whatNoReadingHoldsIsRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(int, line);
    ReadingFileFault fault;
    QVERIFY(!DecodeReadingFile(std::string_view(bytes.constData(), size_t(bytes.size())), &fault));
    QCOMPARE(int(fault.kind), kind);
    QCOMPARE(fault.line, line);
}

// A line of exactly MaxReadingLineBytes is accepted. Its following line still decodes, so the
// bound is inclusive.
void ScrambleTest::readingFileBounds() {
    // The longest line a writer makes reads whole.
    std::string longest(MaxReadingLineBytes, char('A' + ScrambleOffset));
    longest += "\r\n" + ScrambleBytes("May") + "\r\n";
    const std::optional<ReadingRecord> reading = DecodeReadingFile(longest);
    QVERIFY(reading);
    QCOMPARE(reading->Name.size(), MaxReadingLineBytes);
    QCOMPARE(reading->Month, std::string("May"));
    // Past the whole-file bound nothing more is read.
    std::string tooLong(MaxReadingFileBytes, '\r');
    tooLong += ScrambleBytes("X");
    QVERIFY(DecodeReadingFile(tooLong) == ReadingRecord{});
}

// Each row: a name, the characters a file cannot keep of it (blank-separated), and the name as a
// file keeps it.
void ScrambleTest::charactersAFileCannotKeep_data() {
    // The nameLost column says whether NameWouldBeLost must report the name as gone.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("lost");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("nameLost");
    QTest::newRow("all kept") << QStringLiteral("Ren\u00e9e \u00c6sa \u20ac") << QStringList()
                              << QStringLiteral("Ren\u00e9e \u00c6sa \u20ac") << false;
    // ü and ø are pushed past 255 by the scrambling; å is kept.
    QTest::newRow("pushed past 255")
        << QStringLiteral("J\u00fcrgen M\u00fcller-S\u00f8nderg\u00e5rd")
        << QStringList{QStringLiteral("\u00fc"), QStringLiteral("\u00f8")}
        << QStringLiteral("Jrgen Mller-Sndergård") << false;
    // All three lost letters are reported in order, and only "d" is kept.
    QTest::newRow("outside the set")
        << QStringLiteral("\u0141\u00f3d\u017a")
        << QStringList{QStringLiteral("\u0141"), QStringLiteral("\u00f3"), QStringLiteral("\u017a")}
        << QStringLiteral("d") << false;
    // Only the blank survives, and because characters were lost, the name counts as lost.
    QTest::newRow("nothing left") << QStringLiteral("\u5c71\u7530 \u592a\u90ce")
                                  << QStringList{QStringLiteral("\u5c71"), QStringLiteral("\u7530"),
                                                 QStringLiteral("\u592a"), QStringLiteral("\u90ce")}
                                  << QStringLiteral(" ") << true;
    // A tab narrows to one byte but is still reported, matching the decoder's refusal of a
    // scrambled tab.
    QTest::newRow("a pasted tab") << QStringLiteral("Asha\tRao") << QStringList{"\t"}
                                  << QStringLiteral("AshaRao") << false;
    QTest::newRow("an emoji") << QStringLiteral("Asha \U0001F600") << QStringList{"\U0001F600"}
                              << QStringLiteral("Asha ") << false;
}

// Only the name is changed, so at most one entry may appear, for field 0. Its kept text is then
// checked against a real encode and decode.
void ScrambleTest::charactersAFileCannotKeep() {
    QFETCH(QString, name);
    QFETCH(QStringList, lost);
    QFETCH(QString, kept);
    QFETCH(bool, nameLost);
    ReadingRecord reading = sampleReading();
    reading.Name = name.toStdString();
    const std::vector<UnkeptCharacters> found = CharactersFileCannotKeep(reading);
    if (lost.isEmpty()) {
        QVERIFY(found.empty());
    } else {
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(found[0].field, std::size_t(0));
        QStringList characters;
        for (const std::string& c : found[0].characters)
            characters << QString::fromStdString(c);
        QCOMPARE(characters, lost);
        QCOMPARE(QString::fromStdString(found[0].kept), kept);
    }
    // Checked on every row, including rows where nothing is lost.
    QCOMPARE(NameWouldBeLost(reading), nameLost);
    // What the check says is kept is exactly what the file gives back.
    const std::optional<ReadingRecord> back = DecodeReadingFile(EncodeReadingFile(reading));
    QVERIFY(back);
    QCOMPARE(QString::fromStdString(back->Name), kept);
    // The month has no losses and must come back unchanged.
    QCOMPARE(back->Month, reading.Month);
}

// All four Cyrillic letters of the month are lost, so its kept text is empty. The superscript one
// has a single-byte form, so only one field is reported.
void ScrambleTest::otherFieldsAreCheckedToo() {
    ReadingRecord reading = sampleReading();
    reading.Month = "\u041c\u0430\u0440\u0442"; // a month name in Russian
    reading.LatitudeDegrees = "1\u00b9";        // superscript one: kept
    const std::vector<UnkeptCharacters> found = CharactersFileCannotKeep(reading);
    QCOMPARE(found.size(), std::size_t(1));
    QCOMPARE(std::string(ReadingFieldTable[found[0].field].name), std::string("Month"));
    QCOMPARE(found[0].characters.size(), std::size_t(4));
    QVERIFY(found[0].kept.empty());
    // Only the name counts for a reading saved without its person.
    QVERIFY(!NameWouldBeLost(reading));
    // A name made only of blanks loses no characters, so it is not reported. Compare the "nothing
    // left" row, where the blank is what remains after losses.
    reading.Name = "   ";
    QVERIFY(!NameWouldBeLost(reading));
}

// Only the exact lowercase ending "ved" is accepted. A path without the dot still passes, case
// variants fail, and a two-character string is refused.
void ScrambleTest::fileEnding_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("ved") << "/tmp/reading.ved" << true;
    QTest::newRow("no dot") << "/tmp/readingved" << true;
    QTest::newRow("upper case") << "/tmp/reading.VED" << false;
    QTest::newRow("mixed case") << "/tmp/reading.Ved" << false;
    QTest::newRow("other") << "/tmp/reading.txt" << false;
    QTest::newRow("short") << "ed" << false;
}

void ScrambleTest::fileEnding() {
    QFETCH(QString, path);
    QFETCH(bool, accepted);
    QCOMPARE(HasReadingFileEnding(path.toStdString()), accepted);
}

// Builds a main() with no application object, since nothing here needs an event loop.
QTEST_APPLESS_MAIN(ScrambleTest)
#include "tst_scramble.moc"
