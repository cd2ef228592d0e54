#pragma once

#include "ui/shared/ChildScreen.h"

#include "common/Records.h"
#include "ui/vedic/AscendantInput.h"

#include <array>

class LinkLabel;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The input screen of the Vedic ascendant finder: name, birth date and time, birth place and its
// coordinates. It checks the entries, records the reading, and opens the result screen.
class frmVedicAscendantMain : public ChildScreen {
    Q_OBJECT
public:
    // The screen, created and loaded on first use (and again after it has been closed).
    static frmVedicAscendantMain* instance(ScreenHost& host);
    // The screen if it is loaded, otherwise null.
    static frmVedicAscendantMain* existing();

    // What opening does once a file is chosen: the name's ending is checked, the file read
    // into the controls and the ascendant found. A file handed to the program on its command
    // line goes the same way.
    void OpenChosenReadingFile(const QString& path);
    // Asks which saved reading to open, starting in the folder of readings; empty when the
    // person cancels.
    static QString ChooseReadingFile(QWidget* parent);
    // Puts a reading into the controls; lists keep their selection when no entry matches. A
    // month that the list does not hold is looked for in every language; false when it is
    // found in none (the month list then keeps its selection).
    bool ShowReading(const zenthari::ReadingRecord& reading);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QWidget* firstFocus() const override;

private:
    explicit frmVedicAscendantMain(ScreenHost& host);
    // Find the ascendant: check the entries, record the reading, compute the sign and show the
    // result screen.
    void cmdCalculate_Click();
    void mnuCalculate_Click();
    // Look up the birth place's latitude and longitude on the web.
    void cmdBrowser_Click();
    // Open a saved reading and calculate it.
    void cmdOpen_Click();
    void OpenReadingFile();
    // The entries as they stand.
    AscendantInput::Entries CurrentEntries() const;
    void Form_Load();
    void createControls();
    void createMenus();
    QLineEdit* coordinateBox(QWidget* parent, const QString& objectName,
                             const QString& accessibleName);
    // The six coordinate boxes share one filter: digits and Backspace only.
    bool CoordinateBox_KeyPress(QKeyEvent* event);
    void RefuseNonDigit();
    // Says what is wrong and sends the focus where the user mends it.
    void ShowProblem(AscendantInput::Problem problem);

    // The control of each field of the reading, in the order of ReadingFieldTable.
    std::array<QWidget*, zenthari::ReadingFieldCount> fieldControls_{};

    QLabel* Label1 = nullptr;
    QLineEdit* txtName = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cboMonth = nullptr;
    QComboBox* cboDate = nullptr;
    QComboBox* cboYear = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* cboHH = nullptr;
    QComboBox* cboMM = nullptr;
    QComboBox* cboSS = nullptr;
    QLabel* Label54 = nullptr;
    QLineEdit* txtMCity = nullptr;
    QLabel* Label55 = nullptr;
    QLineEdit* txtMState = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* txtMCountry = nullptr;
    QPushButton* cmdBrowser = nullptr;
    QGroupBox* fraLongitude = nullptr;
    QLineEdit* txtLonD = nullptr;
    QLineEdit* txtLonM = nullptr;
    QLineEdit* txtLonS = nullptr;
    std::array<QRadioButton*, 2> optLong{};
    QGroupBox* fraLatitude = nullptr;
    QLineEdit* txtLatD = nullptr;
    QLineEdit* txtLatM = nullptr;
    QLineEdit* txtLatS = nullptr;
    std::array<QRadioButton*, 2> optLat{};
    QPushButton* cmdCalculate = nullptr;
    QPushButton* cmdOpen = nullptr;
    QLabel* picMain = nullptr;
    QWidget* fraFullBrand = nullptr;
    LinkLabel* lblFullBrand = nullptr;
    LinkLabel* lblCoBrand = nullptr;
};
