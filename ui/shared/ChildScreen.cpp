#include "ui/shared/ChildScreen.h"

#include "ui/shared/ScreenReader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <algorithm>

ChildScreen::ChildScreen(ScreenHost& host, const QString& objectName, const QString& title)
    : host_(host) {
    setObjectName(objectName);
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    ScreenReader::Install();
}

ChildScreen::~ChildScreen() = default;

QMdiSubWindow* ChildScreen::subWindow() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

void ChildScreen::showScreen() {
    QMdiArea* area = host_.clientArea();
    QMdiSubWindow* sub = subWindow();
    if (!sub && area) {
        sub = area->addSubWindow(this);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setObjectName(objectName() + QStringLiteral("Window"));
        sub->setWindowIcon(area->window()->windowIcon());
    }
    if (!sub) {
        show();
        return;
    }
    show();
    // Sized before it is shown, so that it is laid out once, at the size it is shown with.
    fitIntoClientArea();
    sub->show();
    sub->raise();
    if (QMdiArea* own = sub->mdiArea())
        own->setActiveSubWindow(sub);
    if (QWidget* focus = firstFocus())
        focus->setFocus(Qt::OtherFocusReason);
    host_.ScreensChanged();
    announceOnceFocused();
}

void ChildScreen::announceOnceFocused() {
    if (announcement().isEmpty())
        return;
    const auto announceSoon = [screen = QPointer<ChildScreen>(this)] {
        // After the events of this turn, Qt's report of the focus among them.
        QTimer::singleShot(0, screen, [screen] {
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

void ChildScreen::fitIntoClientArea() {
    QMdiSubWindow* sub = subWindow();
    const QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || sub->isMaximized() || sub->isMinimized())
        return;
    // As large as the screen would like to be, but within the client area: what does not fit
    // then scrolls inside the screen, and its buttons stay in sight.
    const QSize room = area->viewport()->size();
    const QSize least = sub->minimumSizeHint();
    const QSize natural = sub->sizeHint();
    QSize size = natural.boundedTo(room).expandedTo(least);
    // Wrapped texts grow taller as the screen grows narrower than it would like: the height is
    // the one the chosen width needs. (At its natural width the natural height is that height.)
    if (const QWidget* central = centralWidget();
        central && size.width() < natural.width() && central->hasHeightForWidth()) {
        const QSize frame = natural - sizeHint();
        const int needed = central->heightForWidth(size.width() - frame.width()) + frame.height();
        size.setHeight(std::clamp(std::max(size.height(), needed), least.height(),
                                  std::max(least.height(), room.height())));
    }
    sub->resize(size);
    PlaceAtTopCentre(sub);
}

void PlaceAtTopCentre(QMdiSubWindow* window) {
    const QMdiArea* area = window ? window->mdiArea() : nullptr;
    if (!area)
        return;
    const int left = (area->viewport()->width() - window->width()) / 2;
    window->move(left > 0 ? left : 0, 0);
}
