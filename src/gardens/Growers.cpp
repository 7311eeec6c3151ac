/*
 * Lists who grows a plant and who supplies it, and reads or saves the details behind those lines.
 * The grower and supplier lists load the live profiles into a hash by grno, then walk the plant's
 * rows and look each owner up there. A line carries its text, the profile's recno, the recno of
 * its source row and a type letter, which sourceDetails uses to choose the table to read. The list
 * builders return a single placeholder line with initno instead of an empty list. Offers are
 * edited through offerSuppliers, readOffer and saveOffer, and two finders pick web addresses out
 * of notes.
 */
#include "gardens/Growers.h"

#include "frame/ReadOnly.h"
#include "gardens/Profiles.h"
#include "plantdata/PickLists.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace mb::gardens {

namespace {

// The live profiles by grno, read once per list (the table is small).
struct ProfileRow {
    // The profile's row, which the lines carry; it is not the grno that other tables use to refer
    // to a profile.
    qint64 recno = 0;
    QString firstname;
    QString surname;
    QStringList address; // addr1 to addr4 and country
};

// An insert into the hash replaces what is there, so reading by descending recno leaves the lowest
// one: rows 40 and 12 with the same grno end with 12. webAddressOf picks the same row by sorting
// upwards and taking one.
QHash<qint64, ProfileRow> profilesByGrno(const db::Database& db)
{
    QHash<qint64, ProfileRow> out;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT grno, recno, firstname, surname, addr1, addr2, addr3, "
                                  "addr4, country FROM gardener WHERE deleted = 0 ORDER BY recno DESC"));
    while (st.next()) {
        ProfileRow p{st.integer(1), st.text(2).trimmed(), st.text(3).trimmed(), {}};
        for (int i = 4; i <= 8; ++i)
            p.address << st.text(i).trimmed();
        out.insert(st.integer(0), p); // the first row of a number wins
    }
    return out;
}

// The type letter and the kind come first so that sorting by text also groups the lines by them.
// `kind` brings its own trailing blank, and empty address parts are left out with their commas.
QString sellerText(const QString& type, const QString& kind, const ProfileRow& p)
{
    QString out = type + QLatin1Char(' ') + kind + p.firstname + QLatin1Char(' ') + p.surname;
    for (const QString& part : p.address)
        if (!part.isEmpty())
            out += QStringLiteral(", ") + part;
    return out;
}

// The Gardeners view takes neither kind, so suppliersOf gives just its placeholder for it.
bool viewTakes(GrowerView view, bool seed)
{
    return view == GrowerView::Both || (seed ? view == GrowerView::Seed : view == GrowerView::Plants);
}

// Shown at once for a row whose supplier has no live profile. suppliersOf tests the view first, so
// rows of a kind not asked for raise no message.
void omitted(Prompter& p, const char* what)
{
    p.message(QString::fromLatin1(what) + QStringLiteral("\nA record has been omitted"),
              QStringLiteral("Warning"), Icon::Question);
}

const QString kPlantsKind = QStringLiteral("PLANTS ** ");
const QString kSeedsKind = QStringLiteral("SEEDS ** ");

// The address runs from `start` to the first blank, carriage return or line feed, or to the end of
// the notes: a start of 4 with a blank at 14 gives a length of 10. Punctuation directly after the
// address stays part of it. A negative start, meaning nothing was found, gives a default
// FoundAddress.
FoundAddress addressAt(const QString& notes, int start)
{
    FoundAddress f;
    if (start < 0)
        return f;
    int end = start;
    while (end < notes.size() && notes.at(end) != QLatin1Char(' ') && notes.at(end) != QLatin1Char('\r') &&
           notes.at(end) != QLatin1Char('\n'))
        ++end;
    f.start = start;
    f.length = end - start;
    f.address = notes.mid(start, f.length);
    return f;
}

} // namespace

// The letters are matched exactly, so a lower-case letter or an empty string also leads to the
// Gardeners view.
GrowerView growerViewOf(const QString& letter)
{
    if (letter == QLatin1String("P"))
        return GrowerView::Plants;
    if (letter == QLatin1String("S"))
        return GrowerView::Seed;
    if (letter == QLatin1String("B"))
        return GrowerView::Both;
    return GrowerView::Gardeners;
}

// Gives one line per placement, so a gardener with the plant in two areas appears twice. A missing
// profile or area is named in the text and the line stays, unlike in suppliersOf, where a row
// without a profile is dropped.
QVector<OwnerLine> gardenersOf(const db::Database& db, qint64 plantno, qint64 initno)
{
    const QHash<qint64, ProfileRow> profiles = profilesByGrno(db);
    // The area name comes from a subquery limited to one row, so a code that occurs twice cannot
    // double the line, and a missing area gives null instead of losing the placement.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT g.grno, (SELECT a.areadesc FROM gnareas a WHERE a.grno = g.grno AND a.gnareacd = g.gnareacd "
        "AND "
        "a.deleted = 0 ORDER BY a.recno LIMIT 1) FROM gardens g WHERE g.plantno = ? AND g.deleted = 0 "
        "ORDER BY g.grno, g.recno"));
    st.bind(1, plantno);
    QVector<OwnerLine> out;
    // Right-aligned in 10 places: plant 123 is preceded by 7 blanks.
    const QString number = QStringLiteral("%1").arg(plantno, 10);
    while (st.next()) {
        const auto p = profiles.constFind(st.integer(0));
        const QString who = p == profiles.constEnd() ? QStringLiteral("Gardeners name not on file")
                                                     : p->firstname + QLatin1Char(' ') + p->surname;
        const QString where =
            st.isNull(1) ? QStringLiteral("Garden area details not found") : st.text(1).trimmed();
        out.append({number + QLatin1Char(' ') + who + QStringLiteral(" -in- ") + where,
                    p == profiles.constEnd() ? initno : p->recno, initno, QStringLiteral("G")});
    }
    if (out.isEmpty())
        out.append({QStringLiteral("Nobody has this plant"), initno, initno, QString()});
    return out;
}

QString emptyViewHeader(GrowerView view)
{
    switch (view) {
    case GrowerView::Plants:
        return QStringLiteral("No PLANT Suppliers identified for this plant");
    case GrowerView::Seed:
        return QStringLiteral("No SEED Suppliers identified for this plant");
    default:
        return QStringLiteral("No SEED OR PLANT Suppliers identified for this plant");
    }
}

// Only the exact word counts, apart from blanks around it; other units, an empty one included, are
// taken as plants.
bool isSeedUnit(const QString& uom)
{
    return uom.trimmed() == QLatin1String("Packet");
}

// Collects from three tables in turn: reviews (R), catalogs (C) and specimen (S). Each has its own
// sign for seed: sorpflag "S", the unit "Packet" and origincd 1. Repeated suppliers are merged
// only among the specimens, so one supplier can still appear under several letters.
QVector<OwnerLine> suppliersOf(const db::Database& db, Prompter& prompter, qint64 plantno, GrowerView view,
                               qint64 initno)
{
    const QHash<qint64, ProfileRow> profiles = profilesByGrno(db);
    QVector<OwnerLine> out;

    db::Statement offers = db.prepare(QStringLiteral(
        "SELECT recno, revuer, sorpflag FROM reviews WHERE plantno = ? AND deleted = 0 ORDER BY recno"));
    offers.bind(1, plantno);
    while (offers.next()) {
        const QString flag = offers.text(2).trimmed();
        // Reviews with another flag, or none, are not offers of supply and are passed over without
        // a message.
        if (flag != QLatin1String("P") && flag != QLatin1String("S"))
            continue;
        const bool seed = flag == QLatin1String("S");
        if (!viewTakes(view, seed))
            continue;
        const auto p = profiles.constFind(offers.integer(1));
        if (p == profiles.constEnd()) {
            omitted(prompter, "Supplier for a Review item not on file");
            continue;
        }
        out.append({sellerText(QStringLiteral("R"), seed ? kSeedsKind : kPlantsKind, *p), p->recno,
                    offers.integer(0), QStringLiteral("R")});
    }

    db::Statement items = db.prepare(QStringLiteral(
        "SELECT recno, suppno, uom FROM catalogs WHERE plantno = ? AND deleted = 0 ORDER BY recno"));
    items.bind(1, plantno);
    while (items.next()) {
        const bool seed = isSeedUnit(items.text(2));
        if (!viewTakes(view, seed))
            continue;
        const auto p = profiles.constFind(items.integer(1));
        if (p == profiles.constEnd()) {
            omitted(prompter, "Supplier for a Catalog Item name not on file");
            continue;
        }
        out.append({sellerText(QStringLiteral("C"), seed ? kSeedsKind : kPlantsKind, *p), p->recno,
                    items.integer(0), QStringLiteral("C")});
    }

    db::Statement bought = db.prepare(QStringLiteral("SELECT recno, suppliercd, origincd FROM specimen WHERE "
                                                     "plantno = ? AND suppliercd > 0 AND deleted = 0 "
                                                     "ORDER BY specimenno, recno"));
    bought.bind(1, plantno);
    // The kind belongs to the key because one supplier may have sold both. Three specimens from
    // supplier 7 with origincd 1, 1 and 2 give two lines in the Both view, each with the recno of
    // the first specimen of its kind.
    QSet<QPair<qint64, bool>> met; // supplier and kind already met
    while (bought.next()) {
        const bool seed = bought.integer(2) == 1;
        if (!viewTakes(view, seed))
            continue;
        const qint64 supplier = bought.integer(1);
        if (met.contains({supplier, seed}))
            continue;
        // Noted before the profile is looked up, so a missing supplier is told once for each kind
        // and not for every specimen.
        met.insert({supplier, seed});
        const auto p = profiles.constFind(supplier);
        if (p == profiles.constEnd()) {
            omitted(prompter, "Supplier for a Specimen Item name not on file");
            continue;
        }
        out.append({sellerText(QStringLiteral("S"), seed ? QStringLiteral("SEEDS  ** ") : kPlantsKind, *p),
                    p->recno, bought.integer(0), QStringLiteral("S")});
    }

    // Puts the C lines first, then R, then S, and within each letter plants before seeds, then by
    // name. Lines with equal text keep the order in which they were read.
    std::stable_sort(out.begin(), out.end(),
                     [](const OwnerLine& a, const OwnerLine& b) { return a.text < b.text; });
    if (out.isEmpty())
        out.append({emptyViewHeader(view), initno, initno, QString()});
    return out;
}

QString profileWebAddress(const db::Database& db, qint64 profileRecno)
{
    return db
        .scalar(QStringLiteral("SELECT webaddr FROM gardener WHERE recno = ? AND deleted = 0"),
                {profileRecno})
        .toString()
        .trimmed();
}

// Reads rows instead of a scalar so that a missing profile (nothing) can be told from one without
// a web address (an empty string).
std::optional<QString> webAddressOf(const db::Database& db, qint64 grno)
{
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral("SELECT webaddr FROM gardener WHERE grno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
        {grno});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().value(0).toString().trimmed();
}

// Both queries give notes, web page and picture address in that order, so one piece of code can
// read either. Lines of gardeners, specimens and placeholders have other types or none and get
// nothing, without a query.
std::optional<SourceDetails> sourceDetails(const db::Database& db, const OwnerLine& line)
{
    QString sql;
    if (line.type == QLatin1String("R"))
        sql =
            QStringLiteral("SELECT revunotes, webpage, webpic FROM reviews WHERE recno = ? AND deleted = 0");
    else if (line.type == QLatin1String("C"))
        sql =
            QStringLiteral("SELECT suppdets, webpage, picurl FROM catalogs WHERE recno = ? AND deleted = 0");
    else
        return std::nullopt;
    const QVector<QVariantList> rows = db.rows(sql, {line.sourceRecno});
    if (rows.isEmpty())
        return std::nullopt;
    const QVariantList& r = rows.first();
    return SourceDetails{r.value(0).toString(), r.value(1).toString().trimmed(),
                         r.value(2).toString().trimmed()};
}

QString specimenLineNotes()
{
    return QStringLiteral(
        "This is a record created by adding a Specimen in screen ZK100S23\nDescription is not "
        "available");
}

// The key of each line is the grno, because saveOffer writes the key to revuer and suppliersOf
// looks revuer up by grno. The profile's recno travels as the extra value.
PickList offerSuppliers(const db::Database& db, qint64 initno)
{
    db::Statement st = db.prepare(
        QStringLiteral("SELECT grno, recno, firstname, surname, addr3, addr4 FROM gardener WHERE deleted = 0 "
                       "AND profilecd IN ('B', 'P') ORDER BY recno"));
    PickList out;
    while (st.next())
        out.append({profileListText(st.text(2), st.text(3), st.text(4), st.text(5)),
                    st.integer(0),
                    {st.integer(1)}});
    std::stable_sort(out.begin(), out.end(), [](const PickRow& a, const PickRow& b) {
        return plantdata::pickTextLess(a.text, b.text);
    });
    if (out.isEmpty())
        out.append({QStringLiteral("None Defined"), initno, {initno}});
    return out;
}

// The notes are returned as stored; the web page, picture address and flag are trimmed.
std::optional<Offer> readOffer(const db::Database& db, qint64 recno)
{
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral("SELECT revuer, revunotes, webpage, webpic, sorpflag FROM reviews WHERE recno = ? AND "
                       "deleted = 0"),
        {recno});
    if (rows.isEmpty())
        return std::nullopt;
    const QVariantList& r = rows.first();
    return Offer{recno,
                 r.value(0).toLongLong(),
                 r.value(1).toString(),
                 r.value(2).toString().trimmed(),
                 r.value(3).toString().trimmed(),
                 r.value(4).toString().trimmed()};
}

// Checks stop at the first failure, so one message is shown at a time. The picture address may be
// empty. Texts are stored as given, since the trimming here serves only the tests for blanks.
bool saveOffer(Session& s, Prompter& prompter, qint64 recno, const PickList& suppliers, int supplierRow,
               const QString& flag, const QString& notes, const QString& webpage, const QString& webpic)
{
    if (refuseReadOnly(s, prompter))
        return false;
    auto refuse = [&prompter](const char* text) {
        prompter.message(QString::fromLatin1(text), QStringLiteral("Warning"), Icon::Question);
        return false;
    };
    if (flag != QLatin1String("P") && flag != QLatin1String("S"))
        return refuse("Type of Supply is required");
    // The range test must come first, as it keeps at() within the list; `supplierRow` counts from
    // 1. The key test then turns down a line that stands for no supplier.
    if (supplierRow < 1 || supplierRow > suppliers.size() || s.isNoRecord(suppliers.at(supplierRow - 1).key))
        return refuse("Select a Supplier");
    if (notes.trimmed().isEmpty())
        return refuse("Supplier Description is required");
    if (webpage.trimmed().isEmpty())
        return refuse("Web page is required");
    const db::Database& db = s.data();
    bool written = false;
    {
        db::Transaction tx(db);
        // Looked up inside the transaction to see whether the offer is still live; if it has gone,
        // nothing is written and the notice follows once the transaction's block has ended.
        if (readOffer(db, recno)) {
            db.update(QStringLiteral("reviews"), recno,
                      {{QStringLiteral("revuer"), suppliers.at(supplierRow - 1).key},
                       {QStringLiteral("revunotes"), notes},
                       {QStringLiteral("webpage"), webpage},
                       {QStringLiteral("webpic"), webpic},
                       {QStringLiteral("sorpflag"), flag}});
            written = true;
        }
        tx.commit();
    }
    if (!written)
        prompter.notice(QStringLiteral("Original record not found"), QString(), Icon::None, 1000);
    return written;
}

FoundAddress firstWebAddress(const QString& notes)
{
    const qsizetype a = notes.indexOf(QLatin1String("http://"));
    const qsizetype b = notes.indexOf(QLatin1String("https://"));
    if (a < 0)
        return addressAt(notes, int(b));
    return addressAt(notes, int(b < 0 ? a : std::min(a, b)));
}

FoundAddress lastWebAddress(const QString& notes)
{
    const qsizetype a = notes.lastIndexOf(QLatin1String("http://"));
    const qsizetype b = notes.lastIndexOf(QLatin1String("https://"));
    // The maximum needs no such care, as -1 lies below every real position: 40 and -1 give 40.
    return addressAt(notes, int(std::max(a, b)));
}

} // namespace mb::gardens
