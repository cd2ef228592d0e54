#pragma once

#include "common/Records.h"
#include "core/LagnaInformation.h"
#include "ui/shared/Calculator.h"
#include "ui/shared/ChildScreen.h"

#include <QPointer>

namespace AscendantInput {
struct Entries;
}
class frmVedicAscendantMain;
class frmVedicAscendantResult;
class frmVedicAscendantSave;
class ScreenHost;

// The Vedic ascendant finder: its input screen, its result screen and the report that Save
// opens. It carries the reading from the entries to the result and on to the report, and opens
// saved readings.
class VedicCalculator : public Calculator {
    Q_OBJECT
public:
    VedicCalculator(ScreenHost& host, QObject* parent);

    Offer offer() const override;
    ChildScreen* ShowInput() override;
    // The input screen, then the result screen, then the report.
    void CloseScreens() override;
    bool OpensReadings() const override { return true; }
    QString ChooseReadingFile(QWidget* parent) override;
    // What opening does once a file is chosen: the name's ending is checked, the file read into
    // the input screen and the ascendant found.
    void OpenReading(const QString& path) override;

    // The screens and the report while they are open, otherwise null.
    frmVedicAscendantMain* input() const;
    frmVedicAscendantResult* result() const;
    frmVedicAscendantSave* report() const;

    // Finds the lagna sign of entries that passed the input screen's checks, and shows it
    // (ShowResult).
    void Calculate(const AscendantInput::Entries& entries);
    // Records a reading and the facts of its lagna sign as the program's last reading, and shows
    // them on a fresh result screen, in the input screen's place when that is open. Save on the
    // result screen opens their report.
    void ShowResult(const zenthari::LagnaRecord& lagna, const zenthari::ReadingRecord& reading);
    // Opens a fresh report of the result's facts, modal, in front of the result screen, which
    // comes to the front again when the report closes.
    void OpenReport();

private:
    frmVedicAscendantMain* inputScreen();
    void Back();
    void ChooseAndOpenReading();

    ScreenHost& host_;
    ScreenSlot<frmVedicAscendantMain> input_;
    ScreenSlot<frmVedicAscendantResult> result_;
    QPointer<frmVedicAscendantSave> report_;
    // What the result screen shows, for its report.
    zenthari::LagnaRecord lagna_;
    zenthari::ReadingRecord reading_;
};
