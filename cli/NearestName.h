#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace zenthari::cli {

// The name among `names` that the mistyped `typed` most likely meant, letter case aside: one
// that begins with what was typed ("m" for "month"; the first such in the list), else the one
// a few letters away ("windw", "dya", "Month"); nothing when none is near enough to be a
// useful guess ("year" is not "day").
std::optional<QString> NearestName(const QString& typed, const QStringList& names);

} // namespace zenthari::cli
