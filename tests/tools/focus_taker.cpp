// Another program's window, for the Wayland test: it opens, takes the focus as a newly opened
// window does, and stays until it is ended. Its application id is "focus-taker", so that the
// compositor's window list tells it apart from Zenthari.
//
//   focus_taker        (run by tests/scripts/test_wayland.sh)
#include <QApplication>
#include <QLineEdit>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("focus-taker"));
    QLineEdit window;
    window.setWindowTitle(QStringLiteral("Another program"));
    window.setText(QStringLiteral("Another program has the focus"));
    window.resize(400, 120);
    window.show();
    return app.exec();
}
