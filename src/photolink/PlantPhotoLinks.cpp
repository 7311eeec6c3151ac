/*
 * Reads and writes the rows that tie photos to plants, keeping nothing between calls: the state is
 * all in the database. Link look-ups see live rows only, so a link already marked deleted counts
 * as absent. The writers pass refuseReadOnly before they open a transaction, and those given a
 * link's record number stop when readLink finds nothing. Appending compares the new photo with the
 * plant's present links by photo number and by file, then takes the next place in the list.
 * Removing a link may hand on the main mark and drop the photo's own row, in the same transaction.
 */
#include "photolink/PlantPhotoLinks.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "photostore/PhotoUsage.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "platform/prompter/Prompter.h"

namespace mb::photolink {

namespace {

const QString kTable = QStringLiteral("plantpic");

// The column order is a contract with linkOf, which reads by position. The text already ends
// inside a WHERE clause, so callers continue it with AND.
const QString kColumns =
    QStringLiteral("recno, plantno, picno, seq, mainpic, %1, specimenno FROM plantpic WHERE deleted = 0 ");

// A table without labelpic gets the constant 0 in its place, so specimenno stays at position 6 and
// the label mark reads as false.
QString columns(const db::Database& db)
{
    return kColumns.arg(hasLabelField(db) ? QStringLiteral("labelpic") : QStringLiteral("0"));
}

PlantLink linkOf(const db::Statement& st)
{
    return {st.integer(0),      st.integer(1),      st.integer(2), st.integer(3),
            st.integer(4) != 0, st.integer(5) != 0, st.integer(6)};
}

// A photo as far as it names a file or an address.
struct PhotoFile {
    // Stays false when the photo number has no live row; sameFile then matches it with nothing.
    bool found = false;
    bool internet = false;
    qint64 pathcd = 0;
    QString fname, ftype;
};

PhotoFile photoFile(const db::Database& db, qint64 picno)
{
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral("SELECT picpathcd, picfname, picftype, oleflag FROM picheads WHERE deleted = 0 AND "
                       "picno = ? ORDER BY recno LIMIT 1"),
        {picno});
    if (rows.isEmpty())
        return {};
    const QVariantList& r = rows.first();
    // Blanks and case around the flag don't count: "w " also makes an internet photo.
    return {true, r[3].toString().trimmed().toUpper() == QLatin1String("W"), r[0].toLongLong(),
            r[1].toString().trimmed(), r[2].toString().trimmed()};
}

bool sameFile(const PhotoFile& a, const PhotoFile& b)
{
    if (!a.found || !b.found || a.internet != b.internet)
        return false;
    if (a.internet) // an address is compared as it stands
        return a.fname == b.fname;
    // The folder code must be equal, and both name and type must match: rose.jpg and rose.png in
    // one folder are two files.
    return a.pathcd == b.pathcd && text::keyEquals(a.fname, b.fname) && text::keyEquals(a.ftype, b.ftype);
}

// The plant's live link to one of `picnos`, 0 when none.
qint64 linkToAny(const db::Database& db, qint64 plantno, const QVector<qint64>& picnos)
{
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT recno FROM plantpic WHERE deleted = 0 AND plantno = ? AND picno = ? ORDER BY recno LIMIT 1"));
    // One prepared statement serves the whole list, so it's reset before each binding. The first
    // number with a link wins, which makes the order of picnos matter.
    for (qint64 picno : picnos) {
        st.reset();
        st.bind(1, plantno).bind(2, picno);
        if (st.next())
            return st.integer(0);
    }
    return 0;
}

// The live photos of this file (or address), through the folder and name index.
QVector<qint64> photosOfFile(const db::Database& db, const PhotoFile& file)
{
    QVector<qint64> out;
    // The query narrows by folder and folded name only; sameFile then settles the type and whether
    // both are internet photos or both files.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT picno, picpathcd, picfname, picftype, oleflag FROM picheads WHERE deleted = 0 AND "
        "picpathcd = ? AND upper_picfname = ?"));
    st.bind(1, file.pathcd).bind(2, text::foldKey(file.fname));
    while (st.next()) {
        const PhotoFile other{true, st.text(4).trimmed().toUpper() == QLatin1String("W"), st.integer(1),
                              st.text(2).trimmed(), st.text(3).trimmed()};
        if (sameFile(file, other))
            out << st.integer(0);
    }
    return out;
}

} // namespace

bool hasLabelField(const db::Database& db)
{
    return db.hasField(kTable, QStringLiteral("labelpic"));
}

QVector<PlantLink> plantLinks(const db::Database& db, qint64 plantno)
{
    db::Statement st = db.prepare(QStringLiteral("SELECT ") + columns(db) +
                                  QStringLiteral("AND plantno = ? ORDER BY seq, recno"));
    st.bind(1, plantno);
    QVector<PlantLink> out;
    while (st.next())
        out << linkOf(st);
    return out;
}

std::optional<PlantLink> readLink(const db::Database& db, qint64 recno)
{
    db::Statement st = db.prepare(QStringLiteral("SELECT ") + columns(db) + QStringLiteral("AND recno = ?"));
    st.bind(1, recno);
    if (!st.next())
        return std::nullopt;
    return linkOf(st);
}

qint64 linkOfFile(const db::Database& db, qint64 plantno, qint64 pathcd, const QString& fname,
                  const QString& ftype)
{
    // Built as found and not internet, so the file needs no photo record of its own and an
    // internet photo never matches it.
    const PhotoFile wanted{true, false, pathcd, fname.trimmed(), ftype.trimmed()};
    return linkToAny(db, plantno, photosOfFile(db, wanted));
}

qint64 highestSeq(const db::Database& db, qint64 plantno)
{
    // With no live link max gives NULL, which coalesce turns into 0. Deleted rows don't count:
    // after places 1, 2, 3 lose the 3, the next append takes 3 again.
    return db
        .scalar(
            QStringLiteral("SELECT coalesce(max(seq), 0) FROM plantpic WHERE deleted = 0 AND plantno = ?"),
            {plantno})
        .toLongLong();
}

namespace {

// The append itself, in the transaction; the plant read inside it, since the
// other program may have deleted it meanwhile.
Appended appendInside(const db::Database& db, qint64 plantno, qint64 picno, qint64 specimenNo)
{
    Appended out;
    db::Transaction tx(db);
    // Checked before the duplicate search, so a missing plant is reported as gone even if links to
    // it remain. The returns ahead of the commit have written nothing.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM plants WHERE deleted = 0 AND plantno = ? LIMIT 1"),
                   {plantno})
             .isValid()) {
        out.refused = out.plantGone = true;
        return out;
    }
    const PhotoFile file = photoFile(db, picno);
    // The photo's own number comes first, so a link to this very photo is found before one to
    // another record of the same file. It is also the sole check when the photo has no live row.
    QVector<qint64> same{picno};
    if (file.found)
        same += photosOfFile(db, file);
    if (const qint64 existing = linkToAny(db, plantno, same)) {
        out.existing = existing;
        return out;
    }
    // Places 1, 2, 5 give 6, as gaps aren't filled; a plant without links gives 0 + 1 = 1 and so a
    // main photo.
    out.seq = std::max<qint64>(highestSeq(db, plantno), 0) + 1;
    out.mainpic = out.seq == 1;
    QVariantMap row{{QStringLiteral("plantno"), plantno},
                    {QStringLiteral("picno"), picno},
                    {QStringLiteral("seq"), out.seq},
                    {QStringLiteral("mainpic"), out.mainpic},
                    {QStringLiteral("specimenno"), specimenNo}};
    // Named only where the column exists, as an insert can't name a missing one.
    if (hasLabelField(db))
        row.insert(QStringLiteral("labelpic"), false);
    out.recno = db.insert(kTable, row);
    tx.commit();
    return out;
}

} // namespace

Appended appendLink(const Session& s, Prompter& prompter, qint64 plantno, qint64 picno, qint64 specimenNo)
{
    const db::Database& db = s.data();
    // Refused without plantGone, which lets a caller tell a read-only database from a missing
    // plant.
    if (refuseReadOnly(s, prompter)) {
        Appended out;
        out.refused = true;
        return out;
    }
    // No box is shown while a write holds the database.
    const bool outermost = db.transactionDepth() == 0;
    const Appended out = appendInside(db, plantno, picno, specimenNo);
    if (out.plantGone && outermost)
        prompter.message(kPlantGone, QStringLiteral("Warning"), Icon::Exclamation);
    return out;
}

Unlinked unlinkPhoto(const Session& s, Prompter& prompter, qint64 linkRecno, PhotoRow photo)
{
    const db::Database& db = s.data();
    Unlinked out;
    if (refuseReadOnly(s, prompter))
        return out;
    // Read before the row is marked deleted, because readLink would no longer find it, and its
    // plant, photo and main mark are needed below.
    const std::optional<PlantLink> link = readLink(db, linkRecno);
    if (!link)
        return out;
    db::Transaction tx(db);
    // Must come before the search for a new main link, or the link being removed could be chosen
    // as its own successor. The other links keep their places: removing 2 from 1, 2, 3 leaves 1
    // and 3.
    db.markDeleted(kTable, linkRecno);
    if (link->mainpic) {
        // Photo number decides here, not place: with photos 40, 17 and 23 left, 17 becomes main
        // wherever it stands in the list.
        const QVector<QVariantList> next =
            db.rows(QStringLiteral("SELECT recno, picno FROM plantpic WHERE deleted = 0 AND plantno = ? "
                                   "ORDER BY picno, recno LIMIT 1"),
                    {link->plantno});
        if (!next.isEmpty()) {
            db.update(kTable, next[0][0].toLongLong(), {{QStringLiteral("mainpic"), true}});
            out.newMainPicno = next[0][1].toLongLong();
        }
    }
    if (photo == PhotoRow::DropWhenUnused) {
        // Asked after the link is marked deleted, so the usage is judged without it.
        const photostore::PhotoUsage u = photostore::testPHDSusage(db, link->picno);
        if (u.deletable()) {
            db.markDeleted(QStringLiteral("picheads"), u.wfphrecno);
            out.photoDeleted = true;
        }
    }
    tx.commit();
    out.done = true;
    return out;
}

qint64 neighbourInList(const db::Database& db, qint64 linkRecno, int direction,
                       std::optional<qint64> specimenNo)
{
    const std::optional<PlantLink> link = readLink(db, linkRecno);
    if (!link || direction == 0)
        return 0;
    QVector<PlantLink> list = plantLinks(db, link->plantno);
    // A link that belongs to another specimen drops out of its own list here, and the search below
    // then ends in 0.
    if (specimenNo)
        list.removeIf([&](const PlantLink& l) { return l.specimenNo != *specimenNo; });
    for (int i = 0; i < list.size(); ++i)
        if (list[i].recno == linkRecno) {
            // Just the sign of direction counts, so -5 still moves one place. For the first link j
            // becomes -1, outside the list, and the answer is 0.
            const int j = i + (direction < 0 ? -1 : 1);
            return j >= 0 && j < list.size() ? list[j].recno : 0;
        }
    return 0;
}

bool exchangePlaces(const Session& s, Prompter& prompter, qint64 linkA, qint64 linkB)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return false;
    // Both places are held in memory before either update. With places 2 and 5, the second update
    // can still write the 2 that the first has overwritten. The main and label marks stay with
    // their links.
    const std::optional<PlantLink> a = readLink(db, linkA), b = readLink(db, linkB);
    if (!a || !b || a->plantno != b->plantno || a->recno == b->recno)
        return false;
    db::Transaction tx(db);
    db.update(kTable, a->recno, {{QStringLiteral("seq"), b->seq}});
    db.update(kTable, b->recno, {{QStringLiteral("seq"), a->seq}});
    tx.commit();
    return true;
}

namespace {

// Sets `field` on the one link and clears it on the plant's others.
bool markOnly(const Session& s, Prompter& prompter, qint64 linkRecno, const QString& field)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return false;
    const std::optional<PlantLink> link = readLink(db, linkRecno);
    if (!link)
        return false;
    db::Transaction tx(db);
    // The field name goes into the SQL text itself, at both places of %1, so it must be a fixed
    // column name, as the two callers pass. Links without the mark aren't touched.
    db.exec(QStringLiteral("UPDATE plantpic SET %1 = 0 WHERE deleted = 0 AND plantno = ? AND %1 <> 0 AND "
                           "recno <> ?")
                .arg(field),
            {link->plantno, linkRecno});
    db.update(kTable, linkRecno, {{field, true}});
    tx.commit();
    return true;
}

} // namespace

bool setMainLink(const Session& s, Prompter& prompter, qint64 linkRecno)
{
    return markOnly(s, prompter, linkRecno, QStringLiteral("mainpic"));
}

bool setLabelLink(const Session& s, Prompter& prompter, qint64 linkRecno)
{
    const db::Database& db = s.data();
    // Tested first because markOnly's SQL would name a column the table lacks.
    if (!hasLabelField(db))
        return false;
    return markOnly(s, prompter, linkRecno, QStringLiteral("labelpic"));
}

bool setLinkSpecimen(const Session& s, Prompter& prompter, qint64 linkRecno, qint64 specimenNo)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return false;
    const std::optional<PlantLink> link = readLink(db, linkRecno);
    if (!link)
        return false;
    // Zero skips the check, since it means no specimen. The plant number is part of the condition,
    // so another plant's specimen is turned down.
    if (specimenNo != 0 &&
        db.scalar(QStringLiteral("SELECT count(*) FROM specimen WHERE deleted = 0 AND plantno = ? AND "
                                 "specimenno = ?"),
                  {link->plantno, specimenNo})
                .toInt() == 0)
        return false;
    db::Transaction tx(db);
    db.update(kTable, linkRecno, {{QStringLiteral("specimenno"), specimenNo}});
    tx.commit();
    return true;
}

} // namespace mb::photolink
