#include "ui/shared/ContentClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QList>
#include <QMimeData>
#include <QPointer>

namespace ContentClipboard {

namespace {
// The data made from the program's texts that may still be on the clipboard: the clipboard
// deletes what it held once something else is put there, and the pointer turns null.
QList<QPointer<QMimeData>> marked;
} // namespace

QMimeData* Mark(QMimeData* data) {
    marked.removeAll(nullptr);
    if (data)
        marked.append(data);
    return data;
}

void ClearOwnText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* held = clipboard ? clipboard->mimeData(QClipboard::Clipboard) : nullptr;
    if (!held)
        return;
    for (const QPointer<QMimeData>& data : std::as_const(marked)) {
        if (data == held) {
            clipboard->clear(QClipboard::Clipboard);
            return;
        }
    }
}

} // namespace ContentClipboard

QMimeData* ContentTextView::createMimeDataFromSelection() const {
    return ContentClipboard::Mark(QTextEdit::createMimeDataFromSelection());
}
