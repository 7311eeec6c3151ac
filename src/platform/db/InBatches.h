#pragma once

#include <QString>
#include <QVariantList>

#include <algorithm>
#include <vector>

namespace mb::db {

// Runs `read(marks, params)` over `ids` a batch of at most `batch` at a
// time, for a statement with an IN-list: the ids sorted and each taken once,
// `marks` the batch's placeholders ("?,?,?") and `params` the values of
// `first` followed by the batch's ids.
template <class Read>
void inBatches(const std::vector<qint64>& ids, const QVariantList& first, size_t batch, Read read)
{
    std::vector<qint64> unique = ids;
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    for (size_t from = 0; from < unique.size(); from += batch) {
        const size_t n = std::min(batch, unique.size() - from);
        QString marks;
        marks.reserve(qsizetype(2 * n));
        QVariantList params = first;
        for (size_t i = 0; i < n; ++i) {
            marks += i ? QStringLiteral(",?") : QStringLiteral("?");
            params << unique[from + i];
        }
        read(marks, params);
    }
}

} // namespace mb::db
