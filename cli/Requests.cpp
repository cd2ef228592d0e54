/*
 * Answers the command line's sign questions (sun sign, rising sign, lagna and lagna information),
 * each as an Answer of named fields or as a failure with a message. A batch line goes through
 * AnswerBatchLine, which checks that it opens like a JSON object, parses it, refuses repeated keys
 * found by FirstDuplicateKey and passes the object to AnswerRequest. AnswerRequest finds the op in
 * the Ops table, refuses any field the op does not list, and reads the arguments with a
 * RequestReader that keeps only the first problem. Numbers read from text or JSON are held within
 * ClampedMagnitude, so the range checks compare them without overflow, and the date-based answers
 * check their ranges before any calculation runs.
 */
#include "cli/Requests.h"

#include "core/BirthDate.h"
#include "core/Lagna.h"
#include "core/LagnaInformation.h"
#include "core/RisingSign.h"
#include "core/RisingSignProfile.h"
#include "core/SignCatalogue.h"
#include "io/TextConversion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>
#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace zenthari::cli {

namespace {

// Beyond this many digits a number is out of every range; keeps the arithmetic safe.
constexpr long long ClampedMagnitude = 1'000'000'000'000LL;

// Builds the list of valid choices that follows a refusal, such as the time windows or the Vedic
// sign names, joined with ", ".
QString joinNames(std::span<const std::string_view> names) {
    QStringList list;
    for (std::string_view name : names)
        list.append(FromCore(name));
    return list.join(QStringLiteral(", "));
}

// Returns nothing when the value is in range. A value at or beyond the clamp is shown as "a number
// that large" because the clamped number is not what was given. For example, month 13 gives "month
// must be from 1 to 12, not 13".
std::optional<QString> rangeError(const char* name, long long value, int lowest, int highest) {
    if (value >= lowest && value <= highest)
        return std::nullopt;
    const QString given = value >= ClampedMagnitude || value <= -ClampedMagnitude
                              ? QStringLiteral("a number that large")
                              : QString::number(value);
    return QStringLiteral("%1 must be from %2 to %3, not %4")
        .arg(QLatin1String(name))
        .arg(lowest)
        .arg(highest)
        .arg(given);
}

// Month 1..12 and day 1..31 of a day that exists in some year (29 February does).
std::optional<QString> dateError(long long month, long long day) {
    // The month is checked first, so month 13 with day 40 reports only the month. It must pass
    // before month - 1 is used below as an index into EnglishMonthNames.
    if (auto error = rangeError("month", month, 1, 12))
        return error;
    if (auto error = rangeError("day", day, 1, 31))
        return error;
    // Both values are already in range here, so the casts to int and the index month - 1 (0 to 11)
    // stay valid.
    if (!DayExistsInSomeYear(static_cast<int>(month), static_cast<int>(day)))
        return QStringLiteral("%1 %2 does not exist in any year")
            .arg(FromCore(EnglishMonthNames[static_cast<std::size_t>(month - 1)]))
            .arg(day);
    return std::nullopt;
}

// Keeps the value as a JSON value, so a number such as a sign index stays a number in the answer.
// The third member, false, marks the field as short text.
AnswerField shortField(const char* name, QJsonValue value, Readable readable = Readable::Line) {
    return AnswerField{QLatin1String(name), std::move(value), false, readable};
}

AnswerField textField(const char* name, std::string_view text, Readable readable = Readable::Line) {
    return AnswerField{QLatin1String(name), FromCore(text), false, readable};
}

// "Lagna: Vrishabha (Taurus)": the sign by both its names, as the ascendant finder shows it.
QString lagnaHeadline(SignIndex sign) {
    return QStringLiteral("Lagna: %1 (%2)")
        .arg(FromCore(VedicSignNames[sign]), FromCore(EnglishSignNames[sign]));
}

// The true flag marks the field as long text. These are the paragraphs of a rising-sign profile.
AnswerField longField(const char* name, const std::string& text) {
    return AnswerField{QLatin1String(name), FromCore(text), true};
}

} // namespace

// Quotes the text, and shortens anything over 60 characters to its first 60 followed by "..."
// inside the quotes. A 100-character name shows 60 characters, which keeps messages about odd
// input to a bounded size.
QString QuoteForMessage(const QString& text) {
    constexpr qsizetype Shown = 60;
    if (text.size() <= Shown)
        return QLatin1Char('"') + text + QLatin1Char('"');
    return QLatin1Char('"') + text.left(Shown) + QStringLiteral("...\"");
}

Answer SunSignAnswer(long long month, long long day) {
    if (auto error = dateError(month, day))
        return Answer::failure(*error);
    Answer answer;
    answer.fields.append(
        textField("SunSign", FindSunSign(static_cast<int>(month), static_cast<int>(day))));
    return answer;
}

Answer RisingSignAnswer(long long month, long long day, const QString& window) {
    if (auto error = dateError(month, day))
        return Answer::failure(*error);
    // The window must match a known label exactly before a key is built from it; otherwise the
    // message lists every label.
    const std::string windowText = window.toStdString();
    if (!modRisingSign::TimeWindowPosition(windowText))
        return Answer::failure(QStringLiteral("unknown time window %1; the windows are %2")
                                   .arg(QuoteForMessage(window), joinNames(TimeWindowLabels)));

    const std::string sunSign = FindSunSign(static_cast<int>(month), static_cast<int>(day));
    const std::string key = modRisingSign::MakeRisingSignKey(sunSign, windowText);
    const std::string risingSign = modRisingSign::LookupRisingSign(key);
    const auto profile = FindRisingSignProfile(risingSign);
    // Either lookup can miss, an empty rising sign for the key or no profile for the sign found.
    // Both give the same message, naming the key.
    if (risingSign.empty() || !profile)
        return Answer::failure(
            QStringLiteral("no rising sign is known for %1").arg(QuoteForMessage(FromCore(key))));

    Answer answer;
    answer.headline = QStringLiteral("Rising sign: ") + FromCore(risingSign);
    answer.fields = {
        textField("SunSign", sunSign),
        textField("TimeWindow", windowText),
        textField("RisingSignKey", key, Readable::Details),
        textField("RisingSign", risingSign, Readable::Headline),
        textField("RulingPlanet", profile->RulingPlanet),
        textField("Symbol", profile->Symbol),
        textField("Element", profile->Element),
        textField("SignColor", profile->SignColor),
        textField("TypeOfSign", profile->TypeOfSign),
        textField("LuckyDays", profile->LuckyDays),
        textField("LuckyNumbers", profile->LuckyNumbers),
        textField("LuckyDirection", profile->LuckyDirection),
        textField("LuckyColors", profile->LuckyColors),
        textField("LuckyGemstone", profile->LuckyGemstone),
        shortField("PictureNumber", profile->PictureNumber, Readable::Details),
        longField("Looks", profile->Looks),
        longField("Nature", profile->Nature),
        longField("CareerAndFinance", profile->CareerAndFinance),
        longField("LoveAndDomesticLife", profile->LoveAndDomesticLife),
        longField("Health", profile->Health),
    };
    return answer;
}

// The checks run in the order date, hour, minute, and only the first failure is reported.
Answer LagnaAnswer(long long month, long long day, long long hour, long long minute) {
    if (auto error = dateError(month, day))
        return Answer::failure(*error);
    if (auto error = rangeError("hour", hour, 0, 23))
        return Answer::failure(*error);
    if (auto error = rangeError("minute", minute, 0, 59))
        return Answer::failure(*error);

    // The casts are safe only because every value passed its range check above.
    const int m = static_cast<int>(month);
    const int d = static_cast<int>(day);
    const int h = static_cast<int>(hour);
    const int mi = static_cast<int>(minute);
    const SignIndex sign = ComputeLagnaSign(m, d, h, mi);
    Answer answer;
    answer.headline = lagnaHeadline(sign);
    answer.fields = {
        shortField("SignIndex", sign, Readable::Details),
        textField("VedicName", VedicSignNames[sign], Readable::Headline),
        textField("EnglishName", EnglishSignNames[sign], Readable::Headline),
        shortField("LagnaMinuteCount", LagnaMinuteCount(m, d, h, mi), Readable::Details),
    };
    return answer;
}

Answer LagnaInfoAnswer(const QString& vedicName) {
    // The name is matched as given, so the spelling and case must be exact, as the message says.
    const auto sign = SignIndexOfVedicName(vedicName.toStdString());
    if (!sign)
        return Answer::failure(
            QStringLiteral("unknown Vedic sign name %1; the names are %2 (exact spelling and case)")
                .arg(QuoteForMessage(vedicName), joinNames(VedicSignNames)));

    const LagnaRecord record = LagnaCatalogueEntry(*sign);
    Answer answer;
    answer.headline = lagnaHeadline(*sign);
    // Gives every field of LagnaFieldTable in table order. Only the two name fields are tagged
    // Headline, since lagnaHeadline shows those names.
    for (const LagnaField& field : LagnaFieldTable) {
        const bool named =
            field.member == &LagnaRecord::VedicName || field.member == &LagnaRecord::EnglishName;
        answer.fields.append(AnswerField{FromCore(field.name), FromCore(record.*field.member),
                                         field.longText,
                                         named ? Readable::Headline : Readable::Line});
    }
    return answer;
}

// Matches without regard to case and returns the program's own spelling. The first name in the
// span that matches wins, and no match gives nothing.
std::optional<QString> ProgramSpelling(const QString& given,
                                       std::span<const std::string_view> names) {
    for (std::string_view name : names) {
        const QString spelling = FromCore(name);
        if (given.compare(spelling, Qt::CaseInsensitive) == 0)
            return spelling;
    }
    return std::nullopt;
}

// Accepts one optional sign followed by ASCII digits only. Blanks, an empty text or a lone sign
// give nothing. For example, "+7" gives 7 and "-0" gives 0.
std::optional<long long> ParseWholeNumber(QStringView text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Once the value reaches ClampedMagnitude, later digits are ignored. The value therefore
        // stays below 10^13 however long the text is, and rangeError reports it as too large.
        if (value < ClampedMagnitude)
            value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

namespace {

// A request's fields beyond "op" must be among the op's arguments; the list ends at the first
// null.
struct OpDescription {
    const char* op;
    std::array<const char*, 4> arguments; // null-terminated when shorter
};

constexpr std::array<OpDescription, 4> Ops = {{
    {"sun-sign", {"month", "day", nullptr, nullptr}},
    {"rising-sign", {"month", "day", "window", nullptr}},
    {"lagna", {"month", "day", "hour", "minute"}},
    {"lagna-info", {"vedic", nullptr, nullptr, nullptr}},
}};

// Reads the request's arguments, remembering the first problem.
class RequestReader {
public:
    // Holds a reference to the request, so the reader must not outlive the object it reads.
    explicit RequestReader(const QJsonObject& request) : request_(request) {}

    // JSON numbers arrive as doubles. A value like 2.0 is taken as 2, while 2.5, infinities and
    // NaN are refused. Clamping to ±10^12 before the cast keeps it in the range of long long. On
    // failure it returns 0, so callers must check error() before using the result.
    long long number(const char* name) {
        const QJsonValue value = request_.value(QLatin1String(name));
        if (value.isUndefined())
            return fail(QStringLiteral("missing field \"%1\"").arg(QLatin1String(name)));
        if (!value.isDouble())
            return fail(QStringLiteral("\"%1\" must be a whole number").arg(QLatin1String(name)));
        const double d = value.toDouble();
        if (!std::isfinite(d) || d != std::floor(d))
            return fail(QStringLiteral("\"%1\" must be a whole number, not %2")
                            .arg(QLatin1String(name))
                            .arg(d));
        const double bound = static_cast<double>(ClampedMagnitude);
        return static_cast<long long>(d > bound ? bound : d < -bound ? -bound : d);
    }

    // Gives an empty string on failure; the problem is kept in error().
    QString text(const char* name) {
        const QJsonValue value = request_.value(QLatin1String(name));
        if (value.isUndefined()) {
            fail(QStringLiteral("missing field \"%1\"").arg(QLatin1String(name)));
            return {};
        }
        if (!value.isString()) {
            fail(QStringLiteral("\"%1\" must be text").arg(QLatin1String(name)));
            return {};
        }
        return value.toString();
    }

    const std::optional<QString>& error() const { return error_; }

private:
    // Keeps only the first message. The reported problem is therefore the first one in the order
    // the op reads its arguments, such as month before day.
    long long fail(QString message) {
        if (!error_)
            error_ = std::move(message);
        return 0;
    }

    const QJsonObject& request_;
    std::optional<QString> error_;
};

} // namespace

Answer AnswerRequest(const QJsonObject& request) {
    const QJsonValue opValue = request.value(QLatin1String("op"));
    if (opValue.isUndefined())
        return Answer::failure(
            QStringLiteral("missing field \"op\" (sun-sign, rising-sign, lagna or lagna-info)"));
    // A non-text op becomes an empty string here. The isString test in the loop keeps such a value
    // from matching any op.
    const QString op = opValue.toString();
    const OpDescription* description = nullptr;
    for (const OpDescription& candidate : Ops)
        if (opValue.isString() && op == QLatin1String(candidate.op))
            description = &candidate;
    if (!description)
        return Answer::failure(
            QStringLiteral("unknown op %1; the ops are sun-sign, rising-sign, lagna, lagna-info")
                .arg(opValue.isString() ? QuoteForMessage(op) : QStringLiteral("(not text)")));

    // A misspelt argument would otherwise be reported as missing, or silently ignored.
    for (auto it = request.begin(); it != request.end(); ++it) {
        // The field check runs before any argument is read. A request with both a stray field and
        // a missing one reports the stray field.
        if (it.key() == QLatin1String("op"))
            continue;
        bool known = false;
        for (const char* argument : description->arguments)
            known = known || (argument && it.key() == QLatin1String(argument));
        if (!known)
            return Answer::failure(QStringLiteral("field %1 does not belong to a %2 request")
                                       .arg(QuoteForMessage(it.key()), op));
    }

    // Each branch reads all of its arguments before testing error(), so one pass records the first
    // problem. The calculation runs only when none was found.
    RequestReader reader(request);
    Answer answer;
    if (op == QLatin1String("sun-sign")) {
        const long long month = reader.number("month");
        const long long day = reader.number("day");
        if (!reader.error())
            answer = SunSignAnswer(month, day);
    } else if (op == QLatin1String("rising-sign")) {
        const long long month = reader.number("month");
        const long long day = reader.number("day");
        const QString window = reader.text("window");
        if (!reader.error())
            answer = RisingSignAnswer(month, day, window);
    } else if (op == QLatin1String("lagna")) {
        const long long month = reader.number("month");
        const long long day = reader.number("day");
        const long long hour = reader.number("hour");
        const long long minute = reader.number("minute");
        if (!reader.error())
            answer = LagnaAnswer(month, day, hour, minute);
    } else {
        const QString vedic = reader.text("vedic");
        if (!reader.error())
            answer = LagnaInfoAnswer(vedic);
    }
    if (reader.error())
        return Answer::failure(*reader.error());
    return answer;
}

// Blanks around the text are ignored and only the first remaining byte is looked at. Whether the
// text is really an object is left to the parser.
bool StartsLikeJsonObject(QByteArrayView text) {
    const QByteArrayView trimmed = text.trimmed();
    return !trimmed.isEmpty() && trimmed.front() == '{';
}

// Scans the raw bytes with a stack of open containers. A string inside an object that is followed
// by a colon is taken as a key, and its decoded bytes are compared with the earlier keys of that
// same object only. The same key in two different objects is therefore not a repeat.
std::optional<QString> FirstDuplicateKey(QByteArrayView json) {
    // The keys of each open object as their UTF-8 bytes. A request has a handful of keys, so a
    // short list searched in turn serves better than a hash: a batch checks every line. An
    // object with more keys than that moves them into a hash, so that the check stays linear
    // however many keys an object has.
    constexpr qsizetype ShortList = 16;
    // object is false for an array. keys holds up to ShortList keys; once full, many holds them
    // all and takes every later key.
    struct Open {
        bool object;
        QVarLengthArray<QByteArray, 8> keys;
        QSet<QByteArray> many;
    };
    QVarLengthArray<Open, 4> open;
    const qsizetype size = json.size();
    qsizetype i = 0;
    while (i < size) {
        const char c = json[i];
        if (c == '"') {
            qsizetype end = i + 1;
            bool escaped = false;
            while (end < size && json[end] != '"') {
                // A backslash skips the byte after it, so an escaped quote does not end the
                // string. The flag records that the key must be decoded before it is compared.
                escaped = escaped || json[end] == '\\';
                end += json[end] == '\\' ? 2 : 1;
            }
            // AnswerBatchLine calls this only after a successful parse, so this case cannot arise
            // from that caller.
            if (end >= size)
                return std::nullopt; // not valid JSON after all; the parser says what is wrong
            const QByteArrayView raw = json.sliced(i, end + 1 - i);
            i = end + 1;
            qsizetype next = i;
            while (next < size && (json[next] == ' ' || json[next] == '\t' || json[next] == '\n' ||
                                   json[next] == '\r'))
                ++next;
            // Strings not followed by a colon are values. Strings directly inside an array are
            // never keys.
            if (next >= size || json[next] != ':' || open.empty() || !open.back().object)
                continue;
            // Drops the surrounding quotes, leaving the key's bytes as written.
            const QByteArrayView text = raw.sliced(1, raw.size() - 2);
            const bool plain =
                std::all_of(text.begin(), text.end(), [](char byte) { return uchar(byte) < 0x80; });
            // Escapes are decoded by the JSON parser itself, so "\u006fp" is seen as "op"; bytes
            // beyond ASCII are taken as the parser takes them.
            const QByteArray key = escaped ? QJsonDocument::fromJson("[" + raw.toByteArray() + "]")
                                                 .array()
                                                 .at(0)
                                                 .toString()
                                                 .toUtf8()
                                   : plain ? QByteArray::fromRawData(text.data(), text.size())
                                           : QString::fromUtf8(text).toUtf8();
            Open& object = open.back();
            // When the list reaches 16 keys, the hash is built from them. From then on only the
            // hash is searched and filled, and the list stays at 16.
            if (object.keys.size() < ShortList) {
                if (std::find(object.keys.cbegin(), object.keys.cend(), key) != object.keys.cend())
                    return QString::fromUtf8(key);
                object.keys.append(key);
                if (object.keys.size() == ShortList)
                    object.many = QSet<QByteArray>(object.keys.cbegin(), object.keys.cend());
                continue;
            }
            if (object.many.contains(key))
                return QString::fromUtf8(key);
            object.many.insert(key);
            continue;
        }
        // Brackets inside strings never reach this point, because each string is skipped whole
        // above.
        if (c == '{' || c == '[')
            open.append(Open{c == '{', {}, {}});
        else if ((c == '}' || c == ']') && !open.empty())
            open.removeLast();
        ++i;
    }
    return std::nullopt;
}

// The checks run in this order: the opening brace, then the JSON parse, then object form, then
// repeated keys, and only then the request itself.
Answer AnswerBatchLine(QByteArrayView line) {
    if (!StartsLikeJsonObject(line))
        return Answer::failure(QStringLiteral("a request must be a JSON object, such as "
                                              "{\"op\":\"sun-sign\",\"month\":2,\"day\":29}"));
    QJsonParseError parseError{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(line.data(), line.size()), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Answer::failure(QStringLiteral("not valid JSON: %1 at character %2")
                                   .arg(parseError.errorString())
                                   .arg(parseError.offset));
    if (!document.isObject())
        return Answer::failure(QStringLiteral("a request must be a JSON object"));
    if (const std::optional<QString> twice = FirstDuplicateKey(line))
        return Answer::failure(QStringLiteral("the field %1 is given more than once; give each "
                                              "field once")
                                   .arg(QuoteForMessage(*twice)));
    return AnswerRequest(document.object());
}

} // namespace zenthari::cli
