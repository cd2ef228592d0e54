#pragma once

class QPagedPaintDevice;
class QTextDocument;

// The report on paper: page after page with margins of 2 cm, every heading on the page of the
// line after it (a heading never stands alone at the foot of a page), and "Page N of M" at the
// foot of every page. Printing and Save as PDF both lay the report out here, so that a PDF
// shows what a printer prints.
namespace ReportPages {

// Paints the whole document on device, from its first page; the document itself is not
// changed. Returns the number of pages painted, 0 when the device cannot be painted on.
int Paint(const QTextDocument& document, QPagedPaintDevice& device);

} // namespace ReportPages
