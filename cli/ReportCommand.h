#pragma once

#include "common/Records.h"
#include "core/ReportContent.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <vector>

namespace zenthari::cli {

// The report of a reading, as the program shows it once the reading is opened and calculated,
// or why the program would not calculate the reading (then `runs` is empty).
struct ReadingReport {
    std::vector<ReportContent::ReportRun> runs;
    QString error;
};

// The reading's lagna sign found as the ascendant calculator finds it when the reading is opened:
// the month by its name in any language (as a saved reading keeps it), the day, year, hour,
// minute and second as entries of the calculator's lists, a name and all six coordinate parts
// present, and a date that exists. The report is that sign's, with the site's address in its
// credit lines.
ReadingReport ReportOfReading(const ReadingRecord& reading, const QString& siteAddress);

// The report as a self-contained HTML page: one paragraph per line of the report, each run in
// its colour and weight, web addresses as links; every text is escaped.
QByteArray ReportHtml(const std::vector<ReportContent::ReportRun>& runs);

// The report's plain text, exactly as the program's report document gives it (UTF-8).
QByteArray ReportText(const std::vector<ReportContent::ReportRun>& runs);

enum class ReportFormat { Text, Html };

// The `report SOURCE` command: SOURCE is a saved reading file, or "-" for the reading as a JSON
// object (the form `reading read` prints) read from `input`. Messages go to `errors`; the
// result is the exit status (0 done, 2 refused or failed).
int RunReport(const QString& source, ReportFormat format, QIODevice& input, QIODevice& out,
              QString& errors);

} // namespace zenthari::cli
