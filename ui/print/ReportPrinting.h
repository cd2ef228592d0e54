#pragma once

#include "ui/print/PrintModule.h"

#include <QString>

class QTextDocument;

// Printing through the printing module, which is loaded the first time something is printed
// and stays loaded. The module is looked for in the library folder beside the program's own,
// where the install rules put it (../lib/zenthari/ from the program's bin/, with the system's
// library folder name), or, for a program in its build folder, in that folder's lib/zenthari/.
namespace ReportPrinting {

using Outcome = PrintModule::Outcome;

// Prints the whole document as one job named name: to the PDF file pdfFile when it is not
// empty, else to the default printer. NotLoaded when the module is missing or unusable;
// LoadError() then says why.
Outcome Print(const QTextDocument& document, const QString& name, const QString& pdfFile = {});

// Why the module could not be loaded, for the message to the user.
QString LoadError();

// The places the module is looked for, in order.
QStringList ModuleCandidates();

// Test hook: while set (not null), the module is looked for at this path alone.
void SetModulePathForTests(const QString& path);

} // namespace ReportPrinting
