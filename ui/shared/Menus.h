#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The menus of the main window and the calculator screens: each window writes down its own File
// entries, and the Help menu and the switched-off "Make Money &Online" item are built here the
// same way for every window. The main window's menu bar shows the menus of the calculator screen
// the user works in, and its own while none is open.
namespace Menus {

// One entry of a menu: an item with its name, caption and action (and a shortcut, when it has
// one), or an item that opens a submenu, or, without a caption, a separator line with its name.
struct Entry {
    QString name;
    QString caption;
    std::function<void()> action;
    QKeySequence shortcut = {};
    QMenu* submenu = nullptr; // made by the window, which fills it
};
inline Entry Separator(const QString& name) {
    return {name, {}, {}};
}

// The names of the Help menu's separators and the caption of its update item differ from window
// to window; everything else of it is the same everywhere.
struct HelpNames {
    QString firstSeparator = QStringLiteral("mnuSep1");
    QString secondSeparator = QStringLiteral("mnuSep2");
    QString updateCaption = QStringLiteral("Check for Software &Update");
};

// A window's whole menu bar: "&File" with its entries, "&Help" whose "&About Software" runs
// about, and the top-level "Make Money &Online" item under its window's name.
struct MenuBar {
    QList<Entry> file;
    HelpNames help;
    std::function<void()> about;
    QString makeMoneyName;
};

// Makes a window's menus, owned by the window, and returns the items of its menu bar in order:
// "&File", "&Help" and "Make Money &Online". Every menu, item and separator carries its name as
// its object name, so that it can be found by it. "&Help" begins with "Zenthari &Manual"
// (mnuManual) and a separator (mnuManualSep) above its own items.
QList<QAction*> Build(QWidget* owner, const MenuBar& menus);

// What "Zenthari &Manual" does in every Help menu: opens the manual from the window it was
// chosen in. The manual lives above the screens, so the program hands it in once, before its
// first window.
void SetManual(std::function<void(QWidget* from)> open);

// The item or separator of that name among a window's menus, or null.
QAction* Find(const QWidget* owner, const QString& name);

// Puts these items into the bar in place of the ones it shows. An item that is hidden stays out
// of it: the bar would still give it its access key, taking the key from a visible control.
void Show(QMenuBar* bar, const QList<QAction*>& items);

} // namespace Menus
