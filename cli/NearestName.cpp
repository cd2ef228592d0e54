#include "cli/NearestName.h"

#include <QList>

#include <algorithm>

namespace zenthari::cli {

namespace {

// Letters added, left out, changed or swapped with their neighbour, each counting one.
qsizetype EditDistance(const QString& a, const QString& b) {
    const qsizetype rows = a.size() + 1;
    const qsizetype columns = b.size() + 1;
    QList<qsizetype> d(rows * columns);
    const auto at = [&](qsizetype i, qsizetype j) -> qsizetype& { return d[i * columns + j]; };
    for (qsizetype i = 0; i < rows; ++i)
        at(i, 0) = i;
    for (qsizetype j = 0; j < columns; ++j)
        at(0, j) = j;
    for (qsizetype i = 1; i < rows; ++i) {
        for (qsizetype j = 1; j < columns; ++j) {
            const qsizetype cost = a[i - 1] == b[j - 1] ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    }
    return at(rows - 1, columns - 1);
}

} // namespace

std::optional<QString> NearestName(const QString& typed, const QStringList& names) {
    const QString wanted = typed.toLower();
    if (wanted.isEmpty())
        return std::nullopt;
    for (const QString& name : names) {
        if (name.toLower().startsWith(wanted))
            return name;
    }
    std::optional<QString> nearest;
    qsizetype fewest = 0;
    for (const QString& name : names) {
        const qsizetype distance = EditDistance(wanted, name.toLower());
        // A guess must keep most of the word: one edit in a short name, two in a longer one.
        const qsizetype allowed = std::max<qsizetype>(1, std::min(wanted.size(), name.size()) / 3);
        if (distance <= allowed && (!nearest || distance < fewest)) {
            nearest = name;
            fewest = distance;
        }
    }
    return nearest;
}

} // namespace zenthari::cli
