#include "ui/shared/ChoiceList.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

// Qt names a list on the accessibility bus of Linux by its entry ("January"), and a screen
// reader that finds a label for the list says the label instead: the entry was never heard.
// The list keeps its entry as its name and gives its captions (its row's, then its own) as its
// description instead of a label: "January combo box. Date of Birth, Month". Before Qt 6.5 the
// bus has no selection to follow, and a screen reader hears of a new entry only as a new value.
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
constexpr bool NewEntryIsANewValue = true;
#else
constexpr bool NewEntryIsANewValue = false;
#endif

class AccessibleChoiceList : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleChoiceList(ChoiceList* list)
        : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface && NewEntryIsANewValue)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The entries, as Qt's own lists report them: the pop-up list is the one child.
    int childCount() const override { return list()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && list()->view() ? QAccessible::queryAccessibleInterface(list()->view())
                                            : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && list()->view() && child->object() == list()->view() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
        case QAccessible::Value:
            return list()->currentText();
        case QAccessible::Description:
            return captions().join(QStringLiteral(", "));
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = list()->view() && list()->view()->isVisible();
        return s;
    }

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        // The captions are in the description: a label would be said instead of the entry.
        auto all = QAccessibleWidget::relations(match);
        all.removeIf([](const auto& relation) { return relation.second & QAccessible::Label; });
        return all;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

    // The chosen position, for screen readers that follow a value.
    QVariant currentValue() const override { return list()->currentIndex(); }
    void setCurrentValue(const QVariant& value) override { list()->setCurrentIndex(value.toInt()); }
    QVariant maximumValue() const override { return std::max(0, list()->count() - 1); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    // What the list is: "Month".
    QString caption() const { return QAccessibleWidget::text(QAccessible::Name); }
    // The caption of its row from the label whose buddy it is ("Date of Birth"), then its own
    // when that differs.
    QStringList captions() const {
        QStringList said;
        for (const auto& [other, relation] : QAccessibleWidget::relations(QAccessible::Label)) {
            if (qobject_cast<QLabel*>(other->object()))
                said << other->text(QAccessible::Name);
        }
        const QString own = caption();
        if (!own.isEmpty() && !said.contains(own))
            said << own;
        return said;
    }
};

QAccessibleInterface* choiceListInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("ChoiceList") && object && object->isWidgetType())
        return new AccessibleChoiceList(static_cast<ChoiceList*>(object));
    return nullptr;
}

} // namespace

ChoiceList::ChoiceList(QWidget* parent) : QComboBox(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(choiceListInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setEditable(false);
}
