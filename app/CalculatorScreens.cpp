/*
 * Links the main window to the calculator screens. It picks an input screen by number, passes a
 * chosen saved reading to the Vedic Ascendant input screen, and closes that calculator's report,
 * so callers hold only QWidget pointers.
 */
#include "app/CalculatorScreens.h"

#include "ui/rising/frmRisingSignMain.h"
#include "ui/vedic/frmVedicAscendantMain.h"
#include "ui/vedic/frmVedicAscendantSave.h"

#include <QWidget>

namespace CalculatorScreens {

QWidget* ShowInputScreen(ScreenHost& host, int choice) {
    switch (choice) {
    case ZodiacRisingSign: {
        frmRisingSignMain* screen = frmRisingSignMain::instance(host);
        screen->showScreen();
        return screen;
    }
    case VedicAscendant: {
        frmVedicAscendantMain* screen = frmVedicAscendantMain::instance(host);
        screen->showScreen();
        return screen;
    }
    default:
        break;
    }
    // Any choice other than ZodiacRisingSign or VedicAscendant gives null.
    return nullptr;
}

void OpenSavedReading(QWidget* vedicInputScreen, const QString& path) {
    // qobject_cast gives null for a null pointer or any other screen, so nothing opens then.
    if (auto* screen = qobject_cast<frmVedicAscendantMain*>(vedicInputScreen))
        screen->OpenChosenReadingFile(path);
}

QString ChooseReadingFile(QWidget* parent) {
    return frmVedicAscendantMain::ChooseReadingFile(parent);
}

void CloseReport() {
    if (frmVedicAscendantSave* report = frmVedicAscendantSave::existing())
        report->close();
}

} // namespace CalculatorScreens
