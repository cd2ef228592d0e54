#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

namespace zenthari::cli {

// Where the readable form shows a field; JSON always holds every field.
enum class Readable {
    Line,     // a line of its own ("Ruling planet: Mars"), or a paragraph for a long text
    Headline, // only as part of the answer's headline ("Lagna: Vrishabha (Taurus)")
    Details,  // a line of its own when the details are asked for: a value behind the answer
};

// One named value of an answer. Long texts are printed as paragraphs in the readable form.
struct AnswerField {
    QString name;
    QJsonValue value; // a string or a whole number
    bool isLongText = false;
    Readable readable = Readable::Line;
};

// The answer to one request: its fields in a fixed, meaningful order, or an error message.
struct Answer {
    QList<AnswerField> fields;
    QString error;
    // The readable form's first line: what was asked, answered ("Rising sign: Scorpio"); empty
    // when the first field says it already.
    QString headline;

    bool ok() const { return error.isEmpty(); }
    static Answer failure(QString message);
};

// The answer as a JSON object; a failed answer is {"error": message}.
QJsonObject ToJsonObject(const Answer& answer);

// The answer as one line of compact JSON, keys in the answer's order, without a line end.
// Text is written as UTF-8; quotes, backslashes and control characters are escaped.
void AppendJsonLine(const Answer& answer, QByteArray& out);
QByteArray ToJsonLine(const Answer& answer);

// "RulingPlanet" -> "Ruling planet", "LagnaMinuteCount" -> "Lagna minute count".
QString ReadableLabel(const QString& fieldName);

// The headline, then "Label: value" lines for the short values, then each long text under its
// label as a paragraph. The values behind the answer (Readable::Details) are shown only when
// `details` is set.
QString ToReadableText(const Answer& answer, bool details = false);

} // namespace zenthari::cli
