#include "ui/shared/ShortLabel.h"

#include <QFontMetrics>
#include <QPixmap>
#include <QStyle>

bool ShortLabel::isOneLine() const {
    return !text().isEmpty() && textFormat() == Qt::PlainText && !wordWrap() && pixmap().isNull() && !movie() &&
           !(buddy() && text().contains(QLatin1Char('&')));
}

ShortLabel::Measured ShortLabel::current() const {
    return {text(),           font(),       alignment(),       indent(),
            margin(),         frameWidth(), contentsMargins(), minimumSize(),
            layoutDirection()};
}

QSize ShortLabel::minimumSizeHint() const {
    if (!isOneLine())
        return QLabel::minimumSizeHint();
    // As QLabel does: the style may still set the font.
    ensurePolished();
    Measured now = current();
    if (hint_.isValid() && now == measured_)
        return hint_;

    // QLabel's own arithmetic for a text label, less its wrapping: room for the margin on
    // every side, for the indent on the sides the text is aligned to, and the contents
    // margins; never below the minimum size.
    const QFontMetrics metrics = fontMetrics();
    int across = 2 * now.margin;
    int down = across;
    const int align = int(QStyle::visualAlignment(now.direction, now.alignment));
    int indent = now.indent;
    if (indent < 0 && now.frameWidth)
        indent = metrics.horizontalAdvance(QLatin1Char('x')) - now.margin * 2;
    if (indent > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            across += indent;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            down += indent;
    }
    const int contentsWidth = now.contents.left() + now.contents.right();
    const int contentsHeight = now.contents.top() + now.contents.bottom();
    const int flags = align & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    const QRect text =
        metrics.boundingRect(0, 0, 2000 - across - contentsWidth, 2000, flags, now.text);
    hint_ = QSize(text.width() + across + contentsWidth, text.height() + down + contentsHeight)
                .expandedTo(now.minimum);
    measured_ = std::move(now);
    return hint_;
}

QSize ShortLabel::sizeHint() const {
    if (!isOneLine())
        return QLabel::sizeHint();
    return minimumSizeHint();
}
