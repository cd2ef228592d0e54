#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "app/UpdateReminder.h"
#include "app/frmMDI.h"
#include "io/FileNames.h"
#include "io/Utf8Locale.h"
#include "ui/shared/MessageBox.h"
#include "ui/shared/Theme.h"

#include <QApplication>
#include <QDate>
#include <QIcon>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Test hook: with ZENTHARI_AUTOANSWER=1 in the environment no message box appears. Each message
// is answered at once (OK, or No to a question) and its text is written to standard error, so
// that scripts can start real copies of the program without anybody at the screen.
bool answersAutomatically() {
    return qEnvironmentVariable("ZENTHARI_AUTOANSWER") == QLatin1String("1");
}

void reportAutomaticAnswers() {
    if (!answersAutomatically())
        return;
    for (const MessageBox::Shown& message : MessageBox::shownMessages())
        std::fprintf(stderr, "zenthari message: %s\n", qPrintable(message.text));
    std::fflush(stderr);
    MessageBox::clearShownMessages();
}

// With the same hook, each saved reading opened (from the command line or handed over by a
// later start) is reported with what the screens then show: the messages it gave, and the lagna
// sign on the result screen, or "none" when no result screen is shown.
void reportOpenedReading(const QString& path) {
    reportAutomaticAnswers();
    QString shown = QStringLiteral("none");
    if (const frmMDI* main = frmMDI::instance()) {
        for (const QLabel* sign : main->findChildren<QLabel*>(QStringLiteral("lblVedicName"))) {
            if (sign->isVisible())
                shown = sign->text();
        }
    }
    std::fprintf(stderr, "zenthari reading: %s\nzenthari result: %s\n", qPrintable(path),
                 qPrintable(shown));
    std::fflush(stderr);
}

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
    std::_Exit(1);
}

} // namespace

int main(int argc, char* argv[]) {
    // Help and the version need no display. The whole command line is judged once the
    // application has taken out the options that are Qt's own (-platform, -style ...).
    {
        const QStringList given =
            QStringList{QStringLiteral("zenthari")} + FileNames::Arguments(argc, argv);
        const CommandLine::Parsed early = CommandLine::Parse(given, QString());
        if (early.action == CommandLine::Parsed::Action::Help ||
            early.action == CommandLine::Parsed::Action::Version)
            return answerOnTerminal(early);
    }

    // Without a display Qt would abort with a message about platform plugins; say plainly
    // what is missing instead.
    QString reason;
    if (!StartUp::DisplayAvailable(&reason)) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }

    // The token the desktop gave this start to take the focus with: a start that hands its
    // reading to the running copy passes it on, so that the running copy comes to the front.
    const QByteArray activationToken = qgetenv("XDG_ACTIVATION_TOKEN");

    Utf8Locale::BeginQuietStart();
    previousHandler = qInstallMessageHandler(startUpMessageHandler);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    startUpMessages().clear();
    Utf8Locale::EndQuietStart();
    Theme::Apply();
    QGuiApplication::setDesktopFileName(QStringLiteral(ZENTHARI_APP_ID));
    if (answersAutomatically())
        MessageBox::setAutomaticAnswers(true);

    // The application has taken its own options (-platform, -style ...) out of argv. What is
    // left is read byte for byte: a file name need not be valid in the locale's encoding.
    const CommandLine::Parsed command = CommandLine::Parse(QStringList{QStringLiteral("zenthari")} +
                                                               FileNames::Arguments(argc, argv),
                                                           FileNames::CurrentFolder());
    if (command.action != CommandLine::Parsed::Action::Start)
        return answerOnTerminal(command);

    int endStatus = 0;
    const bool firstCopy = CheckSingleInstance(command.readingFile, &endStatus, activationToken);
    reportAutomaticAnswers();
    if (!firstCopy)
        return endStatus;

    UpdateReminder(QDate::currentDate());
    reportAutomaticAnswers();

    frmMDI mainWindow;
    mainWindow.ShowMaximizedOnScreen();
    // The icon is handed to the desktop once the window is up: the first frame does not need it.
    QTimer::singleShot(0, &mainWindow, [] {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/icon-32.png")));
    });
    if (answersAutomatically())
        StartUp::setReadingOpenedHandler(reportOpenedReading);
    StartUp::OpenReading(command.readingFile);
    return app.exec();
}
