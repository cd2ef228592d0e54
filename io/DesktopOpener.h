#pragma once

#include <QByteArray>

#include <functional>

class QObject;

// Hands an address to the desktop's own opener, xdg-open, as a process of its own, and says how
// that went without ever waiting for it. Qt's way of opening an address starts xdg-open and
// forgets it, so an xdg-open that finds nothing to open the address with (status 3, "no method
// available") leaves the person clicking a link that does nothing.
namespace DesktopOpener {

// How long xdg-open may take to say how it went. Some desktops' openers stay until the browser
// they started ends; one still running by then has started something, and what happens after is
// that program's own business.
inline constexpr int ResultTimeLimitMs = 15000;

// Starts xdg-open for the address, found on the search path, in a session of its own (ending
// this program does not end it). False when it cannot be started at all (there is none): then
// `finished` is never called. Otherwise `finished` is called once, from the event loop, when
// xdg-open has ended: with true when it ended with status 0, false when it failed; or with true
// when it is still running after ResultTimeLimitMs. Nothing is called once `context` is gone.
bool Open(const QByteArray& address, QObject* context, std::function<void(bool opened)> finished);

} // namespace DesktopOpener
