// The program as the start-up scripts run it (tests/scripts/shell_common.sh): the steps of
// app/main.cpp, but no message box appears. Each message is answered at once (OK, or No to a
// question) and its text written to standard error as "zenthari message: TEXT", so that scripts
// can start real copies of the program without anybody at the screen. Each saved reading the
// main window opens from outside (the command line, a later start) is reported with what the
// screens then show: "zenthari reading: PATH", then "zenthari result: SIGN", the lagna sign on
// the result screen, or "none" when no result screen is shown.

#include "app/Program.h"
#include "app/StartUp.h"
#include "app/UpdateReminder.h"
#include "app/frmMDI.h"
#include "ui/shared/MessageBox.h"

#include <QApplication>
#include <QDate>
#include <QLabel>

#include <cstdio>

namespace {

void reportMessages() {
    for (const MessageBox::Shown& message : MessageBox::shownMessages())
        std::fprintf(stderr, "zenthari message: %s\n", qPrintable(message.text));
    std::fflush(stderr);
    MessageBox::clearShownMessages();
}

void reportOpenedReading(const frmMDI& mainWindow, const QString& path) {
    reportMessages();
    QString shown = QStringLiteral("none");
    for (const QLabel* sign : mainWindow.findChildren<QLabel*>(QStringLiteral("lblVedicName"))) {
        if (sign->isVisible())
            shown = sign->text();
    }
    std::fprintf(stderr, "zenthari reading: %s\nzenthari result: %s\n", qPrintable(path),
                 qPrintable(shown));
    std::fflush(stderr);
}

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = Program::AnswerWithoutDisplay(argc, argv))
        return *status;
    const QByteArray activationToken = Program::ActivationToken();
    const std::unique_ptr<QApplication> application = Program::OpenApplication(argc, argv);
    MessageBox::setAutomaticAnswers(true);
    QString readingFile;
    if (const std::optional<int> status = Program::ReadCommandLine(argc, argv, &readingFile))
        return *status;

    int endStatus = 0;
    const bool firstCopy = CheckSingleInstance(readingFile, &endStatus, activationToken);
    reportMessages();
    if (!firstCopy)
        return endStatus;

    frmMDI mainWindow;
    QObject::connect(&mainWindow, &frmMDI::ended, application.get(), &QCoreApplication::quit);
    QObject::connect(&mainWindow, &frmMDI::readingOpened, &mainWindow,
                     [&mainWindow](const QString& path) { reportOpenedReading(mainWindow, path); });
    StartUp::ListenForReadings(mainWindow);
    UpdateReminder(QDate::currentDate());
    reportMessages();
    Program::ShowMainWindow(mainWindow);
    mainWindow.OpenReading(readingFile);
    return application->exec();
}
