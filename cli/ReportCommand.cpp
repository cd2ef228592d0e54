#include "cli/ReportCommand.h"

#include "cli/ReadingCommands.h"
#include "cli/Requests.h"
#include "cli/StandardStreams.h"
#include "core/BirthDate.h"
#include "core/Lagna.h"
#include "core/LagnaInformation.h"
#include "io/MonthNames.h"
#include "io/ReadingFileIO.h"
#include "io/TextConversion.h"

#include <array>
#include <optional>
#include <string_view>

namespace zenthari::cli {

namespace {

// The fields the calculator takes from its number lists, with the entries those lists hold.
struct ListField {
    std::string ReadingRecord::*member;
    const char* entries; // "days", as the message names them
    int lowest;
    int highest;
};

// The calculator's lists hold these numbers, written plainly ("5", never "05").
constexpr std::array<ListField, 5> ListFields = {{
    {&ReadingRecord::Day, "days", 1, 31},
    {&ReadingRecord::Year, "years", 1900, 2050},
    {&ReadingRecord::Hour, "hours", 0, 23},
    {&ReadingRecord::Minute, "minutes", 0, 59},
    {&ReadingRecord::Second, "seconds", 0, 59},
}};

// The fields typed into boxes that the calculator will not go without, in the order it asks.
constexpr std::array<std::string ReadingRecord::*, 7> RequiredFields = {
    &ReadingRecord::Name,
    &ReadingRecord::LongitudeDegrees,
    &ReadingRecord::LongitudeMinutes,
    &ReadingRecord::LongitudeSeconds,
    &ReadingRecord::LatitudeDegrees,
    &ReadingRecord::LatitudeMinutes,
    &ReadingRecord::LatitudeSeconds,
};

QString fieldName(std::string ReadingRecord::*member) {
    for (const ReadingField& field : ReadingFieldTable) {
        if (field.member == member)
            return FromCore(field.name);
    }
    return {};
}

// The number a list entry stands for, when text is exactly one of the list's entries.
std::optional<int> listEntry(const QString& text, const ListField& list) {
    const std::optional<long long> value = ParseWholeNumber(text);
    if (!value || *value < list.lowest || *value > list.highest || QString::number(*value) != text)
        return std::nullopt;
    return static_cast<int>(*value);
}

QString escaped(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QStringLiteral("&amp;");
            break;
        case u'<':
            out += QStringLiteral("&lt;");
            break;
        case u'>':
            out += QStringLiteral("&gt;");
            break;
        case u'"':
            out += QStringLiteral("&quot;");
            break;
        case u'\'':
            out += QStringLiteral("&#39;");
            break;
        default:
            // Control characters have no place in a page; a tab is white space like a blank.
            if ((c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7f)
                out += QChar(QChar::ReplacementCharacter);
            else
                out += c;
        }
    }
    return out;
}

QString cssColour(const ReportContent::RunColour& colour) {
    return QStringLiteral("#%1%2%3")
        .arg(colour.red, 2, 16, QLatin1Char('0'))
        .arg(colour.green, 2, 16, QLatin1Char('0'))
        .arg(colour.blue, 2, 16, QLatin1Char('0'));
}

QString fontFamilies() {
    QStringList families;
    for (std::string_view family : ReportContent::FontFamilies)
        families.append(FromCore(family));
    // The browser's own sans-serif face when none of them is there.
    families.append(QStringLiteral("sans-serif"));
    return families.join(QStringLiteral(", "));
}

// The address a link opens: an address that begins with "www." is a web page all the same.
QString linkTarget(std::string_view address) {
    const QString text = FromCore(address);
    if (text.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        return QStringLiteral("http://") + text;
    return text;
}

// A piece of one line of the report: the text of one run between two line breaks.
struct Piece {
    std::string_view text;
    const ReportContent::ReportRun* run;
};

// The report's lines, as its document holds them as paragraphs.
std::vector<std::vector<Piece>> paragraphs(const std::vector<ReportContent::ReportRun>& runs) {
    std::vector<std::vector<Piece>> lines(1);
    for (const ReportContent::ReportRun& run : runs) {
        const std::vector<std::string_view> parts = ReportContent::Lines(run.text);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i > 0)
                lines.emplace_back();
            if (!parts[i].empty())
                lines.back().push_back({parts[i], &run});
        }
    }
    return lines;
}

// One line as HTML: each piece a span in its run's colour and weight; the parts of a piece
// inside a web address are links to it.
QString paragraphHtml(const std::vector<Piece>& pieces) {
    std::string line;
    for (const Piece& piece : pieces)
        line.append(piece.text);
    const std::vector<ReportContent::TextRange> addresses = ReportContent::WebAddresses(line);

    QString html;
    std::size_t offset = 0;
    for (const Piece& piece : pieces) {
        html += QStringLiteral("<span style=\"color:%1%2\">")
                    .arg(cssColour(piece.run->colour),
                         piece.run->bold ? QStringLiteral(";font-weight:bold") : QString());
        const std::size_t end = offset + piece.text.size();
        std::size_t at = offset;
        while (at < end) {
            // The address that holds `at`, or the next one to begin before the piece ends.
            const ReportContent::TextRange* address = nullptr;
            for (const ReportContent::TextRange& range : addresses) {
                if (range.start + range.length > at && range.start < end) {
                    address = &range;
                    break;
                }
            }
            const std::size_t linkStart = address ? std::max(address->start, at) : end;
            if (linkStart > at)
                html += escaped(FromCore(std::string_view(line).substr(at, linkStart - at)));
            if (!address)
                break;
            const std::size_t linkEnd = std::min(address->start + address->length, end);
            html += QStringLiteral("<a href=\"%1\">%2</a>")
                        .arg(escaped(linkTarget(
                                 std::string_view(line).substr(address->start, address->length))),
                             escaped(FromCore(
                                 std::string_view(line).substr(linkStart, linkEnd - linkStart))));
            at = linkEnd;
        }
        html += QStringLiteral("</span>");
        offset = end;
    }
    return html;
}

} // namespace

ReadingReport ReportOfReading(const ReadingRecord& reading, const QString& siteAddress) {
    ReadingReport report;
    const QString monthName = FromCore(reading.Month);
    if (TrimBlanks(reading.Month).empty()) {
        report.error = QStringLiteral("the reading has no Month");
        return report;
    }
    const std::optional<int> month = MonthNames::MonthOfStoredName(monthName);
    if (!month) {
        report.error = QStringLiteral("the reading's Month %1 is not the name of a month in any "
                                      "language the program knows")
                           .arg(QuoteForMessage(monthName));
        return report;
    }
    std::array<int, ListFields.size()> numbers{};
    for (std::size_t i = 0; i < ListFields.size(); ++i) {
        const ListField& list = ListFields[i];
        const QString text = FromCore(reading.*list.member);
        const std::optional<int> entry = listEntry(text, list);
        if (!entry) {
            report.error =
                QStringLiteral("the reading's %1 %2 is not one of the calculator's %3, %4 to %5")
                    .arg(fieldName(list.member), QuoteForMessage(text), QLatin1String(list.entries))
                    .arg(list.lowest)
                    .arg(list.highest);
            return report;
        }
        numbers[i] = *entry;
    }
    // The second is checked like the others, but no part of the sign.
    const int day = numbers[0];
    const int year = numbers[1];
    const int hour = numbers[2];
    const int minute = numbers[3];
    for (const auto member : RequiredFields) {
        if (TrimBlanks(reading.*member).empty()) {
            report.error = QStringLiteral("the reading has no %1, which the calculator needs")
                               .arg(fieldName(member));
            return report;
        }
    }
    if (CheckBirthDate(*month, day, year) != BirthDateCheck::Accepted) {
        report.error = QStringLiteral("the reading's date does not exist: %1 %2, %3")
                           .arg(FromCore(EnglishMonthNames[static_cast<std::size_t>(*month - 1)]))
                           .arg(day)
                           .arg(year);
        return report;
    }
    const SignIndex sign = ComputeLagnaSign(*month, day, hour, minute);
    report.runs =
        ReportContent::BuildReportRuns(LagnaCatalogueEntry(sign), siteAddress.toStdString());
    return report;
}

QByteArray ReportHtml(const std::vector<ReportContent::ReportRun>& runs) {
    const QString title = escaped(FromCore(ReportContent::Title));
    QString html = QStringLiteral("<!DOCTYPE html>\n"
                                  "<html lang=\"en\">\n"
                                  "<head>\n"
                                  "<meta charset=\"utf-8\"/>\n"
                                  "<title>%1</title>\n"
                                  "</head>\n"
                                  "<body style=\"background:#ffffff;color:#000000\">\n")
                       .arg(title);
    // The report's font and size.
    html += QStringLiteral("<div style=\"%1\">\n")
                .arg(escaped(QStringLiteral("font-family:%1;font-size:%2pt")
                                 .arg(fontFamilies())
                                 .arg(ReportContent::FontPointSize)));
    for (const std::vector<Piece>& line : paragraphs(runs)) {
        // Each line keeps its blanks and wraps as the window wraps it; an empty line keeps its
        // height, as an empty paragraph does in the window. (Kept to the lines: the line breaks
        // between them in the page are no part of the report.)
        html += QStringLiteral("<p style=\"margin:0;min-height:1.2em;white-space:pre-wrap\">") +
                paragraphHtml(line) + QStringLiteral("</p>\n");
    }
    html += QStringLiteral("</div>\n</body>\n</html>\n");
    return html.toUtf8();
}

QByteArray ReportText(const std::vector<ReportContent::ReportRun>& runs) {
    const std::string text = ReportContent::PlainText(runs);
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

int RunReport(const QString& source, ReportFormat format, QIODevice& input, QIODevice& out,
              QString& errors) {
    ReadingRecord reading;
    if (source == QLatin1String("-")) {
        const QByteArray json = ReadAtMost(input, MaxReadingJsonBytes);
        if (json.size() > MaxReadingJsonBytes) {
            errors = QStringLiteral("the reading on standard input is larger than %1 bytes")
                         .arg(MaxReadingJsonBytes);
            return 2;
        }
        if (QByteArrayView(json).trimmed().isEmpty()) {
            errors = QStringLiteral("no reading on standard input (a JSON object with the 15 "
                                    "fields that zenthari-cli reading read prints)");
            return 2;
        }
        const ReadingFromJson parsed = ParseReadingJson(json);
        if (!parsed.reading) {
            errors = parsed.error;
            return 2;
        }
        reading = *parsed.reading;
    } else {
        QString why;
        const std::optional<ReadingRecord> fromFile =
            ReadingFileIO::TryReadReadingFile(source, &why);
        if (!fromFile) {
            errors = QStringLiteral("cannot read %1: %2").arg(source, why);
            return 2;
        }
        reading = *fromFile;
    }

    const ReadingReport report =
        ReportOfReading(reading, QStringLiteral(ZENTHARI_PRODUCT_SITE_BASE));
    if (!report.error.isEmpty()) {
        errors = report.error + QStringLiteral("; the program would not calculate it, so it has "
                                               "no report");
        return 2;
    }
    const QByteArray bytes =
        format == ReportFormat::Html ? ReportHtml(report.runs) : ReportText(report.runs);
    if (out.write(bytes) != bytes.size()) {
        errors = QStringLiteral("could not write the report: %1").arg(out.errorString());
        return 2;
    }
    return 0;
}

} // namespace zenthari::cli
