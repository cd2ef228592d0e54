#pragma once

#include <QLabel>
#include <QSize>
#include <QString>

// A picture that takes the room its screen can give it: as large as it would like where there is
// room, down to a least size where there is not, always whole and in proportion, and drawn from
// the sharpest source for the screen's scale.
class PictureLabel : public QLabel {
    Q_OBJECT
public:
    PictureLabel(QSize preferred, QSize least, QWidget* parent = nullptr);

    // Shows the picture kept at path (a resource), or nothing for an empty path.
    void setPicturePath(const QString& path);
    QString picturePath() const { return path_; }

    QSize sizeHint() const override { return preferred_; }
    QSize minimumSizeHint() const override { return least_; }

    // The picture as it is drawn at the label's present size.
    QPixmap picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
    QSize preferred_;
    QSize least_;
    // Fitted once for each size, when it is first painted at that size: while a screen is laid
    // out the label passes through sizes that are never shown.
    mutable QPixmap fitted_;
    mutable QSize fittedFor_;
};
