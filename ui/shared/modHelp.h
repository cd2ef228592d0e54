#pragma once

#include <QString>
#include <QUrl>

namespace modHelp {

// Scheme and host of the product web site, fixed when the program is built.
QString ProductSiteBase();
// The site's host name as people write it, e.g. "www.zenthari.example".
QString ProductSiteName();

// The address of a page of the product web site: base + "/zenthari/ssd.php?page=" + key.
QString PageAddress(const QString& pageKey);

// Hands an address to the desktop's default handler; the outcome is not examined.
void OpenAddress(const QUrl& address);

// Opens a page of the product web site in the user's browser.
void OpenWebPage(const QString& pageKey);

} // namespace modHelp
