#include "ui/shared/ScreenReader.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ScreenReader {

namespace {

// Qt reports a widget focused only once it has handled its focus. A text box reached by Tab
// selects its text on the way in and reports that selection and its caret first; a screen
// reader that follows the caret then takes the focus as already told and says nothing at the
// stop. So a box reached by Tab takes the focus as any other widget does, and selects its text
// only after its focus has been reported, the same turn of the event loop (nothing shows in
// between). A read-only value is read, not replaced: it is not selected at all, which a screen
// reader would read as a selection (one character short, at that).
class FocusFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn || resending_)
            return QObject::eventFilter(watched, event);
        auto* box = qobject_cast<QLineEdit*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!box || (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
                     reason != Qt::ShortcutFocusReason))
            return QObject::eventFilter(watched, event);
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        resending_ = true;
        QCoreApplication::sendEvent(box, &plain);
        resending_ = false;
        if (!box->isReadOnly() && box->inputMask().isEmpty() && !box->hasSelectedText()) {
            QTimer::singleShot(0, box, [box = QPointer<QLineEdit>(box)] {
                if (box && box->hasFocus() && !box->hasSelectedText())
                    box->selectAll();
            });
        }
        return true;
    }

private:
    bool resending_ = false;
};

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Before Qt 6.8 there are no announcements: a notification that appears is what screen readers
// speak at once. It is an object of the accessibility tree only, a child of the widget it speaks
// for; nothing is drawn.
class Notice : public QObject {
public:
    explicit Notice(QWidget* owner) : QObject(owner) {
        setObjectName(QStringLiteral("screenReaderNotice"));
    }
    QString message;
};

class AccessibleNotice : public QAccessibleObject {
public:
    explicit AccessibleNotice(Notice* notice) : QAccessibleObject(notice) {}
    Notice* notice() const { return static_cast<Notice*>(object()); }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(notice()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? notice()->message : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
};

QAccessibleInterface* noticeInterface(const QString&, QObject* object) {
    if (auto* notice = dynamic_cast<Notice*>(object))
        return new AccessibleNotice(notice);
    return nullptr;
}
#endif

} // namespace

void Install() {
    static QPointer<FocusFirst> installed;
    if (installed || !qApp)
        return;
    installed = new FocusFirst(qApp);
    qApp->installEventFilter(installed);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installFactory(noticeInterface);
#endif
}

void Announce(QWidget* widget, const QString& message) {
    if (!widget || message.isEmpty() || !QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(widget, message);
    QAccessible::updateAccessibility(&announcement);
#else
    Install();
    Notice* notice = nullptr;
    for (QObject* child : widget->children()) {
        if (auto* found = dynamic_cast<Notice*>(child))
            notice = found;
    }
    if (!notice)
        notice = new Notice(widget);
    notice->message = message;
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
}

} // namespace ScreenReader
