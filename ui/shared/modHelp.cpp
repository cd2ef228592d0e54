/*
 * Builds addresses on the product web site and hands addresses to the desktop; when no browser
 * takes one, a copyable message shows the address instead. WatchDesktopHandler sets a flag that
 * each OpenAddress call reads. With the flag set, DesktopOpener is tried first and reports its
 * outcome later through a callback. Otherwise, or when DesktopOpener does not start,
 * QDesktopServices answers at once.
 */
#include "ui/shared/modHelp.h"

#include "io/DesktopOpener.h"
#include "ui/shared/MessageBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace modHelp {

QString ProductSiteBase() {
    return QStringLiteral(ZENTHARI_PRODUCT_SITE_BASE);
}

QString ProductSiteName() {
    const QUrl base(ProductSiteBase());
    // A base with no host QUrl can parse, such as one without a scheme, is returned whole rather
    // than as an empty name.
    return base.host().isEmpty() ? ProductSiteBase() : base.host();
}

QString PageAddress(const QString& pageKey) {
    return ProductSiteBase() + QStringLiteral("/zenthari/ssd.php?page=") + pageKey;
}

QString NoBrowserMessage(const QUrl& address) {
    return QStringLiteral("No web browser could be started to show this page. Set up a default web "
                          "browser in your desktop's settings, or copy this address into a web "
                          "browser yourself:\n\n%1")
        .arg(address.toString(QUrl::FullyEncoded));
}

namespace {

// Only WatchDesktopHandler writes this flag. Until it runs, every OpenAddress call goes straight
// to QDesktopServices.
bool watchingHandler = false;

// The desktop could not take the address (no browser is set up, or none can be found): the click
// would otherwise do nothing visible.
void sayNoBrowser(const QUrl& address, QWidget* owner) {
    // Without an owner, an open modal dialog is preferred to the active window, so the message
    // does not end up hidden behind the dialog.
    QWidget* parent = owner ? owner->window() : QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    MessageBox::showCopyable(parent, NoBrowserMessage(address), MessageBox::Icon::Warning);
}

bool inSandbox() {
    return QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP");
}

} // namespace

void WatchDesktopHandler() {
    watchingHandler = !inSandbox();
}

bool OpenAddress(const QUrl& address, QWidget* owner) {
    if (watchingHandler) {
        const QPointer<QWidget> ownerLater(owner);
        const bool started =
            DesktopOpener::Open(address.toEncoded(), qApp, [address, ownerLater](bool opened) {
                // An owner that has closed meanwhile leaves the message to the active window.
                if (!opened)
                    sayNoBrowser(address, ownerLater.data());
            });
        // Only an opener that failed to start falls through to Qt. One that started returns true
        // now, and a later failure is reported by the callback.
        if (started)
            return true;
    }
    if (QDesktopServices::openUrl(address))
        return true;
    sayNoBrowser(address, owner);
    return false;
}

bool OpenWebPage(const QString& pageKey, QWidget* owner) {
    return OpenAddress(QUrl(PageAddress(pageKey)), owner);
}

} // namespace modHelp
