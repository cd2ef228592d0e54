#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

// A band of the main window: a gradient between two colours, downwards, or across it with faint
// stars along its top and bottom edges (the middle, where text stands across the band, stays
// clear). Painted rather than decoded from a picture: the bands are on the first frame, and a
// picture as wide as a screen takes longer to decode than the band takes to paint. A click
// anywhere on it can run an action.
class Band : public QWidget {
public:
    enum class Look { Downwards, StarryAcross };
    Band(Look look, QColor from, QColor to, QWidget* parent);
    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintStarryBanner(QPainter& painter) const;

    Look look_;
    QColor from_;
    QColor to_;
};
