/*
 * Rebuilds the menu from RecentReadings each time it is about to show, so every opening lists the
 * readings as they stand at that moment. Each item keeps its own path. When chosen, the path is
 * checked first: one still there goes to the open callback given at construction, and one that is
 * gone is forgotten and reported instead.
 */
#include "ui/shared/RecentReadingsMenu.h"

#include "io/RecentReadings.h"
#include "ui/shared/MessageBox.h"

#include <QDir>
#include <QFileInfo>

RecentReadingsMenu::RecentReadingsMenu(std::function<void(const QString&)> open, QWidget* parent)
    : QMenu(parent), open_(std::move(open)) {
    // Each reading's whole path shows as its tooltip.
    setToolTipsVisible(true);
    connect(this, &QMenu::aboutToShow, this, [this] { mnuOpenRecent_AboutToShow(); });
}

void RecentReadingsMenu::mnuOpenRecent_AboutToShow() {
    clear();
    const QStringList readings = RecentReadings::Readings();
    // With no readings, a disabled placeholder keeps the menu from opening empty.
    if (readings.isEmpty()) {
        QAction* none = addAction(QStringLiteral("No Recent Readings"));
        none->setObjectName(QStringLiteral("mnuNoRecentReadings"));
        none->setEnabled(false);
        return;
    }
    for (qsizetype i = 0; i < readings.size(); ++i) {
        const QString& path = readings[i];
        const QFileInfo file(path);
        // "&1 asha.ved (~/Readings)": the number is the access key.
        QString folder = QDir::toNativeSeparators(file.absolutePath());
        const QString home = QDir::toNativeSeparators(QDir::homePath());
        // A folder under the home folder is shortened: with home /home/a, the folder
        // /home/a/Readings becomes ~/Readings. The separator test keeps /home/ab from matching.
        if (folder == home || folder.startsWith(home + QDir::separator()))
            folder = QLatin1Char('~') + folder.mid(home.size());
        // The first nine items get &1 to &9. From the tenth on, every item gets 1&0, with 0 as its
        // access key.
        const QString number = i < 9 ? QStringLiteral("&%1").arg(i + 1) : QStringLiteral("1&0");
        // An "&" in a name is shown as it is, not taken for an access key.
        QString name = QStringLiteral("%1 (%2)").arg(file.fileName(), folder);
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = addAction(number + QLatin1Char(' ') + name);
        item->setObjectName(QStringLiteral("mnuRecentReading_%1").arg(i));
        item->setToolTip(QDir::toNativeSeparators(path));
        connect(item, &QAction::triggered, this, [this, path] { OpenRecentReading(path); });
    }
}

void RecentReadingsMenu::OpenRecentReading(const QString& path) {
    if (!RecentReadings::StillThere(path)) {
        RecentReadings::Forget(path);
        MessageBox::show(parentWidget(),
                         QStringLiteral("The reading %1 is no longer there, so it has been taken "
                                        "off the recent readings.")
                             .arg(QDir::toNativeSeparators(path)),
                         MessageBox::Icon::Information);
        return;
    }
    open_(path);
}
