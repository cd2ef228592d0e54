// The report screen driven as a user does: opening it, the clipboard, the links, printing,
// saving the reading and closing it again.
#include "app/frmMDI.h"
#include "common/ReadingFile.h"
#include "common/Records.h"
#include "core/LagnaInformation.h"
#include "core/ReportContent.h"
#include "core/SignCatalogue.h"
#include "io/DesktopRecentFiles.h"
#include "io/RecentReadings.h"
#include "tests/support/TestSupport.h"
#include "ui/shared/ChildScreen.h"
#include "ui/shared/FileDialog.h"
#include "ui/shared/MessageBox.h"
#include "ui/shared/Promotions.h"
#include "ui/shared/modHelp.h"
#include "ui/vedic/frmVedicAscendantResult.h"
#include "ui/vedic/frmVedicAscendantSave.h"
#include "ui/vedic/modRTB.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using namespace zenthari;
using ReportContent::ValueColour;

namespace {

QString ReportPlainText(const zenthari::LagnaRecord& lagna) {
    QString text = QString::fromStdString(ReportContent::JoinRuns(
        ReportContent::BuildReportRuns(lagna, modHelp::ProductSiteBase().toStdString())));
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The words of a text, for comparing a printout whose lines wrap differently.
QStringList Words(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The text of a PDF file, or of one of its pages (counted from 1).
QString PdfText(const QString& path, int page = 0) {
    QStringList arguments = {QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    // Ligatures such as "fi" come back as one character; spell them out.
    return QString::fromUtf8(pdftotext.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC);
}

// The number of pages of a PDF file, as pdfinfo reads it; 0 when it cannot.
int PdfPages(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0)
        return 0;
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                   QRegularExpression::MultilineOption);
    return pages.match(QString::fromUtf8(pdfinfo.readAllStandardOutput())).captured(1).toInt();
}

// Where in words every word of expected appears in order; empty when all do.
QString FirstMissingInOrder(const QStringList& expected, const QStringList& words) {
    qsizetype at = 0;
    for (const QString& word : expected) {
        while (at < words.size() && words[at] != word)
            ++at;
        if (at == words.size())
            return word;
        ++at;
    }
    return {};
}

// The title of a sign's report, as its PDF file and print job carry it.
QString ReportTitle(const QString& vedicName) {
    for (std::size_t sign = 0; sign < VedicSignNames.size(); ++sign) {
        if (QLatin1String(VedicSignNames[sign].data(), qsizetype(VedicSignNames[sign].size())) ==
            vedicName)
            return QStringLiteral("Vedic Ascendant reading: %1 (%2)")
                .arg(vedicName, QLatin1String(EnglishSignNames[sign].data(),
                                              qsizetype(EnglishSignNames[sign].size())));
    }
    return {};
}

// A field of a PDF file's information, as pdfinfo reads it.
QString PdfInfo(const QString& path, const QString& field) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"),
                  {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0)
        return {};
    const QRegularExpression line(QStringLiteral("^%1:\\s+(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(QString::fromUtf8(pdfinfo.readAllStandardOutput())).captured(1).trimmed();
}

// The report's headings, as they stand on paper.
const QStringList Headings = {"Common:",       "Sign Characteristics:", "Physique And Looks:",
                              "Human Nature:", "Career And Finance:",   "Love And Compatibility:",
                              "Health:",       "Lucky For....Rashi:"};

// Every page of a PDF file of the report ends with its footer "Page N of M" and has no heading
// as its last line above it; the file's title is title; the person's name and birth data are
// nowhere in it.
void CheckPages(const QString& pdf, const QString& title) {
    const int pages = PdfPages(pdf);
    QVERIFY(pages >= 1);
    QCOMPARE(PdfInfo(pdf, QStringLiteral("Title")), title);
    for (int page = 1; page <= pages; ++page) {
        QStringList lines = PdfText(pdf, page).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines.takeLast().trimmed(), QStringLiteral("Page %1 of %2").arg(page).arg(pages));
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        QVERIFY2(!Headings.contains(lines.last().trimmed()), qPrintable(lines.last()));
    }
    const QString text = PdfText(pdf);
    for (const char* personal : {"Asha", "Verma", "1984", "October"})
        QVERIFY2(!text.contains(QLatin1String(personal)), personal);
}

ReadingRecord SampleReading() {
    ReadingRecord reading;
    reading.Name = "Asha Verma";
    reading.Month = "October";
    reading.Day = "2";
    reading.Year = "1984";
    reading.Hour = "14";
    reading.Minute = "35";
    reading.Second = "0";
    reading.LongitudeDegrees = "77";
    reading.LongitudeMinutes = "12";
    reading.LongitudeSeconds = "30";
    reading.LongitudeDirection = "East";
    reading.LatitudeDegrees = "28";
    reading.LatitudeMinutes = "36";
    reading.LatitudeSeconds = "50";
    reading.LatitudeDirection = "North";
    return reading;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class ReportScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensFreshReportInFrontOfResult();
    void clipboardOfOthersIsKept();
    void mouseOverViewEmptiesClipboard_data();
    void mouseOverViewEmptiesClipboard();
    void creditAddressesAreLinks();
    void clickElsewhereOpensNothing();
    void longLinkTextIsReadOnlyUpToTheLimit();
    void promotionalLabels_data();
    void promotionalLabels();
    void saveAndPrintLeaveReportUnchanged();
    void printedPdfHoldsWholeReport_data();
    void printedPdfHoldsWholeReport();
    void printWithoutPrinterSaysSo();
    void savedPdfHoldsWholeReport_data();
    void savedPdfHoldsWholeReport();
    void failedPdfSaveKeepsOldFileAndTellsUser();
    void printWithoutItsModuleSaysSo_data();
    void printWithoutItsModuleSaysSo();
    void saveAsksBeforeLosingCharacters_data();
    void saveAsksBeforeLosingCharacters();
    void headingsStayWithTheirText();
    void reportWindowGrowsWithTheScreen_data();
    void reportWindowGrowsWithTheScreen();
    void saveWritesReadingFile();
    void cancelledSaveWritesNothing();
    void failedSaveKeepsOldFileAndTellsUser_data();
    void failedSaveKeepsOldFileAndTellsUser();
    void closingBringsResultScreenBack();
    void calculatorButtonsCloseReport();

private:
    // Shows the last reading on a fresh result screen.
    void showResult();
    frmVedicAscendantSave* openReport();
    QPoint pointOf(frmVedicAscendantSave* report, int position);

    frmMDI* main_ = nullptr;
    QPointer<ChildScreen> result_;
    QPointer<QLineEdit> resultField_;
    QString shownText_;
    QTemporaryDir dir_;
};

void ReportScreenTest::initTestCase() {
    TestSupport::isolate();
    QVERIFY(dir_.isValid());
    main_ = new frmMDI;
    main_->resize(1100, 900);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
}

void ReportScreenTest::init() {
    // A path left queued by a failed test must not answer the next test's dialog.
    while (FileDialog::hasQueuedFileName())
        FileDialog::getSaveFileName(nullptr, {});
    MessageBox::clearShownMessages();
    modLagnaInformation::FillLagnaInformation("Thula");
    CurrentReading = SampleReading();
    showResult();
}

void ReportScreenTest::showResult() {
    // The result screen the report opens in front of, with a fact shown on it: the last reading
    // and the facts of its sign, as a calculation leaves them.
    main_->calculator<VedicCalculator>()->ShowResult(modLagnaInformation::LagnaInformation,
                                                     CurrentReading);
    result_ = TestSupport::vedicResult();
    QVERIFY(result_);
    resultField_ = nullptr;
    for (QLineEdit* box : result_->findChildren<QLineEdit*>()) {
        if (!resultField_ && !box->text().isEmpty())
            resultField_ = box;
    }
    QVERIFY(resultField_);
    shownText_ = resultField_->text();
}

void ReportScreenTest::cleanup() {
    ReportPrinting::SetDestination({});
    if (auto* report = TestSupport::vedicReport())
        report->close();
    if (result_)
        result_->unloadScreen();
    QTRY_VERIFY(!TestSupport::vedicReport());
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

frmVedicAscendantSave* ReportScreenTest::openReport() {
    main_->calculator<VedicCalculator>()->OpenReport();
    frmVedicAscendantSave* report = TestSupport::vedicReport();
    if (!report || !QTest::qWaitForWindowActive(report))
        return nullptr;
    // Keys go to the report, as they do for a user who sees it in front.
    for (int i = 0; i < 50 && QApplication::activeWindow() != report; ++i)
        QTest::qWait(20);
    if (QApplication::activeWindow() != report)
        return nullptr;
    return report;
}

// The point in the view's viewport where the character at position is, scrolled into view.
QPoint ReportScreenTest::pointOf(frmVedicAscendantSave* report, int position) {
    QTextCursor cursor(control<QTextEdit>(report, "RTB")->document());
    cursor.setPosition(position);
    control<QTextEdit>(report, "RTB")->setTextCursor(cursor);
    control<QTextEdit>(report, "RTB")->ensureCursorVisible();
    QCoreApplication::processEvents();
    const QRect before = control<QTextEdit>(report, "RTB")->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect after = control<QTextEdit>(report, "RTB")->cursorRect(cursor);
    // Between the two edges of the character, on its line.
    return QPoint((before.left() + after.left()) / 2, before.center().y());
}

void ReportScreenTest::opensFreshReportInFrontOfResult() {
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    QCOMPARE(report->objectName(), QStringLiteral("frmVedicAscendantSave"));
    QCOMPARE(report->windowTitle(), QStringLiteral("ZT Vedic Ascendant"));
    QVERIFY(report->isModal());
    QVERIFY(report->isVisible());
    QCOMPARE(QApplication::activeModalWidget(), report);
    QVERIFY(control<QTextEdit>(report, "RTB")->isReadOnly());
    QVERIFY(control<QTextEdit>(report, "RTB")->textInteractionFlags() & Qt::TextSelectableByMouse);
    // A screen reader announces the view as the report.
    QCOMPARE(QAccessible::queryAccessibleInterface(control<QTextEdit>(report, "RTB"))
                 ->text(QAccessible::Name),
             QStringLiteral("Vedic Ascendant report"));
    QCOMPARE(control<QPushButton>(report, "cmdSave")->text(), QStringLiteral("&Save"));
    QCOMPARE(control<QPushButton>(report, "cmdPrint")->text(), QStringLiteral("&Print"));
    QCOMPARE(control<QTextEdit>(report, "RTB")->font().pointSizeF(), 9.75);
    QCOMPARE(control<QTextEdit>(report, "RTB")->font().families().value(0),
             QStringLiteral("Verdana"));

    // Placed like the calculator screens: at the top of the client area, centred across it.
    QWidget* area = main_->clientArea()->viewport();
    const QPoint areaTopLeft = area->mapToGlobal(QPoint(0, 0));
    QCOMPARE(report->frameGeometry().top(), areaTopLeft.y());
    QVERIFY(qAbs(report->frameGeometry().center().x() - (areaTopLeft.x() + area->width() / 2)) <=
            1);

    // The text is the report of the current sign, runs in their colours and weights.
    QCOMPARE(control<QTextEdit>(report, "RTB")->toPlainText(),
             ReportPlainText(modLagnaInformation::LagnaInformation));
    QTextDocument* document = control<QTextEdit>(report, "RTB")->document();
    struct Probe {
        QString text;
        QColor colour;
        bool bold;
    };
    const QList<Probe> probes = {
        {QStringLiteral("Common: "), QColor(128, 0, 128), true},
        {QStringLiteral("Rulling Planet / Lord: "), QColor(0, 128, 128), false},
        {QStringLiteral("The Balance"), QColor(0, 0, 0), false},
        {QStringLiteral("Lucky For....Rashi: "), QColor(128, 0, 128), true},
        {QStringLiteral("Report Generated By "), QColor(0, 0, 0), false}};
    for (const Probe& probe : probes) {
        const QTextCursor found = document->find(probe.text);
        QVERIFY2(!found.isNull(), qPrintable(probe.text));
        QTextCursor inside(document);
        inside.setPosition(found.selectionStart() + 1);
        const QTextCharFormat format = inside.charFormat();
        QCOMPARE(format.foreground().color(), probe.colour);
        QCOMPARE(format.fontWeight() == QFont::Bold, probe.bold);
    }

    // The result screen stays open behind it, unchanged; a later opening is built afresh.
    QVERIFY(result_->isScreenVisible());
    QCOMPARE(resultField_->text(), shownText_);
    report->close();
    QTRY_VERIFY(!TestSupport::vedicReport());
    modLagnaInformation::FillLagnaInformation("Meena");
    showResult();
    frmVedicAscendantSave* again = openReport();
    QVERIFY(again);
    QCOMPARE(control<QTextEdit>(again, "RTB")->toPlainText(),
             ReportPlainText(LagnaCatalogueEntry(11)));
    QVERIFY(!control<QTextEdit>(again, "RTB")->toPlainText().contains(QStringLiteral("Thula")));
}

void ReportScreenTest::clipboardOfOthersIsKept() {
    // A link copied in the browser stays on the clipboard: the report is built, the mouse moves
    // over it and clicks in it, and it is printed.
    const QString link = QStringLiteral("https://example.org/a-link-copied-in-the-browser");
    QGuiApplication::clipboard()->setText(link);
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    QWidget* viewport = control<QTextEdit>(report, "RTB")->viewport();
    QTest::mouseMove(viewport, QPoint(20, 20));
    QTest::mouseMove(viewport, QPoint(40, 30));
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(40, 30));
    QCOMPARE(QGuiApplication::clipboard()->text(), link);

    // Text copied out of the report leaves it as soon as the mouse moves over the report, and
    // the next opening of a report takes it off too.
    control<QTextEdit>(report, "RTB")->selectAll();
    control<QTextEdit>(report, "RTB")->copy();
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Common:")));
    report->close();
    QTRY_VERIFY(!TestSupport::vedicReport());
    QVERIFY(openReport());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());
}

void ReportScreenTest::mouseOverViewEmptiesClipboard_data() {
    QTest::addColumn<int>("eventType");
    QTest::newRow("move") << int(QEvent::MouseMove);
    QTest::newRow("press") << int(QEvent::MouseButtonPress);
    QTest::newRow("release") << int(QEvent::MouseButtonRelease);
    QTest::newRow("double click") << int(QEvent::MouseButtonDblClick);
}

void ReportScreenTest::mouseOverViewEmptiesClipboard() {
    QFETCH(int, eventType);
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    UrlRecorder recorder;
    QWidget* viewport = control<QTextEdit>(report, "RTB")->viewport();
    const QPoint point(20, 20);

    // Text copied out of the report is gone as soon as the mouse touches the view.
    control<QTextEdit>(report, "RTB")->selectAll();
    control<QTextEdit>(report, "RTB")->copy();
    QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    // A plain move, without a button held, is seen too.
    const Qt::MouseButton button = eventType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons =
        eventType == QEvent::MouseButtonRelease || eventType == QEvent::MouseMove ? Qt::NoButton
                                                                                  : Qt::LeftButton;
    QMouseEvent event(QEvent::Type(eventType), point, viewport->mapToGlobal(point), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), QString());
    QVERIFY(recorder.urls.isEmpty());
}

void ReportScreenTest::creditAddressesAreLinks() {
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    QTextDocument* document = control<QTextEdit>(report, "RTB")->document();
    const QString credit = QStringLiteral("Report Generated By ") + modHelp::ProductSiteBase();

    int credits = 0;
    for (QTextCursor found = document->find(credit); !found.isNull();
         found = document->find(credit, found)) {
        ++credits;
        UrlRecorder recorder;
        const int address = found.selectionEnd() - int(modHelp::ProductSiteBase().size());
        // The middle of the address, and its very first character.
        for (int position : {address + int(modHelp::ProductSiteBase().size()) / 2, address}) {
            const QPoint point = pointOf(report, position);
            QCOMPARE(control<QTextEdit>(report, "RTB")->anchorAt(point),
                     modHelp::ProductSiteBase());
            QTest::mouseClick(control<QTextEdit>(report, "RTB")->viewport(), Qt::LeftButton, {},
                              point);
        }
        QCOMPARE(recorder.addresses(),
                 QStringList({modHelp::ProductSiteBase(), modHelp::ProductSiteBase()}));
        // The right button opens nothing.
        recorder.urls.clear();
        QTest::mouseClick(control<QTextEdit>(report, "RTB")->viewport(), Qt::RightButton, {},
                          pointOf(report, address + 3));
        QVERIFY(recorder.urls.isEmpty());
    }
    QCOMPARE(credits, 8);
}

void ReportScreenTest::clickElsewhereOpensNothing() {
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    QTextDocument* document = control<QTextEdit>(report, "RTB")->document();
    UrlRecorder recorder;
    for (const QString& text :
         {QStringLiteral("Common: "), QStringLiteral("The Balance"),
          QStringLiteral("Report Generated By "), QStringLiteral("Lucky For....Rashi: ")}) {
        const QTextCursor found = document->find(text);
        QVERIFY(!found.isNull());
        const QPoint point = pointOf(report, found.selectionStart() + 2);
        QVERIFY(control<QTextEdit>(report, "RTB")->anchorAt(point).isEmpty());
        QTest::mouseClick(control<QTextEdit>(report, "RTB")->viewport(), Qt::LeftButton, {}, point);
    }
    // Beyond the end of the text, below the last line.
    QTest::mouseClick(control<QTextEdit>(report, "RTB")->viewport(), Qt::LeftButton, {},
                      QPoint(control<QTextEdit>(report, "RTB")->viewport()->width() - 5,
                             control<QTextEdit>(report, "RTB")->viewport()->height() - 3));
    QVERIFY(recorder.urls.isEmpty());
}

void ReportScreenTest::longLinkTextIsReadOnlyUpToTheLimit() {
    QWidget window;
    auto* view = new QTextEdit(&window);
    modRTB::ReportLinkHandler* handler = modRTB::EnableReportLinks(view, &window);
    QVERIFY(handler);
    const QString longAddress =
        QStringLiteral("https://www.site.example/") + QString(3000, QLatin1Char('a'));
    const QString shortAddress = QStringLiteral("www.site.example/page");
    modRTB::AppendReportRuns(view, {{"Read ", {}, false},
                                    {(longAddress + QStringLiteral(" and ") + shortAddress +
                                      QStringLiteral(", then\r\nmore"))
                                         .toStdString(),
                                     {},
                                     false}});
    const int longStart = int(QStringLiteral("Read ").size());
    const int shortStart = longStart + int(longAddress.size() + 5);

    QCOMPARE(handler->LinkTextAt(longStart + 2000), longAddress.left(modRTB::MaxLinkTextLength));
    QCOMPARE(handler->LinkTextAt(longStart), longAddress.left(modRTB::MaxLinkTextLength));
    // A trailing comma is not part of the address; the plain words around it are no link.
    QCOMPARE(handler->LinkTextAt(shortStart + 4), shortAddress);
    QCOMPARE(handler->LinkTextAt(shortStart + int(shortAddress.size())), QString());
    QCOMPARE(handler->LinkTextAt(1), QString());
    QCOMPARE(handler->LinkTextAt(-1), QString());
    QCOMPARE(handler->LinkTextAt(view->document()->characterCount() + 10), QString());
}

void ReportScreenTest::promotionalLabels_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("page");
    QTest::newRow("Label12") << "Label12"
                             << "fully-branded";
    QTest::newRow("Label3") << "Label3"
                            << "home-page";
    QTest::newRow("Label14") << "Label14"
                             << "home-page";
}

void ReportScreenTest::promotionalLabels() {
    QFETCH(QString, label);
    QFETCH(QString, page);
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    auto* link = report->findChild<QLabel*>(label);
    QVERIFY(link);
    QVERIFY(!link->text().isEmpty());
    // The whole offer shows, not just its first line.
    QVERIFY(link->isVisible());
    QVERIFY(link->height() >= link->heightForWidth(link->width()));
    if (label == QLatin1String("Label3"))
        QCOMPARE(link->text(), Promotions::VisitSiteNow());
    if (label == QLatin1String("Label12"))
        QCOMPARE(link->text(), Promotions::FullBrandOffer());
    if (label == QLatin1String("Label14"))
        QVERIFY(link->text().contains(modHelp::ProductSiteName()));
    UrlRecorder recorder;
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(recorder.addresses(), QStringList{TestSupport::pageAddress(page)});
    QVERIFY(TestSupport::vedicReport());
}

void ReportScreenTest::saveAndPrintLeaveReportUnchanged() {
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    const QString before = control<QTextEdit>(report, "RTB")->toHtml();
    const QString pdf = dir_.filePath(QStringLiteral("unchanged.pdf"));
    ReportPrinting::SetDestination({pdf, {}});

    FileDialog::setNextFileName(dir_.filePath(QStringLiteral("unchanged.ved")));
    QTest::mouseClick(control<QPushButton>(report, "cmdSave"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(report, "cmdPrint"), Qt::LeftButton);
    QVERIFY(QFileInfo(pdf).size() > 0);
    QCOMPARE(control<QTextEdit>(report, "RTB")->toHtml(), before);
    QFile::remove(pdf);
    QTest::mouseClick(control<QPushButton>(report, "cmdPrint"), Qt::LeftButton);
    QVERIFY(QFileInfo(pdf).size() > 0);
    QFile::remove(pdf);
    QTest::keyClick(report, Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(QFileInfo(pdf).size() > 0);
    QCOMPARE(control<QTextEdit>(report, "RTB")->toHtml(), before);
    QVERIFY(MessageBox::shownMessages().isEmpty());
    QCOMPARE(TestSupport::vedicReport(), report);
    QVERIFY(report->isVisible());
}

void ReportScreenTest::printedPdfHoldsWholeReport_data() {
    QTest::addColumn<QString>("vedicName");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectLength");
    QTest::newRow("Thula, nothing selected") << "Thula" << 0 << 0;
    QTest::newRow("Thula, middle selected") << "Thula" << 300 << 200;
    QTest::newRow("Vrischika, start selected") << "Vrischika" << 0 << 40;
}

void ReportScreenTest::printedPdfHoldsWholeReport() {
    QFETCH(QString, vedicName);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    modLagnaInformation::FillLagnaInformation(vedicName.toStdString());
    showResult();
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    if (selectLength > 0) {
        QTextCursor cursor(control<QTextEdit>(report, "RTB")->document());
        cursor.setPosition(selectFrom);
        cursor.setPosition(selectFrom + selectLength, QTextCursor::KeepAnchor);
        control<QTextEdit>(report, "RTB")->setTextCursor(cursor);
        QVERIFY(control<QTextEdit>(report, "RTB")->textCursor().hasSelection());
    }

    const QString pdf = dir_.filePath(vedicName + QString::number(selectLength) + ".pdf");
    ReportPrinting::SetDestination({pdf, {}});
    QCOMPARE(PrintReport(control<QTextEdit>(report, "RTB")), ReportPrinting::Outcome::Printed);
    ReportPrinting::SetDestination({});
    QVERIFY(!control<QTextEdit>(report, "RTB")->textCursor().hasSelection());

    const QStringList printed = Words(PdfText(pdf));
    QVERIFY2(!printed.isEmpty(), "pdftotext read nothing");
    const QStringList expected = Words(ReportPlainText(modLagnaInformation::LagnaInformation));
    const QString missing = FirstMissingInOrder(expected, printed);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not printed in order: ") + missing));
    // Each credit line is printed once: nothing is doubled or left out.
    QCOMPARE(printed.count(QStringLiteral("Generated")), 8);
    CheckPages(pdf, ReportTitle(vedicName));
}

void ReportScreenTest::printWithoutPrinterSaysSo() {
    // No print server can be reached, so there is no default printer: Print says so, and what
    // to do, instead of doing nothing; the report stays as it was.
    qputenv("CUPS_SERVER", dir_.filePath(QStringLiteral("no-such-socket")).toLocal8Bit());
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    const QString before = control<QTextEdit>(report, "RTB")->toHtml();
    QTest::mouseClick(report->findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
    qunsetenv("CUPS_SERVER");
    QCOMPARE(control<QTextEdit>(report, "RTB")->toHtml(), before);
    QCOMPARE(MessageBox::shownMessages().size(), 1);
    const MessageBox::Shown shown = MessageBox::shownMessages().constFirst();
    QCOMPARE(shown.text, QStringLiteral("No printer is set up, so the report was not printed. Set "
                                        "up a printer in your desktop's printer settings and "
                                        "press Print again, or keep the report as a PDF file "
                                        "with \"Save as PDF\"."));
    QCOMPARE(shown.icon, MessageBox::Icon::Warning);
    QCOMPARE(shown.title, QStringLiteral("Zenthari"));
    QVERIFY(report->isVisible());
}

void ReportScreenTest::savedPdfHoldsWholeReport_data() {
    QTest::addColumn<QString>("vedicName");
    QTest::addColumn<int>("selectLength");
    QTest::newRow("Thula") << "Thula" << 0;
    QTest::newRow("Vrischika, part selected") << "Vrischika" << 120;
}

// "Save as PDF" keeps the report as Print prints it: every page, the whole report in order,
// whatever part of it is selected.
void ReportScreenTest::savedPdfHoldsWholeReport() {
    QFETCH(QString, vedicName);
    QFETCH(int, selectLength);
    modLagnaInformation::FillLagnaInformation(vedicName.toStdString());
    showResult();
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    auto* view = report->findChild<QTextEdit*>(QStringLiteral("RTB"));
    QVERIFY(view);
    if (selectLength > 0) {
        QTextCursor cursor(view->document());
        cursor.setPosition(200);
        cursor.setPosition(200 + selectLength, QTextCursor::KeepAnchor);
        view->setTextCursor(cursor);
    }
    const QString before = view->toHtml();
    const QString pdf = dir_.filePath(vedicName + QStringLiteral(" report.pdf"));
    FileDialog::setNextFileName(pdf);
    auto* button = report->findChild<QPushButton*>(QStringLiteral("cmdSavePdf"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Save as P&DF"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!FileDialog::hasQueuedFileName());
    const FileDialog::Options options = FileDialog::lastOptions();
    QCOMPARE(options.title, QStringLiteral("Save the Report as PDF"));
    QCOMPARE(options.filter, QStringLiteral("PDF files (*.pdf)"));
    QCOMPARE(options.defaultSuffix, QStringLiteral("pdf"));
    QVERIFY(MessageBox::shownMessages().isEmpty());
    QCOMPARE(view->toHtml(), before);
    QVERIFY(report->isVisible());

    const int pages = PdfPages(pdf);
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    const QStringList saved = Words(PdfText(pdf));
    const QString missing =
        FirstMissingInOrder(Words(ReportPlainText(modLagnaInformation::LagnaInformation)), saved);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not saved in order: ") + missing));
    QCOMPARE(saved.count(QStringLiteral("Generated")), 8);
    // The sign's name heads the report, and the last page ends with the last credit line over
    // its footer, as a printed page does.
    QVERIFY(Words(PdfText(pdf, 1)).contains(vedicName));
    const QStringList lastPage = Words(PdfText(pdf, pages));
    const QString count = QString::number(pages);
    QCOMPARE(lastPage.mid(lastPage.size() - 6),
             (QStringList{QStringLiteral("By"), modHelp::ProductSiteBase(), QStringLiteral("Page"),
                          count, QStringLiteral("of"), count}));
    CheckPages(pdf, ReportTitle(vedicName));
    // A file name may say whose reading it is; the report never does.
    QCOMPARE(options.fileName, QStringLiteral("Asha Verma - Vedic Ascendant reading.pdf"));
    QVERIFY(QFileInfo(options.folder).isDir());
    // No leftover beside the file.
    QCOMPARE(QDir(dir_.path()).entryList({vedicName + QStringLiteral(" report*")}, QDir::Files),
             QStringList{QFileInfo(pdf).fileName()});
}

void ReportScreenTest::failedPdfSaveKeepsOldFileAndTellsUser() {
    // A full disk stops the write part way: the file saved before stays as it was.
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    const QString target = dir_.filePath(QStringLiteral("older.pdf"));
    const QByteArray oldBytes("an older report");
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(oldBytes);
    }
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 2000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    FileDialog::setNextFileName(target);
    QTest::mouseClick(report->findChild<QPushButton*>(QStringLiteral("cmdSavePdf")),
                      Qt::LeftButton);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);

    QCOMPARE(MessageBox::shownMessages().size(), 1);
    const MessageBox::Shown shown = MessageBox::shownMessages().constFirst();
    QVERIFY2(shown.text.startsWith(QStringLiteral("The report could not be saved to %1: ")
                                       .arg(QDir::toNativeSeparators(target))),
             qPrintable(shown.text));
    QCOMPARE(shown.icon, MessageBox::Icon::Critical);
    QCOMPARE(ReadAll(target), oldBytes);
    QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("older*")}, QDir::Files),
             QStringList{QStringLiteral("older.pdf")});
    QVERIFY(report->isVisible());
}

void ReportScreenTest::printWithoutItsModuleSaysSo_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("saying");
    QTest::newRow("missing") << QStringLiteral("lib/zenthari/libzenthari_print.so")
                             << QStringLiteral("is missing");
    QTest::newRow("not a library")
        << QStringLiteral("damaged/libzenthari_print.so") << QStringLiteral("libzenthari_print.so");
}

void ReportScreenTest::printWithoutItsModuleSaysSo() {
    // A damaged install: the printing module is not where the program looks for it, or is no
    // library at all. Print says why it cannot print; the report stays as it was.
    QFETCH(QString, module);
    QFETCH(QString, saying);
    const QString path = dir_.filePath(module);
    if (module.startsWith(QStringLiteral("damaged/"))) {
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("damaged")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a library");
    }
    const QString pdf = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
    ReportPrinting::SetDestination({pdf, {path}});
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    const QString before = control<QTextEdit>(report, "RTB")->toHtml();
    QTest::mouseClick(control<QPushButton>(report, "cmdPrint"), Qt::LeftButton);
    ReportPrinting::SetDestination({pdf, {}});

    QCOMPARE(MessageBox::shownMessages().size(), 1);
    const MessageBox::Shown shown = MessageBox::shownMessages().constFirst();
    QCOMPARE(shown.icon, MessageBox::Icon::Critical);
    QVERIFY2(shown.text.startsWith(QStringLiteral("The report could not be printed: ")),
             qPrintable(shown.text));
    QVERIFY2(shown.text.contains(saying), qPrintable(shown.text));
    QVERIFY(!QFileInfo::exists(pdf));
    QCOMPARE(control<QTextEdit>(report, "RTB")->toHtml(), before);
    QVERIFY(report->isVisible());

    // With the module back where it belongs, Print prints.
    MessageBox::clearShownMessages();
    QTest::mouseClick(control<QPushButton>(report, "cmdPrint"), Qt::LeftButton);
    ReportPrinting::SetDestination({});
    QVERIFY(MessageBox::shownMessages().isEmpty());
    QVERIFY(QFileInfo(pdf).size() > 0);
}

// Each row: the name of the reading, the answer to the question (when one is asked), whether
// a question is asked, and the name the saved file holds (null: nothing is written).
void ReportScreenTest::saveAsksBeforeLosingCharacters_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QString>("saved");
    const QString juergen = QStringLiteral("J\u00fcrgen M\u00fcller-S\u00f8nderg\u00e5rd");
    QTest::newRow("every letter kept") << QStringLiteral("Ren\u00e9e \u00c6sa") << true << false
                                       << QStringLiteral("Ren\u00e9e \u00c6sa");
    QTest::newRow("letters lost, No") << juergen << false << true << QString();
    QTest::newRow("letters lost, Yes")
        << juergen << true << true << QStringLiteral("Jrgen Mller-Sndergård");
    QTest::newRow("a name of which nothing is kept")
        << QStringLiteral("\u5c71\u7530 \u592a\u90ce") << true << false << QString();
}

void ReportScreenTest::saveAsksBeforeLosingCharacters() {
    QFETCH(QString, name);
    QFETCH(bool, answerYes);
    QFETCH(bool, asks);
    QFETCH(QString, saved);
    CurrentReading.Name = name.toStdString();
    showResult();
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    const QString before = control<QTextEdit>(report, "RTB")->toHtml();
    const QString path = dir_.filePath(QStringLiteral("question.ved"));
    QFile::remove(path);
    FileDialog::setNextFileName(path);
    if (asks)
        MessageBox::setNextAnswer(answerYes ? MessageBox::Answer::Yes : MessageBox::Answer::No);
    QTest::mouseClick(control<QPushButton>(report, "cmdSave"), Qt::LeftButton);

    const QList<MessageBox::Shown>& shown = MessageBox::shownMessages();
    if (asks) {
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].icon, MessageBox::Icon::Question);
        QCOMPARE(shown[0].buttons, MessageBox::Buttons::YesNoDefaultNo);
        QCOMPARE(shown[0].text,
                 QStringLiteral("A reading file cannot keep every character of this reading.\n\n"
                                "Name: \u00fc, \u00f8 would be left out, so \"%1\" would be saved "
                                "as \"Jrgen Mller-Sndergård\".\n\nSave the reading without these "
                                "characters?")
                     .arg(name));
    } else if (saved.isNull()) {
        // Never saved without its name: no question, only why, and what to do.
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].icon, MessageBox::Icon::Warning);
        QCOMPARE(shown[0].buttons, MessageBox::Buttons::Ok);
        QVERIFY(shown[0].text.contains(QStringLiteral("cannot keep any of the characters of the "
                                                      "name \"%1\"")
                                           .arg(name)));
        QVERIFY(shown[0].text.contains(QStringLiteral("Latin letters")));
    } else {
        QVERIFY(shown.isEmpty());
    }
    // No (or a name that cannot be kept) returns to the report: the dialog is not even shown.
    QCOMPARE(FileDialog::hasQueuedFileName(), saved.isNull());
    if (saved.isNull()) {
        QVERIFY(!QFileInfo::exists(path));
    } else {
        const QByteArray bytes = ReadAll(path);
        const std::optional<ReadingRecord> back =
            DecodeReadingFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        QVERIFY(back);
        QCOMPARE(QString::fromStdString(back->Name), saved);
        QCOMPARE(back->Month, SampleReading().Month);
    }
    QCOMPARE(TestSupport::vedicReport(), report);
    QVERIFY(report->isVisible());
    QCOMPARE(control<QTextEdit>(report, "RTB")->toHtml(), before);
}

// A heading that would end a page goes to the next one with its text; one that fits with its
// first line stays where it is.
void ReportScreenTest::headingsStayWithTheirText() {
    QTextEdit view;
    QTextDocument* document = view.document();
    const auto fill = [&](int fillers) {
        view.clear();
        std::vector<ReportContent::ReportRun> runs;
        for (int i = 1; i <= fillers; ++i)
            runs.push_back({"Filler " + std::to_string(i) + "\r\n", ValueColour});
        runs.push_back({"Health: \r\n", ReportContent::HeadingColour, true, true});
        runs.push_back({"Health: ", ReportContent::LabelColour});
        runs.push_back({"Kept with its heading.\r\n", ValueColour});
        for (int i = 1; i <= 5; ++i)
            runs.push_back({"After " + std::to_string(i) + "\r\n", ValueColour});
        modRTB::AppendReportRuns(&view, runs);
        document->setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Headings"));
    };
    const auto pageLines = [](const QString& pdf, int page) {
        QStringList lines;
        for (const QString& line : PdfText(pdf, page).split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line.trimmed();
        if (!lines.isEmpty())
            lines.removeLast(); // the footer
        return lines;
    };
    // How many lines a page holds: the fillers of a long document that land on page one.
    const QString pdf = dir_.filePath(QStringLiteral("headings.pdf"));
    fill(300);
    QVERIFY(SaveReportAsPdf(&view, pdf, nullptr));
    const qsizetype perPage = pageLines(pdf, 1).size();
    QVERIFY2(perPage > 20, qPrintable(QString::number(perPage)));

    // One filler fewer than a page: the heading would stand last on page one.
    fill(int(perPage) - 1);
    QVERIFY(SaveReportAsPdf(&view, pdf, nullptr));
    QStringList first = pageLines(pdf, 1);
    QCOMPARE(first.last(), QStringLiteral("Filler %1").arg(perPage - 1));
    QCOMPARE(
        pageLines(pdf, 2).mid(0, 2),
        (QStringList{QStringLiteral("Health:"), QStringLiteral("Health: Kept with its heading.")}));
    // Two fewer: heading and text both fit on page one.
    fill(int(perPage) - 2);
    QVERIFY(SaveReportAsPdf(&view, pdf, nullptr));
    first = pageLines(pdf, 1);
    QCOMPARE(
        first.mid(first.size() - 2),
        (QStringList{QStringLiteral("Health:"), QStringLiteral("Health: Kept with its heading.")}));
    QCOMPARE(PdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Headings"));
}

// The report window is as wide as lines of some 95 characters need and as tall as the client
// area, whatever the screen; its buttons stand below the report, never over it.
void ReportScreenTest::reportWindowGrowsWithTheScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1024x600") << QSize(1024, 600);
}

void ReportScreenTest::reportWindowGrowsWithTheScreen() {
    QFETCH(QSize, screen);
    const QSize before = main_->size();
    main_->setMinimumSize(0, 0);
    main_->resize(screen.width(), screen.height() - 30);
    QTRY_COMPARE(main_->size(), QSize(screen.width(), screen.height() - 30));
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    auto* view = control<QTextEdit>(report, "RTB");
    const int characters = view->viewport()->width() / view->fontMetrics().averageCharWidth();
    QVERIFY2(characters >= 90 && characters <= 100, qPrintable(QString::number(characters)));

    const QWidget* area = main_->clientArea()->viewport();
    const QRect room(area->mapToGlobal(QPoint(0, 0)), area->size());
    QVERIFY2(room.contains(report->frameGeometry()),
             qPrintable(QStringLiteral("%1 in %2")
                            .arg(QVariant(report->frameGeometry()).toString(),
                                 QVariant(room).toString())));
    QVERIFY(report->frameGeometry().height() >= room.height() * 9 / 10);
    QVERIFY(view->height() >= 6 * view->fontMetrics().lineSpacing());
    const QRect reportArea(view->mapTo(report, QPoint(0, 0)), view->size());
    for (const char* name : {"cmdSave", "cmdPrint", "cmdSavePdf"}) {
        auto* button = control<QPushButton>(report, QLatin1String(name));
        const QRect at(button->mapTo(report, QPoint(0, 0)), button->size());
        QVERIFY2(button->isVisible() && report->rect().contains(at), name);
        QVERIFY2(!at.intersects(reportArea), name);
        QVERIFY2(at.top() >= reportArea.bottom(), name);
    }
    report->close();
    main_->resize(before);
}

void ReportScreenTest::saveWritesReadingFile() {
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    const QString path = dir_.filePath(QStringLiteral("reading.ved"));
    QFile::remove(path);
    FileDialog::setNextFileName(path);
    // The button's access key; the button answers it with a short animated click.
    QTest::keyClick(report, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(QFileInfo::exists(path));

    const FileDialog::Options options = FileDialog::lastOptions();
    QCOMPARE(options.title, QStringLiteral("Save Your Vedic Ascendant Details"));
    QCOMPARE(options.filter, QStringLiteral("Rich Text Format (*.ved)"));
    QCOMPARE(options.defaultSuffix, QStringLiteral("ved"));
    QVERIFY(options.fileName.isEmpty());
    // A saved reading is one of the recent readings, here and on the desktop, and the next
    // reading dialog starts in its folder.
    QCOMPARE(RecentReadings::Readings().value(0), path);
    QCOMPARE(RecentReadings::Folder(), dir_.path());
    QVERIFY(ReadAll(DesktopRecentFiles::ListPath())
                .contains("href=\"" + DesktopRecentFiles::FileUri(path) + "\""));

    const QByteArray bytes = ReadAll(path);
    QCOMPARE(bytes.count("\r\n"), 15);
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\r'), 15);
    QCOMPARE(bytes.count('\n'), 15);
    QVERIFY(!bytes.contains("Asha"));
    QVERIFY(DecodeReadingFile(std::string_view(bytes.constData(), std::size_t(bytes.size()))) ==
            SampleReading());
    QVERIFY(MessageBox::shownMessages().isEmpty());
    QVERIFY(report->isVisible());

    // A later report saved over the file replaces it with the reading then current.
    report->close();
    CurrentReading.Name = "Ravi";
    showResult();
    report = openReport();
    QVERIFY(report);
    FileDialog::setNextFileName(path);
    QTest::mouseClick(control<QPushButton>(report, "cmdSave"), Qt::LeftButton);
    const QByteArray again = ReadAll(path);
    QCOMPARE(
        DecodeReadingFile(std::string_view(again.constData(), std::size_t(again.size())))->Name,
        std::string("Ravi"));
    QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("reading.ved*")}, QDir::Files),
             QStringList{QStringLiteral("reading.ved")});
}

void ReportScreenTest::cancelledSaveWritesNothing() {
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    FileDialog::setNextFileName(QString());
    QTest::mouseClick(control<QPushButton>(report, "cmdSave"), Qt::LeftButton);
    QVERIFY(!FileDialog::hasQueuedFileName());
    QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    QVERIFY(MessageBox::shownMessages().isEmpty());
    QVERIFY(report->isVisible());
}

void ReportScreenTest::failedSaveKeepsOldFileAndTellsUser_data() {
    QTest::addColumn<QString>("how");
    // A full disk: the file size limit stops the write part way, even for root.
    QTest::newRow("disk full") << "size-limit";
    // The folder cannot be made: its path runs through a file.
    QTest::newRow("folder is a file") << "through-file";
    // The chosen name is a folder.
    QTest::newRow("name is a folder") << "folder";
}

void ReportScreenTest::failedSaveKeepsOldFileAndTellsUser() {
    QFETCH(QString, how);
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    const QByteArray oldBytes("an older reading\r\n");
    QString target;
    if (how == QLatin1String("size-limit")) {
        target = dir_.filePath(QStringLiteral("full.ved"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(oldBytes);
        old.close();
    } else if (how == QLatin1String("through-file")) {
        target = dir_.filePath(QStringLiteral("plain-file/reading.ved"));
        QFile file(dir_.filePath(QStringLiteral("plain-file")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(oldBytes);
        file.close();
    } else {
        target = dir_.filePath(QStringLiteral("a-folder.ved"));
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("a-folder.ved")));
    }
    const QStringList entriesBefore =
        QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    rlimit saved{};
    if (how == QLatin1String("size-limit")) {
        std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 20;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    FileDialog::setNextFileName(target);
    QTest::mouseClick(control<QPushButton>(report, "cmdSave"), Qt::LeftButton);
    if (how == QLatin1String("size-limit"))
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);

    QCOMPARE(MessageBox::shownMessages().size(), 1);
    const MessageBox::Shown shown = MessageBox::shownMessages().constFirst();
    QCOMPARE(shown.icon, MessageBox::Icon::Critical);
    QCOMPARE(shown.buttons, MessageBox::Buttons::Ok);
    QCOMPARE(shown.title, QStringLiteral("Zenthari"));
    QVERIFY2(shown.text.startsWith(QStringLiteral("The reading could not be saved to ") +
                                   QDir::toNativeSeparators(target) + QStringLiteral(": ")),
             qPrintable(shown.text));
    QVERIFY(shown.text.size() >
            QStringLiteral("The reading could not be saved to : ").size() + target.size());

    if (how == QLatin1String("size-limit"))
        QCOMPARE(ReadAll(target), oldBytes);
    // No half-written file or leftover is left behind.
    QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entriesBefore);
    QVERIFY(report->isVisible());
    QCOMPARE(TestSupport::vedicReport(), report);

    QDir(dir_.filePath(QStringLiteral("a-folder.ved"))).removeRecursively();
    QFile::remove(dir_.filePath(QStringLiteral("plain-file")));
    QFile::remove(dir_.filePath(QStringLiteral("full.ved")));
}

void ReportScreenTest::closingBringsResultScreenBack() {
    // Another screen lies over the result screen while the report is open.
    auto* other = new ChildScreen(*main_, QStringLiteral("frmOther"), QStringLiteral("Other"));
    other->setCentralWidget(new QLineEdit(other));
    other->showScreen();
    frmVedicAscendantSave* report = openReport();
    QVERIFY(report);
    QCOMPARE(main_->clientArea()->activeSubWindow(), other->subWindow());

    resultField_->setCursorPosition(2);
    QTest::keyClick(report, Qt::Key_Escape);
    QTRY_VERIFY(!TestSupport::vedicReport());
    QTRY_COMPARE(main_->clientArea()->activeSubWindow(), result_->subWindow());
    QVERIFY(result_->isScreenVisible());
    QCOMPARE(resultField_->text(), shownText_);
    QVERIFY(!QApplication::activeModalWidget());

    // The same through the window's close control.
    main_->clientArea()->setActiveSubWindow(other->subWindow());
    QPointer<frmVedicAscendantSave> second = openReport();
    QVERIFY(second);
    QVERIFY(second->close());
    QTRY_VERIFY(!second);
    QCOMPARE(main_->clientArea()->activeSubWindow(), result_->subWindow());
    other->unloadScreen();
}

void ReportScreenTest::calculatorButtonsCloseReport() {
    QPointer<frmVedicAscendantSave> report = openReport();
    QVERIFY(report);
    main_->CloseCalculatorScreens();
    QTRY_VERIFY(!report);
    QVERIFY(!TestSupport::vedicReport());
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(ReportScreenTest)
#include "tst_report_screen.moc"
