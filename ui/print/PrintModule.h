#pragma once

// The printing module's one entry point, shared by the module and the program that loads it.
// Printing is a module of its own, loaded when the first report is printed: Qt's print support
// and the print system's libraries it brings would otherwise be loaded, at a cost of some
// milliseconds, by every start of the program, most of which never print.
//
// The function's name carries the version of this interface, so that a module of another
// version is never called with arguments it does not expect.

class QString;
class QTextDocument;

namespace PrintModule {

enum class Outcome : int {
    Printed = 0,
    NoPrinter = 1, // the system has no default printer
    Unusable = 2,  // the default printer cannot be used
    NotLoaded = 3  // the module could not be loaded (only the loader gives this)
};

// Prints the whole document as one job named name: to the PDF file pdfFile when it is not
// empty, else to the system's default printer.
using PrintFunction = int (*)(const QTextDocument* document, const QString* name,
                              const QString* pdfFile);

inline constexpr char FunctionName[] = "zenthari_print_document_v1";

} // namespace PrintModule
