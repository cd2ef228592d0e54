#pragma once

class frmManual;
class QWidget;

// The manual's way in: F1 in every window of the program, and "Zenthari &Manual" in every Help
// menu. Nothing of the manual is read or laid out before it is first asked for.
namespace Manual {

// Opens the manual's window on the screen of from's window, or, when it is open, brings it to
// the front; over a modal dialog that is open too, so that it can be read while the dialog
// waits. Returns the window.
frmManual* Show(QWidget* from);

// From now on F1 opens the manual from every window of the program, dialogs and messages
// included, and the Help menus' item opens it. Once for the program: later calls change nothing.
void Install();

} // namespace Manual
