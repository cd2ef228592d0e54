#include "app/StartUp.h"

#include "app/frmMDI.h"
#include "io/ReadingHandOver.h"
#include "io/SingleInstance.h"
#include "ui/shared/MessageBox.h"

#include <QObject>
#include <QRegularExpression>

#include <algorithm>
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

ReadingHandOver::Receiver* ListenForReadings(frmMDI& mainWindow) {
    // Only the holder of the lock listens: a copy that could not tell whether another runs
    // must not take that one's socket.
    if (!SingleInstance::Holds())
        return nullptr;
    auto* receiver = new ReadingHandOver::Receiver(&mainWindow);
    receiver->setRoomCheck([&mainWindow] { return mainWindow.hasRoomForReadings(); });
    QObject::connect(receiver, &ReadingHandOver::Receiver::readingReceived, &mainWindow,
                     &frmMDI::OpenHandedOverReading);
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

namespace StartUp {

Decision Decide(const QString& readingToHandOver, const QByteArray& activationToken) {
    QString problem;
    switch (SingleInstance::Acquire({}, &problem)) {
    case SingleInstance::Result::Acquired:
        return {};
    case SingleInstance::Result::Unavailable:
        // When no lock can be made at all nobody can tell whether another copy runs; starting
        // is then better than refusing to start.
        say(QStringLiteral("cannot tell whether Zenthari is running already (%1); starting all "
                           "the same")
                .arg(problem));
        return {};
    case SingleInstance::Result::AlreadyRunning:
        break;
    }
    if (readingToHandOver.isEmpty())
        return {Decision::Kind::AlreadyRunning, {}};
    // A running copy that does not listen may be starting (it will), ending or gone (killed, or
    // ended while this start tried): then its lock comes free, and this start takes its place
    // and opens the reading itself.
    const ReadingHandOver::SendResult sent = ReadingHandOver::Send(
        SingleInstance::SocketPath(), readingToHandOver, ReadingHandOver::SendTimeLimitMs,
        activationToken,
        [] { return SingleInstance::Acquire() == SingleInstance::Result::Acquired; });
    if (sent.taken)
        return {Decision::Kind::HandedOver, {}};
    if (sent.tookOver)
        return {};
    const QString why =
        QStringLiteral("Zenthari is running already, and %1 could not be handed over to it: %2")
            .arg(readingToHandOver, sent.reason);
    // Said at once on the terminal, whatever becomes of the display the message box needs.
    say(why);
    return {Decision::Kind::NotHandedOver, why};
}

bool Conclude(const Decision& decision, int* exitStatus) {
    if (exitStatus)
        *exitStatus = 0;
    switch (decision.kind) {
    case Decision::Kind::RunHere:
        return true;
    case Decision::Kind::HandedOver:
        return false;
    case Decision::Kind::AlreadyRunning:
        MessageBox::show(nullptr, QStringLiteral("Application is already running"),
                         MessageBox::Icon::Information, MessageBox::Buttons::Ok);
        return false;
    case Decision::Kind::NotHandedOver:
        // Started from a file manager there is no terminal to read: the person sees it too.
        MessageBox::show(nullptr, decision.reason + QLatin1Char('.'), MessageBox::Icon::Warning,
                         MessageBox::Buttons::Ok);
        if (exitStatus)
            *exitStatus = 1;
        return false;
    }
    return false;
}

} // namespace StartUp

bool CheckSingleInstance(const QString& readingToHandOver, int* exitStatus,
                         const QByteArray& activationToken) {
    return StartUp::Conclude(StartUp::Decide(readingToHandOver, activationToken), exitStatus);
}
