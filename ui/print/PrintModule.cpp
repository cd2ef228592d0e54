/*
 * The printing module's entry point: it sets up a high-resolution printer that writes a PDF to the
 * file named or else aims at the default printer, names the job, and has ReportPages lay out and
 * paint the document, answering with a PrintModule::Outcome as a plain int.
 */
#include "ui/print/PrintModule.h"
#include "ui/print/ReportPages.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QString>
#include <QTextDocument>

extern "C" Q_DECL_EXPORT int zenthari_print_document_v1(const QTextDocument* document,
                                                        const QString* name,
                                                        const QString* pdfFile) {
    using PrintModule::Outcome;
    QPrinter printer(QPrinter::HighResolution);
    if (!pdfFile->isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*pdfFile);
    } else {
        // The default printer is checked before isValid, so a system without one answers NoPrinter
        // rather than Unusable.
        if (QPrinterInfo::defaultPrinter().isNull())
            return int(Outcome::NoPrinter);
        if (!printer.isValid())
            return int(Outcome::Unusable);
    }
    printer.setDocName(*name);
    ReportPages::Paint(*document, printer);
    return int(Outcome::Printed);
}

// The loader looks the function up by this name.
static_assert(sizeof PrintModule::FunctionName == sizeof "zenthari_print_document_v1");
