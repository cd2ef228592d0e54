#include "ui/shared/Menus.h"

#include "ui/shared/modHelp.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace Menus {

namespace {

QMenu* addMenu(QMenuBar* bar, const QString& name, const QString& caption,
               const QList<Entry>& entries) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    for (const Entry& entry : entries) {
        QAction* action =
            entry.caption.isEmpty() ? menu->addSeparator() : menu->addAction(entry.caption);
        action->setObjectName(entry.name);
        if (entry.action)
            QObject::connect(action, &QAction::triggered, action, entry.action);
    }
    return menu;
}

Entry page(const QString& name, const QString& caption, const QString& pageKey) {
    return {name, caption, [pageKey] { modHelp::OpenWebPage(pageKey); }};
}

} // namespace

void Build(QMenuBar* bar, const MenuBar& menus) {
    addMenu(bar, QStringLiteral("mnuFile"), QStringLiteral("&File"), menus.file);
    const std::function<void()> about = menus.about;
    addMenu(bar, QStringLiteral("mnuHelp"), QStringLiteral("&Help"),
            {page(QStringLiteral("mnuOnline"), QStringLiteral("&Online Help"),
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

    QAction* makeMoney = bar->addAction(QStringLiteral("Make Money &Online"));
    makeMoney->setObjectName(menus.makeMoneyName);
    QObject::connect(makeMoney, &QAction::triggered, makeMoney,
                     [] { modHelp::OpenWebPage(QStringLiteral("fully-branded")); });
    // Switched off: hidden on every window, and disabled so no shortcut can reach it.
    makeMoney->setEnabled(false);
    makeMoney->setVisible(false);
}

QAction* Find(const QMenuBar* bar, const QString& name) {
    for (QAction* action : bar->findChildren<QAction*>(name))
        return action;
    return nullptr;
}

} // namespace Menus
