#include "app/StartUp.h"

#include "app/ReadingQueue.h"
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

#include <cstdio>
#include <utility>

namespace StartUp {

namespace {

bool ending = false;

EndHandler& endHandler() {
    static EndHandler handler = [] { QCoreApplication::exit(0); };
    return handler;
}

QPointer<ReadingHandOver::Receiver> receiver;
ReadingOpenedHandler readingOpened;

void openReadingNow(const QString& path) {
    frmMDI* main = frmMDI::instance();
    BringToFront(main);
    main->OpenSavedReading(path);
    if (readingOpened)
        readingOpened(path);
}

bool wayIsClear() {
    return !ending && frmMDI::instance() && !QApplication::activeModalWidget() &&
           !QApplication::activePopupWidget();
}

ReadingQueue& readings() {
    static QPointer<ReadingQueue> queue;
    if (!queue)
        queue = new ReadingQueue(openReadingNow, wayIsClear, QCoreApplication::instance());
    return *queue;
}

void say(const QString& text) {
    std::fprintf(stderr, "zenthari: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

void listenForReadings() {
    if (!receiver) {
        receiver = new ReadingHandOver::Receiver(QCoreApplication::instance());
        receiver->setRoomCheck([] { return readings().hasRoom(); });
        QObject::connect(receiver, &ReadingHandOver::Receiver::readingReceived, receiver,
                         [](const QString& path, const QByteArray& activationToken) {
                             OpenReading(path);
                             ComeForward(activationToken);
                         });
    }
    // Without the socket the program still runs; a later start with a file then says why it
    // could not hand the file over.
    QString why;
    if (!receiver->listen(SingleInstance::SocketPath(), &why))
        say(QStringLiteral("later starts cannot hand readings to this copy: %1").arg(why));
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
    readings().add(path);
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

void ComeForward(const QByteArray& activationToken) {
    frmMDI* main = frmMDI::instance();
    if (!main || ending)
        return;
    // A reading that has to wait for a message or dialog brings that window up with the main
    // window, so that what it waits for is seen.
    QWidget* focus = QApplication::activeModalWidget();
    if (!focus)
        focus = main;
    if (focus != main) {
        if (main->isMinimized())
            main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
        main->raise();
    }
    if (activationToken.isEmpty()) {
        BringToFront(focus);
        QApplication::alert(main);
        return;
    }
    // Qt's Wayland support takes the token from the environment when the window asks for the
    // focus (newer Qt has no other public way either). It is taken out again at once, so that
    // no program started later inherits a token that is not its own.
    qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    BringToFront(focus);
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

ReadingHandOver::Receiver* HandOverReceiver() {
    return receiver;
}

} // namespace StartUp

bool CheckSingleInstance(const QString& readingToHandOver, int* exitStatus,
                         const QByteArray& activationToken) {
    if (exitStatus)
        *exitStatus = 0;
    QString problem;
    switch (SingleInstance::Acquire({}, &problem)) {
    case SingleInstance::Result::Acquired:
        StartUp::listenForReadings();
        return true;
    case SingleInstance::Result::Unavailable:
        // When no lock can be made at all nobody can tell whether another copy runs; starting
        // is then better than refusing to start.
        StartUp::say(QStringLiteral("cannot tell whether Zenthari is running already (%1); "
                                    "starting all the same")
                         .arg(problem));
        return true;
    case SingleInstance::Result::AlreadyRunning:
        break;
    }
    if (!readingToHandOver.isEmpty()) {
        const ReadingHandOver::SendResult sent =
            ReadingHandOver::Send(SingleInstance::SocketPath(), readingToHandOver,
                                  ReadingHandOver::SendTimeLimitMs, activationToken);
        if (!sent.taken) {
            StartUp::say(QStringLiteral("Zenthari is running already, and %1 could not be "
                                        "handed over to it: %2")
                             .arg(readingToHandOver, sent.reason));
            if (exitStatus)
                *exitStatus = 1;
        }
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
    // A reading handed over now could no longer be opened: later starts are not told "taken".
    if (StartUp::receiver)
        StartUp::receiver->close();
    StartUp::readings().clear();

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
