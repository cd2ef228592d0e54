#pragma once

#include <QString>
#include <QStringList>

class QWidget;
class ScreenHost;

// What the main window needs to know of the calculator screens, kept apart so that the shell
// does not depend on every screen's header.
namespace CalculatorScreens {

// The screens the main window closes before it opens a calculator, in this order (the report,
// a window of its own, after them: CloseReport).
inline const QStringList ClosingOrder = {
    QStringLiteral("frmRisingSignDisplay"), QStringLiteral("frmRisingSignMain"),
    QStringLiteral("frmVedicAscendantMain"), QStringLiteral("frmVedicAscendantResult")};

// Creates (if needed) and shows the input screen of a calculator: 0 Zodiac Rising Sign,
// 1 Vedic Ascendant. Returns the screen, or null when the choice names no calculator.
QWidget* ShowInputScreen(ScreenHost& host, int choice);

// The choices of ShowInputScreen.
inline constexpr int ZodiacRisingSign = 0;
inline constexpr int VedicAscendant = 1;

// Opens a saved reading on the Vedic Ascendant input screen that ShowInputScreen returned, as
// its "Open Previously Saved Reading" does once the file is chosen.
void OpenSavedReading(QWidget* vedicInputScreen, const QString& path);

// Asks which saved reading to open, in the dialog "Open Previously Saved Reading" shows; empty
// when the person cancels.
QString ChooseReadingFile(QWidget* parent);

// Closes the ascendant's report when it is open.
void CloseReport();

} // namespace CalculatorScreens
