// The main window driven as a user drives it: menus, links, the welcome panel, its captions and
// the three ways to end the program.

#include "app/StartUp.h"
#include "app/frmAbout.h"
#include "app/frmMDI.h"
#include "core/LagnaInformation.h"
#include "tests/support/TestSupport.h"
#include "ui/shared/ChildScreen.h"
#include "ui/shared/LinkLabel.h"
#include "ui/shared/MessageBox.h"
#include "ui/shared/Promotions.h"
#include "ui/shared/modHelp.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

namespace {

// Shared with UnloadWatcher, which appends "<screen name> with main" or "<screen name> after
// main". init clears it for each test.
QStringList unloadLog;

// Notes when a calculator screen starts to close, and whether the main window was still open
// then.
class UnloadWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    // Records every Close event sent to a watched screen and returns false, so the close still
    // goes ahead. "with main" means the main window existed and was visible at that moment.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            frmMDI* main = TestSupport::existingMainWindow();
            unloadLog << watched->objectName() + (main && main->isVisible()
                                                      ? QStringLiteral(" with main")
                                                      : QStringLiteral(" after main"));
        }
        return false;
    }
};

// Through the window system, as a real pointer moves: the event reaches the widget under the
// pointer and travels on to its parents when the widget leaves it unhandled.
void moveMouseOver(QWidget* widget, QPoint at = {-1, -1}) {
    // Any negative x chooses the widget's centre; (-1,-1) is the default. processEvents lets enter
    // and leave handling run before the caller checks the underline.
    QTest::mouseMove(widget, at.x() < 0 ? widget->rect().center() : at);
    QCoreApplication::processEvents();
}

// Hover state is read from the font, since the captions show hover by underlining.
bool underlined(const QWidget* widget) {
    return widget->font().underline();
}

} // namespace

class tst_shell_mainwindow : public QObject {
    Q_OBJECT

private:
    // A QPointer, so it is null once the window has been deleted.
    QPointer<frmMDI> main;
    // Counts emissions of frmMDI::ended. init resets it, and the exit tests expect exactly 1.
    int ends = 0;

    // Opens one calculator screen, alone, through its calculator, and watches it close.
    QPointer<ChildScreen> openScreen(const QString& name) {
        // Opens the named screen through its calculator's own path. The display and result screens
        // come from Calculate and ShowResult, so they are fetched afterwards through
        // currentScreen().
        RisingCalculator* rising = main->calculator<RisingCalculator>();
        VedicCalculator* vedic = main->calculator<VedicCalculator>();
        ChildScreen* screen = nullptr;
        if (name == QLatin1String("frmRisingSignMain")) {
            screen = rising->ShowInput();
        } else if (name == QLatin1String("frmRisingSignDisplay")) {
            // Fixed inputs, used only to reach the display screen.
            rising->Calculate(1, 1, QStringLiteral("4am-6am"));
            screen = main->currentScreen();
        } else if (name == QLatin1String("frmVedicAscendantMain")) {
            screen = vedic->ShowInput();
        } else if (name == QLatin1String("frmVedicAscendantResult")) {
            vedic->ShowResult(zenthari::LagnaCatalogueEntry(0), {});
            screen = main->currentScreen();
        }
        // The watcher is parented to the screen, so it goes away with it. A wrong or missing
        // screen stops the whole run with qFatal rather than failing one test.
        if (screen && screen->objectName() == name)
            screen->installEventFilter(new UnloadWatcher(screen));
        else
            qFatal("no screen %s", qPrintable(name));
        return screen;
    }
    // An item of the main window's own menus, not of a screen's.
    QAction* mainWindowAction(const QString& name) const {
        // Walks up each same-named action's parents. Actions that have a ChildScreen ancestor are
        // skipped, so a screen's own item of that name is never returned.
        for (QAction* action : main->findChildren<QAction*>(name)) {
            QObject* owner = action->parent();
            while (owner && !qobject_cast<ChildScreen*>(owner))
                owner = owner->parent();
            if (!owner)
                return action;
        }
        qFatal("no menu item %s", qPrintable(name));
    }
    // Keeps only visible sub-windows, so a hidden one still in subWindowList does not count as
    // open.
    QList<QMdiSubWindow*> openChildWindows() const {
        QList<QMdiSubWindow*> open;
        for (QMdiSubWindow* sub : main->clientArea()->subWindowList())
            if (sub->isVisible())
                open << sub;
        return open;
    }

private slots:
    void initTestCase() { TestSupport::isolate(); }

    void init() {
        ends = 0;
        unloadLog.clear();
        // A new main window for each test, so no screens, hover state or panel state carry over.
        main = new frmMDI;
        // Connected before show, so an end from any test is counted.
        connect(main, &frmMDI::ended, this, [this] { ++ends; });
        main->resize(1024, 768);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }

    // The About box is deleted before the main window. Flushing DeferredDelete destroys objects
    // queued with deleteLater now, before the next test's init builds a new window.
    void cleanup() {
        if (frmAbout* box = frmAbout::existing())
            delete box;
        delete main;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void windowAndCaptions() {
        QCOMPARE(main->windowTitle(), QStringLiteral("Zenthari v1.30"));
        const QList<QPair<QString, QString>> captions = {
            {"cmdSelectOption_0", "Zodiac Rising Sign"},
            {"cmdSelectOption_1", "Vedic Ascendant"},
            {"cmdMdiExit", "&Exit"},
            {"lblCaption_0", "Welcome to Zenthari"},
            {"lblCaption_1",
             "Welcome to Zenthari! Zenthari calculates your rising sign or ascendant based on "
             "Western & Vedic astrology concepts. The rising sign describes your outer "
             "personality."},
            {"lblCaption_2", "Zenthari includes the following programs"},
            {"lblCaption_3", "Zodiac Rising Sign"},
            {"lblCaption_4", "Vedic Ascendant"},
            {"Label7", Promotions::FullBrandOffer()}};
        // A button's text is read as a button, and any other widget as a QLabel.
        for (const auto& [name, text] : captions) {
            QWidget* widget = main->findChild<QWidget*>(name);
            QVERIFY2(widget, qPrintable(name));
            const QString shown = qobject_cast<QPushButton*>(widget)
                                      ? qobject_cast<QPushButton*>(widget)->text()
                                      : qobject_cast<QLabel*>(widget)->text();
            QCOMPARE(shown, text);
        }
        // The bands and their holders are there under their own names, top to bottom.
        QStringList bands;
        for (const char* name : {"Picture1", "Picture6", "mdiArea", "PicCoBrand"}) {
            QWidget* band = main->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(band && band->isVisible(), name);
            bands << name;
        }
        // The banner band must lie below the top band, and the cobrand band below the client area.
        QVERIFY(main->findChild<QWidget*>("Picture6")->y() >
                main->findChild<QWidget*>("Picture1")->y());
        QVERIFY(main->findChild<QWidget*>("PicCoBrand")->y() > main->clientArea()->y());
        // These three holders must be descendants of the top band, not just anywhere in the
        // window.
        for (const char* name : {"picButtonContainer", "Picture3", "Picture2"})
            QVERIFY2(
                control<QWidget>(main, "Picture1")->findChild<QWidget*>(QString::fromLatin1(name)),
                name);
        // The banner names the product site.
        QVERIFY(control<LinkLabel>(main, "lblQuorvelBanner")
                    ->text()
                    .contains(modHelp::ProductSiteName()));
    }

    void layoutIsCentredAndExitAtTheRight_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280x1024") << QSize(1280, 1024);
        QTest::newRow("1024x768") << QSize(1024, 768);
    }
    void layoutIsCentredAndExitAtTheRight() {
        QFETCH(QSize, size);
        // QTRY_COMPARE waits until the window system applies the size. processEvents then lets the
        // layouts settle before anything is measured.
        main->resize(size);
        QTRY_COMPARE(main->size(), size);
        QCoreApplication::processEvents();
        // Horizontal distance between a widget's centre and the window's centre, in window
        // coordinates, with integer halves. Example: window width 1024, widget at x 312 with width
        // 400, gives |312 + 200 - 512| = 0.
        auto centreOffset = [this](QWidget* widget) {
            const QPoint left = widget->mapTo(main, QPoint(0, 0));
            return std::abs(left.x() + widget->width() / 2 - main->width() / 2);
        };
        QList<QWidget*> centred = {control<QFrame>(main, "picButtonContainer"),
                                   control<LinkLabel>(main, "lblQuorvelBanner")};
        for (int i = 0; i < 5; ++i)
            centred << control<LinkLabel>(main, QStringLiteral("lblCaption_%1").arg(i));
        for (QWidget* widget : centred) {
            // Each widget must sit within 2 pixels of centre and must not start left of the
            // window's edge.
            QVERIFY2(centreOffset(widget) <= 2, qPrintable(widget->objectName()));
            QVERIFY2(widget->mapTo(main, QPoint(0, 0)).x() >= 0, qPrintable(widget->objectName()));
        }
        // Right edge of the Exit button in window coordinates. With width 1024 and the edge at
        // 1012 the gap is 12, within the allowed 16.
        const QPoint exitRight =
            control<QPushButton>(main, "cmdMdiExit")
                ->mapTo(main, QPoint(control<QPushButton>(main, "cmdMdiExit")->width(), 0));
        QVERIFY(main->width() - exitRight.x() <= 16);
        // Nothing of the long texts is cut off at this size.
        for (QLabel* label : {static_cast<QLabel*>(control<LinkLabel>(main, "lblCaption_1")),
                              static_cast<QLabel*>(control<QLabel>(main, "Label7"))})
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
    }

    void menus_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("pageKey");
        QTest::newRow("online help") << "mnuOnline"
                                     << "&Online Help"
                                     << "help-web-page";
        QTest::newRow("visit") << "mnuVisit"
                               << "&Visit Us Online"
                               << "home-page";
        QTest::newRow("update") << "mnuUpdate"
                                << "Check for Software &Update"
                                << "download-web-page";
    }
    // Triggering the item must open exactly its one page and must not end the program.
    void menus() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, pageKey);
        UrlRecorder recorder;
        QAction* action = main->findChild<QAction*>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QVERIFY(action->isEnabled() && action->isVisible());
        action->trigger();
        QCOMPARE(recorder.addresses(), QStringList{TestSupport::pageAddress(pageKey)});
        QCOMPARE(ends, 0);
    }

    void menuBarOrder() {
        QStringList top;
        // Entries are read as "objectName=text", so both order and captions are compared at once.
        for (QAction* action : main->menuBar()->actions())
            top << action->objectName() + "=" + action->text();
        // Make Money Online is switched off, and stays out of the bar so it claims no key.
        QCOMPARE(top, (QStringList{"mnuFile=&File", "mnuHelp=&Help"}));
        QStringList file;
        for (QAction* action : main->findChild<QAction*>("mnuFile")->menu()->actions())
            file << action->objectName() + "=" + action->text();
        // The File menu's separator is listed by its empty text, giving "mnuFileSep1=".
        QCOMPARE(file, (QStringList{"mnuOpenReading=&Open Reading...", "mnuOpenRecent=Open &Recent",
                                    "mnuFileSep1=", "mnuExit=E&xit"}));
        // QKeySequence::Open is the platform's standard Open key.
        QCOMPARE(main->findChild<QAction*>("mnuOpenReading")->shortcut(),
                 QKeySequence(QKeySequence::Open));
        QStringList help;
        // Separators in Help are written as "name=-", so only their position is checked.
        for (QAction* action : main->findChild<QAction*>("mnuHelp")->menu()->actions())
            help << (action->isSeparator() ? action->objectName() + "=-"
                                           : action->objectName() + "=" + action->text());
        QCOMPARE(help, (QStringList{"mnuManual=Zenthari &Manual", "mnuManualSep=-",
                                    "mnuOnline=&Online Help", "mnuVisit=&Visit Us Online",
                                    "mnuSep1=-", "mnuUpdate=Check for Software &Update",
                                    "mnuSep2=-", "mnuAbout=&About Software"}));
        // Make Money Online is switched off: not shown, and no shortcut reaches it.
        QAction* money = main->findChild<QAction*>("mkmoney");
        QCOMPARE(money->text(), QStringLiteral("Make Money &Online"));
        // The item must exist, but be neither visible nor enabled.
        QVERIFY(!money->isVisible());
        QVERIFY(!money->isEnabled());
    }

    void aboutFromTheMenuIsModal() {
        UrlRecorder recorder;
        main->findChild<QAction*>("mnuAbout")->trigger();
        // Polled, since the box may appear only after the trigger has returned.
        QTRY_VERIFY(frmAbout::existing());
        frmAbout* box = frmAbout::existing();
        QCOMPARE(QApplication::activeModalWidget(), box);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        QTest::mouseClick(control<QPushButton>(box, "cmdOK"), Qt::LeftButton);
        // Clicking OK must remove the box completely, again polled for a deferred delete.
        QTRY_VERIFY(!frmAbout::existing());
        QVERIFY(main->isVisible());
        QVERIFY(recorder.urls.isEmpty());
        QCOMPARE(ends, 0);
    }

    void links_data() {
        QTest::addColumn<QString>("name");
        // The row for the band uses (4,4), a corner away from the banner label, so the band's own
        // click handling is tested.
        QTest::addColumn<QPoint>("where"); // (-1,-1): the middle of the control
        QTest::addColumn<QString>("pageKey");
        QTest::newRow("banner label") << "lblQuorvelBanner" << QPoint(-1, -1) << "home-page";
        QTest::newRow("banner band") << "Picture6" << QPoint(4, 4) << "home-page";
        QTest::newRow("fully branded") << "Label7" << QPoint(-1, -1) << "fully-branded";
    }
    void links() {
        QFETCH(QString, name);
        QFETCH(QPoint, where);
        QFETCH(QString, pageKey);
        UrlRecorder recorder;
        QWidget* control = main->findChild<QWidget*>(name);
        QVERIFY(control);
        // Uses the control's centre for (-1,-1), otherwise the given point.
        const QPoint at = where.x() < 0 ? control->rect().center() : where;
        // Whatever child lies under the click point must carry the control's own name. This makes
        // sure the click lands on the intended widget and not on another control inside it.
        QCOMPARE(control->childAt(at) ? control->childAt(at)->objectName() : name, name);
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
        // Exactly once: the band behind a label must not open the page a second time.
        QCOMPARE(recorder.addresses(), QStringList{TestSupport::pageAddress(pageKey)});
        QCOMPARE(control->cursor().shape(), LinkLabel::LinkCursor().shape());
    }

    void linksAreNoTabStopsButScreenReadersPressThem() {
        UrlRecorder recorder;
        for (LinkLabel* link :
             {control<LinkLabel>(main, "lblQuorvelBanner"), control<LinkLabel>(main, "Label7")}) {
            // NoFocus keeps the links out of the Tab order; the accessibility press below is how
            // they are reached without a pointer.
            QCOMPARE(link->focusPolicy(), Qt::NoFocus);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
            QVERIFY(face);
            QCOMPARE(face->role(), QAccessible::Link);
            QCOMPARE(face->text(QAccessible::Name), link->text());
            // Press must be the only action offered.
            QCOMPARE(face->actionInterface()->actionNames(),
                     QStringList{QAccessibleActionInterface::pressAction()});
            face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        // Addresses must come in loop order, banner first, one each.
        QCOMPARE(recorder.addresses(), (QStringList{TestSupport::pageAddress("home-page"),
                                                    TestSupport::pageAddress("fully-branded")}));
        QCOMPARE(ends, 0);
    }

    // The welcome panel's captions are in the accessibility tree under the client area, in
    // their order; captions 3 and 4 are links whose press opens their calculator, the others
    // text that nothing can press.
    void welcomePanelIsReadAndUsedByScreenReaders() {
        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(main->clientArea());
        QVERIFY(area);
        QAccessibleInterface* panel = nullptr;
        // Looks for the panel among the client area's accessible children. If it appears more than
        // once, the last match is kept.
        for (int i = 0; i < area->childCount(); ++i) {
            if (area->child(i)->object() == control<QWidget>(main, "picMain"))
                panel = area->child(i);
        }
        QVERIFY(panel);
        QCOMPARE(panel->parent()->object(), main->clientArea());
        // The panel must be the first child, so a screen reader meets it before any screen.
        QCOMPARE(area->indexOfChild(panel), 0);
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Welcome to Zenthari"));
        QStringList read;
        for (int i = 0; i < panel->childCount(); ++i) {
            QAccessibleInterface* caption = panel->child(i);
            const bool link = caption->role() == QAccessible::Link;
            // Prefixes "1" for a link and "0" for plain text, so role and name are compared in one
            // list.
            read << QString::number(link) + caption->text(QAccessible::Name);
            // Links must offer an action and text captions none.
            QCOMPARE(caption->actionInterface()->actionNames().isEmpty(), !link);
        }
        QCOMPARE(
            read,
            (QStringList{"0Welcome to Zenthari",
                         "0Welcome to Zenthari! Zenthari calculates your rising sign or ascendant "
                         "based on Western & Vedic astrology concepts. The rising sign describes "
                         "your outer personality.",
                         "0Zenthari includes the following programs", "1Zodiac Rising Sign",
                         "1Vedic Ascendant"}));

        // Index 4 is the Vedic caption, as the list just compared shows.
        QAccessibleInterface* vedic = panel->child(4);
        vedic->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The panel hides at once, while the screen may be created later, hence the polled check
        // after.
        QVERIFY(!main->isWelcomePanelVisible());
        QTRY_VERIFY(main->findChild<QWidget*>("frmVedicAscendantMain"));
        // Hidden, the panel leaves the tree; the screen is there instead.
        for (int i = 0; i < area->childCount(); ++i)
            QVERIFY(area->child(i)->object() != control<QWidget>(main, "picMain"));
        // With the panel gone, the client area's accessible children match its sub-windows one for
        // one.
        QCOMPARE(area->childCount(), main->clientArea()->subWindowList().size());
    }

    // The banner runs from indigo to violet with faint stars along its edges; across its middle,
    // where the invitation is written, no star stands.
    void bannerIsStarryAlongItsEdgesOnly() {
        // grab renders the band as it is drawn on screen.
        const QImage banner = control<QWidget>(main, "Picture6")->grab().toImage();
        QVERIFY(!banner.isNull());
        const auto lightness = [&banner](int x, int y) { return qGray(banner.pixel(x, y)); };
        // Colours are sampled 2 pixels in from each side on the middle row. Blue must beat red at
        // both ends, and red must rise by more than 30 from left to right.
        const QColor left = banner.pixelColor(2, banner.height() / 2);
        const QColor right = banner.pixelColor(banner.width() - 3, banner.height() / 2);
        QVERIFY(left.blue() > left.red() && right.blue() > right.red());
        QVERIFY(right.red() > left.red() + 30);
        // Brighter specks than the gradient: stars, in the edge lanes only.
        const int textLeft = control<LinkLabel>(main, "lblQuorvelBanner")->x();
        int edgeStars = 0;
        for (int x = 1; x < banner.width() - 1; ++x) {
            // Two edge lanes at 4/40 and 35/40 of the height; for a 40-pixel band that is rows 4
            // and 35. A pixel counts as a star when its gray is more than 20 above the middle-row
            // gray in the same column.
            for (int y : {banner.height() * 4 / 40, banner.height() * 35 / 40})
                edgeStars += lightness(x, y) > qGray(banner.pixel(x, banner.height() / 2)) + 20;
        }
        QVERIFY(edgeStars > 10);
        // Only columns left of the banner label's x are checked, so text pixels never count. Every
        // pixel from 12/40 to 28/40 of the height must stay within 12 gray of its column's middle.
        for (int x = 1; x < textLeft - 1; ++x) {
            for (int y = banner.height() * 12 / 40; y < banner.height() * 28 / 40; ++y)
                QVERIFY2(std::abs(lightness(x, y) - lightness(x, banner.height() / 2)) < 12,
                         qPrintable(QStringLiteral("a star at %1,%2").arg(x).arg(y)));
        }
    }

    void pointerOnlyOnClickableControls() {
        const QCursor link = LinkLabel::LinkCursor();
        for (QWidget* widget : {static_cast<QWidget*>(control<LinkLabel>(main, "lblCaption_3")),
                                static_cast<QWidget*>(control<LinkLabel>(main, "lblCaption_4")),
                                control<QWidget>(main, "Picture6"),
                                static_cast<QWidget*>(control<LinkLabel>(main, "lblQuorvelBanner")),
                                static_cast<QWidget*>(control<QLabel>(main, "Label7"))}) {
            // WA_SetCursor is set only when setCursor was called on the widget itself. This proves
            // each link chose its cursor rather than inheriting one.
            QVERIFY2(widget->testAttribute(Qt::WA_SetCursor), qPrintable(widget->objectName()));
            QCOMPARE(widget->cursor().shape(), link.shape());
        }
        // The three text captions must not set a cursor of their own.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(!control<LinkLabel>(main, QStringLiteral("lblCaption_%1").arg(i))
                          ->testAttribute(Qt::WA_SetCursor),
                     qPrintable(control<LinkLabel>(main, QStringLiteral("lblCaption_%1").arg(i))
                                    ->objectName()));
    }

    void textCaptionsOpenNothing_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("caption 0") << 0;
        QTest::newRow("caption 1") << 1;
        QTest::newRow("caption 2") << 2;
    }
    void textCaptionsOpenNothing() {
        QFETCH(int, index);
        UrlRecorder recorder;
        QVERIFY(main->isWelcomePanelVisible());
        QTest::mouseClick(control<LinkLabel>(main, QStringLiteral("lblCaption_%1").arg(index)),
                          Qt::LeftButton);
        // A text caption click leaves the panel up and opens no sub-window or page.
        QVERIFY(main->isWelcomePanelVisible());
        QVERIFY(openChildWindows().isEmpty());
        QVERIFY(recorder.urls.isEmpty());

        // With a calculator screen open, the click only closes it.
        QPointer<ChildScreen> screen = openScreen("frmRisingSignMain");
        // Shows the panel again with the screen still open, so the caption can be clicked.
        main->ShowWelcomePanel();
        QTest::mouseClick(control<LinkLabel>(main, QStringLiteral("lblCaption_%1").arg(index)),
                          Qt::LeftButton);
        // The screen must get its Close while the main window is still visible.
        QCOMPARE(unloadLog, QStringList{"frmRisingSignMain with main"});
        // Polled, because the screen is destroyed after the event loop runs.
        QTRY_VERIFY(!screen);
        QVERIFY(main->isWelcomePanelVisible());
        QVERIFY(openChildWindows().isEmpty());
        QVERIFY(recorder.urls.isEmpty());
        QCOMPARE(ends, 0);
    }

    void calculatorChoicesCloseScreensInOrderAndHideThePanel_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("button 0") << "cmdSelectOption_0";
        QTest::newRow("button 1") << "cmdSelectOption_1";
        QTest::newRow("caption 3") << "lblCaption_3";
        QTest::newRow("caption 4") << "lblCaption_4";
    }
    void calculatorChoicesCloseScreensInOrderAndHideThePanel() {
        QFETCH(QString, control);
        // Opened in the reverse of the order they must close in.
        QPointer<ChildScreen> vedic = openScreen("frmVedicAscendantResult");
        QPointer<ChildScreen> rising = openScreen("frmRisingSignDisplay");
        main->ShowWelcomePanel();
        QTest::mouseClick(main->findChild<QWidget*>(control), Qt::LeftButton);
        // Both screens must close while the main window is shown, Rising before Vedic.
        QCOMPARE(unloadLog, (QStringList{"frmRisingSignDisplay with main",
                                         "frmVedicAscendantResult with main"}));
        QTRY_VERIFY(!vedic && !rising);
        QVERIFY(!main->isWelcomePanelVisible());
        QCOMPARE(ends, 0);
    }

    // Maximized, a screen keeps its own title bar with full-size window buttons; the main window's
    // menu bar gets none of them as small icons in its corners.
    void maximizedScreenKeepsItsWindowButtons() {
        QPointer<ChildScreen> screen = openScreen("frmRisingSignMain");
        QMdiSubWindow* sub = screen->subWindow();
        // Title bar height as the sub-window's style reports it.
        const int titleBar = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        sub->showMaximized();
        QCoreApplication::processEvents();
        QVERIFY(sub->isMaximized());
        // Qt can move a maximized sub-window's buttons into the menu bar's corners; neither corner
        // may hold a widget.
        QVERIFY(!main->menuBar()->cornerWidget(Qt::TopRightCorner));
        QVERIFY(!main->menuBar()->cornerWidget(Qt::TopLeftCorner));
        // The screen sits below a title bar of the usual height.
        QVERIFY(screen->geometry().top() >= titleBar);
        screen->unloadScreen();
        // Unloading the only screen brings the welcome panel back.
        QVERIFY(main->isWelcomePanelVisible());
    }

    void placeScreenCentresAtTheTop() {
        QPointer<ChildScreen> screen = openScreen("frmRisingSignMain");
        QMdiSubWindow* sub = screen->subWindow();
        QVERIFY(sub);
        PlaceAtTopCentre(sub);
        const int viewport = main->clientArea()->viewport()->width();
        QCOMPARE(sub->y(), 0);
        // Horizontal centring within 1 pixel: with a viewport of 1000 and a sub-window of 600, x
        // must be 199 to 201.
        QVERIFY(std::abs(sub->x() - (viewport - sub->width()) / 2) <= 1);
        screen->unloadScreen();
        QVERIFY(main->isWelcomePanelVisible());
    }

    void hoverUnderlinesOnlyTheCalculatorCaptions_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("underlines");
        // Rows for captions 0 to 4; only 3 and 4, the calculator links, expect an underline.
        for (int i = 0; i < 5; ++i)
            QTest::addRow("caption %d", i) << i << (i >= 3);
    }
    void hoverUnderlinesOnlyTheCalculatorCaptions() {
        QFETCH(int, index);
        QFETCH(bool, underlines);
        moveMouseOver(control<LinkLabel>(main, QStringLiteral("lblCaption_%1").arg(index)));
        // Only the hovered caption may be underlined, and only when it is a link.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(underlined(control<LinkLabel>(main, QStringLiteral("lblCaption_%1").arg(i))),
                     underlines && i == index);
        // Point (5,5) on the panel background clears every underline.
        moveMouseOver(control<QWidget>(main, "picMain"), QPoint(5, 5));
        for (int i = 0; i < 5; ++i)
            QVERIFY(!underlined(control<LinkLabel>(main, QStringLiteral("lblCaption_%1").arg(i))));
    }

    void underlineStaysUntilThePointerCrossesTheBackground() {
        moveMouseOver(control<LinkLabel>(main, "lblCaption_3"));
        // Over another caption, not the background: caption 3 keeps its underline.
        moveMouseOver(control<LinkLabel>(main, "lblCaption_2"));
        moveMouseOver(control<LinkLabel>(main, "lblCaption_4"));
        QVERIFY(underlined(control<LinkLabel>(main, "lblCaption_3")));
        QVERIFY(underlined(control<LinkLabel>(main, "lblCaption_4")));
        QVERIFY(!underlined(control<LinkLabel>(main, "lblCaption_2")));
        // Only reaching the panel background removes the underlines.
        moveMouseOver(control<QWidget>(main, "picMain"), QPoint(5, 5));
        QVERIFY(!underlined(control<LinkLabel>(main, "lblCaption_3")));
        QVERIFY(!underlined(control<LinkLabel>(main, "lblCaption_4")));
    }

    void welcomePanelFollowsTheScreens() {
        QVERIFY(main->isWelcomePanelVisible());
        // The panel must fill exactly the client area's viewport.
        QCOMPARE(control<QWidget>(main, "picMain")->geometry(),
                 main->clientArea()->viewport()->rect());
        main->HideWelcomePanel();
        QVERIFY(!main->isWelcomePanelVisible());
        // A screen that closes brings the panel back.
        QPointer<ChildScreen> screen = openScreen("frmVedicAscendantMain");
        screen->unloadScreen();
        QVERIFY(main->isWelcomePanelVisible());
        main->resize(900, 650);
        // Polled, because the panel's geometry follows the resize only after the layout runs.
        QTRY_COMPARE(control<QWidget>(main, "picMain")->geometry(),
                     main->clientArea()->viewport()->rect());
    }

    void everyWayOutEndsTheProgram_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Exit button") << "cmdMdiExit";
        QTest::newRow("File Exit") << "mnuExit";
        QTest::newRow("close box") << "close";
    }
    void everyWayOutEndsTheProgram() {
        QFETCH(QString, way);
        // Clears the record of shown messages, so the final check sees only those from this exit.
        MessageBox::clearShownMessages();
        QPointer<ChildScreen> vedic = openScreen("frmVedicAscendantMain");
        QPointer<ChildScreen> rising = openScreen("frmRisingSignDisplay");
        if (way == "cmdMdiExit")
            QTest::mouseClick(control<QPushButton>(main, "cmdMdiExit"), Qt::LeftButton);
        else if (way == "mnuExit")
            mainWindowAction("mnuExit")->trigger();
        else
            main->close();
        // Ended exactly once, whichever way was used.
        QCOMPARE(ends, 1);
        // The screens ran their closing steps first, while the main window was still open.
        QCOMPARE(unloadLog, (QStringList{"frmRisingSignDisplay with main",
                                         "frmVedicAscendantMain with main"}));
        QVERIFY(!main->isVisible());
        // Polled, since the screens are destroyed with a deferred delete.
        QTRY_VERIFY(!vedic && !rising);
        // Without a question.
        QVERIFY(MessageBox::shownMessages().isEmpty());
    }

    void endingClosesTheAboutBoxToo() {
        ShowAboutBox(main);
        // Polled, in case the box is shown after ShowAboutBox returns.
        QTRY_VERIFY(frmAbout::existing());
        main->close();
        QCOMPARE(ends, 1);
        // Ending the program must also remove the About box.
        QTRY_VERIFY(!frmAbout::existing());
        QVERIFY(!main->isVisible());
    }
};

// QTEST_MAIN supplies main() and the application object. The moc include is needed for the
// Q_OBJECT class in this file.
QTEST_MAIN(tst_shell_mainwindow)
#include "tst_shell_mainwindow.moc"
