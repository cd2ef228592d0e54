#pragma once

#include "ui/print/ReportPrinting.h"
#include "ui/shared/ScreenHost.h"

#include "common/Records.h"
#include "core/LagnaInformation.h"

#include <QDialog>
#include <QPointer>
#include <QSize>
#include <QString>

#include <string>

class LinkLabel;
class QPushButton;
class QTextEdit;

// The ascendant report: the lagna sign's facts as a formatted report that can be printed, with
// the buttons that save the reading and print the report. It opens modal in front of the result
// screen, which stays open behind it and comes to the front again when the report closes.
class frmVedicAscendantSave : public QDialog {
    Q_OBJECT
public:
    // A fresh report of a lagna sign's facts, over the host's client area in front of
    // resultScreen; its Save writes the reading.
    frmVedicAscendantSave(ScreenHost& host, QWidget* resultScreen,
                          const zenthari::LagnaRecord& lagna,
                          const zenthari::ReadingRecord& reading);
    ~frmVedicAscendantSave() override;

    // True from the moment the report starts to close.
    bool isClosing() const { return unloaded_; }

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The report's lines hold about this many characters where the client area has room; a
    // shorter screen or window gives them fewer, never fewer than NarrowCharacters.
    static constexpr int ReportCharacters = 95;
    static constexpr int NarrowCharacters = 45;
    // The report shows at least this many of its lines.
    static constexpr int FewestLines = 6;

    // The window's size for report lines of ReportCharacters, and as tall as height allows.
    QSize PreferredSize(int height) const;

    void cmdSave_Click();
    void cmdPrint_Click();
    // Asks where to keep the report as a PDF file and writes it there.
    void cmdSavePdf_Click();
    // Asks where to save the current reading and writes it there.
    void SaveReadingFile();
    // Whether the reading may be saved as a file can keep it: true when the file keeps every
    // character, or when the person agrees to leave out those it cannot keep. A name that would
    // be lost whole is never saved.
    bool MayLoseCharacters();

    void Form_Load(const zenthari::LagnaRecord& lagna);
    void Form_Unload();
    void PlaceOverClientArea();
    void RTB_Change();
    void RTB_MouseEvent();

    ScreenHost& host_;
    QPointer<QWidget> resultScreen_;
    const zenthari::ReadingRecord reading_;
    bool unloaded_ = false;

    QTextEdit* RTB = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSavePdf = nullptr;
    LinkLabel* Label12 = nullptr;
    LinkLabel* Label3 = nullptr;
    LinkLabel* Label14 = nullptr;
};

// Prints the whole report, whatever part of it is selected, as one job at the printing
// destination (ReportPrinting::SetDestination): the default printer unless another is set.
ReportPrinting::Outcome PrintReport(QTextEdit* rtb);

// Writes the whole report, formatted as Print prints it, to the PDF file at path. The file is
// replaced only once the new one is complete. On failure returns false and says why in *error
// (when given).
bool SaveReportAsPdf(QTextEdit* rtb, const QString& path, QString* error);
