#pragma once

// Opens the program's pictures at the sharpness of the screen they are shown on. Every picture is
// also drawn at twice the pixels and kept beside the first under the same name with "@2x" before
// the extension (":/pictures/banner@2x.png" beside ":/pictures/banner.png"). QPixmap(path) alone
// never looks for that file, so screens open their pictures here, with the ratio of device pixels
// to logical pixels of the widget that shows them (QWidget::devicePixelRatioF()).

#include <QPixmap>
#include <QSize>
#include <QString>

namespace Pictures {

// The name of the picture drawn at twice the pixels: "@2x" before the file name's extension, or
// at its end when it has none.
QString doublePath(const QString& path);

// The picture at PATH for a device with DEVICE_PIXEL_RATIO: above 1, the picture drawn at twice
// the pixels with a ratio of 2 when there is one, else the picture at PATH as drawn (ratio 1). Its
// size in logical pixels is the same either way. A null pixmap when neither opens.
QPixmap load(const QString& path, qreal devicePixelRatio);

// The picture at PATH made to fit LOGICAL_SIZE on a device with DEVICE_PIXEL_RATIO, keeping its
// proportions: resampled smoothly from the best picture for that ratio to LOGICAL_SIZE times the
// ratio in device pixels, and marked with that ratio. A null pixmap when the picture does not open
// or the size is empty.
QPixmap scaled(const QString& path, QSize logicalSize, qreal devicePixelRatio);

} // namespace Pictures
