#include "ui/manual/Manual.h"

#include "ui/manual/frmManual.h"
#include "ui/shared/Menus.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace Manual {

namespace {

// F1, wherever the keyboard focus is. Watched for the whole program, so that it reaches the
// dialogs and messages too, which take no shortcut of another window while they are open.
class HelpKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        // The key reaches the window first and then the control with the focus: only the
        // control's copy counts.
        if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != 0 ||
            !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        // Claiming the override keeps the key from any shortcut; the press then opens the manual.
        key->accept();
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
            Show(static_cast<QWidget*>(watched));
        return true;
    }
};

} // namespace

frmManual* Show(QWidget* from) {
    // A menu that is open (the Help menu, whose item brought us here) closes first.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    frmManual* manual = frmManual::existing();
    if (!manual) {
        manual = new frmManual;
        QScreen* screen = from ? from->screen() : nullptr;
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        const QRect place =
            frmManual::PreferredGeometry(area, manual->sizeHint(), manual->minimumSizeHint());
        manual->resize(place.size());
        // Where the desktop places windows itself (Wayland), its placement stands.
        if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            manual->move(place.topLeft());
    }
    manual->ComeForward();
    return manual;
}

void Install() {
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new HelpKey(qApp));
    Menus::SetManual([](QWidget* from) { Show(from); });
}

} // namespace Manual
