#pragma once

#include "ui/print/PrintModule.h"

#include <QString>
#include <QStringList>

class QTextDocument;

// Printing through the printing module, which is loaded the first time something is printed
// and stays loaded. The module is looked for in the library folder beside the program's own,
// where the install rules put it (../lib/zenthari/ from the program's bin/, with the system's
// library folder name), or, for a program in its build folder, in that folder's lib/zenthari/.
namespace ReportPrinting {

using Outcome = PrintModule::Outcome;

// Where printed documents go: the system's default printer, or a PDF file; and the places the
// printing module is looked for, in order.
struct Destination {
    QString pdfFile;          // empty: the default printer
    QStringList modulePlaces; // empty: ModuleCandidates()
};

// Sends every document printed from now on to destination; returns the destination before.
// Until this is called, documents go to the default printer through the module found where the
// program looks for it.
Destination SetDestination(Destination destination);

// Prints the whole document as one job named name, at the destination. NotLoaded when the
// module is missing or unusable; LoadError() then says why.
Outcome Print(const QTextDocument& document, const QString& name);

// Why the module could not be loaded, for the message to the user.
QString LoadError();

// The places the program looks for the module, in order.
QStringList ModuleCandidates();

} // namespace ReportPrinting
