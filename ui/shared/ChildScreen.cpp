#include "ui/shared/ChildScreen.h"

#include "ui/shared/ScreenReader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

ChildScreen::ChildScreen(ScreenHost& host, const QString& objectName, const QString& title)
    : host_(host) {
    setObjectName(objectName);
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    ScreenReader::Install();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now)) {
            // Once a page inside has brought it into its own view.
            QTimer::singleShot(0, this, [this, focus = QPointer<QWidget>(now)] {
                if (focus && focus->hasFocus())
                    bringIntoClientView(focus);
            });
        }
    });
}

void ChildScreen::bringIntoClientView(QWidget* widget) {
    QMdiSubWindow* sub = subWindow();
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area)
        return;
    QWidget* view = area->viewport();
    // What of the widget shows within the scrolling pages around it, in the view's coordinates;
    // for a text, its cursor.
    QRect shown(widget->mapTo(view, QPoint(0, 0)), widget->size());
    const QRect cursor = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (cursor.isValid() && qobject_cast<QAbstractScrollArea*>(widget))
        shown = QRect(widget->mapTo(view, cursor.topLeft()), cursor.size());
    for (QWidget* w = widget->parentWidget(); w && w != sub; w = w->parentWidget())
        shown &= QRect(w->mapTo(view, QPoint(0, 0)), w->size());
    if (shown.isEmpty())
        return;
    // The least scroll that shows it, its top-left first where it is larger than the view.
    const auto moveBy = [](int from, int to, int viewEnd) {
        if (to > viewEnd && from > 0)
            return std::min(from, to - viewEnd);
        return from < 0 ? from : 0;
    };
    const int down = moveBy(shown.top(), shown.bottom() + 1, view->height());
    const int across = moveBy(shown.left(), shown.right() + 1, view->width());
    if (down)
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + down);
    if (across)
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() + across);
}

ChildScreen::~ChildScreen() = default;

QMdiSubWindow* ChildScreen::subWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void ChildScreen::showScreen() {
    QMdiArea* area = host_.clientArea();
    QMdiSubWindow* sub = subWindow();
    QString title;
    if (!sub && area) {
        // The window gets the screen's title once it has been put together and sized, before
        // it is shown: Qt's child window lays its title out afresh at every question about its
        // size, hundreds of times while a screen is put in it and fitted.
        title = windowTitle();
        setWindowTitle({});
        sub = area->addSubWindow(this);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setObjectName(objectName() + QStringLiteral("Window"));
        sub->setWindowIcon(area->window()->windowIcon());
    }
    if (!sub) {
        show();
        return;
    }
    if (isHidden()) {
        // Sized before it is shown, so that it is laid out once, at the size it is shown with:
        // the window around it measures it as if shown already (a hidden widget takes no room
        // in a layout), and showing it then lays it out at the size it was given.
        QSizePolicy measured = sizePolicy();
        const bool retained = measured.retainSizeWhenHidden();
        measured.setRetainSizeWhenHidden(true);
        setSizePolicy(measured);
        fitIntoClientArea();
        measured.setRetainSizeWhenHidden(retained);
        setSizePolicy(measured);
        show();
    } else {
        fitIntoClientArea();
    }
    if (!title.isEmpty())
        setWindowTitle(title);
    sub->show();
    sub->raise();
    if (QMdiArea* own = sub->mdiArea())
        own->setActiveSubWindow(sub);
    if (QWidget* focus = firstFocus())
        focus->setFocus(Qt::OtherFocusReason);
    host_.ScreensChanged();
    announceOnceFocused();
}

namespace {
// Long enough for a screen reader to work through the events of a screen just built.
constexpr int AnnouncementDelayMs = 500;
} // namespace

void ChildScreen::announceOnceFocused() {
    if (announcement().isEmpty())
        return;
    const auto announceSoon = [screen = QPointer<ChildScreen>(this)] {
        // After the events of this turn, Qt's report of the focus among them, and after the
        // screen reader has caught up with the screen: building a screen tells it of a hundred
        // and more names, values and carets at once, and a screen reader swamped like that
        // drops what appears meanwhile (Orca does once fifty events wait). A reading handed
        // over builds two screens in one go, and its result went unsaid.
        QTimer::singleShot(AnnouncementDelayMs, screen, [screen] {
            if (screen && screen->isScreenVisible())
                ScreenReader::Announce(screen, screen->announcement());
        });
    };
    if (isAncestorOf(QApplication::focusWidget())) {
        announceSoon();
        return;
    }
    // A screen that opens in a window without the focus (a reading handed over by a second
    // start) speaks once its window has it.
    auto* waiting = new QObject(this);
    connect(qApp, &QApplication::focusChanged, waiting,
            [this, waiting, announceSoon](QWidget*, QWidget* now) {
                if (!isAncestorOf(now))
                    return;
                waiting->deleteLater();
                announceSoon();
            });
}

bool ChildScreen::focusNextPrevChild(bool next) {
    // Qt would go on through the other windows of the client area, by the frame of this one,
    // which a screen reader takes for the focus leaving the screen.
    QWidget* from = focusWidget();
    if (!from || !isAncestorOf(from))
        return QMainWindow::focusNextPrevChild(next);
    for (QWidget* candidate = next ? from->nextInFocusChain() : from->previousInFocusChain();
         candidate && candidate != from;
         candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain()) {
        if (!isAncestorOf(candidate) || candidate->focusProxy() ||
            (candidate->focusPolicy() & Qt::TabFocus) != Qt::TabFocus ||
            !candidate->isVisibleTo(this) || !candidate->isEnabled())
            continue;
        candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QMainWindow::focusNextPrevChild(next);
}

void ChildScreen::replaceWith(ChildScreen* next, Leaving leaving) {
    if (next)
        next->showScreen();
    if (leaving == Leaving::Hide)
        hideScreen();
    else
        unloadScreen();
    if (next)
        host_.HideWelcomePanel();
}

void ChildScreen::hideScreen() {
    if (QMdiSubWindow* sub = subWindow())
        sub->hide();
    else
        hide();
    host_.ScreensChanged();
}

void ChildScreen::unloadScreen() {
    if (QMdiSubWindow* sub = subWindow())
        sub->close();
    else
        close();
}

bool ChildScreen::isScreenVisible() const {
    const QMdiSubWindow* sub = subWindow();
    return sub ? sub->isVisible() && isVisible() : isVisible();
}

void ChildScreen::closeEvent(QCloseEvent* event) {
    event->accept();
    if (unloaded_)
        return;
    unloaded_ = true;
    Form_Unload();
    // The screen is on its way out: its menus leave the host's menu bar now.
    menuItems_.clear();
    host_.ScreensChanged();
}

void ChildScreen::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget());
            button && isAncestorOf(button) && button->isEnabled()) {
            button->click();
            event->accept();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void ChildScreen::Form_Unload() {
    host_.ShowWelcomePanel();
}

void ChildScreen::keepControlsUsable() {
    // Entries, lists and buttons never give up the size they ask for: squeezed below it, a
    // box has no room for a digit and a button cuts its caption. The screen keeps the size that
    // gives them that room, and scrolls in the client area when the area is smaller.
    for (QWidget* control : findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control) &&
            !qobject_cast<QAbstractButton*>(control))
            continue;
        if (control->objectName().isEmpty() ||
            control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QSizePolicy policy = control->sizePolicy();
        const auto unshrinking = [](QSizePolicy::Policy p) {
            return p == QSizePolicy::Ignored ? p
                                             : QSizePolicy::Policy(p & ~QSizePolicy::ShrinkFlag);
        };
        policy.setHorizontalPolicy(unshrinking(policy.horizontalPolicy()));
        policy.setVerticalPolicy(unshrinking(policy.verticalPolicy()));
        control->setSizePolicy(policy);
    }
}

void ChildScreen::fitIntoClientArea() {
    QMdiSubWindow* sub = subWindow();
    const QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || sub->isMaximized() || sub->isMinimized())
        return;
    if (!controlsKeptUsable_) {
        controlsKeptUsable_ = true;
        keepControlsUsable();
    }
    // As large as the screen would like to be, but within the client area: what does not fit
    // then scrolls inside the screen, and its buttons stay in sight. Never smaller than the
    // size its controls need: below that the client area scrolls instead.
    const int frameWidth = std::max(0, sub->sizeHint().width() - sizeHint().width());
    const auto sizeWithin = [&](const QSize& room) {
        arrangeForWidth(room.width() - frameWidth);
        const QSize least = sub->minimumSizeHint();
        const QSize natural = sub->sizeHint();
        QSize size = natural.boundedTo(room).expandedTo(least);
        // Wrapped texts grow taller as the screen grows narrower than it would like: the height
        // is the one the chosen width needs, within the room there is (at its natural width the
        // natural height is that height), and never below the least height at that width.
        if (const QWidget* central = centralWidget(); central && central->hasHeightForWidth()) {
            const QSize frame = natural - sizeHint();
            const int width = size.width() - frame.width();
            if (size.width() != natural.width()) {
                const int needed = central->heightForWidth(width) + frame.height();
                size.setHeight(std::min(std::max(size.height(), needed), room.height()));
            }
            const int leastThere =
                (central->layout() ? central->layout()->totalMinimumHeightForWidth(width)
                                   : central->minimumSizeHint().height()) +
                frame.height();
            size.setHeight(std::max({size.height(), least.height(), leastThere}));
        }
        return size;
    };
    QSize room = area->viewport()->size();
    QSize size = sizeWithin(room);
    // A screen taller than the room brings up the client area's scroll bar, which takes its
    // width from the room. Fitted to the narrower room at once, the screen is laid out once,
    // rather than at the full width, then too wide for the room that is left (which brings up
    // the other scroll bar for a moment), and then again.
    const QScrollBar* bar = area->verticalScrollBar();
    if (size.height() > room.height() && !bar->isVisibleTo(area) &&
        area->verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded) {
        room.setWidth(room.width() - bar->sizeHint().width());
        size = sizeWithin(room);
    }
    sub->resize(size);
    PlaceAtTopCentre(sub, room.width());
}

void PlaceAtTopCentre(QMdiSubWindow* window, int roomWidth) {
    const QMdiArea* area = window ? window->mdiArea() : nullptr;
    if (!area)
        return;
    if (roomWidth < 0)
        roomWidth = area->viewport()->width();
    const int left = (roomWidth - window->width()) / 2;
    window->move(left > 0 ? left : 0, 0);
}
