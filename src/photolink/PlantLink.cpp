/*
 * Serves the linking of photos to plants: it lists a plant's specimens by location, finds plants
 * by genus or species, and records a link. specimenLines mixes headings with selectable lines, and
 * chosenSpecimen tells them apart by their record number. linkFileToPlant does its checks and
 * questions first, then writes the photo, the link and, for an adder request, the folder's
 * defaults in one transaction. The small look-ups at the end turn a chosen record into its codes.
 */
#include "photolink/PlantLink.h"

#include "frame/FieldWidths.h"
#include "frame/ReadOnly.h"
#include "photolink/PlantPhotoLinks.h"
#include "photostore/PhotoRecord.h"
#include "photostore/PhotoRename.h"
#include "photostore/PictureCheck.h"
#include "plantdata/Media.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "platform/prompter/Prompter.h"

#include <QDateTime>

#include <algorithm>

namespace mb::photolink {

// Reads the specimens, sorts them by gardener and area, then walks them once to put a heading
// before each new location. The outer joins keep a specimen whose gardener or area has no live
// row.
SpecimenList specimenLines(const Session& s, qint64 plantno)
{
    const db::Database& db = s.data();
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT m.recno, m.specimenno, m.grno, m.gnareacd, m.smnsqty, m.gardref, m.specimende, m.purchasedt, "
        "r.firstname, r.surname, r.recno IS NOT NULL, a.areadesc, a.recno IS NOT NULL FROM specimen m "
        "LEFT JOIN gardener r ON r.recno = (SELECT min(x.recno) FROM gardener x WHERE x.deleted = 0 AND "
        "x.grno = m.grno) "
        "LEFT JOIN gnareas a ON a.recno = (SELECT min(y.recno) FROM gnareas y WHERE y.deleted = 0 AND "
        "y.grno = m.grno AND y.gnareacd = m.gnareacd) "
        "WHERE m.deleted = 0 AND m.plantno = ? ORDER BY m.specimenno, m.recno"));
    st.bind(1, plantno);
    struct Row {
        QString key;
        qint64 recno, specimenno, grno, area;
        int qty;
        QString gardref, desc, who, where;
        QDate bought;
    };
    // The stored field widths pad the sort key, so that each part starts at the same place in
    // every key unless a text is longer than its field.
    const int firstW = fields::layout(QStringLiteral("gardener"), QStringLiteral("firstname")).width;
    const int surW = fields::layout(QStringLiteral("gardener"), QStringLiteral("surname")).width;
    const int areaW = fields::layout(QStringLiteral("gnareas"), QStringLiteral("areadesc")).width;
    QVector<Row> rows;
    SpecimenList out;
    while (st.next()) {
        Row r{{},
              st.integer(0),
              st.integer(1),
              st.integer(2),
              st.integer(3),
              int(st.integer(4)),
              st.text(5).trimmed(),
              st.text(6).trimmed(),
              {},
              {},
              st.value(7).toDate()};
        const bool hasGardener = st.integer(10) != 0, hasArea = st.integer(12) != 0;
        // First name, surname, gardener number and area description make one key. The number is
        // right-aligned in 10 places, so 9 sorts before 10 as it would by value. A specimen
        // without a gardener gets blanks and 0, which puts it ahead of the named ones.
        r.key = (hasGardener ? st.text(8) : QString()).leftJustified(firstW) +
                (hasGardener ? st.text(9) : QString()).leftJustified(surW) +
                QStringLiteral("%1").arg(hasGardener ? r.grno : 0, 10) +
                (hasArea ? st.text(11) : QString()).leftJustified(areaW);
        r.who = hasGardener ? st.text(8).trimmed() + QLatin1Char(' ') + st.text(9).trimmed()
                            : QStringLiteral("Location Not defined");
        r.where =
            QStringLiteral("  ") + (hasArea ? st.text(11).trimmed() : QStringLiteral("Location Not defined"));
        // Adds up quantities, whereas `definitions` counts rows: two rows of 3 and 4 give a count
        // of 7 and 2 definitions.
        out.count += r.qty;
        rows << r;
    }
    out.definitions = int(rows.size());
    if (rows.isEmpty()) {
        // Carries s.initno in place of a record number, as the headings below do; chosenSpecimen
        // tests that number.
        out.lines << SpecimenLine{QStringLiteral("None Defined"), s.initno, {}, 0};
        return out;
    }
    // Stable, so specimens at one place keep the specimen-number order of the query.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.key < b.key; });
    // Empty until the first row, so that row opens a group even if its gardener number is 0.
    std::optional<qint64> lastGr, lastArea;
    for (const Row& r : rows) {
        // A new gardener brings a rule, the name and the area. Within the same gardener, a new
        // area brings its own line only. The numbers are compared, not the texts, so two areas
        // with the same description still get separate headings.
        if (!lastGr || *lastGr != r.grno) {
            out.lines << SpecimenLine{QString(50, QLatin1Char('-')), s.initno, {}, 0}
                      << SpecimenLine{r.who, s.initno, {}, 0} << SpecimenLine{r.where, s.initno, {}, 0};
            lastGr = r.grno;
            lastArea = r.area;
        } else if (!lastArea || *lastArea != r.area) {
            out.lines << SpecimenLine{r.where, s.initno, {}, 0};
            lastArea = r.area;
        }
        QString shortText = r.gardref + QStringLiteral(" : ") + r.desc;
        // The years owned are a plain difference of calendar years: bought in December 2020 and
        // viewed in January 2021 shows 1. Without a valid purchase date the whole part is left
        // out.
        if (r.bought.isValid())
            shortText += QStringLiteral(" : ") + r.bought.toString(s.datefmt) + QStringLiteral(": Owned:") +
                         QString::number(s.today.year() - r.bought.year()) + QStringLiteral(" yrs");
        // A quantity of 3 with reference A1 and description Tall reads "3 x A1 : Tall" after four
        // spaces. The text without the quantity is kept beside it, with the record and specimen
        // numbers.
        out.lines << SpecimenLine{QStringLiteral("    ") + QString::number(r.qty) + QStringLiteral(" x ") +
                                      shortText,
                                  r.recno, shortText, r.specimenno};
    }
    return out;
}

// Several live rows may share a number; the lowest recno is taken.
qint64 livePlantRecno(const db::Database& db, qint64 plantno)
{
    return db
        .scalar(QStringLiteral(
                    "SELECT recno FROM plants WHERE deleted = 0 AND plantno = ? ORDER BY recno LIMIT 1"),
                {plantno})
        .toLongLong();
}

std::optional<SpecimenLine> chosenSpecimen(const Session& s, Prompter& prompter, const SpecimenList& list,
                                           int row)
{
    const QString warning = QStringLiteral("Warning");
    // A row past the end asks for a selection, while a negative row or a heading is called
    // invalid. Both range tests come before the line is read, so the index is within the list by
    // then.
    if (row >= list.lines.size()) {
        prompter.message(QStringLiteral("Make a selection"), warning, Icon::Question);
        return std::nullopt;
    }
    if (row < 0 || s.isNoRecord(list.lines[row].recno)) {
        prompter.message(QStringLiteral("Invalid selection"), warning, Icon::Question);
        return std::nullopt;
    }
    return list.lines[row];
}

int plantPhotoCount(const db::Database& db, qint64 plantno)
{
    return db
        .scalar(QStringLiteral("SELECT count(*) FROM plantpic WHERE deleted = 0 AND plantno = ?"), {plantno})
        .toInt();
}

// Tells none, one or several apart without counting them all: LIMIT 2 caps the count, so 57 plants
// give 2. The plant number is that of the first row, which is a sure match only when the count is
// 1.
TaxonCount countPlants(const db::Database& db, qint64 genuscd, std::optional<qint64> speciescd)
{
    const QVector<QVariantList> rows =
        db.rows(QStringLiteral("SELECT plantno FROM plants WHERE deleted = 0 AND genuscd = ?") +
                    (speciescd ? QStringLiteral(" AND speciescd = ?") : QString()) +
                    QStringLiteral(" ORDER BY genuscd, speciescd, recno LIMIT 2"),
                speciescd ? QVariantList{genuscd, *speciescd} : QVariantList{genuscd});
    return {int(rows.size()), rows.isEmpty() ? 0 : rows[0][0].toLongLong()};
}

QVector<TaxonMatch> genusMatches(const db::Database& db, const QString& typed)
{
    const QString key = text::foldKey(typed.trimmed());
    QVector<TaxonMatch> out;
    // Fewer than two characters after trimming and folding give an empty list without a query.
    if (key.size() < 2)
        return out;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT recno, genus FROM gendata WHERE upper_genus >= ? AND upper_genus < ? AND deleted = 0 "
        "ORDER BY upper_genus, recno"));
    // The range from the key up to its upper bound takes in the names that begin with the key, on
    // the folded column.
    st.bind(1, key).bind(2, text::prefixUpperBound(key));
    QStringList seen;
    while (st.next()) {
        const QString name = st.text(1);
        // Names are compared exactly, so a repeated genus appears once with its lowest recno,
        // while spellings differing in letter case each stay.
        if (seen.contains(name))
            continue;
        seen << name;
        out << TaxonMatch{name, st.integer(0)};
    }
    return out;
}

// Each refusal before the transaction returns an empty result with nothing written. Afterwards the
// photo record is added or updated, the link is appended, and an adder request also updates its
// folder.
PlantLinked linkFileToPlant(Session& s, Prompter& prompter, const PlantLinkRequest& r)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return {};
    const QString tip = QStringLiteral("Tip");
    // An adder request needs a folder code and a file name; the other kind needs a plant number, a
    // file name and a type, and tells the user which is lacking.
    if (r.adder) {
        if (r.pathcd == 0 || r.fname.trimmed().isEmpty()) {
            prompter.message(QStringLiteral("Select a Photograph"), QStringLiteral("WARNING"),
                             Icon::Exclamation);
            return {};
        }
    } else if (r.plantno == 0) {
        prompter.message(QStringLiteral("Select a Plant to link this photo to, and try again"), tip,
                         Icon::Information);
        return {};
    } else if (r.fname.trimmed().isEmpty() || r.ftype.trimmed().isEmpty()) {
        prompter.message(QStringLiteral("Select a photo and try again"), tip, Icon::Information);
        return {};
    }
    // A name no look-up of a photo's file takes would be recorded and never found.
    if (const auto fault = photostore::photoNameFault(r.fname.trimmed(), r.ftype.trimmed());
        fault != photostore::PhotoNameFault::None) {
        prompter.message(QStringLiteral("This File must be renamed to allow it to be used\n\nReason:\n") +
                             photostore::photoNameReason(fault),
                         QStringLiteral("Warning"), Icon::Question);
        return {};
    }
    if (r.notPicture && !photostore::linkAnyway(prompter))
        return {};
    const QString question = QStringLiteral("Confirmation Required");
    // An unset value means nothing was chosen and brings the question, with No as its default. A
    // choice that means no record brings no question, but is stored as 0 like an unset one.
    if (!r.picowner &&
        prompter.ask(QStringLiteral("A Photographer has not been selected\n\nDo you wish to continue"),
                     question, Icon::Exclamation, Buttons::YesNo, Answer::No) != Answer::Yes)
        return {};
    if (!r.locationno &&
        prompter.ask(QStringLiteral("A Location has not been selected\n\nDo you wish to continue"), question,
                     Icon::Exclamation, Buttons::YesNo, Answer::No) != Answer::Yes)
        return {};
    // Asked before the transaction opens, so the usual duplicate is refused without touching the
    // photo record.
    if (linkOfFile(db, r.plantno, r.pathcd, r.fname, r.ftype) != 0) {
        prompter.message(
            QStringLiteral(
                "This photo is already linked to this plant\n\nUse another Photograph or Escape button"),
            QStringLiteral("WARNING"), Icon::Exclamation);
        return {};
    }
    const qint64 owner = r.picowner && !s.isNoRecord(*r.picowner) ? *r.picowner : 0;
    const qint64 location = r.locationno && !s.isNoRecord(*r.locationno) ? *r.locationno : 0;
    // For an adder request the title is the file name with its type, such as rose.jpg. Otherwise
    // it is the typed title, or the bare file name when that is blank. The result is then fitted
    // to the width of the title field.
    const QString wanted = r.adder ? r.fname.trimmed() + QLatin1Char('.') + r.ftype.trimmed()
                           : r.title.trimmed().isEmpty() ? r.fname.trimmed()
                                                         : r.title.trimmed();
    const QString title =
        fields::fitToField(QStringLiteral("picheads"), QStringLiteral("phototitle"), wanted);
    // An adder request derives the flag from the file type, M for a video and L for the rest; the
    // other kind brings its own.
    const QString oleflag =
        r.adder ? (plantdata::checkIfVideo(s, r.ftype) ? QStringLiteral("M") : QStringLiteral("L"))
                : r.oleflag;
    // An undated photo is stored with a null date.
    const QVariant date = r.date.isValid() ? QVariant(r.date) : QVariant();

    PlantLinked out;
    db::Transaction tx(db);
    // A given record that has been deleted yields no number, so the file is then added as a new
    // photo.
    if (r.picHeadsRecno != 0)
        out.picno = db.scalar(QStringLiteral("SELECT picno FROM picheads WHERE recno = ? AND deleted = 0"),
                              {r.picHeadsRecno})
                        .toLongLong();
    out.newPhoto = out.picno == 0;
    if (out.newPhoto) {
        // The number is taken inside the transaction that inserts the record using it.
        out.picno = photostore::newPicno(db);
        db.insert(QStringLiteral("picheads"),
                  {{QStringLiteral("picno"), out.picno},
                   {QStringLiteral("picpathcd"), r.pathcd},
                   {QStringLiteral("picfname"), r.fname.trimmed()},
                   {QStringLiteral("picftype"), r.ftype.trimmed()},
                   {QStringLiteral("phototitle"), title},
                   {QStringLiteral("photodesc"), r.adder ? QString() : r.description},
                   {QStringLiteral("picdate"), date},
                   {QStringLiteral("picmethod"), r.adder ? QString() : r.picmethod},
                   {QStringLiteral("picowner"), owner},
                   {QStringLiteral("locationno"), location},
                   {QStringLiteral("oleflag"), oleflag}});
    } else {
        // Owner, location and date are overwritten even when nothing was chosen, with 0 or null.
        // An adder request leaves the existing title and description alone, because it has only a
        // made-up title to offer.
        QVariantMap changed{{QStringLiteral("picowner"), owner},
                            {QStringLiteral("locationno"), location},
                            {QStringLiteral("picdate"), date}};
        if (!r.adder) {
            changed.insert(QStringLiteral("phototitle"), title);
            changed.insert(QStringLiteral("photodesc"), r.description);
        }
        db.update(QStringLiteral("picheads"), r.picHeadsRecno, changed);
    }
    const Appended link = appendLink(s, prompter, r.plantno, out.picno, r.specimenNo);
    if (!link.added()) {
        // Undoes the photo insert or update as well, so no change is left without its link. It
        // comes before the message, so the transaction does not stay open while the user reads.
        tx.rollback(); // the plant had the photo after all, or has gone
        if (link.plantGone)
            prompter.message(kPlantGone, QStringLiteral("Warning"), Icon::Exclamation);
        return {};
    }
    // Remembers the choices on the folder itself. An unset owner or location leaves the folder's
    // earlier value, unlike the photo record above, where it is written as 0.
    if (r.adder) {
        QVariantList params{QDateTime::currentDateTime()};
        QString set = QStringLiteral("lastdttime = ?");
        if (r.picowner) {
            set += QStringLiteral(", picowner = ?");
            params << owner;
        }
        if (r.locationno) {
            set += QStringLiteral(", locationno = ?");
            params << location;
        }
        // The folder code goes in last to match the WHERE clause. With both choices made, the
        // order is time, owner, location, code.
        params << r.pathcd;
        db.exec(QStringLiteral("UPDATE paths SET %1 WHERE deleted = 0 AND pathcd = ?").arg(set), params);
    }
    // Photo, link and folder take effect together here.
    tx.commit();
    return out;
}

// Looks up by record number with no test of the deleted mark, so a deleted genus is still
// returned. The two functions below do likewise.
std::optional<GenusPick> genusOfRecord(const db::Database& db, qint64 recno)
{
    const QVector<QVariantList> g =
        db.rows(QStringLiteral("SELECT genuscd, genus FROM gendata WHERE recno = ?"), {recno});
    if (g.isEmpty())
        return std::nullopt;
    return GenusPick{g[0][0].toLongLong(), g[0][1].toString()};
}

std::optional<SpeciesPick> speciesOfRecord(const db::Database& db, qint64 recno)
{
    const QVector<QVariantList> sp =
        db.rows(QStringLiteral("SELECT genuscd, speciescd FROM specdata WHERE recno = ?"), {recno});
    if (sp.isEmpty())
        return std::nullopt;
    return SpeciesPick{sp[0][0].toLongLong(), sp[0][1].toLongLong()};
}

// The reverse of livePlantRecno, except that it accepts a deleted plant too.
qint64 plantOfRecord(const db::Database& db, qint64 recno)
{
    return db.scalar(QStringLiteral("SELECT plantno FROM plants WHERE recno = ?"), {recno}).toLongLong();
}

} // namespace mb::photolink
