#pragma once

#include "ui/shared/ScreenHost.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <utility>

class QAction;

class QMdiSubWindow;

// A calculator screen: a child window in its host's client area with its own menu bar. It is
// created on first use and destroyed when closed; closing it, by any way, runs its Form_Unload,
// which by default makes the host's welcome panel visible again.
class ChildScreen : public QMainWindow {
    Q_OBJECT
public:
    ChildScreen(ScreenHost& host, const QString& objectName, const QString& title);
    ~ChildScreen() override;

    ScreenHost& host() const { return host_; }

    // Shows the screen in the host's client area, at the top, centred across it.
    void showScreen();
    // Hides the screen; it stays loaded with everything it holds.
    void hideScreen();
    // Closes and destroys the screen.
    void unloadScreen();
    // Puts next in this screen's place: shows it, then hides this screen (it stays loaded, for
    // the way back) or closes it, and keeps the welcome panel out of sight. Without a next
    // screen this one just goes.
    enum class Leaving { Hide, Unload };
    void replaceWith(ChildScreen* next, Leaving leaving);
    // Sizes the screen to what it would like, within the client area, and places it at the top,
    // centred. Done when it is shown and whenever the client area changes size. A screen never
    // becomes smaller than the size at which its entries, lists and buttons have the room they
    // ask for; in a smaller client area it scrolls there.
    void fitIntoClientArea();

    bool isScreenVisible() const;

    // The items of this screen's menu bar ("&File", "&Help", "Make Money &Online"). The host's
    // menu bar shows them while the user works in this screen, so the screen's menu keys are
    // the only ones then.
    const QList<QAction*>& menuItems() const { return menuItems_; }
    // True from the moment the screen starts to close; it is then never handed out again.
    bool isUnloading() const { return unloaded_; }
    QMdiSubWindow* subWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter presses the button that has the focus, as it does in a dialog.
    void keyPressEvent(QKeyEvent* event) override;
    virtual void Form_Unload();
    void setMenuItems(QList<QAction*> items) { menuItems_ = std::move(items); }
    // Where the keyboard focus goes when the screen is shown: the first entry of an input
    // screen, the default button of a result screen.
    virtual QWidget* firstFocus() const { return nullptr; }
    // What a screen reader says once the screen is shown and has the focus: a result screen's
    // result. Nothing by default.
    virtual QString announcement() const { return {}; }
    // Where the client area gives the screen less width than its usual arrangement needs, a
    // screen may arrange itself otherwise (one column instead of two). Called with the width the
    // screen can have before it is sized.
    virtual void arrangeForWidth(int width) { (void)width; }
    // Tab and Shift+Tab go round the screen's own controls.
    bool focusNextPrevChild(bool next) override;

private:
    void keepControlsUsable();
    // Scrolls the client area, where it is smaller than the screen, so that widget (a control
    // that just got the keyboard focus) is in view.
    void bringIntoClientView(QWidget* widget);
    // Speaks the announcement once the focus is in the screen, after the focus itself has been
    // told: a screen reader cuts short what it is saying when the focus moves.
    void announceOnceFocused();

    ScreenHost& host_;
    QList<QAction*> menuItems_;
    bool unloaded_ = false;
    bool controlsKeptUsable_ = false;
};

// Places a child window at the top of its client area, centred across the area's width (at its
// left edge when it is wider than the area), or across the first roomWidth pixels of it: the
// room left beside a scroll bar that is about to come up.
void PlaceAtTopCentre(QMdiSubWindow* window, int roomWidth = -1);

// A calculator's one screen of a kind: created and loaded on first use, and created afresh once
// the previous one has begun to close, so a closing screen is never reused.
template <typename Screen> class ScreenSlot {
public:
    Screen* existing() const {
        return screen_ && !screen_->isUnloading() ? screen_.data() : nullptr;
    }

    // The screen; create makes and loads a new one when there is none.
    template <typename Create> Screen* instance(Create create) {
        if (!existing())
            screen_ = create();
        return screen_.data();
    }

private:
    QPointer<Screen> screen_;
};
