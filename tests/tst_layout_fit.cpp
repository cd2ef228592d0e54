// Every window at the sizes people meet it: a 1600x1000 screen, a 1024x768 one, and 2560x1600 at
// 200 %, which lays out as 1280x800. The main window fills the screen below a title bar; each
// screen must then lie inside the client area with every control in sight (or inside a scroll
// area of its own), no label or button squeezed below what it needs, and its buttons reachable
// without scrolling the client area.
#include "app/frmAbout.h"
#include "app/frmMDI.h"
#include "tests/support/TestSupport.h"
#include "ui/rising/NameTextBox.h"
#include "ui/rising/frmRisingSignMain.h"
#include "ui/shared/LinkLabel.h"
#include "ui/shared/PictureLabel.h"
#include "ui/shared/ShortLabel.h"
#include "ui/vedic/frmVedicAscendantMain.h"
#include "ui/vedic/frmVedicAscendantResult.h"
#include "ui/vedic/frmVedicAscendantSave.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QtTest>

#include "core/LagnaInformation.h"
#include "core/SignCatalogue.h"

namespace {

using TestSupport::settle;
using TestSupport::TitleBar;
using TestSupport::wholeInSight;

// Whether widget lies inside a scroll area's view below top (it may then scroll out of sight).
bool insideScrollArea(const QWidget* widget, const QWidget* top) {
    for (const QWidget* w = widget->parentWidget(); w && w != top; w = w->parentWidget()) {
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
            area && area->viewport() == w)
            return true;
    }
    return false;
}

// What is wrong with the controls of top, seen within room (in top's window coordinates).
QStringList problems(QWidget* top, const QRect& room) {
    QStringList found;
    for (QWidget* widget : top->findChildren<QWidget*>()) {
        // Qt's own parts of a tab bar (its scroll arrows) are sized by the style.
        if (!widget->isVisible() || widget->objectName().isEmpty() ||
            insideScrollArea(widget, top) || qobject_cast<QTabBar*>(widget->parentWidget()))
            continue;
        const QRect at(widget->mapTo(top->window(), QPoint(0, 0)), widget->size());
        if (!room.contains(at))
            found << QStringLiteral("%1 lies outside the room (%2,%3 %4x%5)")
                         .arg(widget->objectName())
                         .arg(at.x())
                         .arg(at.y())
                         .arg(at.width())
                         .arg(at.height());
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool picture =
            qobject_cast<PictureLabel*>(widget) || (label && !label->pixmap().isNull());
        if (picture) {
            if (widget->width() < widget->minimumSizeHint().width() ||
                widget->height() < widget->minimumSizeHint().height())
                found << widget->objectName() + QStringLiteral(" is smaller than its least size");
        } else if (label && label->wordWrap()) {
            if (label->height() < label->heightForWidth(label->width()))
                found << widget->objectName() + QStringLiteral(" cuts its wrapped text");
        } else if (label || qobject_cast<QAbstractButton*>(widget)) {
            const QSize hint = widget->sizeHint();
            if (widget->width() < hint.width() || widget->height() < hint.height())
                found << QStringLiteral("%1 is %2x%3, smaller than its %4x%5")
                             .arg(widget->objectName())
                             .arg(widget->width())
                             .arg(widget->height())
                             .arg(hint.width())
                             .arg(hint.height());
        }
    }
    return found;
}

enum class Window { Main, RisingInput, RisingResult, VedicInput, VedicResult, Report, About };

const QList<QPair<const char*, QSize>> ScreenSizes = {{"1600x1000", QSize(1600, 1000)},
                                                      {"1024x768", QSize(1024, 768)},
                                                      {"200 % of 2560x1600", QSize(1280, 800)}};

// The width a line edit has for its text: its own width less its frame, its text margins and
// the little room it keeps beside the text.
int textRoom(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box) -
                           box->textMargins();
    return contents.width() - 2 * 2; // QLineEdit's horizontal margin on either side
}

} // namespace

class LayoutFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyWindowFits_data();
    void everyWindowFits();
    void longHintsWrap();
    void shortLabelsMeasureAsLabels_data();
    void shortLabelsMeasureAsLabels();
    void ascendantFactsShowWhole_data();
    void ascendantFactsShowWhole();
    void smallMainWindowKeepsControlsUsable_data();
    void smallMainWindowKeepsControlsUsable();
    void ascendantResultIsLaidOutOnce_data();
    void ascendantResultIsLaidOutOnce();

private:
    QWidget* open(Window window);
    // The ascendant's entries, with every box filled in, ready to calculate.
    QWidget* openVedicInputFilledIn();
    void showMainWindow(const QSize& screen);
    QPointer<frmMDI> main_;
};

void LayoutFitTest::initTestCase() {
    TestSupport::isolate();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void LayoutFitTest::cleanup() {
    TestSupport::closeMainWindow(main_);
}

QWidget* LayoutFitTest::open(Window window) {
    switch (window) {
    case Window::Main:
        return main_;
    case Window::RisingInput:
        main_->OpenCalculator(*TestSupport::risingCalculator());
        settle();
        return TestSupport::risingInput();
    case Window::RisingResult: {
        auto* input = static_cast<frmRisingSignMain*>(open(Window::RisingInput));
        control<QLineEdit>(input, "txtName")->setText(QStringLiteral("ANN"));
        // The longest texts of all: the rising sign of a Leo born 10 am to noon is Scorpio.
        control<QComboBox>(input, "cmbMonth")->setCurrentIndex(7);
        control<QComboBox>(input, "cmbDate")->setCurrentIndex(14);
        control<QComboBox>(input, "cmbTime")->setCurrentText(QStringLiteral("10am-noon"));
        control<QPushButton>(input, "cmdProceed")->click();
        settle();
        return main_->currentScreen();
    }
    case Window::VedicInput:
        main_->OpenCalculator(*TestSupport::vedicCalculator());
        settle();
        return TestSupport::vedicInput();
    case Window::VedicResult: {
        QWidget* input = openVedicInputFilledIn();
        control<QPushButton>(input, "cmdCalculate")->click();
        settle();
        return TestSupport::vedicResult();
    }
    case Window::Report:
        open(Window::VedicResult);
        control<QPushButton>(TestSupport::vedicResult(), "cmdSave")->click();
        settle();
        QTest::qWait(10);
        return TestSupport::vedicReport();
    case Window::About:
        ShowAboutBox(main_);
        settle();
        return frmAbout::existing();
    }
    return nullptr;
}

QWidget* LayoutFitTest::openVedicInputFilledIn() {
    QWidget* input = open(Window::VedicInput);
    control<QLineEdit>(input, "txtName")->setText(QStringLiteral("Asha"));
    for (const char* box : {"txtLonD", "txtLonM", "txtLonS", "txtLatD", "txtLatM", "txtLatS"})
        control<QLineEdit>(input, box)->setText(QStringLiteral("12"));
    return input;
}

void LayoutFitTest::everyWindowFits_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QSize>("screen");
    const QList<QPair<const char*, QSize>>& screens = ScreenSizes;
    const QList<QPair<const char*, Window>> windows = {{"main window", Window::Main},
                                                       {"rising input", Window::RisingInput},
                                                       {"rising result", Window::RisingResult},
                                                       {"vedic input", Window::VedicInput},
                                                       {"vedic result", Window::VedicResult},
                                                       {"report", Window::Report},
                                                       {"About box", Window::About}};
    for (const auto& [windowName, window] : windows)
        for (const auto& [screenName, screen] : screens)
            QTest::addRow("%s at %s", windowName, screenName) << int(window) << screen;
}

void LayoutFitTest::everyWindowFits() {
    QFETCH(int, window);
    QFETCH(QSize, screen);
    main_ = new frmMDI;
    main_->setGeometry(0, 0, screen.width(), screen.height() - TitleBar);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
    QWidget* shown = open(Window(window));
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown->window()));
    settle();

    QMdiArea* area = main_->clientArea();
    const QRect client(area->viewport()->mapTo(main_, QPoint(0, 0)), area->viewport()->size());
    QStringList found;
    switch (Window(window)) {
    case Window::Main:
        found = problems(main_, main_->rect());
        break;
    case Window::Report:
    case Window::About: {
        // A dialog of its own: within the screen, over the client area for the report.
        const QRect room =
            Window(window) == Window::Report
                ? QRect(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size())
                : QRect(QPoint(0, 0), screen);
        if (!room.contains(shown->frameGeometry()))
            found << QStringLiteral("the window lies outside the room");
        found << problems(shown, shown->rect());
        break;
    }
    default: {
        auto* sub = qobject_cast<QMdiSubWindow*>(shown->parentWidget());
        QVERIFY(sub);
        if (!QRect(QPoint(0, 0), area->viewport()->size()).contains(sub->geometry()))
            found << QStringLiteral("the screen lies outside the client area");
        // The client area never needs scrolling to reach the screen.
        if (area->horizontalScrollBar()->isVisible() || area->verticalScrollBar()->isVisible())
            found << QStringLiteral("the client area scrolls");
        found << problems(shown, client);
        for (QPushButton* button : shown->findChildren<QPushButton*>()) {
            if (!button->isVisible())
                found << button->objectName() + QStringLiteral(" is out of sight");
        }
    }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n  "))));
}

// The program's labels lay their text out once for measuring and drawing alike; they come out
// exactly as QLabel measures and draws itself, to the pixel, whatever their font, alignment,
// indent, margins, frame or wrapping, at the width they like, at narrower ones and in too little
// room; and measure again when one of them changes.
void LayoutFitTest::shortLabelsMeasureAsLabels_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::function<void(QLabel*)>>("setUp");
    const auto none = [](QLabel*) {};
    QTest::newRow("caption") << QStringLiteral("Ruling Planet") << std::function(none);
    QTest::newRow("empty") << QString() << std::function(none);
    QTest::newRow("bold and large")
        << QStringLiteral("Lucky Gemstone for Vrischika") << std::function([](QLabel* label) {
               QFont font = label->font();
               font.setBold(true);
               font.setPointSizeF(font.pointSizeF() * 1.4);
               label->setFont(font);
           });
    QTest::newRow("centred, margins")
        << QStringLiteral("Your Looks") << std::function([](QLabel* label) {
               label->setAlignment(Qt::AlignCenter);
               label->setMargin(3);
               label->setContentsMargins(4, 2, 6, 1);
           });
    QTest::newRow("indent, right, right to left")
        << QStringLiteral("Best Direction") << std::function([](QLabel* label) {
               label->setIndent(9);
               label->setAlignment(Qt::AlignRight | Qt::AlignTop);
               label->setLayoutDirection(Qt::RightToLeft);
           });
    QTest::newRow("framed, no indent")
        << QStringLiteral("Sign Caste") << std::function([](QLabel* label) {
               label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
               label->setLineWidth(2);
           });
    QTest::newRow("minimum size") << QStringLiteral("Day") << std::function([](QLabel* label) {
        label->setMinimumSize(140, 40);
    });
    QTest::newRow("ampersand, no buddy") << QStringLiteral("Part & Parcel") << std::function(none);
    QTest::newRow("wrapping")
        << QStringLiteral("A caption long enough to wrap when it is given little room, as "
                          "captions of a few words can be")
        << std::function([](QLabel* label) { label->setWordWrap(true); });
    QTest::newRow("wrapping, centred, fixed width")
        << QStringLiteral("Welcome! This program works out your rising sign from the day, "
                          "hour and place of your birth, the way two old traditions do.")
        << std::function([](QLabel* label) {
               label->setWordWrap(true);
               label->setAlignment(Qt::AlignHCenter);
               label->setFixedWidth(300);
           });
    QTest::newRow("wrapping, right, bottom, a long word")
        << QStringLiteral("Antidisestablishmentarianism stands in a line of its own here")
        << std::function([](QLabel* label) {
               label->setWordWrap(true);
               label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
               label->setMargin(2);
           });
    QTest::newRow("lines of their own")
        << QStringLiteral("Home Business Opportunity.\nStart your own business today.")
        << std::function([](QLabel* label) { label->setAlignment(Qt::AlignCenter); });
    QTest::newRow("lines of their own, wrapping")
        << QStringLiteral("First line\n\nThird line, after an empty one, long enough to wrap")
        << std::function([](QLabel* label) { label->setWordWrap(true); });
    QTest::newRow("spaces at the end (drawn by QLabel)")
        << QStringLiteral("Trailing  ") << std::function(none);
    QTest::newRow("rich text (drawn by QLabel)")
        << QStringLiteral("<b>Bold</b> words")
        << std::function([](QLabel* label) { label->setTextFormat(Qt::RichText); });
}

namespace {

// What label shows when it is size large, on a clear background.
QImage drawn(QLabel& label, QSize size) {
    label.resize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label.render(&image);
    return image;
}

} // namespace

void LayoutFitTest::shortLabelsMeasureAsLabels() {
    QFETCH(QString, text);
    QFETCH(std::function<void(QLabel*)>, setUp);
    QWidget window;
    QLabel plain(text, &window);
    plain.setTextFormat(Qt::PlainText);
    ShortLabel quick(text, &window);
    LinkLabel link(text, &window);
    link.setTextFormat(Qt::PlainText);
    link.setWordWrap(false);
    const QList<QLabel*> labels = {&plain, &quick, &link};
    for (QLabel* label : labels)
        setUp(label);
    for (QLabel* label : {static_cast<QLabel*>(&quick), static_cast<QLabel*>(&link)}) {
        QCOMPARE(label->sizeHint(), plain.sizeHint());
        QCOMPARE(label->minimumSizeHint(), plain.minimumSizeHint());
        const int wide = plain.sizeHint().width();
        for (const int width : {wide, wide * 2 / 3, wide / 3, 40})
            QCOMPARE(label->heightForWidth(width), plain.heightForWidth(width));
        // As it likes to be, narrower (taller, where it wraps) and squeezed into too little room.
        const QSize liked = plain.sizeHint();
        const int narrow = std::max(plain.minimumSizeHint().width(), wide * 2 / 3);
        const int narrowHeight =
            plain.hasHeightForWidth() ? plain.heightForWidth(narrow) : liked.height();
        for (const QSize size : {liked, QSize(narrow, narrowHeight + 7),
                                 QSize(std::max(1, wide / 2), std::max(1, liked.height() / 2))}) {
            if (size.isEmpty())
                continue;
            QCOMPARE(drawn(*label, size), drawn(plain, size));
        }
    }

    // A new text, and then a new font, are measured afresh.
    for (QLabel* label : labels)
        label->setText(text + QStringLiteral(" and more"));
    QCOMPARE(quick.sizeHint(), plain.sizeHint());
    QCOMPARE(link.sizeHint(), plain.sizeHint());
    for (QLabel* label : labels) {
        QFont font = label->font();
        font.setPointSizeF(font.pointSizeF() * 2);
        label->setFont(font);
    }
    for (QLabel* label : {static_cast<QLabel*>(&quick), static_cast<QLabel*>(&link)}) {
        QCOMPARE(label->sizeHint(), plain.sizeHint());
        QCOMPARE(label->minimumSizeHint(), plain.minimumSizeHint());
        QCOMPARE(drawn(*label, plain.sizeHint()), drawn(plain, plain.sizeHint()));
    }
}

// A long hint shows wrapped at about 400 pixels, not as one line across the screen; a short one
// shows as it is. The hint itself stays the plain text it was given.
void LayoutFitTest::longHintsWrap() {
    main_ = new frmMDI;
    main_->resize(1600, 976);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
    auto* result = static_cast<frmVedicAscendantResult*>(open(Window::VedicResult));
    QVERIFY(result);
    for (const char* name : {"Label10", "Label8", "Label7"}) {
        auto* label = result->findChild<QLabel*>(name);
        QVERIFY(label);
        control<QTabWidget>(result, "SST")->setCurrentIndex(0);
        QVERIFY(!Qt::mightBeRichText(label->toolTip()));
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(label, &help);
        // The tip deletes itself once hidden: hold it by a guarded pointer.
        QPointer<QWidget> tip;
        QTRY_VERIFY((tip = [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->inherits("QTipLabel") && top->isVisible())
                    return top;
            return static_cast<QWidget*>(nullptr);
        }()));
        const int oneLine = label->fontMetrics().horizontalAdvance(label->toolTip());
        if (oneLine > 400)
            QVERIFY2(tip->width() <= 440 && tip->width() >= 300,
                     qPrintable(QString::number(tip->width())));
        else
            QVERIFY(tip->width() <= oneLine + 40);
        QToolTip::hideText();
        QTRY_VERIFY(!tip || !tip->isVisible());
    }
}

void LayoutFitTest::showMainWindow(const QSize& screen) {
    main_ = new frmMDI;
    main_->setGeometry(0, 0, screen.width(), screen.height() - TitleBar);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
}

void LayoutFitTest::ascendantFactsShowWhole_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("sign");
    for (const auto& [screenName, screen] : ScreenSizes)
        for (int sign = 0; sign < zenthari::SignCount; ++sign)
            QTest::addRow("%s at %s",
                          zenthari::VedicSignNames[static_cast<std::size_t>(sign)].data(),
                          screenName)
                << screen << sign;
}

// Every value of every sign's result shows its whole text where the person can see it, on every
// tab, and every tab's caption is in view at once.
void LayoutFitTest::ascendantFactsShowWhole() {
    QFETCH(QSize, screen);
    QFETCH(int, sign);
    showMainWindow(screen);
    const zenthari::SignIndex index = sign;
    main_->calculator<VedicCalculator>()->ShowResult(zenthari::LagnaCatalogueEntry(index), {});
    frmVedicAscendantResult* result = TestSupport::vedicResult();
    QVERIFY(QTest::qWaitForWindowExposed(result->window()));
    settle();

    auto* tabs = result->findChild<QTabWidget*>(QStringLiteral("SST"));
    QVERIFY(tabs);
    QTabBar* bar = tabs->tabBar();
    QStringList found;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const QRect caption = bar->tabRect(tab);
        if (!bar->rect().contains(caption) || !wholeInSight(bar))
            found << QStringLiteral("the caption of tab %1 is out of view").arg(tab);
        if (caption.width() < bar->fontMetrics().horizontalAdvance(tabs->tabText(tab)))
            found << QStringLiteral("the caption of tab %1 is cut").arg(tab);
    }
    for (QWidget* arrow : bar->findChildren<QWidget*>())
        if (arrow->isVisible())
            found << QStringLiteral("the tab bar shows scroll arrows");

    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        settle();
        for (QLineEdit* box : result->findChildren<QLineEdit*>()) {
            if (!box->isVisible())
                continue;
            const int needed = box->fontMetrics().horizontalAdvance(box->text());
            if (needed > textRoom(box))
                found << QStringLiteral("%1 shows %2 of the %3 pixels of \"%4\"")
                             .arg(box->objectName())
                             .arg(textRoom(box))
                             .arg(needed)
                             .arg(box->text());
            if (!wholeInSight(box))
                found << box->objectName() + QStringLiteral(" is not whole in sight");
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n  "))));
}

void LayoutFitTest::smallMainWindowKeepsControlsUsable_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QSize>("size");
    for (const QSize size : {QSize(800, 600), QSize(760, 560)}) {
        const QByteArray name =
            QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
        QTest::addRow("rising input in %s", name.constData()) << int(Window::RisingInput) << size;
        QTest::addRow("vedic input in %s", name.constData()) << int(Window::VedicInput) << size;
    }
}

// In a small main window no control of an input screen is squeezed below the size it asks for:
// what does not fit scrolls in the client area.
void LayoutFitTest::smallMainWindowKeepsControlsUsable() {
    QFETCH(int, window);
    QFETCH(QSize, size);
    main_ = new frmMDI;
    main_->resize(size);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
    QCOMPARE(main_->size(), size);
    QWidget* shown = open(Window(window));
    QVERIFY(shown);
    settle();

    QStringList found;
    for (QWidget* widget : shown->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->objectName().isEmpty() ||
            qobject_cast<PictureLabel*>(widget))
            continue;
        const auto* label = qobject_cast<QLabel*>(widget);
        if (label && label->wordWrap()) {
            if (label->height() < label->heightForWidth(label->width()))
                found << widget->objectName() + QStringLiteral(" cuts its wrapped text");
            continue;
        }
        if (!label && !qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget) &&
            !qobject_cast<QAbstractButton*>(widget))
            continue;
        const QSize wanted = widget->sizeHint().boundedTo(widget->maximumSize());
        if (widget->width() < wanted.width() || widget->height() < wanted.height())
            found << QStringLiteral("%1 is %2x%3, smaller than its %4x%5")
                         .arg(widget->objectName())
                         .arg(widget->width())
                         .arg(widget->height())
                         .arg(wanted.width())
                         .arg(wanted.height());
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n  "))));
}

void LayoutFitTest::ascendantResultIsLaidOutOnce_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("760x560: the facts above the tabs, the area scrolls") << QSize(760, 560);
    QTest::newRow("800x600: the facts above the tabs, the area scrolls") << QSize(800, 600);
    QTest::newRow("1024x768: the facts beside the tabs") << QSize(1024, 768);
}

// The result comes up at the size it is shown with, laid out once: not first at the width it
// would have with its facts beside the tabs (too wide for a small window), nor at a width the
// client area's scroll bar then takes from it.
void LayoutFitTest::ascendantResultIsLaidOutOnce() {
    QFETCH(QSize, size);
    main_ = new frmMDI;
    main_->resize(size);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
    QWidget* input = openVedicInputFilledIn();
    QVERIFY(input);
    settle();

    // The sizes the result screen is given, from its making until it has been painted.
    struct Sizes : QObject {
        QList<QSize> given;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Resize &&
                watched->objectName() == QLatin1String("frmVedicAscendantResult"))
                given << static_cast<QResizeEvent*>(event)->size();
            return false;
        }
    } sizes;
    qApp->installEventFilter(&sizes);
    control<QPushButton>(input, "cmdCalculate")->click();
    settle();
    qApp->removeEventFilter(&sizes);

    frmVedicAscendantResult* result = TestSupport::vedicResult();
    QVERIFY(result && result->isVisible());
    QStringList given;
    for (const QSize& each : std::as_const(sizes.given))
        given << QStringLiteral("%1x%2").arg(each.width()).arg(each.height());
    QVERIFY2(sizes.given.size() == 1, qPrintable(given.join(QStringLiteral(", "))));
    QCOMPARE(sizes.given.constFirst(), result->size());
    // Its window has its title, given it once it was fitted.
    QCOMPARE(result->subWindow()->windowTitle(), QStringLiteral("ZT Vedic Ascendant"));
    QCOMPARE(result->windowTitle(), QStringLiteral("ZT Vedic Ascendant"));
    // Within the client area, beside its scroll bar if it has one.
    QMdiArea* area = result->subWindow()->mdiArea();
    QVERIFY(result->subWindow()->geometry().right() < area->viewport()->width());
}

QTEST_MAIN(LayoutFitTest)
#include "tst_layout_fit.moc"
