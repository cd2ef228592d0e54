#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QApplication;
class frmMDI;

// The steps of main, in their order, so that every build of the program takes the same ones.
namespace Program {

// How a start went up to the main window.
struct Started {
    // The application when this start goes on as the running copy; null when it ends here.
    std::unique_ptr<QApplication> application;
    // The saved reading the command line names, as an absolute path; empty when none.
    QString readingFile;
    // The exit status when it ends here.
    int exitStatus = 0;
};

// Every step before the main window, in order: the answers that need no display, the command
// line, the one-copy check of this display session (StartUp::Decide) and the application, which
// opens the display. A start that names only its reading (as a desktop starts the program)
// settles with the running copy before the display is opened, so that one that only hands its
// reading over never opens a display connection; with options for Qt on the command line the
// application comes first, since it takes those out. `opened` is called as soon as the
// application exists, before it shows anything.
Started Start(int& argc, char* argv[], const std::function<void()>& opened = {});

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
