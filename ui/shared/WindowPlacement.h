#pragma once

#include <QRect>

class QByteArray;
class QWidget;

// Where a top-level window stands and how it comes to the front.
namespace WindowPlacement {

// Where a window stands un-maximized on a screen whose available area is available: a little
// smaller than that area (never smaller than minimum) and centred on it, the frame's top left
// corner at the rectangle's top left. frame is the room the desktop's frame takes beyond the
// window's own size.
QRect RestoredGeometry(const QRect& available, const QSize& minimum, const QSize& frame);
// Shows window maximized. Un-maximized it keeps a size and place that fit the available area of
// its screen, frame and title bar included, so that it can be moved and resized.
void ShowMaximizedOnScreen(QWidget* window);
// Restores window if it is minimized, raises it and makes it the active window.
void BringToFront(QWidget* window);
// Brings window to the front for a later start of the program: window comes up and the window
// the person has to deal with first (an open message or dialog, else window) takes the focus.
// On Wayland a program may take the focus only with an activation token from the desktop: with
// the start's token it does; without one window asks for attention instead (the desktop marks
// it, as it does on X11 where the focus may not be taken).
void ComeForward(QWidget* window, const QByteArray& activationToken);

} // namespace WindowPlacement
