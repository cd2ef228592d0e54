// The results read like pages on the screens people own. Maximized on a 1024x768 or 1366x768
// screen (the most common laptop), on 1600x1000, 1920x1080 and 2560x1600 at 200 % (which lays out
// as 1280x800), no text of a result scrolls in a box of its own: the texts read as one column,
// which scrolls as one page where the screen is too low, with the rising sign's picture and facts
// in view. In a window of 800x600 or 1024x600 no screen is wider than the window, and a control
// that gets the keyboard focus is scrolled into view. Every rising sign and every lagna sign.
#include "app/frmMDI.h"
#include "tests/support/TestSupport.h"
#include "ui/rising/frmRisingSignMain.h"
#include "ui/shared/ParagraphBox.h"
#include "ui/vedic/frmVedicAscendantMain.h"
#include "ui/vedic/frmVedicAscendantResult.h"

#include "core/LagnaInformation.h"
#include "core/SignCatalogue.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

namespace {

using TestSupport::settle;
using TestSupport::TitleBar;
using TestSupport::wholeInSight;

struct Screen {
    const char* name;
    QSize size;
    // Whether the results fit without scrolling there.
    bool roomy;
};
const Screen MaximizedOn[] = {{"1024x768", QSize(1024, 768), false},
                              {"1366x768", QSize(1366, 768), false},
                              {"1600x1000", QSize(1600, 1000), true},
                              {"1920x1080", QSize(1920, 1080), true},
                              {"200 % of 2560x1600", QSize(1280, 800), false}};
const QSize SmallWindows[] = {QSize(800, 600), QSize(1024, 600)};

// The part of widget (of rect in its coordinates) that can be seen: what no ancestor up to its
// window cuts off, in the window's coordinates.
QRect seenPart(const QWidget* widget, QRect rect) {
    QRect seen(widget->mapTo(widget->window(), rect.topLeft()), rect.size());
    for (const QWidget* w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        seen &= QRect(w->mapTo(widget->window(), QPoint(0, 0)), w->size());
    return seen;
}

// The scroll bars that show in within.
QList<QScrollBar*> shownScrollBars(const QWidget* within, Qt::Orientation orientation) {
    QList<QScrollBar*> shown;
    for (QScrollBar* bar : within->findChildren<QScrollBar*>())
        if (bar->isVisible() && bar->orientation() == orientation)
            shown << bar;
    return shown;
}

QString describe(const QList<QScrollBar*>& bars) {
    QStringList owners;
    for (const QScrollBar* bar : bars) {
        const QWidget* owner = bar;
        while (owner && owner->objectName().isEmpty())
            owner = owner->parentWidget();
        owners << (owner ? owner->objectName() : QStringLiteral("?"));
    }
    return owners.join(QStringLiteral(", "));
}

// What is wrong with the paragraphs in view: one that scrolls in its box, or is cut.
QStringList paragraphProblems(const QWidget* screen) {
    QStringList found;
    for (ParagraphBox* box : screen->findChildren<ParagraphBox*>()) {
        if (!box->isVisible())
            continue;
        if (box->verticalScrollBar()->maximum() > 0 || box->verticalScrollBar()->isVisible())
            found << box->objectName() + QStringLiteral(" scrolls in its own box");
        if (box->height() < box->heightForWidth(box->width()))
            found << QStringLiteral("%1 is %2 high, its text needs %3")
                         .arg(box->objectName())
                         .arg(box->height())
                         .arg(box->heightForWidth(box->width()));
    }
    return found;
}

} // namespace

class LayoutPagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void risingTextsReadAsOnePage_data();
    void risingTextsReadAsOnePage();
    void ascendantTextsReadAsOnePage_data();
    void ascendantTextsReadAsOnePage();
    void smallWindowsScrollOnlyDown_data();
    void smallWindowsScrollOnlyDown();
    void wheelOverATextScrollsThePage();

private:
    void showMainWindow(const QSize& size, bool maximized);
    QWidget* risingResult(int birthWindow);
    QWidget* ascendantResult(int sign);
    QPointer<frmMDI> main_;
};

void LayoutPagesTest::initTestCase() {
    TestSupport::isolate();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void LayoutPagesTest::cleanup() {
    TestSupport::closeMainWindow(main_);
}

void LayoutPagesTest::showMainWindow(const QSize& size, bool maximized) {
    main_ = new frmMDI;
    if (maximized)
        main_->setGeometry(0, 0, size.width(), size.height() - TitleBar);
    else
        main_->resize(size);
    main_->show();
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_));
}

// The rising result of a Leo born in that two-hour window: the twelve windows give the twelve
// rising signs.
QWidget* LayoutPagesTest::risingResult(int birthWindow) {
    main_->OpenCalculator(*TestSupport::risingCalculator());
    settle();
    QWidget* input = TestSupport::risingInput();
    control<QLineEdit>(input, "txtName")->setText(QStringLiteral("ANN"));
    control<QComboBox>(input, "cmbMonth")->setCurrentIndex(7);
    control<QComboBox>(input, "cmbDate")->setCurrentIndex(14);
    control<QComboBox>(input, "cmbTime")->setCurrentIndex(birthWindow);
    control<QPushButton>(input, "cmdProceed")->click();
    settle();
    QWidget* result = main_->currentScreen();
    if (!result || result->objectName() != QLatin1String("frmRisingSignDisplay"))
        return nullptr;
    return result;
}

QWidget* LayoutPagesTest::ascendantResult(int sign) {
    main_->calculator<VedicCalculator>()->ShowResult(
        zenthari::LagnaCatalogueEntry(zenthari::SignIndex(sign)), {});
    frmVedicAscendantResult* result = TestSupport::vedicResult();
    settle();
    return result;
}

void LayoutPagesTest::risingTextsReadAsOnePage_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("roomy");
    QTest::addColumn<int>("window");
    for (const Screen& screen : MaximizedOn)
        for (int window = 0; window < 12; ++window)
            QTest::addRow("%s, birth window %d", screen.name, window)
                << screen.size << screen.roomy << window;
}

void LayoutPagesTest::risingTextsReadAsOnePage() {
    QFETCH(QSize, screen);
    QFETCH(bool, roomy);
    QFETCH(int, window);
    showMainWindow(screen, true);
    QWidget* result = risingResult(window);
    QVERIFY(result);
    QVERIFY(QTest::qWaitForWindowExposed(result->window()));
    settle();

    QStringList found = paragraphProblems(result);
    const QList<QScrollBar*> bars = shownScrollBars(result, Qt::Vertical);
    if (bars.size() > 1)
        found << QStringLiteral("%1 scroll bars: %2").arg(bars.size()).arg(describe(bars));
    if (roomy && !bars.isEmpty())
        found << QStringLiteral("the texts scroll where there is room for them all: ") +
                     describe(bars);
    if (!shownScrollBars(result, Qt::Horizontal).isEmpty())
        found << QStringLiteral("a horizontal scroll bar shows");
    const QMdiArea* area = main_->clientArea();
    if (area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible())
        found << QStringLiteral("the client area scrolls");
    // The picture and the facts stay in view beside the texts.
    for (const char* name : {"picSign", "fraFacts", "cmdBack", "cmdExit"})
        if (!wholeInSight(control(result, QLatin1String(name))))
            found << QStringLiteral("%1 is not whole in sight").arg(QLatin1String(name));
    // Every text can be reached: the last one scrolls whole into view.
    auto* health = control<QPlainTextEdit>(result, "txtYourHealth");
    health->setFocus(Qt::TabFocusReason);
    settle();
    if (!wholeInSight(control(result, "Label2")))
        found << QStringLiteral("the caption of the last text cannot be brought into view");
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n  "))));
}

void LayoutPagesTest::ascendantTextsReadAsOnePage_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("sign");
    for (const Screen& screen : MaximizedOn)
        for (int sign = 0; sign < zenthari::SignCount; ++sign)
            QTest::addRow("%s at %s",
                          zenthari::VedicSignNames[static_cast<std::size_t>(sign)].data(),
                          screen.name)
                << screen.size << sign;
}

// On every tab of every sign's result the long texts show whole, one scroll bar at most over
// the page, and the page can be scrolled to its last text.
void LayoutPagesTest::ascendantTextsReadAsOnePage() {
    QFETCH(QSize, screen);
    QFETCH(int, sign);
    showMainWindow(screen, true);
    QWidget* result = ascendantResult(sign);
    QVERIFY(QTest::qWaitForWindowExposed(result->window()));
    auto* tabs = control<QTabWidget>(result, "SST");
    QStringList found;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        settle();
        const QString at = QStringLiteral(" (tab %1)").arg(tab);
        for (const QString& problem : paragraphProblems(result))
            found << problem + at;
        const QList<QScrollBar*> bars = shownScrollBars(result, Qt::Vertical);
        if (bars.size() > 1)
            found << QStringLiteral("%1 scroll bars: %2").arg(bars.size()).arg(describe(bars)) + at;
        if (!shownScrollBars(result, Qt::Horizontal).isEmpty())
            found << QStringLiteral("a horizontal scroll bar shows") + at;
        QList<ParagraphBox*> texts;
        for (ParagraphBox* box : tabs->currentWidget()->findChildren<ParagraphBox*>())
            texts << box;
        if (!texts.isEmpty()) {
            texts.last()->setFocus(Qt::TabFocusReason);
            settle();
            if (seenPart(texts.last(), texts.last()->rect()).isEmpty())
                found << texts.last()->objectName() +
                             QStringLiteral(" cannot be brought into view");
        }
    }
    const QMdiArea* area = main_->clientArea();
    if (area->verticalScrollBar()->isVisible() || area->horizontalScrollBar()->isVisible())
        found << QStringLiteral("the client area scrolls");
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n  "))));
}

void LayoutPagesTest::smallWindowsScrollOnlyDown_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("sign");
    for (const QSize& size : SmallWindows) {
        const QByteArray name =
            QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        QTest::addRow("welcome panel in %s", name.constData()) << size << QString() << 0;
        QTest::addRow("rising input in %s", name.constData())
            << size << QStringLiteral("rising input") << 0;
        QTest::addRow("vedic input in %s", name.constData())
            << size << QStringLiteral("vedic input") << 0;
        for (int sign = 0; sign < zenthari::SignCount; ++sign) {
            QTest::addRow("rising result, birth window %d, in %s", sign, name.constData())
                << size << QStringLiteral("rising result") << sign;
            QTest::addRow("%s in %s", zenthari::VedicSignNames[std::size_t(sign)].data(),
                          name.constData())
                << size << QStringLiteral("vedic result") << sign;
        }
    }
}

// In a small window nothing is wider than the window, and Tab round a screen brings each
// control it lands on into view (a text, at its cursor).
void LayoutPagesTest::smallWindowsScrollOnlyDown() {
    QFETCH(QSize, window);
    QFETCH(QString, screen);
    QFETCH(int, sign);
    showMainWindow(window, false);
    QCOMPARE(main_->size(), window);
    QWidget* shown = main_;
    if (screen == QLatin1String("rising input")) {
        main_->OpenCalculator(*TestSupport::risingCalculator());
        settle();
        shown = TestSupport::risingInput();
    } else if (screen == QLatin1String("vedic input")) {
        main_->OpenCalculator(*TestSupport::vedicCalculator());
        settle();
        shown = TestSupport::vedicInput();
    } else if (screen == QLatin1String("rising result")) {
        shown = risingResult(sign);
    } else if (screen == QLatin1String("vedic result")) {
        shown = ascendantResult(sign);
    }
    QVERIFY(shown);
    settle();

    QStringList found;
    const QMdiArea* area = main_->clientArea();
    if (const QList<QScrollBar*> bars = shownScrollBars(main_, Qt::Horizontal); !bars.isEmpty())
        found << QStringLiteral("a horizontal scroll bar shows: ") + describe(bars);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(shown->parentWidget());
        sub && sub->width() > area->viewport()->width())
        found << QStringLiteral("the screen is %1 wide in a client area of %2")
                     .arg(sub->width())
                     .arg(area->viewport()->width());

    // Round the screen by Tab, from its first control back to it.
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first);
    for (int step = 0; step < 80; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QRect wanted = focus->rect();
        if (qobject_cast<QAbstractScrollArea*>(focus))
            wanted = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const QRect own(focus->mapTo(focus->window(), wanted.topLeft()), wanted.size());
        if (seenPart(focus, wanted) != own)
            found << QStringLiteral("%1 has the focus out of view").arg(focus->objectName());
        if (focus == first)
            break;
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n  "))));
}

// The mouse wheel over a text scrolls the page it is on, as over any other part of the page.
void LayoutPagesTest::wheelOverATextScrollsThePage() {
    showMainWindow(QSize(1024, 768), true);
    QWidget* result = risingResult(7);
    QVERIFY(result);
    QVERIFY(QTest::qWaitForWindowExposed(result->window()));
    settle();
    const QList<QScrollBar*> bars = shownScrollBars(result, Qt::Vertical);
    QCOMPARE(bars.size(), 1);
    QScrollBar* page = bars.first();
    QCOMPARE(page->value(), 0);
    QPlainTextEdit* text = control<QPlainTextEdit>(result, "txtYourNature");
    QWidget* view = text->viewport();
    const QPoint at(view->width() / 2, 5);
    QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // As the window system delivers it: a wheel event a widget leaves goes on to its parent.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    // (sendEvent would take the mark off again)
    qApp->notify(view, &wheel);
    settle();
    QVERIFY(page->value() > 0);
}

QTEST_MAIN(LayoutPagesTest)
#include "tst_layout_pages.moc"
