#include "ui/shared/modHelp.h"

#include <QDesktopServices>

namespace modHelp {

QString ProductSiteBase() {
    return QStringLiteral(ZENTHARI_PRODUCT_SITE_BASE);
}

QString ProductSiteName() {
    const QUrl base(ProductSiteBase());
    return base.host().isEmpty() ? ProductSiteBase() : base.host();
}

QString PageAddress(const QString& pageKey) {
    return ProductSiteBase() + QStringLiteral("/zenthari/ssd.php?page=") + pageKey;
}

void OpenAddress(const QUrl& address) {
    QDesktopServices::openUrl(address);
}

void OpenWebPage(const QString& pageKey) {
    OpenAddress(QUrl(PageAddress(pageKey)));
}

} // namespace modHelp
