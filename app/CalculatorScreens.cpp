#include "app/CalculatorScreens.h"

#include "ui/rising/frmRisingSignMain.h"
#include "ui/vedic/frmVedicAscendantMain.h"

#include <QWidget>

namespace CalculatorScreens {

QWidget* ShowInputScreen(ScreenHost& host, int choice) {
    switch (choice) {
    case 0: {
        frmRisingSignMain* screen = frmRisingSignMain::instance(host);
        screen->showScreen();
        return screen;
    }
    case 1: {
        frmVedicAscendantMain* screen = frmVedicAscendantMain::instance(host);
        screen->showScreen();
        return screen;
    }
    default:
        break;
    }
    return nullptr;
}

void OpenSavedReading(const QString& path) {
    if (frmVedicAscendantMain* screen = frmVedicAscendantMain::existing())
        screen->OpenChosenReadingFile(path);
}

} // namespace CalculatorScreens
