#include "ui/shared/PictureLabel.h"

#include "ui/shared/Pictures.h"

PictureLabel::PictureLabel(QSize preferred, QSize least, QWidget* parent)
    : QLabel(parent), preferred_(preferred), least_(least) {
    setAlignment(Qt::AlignCenter);
    setMinimumSize(least);
    setMaximumSize(preferred);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void PictureLabel::setPicturePath(const QString& path) {
    path_ = path;
    drawnAt_ = {};
    redraw();
}

void PictureLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    redraw();
}

void PictureLabel::redraw() {
    // The picture fills the room inside the frame as far as its proportions allow.
    const QSize room = contentsRect().size();
    if (path_.isEmpty()) {
        clear();
        return;
    }
    if (room == drawnAt_ || room.isEmpty())
        return;
    drawnAt_ = room;
    setPixmap(Pictures::scaled(path_, room, devicePixelRatioF()));
}
