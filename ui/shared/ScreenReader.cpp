#include "ui/shared/ScreenReader.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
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
                // Selected from its end back to its start, the caret at the start: a screen
                // reader reads the line at the caret, and a caret at the end gets the line one
                // character short from older Qt.
                if (box && box->hasFocus() && !box->hasSelectedText())
                    box->setSelection(int(box->text().size()), -int(box->text().size()));
            });
        }
        return true;
    }

private:
    bool resending_ = false;
};

// A one-line text box as a screen reader reads it. Qt's own reports the text's attributes as a
// run of no characters at every offset, and a screen reader that splits the line by its runs
// then drops the last character ("Scorpi" for "Scorpio", "5" for "50"). Here the whole text is
// one run; everything else is as Qt reports it.
class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return shown();
        QString said = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && said.isEmpty())
            said = box()->placeholderText();
        return said;
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value) {
            if (!box()->isReadOnly())
                box()->setText(text);
            return;
        }
        QAccessibleWidget::setText(kind, text);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (box()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.selectableText = true;
        if (box()->echoMode() != QLineEdit::Normal)
            s.passwordEdit = true;
        return s;
    }

    // The text.
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(shown().size()); }
    QString attributes(int offset, int* start, int* end) const override {
        // One font and one colour for the whole text: one run.
        const int count = characterCount();
        *start = offset >= 0 && offset <= count ? 0 : offset;
        *end = offset >= 0 && offset <= count ? count : offset;
        return {};
    }
    QRect characterRect(int offset) const override {
        const QString all = shown();
        if (offset < 0 || offset >= all.size())
            return {};
        // Measured from where the caret stands, which takes the box's scrolling into account.
        const QFontMetrics metrics(box()->font());
        const QRect caret = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = caret.center().x() -
                      metrics.horizontalAdvance(all.left(box()->cursorPosition())) +
                      metrics.horizontalAdvance(all.left(offset));
        const QRect place(x, caret.top(), metrics.horizontalAdvance(all.at(offset)),
                          metrics.height());
        return {box()->mapToGlobal(place.topLeft()), place.size()};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        box()->setCursorPosition(end);
        box()->setCursorPosition(start);
    }

    // The caret and the selection.
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !box()->hasSelectedText())
            return;
        *start = box()->selectionStart();
        *end = *start + box()->selectionLength();
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0)
            box()->setSelection(start, end - start);
    }

    // Changes a screen reader may ask for, as Qt's own box makes them.
    void deleteText(int start, int end) override {
        if (!box()->isReadOnly())
            box()->setText(box()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override {
        if (!box()->isReadOnly())
            box()->setText(box()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString& text) override {
        if (!box()->isReadOnly())
            box()->setText(box()->text().replace(start, end - start, text));
    }

private:
    QString shown() const {
        if (box()->echoMode() == QLineEdit::Normal)
            return box()->text();
        return box()->echoMode() == QLineEdit::NoEcho
                   ? QString()
                   : QString(box()->text().size(), QChar(0x2022));
    }
};

QAccessibleInterface* lineEditInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("QLineEdit") && object && object->isWidgetType())
        return new AccessibleLineEdit(static_cast<QLineEdit*>(object));
    return nullptr;
}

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
    QAccessible::installFactory(lineEditInterface);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    QAccessible::installFactory(noticeInterface);
#endif
}

void Announce(QWidget* widget, const QString& message) {
    if (!widget || message.isEmpty())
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
