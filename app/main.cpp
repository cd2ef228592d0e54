#include "app/Program.h"
#include "app/StartUp.h"
#include "app/UpdateReminder.h"
#include "app/frmMDI.h"

#include <QApplication>
#include <QDate>

int main(int argc, char* argv[]) {
    const Program::Started start = Program::Start(
        argc, argv, [] { QGuiApplication::setDesktopFileName(QStringLiteral(ZENTHARI_APP_ID)); });
    if (!start.application)
        return start.exitStatus;

    // The main window owns the program's life: closed, it closes every other window and the
    // program ends. The start's own reading waits for it first; the readings later starts hand
    // over (from now on, the update question included) wait behind it, and all of them until
    // the window is on the screen.
    frmMDI mainWindow;
    QObject::connect(&mainWindow, &frmMDI::ended, start.application.get(), &QCoreApplication::quit);
    mainWindow.OpenReading(start.readingFile);
    StartUp::ListenForReadings(mainWindow);
    UpdateReminder(QDate::currentDate());
    Program::ShowMainWindow(mainWindow);
    return start.application->exec();
}
