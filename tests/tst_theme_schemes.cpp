// Every window in the light and in the dark colours, as a person with either desktop meets it:
// each text reads against what is painted behind it (4.5:1, 3:1 for large captions), every
// control that takes the keyboard focus shows a ring at least 2 pixels thick on all four sides,
// read-only texts show no text cursor, and the printed report is the same whatever the colours.
//
// The backgrounds are not looked up but seen: a text's widget is drawn once as it is and once
// with its text colour made transparent, and every pixel the text covered is compared with the
// same pixel without it.
#include "app/frmAbout.h"
#include "app/frmMDI.h"
#include "tests/support/TestSupport.h"
#include "ui/manual/Manual.h"
#include "ui/shared/Menus.h"
#include "ui/shared/MessageBox.h"
#include "ui/shared/Theme.h"
#include "ui/vedic/frmVedicAscendantSave.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString describe(const QWidget* widget, const QString& text = {}) {
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(widget->metaObject()->className());
    if (!text.isEmpty())
        name += QStringLiteral(" \"%1\"").arg(text.left(30));
    return name;
}

// What part of top's window widget's rect covers, in the window's coordinates.
QRect inWindow(const QWidget* widget, const QRect& rect) {
    return {widget->mapTo(widget->window(), rect.topLeft()), rect.size()};
}

// The scroll area whose page holds widget (the manual's), or null.
QScrollArea* pageHolding(const QWidget* widget) {
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* view = w->parentWidget();
        auto* area = view ? qobject_cast<QScrollArea*>(view->parentWidget()) : nullptr;
        if (area && area->widget() == w)
            return area;
    }
    return nullptr;
}

QImage seen(QWidget* widget, const QRect& rect) {
    // On a page that scrolls, the widget is brought into view first; one taller than the view
    // is seen on its own.
    if (QScrollArea* page = pageHolding(widget)) {
        page->ensureWidgetVisible(widget, 0, 0);
        const QRect shown(widget->mapTo(page->viewport(), rect.topLeft()), rect.size());
        if (!page->viewport()->rect().contains(shown))
            return widget->grab(rect).toImage().convertToFormat(QImage::Format_RGB32);
    }
    return widget->window()
        ->grab(inWindow(widget, rect))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Large text needs less contrast: 18 points, or 14 points in bold.
bool isLarge(const QFont& font) {
    const QFontInfo info(font);
    return info.pointSizeF() >= 18 || (info.bold() && info.pointSizeF() >= 14);
}

// A text drawn in a colour of its widget's palette, within an area of the widget.
struct Text {
    QWidget* widget;
    QPalette::ColorRole role;
    QRect area;
    QString name;
};

QList<Text> textsIn(QWidget* root) {
    QList<Text> texts;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->size().isEmpty())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->text().isEmpty() && label->pixmap().isNull())
                texts.append({label, label->foregroundRole(), label->rect(),
                              describe(label, label->text())});
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (!button->text().isEmpty())
                texts.append({button, button->foregroundRole(), button->rect(),
                              describe(button, button->text())});
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (!group->title().isEmpty())
                texts.append(
                    {group, QPalette::WindowText, group->rect(), describe(group, group->title())});
        } else if (auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < bar->count(); ++i)
                texts.append(
                    {bar, bar->foregroundRole(), bar->tabRect(i), describe(bar, bar->tabText(i))});
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            if (!box->text().isEmpty())
                texts.append({box, QPalette::Text, box->rect(), describe(box, box->text())});
        } else if (auto* view = qobject_cast<QPlainTextEdit*>(widget)) {
            if (!view->toPlainText().isEmpty())
                texts.append({view, QPalette::Text, view->viewport()->geometry(),
                              describe(view, view->toPlainText())});
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            texts.append({bar, bar->foregroundRole(), bar->rect(), describe(bar)});
        }
    }
    return texts;
}

// What is wrong with how text reads, or nothing.
QString unreadable(const Text& text) {
    QWidget* widget = text.widget;
    const QImage shown = seen(widget, text.area);
    const QPalette palette = widget->palette();
    QPalette bare = palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        bare.setColor(group, text.role, Qt::transparent);
    widget->setPalette(bare);
    const QImage behind = seen(widget, text.area);
    widget->setPalette(palette);

    // The widget's own area, without its children: they have texts of their own. (A text view's
    // text is drawn on its page, which is a child.)
    const auto* view = qobject_cast<const QAbstractScrollArea*>(widget);
    QRegion own(QRect(QPoint(0, 0), text.area.size()));
    for (const QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible() && (!view || child != view->viewport()))
            own -= child->geometry().translated(-text.area.topLeft());
    }
    const QColor colour = palette.color(QPalette::Active, text.role);
    double least = std::numeric_limits<double>::max();
    QColor worst;
    int covered = 0;
    for (const QRect& rect : own) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                if (shown.pixel(x, y) == behind.pixel(x, y))
                    continue;
                ++covered;
                const QColor background = behind.pixelColor(x, y);
                if (const double ratio = contrast(colour, background); ratio < least) {
                    least = ratio;
                    worst = background;
                }
            }
        }
    }
    if (covered == 0)
        return text.name + QStringLiteral(": its text is not drawn in its palette's colour");
    const double needed = isLarge(widget->font()) ? 3.0 : 4.5;
    if (least < needed)
        return QStringLiteral("%1: %2 on %3 is %4:1, below %5:1")
            .arg(text.name, colour.name(), worst.name())
            .arg(least, 0, 'f', 2)
            .arg(needed);
    return {};
}

// The report's document carries its own colours: each run is read against the page.
QStringList unreadableRuns(const QTextEdit* view) {
    QStringList found;
    const QColor page = view->viewport()->palette().color(view->viewport()->backgroundRole());
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const QColor colour = format.foreground().style() == Qt::NoBrush
                                      ? view->palette().color(QPalette::Text)
                                      : format.foreground().color();
            if (contrast(colour, page) < 4.5)
                found << QStringLiteral("report run \"%1\": %2 on %3")
                             .arg(it.fragment().text().left(30), colour.name(), page.name());
        }
    }
    return found;
}

QStringList unreadableIn(QWidget* root) {
    QStringList found;
    for (const Text& text : textsIn(root)) {
        if (const QString problem = unreadable(text); !problem.isEmpty())
            found << problem;
    }
    for (const QTextEdit* view : root->findChildren<QTextEdit*>()) {
        if (view->isVisible())
            found << unreadableRuns(view);
    }
    return found;
}

// The controls of root that the Tab key stops at.
QList<QWidget*> focusablesIn(QWidget* root) {
    QList<QWidget*> found;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
            !widget->focusProxy() && !qobject_cast<QMdiSubWindow*>(widget))
            found << widget;
    }
    return found;
}

// Whether along a line of pixels from the edge inwards, within the outer reach pixels, two
// pixels in a row changed by 3:1 or more from the unfocused look: a ring 2 pixels thick crosses
// the line there.
bool ringCrosses(const QImage& focused, const QImage& unfocused, QPoint from, QPoint step,
                 int length, int reach) {
    int run = 0;
    for (int i = 0; i < std::min(length, reach + Theme::FocusRingWidth); ++i) {
        const QPoint at = from + step * i;
        const bool changed = contrast(focused.pixelColor(at), unfocused.pixelColor(at)) >= 3.0;
        run = changed ? run + 1 : 0;
        if (run >= Theme::FocusRingWidth)
            return true;
    }
    return false;
}

// What is wrong with control's focus ring, or nothing.
QString ringProblem(QWidget* control) {
    QRect area = control->rect();
    if (auto* bar = qobject_cast<QTabBar*>(control))
        area = bar->tabRect(bar->currentIndex());
    control->clearFocus();
    const QImage unfocused = seen(control, area);
    control->setFocus(Qt::OtherFocusReason);
    if (!control->hasFocus())
        return describe(control) + QStringLiteral(" does not take the focus");
    const QImage focused = seen(control, area);
    control->clearFocus();

    const int w = area.width();
    const int h = area.height();
    // The ring may stand a little inside a control that draws its own face.
    const int reach = 8;
    QStringList sides;
    if (!ringCrosses(focused, unfocused, {w / 2, 0}, {0, 1}, h / 2, reach))
        sides << QStringLiteral("top");
    if (!ringCrosses(focused, unfocused, {w / 2, h - 1}, {0, -1}, h / 2, reach))
        sides << QStringLiteral("bottom");
    if (!ringCrosses(focused, unfocused, {0, h / 2}, {1, 0}, w / 2, reach))
        sides << QStringLiteral("left");
    if (!ringCrosses(focused, unfocused, {w - 1, h / 2}, {-1, 0}, w / 2, reach))
        sides << QStringLiteral("right");
    if (sides.isEmpty())
        return {};
    return describe(control) + QStringLiteral(" shows no 2-pixel focus ring on its ") +
           sides.join(QStringLiteral(", "));
}

// Moves the text cursor of a text box without changing what is selected or shown.
void placeCursor(QWidget* box, int position) {
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->deselect();
        line->setCursorPosition(position);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box)) {
        QTextCursor cursor = plain->textCursor();
        cursor.setPosition(position);
        plain->setTextCursor(cursor);
    } else if (auto* rich = qobject_cast<QTextEdit*>(box)) {
        QTextCursor cursor = rich->textCursor();
        cursor.setPosition(position);
        rich->setTextCursor(cursor);
    }
}

bool isReadOnly(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->isReadOnly();
    if (auto* rich = qobject_cast<const QTextEdit*>(box))
        return rich->isReadOnly();
    return false;
}

QString textOf(const QWidget* box) {
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(box))
        return rich->toPlainText();
    return {};
}

// Whether a text cursor is to be seen in box: with the cursor steady (no blinking), moving it
// from the first character to the second changes the picture only if it is drawn.
bool showsCursor(QWidget* box) {
    box->setFocus(Qt::OtherFocusReason);
    placeCursor(box, 0);
    // The box alone: on a page that scrolls, the page may follow the cursor between the two.
    const QImage first = box->grab().toImage();
    placeCursor(box, 1);
    const QImage second = box->grab().toImage();
    return first != second;
}

enum class Window {
    Main,
    RisingInput,
    RisingResult,
    VedicInput,
    VedicResult,
    Report,
    About,
    Manual
};

QImage renderedFirstPage(const QString& pdf, const QString& prefix) {
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"),
                  QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                  QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    if (!render.waitForFinished(30000) || render.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ThemeSchemesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data();
    void initTestCase();
    void init();
    void cleanup();

    void schemeIsSettledBeforeTheWindows();
    void textsReadAgainstTheirBackgrounds_data();
    void textsReadAgainstTheirBackgrounds();
    void messageBoxReads();
    void focusRingsShow_data();
    void focusRingsShow();
    void textCursorShowsOnlyWhereTextCanBeTyped_data();
    void textCursorShowsOnlyWhereTextCanBeTyped();
    void printedReportIsTheSameInBothSchemes();
    void optionMarksStandOut();
    void titleBarsAreDrawnAsTheStyleDrawsThem();

private:
    void windows_data();
    QWidget* open(Window window);
    QWidget* screenNamed(const QString& name) const;
    QPointer<frmMDI> main_;
    QTemporaryDir dir_;
};

void ThemeSchemesTest::initTestCase_data() {
    QTest::addColumn<int>("scheme");
    QTest::newRow("light") << int(Theme::Scheme::Light);
    QTest::newRow("dark") << int(Theme::Scheme::Dark);
}

void ThemeSchemesTest::initTestCase() {
    TestSupport::isolate();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A steady text cursor: one that blinks would come and go between two pictures.
    QApplication::setCursorFlashTime(0);
    QVERIFY(dir_.isValid());
}

void ThemeSchemesTest::init() {
    QFETCH_GLOBAL(int, scheme);
    Theme::Apply(Theme::Scheme(scheme));
    main_ = new frmMDI;
    main_->resize(1280, 900);
    main_->show();
    QVERIFY(QTest::qWaitForWindowActive(main_));
}

void ThemeSchemesTest::cleanup() {
    MessageBox::setAutomaticAnswers(true);
    TestSupport::closeMainWindow(main_);
}

QWidget* ThemeSchemesTest::screenNamed(const QString& name) const {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

QWidget* ThemeSchemesTest::open(Window window) {
    const auto press = [](QWidget* screen, const char* name) {
        auto* button = screen ? screen->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
        if (button)
            button->click();
        settle();
    };
    const auto type = [](QWidget* screen, const char* name, const QString& text) {
        if (auto* box = screen ? screen->findChild<QLineEdit*>(QLatin1String(name)) : nullptr)
            QTest::keyClicks(box, text);
    };
    switch (window) {
    case Window::Main:
        return main_;
    case Window::RisingInput:
        press(main_, "cmdSelectOption_0");
        return screenNamed(QStringLiteral("frmRisingSignMain"));
    case Window::RisingResult: {
        QWidget* input = open(Window::RisingInput);
        type(input, "txtName", QStringLiteral("ANN"));
        press(input, "cmdProceed");
        return screenNamed(QStringLiteral("frmRisingSignDisplay"));
    }
    case Window::VedicInput:
        press(main_, "cmdSelectOption_1");
        return screenNamed(QStringLiteral("frmVedicAscendantMain"));
    case Window::VedicResult: {
        QWidget* input = open(Window::VedicInput);
        type(input, "txtName", QStringLiteral("Asha"));
        for (const char* box : {"txtLonD", "txtLonM", "txtLonS", "txtLatD", "txtLatM", "txtLatS"})
            type(input, box, QStringLiteral("12"));
        press(input, "cmdCalculate");
        return screenNamed(QStringLiteral("frmVedicAscendantResult"));
    }
    case Window::Report:
        press(open(Window::VedicResult), "cmdSave");
        QTest::qWait(10);
        return screenNamed(QStringLiteral("frmVedicAscendantSave"));
    case Window::About:
        if (QAction* about = Menus::Find(main_, QStringLiteral("mnuAbout")))
            about->trigger();
        settle();
        return screenNamed(QStringLiteral("frmAbout"));
    case Window::Manual:
        Manual::Show(main_);
        settle();
        return screenNamed(QStringLiteral("frmManual"));
    }
    return nullptr;
}

void ThemeSchemesTest::windows_data() {
    QTest::addColumn<int>("window");
    QTest::newRow("main window") << int(Window::Main);
    QTest::newRow("rising input") << int(Window::RisingInput);
    QTest::newRow("rising result") << int(Window::RisingResult);
    QTest::newRow("vedic input") << int(Window::VedicInput);
    QTest::newRow("vedic result") << int(Window::VedicResult);
    QTest::newRow("report") << int(Window::Report);
    QTest::newRow("About box") << int(Window::About);
    QTest::newRow("manual") << int(Window::Manual);
}

// The names stand for the scheme's colours from the first window on, and the application's
// palette is the scheme's.
void ThemeSchemesTest::schemeIsSettledBeforeTheWindows() {
    QFETCH_GLOBAL(int, scheme);
    QCOMPARE(Theme::InForce(), Theme::Scheme(scheme));
    const bool dark = Theme::Scheme(scheme) == Theme::Scheme::Dark;
    QCOMPARE(luminance(Theme::Paper) < 0.1, dark);
    QCOMPARE(luminance(Theme::Ink) > 0.5, dark);
    QCOMPARE(QApplication::palette().color(QPalette::Window), Theme::Paper);
    QCOMPARE(main_->palette().color(QPalette::Window), Theme::Paper);
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name().toLower(), QStringLiteral("fusion"));
}

void ThemeSchemesTest::textsReadAgainstTheirBackgrounds_data() {
    windows_data();
}

void ThemeSchemesTest::textsReadAgainstTheirBackgrounds() {
    QFETCH(int, window);
    QWidget* shown = open(Window(window));
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown->window()));
    QStringList found = unreadableIn(shown);
    // Each tab's page in turn.
    for (QTabWidget* tabs : shown->findChildren<QTabWidget*>()) {
        for (int i = 1; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            settle();
            found << unreadableIn(tabs->currentWidget());
        }
        tabs->setCurrentIndex(0);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// A message box, as a refused entry brings it up.
void ThemeSchemesTest::messageBoxReads() {
    QWidget* input = open(Window::RisingInput);
    QVERIFY(input);
    MessageBox::setAutomaticAnswers(false);
    QStringList found;
    bool seenBox = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !TestSupport::reactivate(box)) {
            if (box)
                box->accept();
            return;
        }
        seenBox = true;
        found = unreadableIn(box);
        for (QWidget* control : focusablesIn(box)) {
            if (const QString problem = ringProblem(control); !problem.isEmpty())
                found << problem;
        }
        box->accept();
    });
    input->findChild<QAbstractButton*>(QStringLiteral("cmdProceed"))->click();
    QVERIFY(seenBox);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void ThemeSchemesTest::focusRingsShow_data() {
    windows_data();
}

void ThemeSchemesTest::focusRingsShow() {
    QFETCH(int, window);
    QWidget* shown = open(Window(window));
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown->window()));
    const QList<QWidget*> controls = focusablesIn(shown);
    QVERIFY(!controls.isEmpty());
    QStringList found;
    for (QWidget* control : controls) {
        if (const QString problem = ringProblem(control); !problem.isEmpty())
            found << problem;
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    // The kinds of control each window has, so that none was passed over.
    const QMap<Window, QStringList> expected = {
        {Window::Main, {"QPushButton"}},
        {Window::RisingInput, {"QPushButton", "QLineEdit", "QComboBox"}},
        {Window::RisingResult, {"QPushButton", "QPlainTextEdit"}},
        {Window::VedicInput, {"QPushButton", "QLineEdit", "QComboBox", "QRadioButton"}},
        {Window::VedicResult, {"QPushButton", "QTabBar", "QLineEdit"}},
        {Window::Report, {"QPushButton", "QTextEdit"}},
        {Window::About, {"QPushButton"}},
        {Window::Manual,
         {"QPushButton", "QLineEdit", "QTreeWidget", "ManualHeading", "ManualText"}}};
    for (const QString& kind : expected.value(Window(window))) {
        const bool present = std::any_of(controls.cbegin(), controls.cend(), [&kind](QWidget* c) {
            return c->inherits(kind.toLatin1().constData());
        });
        QVERIFY2(present, qPrintable(kind + QStringLiteral(" was not found")));
    }
}

void ThemeSchemesTest::textCursorShowsOnlyWhereTextCanBeTyped_data() {
    QTest::addColumn<int>("window");
    QTest::newRow("rising input") << int(Window::RisingInput);
    QTest::newRow("rising result") << int(Window::RisingResult);
    QTest::newRow("vedic input") << int(Window::VedicInput);
    QTest::newRow("vedic result") << int(Window::VedicResult);
    QTest::newRow("report") << int(Window::Report);
    QTest::newRow("manual") << int(Window::Manual);
}

// Read-only texts show no cursor, and can still be selected and read by the keys; the boxes
// to type in show theirs (which shows the way of looking can see one).
void ThemeSchemesTest::textCursorShowsOnlyWhereTextCanBeTyped() {
    QFETCH(int, window);
    QWidget* shown = open(Window(window));
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown->window()));
    if (auto* name = shown->findChild<QLineEdit*>(QStringLiteral("txtName")))
        QTest::keyClicks(name, QStringLiteral("ANN"));
    QList<QWidget*> boxes;
    const auto collect = [&boxes](QWidget* root) {
        for (QWidget* box : root->findChildren<QWidget*>()) {
            const bool textBox = qobject_cast<QLineEdit*>(box) ||
                                 qobject_cast<QPlainTextEdit*>(box) ||
                                 qobject_cast<QTextEdit*>(box);
            if (textBox && box->isVisible() && textOf(box).size() > 1 && !boxes.contains(box))
                boxes << box;
        }
    };
    collect(shown);
    for (QTabWidget* tabs : shown->findChildren<QTabWidget*>()) {
        for (int i = 1; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            settle();
            collect(tabs->currentWidget());
        }
    }
    QVERIFY(!boxes.isEmpty());
    QStringList found;
    for (QWidget* box : boxes) {
        // The box's tab to the front.
        for (QWidget* up = box; up; up = up->parentWidget()) {
            QWidget* stack = up->parentWidget();
            auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
            if (tabs && tabs->indexOf(up) >= 0)
                tabs->setCurrentWidget(up);
        }
        settle();
        const bool cursor = showsCursor(box);
        if (cursor == isReadOnly(box))
            found << describe(box, textOf(box)) +
                         (cursor ? QStringLiteral(" is read-only but shows a text cursor")
                                 : QStringLiteral(" takes typing but shows no text cursor"));
        if (isReadOnly(box) && (box->focusPolicy() & Qt::TabFocus) &&
            !qobject_cast<QTextEdit*>(box)) {
            // Still selectable from the keyboard.
            placeCursor(box, 0);
            QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
            const bool selected =
                qobject_cast<QLineEdit*>(box)
                    ? qobject_cast<QLineEdit*>(box)->hasSelectedText()
                    : qobject_cast<QPlainTextEdit*>(box)->textCursor().hasSelection();
            if (!selected)
                found << describe(box, textOf(box)) +
                             QStringLiteral(" cannot be selected with the keys");
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// The report prints dark on white paper whatever the screens look like: its first page looks
// the same printed in either scheme.
void ThemeSchemesTest::printedReportIsTheSameInBothSchemes() {
    if (Theme::InForce() != Theme::Scheme::Dark)
        QSKIP("printed in both schemes in the dark run");
    QList<QImage> pages;
    for (const Theme::Scheme scheme : {Theme::Scheme::Light, Theme::Scheme::Dark}) {
        cleanup();
        Theme::Apply(scheme);
        main_ = new frmMDI;
        main_->show();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        QWidget* report = open(Window::Report);
        QVERIFY(report);
        const QString pdf = dir_.filePath(QStringLiteral("report-%1.pdf").arg(int(scheme)));
        ReportPrinting::SetDestination({pdf, {}});
        report->findChild<QAbstractButton*>(QStringLiteral("cmdPrint"))->click();
        ReportPrinting::SetDestination({});
        QVERIFY(QFileInfo(pdf).size() > 0);
        const QImage page = renderedFirstPage(pdf, pdf + QStringLiteral("-page"));
        QVERIFY2(!page.isNull(), "pdftoppm could not render the report");
        pages << page;
    }
    QCOMPARE(pages[1], pages[0]);
    // White paper, and text darker than any dark scheme's face would let through.
    const QImage& page = pages[0];
    QCOMPARE(page.pixelColor(0, 0), QColor(Qt::white));
    double darkest = 1;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x)
            darkest = std::min(darkest, luminance(page.pixelColor(x, y)));
    }
    QVERIFY(darkest < 0.05);
}

// The round mark of each direction button, checked or not, is outlined at 3:1 or more against
// the face it stands on: the style beneath draws the outline a shade darker than that face,
// which on a dark face all but disappears.
void ThemeSchemesTest::optionMarksStandOut() {
    QWidget* input = open(Window::VedicInput);
    QVERIFY(input);
    auto* name = input->findChild<QLineEdit*>(QStringLiteral("txtName"));
    QVERIFY(name);
    name->setFocus(); // a ring around a mark would make any mark stand out
    const QList<QRadioButton*> buttons = input->findChildren<QRadioButton*>();
    QCOMPARE(buttons.size(), 4);
    QStringList faint;
    for (QRadioButton* button : buttons) {
        for (const bool checked : {false, true}) {
            button->setChecked(checked);
            settle();
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect mark =
                button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
            const QImage picture = seen(button, button->rect());
            const QColor face = picture.pixelColor(0, 0);
            double best = 1;
            for (int y = mark.top(); y <= mark.bottom(); ++y) {
                for (int x = mark.left(); x <= mark.right(); ++x)
                    best = std::max(best, contrast(picture.pixelColor(x, y), face));
            }
            if (best < 3)
                faint << QStringLiteral("%1 (%2): %3:1")
                             .arg(describe(button), checked ? QStringLiteral("checked")
                                                            : QStringLiteral("not checked"))
                             .arg(best, 0, 'f', 2);
        }
    }
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
}

// A screen's title bar is drawn from the picture kept of it, and that picture is the one the
// style beneath would draw: in either scheme, active or not, at either density, and for
// another title another picture.
void ThemeSchemesTest::titleBarsAreDrawnAsTheStyleDrawsThem() {
    QWidget* input = open(Window::VedicInput);
    QVERIFY(input);
    auto* sub = qobject_cast<QMdiSubWindow*>(input->parentWidget());
    QVERIFY(sub);
    auto* theme = qobject_cast<QProxyStyle*>(sub->style());
    QVERIFY(theme);
    QStyle* beneath = theme->baseStyle();
    const QFont font = QApplication::font("QMdiSubWindowTitleBar");
    const auto drawn = [&](QStyle* style, const QStyleOptionTitleBar& option, qreal ratio) {
        QImage picture(QSize(640, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        picture.fill(QColor(90, 40, 160));
        QPainter painter(&picture);
        painter.setFont(font);
        style->drawComplexControl(QStyle::CC_TitleBar, &option, &painter, sub);
        return picture;
    };
    for (const qreal ratio : {1.0, 2.0}) {
        for (const bool active : {true, false}) {
            QStyleOptionTitleBar option;
            option.initFrom(sub);
            option.rect = QRect(6, 5, 600, 26);
            option.text = sub->windowTitle();
            option.icon = sub->windowIcon();
            option.subControls = QStyle::SC_All;
            option.titleBarFlags = sub->windowFlags();
            option.titleBarState = sub->windowState() & ~Qt::WindowActive;
            option.state.setFlag(QStyle::State_Active, active);
            if (active)
                option.titleBarState |= QStyle::State_Active;
            const QString which =
                QStringLiteral("%1 at %2x")
                    .arg(active ? QStringLiteral("active") : QStringLiteral("inactive"))
                    .arg(ratio);
            const QImage expected = drawn(beneath, option, ratio);
            // The first time drawn and kept, the second time drawn from what was kept.
            QVERIFY2(drawn(theme, option, ratio) == expected, qPrintable(which));
            QVERIFY2(drawn(theme, option, ratio) == expected, qPrintable(which));
            option.text = QStringLiteral("Another title");
            const QImage other = drawn(beneath, option, ratio);
            QVERIFY2(other != expected, qPrintable(which));
            QVERIFY2(drawn(theme, option, ratio) == other, qPrintable(which));
        }
    }
}

QTEST_MAIN(ThemeSchemesTest)
#include "tst_theme_schemes.moc"
