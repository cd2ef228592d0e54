#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QApplication;
class frmMDI;

// The steps of main, in their order, so that every build of the program takes the same ones.
namespace Program {

// Answers what needs no display (help, the version) on the terminal, and says so when no
// display can be reached. Returns the exit status when the program ends here.
std::optional<int> AnswerWithoutDisplay(int argc, char* argv[]);

// The token the desktop gave this start to take the focus with (XDG_ACTIVATION_TOKEN), read
// before the application is made. A start that hands its reading to the running copy passes it
// on, so that the running copy may come to the front.
QByteArray ActivationToken();

// Opens the application on the display, with the program's theme. A display that cannot be
// opened ends the process with status 1 and a message that names what is missing (no X server,
// no Wayland compositor, no platform plugin) instead of Qt's abort.
std::unique_ptr<QApplication> OpenApplication(int& argc, char* argv[]);

// Reads what is left of the command line once the application has taken Qt's own options
// (-platform, -style ...): the saved reading to open, when one is named, in *readingFile.
// Mistakes are answered on the terminal; returns the exit status when the program ends here.
std::optional<int> ReadCommandLine(int argc, char* argv[], QString* readingFile);

// Shows the main window maximized; the window's icon is handed to the desktop once it is up.
void ShowMainWindow(frmMDI& window);

} // namespace Program
