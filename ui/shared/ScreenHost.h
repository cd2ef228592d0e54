#pragma once

class QMdiArea;
class QWidget;

// What a calculator and its screens may ask of the window that hosts them. The main window
// implements it and hands it to its calculators, which hand it to the screens they make. Neither
// knows the main window itself.
class ScreenHost {
public:
    // The client area the screens are shown in.
    virtual QMdiArea* clientArea() const = 0;
    // The window that owns the screens' dialogs (the report, the About box).
    virtual QWidget* hostWindow() = 0;
    // The welcome panel behind the screens: shown when a screen closes, hidden when one
    // replaces another.
    virtual void ShowWelcomePanel() = 0;
    virtual void HideWelcomePanel() = 0;
    // The About box, modal, in front of owner.
    virtual void ShowAboutBox(QWidget* owner) = 0;
    // A screen was shown, hidden or closed: the host's menu bar follows the screen the user now
    // works in.
    virtual void ScreensChanged() = 0;

protected:
    ~ScreenHost() = default;
};
