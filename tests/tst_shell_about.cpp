// The About box: its captions, its two links, and the ways to close it.

#include "app/frmAbout.h"
#include "tests/support/TestSupport.h"
#include "ui/shared/LinkLabel.h"
#include "ui/shared/Promotions.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

// Qt Test runs each private slot as a test. initTestCase runs once first, and init and cleanup run
// around every test, so each test gets a fresh opener and never sees a box left by an earlier one.
class tst_shell_about : public QObject {
    Q_OBJECT

private:
    // A QPointer, so it reads as null once the widget is gone. A test that deletes the opener
    // itself therefore leaves nothing for cleanup to delete twice.
    QPointer<QWidget> opener;

    // Asks for the box the way the program does, then looks it up through frmAbout::existing(). If
    // no box appeared it returns null without waiting, so each caller's QVERIFY(box) reports the
    // failure.
    frmAbout* openBox() {
        // ShowAboutBox takes the opener so the box gets that widget's window as its owner;
        // modalAndCentred checks this.
        ShowAboutBox(opener);
        frmAbout* box = frmAbout::existing();
        if (box)
            (void)QTest::qWaitForWindowExposed(box);
        return box;
    }

private slots:
    // Runs once before any test, so every test starts from the same state TestSupport sets up.
    void initTestCase() { TestSupport::isolate(); }

    void init() {
        // Stands for the screen the box is opened from.
        opener = new QWidget;
        opener->setObjectName("opener");
        // Sized so the opener's geometry is a fixed value that everyWayToCloseReturnsToTheOpener
        // can compare before and after the box.
        opener->resize(400, 300);
        opener->show();
        // Waits until the window system has shown the opener, so it has a window handle for the
        // box to take as transient parent.
        QVERIFY(QTest::qWaitForWindowExposed(opener));
    }

    // The box is deleted first, while frmAbout::existing() can still find it. Deleting a null
    // pointer does nothing, so tests that already closed the box or deleted the opener clean up
    // without error.
    void cleanup() {
        delete frmAbout::existing();
        delete opener;
    }

    void captions() {
        frmAbout* box = openBox();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Zenthari v1.30"));
        // Pairs of object name and expected text. Two texts come from Promotions, so the test
        // follows whatever those functions return.
        const QList<QPair<QString, QString>> texts = {
            {"Label2", "Zenthari v1.30"},
            {"Label1",
             "The Ascendant or the Zodiac Rising Sign holds a very significant position in the "
             "study of astrology. The Ascendant along with the sun sign and moon sign describes "
             "the complete personality of an individual. Know you Ascendant on the basis of "
             "Western & Vedic Astrology with the help of this software."},
            {"Label3", Promotions::FullBrandOfferWithoutLink()},
            {"lblCoBrand", "Click here for more details."},
            {"lblHomePage", Promotions::VisitSite()}};
        // Each label must exist, carry exactly its text and be visible. The name is passed to
        // QVERIFY2 so a failure says which label.
        for (const auto& [name, text] : texts) {
            auto* label = box->findChild<QLabel*>(name);
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->text(), text);
            QVERIFY2(label->isVisible(), qPrintable(name));
        }
        // "&" in the description is shown as it is, not taken as an access key.
        QCOMPARE(control<QLabel>(box, "Label1")->textFormat(), Qt::PlainText);
        QVERIFY(box->findChild<QLabel*>("Picture1"));
        // The separator must be a horizontal line frame, not just any QFrame.
        auto* line = box->findChild<QFrame*>("Line1_2");
        QVERIFY(line);
        QCOMPARE(line->frameShape(), QFrame::HLine);
        // The "&" makes O the button's access key. Being the default button is what lets Enter
        // close the box in the close test.
        QCOMPARE(control<QPushButton>(box, "cmdOK")->text(), QStringLiteral("&OK"));
        QVERIFY(control<QPushButton>(box, "cmdOK")->isDefault());
        // Both link labels must show the same cursor shape that LinkLabel::LinkCursor() gives.
        for (QWidget* link :
             {control<LinkLabel>(box, "lblCoBrand"), control<LinkLabel>(box, "lblHomePage")})
            QCOMPARE(link->cursor().shape(), LinkLabel::LinkCursor().shape());
    }

    void modalAndCentred() {
        frmAbout* box = openBox();
        QVERIFY(box);
        // The box must be the widget Qt currently treats as the active modal one, not just flagged
        // as modal.
        QCOMPARE(QApplication::activeModalWidget(), box);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        // Its own window, not drawn inside the screen that opened it, but owned by that
        // screen's window, so that the desktop keeps it above the window it blocks.
        QVERIFY(box->isWindow());
        QCOMPARE(box->parentWidget(), opener.data());
        QVERIFY(box->windowHandle());
        QCOMPARE(box->windowHandle()->transientParent(), opener->windowHandle());
        // frameGeometry includes the window frame, so centring is judged on the whole window. The
        // allowed Manhattan distance is 4: an offset of (3,1) passes, (3,2) fails.
        const QRect area = box->screen()->availableGeometry();
        const QPoint offset = box->frameGeometry().center() - area.center();
        QVERIFY2(offset.manhattanLength() <= 4,
                 qPrintable(QString::number(offset.manhattanLength())));
        // Asking again while it is open brings up the same box.
        ShowAboutBox(opener);
        // The second call must return the same box rather than building another.
        QCOMPARE(frmAbout::existing(), box);
        // Counts top-level widgets that are frmAbout; exactly one must exist after the second
        // request.
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](QWidget* w) { return qobject_cast<frmAbout*>(w) != nullptr; }),
                 1);
    }

    void aScreenInsideAWindowGivesItsWindowAsOwner() {
        // As a calculator screen inside the main window asks for it.
        auto* screen = new QWidget(opener);
        screen->show();
        ShowAboutBox(screen);
        // A QPointer, so the later checks can see the box being destroyed.
        QPointer<frmAbout> box = frmAbout::existing();
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QCOMPARE(box->parentWidget(), opener.data());
        QCOMPARE(box->windowHandle()->transientParent(), opener->windowHandle());
        // The screen closing does not take the box with it; the box goes with its window.
        delete screen;
        QVERIFY(box);
        // Deleting the opener destroys its children, the box among them, so the QPointer turns
        // null. The opener member is null afterwards too, and cleanup then deletes nothing.
        delete opener;
        QVERIFY(!box);
    }

    // Each row names a link label and the key that TestSupport::pageAddress turns into the
    // expected address.
    void linksOpenTheirPageAndTheBoxStaysOpen_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("pageKey");
        QTest::newRow("more details") << "lblCoBrand"
                                      << "fully-branded";
        QTest::newRow("home page") << "lblHomePage"
                                   << "home-page";
    }
    void linksOpenTheirPageAndTheBoxStaysOpen() {
        QFETCH(QString, link);
        QFETCH(QString, pageKey);
        UrlRecorder recorder;
        frmAbout* box = openBox();
        QVERIFY(box);
        QTest::mouseClick(box->findChild<QWidget*>(link), Qt::LeftButton);
        // Exactly one address must be recorded, so a click that opened the page twice fails.
        QCOMPARE(recorder.addresses(), QStringList{TestSupport::pageAddress(pageKey)});
        // Lets any queued reaction to the click run before checking that the box is still open and
        // still modal.
        QCoreApplication::processEvents();
        QCOMPARE(frmAbout::existing(), box);
        QVERIFY(box->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), box);
    }

    // One row per way of closing. The test body picks the action by the row's string.
    void everyWayToCloseReturnsToTheOpener_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("OK button") << "ok";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close box") << "close";
    }
    void everyWayToCloseReturnsToTheOpener() {
        QFETCH(QString, way);
        UrlRecorder recorder;
        // Taken before the box opens, to show the opener is neither moved nor resized by the box.
        const QRect before = opener->geometry();
        QPointer<frmAbout> box = openBox();
        QVERIFY(box);
        if (way == "ok")
            QTest::mouseClick(control<QPushButton>(box, "cmdOK"), Qt::LeftButton);
        else if (way == "enter")
            QTest::keyClick(box, Qt::Key_Return);
        else if (way == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
        // Closed and destroyed: the next showing starts afresh.
        QTRY_VERIFY(!box);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(opener->isVisible());
        QCOMPARE(opener->geometry(), before);
        // None of the ways to close may open a page.
        QVERIFY(recorder.urls.isEmpty());
    }
};

// QTEST_MAIN supplies main() and the application object. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_shell_about)
#include "tst_shell_about.moc"
