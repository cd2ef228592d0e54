#include "ui/shared/LaidOutText.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHashFunctions>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>

#include <algorithm>

namespace LaidOutText {

namespace {

// The laid-out texts kept, counted in characters: a few hundred screens' worth of captions and
// paragraphs.
constexpr int KeptCharacters = 200000;

// Text as Qt lays it out for drawing: a line feed breaks the line (or is a space on a single
// line), a carriage return is a space.
QString asLaidOut(const QString& text, int flags) {
    QString laidOut = text;
    const bool singleLine = flags & Qt::TextSingleLine;
    for (QChar& c : laidOut) {
        if (c == QLatin1Char('\r') || (singleLine && c == QLatin1Char('\n')))
            c = QLatin1Char(' ');
        else if (c == QLatin1Char('\n'))
            c = QChar::LineSeparator;
    }
    return laidOut;
}

struct Lines {
    qreal width = 0;
    qreal height = 0;
};

// A text broken into lines at one line width as Qt's text drawing breaks it: each line on a whole
// pixel below the one before, with the font's leading between them.
struct LaidOut {
    QTextLayout layout;
    Lines lines;
};

// What a laid-out text is kept by: the font (with its height, which tells the same font on a
// screen of another density), the line width, the wrapping and the text.
struct Key {
    QFont font;
    qreal height = 0;
    qreal lineWidth = 0;
    bool anywhere = false;
    QString text;
    bool operator==(const Key& other) const {
        return lineWidth == other.lineWidth && anywhere == other.anywhere &&
               height == other.height && text == other.text && font == other.font;
    }
};

size_t qHash(const Key& key, size_t seed = 0) {
    return qHashMulti(seed, key.text, key.lineWidth, key.anywhere, key.font);
}

// The text laid out in font at the width given (any width, for a text that does not wrap), kept
// for the next measurement or drawing of the same text at that width. Laying out shapes the text
// afresh, whatever was laid out before: it is the costly part.
const LaidOut& laidOut(const QFont& font, const QString& text, int flags, qreal width) {
    // The laid-out texts hold fonts: they go with the application, before its fonts do.
    static QCache<Key, LaidOut>& kept = *[] {
        auto* cache = new QCache<Key, LaidOut>(KeptCharacters);
        qAddPostRoutine([] { kept.clear(); });
        return cache;
    }();
    const bool wrap = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    const qreal lineWidth = wrap ? std::max<qreal>(0, width) : 0x01000000;
    Key key{font, QFontMetricsF(font).height(), lineWidth, bool(flags & Qt::TextWrapAnywhere),
            text};
    if (const LaidOut* found = kept.object(key))
        return *found;

    auto* made = new LaidOut;
    QTextLayout& layout = made->layout;
    layout.setText(text);
    layout.setFont(font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    if (flags & Qt::TextWrapAnywhere)
        option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    // The glyphs stay with the layout for drawing.
    layout.setCacheEnabled(true);
    const qreal leading = QFontMetricsF(font).leading();
    Lines& lines = made->lines;
    lines.height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        lines.height += leading;
        lines.height = qCeil(lines.height);
        line.setPosition(QPointF(0, lines.height));
        lines.height += line.ascent() + line.descent();
        lines.width = std::max(lines.width, line.naturalTextWidth());
    }
    layout.endLayout();
    kept.insert(key, made, int(std::min<qsizetype>(text.size() + 1, KeptCharacters)));
    return *made;
}

QPointF offset(const QRectF& rect, int flags, qreal width, qreal height) {
    QPointF at;
    if (flags & Qt::AlignBottom)
        at.setY(rect.height() - height);
    else if (flags & Qt::AlignVCenter)
        at.setY((rect.height() - height) / 2);
    if (flags & Qt::AlignRight)
        at.setX(rect.width() - width);
    else if (flags & Qt::AlignHCenter)
        at.setX((rect.width() - width) / 2);
    return at;
}

// The flags QLabel measures and draws its text with: its alignment, and whether it wraps.
int labelFlags(const QLabel& label) {
    int flags = int(label.alignment());
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    return int(QStyle::visualAlignment(Qt::LeftToRight, Qt::Alignment(QFlag(flags))));
}

// The indent QLabel leaves on the sides its text is aligned to.
int labelIndent(const QLabel& label, int frameIndent) {
    int indent = label.indent();
    if (indent < 0 && label.frameWidth())
        indent = frameIndent;
    return indent;
}

} // namespace

bool Handles(const QString& text, int flags) {
    if (flags & (Qt::AlignJustify | Qt::TextJustificationForced | Qt::TextForceRightToLeft |
                 Qt::TextExpandTabs))
        return false;
    const bool mnemonics = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
    bool spaceBefore = false;
    for (const QChar c : text) {
        const bool lineEnd =
            c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
        // Spaces at a line's end count in some of Qt's measurements and not in others.
        if (lineEnd && spaceBefore)
            return false;
        if (c == QLatin1Char('\t') || c == QChar(0x9c) || (mnemonics && c == QLatin1Char('&')))
            return false;
        spaceBefore = c.isSpace() && !lineEnd;
    }
    return !spaceBefore && !text.isEmpty() && !text.isRightToLeft();
}

QRect BoundingRect(const QFont& font, const QRect& rect, int flags, const QString& text) {
    const QRectF area(rect);
    const Lines lines = laidOut(font, asLaidOut(text, flags), flags, area.width()).lines;
    const QPointF at = offset(area, flags, lines.width, lines.height);
    return QRectF(area.topLeft() + at, QSizeF(lines.width, lines.height)).toAlignedRect();
}

void Draw(QPainter& painter, const QFont& font, const QRect& rect, int flags, const QString& text) {
    const QRectF area(rect);
    // The layout handed back is the cache's own; the text is named so that the compiler does not
    // take the layout for part of a temporary.
    const QString drawn = asLaidOut(text, flags);
    const LaidOut& made = laidOut(font, drawn, flags, area.width());
    const QTextLayout& layout = made.layout;
    // Drawing stops at the first line that reaches the bottom of the area, unless told not to
    // clip; the lines above it and their place are as they were measured.
    const qreal leading = QFontMetricsF(font).leading();
    Lines lines;
    lines.height = -leading;
    int shown = 0;
    while (shown < layout.lineCount()) {
        const QTextLine line = layout.lineAt(shown++);
        lines.height = qCeil(lines.height + leading) + line.ascent() + line.descent();
        lines.width = std::max(lines.width, line.naturalTextWidth());
        if (!(flags & Qt::TextDontClip) && lines.height >= area.height())
            break;
    }
    const QPointF at = offset(area, flags, lines.width, lines.height);
    const bool clip =
        !(flags & Qt::TextDontClip) &&
        !area.contains(QRectF(area.topLeft() + at, QSizeF(lines.width, lines.height)));
    if (clip) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
    }
    // Each line aligned across the area on its own.
    for (int i = 0; i < shown; ++i) {
        const QTextLine line = layout.lineAt(i);
        qreal across = 0;
        if (flags & Qt::AlignRight)
            across = area.width() - line.horizontalAdvance();
        else if (flags & Qt::AlignHCenter)
            across = (area.width() - line.horizontalAdvance()) / 2;
        line.draw(&painter, QPointF(area.x() + across, area.y() + at.y()));
    }
    if (clip)
        painter.restore();
}

bool HandlesLabel(const QLabel& label) {
    const QString text = label.text();
    const bool plain = label.textFormat() == Qt::PlainText ||
                       (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
    const bool mnemonic = label.buddy() && text.contains(QLatin1Char('&'));
    return plain && !mnemonic && label.focusPolicy() == Qt::NoFocus &&
           !(label.textInteractionFlags() &
             (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) &&
           label.isEnabled() && !label.style()->inherits("QStyleSheetStyle") &&
           Handles(text, labelFlags(label));
}

QSize LabelSizeForWidth(const QLabel& label, int width) {
    if (label.minimumWidth() > 0)
        width = std::max(width, label.minimumWidth());
    const QMargins contents = label.contentsMargins();
    const QSize contentsMargin(contents.left() + contents.right(),
                               contents.top() + contents.bottom());
    const QFontMetrics metrics = label.fontMetrics();
    int across = 2 * label.margin();
    int down = across;
    const int align = labelFlags(label);
    const int indent =
        labelIndent(label, metrics.horizontalAdvance(QLatin1Char('x')) - label.margin() * 2);
    if (indent > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            across += indent;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            down += indent;
    }
    // Centring is left out: the size is all that is wanted, and halving would round.
    const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    // A wrapping label without a width tries narrower widths while its text stays short.
    const bool tryWidth = width < 0 && (align & Qt::TextWordWrap);
    if (tryWidth)
        width = std::min(metrics.averageCharWidth() * 80, label.maximumSize().width());
    else if (width < 0)
        width = 2000;
    width -= across + contentsMargin.width();
    const QFont font = label.font();
    const QString text = label.text();
    QRect bounds = BoundingRect(font, QRect(0, 0, width, 2000), flags, text);
    if (tryWidth && bounds.height() < 4 * metrics.lineSpacing() && bounds.width() > width / 2)
        bounds = BoundingRect(font, QRect(0, 0, width / 2, 2000), flags, text);
    if (tryWidth && bounds.height() < 2 * metrics.lineSpacing() && bounds.width() > width / 4)
        bounds = BoundingRect(font, QRect(0, 0, width / 4, 2000), flags, text);
    return (QSize(bounds.width() + across, bounds.height() + down) + contentsMargin)
        .expandedTo(label.minimumSize());
}

void PaintLabelText(const QLabel& label, QPainter& painter) {
    QRect area = label.contentsRect();
    const int margin = label.margin();
    area.adjust(margin, margin, -margin, -margin);
    const int align = labelFlags(label);
    const int indent =
        labelIndent(label, label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin);
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            area.setLeft(area.left() + indent);
        if (align & Qt::AlignRight)
            area.setRight(area.right() - indent);
        if (align & Qt::AlignTop)
            area.setTop(area.top() + indent);
        if (align & Qt::AlignBottom)
            area.setBottom(area.bottom() - indent);
    }
    QStyleOption option;
    option.initFrom(&label);
    // In the colour the style gives the label's text.
    const QPen pen = painter.pen();
    painter.setPen(QPen(option.palette.brush(label.foregroundRole()), pen.widthF()));
    Draw(painter, label.font(), area, align | Qt::TextForceLeftToRight, label.text());
    painter.setPen(pen);
}

void LabelSizes::follow(const QLabel& label) {
    State now{label.text(),        label.font(),        label.alignment(),  label.wordWrap(),
              label.indent(),      label.margin(),      label.frameWidth(), label.contentsMargins(),
              label.minimumSize(), label.maximumWidth()};
    if (now == state_)
        return;
    state_ = std::move(now);
    hint_ = minimum_ = QSize();
    heights_.clear();
}

QSize LabelSizes::sizeHint(const QLabel& label) {
    follow(label);
    if (!hint_.isValid())
        hint_ = LabelSizeForWidth(label, -1);
    return hint_;
}

QSize LabelSizes::minimumSizeHint(const QLabel& label) {
    const QSize hint = sizeHint(label);
    if (!minimum_.isValid()) {
        // As narrow as its longest word (or its one line), and one line high, but no taller
        // than it would like to be.
        minimum_ =
            QSize(LabelSizeForWidth(label, 0).width(),
                  std::min(LabelSizeForWidth(label, QWIDGETSIZE_MAX).height(), hint.height()));
    }
    return minimum_;
}

int LabelSizes::heightForWidth(const QLabel& label, int width) {
    follow(label);
    for (const auto& [known, height] : std::as_const(heights_)) {
        if (known == width)
            return height;
    }
    const int height = LabelSizeForWidth(label, width).height();
    if (heights_.size() >= 8)
        heights_.removeFirst();
    heights_.append({width, height});
    return height;
}

} // namespace LaidOutText

QSize LaidOutLabel::sizeHint() const {
    // As QLabel does: the style may still set the font.
    ensurePolished();
    return LaidOutText::HandlesLabel(*this) ? sizes_.sizeHint(*this) : QLabel::sizeHint();
}

QSize LaidOutLabel::minimumSizeHint() const {
    ensurePolished();
    return LaidOutText::HandlesLabel(*this) ? sizes_.minimumSizeHint(*this)
                                            : QLabel::minimumSizeHint();
}

int LaidOutLabel::heightForWidth(int width) const {
    return LaidOutText::HandlesLabel(*this) ? sizes_.heightForWidth(*this, width)
                                            : QLabel::heightForWidth(width);
}

void LaidOutLabel::paintEvent(QPaintEvent* event) {
    if (!LaidOutText::HandlesLabel(*this)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    LaidOutText::PaintLabelText(*this, painter);
}
