// The manual in the program: F1 opens it from every window (over a modal dialog too) and so
// does every Help menu's "Zenthari &Manual", by its key as well; one window at a time, fitting the
// screen, in the light and the dark colours. Its contents move to a part, its search finds and
// marks a word, its links lead within it or to the browser, and the keys, names and headings are
// there for a keyboard and a screen reader.
//
// Run on a screen of 1024x768 (ZENTHARI_TEST_SCREEN names another, and QT_SCALE_FACTOR=2 makes
// it 200 %: ctest runs it a second time so, on 2560x1600), in both colour schemes.
#include "app/frmAbout.h"
#include "app/frmMDI.h"
#include "tests/support/TestSupport.h"
#include "ui/manual/Manual.h"
#include "ui/manual/ManualPage.h"
#include "ui/manual/frmManual.h"
#include "ui/rising/frmRisingSignMain.h"
#include "ui/shared/ChildScreen.h"
#include "ui/shared/Menus.h"
#include "ui/shared/MessageBox.h"
#include "ui/shared/Theme.h"
#include "ui/vedic/LagnaLayout.h"
#include "ui/vedic/frmVedicAscendantMain.h"
#include "ui/vedic/frmVedicAscendantResult.h"
#include "ui/vedic/frmVedicAscendantSave.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

enum class Window { Welcome, RisingInput, RisingResult, VedicInput, VedicResult, Report, About };

const QList<QPair<const char*, Window>> Windows = {{"welcome", Window::Welcome},
                                                   {"rising input", Window::RisingInput},
                                                   {"rising result", Window::RisingResult},
                                                   {"vedic input", Window::VedicInput},
                                                   {"vedic result", Window::VedicResult},
                                                   {"report", Window::Report},
                                                   {"About box", Window::About}};

// Whether widget lies inside the manual's page, which scrolls.
bool onThePage(const QWidget* widget, const QWidget* page) {
    return page->isAncestorOf(widget);
}

// What keeps the manual from fitting its screen, or nothing: the window within the screen's free
// area, every control outside the page in sight and at least as large as it asks, the page as
// wide as a comfortable line without scrolling sideways.
QStringList fitProblems(frmManual* manual) {
    QStringList found;
    const QRect area = manual->screen()->availableGeometry();
    if (!area.contains(manual->geometry()))
        found << QStringLiteral("the window (%1,%2 %3x%4) is not within the screen (%5x%6)")
                     .arg(manual->x())
                     .arg(manual->y())
                     .arg(manual->width())
                     .arg(manual->height())
                     .arg(area.width())
                     .arg(area.height());
    const QWidget* page = control(manual, "pagManual");
    for (QWidget* widget : manual->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->objectName().isEmpty() || onThePage(widget, page))
            continue;
        const QRect at(widget->mapTo(manual, QPoint(0, 0)), widget->size());
        if (!manual->rect().contains(at))
            found << widget->objectName() + QStringLiteral(" lies outside the window");
        if (qobject_cast<QPushButton*>(widget) || qobject_cast<QLabel*>(widget)) {
            const QSize hint = widget->sizeHint();
            if (widget->width() < hint.width() || widget->height() < hint.height())
                found << widget->objectName() + QStringLiteral(" is smaller than it needs");
        }
    }
    auto* scroll = control<QScrollArea>(manual, "scrManual");
    if (scroll->horizontalScrollBar()->isVisible())
        found << QStringLiteral("the page scrolls sideways");
    const QWidget* column = control(manual, "colManual");
    if (column->width() < Theme::CharactersWide(column, 50))
        found << QStringLiteral("the page's column is narrower than 50 characters");
    // Every text of the page is as tall as its lines.
    for (ManualText* text : manual->findChildren<ManualText*>()) {
        if (text->height() < text->heightForWidth(text->width()))
            found << text->objectName() + QStringLiteral(" is cut");
    }
    return found;
}

QString nameOf(const QWidget* widget) {
    return widget ? widget->objectName() : QStringLiteral("(none)");
}

} // namespace

class ManualTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();

    void nothingOfTheManualAtStart();
    void opensWithF1FromEveryWindow_data();
    void opensWithF1FromEveryWindow();
    void opensWithF1OverAMessage();
    void opensFromEveryHelpMenu_data();
    void opensFromEveryHelpMenu();
    void oneWindowAtATime();
    void followsTheColourScheme();
    void picturesAreSharp();
    void contentsMoveToThePart();
    void searchFindsAndMarksAWord();
    void linksLeadWithinOrToTheBrowser();
    void keysNamesAndTabOrder();
    void accessKeysOfTheManual_data();
    void accessKeysOfTheManual();
    void headingsAreReadAsHeadings();
    void everyFactOnTheResultScreensIsExplained();

private:
    QWidget* open(Window window);
    frmManual* openManual();
    QPointer<frmMDI> main_;
};

void ManualTest::initTestCase_data() {
    QTest::addColumn<int>("scheme");
    QTest::newRow("light") << int(Theme::Scheme::Light);
    QTest::newRow("dark") << int(Theme::Scheme::Dark);
}

void ManualTest::initTestCase() {
    TestSupport::isolate();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The run at 200 % is one: the screen's pixels are twice its size in the windows.
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QLatin1String("2"))
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
}

void ManualTest::init() {
    QFETCH_GLOBAL(int, scheme);
    Theme::Apply(Theme::Scheme(scheme));
    MessageBox::clearShownMessages();
    main_ = new frmMDI;
    // As the program shows it: the screen's free area, a title bar's room taken.
    const QRect area = main_->screen()->availableGeometry();
    main_->setGeometry(area.adjusted(0, 24, 0, 0));
    main_->show();
    QVERIFY(QTest::qWaitForWindowActive(main_));
}

void ManualTest::cleanup() {
    if (QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        popup->close();
    TestSupport::closeMainWindow(main_);
    QTRY_VERIFY(!frmManual::existing());
}

QWidget* ManualTest::open(Window window) {
    switch (window) {
    case Window::Welcome:
        return main_;
    case Window::RisingInput:
        main_->OpenCalculator(*TestSupport::risingCalculator());
        settle();
        return TestSupport::risingInput();
    case Window::RisingResult: {
        QWidget* input = open(Window::RisingInput);
        control<QLineEdit>(input, "txtName")->setText(QStringLiteral("ANN"));
        control<QPushButton>(input, "cmdProceed")->click();
        settle();
        return main_->currentScreen();
    }
    case Window::VedicInput:
        main_->OpenCalculator(*TestSupport::vedicCalculator());
        settle();
        return TestSupport::vedicInput();
    case Window::VedicResult: {
        QWidget* input = open(Window::VedicInput);
        control<QLineEdit>(input, "txtName")->setText(QStringLiteral("Asha"));
        for (const char* box : {"txtLonD", "txtLonM", "txtLonS", "txtLatD", "txtLatM", "txtLatS"})
            control<QLineEdit>(input, box)->setText(QStringLiteral("12"));
        control<QPushButton>(input, "cmdCalculate")->click();
        settle();
        return TestSupport::vedicResult();
    }
    case Window::Report:
        control<QPushButton>(open(Window::VedicResult), "cmdSave")->click();
        settle();
        if (!QTest::qWaitForWindowActive(TestSupport::vedicReport()))
            return nullptr;
        return TestSupport::vedicReport();
    case Window::About:
        ShowAboutBox(main_);
        settle();
        if (!QTest::qWaitForWindowActive(frmAbout::existing()))
            return nullptr;
        return frmAbout::existing();
    }
    return nullptr;
}

frmManual* ManualTest::openManual() {
    frmManual* manual = Manual::Show(main_);
    if (!QTest::qWaitForWindowActive(manual))
        return nullptr;
    settle();
    return manual;
}

// Nothing of the manual is made until it is asked for: the program starts without it.
void ManualTest::nothingOfTheManualAtStart() {
    QVERIFY(!frmManual::existing());
    QVERIFY(main_->findChildren<ManualText*>().isEmpty());
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->findChild<ManualHeading*>(), qPrintable(nameOf(window)));
}

void ManualTest::opensWithF1FromEveryWindow_data() {
    QTest::addColumn<int>("window");
    for (const auto& [name, window] : Windows)
        QTest::newRow(name) << int(window);
}

void ManualTest::opensWithF1FromEveryWindow() {
    QFETCH(int, window);
    QWidget* shown = open(Window(window));
    QVERIFY(shown);
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus && focus->window() == shown->window(), qPrintable(nameOf(focus)));

    QTest::keyClick(focus, Qt::Key_F1);
    frmManual* manual = frmManual::existing();
    QVERIFY(manual);
    QVERIFY(QTest::qWaitForWindowActive(manual));
    settle();
    // It takes input, even while the About box keeps the other windows waiting, and what it was
    // opened from is still there as it was.
    QVERIFY(!manual->isBlocked());
    QVERIFY(shown->isVisible());
    QVERIFY(MessageBox::shownMessages().isEmpty());
    const QStringList problems = fitProblems(manual);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));

    // F1 again, in the manual or in the window behind it, brings the same window forward.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(frmManual::existing(), manual);
    if (Window(window) == Window::About) {
        // Closing the About box leaves the manual a window of its own, and open.
        frmAbout::existing()->close();
        settle();
        QVERIFY(manual->isVisible());
        QVERIFY(!manual->isBlocked());
        QVERIFY(!manual->windowHandle()->transientParent());
    }
}

// A message box waits for its answer: F1 opens the manual over it, and the manual can be read
// while the message waits.
void ManualTest::opensWithF1OverAMessage() {
    MessageBox::setAutomaticAnswers(false);
    QPointer<frmManual> manual;
    bool takesInput = false;
    QString messageAfter;
    QTimer::singleShot(0, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_F1);
        manual = frmManual::existing();
        takesInput = manual && QTest::qWaitForWindowExposed(manual) && !manual->isBlocked();
        messageAfter = box->isVisible() ? box->objectName() + QStringLiteral(" open") : QString();
        box->close();
    });
    MessageBox::show(main_, QStringLiteral("Please Enter Name"), MessageBox::Icon::Critical);
    MessageBox::setAutomaticAnswers(true);
    QVERIFY(manual);
    QVERIFY(takesInput);
    QVERIFY2(!messageAfter.isEmpty(), "the message closed when the manual opened");
    settle();
    QVERIFY(manual->isVisible());
    QVERIFY(!manual->isBlocked());
}

void ManualTest::opensFromEveryHelpMenu_data() {
    QTest::addColumn<int>("window");
    for (const auto& [name, window] : Windows)
        if (window != Window::Report && window != Window::About)
            QTest::newRow(name) << int(window);
}

// The item stands first in the window's Help menu, shows F1, and Alt+H then M opens the manual:
// no other item of the menu claims the M.
void ManualTest::opensFromEveryHelpMenu() {
    QFETCH(int, window);
    QWidget* shown = open(Window(window));
    QVERIFY(shown);
    const QList<QAction*> bar = main_->menuBar()->actions();
    QCOMPARE(bar.size(), 2);
    QMenu* help = bar.at(1)->menu();
    QCOMPARE(help->objectName(), QStringLiteral("mnuHelp"));
    // The Help menu shown is the window's own: the screen's, or the main window's on the welcome.
    QCOMPARE(help->parentWidget(), Window(window) == Window::Welcome
                                       ? static_cast<QWidget*>(main_)
                                       : static_cast<QWidget*>(main_->currentScreen()));
    QAction* item = help->actions().at(0);
    QCOMPARE(item->objectName(), QStringLiteral("mnuManual"));
    QCOMPARE(item->text(), QStringLiteral("Zenthari &Manual"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1));
    QVERIFY(help->actions().at(1)->isSeparator());

    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, Qt::Key_H, Qt::AltModifier);
    QMenu* popup = nullptr;
    QTRY_VERIFY((popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QCOMPARE(popup, help);
    QTest::keyClick(popup, Qt::Key_M);
    QTRY_VERIFY(frmManual::existing());
    QVERIFY(QTest::qWaitForWindowActive(frmManual::existing()));
    QVERIFY(!QApplication::activePopupWidget());
    // The screen it was chosen on is still the one in use.
    if (Window(window) != Window::Welcome)
        QCOMPARE(static_cast<QWidget*>(main_->currentScreen()), shown);

    // Chosen again, from the menu itself, it is the same window.
    frmManual* manual = frmManual::existing();
    item->trigger();
    QCOMPARE(frmManual::existing(), manual);
}

void ManualTest::oneWindowAtATime() {
    frmManual* manual = openManual();
    QVERIFY(manual);
    manual->showMinimized();
    settle();
    QCOMPARE(Manual::Show(main_), manual);
    QVERIFY(!manual->isMinimized());
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows += qobject_cast<frmManual*>(window) && window->isVisible() ? 1 : 0;
    QCOMPARE(windows, 1);

    // Escape closes it, wherever the focus is in it, and it goes for good; the next F1 opens a
    // fresh one.
    QTest::keyClicks(control<QLineEdit>(manual, "txtFind"), QStringLiteral("lagna"));
    QTest::keyClick(control<QLineEdit>(manual, "txtFind"), Qt::Key_Escape);
    QTRY_VERIFY(!frmManual::existing());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main_.data(),
                    Qt::Key_F1);
    manual = frmManual::existing();
    QVERIFY(manual);
    QVERIFY(control<QLineEdit>(manual, "txtFind")->text().isEmpty());
    QTest::mouseClick(control<QPushButton>(manual, "cmdClose"), Qt::LeftButton);
    QTRY_VERIFY(!frmManual::existing());
}

// The manual wears the scheme's colours, from the theme: its page, its text, its headings and
// its links.
void ManualTest::followsTheColourScheme() {
    frmManual* manual = openManual();
    QVERIFY(manual);
    const QWidget* page = control(manual, "pagManual");
    QCOMPARE(page->palette().color(QPalette::Window), Theme::Paper);
    auto* heading = control<ManualHeading>(manual, "hdg_keys");
    QCOMPARE(heading->palette().color(QPalette::WindowText), Theme::Heading);
    auto* text = control<ManualText>(manual, "txt_getting-started");
    QCOMPARE(text->palette().color(QPalette::Base), Theme::Paper);
    QCOMPARE(text->palette().color(QPalette::Text), Theme::Ink);
    // What the page shows is the page's colour, not a colour of its own.
    const QImage drawn = text->viewport()->grab().toImage();
    QCOMPARE(drawn.pixelColor(drawn.width() - 1, drawn.height() - 1), Theme::Paper);
    bool link = false;
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isAnchor()) {
                QCOMPARE(it.fragment().charFormat().foreground().color(), Theme::Link);
                link = true;
            }
        }
    }
    QVERIFY(link);
}

// Each picture is drawn in the screen's own pixels at the size the text gives it: resampled
// smoothly at 100 %, whole at 200 %.
void ManualTest::picturesAreSharp() {
    frmManual* manual = openManual();
    QVERIFY(manual);
    const ManualDocument::Document document = frmManual::Load();
    int seen = 0;
    for (ManualText* text : manual->findChildren<ManualText*>()) {
        const qreal ratio = text->devicePixelRatioF();
        for (auto it = document.pictures.cbegin(); it != document.pictures.cend(); ++it) {
            if (!text->toHtml().contains(it.key()))
                continue;
            const QVariant drawn =
                text->document()->resource(QTextDocument::ImageResource, QUrl(it.key()));
            QVERIFY2(drawn.canConvert<QPixmap>(), qPrintable(it.key()));
            const QPixmap picture = drawn.value<QPixmap>();
            QCOMPARE(picture.devicePixelRatio(), ratio);
            QCOMPARE(picture.size(), (QSizeF(*it) * ratio).toSize());
            ++seen;
        }
    }
    QCOMPARE(seen, int(document.pictures.size()));
}

void ManualTest::contentsMoveToThePart() {
    frmManual* manual = openManual();
    QVERIFY(manual);
    auto* contents = control<QTreeWidget>(manual, "lstContents");
    auto* scroll = control<QScrollArea>(manual, "scrManual");
    const auto headingTop = [&](const char* id) {
        return control(manual, QStringLiteral("hdg_") + QLatin1String(id))
            ->mapTo(scroll->widget(), QPoint(0, 0))
            .y();
    };
    // Every part of the manual, in its order, with the sections under their chapters.
    QStringList entries;
    for (QTreeWidgetItemIterator it(contents); *it; ++it)
        entries << QString((*it)->parent() ? "  " : "") + (*it)->text(0);
    QCOMPARE(entries.first(), QStringLiteral("Zenthari Manual"));
    QVERIFY(entries.contains(QStringLiteral("Keys")));
    QVERIFY(entries.contains(QStringLiteral("  The two-hour window")));

    // The arrow keys show a part at the top of the page; the focus stays in the contents.
    contents->setFocus(Qt::TabFocusReason);
    while (contents->currentItem()->data(0, Qt::UserRole).toString() != QLatin1String("facts")) {
        const QTreeWidgetItem* before = contents->currentItem();
        QTest::keyClick(contents, Qt::Key_Down);
        QVERIFY(contents->currentItem() != before);
    }
    const int value = scroll->verticalScrollBar()->value();
    QVERIFY(value > 0);
    QVERIFY(qAbs(value - headingTop("facts")) <= 8);
    QCOMPARE(QApplication::focusWidget(), contents);

    // Enter moves the keyboard focus to the part's heading.
    QTest::keyClick(contents, Qt::Key_Down);
    QCOMPARE(contents->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("report"));
    QTest::keyClick(contents, Qt::Key_Return);
    QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("hdg_report"));
    QVERIFY(qAbs(scroll->verticalScrollBar()->value() - headingTop("report")) <= 8);

    // Scrolled by hand, the contents follow the page.
    scroll->verticalScrollBar()->setValue(headingTop("keys"));
    QCOMPARE(contents->currentItem()->data(0, Qt::UserRole).toString(), QStringLiteral("keys"));
    QVERIFY(!manual->GoTo(QStringLiteral("nowhere"), true));
}

void ManualTest::searchFindsAndMarksAWord() {
    frmManual* manual = openManual();
    QVERIFY(manual);
    auto* find = control<QLineEdit>(manual, "txtFind");
    auto* scroll = control<QScrollArea>(manual, "scrManual");
    // How often the word stands in the manual's text, read another way: as plain text.
    int expected = 0;
    for (const ManualDocument::Part& part : frmManual::Load().parts)
        expected += int(QTextDocumentFragment::fromHtml(part.body).toPlainText().count(
            QStringLiteral("printer"), Qt::CaseInsensitive));
    QVERIFY(expected > 2);

    const auto shownPlace = [&]() -> QPair<ManualText*, QString> {
        for (ManualText* text : manual->findChildren<ManualText*>())
            if (text->textCursor().hasSelection())
                return {text, text->textCursor().selectedText()};
        return {nullptr, {}};
    };
    const auto inView = [&](ManualText* text) {
        const QRect place = text->cursorRect();
        const QPoint centre = text->viewport()->mapTo(scroll->viewport(), place.center());
        return scroll->viewport()->rect().contains(centre);
    };

    find->setFocus(Qt::ShortcutFocusReason);
    QTest::keyClicks(find, QStringLiteral("PRINTER"));
    QString status = manual->searchStatus();
    QVERIFY2(status.startsWith(QStringLiteral("1 of %1, under ").arg(expected)),
             qPrintable(status));
    auto [first, word] = shownPlace();
    QVERIFY(first);
    QCOMPARE(word.toLower(), QStringLiteral("printer"));
    QVERIFY(inView(first));
    // Every place is marked.
    int marked = 0;
    for (ManualText* text : manual->findChildren<ManualText*>())
        marked += int(text->extraSelections().size());
    QCOMPARE(marked, expected);

    // Enter and F3 go on, Shift+Enter and Shift+F3 back, round from the last to the first; the
    // focus stays in the box.
    QTest::keyClick(find, Qt::Key_Return);
    QVERIFY(manual->searchStatus().startsWith(QStringLiteral("2 of ")));
    QTest::keyClick(find, Qt::Key_F3);
    QVERIFY(manual->searchStatus().startsWith(QStringLiteral("3 of ")));
    QTest::keyClick(find, Qt::Key_Return, Qt::ShiftModifier);
    QVERIFY(manual->searchStatus().startsWith(QStringLiteral("2 of ")));
    QTest::keyClick(find, Qt::Key_F3, Qt::ShiftModifier);
    QTest::keyClick(find, Qt::Key_F3, Qt::ShiftModifier);
    QVERIFY(manual->searchStatus().startsWith(QStringLiteral("%1 of ").arg(expected)));
    auto [last, lastWord] = shownPlace();
    QVERIFY(last && inView(last));
    QCOMPARE(lastWord.toLower(), QStringLiteral("printer"));
    QCOMPARE(QApplication::focusWidget(), find);
    QTest::mouseClick(control<QPushButton>(manual, "cmdFindNext"), Qt::LeftButton);
    QVERIFY(manual->searchStatus().startsWith(QStringLiteral("1 of ")));

    // An option with its hyphens is found as it is typed.
    find->clear();
    QTest::keyClicks(find, QStringLiteral("--json"));
    QVERIFY2(manual->searchStatus().startsWith(QStringLiteral("1 of 1, under")),
             qPrintable(manual->searchStatus()));

    // A word that is nowhere says so, and marks nothing; an empty box clears the marks.
    find->clear();
    QTest::keyClicks(find, QStringLiteral("zzyzx"));
    QCOMPARE(manual->searchStatus(), QStringLiteral("\u201czzyzx\u201d is not in the manual"));
    QVERIFY(!manual->FindNext(true));
    find->clear();
    marked = 0;
    for (ManualText* text : manual->findChildren<ManualText*>())
        marked += int(text->extraSelections().size()) + (text->textCursor().hasSelection() ? 1 : 0);
    QCOMPARE(marked, 0);
    QVERIFY(manual->searchStatus().isEmpty());
}

// A link to a part of the manual moves there, by the keys; a link to the web goes to the browser.
void ManualTest::linksLeadWithinOrToTheBrowser() {
    frmManual* manual = openManual();
    QVERIFY(manual);
    UrlRecorder browser;
    auto* text = control<ManualText>(manual, "txt_getting-started");
    text->setFocus(Qt::TabFocusReason);
    // Tab goes to the text's first link, Enter follows it.
    QTest::keyClick(text, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), text);
    QVERIFY(text->textCursor().charFormat().isAnchor() ||
            text->textCursor().selectedText().size() > 0);
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("hdg_readings"));
    auto* scroll = control<QScrollArea>(manual, "scrManual");
    const int top = control(manual, "hdg_readings")->mapTo(scroll->widget(), QPoint(0, 0)).y();
    QVERIFY(qAbs(scroll->verticalScrollBar()->value() - top) <= 8);
    QVERIFY(browser.urls.isEmpty());

    auto* about = control<ManualText>(manual, "txt_about");
    about->setFocus(Qt::TabFocusReason);
    QTest::keyClick(about, Qt::Key_Tab);
    QTest::keyClick(about, Qt::Key_Return);
    QCOMPARE(browser.addresses(),
             QStringList{QStringLiteral("https://www.gnu.org/licenses/gpl-3.0.html")});
    QVERIFY(manual->isVisible());
}

// Every control has its name, and Tab goes from the search to the contents, through each heading
// and its text, to Close and round.
void ManualTest::keysNamesAndTabOrder() {
    frmManual* manual = openManual();
    QVERIFY(manual);
    // The manual opens with the keyboard on its title.
    QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("hdg_zenthari-manual"));
    QStringList expected = {"txtFind", "cmdFindNext", "cmdFindPrevious", "lstContents"};
    for (const ManualDocument::Part& part : frmManual::Load().parts) {
        expected << QStringLiteral("hdg_") + part.id;
        if (!part.body.isEmpty())
            expected << QStringLiteral("txt_") + part.id;
    }
    expected << QStringLiteral("cmdClose") << QStringLiteral("txtFind");
    for (QWidget* widget : manual->findChildren<QWidget*>()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            QVERIFY2(!widget->objectName().isEmpty() ||
                         widget->parentWidget()->objectName() == QLatin1String("scrManual") ||
                         qobject_cast<QScrollBar*>(widget),
                     widget->metaObject()->className());
    }

    control(manual, "txtFind")->setFocus(Qt::TabFocusReason);
    QStringList visited{nameOf(QApplication::focusWidget())};
    // A text's links are stops within it: the text is named once.
    for (int presses = 0; presses < 400 && visited.size() < expected.size(); ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const QString now = nameOf(QApplication::focusWidget());
        if (now != visited.last())
            visited << now;
    }
    QCOMPARE(visited, expected);

    // Page Down turns the page from a heading, and Ctrl+F goes to the search from anywhere.
    auto* page = control<QScrollArea>(manual, "scrManual")->verticalScrollBar();
    page->setValue(0);
    QWidget* title = control(manual, "hdg_zenthari-manual");
    title->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(title, Qt::Key_PageDown);
    QCOMPARE(page->value(), page->pageStep());
    QTest::keyClick(title, Qt::Key_PageUp);
    QCOMPARE(page->value(), 0);
    QTest::keyClick(title, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("txtFind"));
}

void ManualTest::accessKeysOfTheManual_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("Alt+F: the search") << int(Qt::Key_F) << QStringLiteral("focus txtFind");
    QTest::newRow("Alt+O: the contents") << int(Qt::Key_O) << QStringLiteral("focus lstContents");
    QTest::newRow("Alt+N: the next place") << int(Qt::Key_N) << QStringLiteral("2 of");
    QTest::newRow("Alt+P: the place before") << int(Qt::Key_P) << QStringLiteral("last");
    QTest::newRow("Alt+C: closes") << int(Qt::Key_C) << QStringLiteral("closed");
}

void ManualTest::accessKeysOfTheManual() {
    QFETCH(int, key);
    QFETCH(QString, outcome);
    frmManual* manual = openManual();
    QVERIFY(manual);
    manual->Find(QStringLiteral("lagna"));
    control(manual, "hdg_keys")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    QTest::qWait(300); // a button pressed by its key answers with a short animated click
    settle();
    if (outcome == QLatin1String("closed")) {
        QTRY_VERIFY(!frmManual::existing());
    } else if (outcome.startsWith(QLatin1String("focus "))) {
        QCOMPARE(nameOf(QApplication::focusWidget()), outcome.mid(6));
    } else if (outcome == QLatin1String("last")) {
        const int count = manual->Find(QStringLiteral("lagna"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QTest::qWait(300);
        QVERIFY2(manual->searchStatus().startsWith(QStringLiteral("%1 of ").arg(count)),
                 qPrintable(manual->searchStatus()));
    } else {
        QVERIFY2(manual->searchStatus().startsWith(outcome), qPrintable(manual->searchStatus()));
    }
}

// Assistive technology finds each heading as a heading named by its text, in the manual's order,
// and each text as a text it can read.
void ManualTest::headingsAreReadAsHeadings() {
    frmManual* manual = openManual();
    QVERIFY(manual);
    const ManualDocument::Document document = frmManual::Load();
    for (const ManualDocument::Part& part : document.parts) {
        auto* heading = control<ManualHeading>(manual, QStringLiteral("hdg_") + part.id);
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(heading);
        QVERIFY(said);
        QCOMPARE(said->role(), QAccessible::Heading);
        QCOMPARE(said->text(QAccessible::Name), part.title);
        QVERIFY(said->state().focusable);
        if (part.body.isEmpty())
            continue;
        auto* text = control<ManualText>(manual, QStringLiteral("txt_") + part.id);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(text);
        QVERIFY(read && read->textInterface());
        QCOMPARE(read->role(), QAccessible::EditableText);
        QVERIFY(read->state().readOnly && read->state().multiLine);
        QCOMPARE(read->textInterface()->text(0, 20), text->toPlainText().left(20));
    }
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(manual);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Zenthari Manual"));

    // A line is read as it stands on the page: the first two lines of the first text, as laid
    // out, one after the other.
    auto* first = control<ManualText>(manual, QStringLiteral("txt_") + document.parts[0].id);
    QTextLayout* layout = first->document()->firstBlock().layout();
    QVERIFY(layout->lineCount() > 2);
    const QString paragraph = first->document()->firstBlock().text();
    const QString lineOne = paragraph.mid(0, layout->lineAt(0).textLength());
    const QString lineTwo =
        paragraph.mid(layout->lineAt(1).textStart(), layout->lineAt(1).textLength());
    QAccessibleTextInterface* lines = QAccessible::queryAccessibleInterface(first)->textInterface();
    int start = -1;
    int end = -1;
    QCOMPARE(lines->textAtOffset(3, QAccessible::LineBoundary, &start, &end), lineOne);
    QCOMPARE(start, 0);
    QCOMPARE(lines->textAfterOffset(3, QAccessible::LineBoundary, &start, &end), lineTwo);
    QCOMPARE(lines->textBeforeOffset(end + 1, QAccessible::LineBoundary, &start, &end), lineTwo);
    // The arrow keys move the cursor a line, and the text says where it is.
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Down);
    QCOMPARE(lines->cursorPosition(), first->textCursor().position());
    QVERIFY(lines->cursorPosition() >= lineOne.size());
}

// The facts the two result screens show are each named in the manual, with the captions the
// screens give them.
void ManualTest::everyFactOnTheResultScreensIsExplained() {
    QString manualText;
    for (const ManualDocument::Part& part : frmManual::Load().parts)
        manualText += part.title + QLatin1Char('\n') +
                      QTextDocumentFragment::fromHtml(part.body).toPlainText() + QLatin1Char('\n');
    QStringList missing;
    for (const LagnaLayout::Fact& fact : LagnaLayout::Facts) {
        const QString caption = QString::fromLatin1(fact.caption.data(), fact.caption.size());
        if (!manualText.contains(caption))
            missing << caption;
    }
    for (int tab = 0; tab < LagnaLayout::LuckyTab; ++tab) {
        const QString caption = QString::fromLatin1(LagnaLayout::TabCaptions[tab].data(),
                                                    LagnaLayout::TabCaptions[tab].size());
        if (!manualText.contains(caption))
            missing << caption;
    }
    QWidget* rising = open(Window::RisingResult);
    QVERIFY(rising);
    int captions = 0;
    for (QLabel* label : rising->findChildren<QLabel*>()) {
        if (!label->text().startsWith(QLatin1String("Your ")))
            continue;
        ++captions;
        if (!manualText.contains(label->text()))
            missing << label->text();
    }
    QCOMPARE(captions, 17);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

int main(int argc, char* argv[]) {
    // The screen the windows are shown on: 1024x768 unless the run names another.
    const QByteArray size = qEnvironmentVariableIsSet("ZENTHARI_TEST_SCREEN")
                                ? qgetenv("ZENTHARI_TEST_SCREEN")
                                : QByteArray("1024x768");
    const QList<QByteArray> sides = size.split('x');
    QTemporaryDir dir;
    if (sides.size() != 2 || !dir.isValid()) {
        std::fprintf(stderr, "ZENTHARI_TEST_SCREEN must be WIDTHxHEIGHT\n");
        return 1;
    }
    QFile screens(dir.filePath(QStringLiteral("screens.json")));
    if (!screens.open(QIODevice::WriteOnly))
        return 1;
    screens.write(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": )" + sides[0] +
                  R"(, "height": )" + sides[1] +
                  R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    screens.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    QApplication app(argc, argv);
    ManualTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_manual.moc"
