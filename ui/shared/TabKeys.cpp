/*
 * Attach installs a SideTabArrows filter on the tab bar, which is parented to the tab widget and
 * so goes with it, and two shortcuts parented to screen. Both choose their tab through tabAway,
 * which skips hidden and disabled tabs. The arrows stop at the ends, while the shortcuts go round.
 */
#include "ui/shared/TabKeys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

namespace TabKeys {

namespace {

// The tab step tabs away from the current one that can be chosen (shown and enabled), going
// round the ends or stopping there; -1 when there is none.
int tabAway(const QTabBar* bar, int step, bool round) {
    const int count = bar->count();
    int index = bar->currentIndex();
    // At most count - 1 steps are tried, so the current tab is never returned. For example, with
    // count 4, current 3, step 1 and round: 4 wraps to 0, then 1 and 2 are tried, and -1 is
    // returned if none can be chosen.
    for (int tried = 1; tried < count; ++tried) {
        index += step;
        if (index < 0 || index >= count) {
            if (!round)
                return -1;
            // Adding count keeps a step below zero positive: (-1 + 4) % 4 = 3.
            index = (index + count) % count;
        }
        if (bar->isTabEnabled(index) && bar->isTabVisible(index))
            return index;
    }
    return -1;
}

class SideTabArrows : public QObject {
public:
    explicit SideTabArrows(QTabWidget* tabs) : QObject(tabs), tabs_(tabs) {
        tabs->tabBar()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !tabs_ || watched != tabs_->tabBar())
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool atSide =
            tabs_->tabPosition() == QTabWidget::West || tabs_->tabPosition() == QTabWidget::East;
        const bool upOrDown = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
        // Any modifier other than keypad leaves the key to the tab bar's own handling.
        if (!atSide || !upOrDown || (key->modifiers() & ~Qt::KeypadModifier))
            return QObject::eventFilter(watched, event);
        if (const int index = tabAway(tabs_->tabBar(), key->key() == Qt::Key_Up ? -1 : 1, false);
            index >= 0)
            tabs_->setCurrentIndex(index);
        // The key is consumed even at the first or last tab, so it never reaches the bar.
        return true;
    }

private:
    QPointer<QTabWidget> tabs_;
};

void addShortcut(QWidget* screen, QTabWidget* tabs, const QList<QKeySequence>& keys, int step) {
    auto* shortcut = new QShortcut(screen);
    shortcut->setKeys(keys);
    // The shortcut fires only while the focus is within screen, so several screens can carry the
    // same keys.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, tabs, [tabs, step] {
        if (const int index = tabAway(tabs->tabBar(), step, true); index >= 0)
            tabs->setCurrentIndex(index);
        // The focus moves to the bar even when no other tab could be chosen.
        tabs->tabBar()->setFocus(Qt::ShortcutFocusReason);
    });
}

} // namespace

void Attach(QTabWidget* tabs, QWidget* screen) {
    new SideTabArrows(tabs);
    // Shift+Tab comes from the keyboard as Backtab; both are listed.
    addShortcut(screen, tabs,
                {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
                1);
    addShortcut(screen, tabs,
                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                 QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
                -1);
}

} // namespace TabKeys
