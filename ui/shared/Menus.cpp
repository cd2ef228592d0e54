/*
 * Builds each window's File and Help menus and a hidden top-level item from a MenuBar description,
 * and puts a window's items into a menu bar. Build turns entry lists into QMenus through makeMenu;
 * the Help entries are fixed here, except the separator names and update caption taken from
 * HelpNames. The manual item reads the opener stored by SetManual only when it is triggered. Find
 * looks items up by object name under the owner, and Show swaps the visible items into the bar.
 */
#include "ui/shared/Menus.h"

#include "ui/shared/modHelp.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace Menus {

namespace {

// One opener shared by every window's Help menu; it stays empty until SetManual, and the manual
// item checks it, so choosing the item before then does nothing.
std::function<void(QWidget*)>& manual() {
    static std::function<void(QWidget*)> open;
    return open;
}

// Entries are added in list order. An entry with a submenu takes the window's own QMenu and gives
// it the entry's caption and name. Otherwise an empty caption makes a separator.
QMenu* makeMenu(QWidget* owner, const QString& name, const QString& caption,
                const QList<Entry>& entries) {
    auto* menu = new QMenu(caption, owner);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    for (const Entry& entry : entries) {
        QAction* action = nullptr;
        if (entry.submenu) {
            entry.submenu->setTitle(entry.caption);
            entry.submenu->setObjectName(entry.name);
            action = menu->addMenu(entry.submenu);
        } else {
            action =
                entry.caption.isEmpty() ? menu->addSeparator() : menu->addAction(entry.caption);
        }
        // Name and shortcut are set on every kind of entry, separators included, which is what
        // lets Find reach separators by name.
        action->setObjectName(entry.name);
        action->setShortcut(entry.shortcut);
        if (entry.action)
            QObject::connect(action, &QAction::triggered, action, entry.action);
    }
    return menu;
}

Entry page(const QString& name, const QString& caption, const QString& pageKey) {
    return {name, caption, [pageKey] { modHelp::OpenWebPage(pageKey); }};
}

} // namespace

QList<QAction*> Build(QWidget* owner, const MenuBar& menus) {
    QMenu* file = makeMenu(owner, QStringLiteral("mnuFile"), QStringLiteral("&File"), menus.file);
    // Copied so that the lambda holds its own callable and does not depend on menus after Build
    // returns.
    const std::function<void()> about = menus.about;
    QMenu* help =
        makeMenu(owner, QStringLiteral("mnuHelp"), QStringLiteral("&Help"),
                 {{QStringLiteral("mnuManual"), QStringLiteral("Zenthari &Manual"),
                   [owner] {
                       // Read at trigger time, so an opener set after the menus were built is
                       // still used.
                       if (manual())
                           manual()(owner);
                   }},
                  Separator(QStringLiteral("mnuManualSep")),
                  page(QStringLiteral("mnuOnline"), QStringLiteral("&Online Help"),
                       QStringLiteral("help-web-page")),
                  page(QStringLiteral("mnuVisit"), QStringLiteral("&Visit Us Online"),
                       QStringLiteral("home-page")),
                  Separator(menus.help.firstSeparator),
                  page(QStringLiteral("mnuUpdate"), menus.help.updateCaption,
                       QStringLiteral("download-web-page")),
                  Separator(menus.help.secondSeparator),
                  {QStringLiteral("mnuAbout"), QStringLiteral("&About Software"), [about] {
                       if (about)
                           about();
                   }}});

    // F1 opens the manual from every window, dialogs included: the program watches for the key
    // itself (Manual::Install). The item shows the key, so that it is learnt here; bound to its
    // menu alone, the item's own shortcut claims the key nowhere else.
    if (QAction* item = Find(help, QStringLiteral("mnuManual"))) {
        item->setShortcut(QKeySequence(Qt::Key_F1));
        item->setShortcutContext(Qt::WidgetShortcut);
    }

    // Parented to the owner like the menus, so it lives as long as the window.
    auto* makeMoney = new QAction(QStringLiteral("Make Money &Online"), owner);
    makeMoney->setObjectName(menus.makeMoneyName);
    QObject::connect(makeMoney, &QAction::triggered, makeMoney,
                     [] { modHelp::OpenWebPage(QStringLiteral("fully-branded")); });
    // Switched off: hidden on every window, and disabled so no shortcut can reach it.
    makeMoney->setEnabled(false);
    makeMoney->setVisible(false);
    // The File and Help menus are returned as their menuActions; the owner keeps owning the menus.
    return {file->menuAction(), help->menuAction(), makeMoney};
}

void SetManual(std::function<void(QWidget* from)> open) {
    manual() = std::move(open);
}

QAction* Find(const QWidget* owner, const QString& name) {
    // Returns the first match in findChildren order, which also searches the owner's children's
    // children.
    for (QAction* action : owner->findChildren<QAction*>(name))
        return action;
    return nullptr;
}

void Show(QMenuBar* bar, const QList<QAction*>& items) {
    // For example, items File, Help and the hidden Make Money item leave shown as [File, Help].
    QList<QAction*> shown;
    for (QAction* item : items) {
        if (item->isVisible())
            shown.append(item);
    }
    // The same items in the same order: the bar is left untouched.
    if (bar->actions() == shown)
        return;
    // Removed one by one: clear() would delete the items the bar owns.
    for (QAction* item : bar->actions())
        bar->removeAction(item);
    bar->addActions(shown);
}

} // namespace Menus
