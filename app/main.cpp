#include "app/Program.h"
#include "app/StartUp.h"
#include "app/UpdateReminder.h"
#include "app/frmMDI.h"

#include <QApplication>
#include <QDate>

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = Program::AnswerWithoutDisplay(argc, argv))
        return *status;
    const QByteArray activationToken = Program::ActivationToken();
    const std::unique_ptr<QApplication> application = Program::OpenApplication(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(ZENTHARI_APP_ID));
    QString readingFile;
    if (const std::optional<int> status = Program::ReadCommandLine(argc, argv, &readingFile))
        return *status;

    int endStatus = 0;
    if (!CheckSingleInstance(readingFile, &endStatus, activationToken))
        return endStatus;

    // The main window owns the program's life: closed, it closes every other window and the
    // program ends. It takes the readings later starts hand over from the beginning; they wait
    // until it is on the screen.
    frmMDI mainWindow;
    QObject::connect(&mainWindow, &frmMDI::ended, application.get(), &QCoreApplication::quit);
    StartUp::ListenForReadings(mainWindow);
    UpdateReminder(QDate::currentDate());
    Program::ShowMainWindow(mainWindow);
    mainWindow.OpenReading(readingFile);
    return application->exec();
}
