#include "app/StartUp.h"

#include "app/frmMDI.h"
#include "io/ReadingHandOver.h"
#include "io/SingleInstance.h"
#include "ui/shared/MessageBox.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace StartUp {

namespace {

bool ending = false;

EndHandler& endHandler() {
    static EndHandler handler = [] { QCoreApplication::exit(0); };
    return handler;
}

QPointer<ReadingHandOver::Receiver> receiver;

QString waitingReading;
ReadingOpenedHandler readingOpened;
// How often a waiting reading looks again whether the way is clear.
constexpr int ReadingRetryMs = 100;

void openWaitingReading();

QTimer* readingTimer() {
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, timer, &openWaitingReading);
    }
    return timer;
}

void openWaitingReading() {
    if (waitingReading.isEmpty())
        return;
    if (ending) {
        waitingReading.clear();
        return;
    }
    frmMDI* main = frmMDI::instance();
    if (!main || QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        readingTimer()->start(ReadingRetryMs);
        return;
    }
    const QString path = std::exchange(waitingReading, QString());
    BringToFront(main);
    main->OpenSavedReading(path);
    if (readingOpened)
        readingOpened(path);
}

void listenForReadings() {
    if (!receiver) {
        receiver = new ReadingHandOver::Receiver(QCoreApplication::instance());
        QObject::connect(receiver, &ReadingHandOver::Receiver::readingReceived, receiver,
                         [](const QString& path) { OpenReading(path); });
    }
    // Without the socket the program still runs; a later start then says that it does.
    receiver->listen(SingleInstance::SocketPath());
}

} // namespace

EndHandler setEndHandler(EndHandler handler) {
    EndHandler previous = std::move(endHandler());
    endHandler() = handler ? std::move(handler) : [] { QCoreApplication::exit(0); };
    return previous;
}

bool isEnding() {
    return ending;
}

bool DisplayAvailable(QString* reason) {
    // An explicit platform (offscreen, wayland, xcb ...) is the user's choice; Qt will say
    // itself if it cannot use it.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    if (reason)
        *reason = QStringLiteral(
            "Zenthari is a desktop program and needs a display, but neither DISPLAY nor "
            "WAYLAND_DISPLAY is set.\nRun it from a desktop session, or under a virtual "
            "display, for example: xvfb-run -a zenthari");
    return false;
}

void OpenReading(const QString& path) {
    if (path.isEmpty() || ending)
        return;
    waitingReading = path;
    // A reading that has to wait brings the window up at once, so that the message or dialog
    // it waits for is seen.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        BringToFront(frmMDI::instance());
    readingTimer()->start(0);
}

ReadingOpenedHandler setReadingOpenedHandler(ReadingOpenedHandler handler) {
    return std::exchange(readingOpened, std::move(handler));
}

void BringToFront(QWidget* window) {
    if (!window)
        return;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

ReadingHandOver::Receiver* HandOverReceiver() {
    return receiver;
}

} // namespace StartUp

bool CheckSingleInstance(const QString& readingToHandOver) {
    switch (SingleInstance::Acquire()) {
    case SingleInstance::Result::Acquired:
        StartUp::listenForReadings();
        return true;
    case SingleInstance::Result::Unavailable:
        // When no lock can be made at all nobody can tell whether another copy runs; starting
        // is then better than refusing to start.
        return true;
    case SingleInstance::Result::AlreadyRunning:
        break;
    }
    if (!readingToHandOver.isEmpty() &&
        ReadingHandOver::Send(SingleInstance::SocketPath(), readingToHandOver)) {
        EndProgram();
        return false;
    }
    MessageBox::show(nullptr, QStringLiteral("Application is already running"),
                     MessageBox::Icon::Information, MessageBox::Buttons::Ok);
    EndProgram();
    return false;
}

void EndProgram() {
    if (StartUp::ending)
        return;
    StartUp::ending = true;
    StartUp::waitingReading.clear();

    QPointer<frmMDI> main = frmMDI::instance();
    if (main) {
        // The calculator screens first, in their fixed order, so that each runs its closing
        // steps while the main window is still there; then whatever else the client area holds.
        main->CloseCalculatorScreens();
        if (QMdiArea* area = main->clientArea())
            area->closeAllSubWindows();
    }
    // Then every other window (dialogs, the report), the most recent first, and the main
    // window last.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows.prepend(window);
    for (const QPointer<QWidget>& window : windows) {
        if (window && window != main && window->isVisible())
            window->close();
    }
    if (main)
        main->close();

    StartUp::ending = false;
    StartUp::endHandler()();
}
