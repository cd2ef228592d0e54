#include "ui/shared/Pictures.h"

#include <QPixmapCache>
#include <QtGlobal>

namespace Pictures {

QString doublePath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot before the last slash belongs to a folder's name, and a leading dot makes a hidden
    // file's name rather than an extension.
    if (dot <= slash + 1)
        return path + QStringLiteral("@2x");
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

QPixmap load(const QString& path, qreal devicePixelRatio) {
    if (devicePixelRatio > 1) {
        QPixmap twice(doublePath(path));
        if (!twice.isNull()) {
            // The image reader already reads the ratio from the "@2x" in the name, unless the user
            // turned that off; either way the picture is twice as large as it is shown.
            twice.setDevicePixelRatio(2);
            return twice;
        }
    }
    return QPixmap(path);
}

QPixmap scaled(const QString& path, QSize logicalSize, qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    if (logicalSize.isEmpty())
        return {};
    // Smooth scaling takes a while; a picture is scaled once for each size it is shown at, and
    // the scaled copy shared, as Qt shares the picture it decoded.
    const QString key = QStringLiteral("zenthari-scaled:%1:%2x%3@%4")
                            .arg(path)
                            .arg(logicalSize.width())
                            .arg(logicalSize.height())
                            .arg(ratio);
    QPixmap result;
    if (QPixmapCache::find(key, &result))
        return result;
    const QPixmap source = load(path, ratio);
    if (source.isNull())
        return {};
    const QSize deviceSize(qRound(logicalSize.width() * ratio),
                           qRound(logicalSize.height() * ratio));
    result = source.size().scaled(deviceSize, Qt::KeepAspectRatio) == source.size()
                 ? source
                 : source.scaled(deviceSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    result.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, result);
    return result;
}

} // namespace Pictures
