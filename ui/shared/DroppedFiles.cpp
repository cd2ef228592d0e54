/*
 * Turns the addresses in a drop into file names. If any address is not a file on this computer, or
 * its host is neither empty nor "localhost", the whole list is refused. Each path is
 * percent-decoded to raw bytes before FileNames::FromNative.
 */
#include "ui/shared/DroppedFiles.h"

#include "io/FileNames.h"

#include <QMimeData>
#include <QUrl>

#include <algorithm>

QStringList DroppedFiles(const QMimeData* dropped) {
    const QList<QUrl> urls = dropped->urls();
    const bool local =
        !urls.isEmpty() && std::all_of(urls.cbegin(), urls.cend(), [](const QUrl& url) {
            return url.isLocalFile() &&
                   (url.host().isEmpty() || url.host() == QLatin1String("localhost"));
        });
    QStringList files;
    // An empty drop and a drop with any remote address both give an empty list.
    if (!local)
        return files;
    for (const QUrl& url : urls) {
        // The name byte for byte, as the desktop encoded it in the address.
        files << FileNames::FromNative(
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    }
    return files;
}
