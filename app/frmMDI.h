#pragma once

#include "ui/shared/ScreenHost.h"

#include <QByteArray>
#include <QList>
#include <QMainWindow>

class Calculator;
class ChildScreen;
class LinkLabel;
class ReadingQueue;
class QAction;
class QFrame;
class QLabel;
class QDragEnterEvent;
class QDropEvent;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QWidget;

// The main window: a multiple-document container whose client area hosts the calculator screens
// and, while none is open, the welcome panel that offers them. It owns the program's life:
// closing it, however that comes about, closes every other window and ends the program.
class frmMDI : public QMainWindow, public ScreenHost {
    Q_OBJECT
public:
    explicit frmMDI(QWidget* parent = nullptr);
    ~frmMDI() override;

    // Shows the window maximized, as the program starts. Un-maximized it keeps a size and place
    // that fit the available area of its screen, frame and title bar included, so that it can be
    // moved and resized.
    void ShowMaximizedOnScreen();

    QMdiArea* clientArea() const override { return mdiArea_; }
    QWidget* hostWindow() override { return this; }
    void ShowAboutBox(QWidget* owner) override;

    // The calculators the window offers, in the order of their welcome buttons and captions.
    const QList<Calculator*>& calculators() const { return calculators_; }
    // The first of them that is a Kind, or null.
    template <typename Kind> Kind* calculator() const {
        for (Calculator* each : calculators_) {
            if (auto* found = qobject_cast<Kind*>(each))
                return found;
        }
        return nullptr;
    }
    // Closes every calculator screen, hides the welcome panel and shows the calculator's fresh
    // input screen, which it returns.
    ChildScreen* OpenCalculator(Calculator& calculator);
    // Opens a saved reading in the calculator that keeps readings, as its "Open Previously Saved
    // Reading" does once the file is chosen.
    void OpenSavedReading(const QString& path);
    // Closes whatever the calculators have open, each calculator in the order of the list and
    // its screens in its own order.
    void CloseCalculatorScreens();

    // Opens a saved reading that came from outside (the command line, a later start): brings
    // this window to the front and opens it as OpenSavedReading does. While a modal window (a
    // message, the report, a dialog) or a pop-up is open, the reading waits until it is closed,
    // so that nothing the user is busy with vanishes under their hands; readings that come
    // meanwhile wait behind it and are opened in turn. Once the window is closing, readings are
    // no longer taken.
    void OpenReading(const QString& path);
    // Opens a reading that a later start handed over, as OpenReading does, and comes forward
    // for it with the activation token the later start had (ComeForward).
    void OpenHandedOverReading(const QString& path, const QByteArray& activationToken);
    // Whether one more reading from outside can wait its turn.
    bool hasRoomForReadings() const;
    // Restores the window if it is minimized, raises it and makes it the active window.
    void BringToFront();
    // Comes to the front for a later start: this window comes up and the window the person has
    // to deal with first (an open message or dialog, else this one) takes the focus. On Wayland
    // a program may take the focus only with an activation token from the desktop: with the
    // start's token it does; without one this window asks for attention instead (the desktop
    // marks it, as it does on X11 where the focus may not be taken).
    void ComeForward(const QByteArray& activationToken);

    void ShowWelcomePanel() override;
    void HideWelcomePanel() override;
    bool isWelcomePanelVisible() const;
    void ScreensChanged() override;

    // The calculator screen the user works in: the current one of the client area, or else the
    // one on top; null when none is shown. Its menus stand in this window's menu bar, and its
    // access keys go before this window's own.
    ChildScreen* currentScreen() const;

signals:
    // A reading from outside has been opened (OpenReading), whatever it then showed.
    void readingOpened(const QString& path);
    // The window has closed, and every other window with it: the program ends.
    void ended();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Saved readings dropped on the window are opened in turn, as readings from outside are.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void MDIForm_Load();
    void createChoiceBand(QWidget* parent);
    void createBannerBand(QWidget* parent);
    void createWelcomePanel();
    void createBottomBand(QWidget* parent);
    void createMenus();

    void cmdSelectOption_Click(Calculator& calculator);
    // A caption of the welcome panel: an offer opens its calculator.
    void lblCaption_Click(Calculator* offered);
    void lblCaption_MouseMove(LinkLabel* caption, bool offer);
    void picMain_MouseMove();
    void Picture6_Click();
    void lblQuorvelBanner_Click();
    void Label7_Click();
    void cmdMdiExit_Click();
    void mnuExit_Click();
    // Asks for a saved reading and opens it as a reading from outside (OpenReading).
    void mnuOpenReading_Click();

    // The calculator that opens saved readings, or null.
    Calculator* readingsCalculator() const;

    QList<Calculator*> calculators_;
    QMdiArea* mdiArea_ = nullptr;
    QList<QAction*> ownMenuItems_;
    // Readings from outside that wait for the way to clear.
    ReadingQueue* readings_ = nullptr;

    // Choice band
    QWidget* Picture1 = nullptr;
    QFrame* picButtonContainer = nullptr;
    // A button for each calculator.
    QList<QPushButton*> cmdSelectOption;
    // Banner band
    QWidget* Picture6 = nullptr;
    LinkLabel* lblQuorvelBanner = nullptr;
    // Welcome panel
    QWidget* picMain = nullptr;
    // The welcome, then a caption offering each calculator.
    QList<LinkLabel*> lblCaption;
    // Bottom band
    QWidget* PicCoBrand = nullptr;
    QPushButton* cmdMdiExit = nullptr;
    LinkLabel* Label7 = nullptr;
};
