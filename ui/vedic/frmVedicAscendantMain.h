#pragma once

#include "ui/shared/ChildScreen.h"

#include "common/Records.h"
#include "ui/vedic/AscendantInput.h"

#include <array>
#include <optional>

class LinkLabel;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The input screen of the Vedic ascendant finder: name, birth date and time, birth place and its
// coordinates. It checks the entries; calculating them, and opening a saved reading, are its
// calculator's.
class frmVedicAscendantMain : public ChildScreen {
    Q_OBJECT
public:
    // A loaded screen, in its initial state.
    explicit frmVedicAscendantMain(ScreenHost& host);

    // Checks the entries: says what is wrong and sends the focus where the person mends it, or
    // gives the entries as they stand when they may be calculated.
    std::optional<AscendantInput::Entries> CheckedEntries();
    // Puts a reading into the controls; lists keep their selection when no entry matches. A
    // month that the list does not hold is looked for in every language; false when it is
    // found in none (the month list then keeps its selection).
    bool ShowReading(const zenthari::ReadingRecord& reading);
    // Puts a reading saved in the file called fileName into the controls, as ShowReading does.
    // When its month cannot be read, the person is told so and chooses the month; false then,
    // since the reading must not be calculated with another month.
    bool ShowSavedReading(const zenthari::ReadingRecord& reading, const QString& fileName);

signals:
    // The person asked for the ascendant, and the entries may be calculated.
    void calculateRequested(const AscendantInput::Entries& entries);
    // The person asked to open a saved reading.
    void openRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QWidget* firstFocus() const override;

private:
    // Find the ascendant: check the entries, and ask for them to be calculated.
    void cmdCalculate_Click();
    void mnuCalculate_Click();
    // Look up the birth place's latitude and longitude on the web.
    void cmdBrowser_Click();
    // Open a saved reading and calculate it.
    void cmdOpen_Click();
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
