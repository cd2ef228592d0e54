#include "app/Program.h"

#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "app/frmMDI.h"
#include "io/FileNames.h"
#include "io/SingleInstance.h"
#include "io/Utf8Locale.h"
#include "ui/shared/Theme.h"
#include "ui/shared/modHelp.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Help, the version and mistakes on the command line are answered on the terminal.
int answerOnTerminal(const CommandLine::Parsed& command) {
    const bool mistake = command.action == CommandLine::Parsed::Action::Error;
    std::FILE* stream = mistake ? stderr : stdout;
    std::fputs(command.text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return mistake ? CommandLine::UsageStatus : 0;
}

// While the application starts, a display that cannot be opened is a fatal error inside Qt,
// which would abort with a core dump. Say what is missing and what to do about it, from what Qt
// said before, and end with status 1 instead.
QtMessageHandler previousHandler = nullptr;

QStringList& startUpMessages() {
    static QStringList messages;
    return messages;
}

void startUpMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type != QtFatalMsg) {
        // Enough to see which platform plugins Qt tried; a flood is not kept.
        if (startUpMessages().size() < 64)
            startUpMessages().append(message);
        if (previousHandler)
            previousHandler(type, context, message);
        return;
    }
    startUpMessages().append(message);
    const QString text =
        StartUp::DisplayFailureText(startUpMessages(), {qEnvironmentVariable("QT_QPA_PLATFORM"),
                                                        qEnvironmentVariable("DISPLAY"),
                                                        qEnvironmentVariable("WAYLAND_DISPLAY")});
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    // A start that took the lock before it opened the display leaves none behind.
    SingleInstance::Release();
    std::_Exit(1);
}

} // namespace

namespace Program {

std::optional<int> AnswerWithoutDisplay(int argc, char* argv[]) {
    // Help and the version need no display. The whole command line is judged once the
    // application has taken out the options that are Qt's own (-platform, -style ...).
    const QStringList given =
        QStringList{QStringLiteral("zenthari")} + FileNames::Arguments(argc, argv);
    const CommandLine::Parsed early = CommandLine::Parse(given, QString());
    if (early.action == CommandLine::Parsed::Action::Help ||
        early.action == CommandLine::Parsed::Action::Version)
        return answerOnTerminal(early);

    // Without a display Qt would abort with a message about platform plugins; say plainly
    // what is missing instead.
    QString reason;
    if (!StartUp::DisplayAvailable(&reason)) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }
    return std::nullopt;
}

QByteArray ActivationToken() {
    return qgetenv("XDG_ACTIVATION_TOKEN");
}

std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[]) {
    Utf8Locale::BeginQuietStart();
    previousHandler = qInstallMessageHandler(startUpMessageHandler);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    startUpMessages().clear();
    Utf8Locale::EndQuietStart();
    Theme::Apply();
    // A link whose handler fails says so, as one with no handler at all does.
    modHelp::WatchDesktopHandler();
    return application;
}

std::optional<int> ReadCommandLine(int argc, char* argv[], QString* readingFile) {
    // What is left is read byte for byte: a file name need not be valid in the locale's
    // encoding.
    const CommandLine::Parsed command = CommandLine::Parse(QStringList{QStringLiteral("zenthari")} +
                                                               FileNames::Arguments(argc, argv),
                                                           FileNames::CurrentFolder());
    if (command.action != CommandLine::Parsed::Action::Start)
        return answerOnTerminal(command);
    *readingFile = command.readingFile;
    return std::nullopt;
}

Started Start(int& argc, char* argv[], const std::function<void()>& opened) {
    Started started;
    if (const std::optional<int> status = AnswerWithoutDisplay(argc, argv)) {
        started.exitStatus = *status;
        return started;
    }
    const QByteArray activationToken = ActivationToken();
    // The lock and the socket are named after the program, as Qt names the application: the
    // last part of the name it was started by. Named before the application exists, since the
    // start may settle before it.
    const QByteArray startedAs(argc > 0 && argv[0] ? argv[0] : "zenthari");
    QCoreApplication::setApplicationName(
        QString::fromLocal8Bit(startedAs.mid(startedAs.lastIndexOf('/') + 1)));

    // Qt's own options (-platform, -style ...) are taken out by the application; a command line
    // without any can be read before it.
    bool qtOptions = false;
    for (int i = 1; i < argc; ++i)
        qtOptions = qtOptions || (argv[i][0] == '-' && std::strcmp(argv[i], "--") != 0);
    std::optional<StartUp::Decision> decision;
    if (!qtOptions) {
        if (const std::optional<int> status = ReadCommandLine(argc, argv, &started.readingFile)) {
            started.exitStatus = *status;
            return started;
        }
        // A start with a reading settles first (a plain start needs the display anyway, for
        // "Application is already running"). Handed over: nothing to show, and no display
        // connection was ever opened.
        if (!started.readingFile.isEmpty()) {
            decision = StartUp::Decide(started.readingFile, activationToken);
            if (decision->kind == StartUp::Decision::Kind::HandedOver)
                return started;
        }
    }

    started.application = OpenApplication(argc, argv);
    if (opened)
        opened();
    if (!decision) {
        if (const std::optional<int> status = ReadCommandLine(argc, argv, &started.readingFile)) {
            started.application.reset();
            started.exitStatus = *status;
            return started;
        }
        decision = StartUp::Decide(started.readingFile, activationToken);
    }
    if (!StartUp::Conclude(*decision, &started.exitStatus))
        started.application.reset();
    return started;
}

void ShowMainWindow(frmMDI& window) {
    window.ShowMaximizedOnScreen();
    // The icon is handed to the desktop once the window is up: the first frame does not need it.
    QTimer::singleShot(0, &window, [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon-32.png")));
    });
}

} // namespace Program
