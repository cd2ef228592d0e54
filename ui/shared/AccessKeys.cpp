#include "ui/shared/AccessKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>

AccessKeys::AccessKeys(QWidget* window, std::function<QWidget*()> currentScreen)
    : QObject(window), window_(window), currentScreen_(std::move(currentScreen)) {
    // Watched application-wide: the key reaches the focused control first, and the shortcut
    // map decides before the screen would ever see it.
    qApp->installEventFilter(this);
}

QAbstractButton* AccessKeys::ButtonForKey(const QWidget* screen, int key) {
    if (!screen)
        return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() &&
            QKeySequence::mnemonic(button->text()) == pressed)
            return button;
    }
    return nullptr;
}

bool AccessKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    auto* target = qobject_cast<QWidget*>(watched);
    if (key->modifiers() != Qt::AltModifier || !target || !window_ || target->window() != window_)
        return QObject::eventFilter(watched, event);
    QAbstractButton* button = ButtonForKey(currentScreen_(), key->key());
    if (!button)
        return QObject::eventFilter(watched, event);
    // Claiming the override keeps the shortcut map out of it; the key press that follows then
    // presses the screen's button, as its access key would.
    if (event->type() == QEvent::KeyPress)
        button->animateClick();
    key->accept();
    return true;
}
