#pragma once

#include <QMenu>

#include <functional>

// "Open Recent": the readings opened or saved last, listed afresh each time the menu opens, the
// last first, each with its number as the access key and its whole path as its tooltip. A
// reading chosen is opened by open; one that is no longer there is taken off the list instead,
// with a message that says so.
class RecentReadingsMenu : public QMenu {
public:
    RecentReadingsMenu(std::function<void(const QString&)> open, QWidget* parent);

private:
    // Lists the readings opened or saved last.
    void mnuOpenRecent_AboutToShow();
    // Opens a reading of the list; one that is no longer there is taken off the list.
    void OpenRecentReading(const QString& path);

    std::function<void(const QString&)> open_;
};
