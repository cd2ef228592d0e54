#pragma once

#include <QTextEdit>

class QMimeData;

// The program's own texts (the report, the rising sign's texts) can be selected and copied, but
// what is copied from them leaves the clipboard again as soon as the mouse touches them. What
// anybody else put on the clipboard, another program or another of the program's boxes, is never
// touched.
namespace ContentClipboard {

// Marks data made from a selection of the program's own texts; returns it.
QMimeData* Mark(QMimeData* data);

// Empties the clipboard when what it holds was copied from the program's own texts.
void ClearOwnText();

} // namespace ContentClipboard

// A rich text view of the program's own text: what is copied from it is marked as such.
class ContentTextView : public QTextEdit {
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;

protected:
    QMimeData* createMimeDataFromSelection() const override;
};
