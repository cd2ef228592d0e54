/*
 * Install stores the three names and registers clientAreaInterfaces, which Qt then asks whenever
 * it needs an object's accessible interface. It answers only for widgets in the window with the
 * stored name: the QMdiArea gets an AccessibleClientArea, the panel an AccessibleWelcomePanel, and
 * anything else nullptr, so Qt's own description applies. The client area rebuilds its child list
 * on every query, so childCount, child and indexOfChild agree while the panel and screens stay as
 * they are.
 */
#include "ui/shared/ShellAccessibility.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The names given to Install: the factory that Qt calls holds no state of its own.
struct Names {
    QString window, panel, heading;
};

Names& names() {
    static Names installed;
    return installed;
}

// The client area: its welcome panel while it shows, then its screens.
class AccessibleClientArea : public QAccessibleWidget {
public:
    explicit AccessibleClientArea(QMdiArea* area) : QAccessibleWidget(area, QAccessible::Client) {}

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> all = children();
        // An index out of range gives nullptr. While the panel shows it is index 0 and the first
        // screen is index 1.
        return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all[index])
                                                : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(children().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QList<QWidget*> children() const {
        auto* area = static_cast<QMdiArea*>(widget());
        QList<QWidget*> all;
        // Only a direct child of the viewport counts, and isVisibleTo judges it against the area,
        // so a hidden panel drops out of the list.
        if (QWidget* panel =
                area->viewport()->findChild<QWidget*>(names().panel, Qt::FindDirectChildrenOnly);
            panel && panel->isVisibleTo(area))
            all.append(panel);
        for (QMdiSubWindow* sub : area->subWindowList())
            all.append(sub);
        return all;
    }
};

// The welcome panel's place in that description: a pane whose parent is the client area.
class AccessibleWelcomePanel : public QAccessibleWidget {
public:
    explicit AccessibleWelcomePanel(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    QAccessibleInterface* parent() const override {
        // The panel's parent widget is the viewport, whose parent is the area. The viewport is
        // skipped so that the pane's parent is the client area that lists it.
        QWidget* viewport = widget()->parentWidget();
        return viewport ? QAccessible::queryAccessibleInterface(viewport->parentWidget()) : nullptr;
    }
    // Named by its heading.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            if (auto* heading = widget()->findChild<QLabel*>(names().heading))
                return heading->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* clientAreaInterfaces(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Widgets in other windows, and objects that are not widgets, keep Qt's own description.
    if (!widget || widget->window()->objectName() != names().window)
        return nullptr;
    if (className == QLatin1String("QMdiArea"))
        return new AccessibleClientArea(static_cast<QMdiArea*>(widget));
    if (widget->objectName() == names().panel)
        return new AccessibleWelcomePanel(widget);
    return nullptr;
}

} // namespace

namespace ShellAccessibility {

void Install(const QString& windowName, const QString& panelName, const QString& headingName) {
    // Later calls return here, so the names stay as first given and the factory is registered
    // once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    names() = {windowName, panelName, headingName};
    QAccessible::installFactory(clientAreaInterfaces);
}

} // namespace ShellAccessibility
