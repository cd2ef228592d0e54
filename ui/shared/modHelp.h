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
// whether the desktop took the address (as far as is known when this returns: see below).
bool OpenAddress(const QUrl& address, QWidget* owner = nullptr);

// From now on OpenAddress watches how the desktop's handler did: the address goes to xdg-open
// as a process of its own (DesktopOpener), and when that fails (it found no browser, or the one
// it found could not start) the same message says so, once it is known, without the window ever
// waiting for it. Without an xdg-open, and inside a sandbox (Flatpak, Snap), where the desktop
// portal is the way out, the address goes through Qt as before. The program calls this at start;
// tests that record the addresses opened (QDesktopServices::setUrlHandler) do not.
void WatchDesktopHandler();

// Opens a page of the product web site in the user's browser, as OpenAddress does.
bool OpenWebPage(const QString& pageKey, QWidget* owner = nullptr);

// What the message says when no browser could be started for address.
QString NoBrowserMessage(const QUrl& address);

} // namespace modHelp
