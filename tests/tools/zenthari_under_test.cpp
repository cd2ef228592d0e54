// The program as the start-up scripts run it (tests/scripts/shell_common.sh): the steps of
// app/main.cpp, but no message box appears. Each message is answered at once (OK, or No to a
// question) and its text written to standard error as "zenthari message: TEXT", so that scripts
// can start real copies of the program without anybody at the screen. Each saved reading the
// main window opens from outside (the command line, a later start) is reported with what the
// screens then show: "zenthari reading: PATH", then "zenthari result: SIGN", the lagna sign on
// the result screen, or "none" when no result screen is shown. The update question can be held
// open for a while (ZENTHARI_TEST_HOLD_QUESTIONS_MS, below).

#include "app/Program.h"
#include "app/StartUp.h"
#include "app/UpdateReminder.h"
#include "app/frmMDI.h"
#include "ui/shared/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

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

// With ZENTHARI_TEST_HOLD_QUESTIONS_MS set, a question (the update reminder's) is shown as a
// real message box instead and stays open that long, the event loop running as it does for a
// person who has not answered yet; it is then answered No. "zenthari question: TEXT" says when it
// opened.
void holdQuestions(int milliseconds) {
    MessageBox::setAutomaticAnswers(false);
    QTimer::singleShot(0, [milliseconds] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        std::fprintf(stderr, "zenthari question: %s\n", qPrintable(box->text()));
        std::fflush(stderr);
        QTimer::singleShot(milliseconds, box, [box] {
            if (QAbstractButton* no = box->button(QMessageBox::No))
                no->click();
            else
                box->reject();
        });
    });
}

// SIGUSR1 closes the main window as a person would, and the program then ends as it always does;
// with ZENTHARI_TEST_LINGER_MS it lingers that long once the window has closed, the lock still
// held, as a program that is slow to end does.
int closeRequests[2] = {-1, -1};

extern "C" void askToClose(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(closeRequests[1], &byte, 1);
}

} // namespace

int main(int argc, char* argv[]) {
    const Program::Started start =
        Program::Start(argc, argv, [] { MessageBox::setAutomaticAnswers(true); });
    reportMessages();
    if (!start.application)
        return start.exitStatus;

    frmMDI mainWindow;
    QObject::connect(&mainWindow, &frmMDI::ended, start.application.get(), &QCoreApplication::quit);
    QObject::connect(&mainWindow, &frmMDI::readingOpened, &mainWindow,
                     [&mainWindow](const QString& path) { reportOpenedReading(mainWindow, path); });
    mainWindow.OpenReading(start.readingFile);
    // Before the socket is there: the tests send SIGUSR1 as soon as they see it.
    QSocketNotifier* closing = nullptr;
    if (::pipe2(closeRequests, O_CLOEXEC | O_NONBLOCK) == 0) {
        closing = new QSocketNotifier(closeRequests[0], QSocketNotifier::Read, &mainWindow);
        QObject::connect(closing, &QSocketNotifier::activated, &mainWindow,
                         [&mainWindow] { mainWindow.close(); });
        std::signal(SIGUSR1, askToClose);
    }
    StartUp::ListenForReadings(mainWindow);
    bool holding = false;
    const int holdMs = qEnvironmentVariableIntValue("ZENTHARI_TEST_HOLD_QUESTIONS_MS", &holding);
    if (holding)
        holdQuestions(holdMs);
    UpdateReminder(QDate::currentDate());
    MessageBox::setAutomaticAnswers(true);
    reportMessages();
    Program::ShowMainWindow(mainWindow);
    // Messages shown later (a link whose browser failed, a reading that could not be opened)
    // are written out as they come.
    auto* reporting = new QTimer(&mainWindow);
    QObject::connect(reporting, &QTimer::timeout, &mainWindow, [] { reportMessages(); });
    reporting->start(100);

    const int status = start.application->exec();
    bool lingering = false;
    const int lingerMs = qEnvironmentVariableIntValue("ZENTHARI_TEST_LINGER_MS", &lingering);
    if (lingering) {
        std::fprintf(stderr, "zenthari ending\n");
        std::fflush(stderr);
        QThread::msleep(static_cast<unsigned long>(lingerMs));
    }
    return status;
}
