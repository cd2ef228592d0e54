/*
 * Each size hint and paint asks LaidOutText::HandlesLabel whether the label's current content is
 * one it handles. If so, the answer comes from the text shaped once in sizes_ or from
 * PaintLabelText; otherwise it comes from QLabel.
 */
#include "ui/shared/ShortLabel.h"

#include <QPainter>

QSize ShortLabel::minimumSizeHint() const {
    // As QLabel does: the style may still set the font.
    ensurePolished();
    return LaidOutText::HandlesLabel(*this) ? sizes_.minimumSizeHint(*this)
                                            : QLabel::minimumSizeHint();
}

QSize ShortLabel::sizeHint() const {
    // Polished first, so the text is measured in the font the style settles on.
    ensurePolished();
    return LaidOutText::HandlesLabel(*this) ? sizes_.sizeHint(*this) : QLabel::sizeHint();
}

int ShortLabel::heightForWidth(int width) const {
    return LaidOutText::HandlesLabel(*this) ? sizes_.heightForWidth(*this, width)
                                            : QLabel::heightForWidth(width);
}

void ShortLabel::paintEvent(QPaintEvent* event) {
    if (!LaidOutText::HandlesLabel(*this)) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    LaidOutText::PaintLabelText(*this, painter);
}
