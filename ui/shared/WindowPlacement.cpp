#include "ui/shared/WindowPlacement.h"

#include <QApplication>
#include <QByteArray>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace WindowPlacement {

QRect RestoredGeometry(const QRect& available, const QSize& minimum, const QSize& frame) {
    const QSize room = (available.size() - frame).expandedTo(QSize(0, 0));
    const QSize size = (available.size() * 0.9).boundedTo(room).expandedTo(minimum);
    // Centred with its frame; never above or left of the area, where the title bar would be out
    // of reach.
    const QPoint offset(std::max(0, (room.width() - size.width()) / 2),
                        std::max(0, (room.height() - size.height()) / 2));
    return {available.topLeft() + offset, size};
}

void ShowMaximizedOnScreen(QWidget* window) {
    if (const QScreen* shownOn = window->screen()) {
        // Until the desktop has framed the window its frame is unknown: room for a title bar
        // and borders is assumed.
        const int title = 2 * window->fontMetrics().height() + 8;
        const QRect restored = RestoredGeometry(shownOn->availableGeometry(), window->minimumSize(),
                                                QSize(16, title + 8));
        window->resize(restored.size());
        // A move places the frame, title bar included, rather than the window inside it.
        window->move(restored.topLeft());
    }
    window->showMaximized();
}

void BringToFront(QWidget* window) {
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

void ComeForward(QWidget* window, const QByteArray& activationToken) {
    // An open message or dialog comes up with the window, so that what the later start waits
    // for is seen.
    QWidget* focus = QApplication::activeModalWidget();
    if (!focus)
        focus = window;
    if (focus != window) {
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
    }
    if (activationToken.isEmpty()) {
        BringToFront(focus);
        QApplication::alert(window);
        return;
    }
    // Qt's Wayland support takes the token from the environment when the window asks for the
    // focus (newer Qt has no other public way either). It is taken out again at once, so that
    // no program started later inherits a token that is not its own.
    qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    BringToFront(focus);
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

} // namespace WindowPlacement
