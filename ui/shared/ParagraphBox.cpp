#include "ui/shared/ParagraphBox.h"

#include "ui/shared/ContentClipboard.h"
#include "ui/shared/Theme.h"

#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QPair>
#include <QScrollBar>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The narrowest the box can still be read at.
constexpr int NarrowCharacters = 40;
// The lines of a paragraph that stays whole where room is short.
constexpr int ShortLines = 3;
// Room between the frame (which holds the focus ring) and the text on every side.
constexpr int Padding = 2;
} // namespace

ParagraphBox::ParagraphBox(QWidget* parent, Sizing sizing)
    : QPlainTextEdit(parent), sizing_(sizing) {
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
    // The text's padding lies outside the view, so that the view holds lines only: the view's
    // height then decides alone which lines show whole.
    document()->setDocumentMargin(0);
    setViewportMargins(Padding, Padding, Padding, Padding);
}

void ParagraphBox::setParagraph(const QString& text) {
    if (isVisible()) {
        pending_.reset();
        setPlainText(text);
    } else {
        pending_ = text;
    }
    updateGeometry();
}

int ParagraphBox::framing() const {
    return 2 * frameWidth() + 2 * Padding;
}

qreal ParagraphBox::lineHeight() const {
    return QFontMetricsF(font()).lineSpacing();
}

int ParagraphBox::wholeHeightForWidth(int width) const {
    const QString text = paragraph();
    if (measuredText_ != text || measuredFont_ != font()) {
        measuredText_ = text;
        measuredFont_ = font();
        measured_.clear();
    }
    for (const auto& [measuredWidth, height] : std::as_const(measured_))
        if (measuredWidth == width)
            return height;
    const qreal lineWidth = std::max(1, width - framing());
    if (sizing_ == Sizing::Estimated) {
        // A tenth more room than the paragraph's average characters take, and a line more for
        // the words that do not fill their lines.
        const qreal across = 1.1 * text.size() * QFontMetricsF(font()).averageCharWidth();
        const int lines = int(std::ceil(across / lineWidth)) + 1;
        return framing() + int(std::ceil(lines * lineHeight())) + 1;
    }
    // The paragraph laid out as the box lays it out: wrapped at words (or anywhere in a word
    // longer than the line) within the box less its frame and padding.
    QTextLayout layout(text, font());
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(wordWrapMode());
    layout.setTextOption(option);
    qreal lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth);
        lines += line.height();
    }
    layout.endLayout();
    // One line at least, and a pixel row more than the lines: the box scrolls once its lines
    // reach the last pixel row of its view.
    const int height = framing() + int(std::ceil(std::max(lines, lineHeight()))) + 1;
    if (measured_.size() > 4)
        measured_.removeFirst();
    measured_.append({width, height});
    return height;
}

QSize ParagraphBox::sizeHint() const {
    const int width =
        std::min(maximumWidth(), Theme::CharactersWide(this, Theme::ParagraphCharacters));
    return {width, wholeHeightForWidth(width)};
}

QSize ParagraphBox::minimumSizeHint() const {
    // A short paragraph stays whole; a longer one may give up all but a few lines, which it
    // then scrolls. So where room is short, the long paragraphs of a screen scroll, not the
    // short ones.
    const int fewLines = framing() + int(std::ceil(ShortLines * lineHeight())) + 1;
    return {std::min(maximumWidth(), Theme::CharactersWide(this, NarrowCharacters)),
            std::min(fewLines, sizeHint().height())};
}

QMimeData* ParagraphBox::createMimeDataFromSelection() const {
    return ContentClipboard::Mark(QPlainTextEdit::createMimeDataFromSelection());
}

void ParagraphBox::showEvent(QShowEvent* event) {
    if (pending_)
        setPlainText(*std::exchange(pending_, std::nullopt));
    QPlainTextEdit::showEvent(event);
}

void ParagraphBox::resizeEvent(QResizeEvent* event) {
    keepWholeLines();
    QPlainTextEdit::resizeEvent(event);
}

void ParagraphBox::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    // The box scrolls by whole lines, the first line in view at the top: below the last whole
    // line the view has a pixel row left, in which the next line would show its top. It shows
    // nothing there.
    const int whole = int(std::floor(viewport()->height() / lineHeight()));
    const int below = int(std::ceil(whole * lineHeight()));
    if (below < viewport()->height()) {
        QPainter painter(viewport());
        painter.fillRect(0, below, viewport()->width(), viewport()->height() - below,
                         viewport()->palette().brush(viewport()->backgroundRole()));
    }
}

void ParagraphBox::keepWholeLines() {
    // The view ends a pixel row below its last whole line, and the room below that is left out
    // of the view, so that the next line never shows its top half. (With one row more than its
    // lines, the box knows that they all fit: it shows no scroll bar then.)
    const qreal line = lineHeight();
    const int room = height() - framing();
    const int whole = std::max(1, int(std::floor((room - 1) / line)));
    const int bottom = Padding + std::max(0, room - int(std::ceil(whole * line)) - 1);
    // Setting the margins lays the text out again: only when they change.
    if (viewportMargins().bottom() != bottom)
        setViewportMargins(Padding, Padding, Padding, bottom);
}
