#include "ui/shared/ButtonKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace ButtonKeys {

namespace {

class EnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier))
            return QObject::eventFilter(watched, event);
        // Only the button the key is typed into: the same key on its way up to the window
        // passes by here as well.
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button || button != QApplication::focusWidget() || !button->isEnabled())
            return QObject::eventFilter(watched, event);
        // A dialog's buttons answer Enter themselves.
        if (button->isDefault() || button->autoDefault())
            return QObject::eventFilter(watched, event);
        // A key held down presses once, not again with every repeat.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

} // namespace

void Install() {
    static QPointer<EnterPresses> installed;
    if (installed || !qApp)
        return;
    installed = new EnterPresses(qApp);
    qApp->installEventFilter(installed);
}

} // namespace ButtonKeys
