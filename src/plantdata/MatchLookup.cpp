#include "plantdata/MatchLookup.h"

#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QSet>
#include <QStringBuilder>

#include <algorithm>

namespace mb {

MatchRows lookupGenera(const db::Database& db, const QString& key)
{
    MatchRows rows;
    if (key.isEmpty())
        return rows;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, genus FROM gendata WHERE upper_genus >= ? AND "
                                  "upper_genus < ? AND deleted = 0 ORDER BY upper_genus, recno"));
    st.bind(1, key).bind(2, text::prefixUpperBound(key));
    QSet<QString> seen;
    while (st.next()) {
        const QString name = st.text(1).trimmed();
        if (seen.contains(name))
            continue;
        seen.insert(name);
        rows.append(MatchRow{name, st.integer(0), name});
    }
    return rows;
}

MatchRows lookupCommonNames(const db::Database& db, const QString& key)
{
    MatchRows rows;
    if (key.isEmpty())
        return rows;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, comname, genus FROM plants WHERE upper_comname >= ? "
                                  "AND upper_comname < ? AND deleted = 0"));
    st.bind(1, key).bind(2, text::prefixUpperBound(key));
    QSet<QString> seen;
    while (st.next()) {
        const QString name = st.text(1).trimmed();
        const QString genus = st.text(2).trimmed();
        const QString shown =
            genus.isEmpty() ? name : name % QLatin1String(" (in ") % genus % QLatin1Char(')');
        if (seen.contains(shown))
            continue;
        seen.insert(shown);
        rows.append(MatchRow{shown, st.integer(0), name % QLatin1Char(' ') % genus});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MatchRow& a, const MatchRow& b) { return a.key < b.key; });
    return rows;
}

std::optional<GenusPick> genusOfRecord(const db::Database& db, qint64 recno)
{
    db::Statement st = db.prepare(QStringLiteral("SELECT genus, genuscd FROM gendata WHERE recno = ?"));
    st.bind(1, recno);
    if (!st.next())
        return std::nullopt;
    return GenusPick{st.text(0), st.integer(1)};
}

std::optional<SpeciesPick> speciesOfRecord(const db::Database& db, qint64 recno)
{
    db::Statement st = db.prepare(QStringLiteral("SELECT genuscd, speciescd FROM specdata WHERE recno = ?"));
    st.bind(1, recno);
    if (!st.next())
        return std::nullopt;
    return SpeciesPick{st.integer(0), st.integer(1)};
}

std::optional<PlantPick> plantOfRecord(const db::Database& db, qint64 recno)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT plantno, genuscd FROM plants WHERE recno = ? AND deleted = 0"));
    st.bind(1, recno);
    if (!st.next())
        return std::nullopt;
    return PlantPick{st.integer(0), st.integer(1)};
}

} // namespace mb
