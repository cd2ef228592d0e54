#pragma once

#include <QString>
#include <QUrl>

class QWidget;

namespace modHelp {

// Scheme and host of the product web site, fixed when the program is built.
QString ProductSiteBase();
// The site's host name as people write it, e.g. "www.zenthari.example".
QString ProductSiteName();

// The address of a page of the product web site: base + "/zenthari/ssd.php?page=" + key.
QString PageAddress(const QString& pageKey);

// Hands an address to the desktop's default handler. When the desktop has no browser to hand it
// to, a message says so and shows the address, so that it can be copied into a browser by hand;
// the message is shown in front of owner, or of the active window when there is none. Returns
// whether the desktop took the address.
bool OpenAddress(const QUrl& address, QWidget* owner = nullptr);

// Opens a page of the product web site in the user's browser, as OpenAddress does.
bool OpenWebPage(const QString& pageKey, QWidget* owner = nullptr);

// What the message says when no browser could be started for address.
QString NoBrowserMessage(const QUrl& address);

} // namespace modHelp
