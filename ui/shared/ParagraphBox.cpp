#include "ui/shared/ParagraphBox.h"

#include "ui/shared/ContentClipboard.h"
#include "ui/shared/Theme.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QList>
#include <QPair>
#include <QTextLayout>
#include <QTextOption>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// The narrowest the box can still be read at.
constexpr int NarrowCharacters = 40;
// Room between the frame (which holds the focus ring) and the text on every side.
constexpr int Padding = 2;
// What a paragraph's height is kept by: the font (with its height, which tells the same font on
// a screen of another density), the text's options, the line width and the text.
struct Measured {
    QFont font;
    qreal fontHeight = 0;
    QTextOption option;
    qreal lineWidth = 0;
    QString text;
    bool operator==(const Measured& other) const {
        return lineWidth == other.lineWidth && fontHeight == other.fontHeight &&
               option.wrapMode() == other.option.wrapMode() &&
               option.alignment() == other.option.alignment() &&
               option.flags() == other.option.flags() &&
               option.textDirection() == other.option.textDirection() &&
               option.tabStopDistance() == other.option.tabStopDistance() && text == other.text &&
               font == other.font;
    }
};

size_t qHash(const Measured& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.lineWidth, int(key.option.wrapMode()), key.font);
}

// The height of text's lines laid out at lineWidth. Laying a paragraph out is costly and the same
// paragraphs come up again and again, at the few widths a screen settles on: the heights are kept
// for every box, for the most recent few thousand paragraphs and widths.
qreal linesHeight(const QFont& font, const QString& text, const QTextOption& option,
                  qreal lineWidth) {
    // The heights are kept by font: they go with the application, before its fonts do.
    static QCache<Measured, qreal>& kept = *[] {
        auto* cache = new QCache<Measured, qreal>(4000);
        qAddPostRoutine([] { kept.clear(); });
        return cache;
    }();
    Measured key{font, QFontMetricsF(font).height(), option, lineWidth, text};
    if (const qreal* known = kept.object(key))
        return *known;
    QTextLayout layout(text, font);
    layout.setTextOption(option);
    qreal lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(lineWidth);
        lines += line.height();
    }
    layout.endLayout();
    kept.insert(key, new qreal(lines));
    return lines;
}

} // namespace

ParagraphBox::ParagraphBox(QWidget* parent, Sizing sizing)
    : QPlainTextEdit(parent), sizing_(sizing) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The box is always as tall as its paragraph: nothing to scroll.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Selectable with the mouse and the keys, and a screen reader follows the text cursor line
    // by line; the cursor itself is not drawn, so nothing blinks in a text that cannot change.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setCursorWidth(0);
    setTabChangesFocus(true);
    setMaximumWidth(Theme::CharactersWide(this, Theme::ParagraphCharacters));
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
    return measuredHeight(std::min(width, maximumWidth()));
}

int ParagraphBox::measuredHeight(int width) const {
    const QString text = paragraph();
    if (measuredText_ != text || measuredFont_ != font()) {
        measuredText_ = text;
        measuredFont_ = font();
        measured_.clear();
    }
    for (const auto& [measuredWidth, height] : std::as_const(measured_))
        if (measuredWidth == width)
            return height;
    // The paragraph laid out as the box lays it out: wrapped at words (or anywhere in a word
    // longer than the line) within the box less its frame and padding.
    const qreal lineWidth = std::max(1, width - framing());
    QTextOption option = document()->defaultTextOption();
    option.setWrapMode(wordWrapMode());
    const qreal lines = linesHeight(font(), text, option, lineWidth);
    // One line at least, and a pixel row more than the lines, so that the last line is never
    // taken for one that does not fit.
    const int height = framing() + int(std::ceil(std::max(lines, lineHeight()))) + 1;
    if (measured_.size() > 4)
        measured_.removeFirst();
    measured_.append({width, height});
    return height;
}

QSize ParagraphBox::sizeHint() const {
    const int width =
        std::min(maximumWidth(), Theme::CharactersWide(this, Theme::ParagraphCharacters));
    if (sizing_ == Sizing::Estimated) {
        // A tenth more room than the paragraph's average characters take, and a line more for
        // the words that do not fill their lines.
        const qreal across = 1.1 * paragraph().size() * QFontMetricsF(font()).averageCharWidth();
        const int lines = int(std::ceil(across / std::max(1, width - framing()))) + 1;
        return {width, framing() + int(std::ceil(lines * lineHeight())) + 1};
    }
    return {width, measuredHeight(width)};
}

QSize ParagraphBox::minimumSizeHint() const {
    // As narrow as it can still be read; its height at a width comes from heightForWidth.
    return {std::min(maximumWidth(), Theme::CharactersWide(this, NarrowCharacters)),
            framing() + int(std::ceil(lineHeight())) + 1};
}

QMimeData* ParagraphBox::createMimeDataFromSelection() const {
    return ContentClipboard::Mark(QPlainTextEdit::createMimeDataFromSelection());
}

void ParagraphBox::showEvent(QShowEvent* event) {
    if (pending_)
        setPlainText(*std::exchange(pending_, std::nullopt));
    QPlainTextEdit::showEvent(event);
}

void ParagraphBox::wheelEvent(QWheelEvent* event) {
    event->ignore();
}
