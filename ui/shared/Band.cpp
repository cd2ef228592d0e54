#include "ui/shared/Band.h"

#include "ui/shared/Theme.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

Band::Band(Look look, QColor from, QColor to, QWidget* parent)
    : QWidget(parent), look_(look), from_(from), to_(to) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Band::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (look_ == Look::StarryAcross) {
        paintStarryBanner(painter);
        return;
    }
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, from_);
    gradient.setColorAt(1, to_);
    painter.fillRect(rect(), gradient);
}

void Band::mouseReleaseEvent(QMouseEvent* event) {
    if (onClick && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        onClick();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// The banner is designed 1600 x 40: a gradient across it with two rows of faint stars along its
// edges and five sparkles. It covers the band as a picture of it would, as large as it must be
// and centred, the rest cut off.
void Band::paintStarryBanner(QPainter& painter) const {
    constexpr qreal DesignWidth = 1600;
    constexpr qreal DesignHeight = 40;
    const qreal scale = std::max(width() / DesignWidth, height() / DesignHeight);
    painter.translate((width() - DesignWidth * scale) / 2, (height() - DesignHeight * scale) / 2);
    painter.scale(scale, scale);
    QLinearGradient gradient(0, 0, DesignWidth, 0);
    gradient.setColorAt(0, from_);
    gradient.setColorAt(1, to_);
    painter.fillRect(QRectF(0, 0, DesignWidth, DesignHeight), gradient);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto starlight = [](qreal opacity) {
        QColor star = Theme::Sky.star;
        star.setAlphaF(float(opacity));
        return star;
    };
    // Each row: 45 stars between x 4 and 1596, from its own fixed seed, so the stars stand in
    // the same places at every paint: radius 0.5 to 1.2, opacity 0.15 to 0.45.
    struct Row {
        qreal top, bottom, seed;
    };
    for (const Row& row : {Row{2, 7, 11}, Row{33, 38, 23}}) {
        // A linear congruential sequence, computed in floating point.
        qreal seed = row.seed;
        const auto next = [&seed] {
            seed = std::fmod(seed * 1103515245.0 + 12345.0, 2147483648.0);
            return seed / 2147483648.0;
        };
        const auto tenths = [](qreal v) { return std::round(v * 10) / 10; };
        const auto thousandths = [](qreal v) { return std::round(v * 1000) / 1000; };
        for (int i = 0; i < 45; ++i) {
            const qreal x = tenths(4 + (1596 - 4) * next());
            const qreal y = tenths(row.top + (row.bottom - row.top) * next());
            // The edge of the circle is placed in tenths, as its centre is.
            const qreal radius = tenths(x + 0.5 + 0.7 * thousandths(next())) - x;
            const qreal opacity = std::round((0.15 + 0.3 * thousandths(next())) * 100) / 100;
            painter.setBrush(starlight(opacity));
            painter.drawEllipse(QPointF(x, y), radius, radius);
        }
    }
    // Five four-pointed sparkles, alternately along the top and the bottom edge.
    painter.setBrush(starlight(0x60 / 255.0));
    const qreal across[] = {140, 470, 790, 1130, 1450};
    for (int i = 0; i < 5; ++i) {
        const QPointF c(across[i], i % 2 ? 34 : 6);
        const qreal r = 3;
        const qreal q = r * 0.28;
        const QPointF points[] = {
            {c.x(), c.y() - r}, {c.x() + q, c.y() - q}, {c.x() + r, c.y()}, {c.x() + q, c.y() + q},
            {c.x(), c.y() + r}, {c.x() - q, c.y() + q}, {c.x() - r, c.y()}, {c.x() - q, c.y() - q}};
        painter.drawPolygon(points, 8);
    }
}
