#include "ui/shared/ParagraphBox.h"

#include "ui/shared/Theme.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <utility>

ParagraphBox::ParagraphBox(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Selectable with the mouse and the keys, and a screen reader follows the text cursor line
    // by line; the cursor itself is not drawn, so nothing blinks in a text that cannot change.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setCursorWidth(0);
    setTabChangesFocus(true);
    setMaximumWidth(Theme::CharactersWide(this, Theme::ParagraphCharacters));
}

void ParagraphBox::setParagraph(const QString& text) {
    if (isVisible()) {
        pending_.reset();
        setPlainText(text);
        return;
    }
    pending_ = text;
}

void ParagraphBox::showEvent(QShowEvent* event) {
    if (pending_)
        setPlainText(*std::exchange(pending_, std::nullopt));
    QPlainTextEdit::showEvent(event);
}

void ParagraphBox::resizeEvent(QResizeEvent* event) {
    // The room below the last whole line is left out of the view, and so is the bottom margin,
    // in which the next line would show its top.
    const qreal margin = document()->documentMargin();
    const qreal line = QFontMetricsF(font()).lineSpacing();
    const qreal room = std::max(0.0, height() - 2.0 * frameWidth() - 2 * margin);
    const qreal rest = room - std::floor(room / line) * line;
    const int bottom = int(std::ceil(rest + margin));
    // Setting the margins lays the text out again: only when they change.
    if (viewportMargins().bottom() != bottom)
        setViewportMargins(0, 0, 0, bottom);
    QPlainTextEdit::resizeEvent(event);
}
