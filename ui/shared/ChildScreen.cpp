#include "ui/shared/ChildScreen.h"

#include "ui/shared/MenuMnemonics.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

ChildScreen::ChildScreen(ScreenHost& host, const QString& objectName, const QString& title)
    : host_(host) {
    setObjectName(objectName);
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    // The screen's own menus answer Alt+letter while the user works in it, not the main window's.
    new MenuMnemonics(this, menuBar());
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
    sub->adjustSize();
    sub->show();
    PlaceAtTopCentre(sub);
    sub->raise();
    if (QMdiArea* own = sub->mdiArea())
        own->setActiveSubWindow(sub);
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
    if (!unloaded_) {
        unloaded_ = true;
        Form_Unload();
    }
    event->accept();
}

void ChildScreen::Form_Unload() {
    host_.ShowWelcomePanel();
}

void PlaceAtTopCentre(QMdiSubWindow* window) {
    const QMdiArea* area = window ? window->mdiArea() : nullptr;
    if (!area)
        return;
    const int left = (area->viewport()->width() - window->width()) / 2;
    window->move(left > 0 ? left : 0, 0);
}
