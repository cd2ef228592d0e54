/*
 * Gives the manual's window, its headings and its texts accessible interfaces of their own, made
 * by a factory that Qt asks with each object's class name. A heading gives its words as both its
 * name and its text. A text uses document positions as offsets, the view's own cursor as its caret
 * and selection, and lines as laid out on the page as line boundaries. Install registers the
 * factory once; for any other class it returns null, and Qt's own interfaces serve.
 */
#include "ui/manual/ManualAccessibility.h"

#include "ui/manual/ManualPage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace ManualAccessibility {

namespace {

// A heading, named by its text and holding it as its text: a screen reader reads a heading by
// its name (Orca 43) or by its text (Orca 48, which says only "heading" without one).
class AccessibleHeading : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleHeading(ManualHeading* heading)
        : QAccessibleWidget(heading, QAccessible::Heading) {}

    // The text interface is this same object, so a reader asking a heading for text gets the
    // heading's words.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return words();
        return QAccessibleWidget::text(kind);
    }

    // Out-of-range offsets are clamped and an end of -1 means the end: for "Signs", (-2, -1) gives
    // all five characters, and (4, 3) gives an empty string because end is raised to start.
    QString text(int start, int end) const override {
        const QString all = words();
        start = std::clamp(start, 0, int(all.size()));
        end = end < 0 ? int(all.size()) : std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(words().size()); }

    // Read, not edited: no caret of its own and nothing selected.
    int cursorPosition() const override { return 0; }
    // Setting the caret or a selection is accepted and ignored, since a heading has neither.
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    // The heading is taken as one line at the top of its contents: for "Signs", offset 2 starts
    // after the width of "Si" and is as wide as "g".
    QRect characterRect(int offset) const override {
        const QString all = words();
        if (offset < 0 || offset >= all.size())
            return {};
        const QFontMetrics metrics(widget()->font());
        const QRect line = widget()->contentsRect();
        const QPoint topLeft(line.left() + metrics.horizontalAdvance(all.left(offset)), line.top());
        return {widget()->mapToGlobal(topLeft),
                QSize(metrics.horizontalAdvance(all.mid(offset, 1)), metrics.height())};
    }
    // No hit test: -1 says no character is at any point.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // One run without attributes over the whole heading; offset equal to the count still counts as
    // inside.
    QString attributes(int offset, int* start, int* end) const override {
        const int count = characterCount();
        const bool inside = offset >= 0 && offset <= count;
        *start = inside ? 0 : offset;
        *end = inside ? count : offset;
        return {};
    }

private:
    QString words() const { return static_cast<const ManualHeading*>(widget())->text(); }
};

// A text under a heading: read-only, of many lines, its offsets the document's positions. A line
// is a line as the text is laid out on the page, so that a screen reader reads what the cursor
// moves to when an arrow key moves it a line.
class AccessibleText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The role is EditableText, while state() marks it read-only, multi-line and selectable.
    explicit AccessibleText(ManualText* text)
        : QAccessibleWidget(text, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return all();
        return QAccessibleWidget::text(kind);
    }

    QString text(int start, int end) const override { return all().mid(start, end - start); }
    // The document counts a closing paragraph separator that toPlainText leaves out; one less
    // keeps offsets within the plain text.
    int characterCount() const override { return document()->characterCount() - 1; }

    int cursorPosition() const override { return view()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(bounded(position));
        view()->setTextCursor(cursor);
    }

    // At most one selection: the view's cursor.
    int selectionCount() const override { return view()->textCursor().hasSelection() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        const QTextCursor cursor = view()->textCursor();
        *start = *end = 0;
        if (index != 0 || !cursor.hasSelection())
            return;
        *start = cursor.selectionStart();
        *end = cursor.selectionEnd();
    }
    // There is only one selection, so adding one replaces it.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index != 0)
            return;
        QTextCursor cursor = view()->textCursor();
        cursor.clearSelection();
        view()->setTextCursor(cursor);
    }
    // Anchored at start with the cursor at end, so the caret ends at end, as with a selection
    // dragged forward.
    void setSelection(int index, int start, int end) override {
        if (index != 0)
            return;
        QTextCursor cursor(document());
        cursor.setPosition(bounded(start));
        cursor.setPosition(bounded(end), QTextCursor::KeepAnchor);
        view()->setTextCursor(cursor);
    }

    // Position and height come from the view's caret rectangle at offset; width comes from the
    // font of that one character.
    QRect characterRect(int offset) const override {
        if (offset < 0 || offset >= characterCount())
            return {};
        QTextCursor cursor(document());
        cursor.setPosition(offset);
        const QRect caret = view()->cursorRect(cursor);
        // The format of the character after the offset: the one the cursor has past it.
        cursor.setPosition(offset + 1);
        const QFontMetrics metrics(cursor.charFormat().font());
        return {view()->viewport()->mapToGlobal(caret.topLeft()),
                QSize(metrics.horizontalAdvance(text(offset, offset + 1)), caret.height())};
    }
    // The global point is mapped into the viewport, where the view finds the cursor position under
    // it.
    int offsetAtPoint(const QPoint& point) const override {
        return view()->cursorForPosition(view()->viewport()->mapFromGlobal(point)).position();
    }
    // The caret goes to end and then to start, so it rests at the substring's start.
    void scrollToSubstring(int start, int end) override {
        setCursorPosition(end);
        setCursorPosition(start);
    }
    QString attributes(int offset, int* start, int* end) const override {
        // The text's looks are not told: one run.
        const int count = characterCount();
        const bool inside = offset >= 0 && offset <= count;
        *start = inside ? 0 : offset;
        *end = inside ? count : offset;
        return {};
    }

    // Only line boundaries use the laid-out lines; characters, words and other units are left to
    // Qt's default over text().
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        lineAt(offset, start, end);
        return text(*start, *end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
        int lineStart = 0;
        int lineEnd = 0;
        lineAt(offset, &lineStart, &lineEnd);
        // On the first line there is nothing before, so an empty range at 0.
        if (lineStart == 0) {
            *start = *end = 0;
            return {};
        }
        // The offset just before this line's start lies in the line above, which may be the last
        // line of the paragraph before.
        lineAt(lineStart - 1, start, end);
        return text(*start, *end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
        int lineStart = 0;
        int lineEnd = 0;
        lineAt(offset, &lineStart, &lineEnd);
        // On the last line nothing follows, so an empty range at the end.
        if (lineEnd >= characterCount()) {
            *start = *end = characterCount();
            return {};
        }
        // lineEnd is the first offset of the next line, so the line found there is the one after.
        lineAt(lineEnd, start, end);
        return text(*start, *end);
    }

private:
    ManualText* view() const { return static_cast<ManualText*>(widget()); }
    QTextDocument* document() const { return view()->document(); }
    QString all() const { return document()->toPlainText(); }
    int bounded(int position) const { return std::clamp(position, 0, characterCount()); }

    // The line that holds offset, as laid out: from its first character to its last, and the
    // end of its paragraph with the last line of one.
    void lineAt(int offset, int* start, int* end) const {
        const int count = characterCount();
        offset = bounded(offset);
        const QTextBlock block = document()->findBlock(offset);
        // When no paragraph holds the offset, an empty range at it.
        if (!block.isValid()) {
            *start = *end = offset;
            return;
        }
        // A paragraph's end includes its separator, except for the last one, whose separator the
        // count leaves out. A 40-character paragraph at 0 laid out as 25 and 15 gives 0..25 and
        // 25..41, so offset 41 begins the next paragraph.
        const int blockEnd = std::min(count, block.position() + block.length());
        const QTextLayout* layout = block.layout();
        const QTextLine line =
            layout ? layout->lineForTextPosition(offset - block.position()) : QTextLine();
        // Without a layout or a line for the offset, the whole paragraph counts as one line.
        if (!line.isValid()) {
            *start = block.position();
            *end = blockEnd;
            return;
        }
        *start = block.position() + line.textStart();
        *end = line.lineNumber() == layout->lineCount() - 1 ? blockEnd : *start + line.textLength();
    }
};

// Qt calls this with an object's class name; only these exact names are matched, and null for
// anything else leaves the object to Qt's own interfaces.
QAccessibleInterface* manualInterfaces(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The manual's window gets a plain widget interface in the Window role.
    if (className == QLatin1String("frmManual"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("ManualHeading"))
        return new AccessibleHeading(static_cast<ManualHeading*>(widget));
    if (className == QLatin1String("ManualText"))
        return new AccessibleText(static_cast<ManualText*>(widget));
    return nullptr;
}

} // namespace

void Install() {
    // The static's initializer runs only once, so the factory is installed once however often
    // Install is called.
    static const bool installed = [] {
        QAccessible::installFactory(manualInterfaces);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace ManualAccessibility
