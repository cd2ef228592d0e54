/*
 * Turns an Answer into its outward forms: a QJsonObject, one compact JSON line built byte by byte,
 * or readable text. The JSON line is written by hand so that keys follow the answer's field order;
 * a QJsonObject keeps its keys sorted. AppendJsonLine uses appendJsonString and appendJsonValue
 * for each key and value, and ToJsonLine wraps it. In both JSON forms a failed answer becomes a
 * single error entry, and its fields are left out.
 */
#include "cli/Answer.h"

namespace zenthari::cli {

// Fields and headline stay empty; only the non-empty error makes ok() return false.
Answer Answer::failure(QString message) {
    Answer answer;
    answer.error = std::move(message);
    return answer;
}

QJsonObject ToJsonObject(const Answer& answer) {
    QJsonObject object;
    if (!answer.ok()) {
        object.insert(QStringLiteral("error"), answer.error);
        return object;
    }
    // QJsonObject::insert replaces an existing key, so if two fields share a name, only the last
    // value is kept.
    for (const AnswerField& field : answer.fields)
        object.insert(field.name, field.value);
    return object;
}

namespace {

void appendJsonString(const QString& text, QByteArray& out) {
    static constexpr char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    out.append('"');
    // The text is escaped byte by byte in its UTF-8 form. Bytes of multibyte sequences are all
    // 0x80 or above, so they reach the default branch and are copied unchanged.
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (byte < 0x20) {
                out.append("\\u00");
                out.append(hex[byte >> 4]);
                out.append(hex[byte & 0xF]);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
}

void appendJsonValue(const QJsonValue& value, QByteArray& out) {
    // Numbers are written through toInteger, matching AnswerField's whole-number values. Arrays,
    // objects, null and undefined all come out as null.
    if (value.isString())
        appendJsonString(value.toString(), out);
    else if (value.isDouble())
        out.append(QByteArray::number(value.toInteger()));
    else if (value.isBool())
        out.append(value.toBool() ? "true" : "false");
    else
        out.append("null");
}

} // namespace

void AppendJsonLine(const Answer& answer, QByteArray& out) {
    out.append('{');
    if (!answer.ok()) {
        appendJsonString(QStringLiteral("error"), out);
        out.append(':');
        appendJsonString(answer.error, out);
    } else {
        // first keeps a comma out before the first key, so an answer with no fields gives {}.
        bool first = true;
        for (const AnswerField& field : answer.fields) {
            if (!first)
                out.append(',');
            first = false;
            appendJsonString(field.name, out);
            out.append(':');
            appendJsonValue(field.value, out);
        }
    }
    out.append('}');
}

QByteArray ToJsonLine(const Answer& answer) {
    QByteArray out;
    AppendJsonLine(answer, out);
    return out;
}

// Each upper-case letter after the first becomes a blank plus its lower-case form. A run of
// capitals splits letter by letter, so "UTC" gives "U t c".
QString ReadableLabel(const QString& fieldName) {
    QString label;
    for (qsizetype i = 0; i < fieldName.size(); ++i) {
        const QChar c = fieldName.at(i);
        if (i > 0 && c.isUpper()) {
            label.append(QLatin1Char(' '));
            label.append(c.toLower());
        } else {
            label.append(c);
        }
    }
    return label;
}

// ToReadableText makes two passes over the fields, so every long-text paragraph follows all
// one-line values, whatever its place in the list. The error of a failed answer is not shown here.
QString ToReadableText(const Answer& answer, bool details) {
    const auto shown = [details](const AnswerField& field) {
        // Headline fields never get a line of their own; Details fields are shown only when
        // details is set.
        return field.readable == Readable::Line || (details && field.readable == Readable::Details);
    };
    QString text;
    if (!answer.headline.isEmpty())
        text += answer.headline + QLatin1Char('\n');
    for (const AnswerField& field : answer.fields) {
        if (field.isLongText || !shown(field))
            continue;
        // Non-string values go through toInteger, as in the JSON line.
        const QString value = field.value.isString() ? field.value.toString()
                                                     : QString::number(field.value.toInteger());
        text += ReadableLabel(field.name) + QStringLiteral(": ") + value + QLatin1Char('\n');
    }
    for (const AnswerField& field : answer.fields) {
        if (!field.isLongText || !shown(field))
            continue;
        text += QLatin1Char('\n') + ReadableLabel(field.name) + QStringLiteral(":\n") +
                field.value.toString() + QLatin1Char('\n');
    }
    return text;
}

} // namespace zenthari::cli
