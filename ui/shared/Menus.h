#pragma once

#include <QList>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;

// The menus of the main window and the calculator screens: each window writes down its own File
// entries, and the Help menu and the switched-off "Make Money &Online" item are built here the
// same way for every window.
namespace Menus {

// One entry of a menu: an item with its name, caption and action, or, without a caption, a
// separator line with its name.
struct Entry {
    QString name;
    QString caption;
    std::function<void()> action;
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

// Fills the bar. Every menu, item and separator carries its name as its object name, so that it
// can be found by it (QMenuBar::findChild<QAction*>("mnuExit")).
void Build(QMenuBar* bar, const MenuBar& menus);

// The item or separator of that name in a bar built here, or null.
QAction* Find(const QMenuBar* bar, const QString& name);

} // namespace Menus
