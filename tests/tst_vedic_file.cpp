// Saved readings through the real screens: written with WriteReadingFile, opened with
// "Open Previously Saved Reading", and damaged or hostile files that must never crash or hang.
#include "tests/tst_vedic_support.h"

#include "io/ReadingFileIO.h"
#include "io/RecentReadings.h"
#include "ui/shared/FileDialog.h"

#include "common/ReadingFile.h"
#include "common/Records.h"
#include "common/Scramble.h"
#include "core/Lagna.h"
#include "core/LagnaInformation.h"
#include "core/SignCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace VedicTest;
using zenthari::ReadingRecord;

namespace {
// Builds file bytes straight from the encoder rather than through WriteReadingFile, so a test can
// append to, cut or alter them before they reach disk with writeBytes.
QByteArray bytesOf(const ReadingRecord& reading) {
    return QByteArray::fromStdString(zenthari::EncodeReadingFile(reading));
}

// QVERIFY and QCOMPARE return only from this helper on failure; the failure is still recorded, but
// the calling test goes on to its own checks.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Returns an empty array when the file cannot be opened, so a later comparison with expected bytes
// fails instead of the helper stopping the test.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Fifteen string fields, one per line of the saved file. West and South select optLong_1 and
// optLat_1, and this date, time and place calculate to Vrishabha, as the round-trip and
// straight-open tests check.
ReadingRecord sampleReading() {
    ReadingRecord r;
    r.Name = "Chloé Asha";
    r.Month = "March";
    r.Day = "15";
    r.Year = "1975";
    r.Hour = "10";
    r.Minute = "30";
    r.Second = "45";
    r.LongitudeDegrees = "73";
    r.LongitudeMinutes = "51";
    r.LongitudeSeconds = "20";
    r.LongitudeDirection = "West";
    r.LatitudeDegrees = "18";
    r.LatitudeMinutes = "31";
    r.LatitudeSeconds = "2";
    r.LatitudeDirection = "South";
    return r;
}
} // namespace

// Each test slot gets a freshly opened entry screen from init, and cleanup closes every calculator
// screen after it; tests that need a clean screen midway call cleanup and init or openCalculator
// themselves.
class VedicFileTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveThenOpenRestoresTheReading();
    void calculatorOpensReadingStraightIntoItsResult();
    void extraLinesAreNotRead();
    void threeLineFileStopsAtLongitude();
    void monthOfAnotherLanguage_data();
    void monthOfAnotherLanguage();
    void emptyMonthKeepsTheSelection();
    void charactersTheFileCannotHoldAreDropped_data();
    void charactersTheFileCannotHoldAreDropped();
    void cancelChangesNothing();
    void wrongEndingIsRefused_data();
    void wrongEndingIsRefused();
    void hostileFiles_data();
    void hostileFiles();
    void randomBytesNeverCrash();
    void storedNonDigitsStayEditable();
    void writeFailuresLeaveExistingFiles();

private:
    // Every file lives in the one temporary folder, so names reused across tests, such as
    // "month.ved", are simply overwritten.
    QString pathFor(const QString& name) const { return dir.filePath(name); }
    // Drives the real Open button with a file name queued for the dialog; settle lets the screens
    // finish reacting before the caller checks them.
    void open(const QString& path);

    // Created once for the whole run; QTemporaryDir removes it and its contents when the test
    // object is destroyed.
    QTemporaryDir dir;
    // Reassigned by init and by tests that reopen the calculator, so it always points at the entry
    // screen currently in use.
    frmVedicAscendantMain* input = nullptr;
};

// US English is the default so month lists show English names; monthOfAnotherLanguage changes it
// per row and sets it back right after opening.
void VedicFileTest::initTestCase() {
    TestSupport::isolate();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(dir.isValid());
    mainWindow();
}

void VedicFileTest::init() {
    input = openCalculator();
    QVERIFY(input);
    // Clearing here means each test sees only the messages its own steps caused.
    MessageBox::clearShownMessages();
}

void VedicFileTest::cleanup() {
    TestSupport::existingMainWindow()->CloseCalculatorScreens();
    settle();
}

// An empty path is what cancelChangesNothing queues.
void VedicFileTest::open(const QString& path) {
    FileDialog::setNextFileName(path);
    QTest::mouseClick(control<QPushButton>(input, "cmdOpen"), Qt::LeftButton);
    settle();
    // The queued name must have been taken, which shows the button really asked the dialog for a
    // file.
    QVERIFY(!FileDialog::hasQueuedFileName());
}

void VedicFileTest::saveThenOpenRestoresTheReading() {
    // A reading calculated on the screen, then saved as the report's Save does.
    const ReadingRecord sample = sampleReading();
    input->ShowReading(sample);
    // Blanks around the name are typed on purpose; the next checks show that the calculated
    // reading holds the trimmed name.
    control<QLineEdit>(input, "txtName")->setText(QStringLiteral("  Chloé Asha  "));
    QVERIFY(calculate(input));
    QVERIFY(zenthari::CurrentReading == sample);
    const QString vedic =
        QString::fromStdString(zenthari::modLagnaInformation::LagnaInformation.VedicName);
    QCOMPARE(vedic, QStringLiteral("Vrishabha"));

    const QString path = pathFor("round-trip.ved");
    QString error;
    QVERIFY2(ReadingFileIO::WriteReadingFile(path, zenthari::CurrentReading, &error),
             qPrintable(error));
    const QByteArray bytes = readBytes(path);
    // One CRLF per field: fifteen fields give fifteen line endings, the last one ending the file.
    QCOMPARE(bytes.count("\r\n"), 15);
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(!bytes.contains("Chlo")); // scrambled, not plain text
    // Nowhere are two LF bytes adjacent, so lines are not ended with doubled or lone LF endings
    // between fields.
    QVERIFY(!bytes.contains('\n' + QByteArray("\n")));

    // A fresh screen with other entries; the place boxes are not part of the file.
    cleanup();
    input = openCalculator();
    // Resetting the current reading and filling the result for another sign means the later
    // comparisons can only pass if the values came from the file.
    zenthari::CurrentReading = {};
    zenthari::modLagnaInformation::FillLagnaInformation("Kanya");
    // The place boxes get values of their own; since the file holds no place, they must survive
    // the open unchanged.
    control<QLineEdit>(input, "txtMCity")->setText(QStringLiteral("Pune"));
    control<QLineEdit>(input, "txtMCountry")->setText(QStringLiteral("India"));
    open(path);

    // The dialog records the options it was last shown with, so the title, filter and suffix the
    // Open button asks for can be checked.
    const FileDialog::Options options = FileDialog::lastOptions();
    QCOMPARE(options.title, QStringLiteral("Select the source file"));
    QCOMPARE(options.filter, QStringLiteral("ZT Free Vedic Ascendant (*.ved)"));
    QCOMPARE(options.defaultSuffix, QStringLiteral("ved"));
    // The reading opened is the newest of the recent readings.
    QCOMPARE(RecentReadings::Readings().value(0), path);

    QVERIFY(MessageBox::shownMessages().isEmpty());
    frmVedicAscendantResult* result = TestSupport::vedicResult();
    QVERIFY(result);
    QVERIFY(result->isScreenVisible());
    // A readable file goes straight to the result; the entry screen is filled but hidden behind
    // it.
    QVERIFY(!input->isScreenVisible());
    QCOMPARE(control<QLabel>(result, "lblVedicName")->text(), vedic);
    QVERIFY(zenthari::CurrentReading == sample);

    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QStringLiteral("Chloé Asha"));
    QCOMPARE(control<QComboBox>(input, "cboMonth")->currentText(), QStringLiteral("March"));
    QCOMPARE(control<QComboBox>(input, "cboDate")->currentText(), QStringLiteral("15"));
    QCOMPARE(control<QComboBox>(input, "cboYear")->currentText(), QStringLiteral("1975"));
    QCOMPARE(control<QComboBox>(input, "cboHH")->currentText(), QStringLiteral("10"));
    QCOMPARE(control<QComboBox>(input, "cboMM")->currentText(), QStringLiteral("30"));
    QCOMPARE(control<QComboBox>(input, "cboSS")->currentText(), QStringLiteral("45"));
    QCOMPARE(control<QLineEdit>(input, "txtLonD")->text(), QStringLiteral("73"));
    QCOMPARE(control<QLineEdit>(input, "txtLonM")->text(), QStringLiteral("51"));
    QCOMPARE(control<QLineEdit>(input, "txtLonS")->text(), QStringLiteral("20"));
    QVERIFY(control<QRadioButton>(input, "optLong_1")->isChecked());
    QCOMPARE(control<QLineEdit>(input, "txtLatD")->text(), QStringLiteral("18"));
    QCOMPARE(control<QLineEdit>(input, "txtLatM")->text(), QStringLiteral("31"));
    QCOMPARE(control<QLineEdit>(input, "txtLatS")->text(), QStringLiteral("2"));
    QVERIFY(control<QRadioButton>(input, "optLat_1")->isChecked());
    // State was never typed on this screen and stays empty; the file does not touch any place box.
    QCOMPARE(control<QLineEdit>(input, "txtMCity")->text(), QStringLiteral("Pune"));
    QCOMPARE(control<QLineEdit>(input, "txtMState")->text(), QString());
    QCOMPARE(control<QLineEdit>(input, "txtMCountry")->text(), QStringLiteral("India"));

    // Saving again over the same file gives the same bytes.
    QVERIFY(ReadingFileIO::WriteReadingFile(path, zenthari::CurrentReading, nullptr));
    // Encoding is deterministic: the same reading written again gives byte-for-byte the same file.
    QCOMPARE(readBytes(path), bytes);
}

// With nothing of the calculator open, a reading handed to it opens straight into its result;
// the entries wait behind it for Back, and a file it cannot read is refused over the entries.
void VedicFileTest::calculatorOpensReadingStraightIntoItsResult() {
    frmMDI* main = TestSupport::existingMainWindow();
    // Closing every calculator screen brings back the welcome panel, so OpenReading is exercised
    // with no calculator screen present.
    main->CloseCalculatorScreens();
    settle();
    QVERIFY(main->isWelcomePanelVisible());
    QVERIFY(!TestSupport::vedicInput());
    const QString path = pathFor("straight.ved");
    writeBytes(path, bytesOf(sampleReading()));

    VedicCalculator* calculator = TestSupport::vedicCalculator();
    // Called directly, with no file dialog; the calculator must create its own screens to show the
    // reading.
    calculator->OpenReading(path);
    settle();
    QVERIFY(MessageBox::shownMessages().isEmpty());
    frmVedicAscendantResult* result = calculator->result();
    QVERIFY(result);
    QVERIFY(result->isScreenVisible());
    QCOMPARE(main->currentScreen(), result);
    QVERIFY(!main->isWelcomePanelVisible());
    QCOMPARE(control<QLabel>(result, "lblVedicName")->text(), QStringLiteral("Vrishabha"));
    QVERIFY(zenthari::CurrentReading == sampleReading());
    QCOMPARE(zenthari::modLagnaInformation::LagnaInformation.VedicName, "Vrishabha");
    // The entry screen is created along with the result but kept hidden.
    frmVedicAscendantMain* entries = calculator->input();
    QVERIFY(entries);
    QVERIFY(!entries->isScreenVisible());

    // Back destroys the result and shows the same entry object again, already filled from the
    // file.
    QTest::mouseClick(control<QPushButton>(result, "cmdBack"), Qt::LeftButton);
    settle();
    QVERIFY(!calculator->result());
    QCOMPARE(calculator->input(), entries);
    QVERIFY(entries->isScreenVisible());
    QCOMPARE(control<QLineEdit>(entries, "txtName")->text(), QStringLiteral("Chloé Asha"));

    // Not a reading: nothing is calculated, and the person learns why over the entries.
    main->CloseCalculatorScreens();
    settle();
    const QString bad = pathFor("straight-bad.ved");
    // Sixty-four zero bytes cannot be read as a reading, so only a refusal message is expected.
    writeBytes(bad, QByteArray(64, '\0'));
    calculator->OpenReading(bad);
    settle();
    QCOMPARE(MessageBox::shownMessages().size(), 1);
    // The message names the file in native separators, which on some platforms differ from the
    // path as given.
    QVERIFY(MessageBox::shownMessages().first().text.contains(QDir::toNativeSeparators(bad)));
    QVERIFY(!calculator->result());
    QVERIFY(calculator->input() && calculator->input()->isScreenVisible());
}

void VedicFileTest::extraLinesAreNotRead() {
    const QString path = pathFor("extra.ved");
    // Text after the fifteenth line, including a lone CR and an unterminated last line, is
    // ignored: the reading is exactly the sample.
    writeBytes(path, bytesOf(sampleReading()) + "more\r\nlines\r\n\r\nafter\rthe end");
    open(path);
    QVERIFY(MessageBox::shownMessages().isEmpty());
    QVERIFY(TestSupport::vedicResult());
    QVERIFY(zenthari::CurrentReading == sampleReading());
    QCOMPARE(control<QLabel>(TestSupport::vedicResult(), "lblVedicName")->text(),
             QStringLiteral("Vrishabha"));
}

void VedicFileTest::threeLineFileStopsAtLongitude() {
    QByteArray bytes = bytesOf(sampleReading());
    int end = 0;
    // Each step moves past one more CRLF; after three steps end sits just after the Day line. For
    // example, a 10-byte name line ends at index 10 and end becomes 12.
    for (int line = 0; line < 3; ++line)
        end = bytes.indexOf("\r\n", end) + 2;
    const QString path = pathFor("three.ved");
    // Only Name, Month and Day are kept; Year and every field after it are missing.
    writeBytes(path, bytes.left(end));

    // Screen values chosen to differ from the sample, so the checks can tell which fields came
    // from the file.
    Birth before;
    before.month = 5;
    before.day = 3;
    before.year = 1990;
    before.hour = 7;
    before.minute = 8;
    before.second = 9;
    enter(input, before);
    open(path);

    // Year, hour, minute and second keep the screen's values, so the first entry that fails is the
    // longitude degree, left empty.
    QCOMPARE(shownTexts(), QStringList{"Please Enter Degree of Longitude"});
    QVERIFY(!TestSupport::vedicResult());
    QVERIFY(input->isScreenVisible());
    // QTRY_COMPARE waits, since focus may move only after pending events are handled.
    QTRY_COMPARE(QApplication::focusWidget(),
                 static_cast<QWidget*>(control<QLineEdit>(input, "txtLonD")));
    // Name, month and day come from the file; the combos for missing lines keep what was entered,
    // while every coordinate box is emptied.
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QStringLiteral("Chloé Asha"));
    QCOMPARE(control<QComboBox>(input, "cboMonth")->currentText(), QStringLiteral("March"));
    QCOMPARE(control<QComboBox>(input, "cboDate")->currentText(), QStringLiteral("15"));
    QCOMPARE(control<QComboBox>(input, "cboYear")->currentText(), QStringLiteral("1990"));
    QCOMPARE(control<QComboBox>(input, "cboHH")->currentText(), QStringLiteral("7"));
    QCOMPARE(control<QComboBox>(input, "cboMM")->currentText(), QStringLiteral("8"));
    QCOMPARE(control<QComboBox>(input, "cboSS")->currentText(), QStringLiteral("9"));
    for (QLineEdit* box :
         {control<QLineEdit>(input, "txtLonD"), control<QLineEdit>(input, "txtLonM"),
          control<QLineEdit>(input, "txtLonS"), control<QLineEdit>(input, "txtLatD"),
          control<QLineEdit>(input, "txtLatM"), control<QLineEdit>(input, "txtLatS")})
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    QVERIFY(control<QRadioButton>(input, "optLong_1")->isChecked());
    QVERIFY(control<QRadioButton>(input, "optLat_1")->isChecked());
}

// Each row names the language of the month list when the file is opened, the month as saved, and
// the month number expected to be selected.
void VedicFileTest::monthOfAnotherLanguage_data() {
    QTest::addColumn<QLocale::Language>("listLanguage");
    QTest::addColumn<QString>("month"); // as the reading held it when it was saved
    QTest::addColumn<int>("shown");     // the month the list then shows, 0 when unreadable
    const QString august = QStringLiteral("ao\u00fbt");
    // The file cannot hold the "\u00fb": it comes back as "aot", a name of no month as it stands.
    QTest::newRow("French August, opened under French") << QLocale::French << august << 8;
    QTest::newRow("French August, opened under English") << QLocale::English << august << 8;
    QTest::newRow("English reading opened under German")
        << QLocale::German << QStringLiteral("March") << 3;
    QTest::newRow("German reading opened under English")
        << QLocale::English << QStringLiteral("M\u00e4rz") << 3;
    // "listopad" is October in Croatian and November in Czech: only the user's own language can
    // say which.
    QTest::newRow("name of two months, opened under Czech")
        << QLocale::Czech << QStringLiteral("listopad") << 11;
    // Without a Czech list the name matches more than one language's month, so nothing is chosen.
    QTest::newRow("name of two months, opened under English")
        << QLocale::English << QStringLiteral("listopad") << 0;
    QTest::newRow("month no language knows") << QLocale::English << QStringLiteral("Smarch") << 0;
    // A trailing blank makes the name match no month, so no trimming is done on the month before
    // lookup.
    QTest::newRow("blank after the name") << QLocale::English << QStringLiteral("March ") << 0;
}

// A month that the list does not hold is looked for in every language, also in the form the
// file keeps; the reading is calculated with the month found. When no language knows it, the
// program says which month it could not read and calculates nothing: the list keeps its
// selection for the person to choose.
void VedicFileTest::monthOfAnotherLanguage() {
    QFETCH(QLocale::Language, listLanguage);
    QFETCH(QString, month);
    QFETCH(int, shown);
    // The default locale must be set before the screen is rebuilt by cleanup and init, since the
    // new month list takes its names from it.
    QLocale::setDefault(QLocale(listLanguage));
    cleanup();
    init();
    auto* months = input->findChild<QComboBox*>(QStringLiteral("cboMonth"));
    QVERIFY(months);
    // Confirms the list really uses the row's language before the file is opened.
    QCOMPARE(months->itemText(0), QLocale().standaloneMonthName(1));
    months->setCurrentIndex(0); // January, where a new screen starts

    ReadingRecord reading = sampleReading();
    reading.Month = month.toStdString();
    const QString path = pathFor("month.ved");
    QVERIFY(ReadingFileIO::WriteReadingFile(path, reading, nullptr));
    open(path);
    // Restored before any check that can return early, so a failing row does not leave later tests
    // under another language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    if (shown == 0) {
        QCOMPARE(MessageBox::shownMessages().size(), 1);
        const MessageBox::Shown& message = MessageBox::shownMessages().constFirst();
        QCOMPARE(message.title, QStringLiteral("Zenthari"));
        QCOMPARE(message.icon, MessageBox::Icon::Warning);
        // The message quotes the month as saved and names the file by its name alone, not its full
        // path.
        QCOMPARE(message.text,
                 QStringLiteral("The month \"%1\" in the saved reading month.ved could not be "
                                "read, so the reading was not calculated. Choose the month of "
                                "birth in the list, then press \"Find My Vedic Ascendant\".")
                     .arg(month));
        QVERIFY(!TestSupport::vedicResult());
        QVERIFY(input->isScreenVisible());
        // Index 0 is January, set above; an unreadable month leaves the selection alone.
        QCOMPARE(months->currentIndex(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(months));
        // The rest of the reading is there to calculate once a month is chosen.
        QCOMPARE(input->findChild<QLineEdit*>(QStringLiteral("txtName"))->text(),
                 QStringLiteral("Chlo\u00e9 Asha"));
        return;
    }
    QVERIFY(MessageBox::shownMessages().isEmpty());
    // Month numbers are 1-based and list indexes 0-based, so March, month 3, is index 2.
    QCOMPARE(months->currentIndex(), shown - 1);
    QVERIFY(TestSupport::vedicResult());
    QCOMPARE(QString::fromStdString(zenthari::CurrentReading.Month), months->currentText());
    // The sign of that month, not of the one the list showed before.
    const auto sign = zenthari::ComputeLagnaSign(shown, 15, 10, 30);
    QCOMPARE(QString::fromStdString(zenthari::modLagnaInformation::LagnaInformation.VedicName),
             QString::fromUtf8(zenthari::VedicSignNames[std::size_t(sign)].data()));
    // January gives another sign, so a result calculated with the old selection would have failed
    // the previous comparison.
    QVERIFY(sign != zenthari::ComputeLagnaSign(1, 15, 10, 30));
}

// An empty month line is not reported: the list keeps July and the reading is calculated with it,
// unlike a month that could not be read.
void VedicFileTest::emptyMonthKeepsTheSelection() {
    ReadingRecord reading = sampleReading();
    reading.Month.clear();
    const QString path = pathFor("month.ved");
    writeBytes(path, bytesOf(reading));
    auto* months = input->findChild<QComboBox*>(QStringLiteral("cboMonth"));
    months->setCurrentIndex(6); // July
    open(path);
    QVERIFY(MessageBox::shownMessages().isEmpty());
    QCOMPARE(months->currentText(), QStringLiteral("July"));
    QCOMPARE(QString::fromStdString(zenthari::CurrentReading.Month), QStringLiteral("July"));
}

// Rows give a name and what the screen shows after it is saved and opened.
void VedicFileTest::charactersTheFileCannotHoldAreDropped_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("comesBack");
    QTest::newRow("y with diaeresis") << QStringLiteral("Zo\u00ffe") << "Zoe";
    // The Greek letter is dropped but the blank before it stays, so the name comes back with a
    // trailing blank.
    QTest::newRow("Greek") << QStringLiteral("Ana \u03a9") << "Ana ";
    QTest::newRow("accents that fit")
        << QStringLiteral("Ren\u00e9e \u00c6") << QStringLiteral("Ren\u00e9e \u00c6");
}

void VedicFileTest::charactersTheFileCannotHoldAreDropped() {
    QFETCH(QString, name);
    QFETCH(QString, comesBack);
    ReadingRecord reading = sampleReading();
    reading.Name = name.toStdString();
    const QString path = pathFor("name.ved");
    QVERIFY(ReadingFileIO::WriteReadingFile(path, reading, nullptr));
    open(path);
    QVERIFY(MessageBox::shownMessages().isEmpty());
    // The name from the file is shown as read, with no trimming, unlike a name typed and
    // calculated.
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), comesBack);
    QVERIFY(TestSupport::vedicResult());
}

void VedicFileTest::cancelChangesNothing() {
    // Entries set before cancelling must all survive, showing that a cancelled dialog reads
    // nothing.
    control<QLineEdit>(input, "txtName")->setText(QStringLiteral("Asha"));
    control<QComboBox>(input, "cboYear")->setCurrentIndex(3);
    open(QString());
    QVERIFY(MessageBox::shownMessages().isEmpty());
    QVERIFY(input->isScreenVisible());
    QVERIFY(!TestSupport::vedicResult());
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QStringLiteral("Asha"));
    QCOMPARE(control<QComboBox>(input, "cboYear")->currentIndex(), 3);
}

// Rows name the file chosen in the dialog and whether opening it must be refused.
void VedicFileTest::wrongEndingIsRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("upper case") << "reading.VED" << true;
    QTest::newRow("mixed case") << "reading.Ved" << true;
    QTest::newRow("other ending") << "reading.ved.txt" << true;
    // A name with no dot at all is opened like the usual ending, while .VED, .Ved and .ved.txt are
    // refused.
    QTest::newRow("no dot") << "readingved" << false;
    QTest::newRow("usual") << "reading.ved" << false;
}

void VedicFileTest::wrongEndingIsRefused() {
    QFETCH(QString, name);
    QFETCH(bool, refused);
    const QString path = pathFor(name);
    writeBytes(path, bytesOf(sampleReading()));
    control<QLineEdit>(input, "txtName")->setText(QStringLiteral("Ravi"));
    open(path);
    if (!refused) {
        QVERIFY(MessageBox::shownMessages().isEmpty());
        QVERIFY(TestSupport::vedicResult());
        return;
    }
    // A refused ending shows a single critical message with this exact text.
    QCOMPARE(shownTexts(), QStringList{"Please Check The File."});
    QCOMPARE(MessageBox::shownMessages().first().icon, MessageBox::Icon::Critical);
    QCOMPARE(MessageBox::shownMessages().first().title, QStringLiteral("Zenthari"));
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QStringLiteral("Ravi"));
    // The longitude direction stays at the first button, as on a new screen, since nothing from
    // the file was applied.
    QVERIFY(control<QRadioButton>(input, "optLong_0")->isChecked());
    QVERIFY(!TestSupport::vedicResult());
}

// Each row: a file that is not a reading, made by kind, and the reason the message gives.
void VedicFileTest::hostileFiles_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("random bytes") << "random"
                                  << "its line 1 holds characters that no saved reading holds";
    QTest::newRow("empty file") << "empty"
                                << "it is empty";
    QTest::newRow("bytes below the offset")
        << "low"
        << "its line 1 holds characters that no saved reading holds";
    QTest::newRow("a text file") << "text"
                                 << "its line 1 holds characters that no saved reading holds";
    QTest::newRow("20 MB line without CR")
        << "long"
        << "its line 1 is longer than any field of a saved reading";
    QTest::newRow("a good name, then a line too long")
        << "second-long"
        << "its line 2 is longer than any field of a saved reading";
    QTest::newRow("2 GB sparse file") << "sparse"
                                      << "its line 1 is longer than any field";
    QTest::newRow("folder named x.ved") << "folder"
                                        << "it is a folder, not a plain file";
    QTest::newRow("removed after choosing") << "removed"
                                            << "no such file";
    QTest::newRow("named pipe nobody writes to") << "pipe"
                                                 << "it is a named pipe, not a plain file";
    QTest::newRow("link to /dev/zero") << "zero"
                                       << "it is a device, not a plain file";
}

// A file that is not a reading is refused with a message that names it and says why, and the
// screen keeps exactly what the person had entered.
void VedicFileTest::hostileFiles() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    // Each kind gets a file name of its own, so rows do not disturb each other.
    const QString path = pathFor(kind + QStringLiteral("-x.ved"));
    if (kind == QLatin1String("random")) {
        // A fixed seed makes the same bytes every run, so a failing row can be repeated.
        QRandomGenerator random(20261213);
        QByteArray bytes(3000, Qt::Uninitialized);
        for (char& b : bytes)
            b = char(random.bounded(256));
        writeBytes(path, bytes);
    } else if (kind == QLatin1String("empty")) {
        writeBytes(path, {});
    } else if (kind == QLatin1String("low")) {
        QByteArray low;
        // Byte values 0 to 12 repeat 4000 times; 13, the CR, never occurs, so the whole file is
        // one line.
        for (int i = 0; i < 4000; ++i)
            low += char(i % 13); // 0..12: never a CR, all below the offset
        writeBytes(path, low);
    } else if (kind == QLatin1String("text")) {
        // Plain, unscrambled text is refused at its first line.
        writeBytes(path, "Asha Rao\r\nMarch\r\n15\r\n");
    } else if (kind == QLatin1String("long")) {
        // Twenty megabytes of one byte with no CR: the line never ends, and the open must give up
        // on length rather than read on.
        writeBytes(path, QByteArray(20 * 1024 * 1024, char('A' + zenthari::ScrambleOffset)));
    } else if (kind == QLatin1String("second-long")) {
        writeBytes(path, QByteArray::fromStdString(zenthari::ScrambleBytes("Asha")) + "\r\n" +
                             QByteArray(70 * 1024, char('A' + zenthari::ScrambleOffset)));
    } else if (kind == QLatin1String("sparse")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Resizing an empty file to 2 GiB writes no data; on file systems that support it the file
        // takes almost no space.
        QVERIFY(file.resize(qint64(2) * 1024 * 1024 * 1024));
    } else if (kind == QLatin1String("folder")) {
        // A folder with the .ved name exists at the chosen path.
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("pipe")) {
        // A FIFO with no writer: a plain read-only open of it would block until a writer appears,
        // so the open must detect the pipe and not wait.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        // A link to a device that yields zero bytes endlessly.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("removed")) {
        // Nothing was created: the chosen file does not exist.
        QVERIFY(!QFile::exists(path));
    }

    Birth before;
    before.name = QStringLiteral("Ravi Kumar");
    // Month 5 is May, list index 4, checked below; east and north false select optLong_1 and
    // optLat_1.
    before.month = 5;
    before.year = 1990;
    before.hour = 7;
    before.lonD = QStringLiteral("80");
    before.east = false;
    before.latS = QStringLiteral("44");
    before.north = false;
    enter(input, before);
    control<QLineEdit>(input, "txtMCity")->setText(QStringLiteral("Pune"));
    open(path);
    if (kind == QLatin1String("sparse"))
        QFile::remove(path);

    QCOMPARE(MessageBox::shownMessages().size(), 1);
    const MessageBox::Shown& shown = MessageBox::shownMessages().constFirst();
    QCOMPARE(shown.icon, MessageBox::Icon::Critical);
    QCOMPARE(shown.title, QStringLiteral("Zenthari"));
    // Here the message begins with the path exactly as chosen, then the reason, then a closing
    // sentence.
    QVERIFY2(shown.text.startsWith(path + QStringLiteral(" could not be opened as a saved "
                                                         "reading: ")),
             qPrintable(shown.text));
    QVERIFY2(shown.text.contains(reason), qPrintable(shown.text));
    QVERIFY(shown.text.endsWith(QStringLiteral("The entries on the screen are as they were.")));
    QVERIFY(!TestSupport::vedicResult());
    QVERIFY(input->isScreenVisible());
    // Every entry as it was typed.
    QCOMPARE(control<QLineEdit>(input, "txtName")->text(), QStringLiteral("Ravi Kumar"));
    QCOMPARE(control<QComboBox>(input, "cboMonth")->currentIndex(), 4);
    QCOMPARE(control<QComboBox>(input, "cboYear")->currentText(), QStringLiteral("1990"));
    QCOMPARE(control<QComboBox>(input, "cboHH")->currentText(), QStringLiteral("7"));
    QCOMPARE(control<QLineEdit>(input, "txtLonD")->text(), QStringLiteral("80"));
    QCOMPARE(control<QLineEdit>(input, "txtLonM")->text(), QStringLiteral("51"));
    QCOMPARE(control<QLineEdit>(input, "txtLatS")->text(), QStringLiteral("44"));
    QVERIFY(control<QRadioButton>(input, "optLong_1")->isChecked());
    QVERIFY(control<QRadioButton>(input, "optLat_1")->isChecked());
    QCOMPARE(control<QLineEdit>(input, "txtMCity")->text(), QStringLiteral("Pune"));
    // What is not a reading is not one of the recent readings.
    QVERIFY(!RecentReadings::Readings().contains(path));
}

// Twenty files of 1 to 4999 random bytes each; the accepted messages are the entry checks, the
// unreadable-month message and the file refusal.
void VedicFileTest::randomBytesNeverCrash() {
    // Whatever the bytes, the file is refused, or read and judged like typed input.
    QRandomGenerator random(20261210);
    const QStringList checks = {"Please Enter Name",
                                "Please Enter Degree of Longitude",
                                "Please Enter Minute of Longitude",
                                "Please Enter Second of Longitude",
                                "Please Enter Degree of Latitude",
                                "Please Enter Minute of Latitude",
                                "Please Enter Second of Latitude"};
    for (int round = 0; round < 20; ++round) {
        QByteArray bytes(int(random.bounded(1, 5000)), Qt::Uninitialized);
        for (char& b : bytes)
            b = char(random.bounded(256));
        const QString path = pathFor(QStringLiteral("random%1.ved").arg(round));
        writeBytes(path, bytes);
        MessageBox::clearShownMessages();
        // A previous round may have reached the result; Back returns to the entries, since open
        // clicks the entry screen's Open button.
        if (!input->isScreenVisible()) {
            control<QPushButton>(TestSupport::vedicResult(), "cmdBack")->click();
            settle();
        }
        open(path);
        // No message means the bytes were read as a reading and calculated.
        if (MessageBox::shownMessages().isEmpty()) {
            QVERIFY(TestSupport::vedicResult());
        } else {
            QCOMPARE(MessageBox::shownMessages().size(), 1);
            const QString text = MessageBox::shownMessages().first().text;
            QVERIFY2(checks.contains(text) || text.startsWith(QStringLiteral("The month \"")) ||
                         text.contains(QStringLiteral("could not be opened as a saved reading")),
                     qPrintable(text));
        }
    }
}

void VedicFileTest::storedNonDigitsStayEditable() {
    ReadingRecord reading = sampleReading();
    // A letter in a stored coordinate, which typing could not produce.
    reading.LongitudeDegrees = "7a";
    const QString path = pathFor("letters.ved");
    writeBytes(path, bytesOf(reading));
    open(path);
    // No range or digit check on stored coordinates: the reading is calculated.
    QVERIFY(MessageBox::shownMessages().isEmpty());
    QVERIFY(TestSupport::vedicResult());
    control<QPushButton>(TestSupport::vedicResult(), "cmdBack")->click();
    settle();

    QLineEdit* box = control<QLineEdit>(input, "txtLonD");
    QCOMPARE(box->text(), QStringLiteral("7a"));
    box->setFocus();
    // The cursor goes to the end of the box without selecting.
    box->end(false);
    QTest::keyClick(box, Qt::Key_5);
    // A digit is still accepted after the stored letter, so the typing filter judges each key, not
    // the whole text.
    QCOMPARE(box->text(), QStringLiteral("7a5"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Backspace);
    // Two backspaces remove the 5 and the a.
    QCOMPARE(box->text(), QStringLiteral("7"));
    QTest::keyClick(box, Qt::Key_B);
    QCOMPARE(box->text(), QStringLiteral("7"));
    // A letter key is refused with one message and the text is unchanged.
    QCOMPARE(shownTexts(), QStringList{"Only Numbers Are Accepted"});
}

void VedicFileTest::writeFailuresLeaveExistingFiles() {
    const ReadingRecord reading = sampleReading();
    QString error;
    // A path inside a missing folder cannot be written, and the error text says why.
    QVERIFY(!ReadingFileIO::WriteReadingFile(pathFor("no/such/folder/r.ved"), reading, &error));
    QVERIFY(!error.isEmpty());

    const QString folder = pathFor("taken.ved");
    QVERIFY(QDir().mkpath(folder));
    // Writing where a folder stands fails and leaves the folder as it was.
    QVERIFY(!ReadingFileIO::WriteReadingFile(folder, reading, nullptr));
    QVERIFY(QFileInfo(folder).isDir());

    // Replacing a longer file leaves nothing of the old one behind.
    const QString path = pathFor("replace.ved");
    // 5000 bytes, far longer than any encoded reading.
    writeBytes(path, QByteArray(5000, 'z'));
    QVERIFY(ReadingFileIO::WriteReadingFile(path, reading, &error));
    // Exact equality shows the old file was cut to the new length, with none of its bytes left at
    // the end.
    QCOMPARE(readBytes(path), bytesOf(reading));
    // Reading back through TryReadReadingFile gives the same record that was written.
    QVERIFY(ReadingFileIO::TryReadReadingFile(path, nullptr) == reading);
}

QTEST_MAIN(VedicFileTest)
#include "tst_vedic_file.moc"
