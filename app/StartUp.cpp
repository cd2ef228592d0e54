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
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <algorithm>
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

namespace {

QString shown(const QString& value) {
    return value.isEmpty() ? QStringLiteral("unset") : QStringLiteral("\"%1\"").arg(value);
}

bool isWayland(const QString& plugin) {
    return plugin.startsWith(QLatin1String("wayland"));
}

// One platform plugin Qt named as missing or as failing, in the order it tried them.
struct Attempted {
    QString plugin;
    bool found = false;
};

QList<Attempted> attemptedPlugins(const QStringList& qtMessages) {
    // Qt's own words (6.4 to 6.8): 'Could not find the Qt platform plugin "NAME" in "PATH"' and
    // 'Could not load the Qt platform plugin "NAME" in "PATH" even though it was found.'
    static const QRegularExpression said(
        QStringLiteral("Could not (find|load) the Qt platform plugin \"([^\"]*)\""));
    QList<Attempted> attempted;
    for (const QString& message : qtMessages) {
        for (const QRegularExpressionMatch& match : said.globalMatch(message)) {
            const Attempted one{match.captured(2), match.captured(1) == QLatin1String("load")};
            if (std::none_of(attempted.begin(), attempted.end(),
                             [&one](const Attempted& a) { return a.plugin == one.plugin; }))
                attempted.append(one);
        }
    }
    return attempted;
}

QString whyNot(const Attempted& attempted, const DisplaySettings& settings) {
    const QString& plugin = attempted.plugin;
    if (!attempted.found) {
        if (isWayland(plugin))
            return QStringLiteral("Qt's Wayland platform plugin is not installed. Install the "
                                  "package qt6-wayland, or set QT_QPA_PLATFORM=xcb to use X11.");
        if (plugin == QLatin1String("xcb"))
            return QStringLiteral("Qt's X11 platform plugin (xcb) is not installed. Install the "
                                  "package libqt6gui6, or set QT_QPA_PLATFORM=wayland to use "
                                  "Wayland.");
        return QStringLiteral("Qt has no platform plugin \"%1\" (QT_QPA_PLATFORM is %2). Set "
                              "QT_QPA_PLATFORM=xcb to use X11 or QT_QPA_PLATFORM=wayland to use "
                              "Wayland, or leave it unset.")
            .arg(plugin, shown(settings.platform));
    }
    if (isWayland(plugin))
        return QStringLiteral("No Wayland compositor answers at WAYLAND_DISPLAY (now %1). Run "
                              "it in a Wayland session, or set QT_QPA_PLATFORM=xcb to use X11 "
                              "(DISPLAY is now %2).")
            .arg(settings.waylandDisplay.isEmpty() ? QStringLiteral("unset, so \"wayland-0\"")
                                                   : shown(settings.waylandDisplay),
                 shown(settings.display));
    if (plugin == QLatin1String("xcb"))
        return QStringLiteral("No X server answers at DISPLAY (now %1). Check that DISPLAY names "
                              "a running X server, or run it under a virtual display "
                              "(xvfb-run -a zenthari); in a Wayland session, set "
                              "QT_QPA_PLATFORM=wayland.")
            .arg(shown(settings.display));
    return QStringLiteral("Qt's platform plugin \"%1\" could not start. Set QT_QPA_PLATFORM=xcb "
                          "to use X11 or QT_QPA_PLATFORM=wayland to use Wayland.")
        .arg(plugin);
}

} // namespace

QString DisplayFailureText(const QStringList& qtMessages, const DisplaySettings& settings) {
    QStringList reasons;
    for (const Attempted& attempted : attemptedPlugins(qtMessages))
        reasons.append(whyNot(attempted, settings));
    if (reasons.isEmpty()) {
        const QString qtSaid =
            qtMessages.isEmpty() ? QString() : qtMessages.last().section(QLatin1Char('\n'), 0, 0);
        reasons.append(QStringLiteral("%1\nIt needs a working display: DISPLAY (now %2) must name "
                                      "a running X server, or WAYLAND_DISPLAY (now %3) a Wayland "
                                      "compositor; QT_QPA_PLATFORM=xcb makes it use X11.")
                           .arg(qtSaid, shown(settings.display), shown(settings.waylandDisplay)));
    }
    return QStringLiteral("Zenthari could not open its window.\n") +
           reasons.join(QLatin1Char('\n'));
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
