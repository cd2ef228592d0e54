// What the screens tell assistive technology, in the order a screen reader hears it: every Tab
// stop reported focused before its caret, lists reporting their captions and entry, each result
// announced when its screen opens (also for a reading handed over), one-line texts read whole,
// and Tab going round each screen without leaving it. Qt hands such events on only where a
// screen reader can listen, so tests/scripts/test_screen_reader_events.sh runs this on a
// private display and session bus.
#include "app/frmMDI.h"
#include "tests/support/TestSupport.h"
#include "tests/tst_vedic_support.h"
#include "ui/rising/NameTextBox.h"
#include "ui/rising/frmRisingSignDisplay.h"
#include "ui/rising/frmRisingSignMain.h"
#include "ui/shared/ChildScreen.h"
#include "ui/vedic/frmVedicAscendantMain.h"
#include "ui/vedic/frmVedicAscendantResult.h"

#include "common/Records.h"
#include "io/ReadingFileIO.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// What reached assistive technology: the kind of event, the object, and for an announcement
// (or, before Qt 6.8, a notification appearing) its words.
struct Heard {
    QAccessible::Event type;
    QPointer<QObject> object;
    QString words;
};
QList<Heard> heard;

void recordEvent(QAccessibleEvent* event) {
    QAccessibleInterface* face = event->accessibleInterface();
    QString words;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        words = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
    if (event->type() == QAccessible::ObjectShow && face &&
        face->role() == QAccessible::Notification)
        words = face->text(QAccessible::Name);
    heard.append({event->type(), face ? face->object() : event->object(), words});
}

QStringList announcements() {
    QStringList said;
    for (const Heard& h : std::as_const(heard)) {
        if (!h.words.isEmpty())
            said << h.words;
    }
    return said;
}

int firstIndex(QAccessible::Event type, const QObject* object) {
    for (int i = 0; i < heard.size(); ++i) {
        if (heard[i].type == type && heard[i].object == object)
            return i;
    }
    return -1;
}

QWidget* focus() {
    return QApplication::focusWidget();
}

void tab(bool forward = true) {
    QTest::keyClick(focus(), Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
    QCoreApplication::processEvents();
}

// A saved reading of the birth the button path enters (15 March, 10:30), in folder; empty
// when it could not be written.
QString writeReading(const QTemporaryDir& folder) {
    zenthari::ReadingRecord reading;
    reading.Name = "ASHA";
    reading.Month = QLocale().monthName(3).toStdString();
    reading.Day = "15";
    reading.Year = "1980";
    reading.Hour = "10";
    reading.Minute = "30";
    reading.Second = "0";
    reading.LongitudeDegrees = "73";
    reading.LongitudeMinutes = "51";
    reading.LongitudeSeconds = "20";
    reading.LongitudeDirection = "East";
    reading.LatitudeDegrees = "18";
    reading.LatitudeMinutes = "31";
    reading.LatitudeSeconds = "12";
    reading.LatitudeDirection = "North";
    const QString path = folder.filePath(QStringLiteral("asha.ved"));
    QString error;
    if (!ReadingFileIO::WriteReadingFile(path, reading, &error)) {
        qWarning() << error;
        return {};
    }
    return path;
}

// What was announced, by whom, and whether after the focus came to the screen: "words from
// object, after the focus on control".
QStringList announcementsAfterFocus() {
    QStringList told;
    for (int i = 0; i < heard.size(); ++i) {
        if (heard[i].words.isEmpty())
            continue;
        QObject* from = heard[i].object;
        while (from && !qobject_cast<ChildScreen*>(from))
            from = from->parent();
        QString focused = QStringLiteral("nothing");
        for (int j = i - 1; j >= 0; --j) {
            if (heard[j].type == QAccessible::Focus && heard[j].object) {
                focused = heard[j].object->objectName();
                break;
            }
        }
        told << QStringLiteral("%1 from %2, after the focus on %3")
                    .arg(heard[i].words, from ? from->objectName() : QStringLiteral("nowhere"),
                         focused);
    }
    return told;
}

} // namespace

class ScreenReaderEventsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void resultIsAnnouncedOnceItHasTheFocus_data();
    void resultIsAnnouncedOnceItHasTheFocus();
    void handedOverReadingIsAnnounced();
    void handedOverReadingIsAnnouncedAsByItsButton();
    void textBoxIsToldFocusedBeforeItsCaret_data();
    void textBoxIsToldFocusedBeforeItsCaret();
    void readOnlyValueIsNotSelectedByTab();
    void listsGiveTheirCaptionsAndEntry_data();
    void listsGiveTheirCaptionsAndEntry();
    void lineTextIsReadWhole();
    void tabGoesRoundEachScreen_data();
    void tabGoesRoundEachScreen();

private:
    frmRisingSignDisplay* risingResult();
    frmVedicAscendantResult* vedicResult();
    frmMDI* mdi_ = nullptr;
};

void ScreenReaderEventsTest::initTestCase() {
    TestSupport::isolate();
    // Every event Qt would hand the accessibility bus comes here instead.
    QAccessible::installUpdateHandler(recordEvent);
    mdi_ = VedicTest::mainWindow();
    // The bridge to the accessibility bus comes up once the event loop runs.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);
}

void ScreenReaderEventsTest::init() {
    mdi_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mdi_));
    heard.clear();
}

void ScreenReaderEventsTest::cleanup() {
    mdi_->CloseCalculatorScreens();
    mdi_->ShowWelcomePanel();
    VedicTest::settle();
}

frmRisingSignDisplay* ScreenReaderEventsTest::risingResult() {
    QTest::mouseClick(control<QPushButton>(mdi_, "cmdSelectOption_0"), Qt::LeftButton);
    VedicTest::settle();
    frmRisingSignMain* input = TestSupport::risingInput();
    if (!input)
        return nullptr;
    control<QLineEdit>(input, "txtName")->setText(QStringLiteral("ANN"));
    control<QComboBox>(input, "cmbDate")->setCurrentIndex(14);
    control<QComboBox>(input, "cmbMonth")->setCurrentIndex(7);
    control<QComboBox>(input, "cmbTime")->setCurrentText(QStringLiteral("10am-noon"));
    QTest::mouseClick(control<QPushButton>(input, "cmdProceed"), Qt::LeftButton);
    VedicTest::settle();
    return TestSupport::risingResult();
}

frmVedicAscendantResult* ScreenReaderEventsTest::vedicResult() {
    frmVedicAscendantMain* input = VedicTest::openCalculator();
    if (!input)
        return nullptr;
    VedicTest::Birth birth;
    birth.month = 3;
    birth.day = 15;
    birth.hour = 10;
    birth.minute = 30;
    VedicTest::enter(input, birth);
    return VedicTest::calculate(input);
}

void ScreenReaderEventsTest::resultIsAnnouncedOnceItHasTheFocus_data() {
    QTest::addColumn<bool>("rising");
    QTest::addColumn<QString>("said");
    QTest::newRow("rising sign") << true
                                 << QStringLiteral("Your Rising Sign Scorpio, Your Sun Sign Leo");
    QTest::newRow("vedic ascendant")
        << false << QStringLiteral("Vedic Ascendant Vrishabha, English Name Taurus");
}

void ScreenReaderEventsTest::resultIsAnnouncedOnceItHasTheFocus() {
    QFETCH(bool, rising);
    QFETCH(QString, said);
    ChildScreen* result = rising ? static_cast<ChildScreen*>(risingResult())
                                 : static_cast<ChildScreen*>(vedicResult());
    QVERIFY(result);
    QTRY_COMPARE(announcements(), QStringList{said});
    // Said after the focus was told: a screen reader cuts short what it says when the focus
    // moves.
    const int focused = firstIndex(QAccessible::Focus, focus());
    QVERIFY(focused >= 0);
    int announced = -1;
    for (int i = 0; i < heard.size(); ++i) {
        if (!heard[i].words.isEmpty())
            announced = i;
    }
    QVERIFY2(announced > focused, qPrintable(focus()->objectName()));
    QVERIFY(result->isAncestorOf(focus()));

    // Once: Tab about the screen says nothing more.
    tab();
    tab();
    QTest::qWait(20);
    QCOMPARE(announcements().size(), 1);
}

void ScreenReaderEventsTest::handedOverReadingIsAnnounced() {
    // A reading handed over by a second start opens while another window has the focus: it is
    // announced once the main window has the focus back, not into the other window.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = writeReading(folder);
    QVERIFY(!path.isEmpty());

    QWidget other;
    other.setWindowTitle(QStringLiteral("another program"));
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    heard.clear();
    mdi_->OpenSavedReading(path);
    VedicTest::settle();
    QVERIFY(TestSupport::vedicResult());
    QTest::qWait(50);
    QCOMPARE(announcements(), QStringList{});

    mdi_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mdi_));
    QTRY_COMPARE(announcements(),
                 QStringList{QStringLiteral("Vedic Ascendant Vrishabha, English Name Taurus")});
}

void ScreenReaderEventsTest::handedOverReadingIsAnnouncedAsByItsButton() {
    // The same reading, once calculated by its button and once handed over by a second start
    // (as the running copy receives it): the same words from the same screen, once, after the
    // focus.
    QVERIFY(vedicResult());
    QTRY_VERIFY(!announcements().isEmpty());
    QTest::qWait(50);
    const QStringList byButton = announcementsAfterFocus();
    QCOMPARE(byButton, QStringList{QStringLiteral("Vedic Ascendant Vrishabha, English Name Taurus "
                                                  "from frmVedicAscendantResult, after the focus "
                                                  "on cmdBack")});

    cleanup();
    QTemporaryDir folder;
    const QString path = writeReading(folder);
    QVERIFY(!path.isEmpty());
    heard.clear();
    mdi_->OpenHandedOverReading(path, {});
    QTRY_VERIFY(!announcements().isEmpty());
    QTest::qWait(50);
    QCOMPARE(announcementsAfterFocus(), byButton);
}

void ScreenReaderEventsTest::textBoxIsToldFocusedBeforeItsCaret_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty city") << QStringLiteral("txtMCity") << QString();
    QTest::newRow("filled city") << QStringLiteral("txtMCity") << QStringLiteral("Pune");
    QTest::newRow("filled degrees") << QStringLiteral("txtLatD") << QStringLiteral("18");
}

void ScreenReaderEventsTest::textBoxIsToldFocusedBeforeItsCaret() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    frmVedicAscendantMain* input = VedicTest::openCalculator();
    QVERIFY(input);
    auto* target = input->findChild<QLineEdit*>(box);
    QVERIFY(target);
    VedicTest::setAsIs(target, text);
    target->previousInFocusChain()->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(focus() != target);
    heard.clear();
    tab();
    QCOMPARE(focus(), static_cast<QWidget*>(target));
    QTest::qWait(20);
    const int focused = firstIndex(QAccessible::Focus, target);
    QVERIFY(focused >= 0);
    for (QAccessible::Event before :
         {QAccessible::TextCaretMoved, QAccessible::TextSelectionChanged}) {
        const int at = firstIndex(before, target);
        QVERIFY2(at < 0 || at > focused, qPrintable(QStringLiteral("event %1").arg(before)));
    }
    // A box that is typed into is still selected whole by Tab, so that typing replaces it.
    QCOMPARE(target->selectedText(), text);
}

void ScreenReaderEventsTest::readOnlyValueIsNotSelectedByTab() {
    frmVedicAscendantResult* result = vedicResult();
    QVERIFY(result);
    auto* english = result->findChild<QLineEdit*>(QStringLiteral("txtEnglishName"));
    QVERIFY(english);
    english->previousInFocusChain()->setFocus(Qt::OtherFocusReason);
    tab();
    QCOMPARE(focus(), static_cast<QWidget*>(english));
    QTest::qWait(20);
    QVERIFY(!english->hasSelectedText());
    QCOMPARE(english->cursorPosition(), 0);
    // Shift+Tab likewise.
    tab();
    tab(false);
    QCOMPARE(focus(), static_cast<QWidget*>(english));
    QTest::qWait(20);
    QVERIFY(!english->hasSelectedText());
}

void ScreenReaderEventsTest::listsGiveTheirCaptionsAndEntry_data() {
    QTest::addColumn<bool>("rising");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("captions");
    QTest::newRow("month, first of its row") << false << "cboMonth" << 2 << "March"
                                             << "Date of Birth, Month";
    QTest::newRow("day") << false << "cboDate" << 14 << "15"
                         << "Day";
    QTest::newRow("hour, first of its row") << false << "cboHH" << 10 << "10"
                                            << "Time of Birth, Hour";
    QTest::newRow("rising month") << true << "cmbMonth" << 7 << "August"
                                  << "Month";
    QTest::newRow("rising time") << true << "cmbTime" << 1 << "2am-4am"
                                 << "Time Of Birth:-, Time Of Birth";
}

void ScreenReaderEventsTest::listsGiveTheirCaptionsAndEntry() {
    QFETCH(bool, rising);
    QFETCH(QString, list);
    QFETCH(int, position);
    QFETCH(QString, entry);
    QFETCH(QString, captions);
    QWidget* screen = nullptr;
    if (rising) {
        QTest::mouseClick(control<QPushButton>(mdi_, "cmdSelectOption_0"), Qt::LeftButton);
        VedicTest::settle();
        screen = TestSupport::risingInput();
    } else {
        screen = VedicTest::openCalculator();
    }
    QVERIFY(screen);
    auto* box = screen->findChild<QComboBox*>(list);
    QVERIFY(box);
    box->setFocus(Qt::TabFocusReason);
    heard.clear();
    box->setCurrentIndex(position);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    QCOMPARE(face->role(), QAccessible::ComboBox);
    // The entry is the list's name, as Qt names lists on Linux, and its value; the captions
    // are its description, and no label stands in for the entry.
    QCOMPARE(face->text(QAccessible::Name), entry);
    QCOMPARE(face->text(QAccessible::Value), entry);
    QCOMPARE(face->text(QAccessible::Description), captions);
    QVERIFY(face->relations(QAccessible::Label).isEmpty());
    // The entries are its one child, as in Qt's own lists.
    QCOMPARE(face->childCount(), 1);
    QCOMPARE(face->child(0)->object(), static_cast<QObject*>(box->view()));
    // A new entry is told, as a new value where the bus has no selection to follow.
    QVERIFY(firstIndex(QAccessible::ValueChanged, box) >= 0);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    QVERIFY(face->valueInterface());
    QCOMPARE(face->valueInterface()->currentValue().toInt(), position);
#endif
}

void ScreenReaderEventsTest::lineTextIsReadWhole() {
    frmVedicAscendantMain* input = VedicTest::openCalculator();
    QVERIFY(input);
    control<QLineEdit>(input, "txtName")->setText(QStringLiteral("ASHA"));
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(control<QLineEdit>(input, "txtName"))
            ->textInterface();
    QVERIFY(text);
    for (int offset : {0, 2, 3, 4}) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, 4));
        QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("ASHA"));
    }
    QCOMPARE(text->characterCount(), 4);
    control<QLineEdit>(input, "txtName")->setSelection(1, 2);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 3));
    QCOMPARE(QAccessible::queryAccessibleInterface(control<QLineEdit>(input, "txtName"))
                 ->text(QAccessible::Name),
             QStringLiteral("Name"));
    QVERIFY(QAccessible::queryAccessibleInterface(control<QLineEdit>(input, "txtName"))
                ->state()
                .editable);
}

void ScreenReaderEventsTest::tabGoesRoundEachScreen_data() {
    QTest::addColumn<int>("screen");
    QTest::newRow("rising sign input") << 0;
    QTest::newRow("rising sign result") << 1;
    QTest::newRow("vedic ascendant input") << 2;
    QTest::newRow("vedic ascendant result") << 3;
}

void ScreenReaderEventsTest::tabGoesRoundEachScreen() {
    QFETCH(int, screen);
    ChildScreen* shown = nullptr;
    switch (screen) {
    case 0:
        QTest::mouseClick(control<QPushButton>(mdi_, "cmdSelectOption_0"), Qt::LeftButton);
        VedicTest::settle();
        shown = TestSupport::risingInput();
        break;
    case 1:
        shown = risingResult();
        break;
    case 2:
        shown = VedicTest::openCalculator();
        break;
    default:
        shown = vedicResult();
        break;
    }
    QVERIFY(shown);
    QTRY_VERIFY(shown->isAncestorOf(focus()));
    for (bool forward : {true, false}) {
        QWidget* start = focus();
        QList<QWidget*> stops;
        for (int i = 0; i < 60 && (stops.isEmpty() || focus() != start); ++i) {
            tab(forward);
            QVERIFY2(shown->isAncestorOf(focus()),
                     qPrintable(QStringLiteral("Tab left the screen for %1 after %2")
                                    .arg(focus() ? focus()->objectName() : QStringLiteral("none"),
                                         stops.isEmpty() ? start->objectName()
                                                         : stops.last()->objectName())));
            stops << focus();
        }
        QCOMPARE(focus(), start);
        QVERIFY(stops.size() > 2);
    }
}

QTEST_MAIN(ScreenReaderEventsTest)
#include "screen_reader_events.moc"
