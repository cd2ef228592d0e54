// Finding readings again from the main window: "Open Reading..." (Ctrl+O) from whatever screen is
// open, "Open Recent" with the readings opened and saved last, and readings dropped on the
// window, all opened as readings from outside are.
#include "tests/tst_vedic_support.h"

#include "io/DesktopRecentFiles.h"
#include "io/ReadingFileIO.h"
#include "io/RecentReadings.h"
#include "ui/rising/frmRisingSignDisplay.h"
#include "ui/rising/frmRisingSignMain.h"
#include "ui/shared/FileDialog.h"

#include "common/Records.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

using namespace VedicTest;

namespace {

// The screens that Ctrl+O is tried from; the data rows carry a screen as an int because that
// column is declared as int, and the test casts it back.
enum class Screen { Welcome, RisingInput, RisingResult, VedicInput, VedicResult };

} // namespace

class tst_shell_recent_readings : public QObject {
    Q_OBJECT

private:
    // Holds x.ved and y.ved, written once in initTestCase and shared by every test; other files
    // are made in it by single tests.
    QTemporaryDir dir;
    // Each path the main window reports through readingOpened, in the order reported; init empties
    // it before each test.
    QStringList opened;

    QString at(const QString& name) const { return dir.filePath(name); }
    // Empty unless the vedic result screen exists and is visible, so a refused file and a shown
    // result can be told apart.
    QString shownSign() const {
        frmVedicAscendantResult* result = TestSupport::vedicResult();
        return result && result->isScreenVisible() ? control<QLabel>(result, "lblVedicName")->text()
                                                   : QString();
    }
    // The items of "Open Recent" as the person sees them when the menu opens.
    QList<QAction*> recentItems() {
        auto* menu = mainWindow()->findChild<QMenu*>(QStringLiteral("mnuOpenRecent"));
        if (!menu)
            return {};
        // Emitting aboutToShow is what makes the items follow the current list: the tests read the
        // menu again after the list changes, and see two items, then one once a missing reading is
        // taken off.
        emit menu->aboutToShow();
        return menu->actions();
    }
    void show(Screen screen) {
        frmMDI* main = mainWindow();
        // Every case starts from closed calculator screens, which leaves the welcome panel
        // showing.
        main->CloseCalculatorScreens();
        settle();
        switch (screen) {
        case Screen::Welcome:
            break;
        case Screen::RisingInput:
        case Screen::RisingResult:
            control<QPushButton>(main, "cmdSelectOption_0")->click();
            settle();
            if (screen == Screen::RisingResult) {
                // A name is typed before Proceed, and the QVERIFY on the next lines confirms that
                // the result screen was reached.
                control<QLineEdit>(TestSupport::risingInput(), "txtName")
                    ->setText(QStringLiteral("ANN"));
                control<QPushButton>(TestSupport::risingInput(), "cmdProceed")->click();
                settle();
                QVERIFY(TestSupport::risingResult());
            }
            break;
        case Screen::VedicInput:
            control<QPushButton>(main, "cmdSelectOption_1")->click();
            settle();
            break;
        case Screen::VedicResult:
            // The vedic result is reached by opening y.ved from outside, then waiting until that
            // exact path is reported.
            main->OpenReading(at("y.ved"));
            QTRY_VERIFY(!opened.isEmpty() && opened.last() == at("y.ved"));
            settle();
            QCOMPARE(shownSign(), QStringLiteral("Dhanus"));
            break;
        }
        // QVERIFY in a void helper only returns from the helper: the failure is recorded, but the
        // calling test goes on running.
        QVERIFY(TestSupport::reactivate(main));
    }
    // Drops files on a widget of the main window, as a file manager does.
    bool drop(QWidget* on, const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        const QPointF point = QRectF(on->rect()).center();
        // The drop is sent only if the enter event is accepted, so false means either step was
        // refused; the mime data on the stack outlives both events.
        QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(on, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on, &dropped);
        return dropped.isAccepted();
    }

private slots:
    void initTestCase() {
        QVERIFY(dir.isValid());
        TestSupport::isolate();
        // The expected message and dialog texts are English, so the locale is fixed.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Connected once for the whole run; the opened list is cleared per test instead.
        connect(mainWindow(), &frmMDI::readingOpened, this,
                [this](const QString& path) { opened << path; });
        for (const auto& [name, r] :
             {std::pair{"x.ved", reading("Asha", "March", "15", "10")},  // Vrishabha
              std::pair{"y.ved", reading("Ravi", "July", "4", "18")}}) { // Dhanus
            QString error;
            QVERIFY2(ReadingFileIO::WriteReadingFile(at(name), r, &error), qPrintable(error));
        }
    }

    // Removing the list file makes each test start with no recent readings, which
    // openRecentListsAndOpens checks with its "No Recent Readings" placeholder.
    void init() {
        MessageBox::clearShownMessages();
        opened.clear();
        QFile::remove(RecentReadings::ListFile());
    }

    void cleanup() {
        // Uses up any file name left queued by a failing test, so it cannot answer a dialog in the
        // next test.
        while (FileDialog::hasQueuedFileName())
            FileDialog::getOpenFileName(nullptr, {});
        mainWindow()->CloseCalculatorScreens();
        settle();
    }

    void ctrlOFromEveryScreen_data() {
        QTest::addColumn<int>("screen");
        QTest::newRow("welcome") << int(Screen::Welcome);
        QTest::newRow("rising input") << int(Screen::RisingInput);
        QTest::newRow("rising result") << int(Screen::RisingResult);
        QTest::newRow("vedic input") << int(Screen::VedicInput);
        QTest::newRow("vedic result") << int(Screen::VedicResult);
    }

    // Ctrl+O asks for a reading in the open button's dialog, in the folder of readings, and
    // opens it as a reading from outside, whatever screen is open; Cancel changes nothing.
    void ctrlOFromEveryScreen() {
        QFETCH(int, screen);
        show(Screen(screen));
        opened.clear();
        // The shortcut is sent where keyboard focus is, or to the main window when nothing has
        // focus.
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : mainWindow();

        // A queued empty name acts as Cancel; finding the queue empty afterwards proves the dialog
        // was asked.
        FileDialog::setNextFileName(QString());
        QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(!FileDialog::hasQueuedFileName());
        settle();
        QVERIFY(opened.isEmpty());
        QVERIFY(MessageBox::shownMessages().isEmpty());

        FileDialog::setNextFileName(at("x.ved"));
        QTest::keyClick(focus, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(!FileDialog::hasQueuedFileName());
        // The options of the dialog just answered, so the title, filter, suffix and starting
        // folder can be checked.
        const FileDialog::Options options = FileDialog::lastOptions();
        QCOMPARE(options.title, QStringLiteral("Select the source file"));
        QCOMPARE(options.filter, QStringLiteral("ZT Free Vedic Ascendant (*.ved)"));
        QCOMPARE(options.defaultSuffix, QStringLiteral("ved"));
        QCOMPARE(options.folder, RecentReadings::Folder());
        // QTRY because the chosen reading is opened after events are processed, not inside the key
        // press.
        QTRY_COMPARE(opened, QStringList{at("x.ved")});
        settle();
        QCOMPARE(shownSign(), QStringLiteral("Vrishabha"));
        QVERIFY(MessageBox::shownMessages().isEmpty());
        // Opened readings are remembered, and their folder is where the dialogs start.
        QCOMPARE(RecentReadings::Readings().value(0), at("x.ved"));
        QCOMPARE(RecentReadings::Folder(), dir.path());
    }

    // The same checks and messages as the open button: a file that is not a reading is refused.
    void ctrlOChecksTheFile() {
        show(Screen::Welcome);
        const QString notes = at("notes.ved");
        QFile file(notes);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The name ends in .ved, but the content is two lines with plain line feeds, not the saved
        // format, so only the content check can refuse it.
        file.write("Asha Rao\nMarch\n");
        file.close();
        FileDialog::setNextFileName(notes);
        QTest::keyClick(mainWindow(), Qt::Key_O, Qt::ControlModifier);
        QTRY_COMPARE(opened, QStringList{notes});
        settle();
        QCOMPARE(shownTexts().size(), 1);
        QVERIFY(shownTexts().first().startsWith(notes + QStringLiteral(" could not be opened")));
        QVERIFY(shownSign().isEmpty());
        // A refused file is not remembered.
        QVERIFY(!RecentReadings::Readings().contains(notes));
    }

    // "Open Recent" lists the readings opened and saved last, newest first, ten at most, each
    // with its number as access key; choosing one opens it.
    void openRecentListsAndOpens() {
        show(Screen::Welcome);
        // An empty list shows one disabled placeholder item.
        QCOMPARE(recentItems().size(), 1);
        QVERIFY(!recentItems().first()->isEnabled());
        QCOMPARE(recentItems().first()->text(), QStringLiteral("No Recent Readings"));

        // Eleven old entries, then two opened readings: with a cap of ten, x and y come first,
        // then old11 down to old4, so old1 to old3 fall off.
        for (int i = 1; i <= 11; ++i)
            RecentReadings::Add(at(QStringLiteral("old%1.ved").arg(i)));
        mainWindow()->OpenReading(at("y.ved"));
        mainWindow()->OpenReading(at("x.ved"));
        QTRY_COMPARE(opened.size(), 2);
        settle();
        mainWindow()->CloseCalculatorScreens();
        settle();

        const QList<QAction*> items = recentItems();
        QCOMPARE(items.size(), RecentReadings::MaxReadings);
        // Each item shows the file name with its folder in native separators; the tooltip is the
        // full native path.
        const QString folder = QDir::toNativeSeparators(dir.path());
        QCOMPARE(items[0]->text(), QStringLiteral("&1 x.ved (%1)").arg(folder));
        QCOMPARE(items[1]->text(), QStringLiteral("&2 y.ved (%1)").arg(folder));
        QCOMPARE(items[2]->text(), QStringLiteral("&3 old11.ved (%1)").arg(folder));
        // The tenth item uses the 0 of "10" as its access key.
        QCOMPARE(items[9]->text(), QStringLiteral("1&0 old4.ved (%1)").arg(folder));
        QCOMPARE(items[1]->toolTip(), QDir::toNativeSeparators(at("y.ved")));

        opened.clear();
        items[1]->trigger();
        QTRY_COMPARE(opened, QStringList{at("y.ved")});
        settle();
        QCOMPARE(shownSign(), QStringLiteral("Dhanus"));
        // Opening y from the menu moves it ahead of x.
        QCOMPARE(RecentReadings::Readings().mid(0, 2), (QStringList{at("y.ved"), at("x.ved")}));
        // Each is in the desktop's recently used files, with the file type of readings.
        const QByteArray list = [] {
            QFile file(DesktopRecentFiles::ListPath());
            // An unreadable list gives empty bytes, so the contains checks fail instead of the
            // test stopping.
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(
            list.contains("<bookmark href=\"" + DesktopRecentFiles::FileUri(at("y.ved")) + "\""));
        QVERIFY(list.contains("type=\"application/x-zenthari-reading\""));
    }

    // A reading that is no longer there is taken off the list with a word, and nothing opens.
    void missingRecentReadingIsTakenOff() {
        show(Screen::Welcome);
        const QString gone = at("gone.ved");
        // The copy exists when it is added, and it is removed only after the menu items are built,
        // so the item points to a file that has gone by the time it is triggered.
        QFile::copy(at("x.ved"), gone);
        RecentReadings::Add(at("x.ved"));
        RecentReadings::Add(gone);
        const QList<QAction*> items = recentItems();
        QCOMPARE(items.size(), 2);
        QVERIFY(QFile::remove(gone));
        // The last one added comes first, so items[0] is gone.ved.
        items[0]->trigger();
        settle();
        // Gives a late opening time to be reported before the check that nothing opened.
        QTest::qWait(100);
        QVERIFY(opened.isEmpty());
        QCOMPARE(MessageBox::shownMessages().size(), 1);
        QCOMPARE(MessageBox::shownMessages().first().icon, MessageBox::Icon::Information);
        QCOMPARE(shownTexts(), QStringList{QStringLiteral("The reading %1 is no longer there, so "
                                                          "it has been taken off the recent "
                                                          "readings.")
                                               .arg(QDir::toNativeSeparators(gone))});
        // Only the missing entry is taken off; the menu, built again, agrees.
        QCOMPARE(RecentReadings::Readings(), QStringList{at("x.ved")});
        QCOMPARE(recentItems().size(), 1);
    }

    // Saved readings dropped on the window open, several in turn, as the hand-over opens them;
    // what is not a file of this computer is not taken.
    void droppedReadingsOpen() {
        show(Screen::RisingInput);
        frmMDI* main = mainWindow();
        QWidget* area = main->clientArea()->viewport();
        // Dropping on the MDI viewport while the rising input is open closes that input, as a
        // reading from outside does.
        QVERIFY(drop(area, {QUrl::fromLocalFile(at("x.ved"))}));
        QTRY_COMPARE(opened, QStringList{at("x.ved")});
        settle();
        QCOMPARE(shownSign(), QStringLiteral("Vrishabha"));
        QVERIFY(!TestSupport::risingInput());

        opened.clear();
        // Three files with a duplicate: each is opened in turn and the duplicate is not merged, so
        // the last one, y.ved, shows Dhanus.
        QVERIFY(drop(control<QWidget>(main, "Picture1"),
                     {QUrl::fromLocalFile(at("y.ved")), QUrl::fromLocalFile(at("x.ved")),
                      QUrl::fromLocalFile(at("y.ved"))}));
        QTRY_COMPARE(opened, (QStringList{at("y.ved"), at("x.ved"), at("y.ved")}));
        settle();
        QCOMPARE(shownSign(), QStringLiteral("Dhanus"));
        QVERIFY(MessageBox::shownMessages().isEmpty());

        opened.clear();
        // A web URL is refused.
        QVERIFY(!drop(area, {QUrl(QStringLiteral("https://www.example.org/x.ved"))}));
        // So is a list that mixes one: the local x.ved is not opened either.
        QVERIFY(!drop(area, {QUrl::fromLocalFile(at("x.ved")),
                             QUrl(QStringLiteral("https://www.example.org/y.ved"))}));
        // A file URL naming another host is not taken as a file of this computer.
        QVERIFY(!drop(area, {QUrl(QStringLiteral("file://elsewhere.example") + at("x.ved"))}));
        // Leaves time for any queued opening before checking that none came.
        QTest::qWait(100);
        QVERIFY(opened.isEmpty());
    }
};

QTEST_MAIN(tst_shell_recent_readings)
#include "tst_shell_recent_readings.moc"
