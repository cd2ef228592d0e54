#include "app/StartUp.h"

#include "app/frmMDI.h"
#include "io/ReadingHandOver.h"
#include "io/SingleInstance.h"
#include "ui/shared/MessageBox.h"

#include <QObject>

#include <cstdio>

namespace {

void say(const QString& text) {
    std::fprintf(stderr, "zenthari: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

namespace StartUp {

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

ReadingHandOver::Receiver* ListenForReadings(frmMDI& mainWindow) {
    // Only the holder of the lock listens: a copy that could not tell whether another runs
    // must not take that one's socket.
    if (!SingleInstance::Holds())
        return nullptr;
    auto* receiver = new ReadingHandOver::Receiver(&mainWindow);
    receiver->setRoomCheck([&mainWindow] { return mainWindow.hasRoomForReadings(); });
    QObject::connect(receiver, &ReadingHandOver::Receiver::readingReceived, &mainWindow,
                     &frmMDI::OpenReading);
    // A reading handed over once the window has closed could no longer be opened: later starts
    // are not told "taken".
    QObject::connect(&mainWindow, &frmMDI::ended, receiver, &ReadingHandOver::Receiver::close);
    QString why;
    if (!receiver->listen(SingleInstance::SocketPath(), &why)) {
        say(QStringLiteral("later starts cannot hand readings to this copy: %1").arg(why));
        delete receiver;
        return nullptr;
    }
    return receiver;
}

} // namespace StartUp

bool CheckSingleInstance(const QString& readingToHandOver, int* exitStatus) {
    if (exitStatus)
        *exitStatus = 0;
    QString problem;
    switch (SingleInstance::Acquire({}, &problem)) {
    case SingleInstance::Result::Acquired:
        return true;
    case SingleInstance::Result::Unavailable:
        // When no lock can be made at all nobody can tell whether another copy runs; starting
        // is then better than refusing to start.
        say(QStringLiteral("cannot tell whether Zenthari is running already (%1); starting all "
                           "the same")
                .arg(problem));
        return true;
    case SingleInstance::Result::AlreadyRunning:
        break;
    }
    if (!readingToHandOver.isEmpty()) {
        const ReadingHandOver::SendResult sent =
            ReadingHandOver::Send(SingleInstance::SocketPath(), readingToHandOver);
        if (!sent.taken) {
            say(QStringLiteral("Zenthari is running already, and %1 could not be handed over to "
                               "it: %2")
                    .arg(readingToHandOver, sent.reason));
            if (exitStatus)
                *exitStatus = 1;
        }
        return false;
    }
    MessageBox::show(nullptr, QStringLiteral("Application is already running"),
                     MessageBox::Icon::Information, MessageBox::Buttons::Ok);
    return false;
}
