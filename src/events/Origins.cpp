/*
 * Reads, checks, adds, changes and deletes the origins that specimens refer to by code, and lists
 * the specimens using one. Expected refusals come back as an OriginRefusal, which the text and
 * title functions turn into a message. The check functions only read, and addOrigin and
 * changeOrigin run them again themselves before writing, so a caller may check early without being
 * relied on. Specimens hold the origin's code and not its record number, so a delete has to clear
 * them as well.
 */
#include "events/Origins.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "specimens/SpecimenRecord.h"

#include <algorithm>

namespace mb::events {

namespace {

QString rtrimmed(const QString& s)
{
    // Strips trailing blanks only, so leading ones still count as a difference when the loaded and
    // edited descriptions are compared.
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

// Another live origin with this description; the layer stores text trimmed.
bool descriptionTaken(const db::Database& db, const QString& description, qint64 exceptRecno)
{
    // Both ends are trimmed to match the stored form; untrimmed, " Seed" would not find an
    // existing "Seed". The excluded record lets an origin keep its own description.
    return db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM origins WHERE deleted = 0 AND originde = ? "
                                    "AND recno <> ?)"),
                     {rtrimmed(description).trimmed(), exceptRecno})
               .toLongLong() != 0;
}

std::optional<Origin> readWhere(const db::Database& db, const QString& where, const QVariant& key)
{
    // The condition is inserted into the SQL as text, so it must be a fixed string with one
    // placeholder; the value itself is bound. The lowest record number wins if several live rows
    // match.
    const QVector<QVariantList> r = db.rows(
        QStringLiteral("SELECT recno, origincd, originde, seeditem FROM origins WHERE deleted = 0 AND %1 "
                       "ORDER BY recno LIMIT 1")
            .arg(where),
        {key});
    if (r.isEmpty())
        return std::nullopt;
    return Origin{r[0][0].toLongLong(), r[0][1].toInt(), r[0][2].toString(), r[0][3].toBool()};
}

} // namespace

std::optional<Origin> readOrigin(const db::Database& db, qint64 recno)
{
    return readWhere(db, QStringLiteral("recno = ?"), recno);
}

std::optional<Origin> originByCode(const db::Database& db, int code)
{
    return readWhere(db, QStringLiteral("origincd = ?"), code);
}

QString originRefusalText(OriginRefusal r)
{
    switch (r) {
    case OriginRefusal::None:
        return {};
    case OriginRefusal::Blank:
        return QStringLiteral("Origin Description cannot be blank");
    case OriginRefusal::Exists:
        return QStringLiteral("This Origin already exists");
    case OriginRefusal::ExistsOnChange:
        return QStringLiteral("This Origin Description already exists");
    case OriginRefusal::Full:
        return QStringLiteral("Cannot add any more Origins (max 99 have already been added)");
    case OriginRefusal::ChangedBeforeDelete:
        return QStringLiteral("Do NOT change a profile before attempting to delete a record\n\nYou cannot be "
                              "sure what you are going to delete\n\nIf you wish to delete this record, Press "
                              "Close button and try again");
    }
    // Reached only by a value outside the cases above, which gives an empty message.
    return {};
}

QString originRefusalTitle(OriginRefusal r)
{
    return r == OriginRefusal::Exists ? QStringLiteral("Warning:- Cannot Add") : QStringLiteral("Warning");
}

OriginRefusal checkNewOrigin(const db::Database& db, const QString& description)
{
    if (description.trimmed().isEmpty())
        return OriginRefusal::Blank;
    // The duplicate test comes before the limit, so an existing description is reported as such
    // even when the codes have run out.
    if (descriptionTaken(db, description, 0))
        return OriginRefusal::Exists;
    // Tests the code the new origin would get, not the number of origins: a next key of 99 passes
    // and 100 is refused.
    if (db.nextKey(QStringLiteral("origins"), QStringLiteral("origincd"), false) > 99)
        return OriginRefusal::Full;
    return OriginRefusal::None;
}

AddedOrigin addOrigin(const Session& s, const QString& description, bool seeditem)
{
    const db::Database& db = s.data();
    requireWritable(s, QStringLiteral("addOrigin"));
    AddedOrigin out;
    db::Transaction tx(db);
    // The check runs inside the transaction so that the duplicate test, the next code and the
    // insert belong together. A refusal returns without a commit, with nothing written, and the
    // code is assigned only on success, so callers must look at refusal first.
    out.refusal = checkNewOrigin(db, description);
    if (out.refusal != OriginRefusal::None)
        return out;
    out.code = int(db.nextKey(QStringLiteral("origins"), QStringLiteral("origincd"), false));
    db.insert(QStringLiteral("origins"), {{QStringLiteral("origincd"), out.code},
                                          {QStringLiteral("originde"), description},
                                          {QStringLiteral("ocaption"), QString()},
                                          {QStringLiteral("showadate"), false},
                                          {QStringLiteral("seeditem"), seeditem}});
    tx.commit();
    return out;
}

OriginRefusal checkOriginChange(const db::Database& db, qint64 recno, const QString& loaded,
                                const QString& description)
{
    if (description.trimmed().isEmpty())
        return OriginRefusal::Blank;
    // An unchanged description is not compared with other origins, so the seed item flag can be
    // saved even where a duplicate already exists. Trailing blanks do not count as a change: "Seed
    // " against a loaded "Seed" skips the test.
    if (rtrimmed(description) != rtrimmed(loaded) && descriptionTaken(db, description, recno))
        return OriginRefusal::ExistsOnChange;
    return OriginRefusal::None;
}

OriginRefusal changeOrigin(const Session& s, qint64 recno, const QString& loaded, const QString& description,
                           bool seeditem)
{
    const db::Database& db = s.data();
    requireWritable(s, QStringLiteral("changeOrigin"));
    // The loaded description must be the text as it was before editing. Passing the new text for
    // both would skip the duplicate test.
    const OriginRefusal r = checkOriginChange(db, recno, loaded, description);
    if (r != OriginRefusal::None)
        return r;
    db.update(QStringLiteral("origins"), recno,
              {{QStringLiteral("originde"), description}, {QStringLiteral("seeditem"), seeditem}});
    return OriginRefusal::None;
}

int specimensUsing(const db::Database& db, int code)
{
    return db
        .scalar(QStringLiteral("SELECT count(*) FROM specimen WHERE deleted = 0 AND origincd = ?"), {code})
        .toInt();
}

void deleteOrigin(const Session& s, qint64 recno)
{
    const db::Database& db = s.data();
    requireWritable(s, QStringLiteral("deleteOrigin"));
    db::Transaction tx(db);
    // The record is read first because the specimens are found by its code. If it is no longer
    // live, the function returns with nothing changed and no error.
    const std::optional<Origin> o = readOrigin(db, recno);
    if (!o)
        return;
    // Clearing the specimens and marking the origin deleted share one transaction, so no live
    // specimen is left with the code of a deleted origin if either step fails. The origin date
    // goes too, and this cannot be undone from the origin's record.
    db.exec(
        QStringLiteral("UPDATE specimen SET origincd = 0, origindt = '' WHERE deleted = 0 AND origincd = ?"),
        {o->code});
    db.markDeleted(QStringLiteral("origins"), recno);
    tx.commit();
}

QVector<QString> originUsage(const Session& s, int code)
{
    const db::Database& db = s.data();
    struct Line {
        QString name;
        QString text;
    };
    QVector<Line> lines;
    // The declared width of the garden reference sets the column, with 12 used when the schema
    // lacks the table or field. At 12, "A1" gets ten blanks and a separator, so the name starts at
    // the 14th character.
    const int width = [&] {
        const db::TableDef* t = db.schema().table(QStringLiteral("specimen"));
        const db::FieldDef* f = t ? t->field(QStringLiteral("gardref")) : nullptr;
        return f ? f->width : 12;
    }();
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    db::Statement st = db.prepare(QStringLiteral("SELECT gardref, plantno FROM specimen WHERE deleted = 0 "
                                                 "AND origincd = ? ORDER BY plantno, specimenno"));
    st.bind(1, code);
    while (st.next()) {
        const QString name = plantdata::getPlname(db, st.integer(1), plantdata::NameSwitches{}, prefs, types);
        lines << Line{name, st.text(0).leftJustified(width) + QLatin1Char(' ') + name};
    }
    // Lines are ordered by plant name. Stability keeps the query's order for equal names, so
    // specimens of one plant stay in number order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.name < b.name; });
    QVector<QString> out;
    for (const Line& l : lines)
        out << l.text;
    // The result is never empty, so its size cannot serve as a count of specimens; specimensUsing
    // gives that.
    if (out.isEmpty())
        out << QStringLiteral("None");
    return out;
}

} // namespace mb::events
