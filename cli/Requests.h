#pragma once

#include "cli/Answer.h"

#include <QByteArrayView>
#include <QJsonObject>
#include <QString>
#include <QStringView>

#include <optional>
#include <span>
#include <string_view>

namespace zenthari::cli {

// The four questions, with their arguments already read as whole numbers and text. Each checks
// its arguments (ranges, a day that some year has, an exact window label or Vedic name) and
// answers with the core's rules, or with an error message that says what is wrong.
Answer SunSignAnswer(long long month, long long day);
Answer RisingSignAnswer(long long month, long long day, const QString& window);
Answer LagnaAnswer(long long month, long long day, long long hour, long long minute);
Answer LagnaInfoAnswer(const QString& vedicName);

// The name among `names` that `given` is, whatever its letter case, as the program spells it
// ("10AM-Noon" is "10am-noon", "mesha" is "Mesha"); nothing when it is none of them.
std::optional<QString> ProgramSpelling(const QString& given,
                                       std::span<const std::string_view> names);

// A command-line value as a whole number: optional sign, then decimal digits only. Values too
// long to matter are clamped, so that the range check reports them.
std::optional<long long> ParseWholeNumber(QStringView text);

// A request object {"op": ..., arguments}: "op" is "sun-sign", "rising-sign", "lagna" or
// "lagna-info"; the arguments are "month", "day", "hour", "minute" (whole numbers), "window"
// and "vedic" (text). A missing, mistyped or unexpected field is an error.
Answer AnswerRequest(const QJsonObject& request);

// One line of a batch: a JSON request object, answered as above. Malformed JSON is an error.
Answer AnswerBatchLine(QByteArrayView line);

// True when the text, after leading blanks, opens a JSON object; lets the messages tell "not an
// object" from "broken JSON".
bool StartsLikeJsonObject(QByteArrayView text);

// The first name that appears twice in one JSON object of the text, at any depth; nothing when
// every object names each member once. Meant for text that the JSON parser has accepted, which
// would silently keep only one of the two values.
std::optional<QString> FirstDuplicateKey(QByteArrayView json);

// The text shown in a message for a value the user gave, cut short when it is long.
QString QuoteForMessage(const QString& text);

} // namespace zenthari::cli
