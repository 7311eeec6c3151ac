#pragma once

#include "plantdata/MatchLookup.h"

#include <QStringList>
#include <QVector>

// What a match list shows, for comparing it with a look-up row for row.
namespace mb::test {

inline QStringList textsOf(const MatchRows& rows)
{
    QStringList out;
    for (const MatchRow& r : rows)
        out << r.text;
    return out;
}

inline QVector<qint64> recnosOf(const MatchRows& rows)
{
    QVector<qint64> out;
    for (const MatchRow& r : rows)
        out << r.recno;
    return out;
}

} // namespace mb::test
