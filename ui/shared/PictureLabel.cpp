#include "ui/shared/PictureLabel.h"

#include "ui/shared/Pictures.h"

#include <QPainter>
#include <QStyle>

PictureLabel::PictureLabel(QSize preferred, QSize least, QWidget* parent)
    : QLabel(parent), preferred_(preferred), least_(least) {
    setAlignment(Qt::AlignCenter);
    setMinimumSize(least);
    setMaximumSize(preferred);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void PictureLabel::setPicturePath(const QString& path) {
    path_ = path;
    fitted_ = {};
    fittedFor_ = {};
    update();
}

QPixmap PictureLabel::picture() const {
    // The picture fills the room inside the frame as far as its proportions allow.
    const QSize room = contentsRect().size();
    if (path_.isEmpty() || room.isEmpty())
        return {};
    if (room != fittedFor_ || fitted_.devicePixelRatio() != devicePixelRatioF()) {
        fittedFor_ = room;
        fitted_ = Pictures::scaled(path_, room, devicePixelRatioF());
    }
    return fitted_;
}

void PictureLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    const QPixmap shown = picture();
    if (shown.isNull())
        return;
    // Where and as a label draws its own picture: on whole pixels, so that it stays sharp.
    QPainter painter(this);
    style()->drawItemPixmap(&painter, contentsRect(), int(alignment()), shown);
}
