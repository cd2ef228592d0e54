#pragma once

#include "ui/shared/ChildScreen.h"

#include <optional>

class LinkLabel;
class NameTextBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The input screen of the Western rising sign finder: a name, a birth date and a two-hour
// birth-time window. It checks the entries; a run is its calculator's, and the entries stay here
// for the result screen's Back.
class frmRisingSignMain : public ChildScreen {
    Q_OBJECT
public:
    // A loaded screen, in its initial state.
    explicit frmRisingSignMain(ScreenHost& host);

signals:
    // The person asked for a run, and the entries are good: the birth date's month and day
    // (from 1) and the birth-time window as the list shows it.
    void proceedRequested(int month, int day, const QString& timeWindow);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QWidget* firstFocus() const override;

private:
    void createControls();
    void createMenus();
    void Form_Load();
    std::optional<QChar> txtName_KeyPress(QChar typed);
    std::optional<QString> txtName_Paste(const QString& text);
    // The run: check the entries, then ask for the run.
    void cmdProceed_Click();
    bool ValidateInput();
    void cmdExit_Click();

    LinkLabel* Label61 = nullptr;
    QGroupBox* fraDetails = nullptr;
    QLabel* Label1 = nullptr;
    NameTextBox* txtName = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* cmbDate = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* cmbMonth = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* cmbYear = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* cmbTime = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* cmdProceed = nullptr;
    QPushButton* cmdExit = nullptr;
    LinkLabel* lblFullBrand = nullptr;
    LinkLabel* lblCoBrand = nullptr;
};
