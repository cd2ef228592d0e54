// Print pressed on the report reaches the default printer. It needs a print server with a default
// queue, so it runs only when the print script has set one up (ZENTHARI_E2E_PRINT=1).
#include "app/frmMDI.h"
#include "core/LagnaInformation.h"
#include "tests/support/TestSupport.h"
#include "ui/vedic/frmVedicAscendantSave.h"

#include <QPrinterInfo>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

class ReportPrintDefaultTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printGoesToDefaultPrinter();
};

// Skipping here, in initTestCase, skips every test function in this class, so the print check
// never runs without the print server that the script starts.
void ReportPrintDefaultTest::initTestCase() {
    TestSupport::isolate();
    if (qEnvironmentVariable("ZENTHARI_E2E_PRINT") != QLatin1String("1"))
        QSKIP("runs inside tests/scripts/test_report_cups.sh, which starts a print server");
}

void ReportPrintDefaultTest::printGoesToDefaultPrinter() {
    const QString queue = qEnvironmentVariable("ZENTHARI_E2E_QUEUE");
    // Guards the premise: the queue named by the script must already be the system default before
    // Print is pressed.
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), queue);

    frmMDI main;
    main.resize(1000, 800);
    main.show();
    zenthari::modLagnaInformation::FillLagnaInformation("Thula");
    VedicCalculator* vedic = main.calculator<VedicCalculator>();
    // The report is built from the result shown, so a sign's result must be on screen before
    // OpenReport.
    vedic->ShowResult(zenthari::modLagnaInformation::LagnaInformation, zenthari::CurrentReading);
    vedic->OpenReport();
    frmVedicAscendantSave* report = TestSupport::vedicReport();
    QVERIFY(report);
    QVERIFY(QTest::qWaitForWindowExposed(report));
    // A snapshot of the view's HTML, so the comparison after Print shows printing left the
    // report's text and formatting untouched.
    const QString before = control<QTextEdit>(report, "RTB")->toHtml();

    QTest::mouseClick(control<QPushButton>(report, "cmdPrint"), Qt::LeftButton);

    QCOMPARE(control<QTextEdit>(report, "RTB")->toHtml(), before);
    // Print must leave the report open, not close it.
    QVERIFY(report->isVisible());
    report->close();
}

QTEST_MAIN(ReportPrintDefaultTest)
#include "tst_report_print_default.moc"
