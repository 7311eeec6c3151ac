/*
 * Reads a project from the database into a plan that the rest of the run can use without it. The
 * rows come in site order with their page and photo joined; titles, descriptions and plant
 * prefixes are settled row by row. File names are given in a second pass, because a free number
 * for a doubled place is known only when the highest seq of its page is. Problems are recorded in
 * the plan and do not stop the reading.
 */
#include "webprojects/SitePlan.h"

#include "frame/Session.h"
#include "plantdata/Media.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/paths/Confine.h"
#include "webprojects/PageFormat.h"

#include <QSet>

#include <optional>

namespace mb::webprojects {

namespace {

// A date that is missing or not in ISO form is held as an invalid QDate, which the texts test for.
struct Specimen {
    QString gardref;
    QDate planted, purchased;
};

// Plant lookups for one reading of the plan. The name preferences and subspecies types are loaded
// once, and plants are remembered by number, as many photos may show the same one.
class PlantTexts {
public:
    explicit PlantTexts(const Session& s)
        : db_(s.data()), prefs_(plantdata::NamePreferences::from(s)),
          types_(plantdata::SubspeciesTypes::load(db_))
    {
    }

    // A plant that does not exist is remembered too, as an empty optional, and is not queried
    // again. The pointer goes into the hash, so use it before the next call: an insert may move
    // the entries.
    const plantdata::PlantNameParts* plant(qint64 plantno)
    {
        auto it = plants_.find(plantno);
        if (it == plants_.end())
            it = plants_.insert(plantno, plantdata::readPlantNameParts(db_, plantno));
        return it->has_value() ? &**it : nullptr;
    }

    // Where several rows match, the one with the lowest recno is used.
    std::optional<Specimen> specimen(qint64 plantno, qint64 specimenno)
    {
        db::Statement st = db_.prepare(
            QStringLiteral("SELECT gardref, planteddt, purchasedt FROM specimen WHERE "
                           "deleted = 0 AND plantno = ? AND specimenno = ? ORDER BY recno LIMIT 1"));
        st.bind(1, plantno).bind(2, specimenno);
        if (!st.next())
            return std::nullopt;
        return Specimen{st.text(0).trimmed(), QDate::fromString(st.text(1), Qt::ISODate),
                        QDate::fromString(st.text(2), Qt::ISODate)};
    }

    QString name(const plantdata::PlantNameParts& p, const plantdata::NameSwitches& sw) const
    {
        return plantdata::getPlname(p, sw, prefs_, types_);
    }

private:
    // Must stay declared before types_, which is loaded through it in the constructor. Being a
    // reference, it also ties this object to the lifetime of the session's database.
    const db::Database& db_;
    plantdata::NamePreferences prefs_;
    plantdata::SubspeciesTypes types_;
    QHash<qint64, std::optional<plantdata::PlantNameParts>> plants_;
};

// Builds the text used when a placement has no description of its own. Lines are parted by a
// carriage return, and a part with no value is left out along with its label.
QString madeDescription(PlantTexts& texts, const plantdata::PlantNameParts& p,
                        const std::optional<Specimen>& sp)
{
    plantdata::NameSwitches sw;
    sw.full = sw.pbr = sw.awards = sw.symbols = true;
    QString d = texts.name(p, sw);
    const bool colour = !p.colour.trimmed().isEmpty();
    if (colour)
        d += QStringLiteral("\r Colour: ") + p.colour.trimmed();
    // The plant type continues the colour's line when there is one and otherwise opens a line
    // itself.
    if (!p.group.trimmed().isEmpty())
        d += (colour ? QStringLiteral("     ") : QStringLiteral("\r")) + QStringLiteral(" Plant Type: ") +
             p.group.trimmed();
    if (sp) {
        if (!sp->gardref.isEmpty())
            d += QStringLiteral("\r Accession No: ") + sp->gardref;
        // Only one year is given: the planting year if known, else the year of purchase.
        if (!sp->planted.isValid() && sp->purchased.isValid())
            d += QStringLiteral("      Acquired in: ") + QString::number(sp->purchased.year());
        if (sp->planted.isValid())
            d += QStringLiteral("      Planted in: ") + QString::number(sp->planted.year());
    }
    return d;
}

// Fills two separate sets from the same table: links that a text names by reference, and links
// that go with every description.
void readLinks(const db::Database& db, SitePlan& plan)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT linkref, webname, webaddr, prefixtxt, beginall, endall FROM "
                                  "wpurls WHERE deleted = 0 AND projno = ? ORDER BY recno"));
    st.bind(1, plan.projno);
    while (st.next()) {
        const QString ref = st.text(0).trimmed();
        // The first row by recno wins when a reference occurs twice; rows with an empty reference
        // cannot be named and are skipped here.
        if (!ref.isEmpty() && !plan.references.contains(ref))
            plan.references.insert(ref, {st.text(1), st.text(2)});
    }
    // A row flagged for both the beginning and the end is added twice, once by each call below.
    // The leading links are read in falling seqb order, the closing ones in rising seqe order.
    const auto every = [&](const QString& sql, bool before) {
        db::Statement e = db.prepare(sql);
        e.bind(1, plan.projno);
        while (e.next())
            plan.every.append({e.text(0).trimmed(), e.text(1), e.text(2), before, !before});
    };
    every(
        QStringLiteral("SELECT prefixtxt, webname, webaddr FROM wpurls WHERE deleted = 0 AND projno = ? AND "
                       "upper(trim(beginall)) = 'Y' ORDER BY seqb DESC, recno DESC"),
        true);
    every(
        QStringLiteral("SELECT prefixtxt, webname, webaddr FROM wpurls WHERE deleted = 0 AND projno = ? AND "
                       "upper(trim(endall)) = 'Y' ORDER BY seqe, recno"),
        false);
}

} // namespace

// The photo number keeps photos with the same stem apart: ROSE with photo 42 gives
// ROSE-42-650.jpg.
QString bigFileName(const QString& stem, qint64 picno)
{
    return stem + QLatin1Char('-') + QString::number(picno) + QStringLiteral("-650.jpg");
}

QString thumbFileName(const QString& stem, qint64 picno)
{
    return stem + QLatin1Char('-') + QString::number(picno) + QStringLiteral("-100.jpg");
}

QString pageFileName(qint64 wsPageNo, qint64 seq)
{
    return QStringLiteral("Garden-Photos-%1-%2.html").arg(wsPageNo).arg(seq);
}

// readSitePlan() reads these columns by position, counted from 0, so a column added or moved here
// shifts the numbers there. The min(recno) subqueries pick a single page row and a single photo
// row, so duplicates in those tables cannot multiply a placement. The outer joins keep placements
// whose page or photo is missing; a null recno, column 8 or 11, shows which.
QString sitePlanSql()
{
    return QStringLiteral(
        "SELECT d.recno, d.wspageno, d.seq, d.wspicno, d.wpictitle, d.wphotodesc, d.plantno, d.specimenno, "
        "p.recno, p.pageseq, p.pagetitle, "
        "h.recno, h.picpathcd, h.picfname, h.picftype, h.oleflag, h.vidpicname, h.phototitle, h.photodesc, "
        "h.picdate "
        "FROM wpdets d "
        "LEFT JOIN wpagdets p ON p.recno = (SELECT min(g.recno) FROM wpagdets g WHERE g.deleted = 0 AND "
        "g.projno = d.projno AND g.wspageno = d.wspageno) "
        "LEFT JOIN picheads h ON h.recno = (SELECT min(x.recno) FROM picheads x WHERE x.deleted = 0 AND "
        "x.picno = d.wspicno) "
        "WHERE d.deleted = 0 AND d.projno = ? ORDER BY p.pageseq, d.seq, d.recno");
}

// The first loop fills in the photos, the second names their files. A photo without a PICHEADS row
// stays in the plan with found false, so that the run can report it.
SitePlan readSitePlan(const Session& s, qint64 projno, const QString& prefix, const PlanOptions& options)
{
    const db::Database& db = s.data();
    SitePlan plan;
    plan.projno = projno;
    plan.prefix = prefix.trimmed();
    plan.header = readProjectNo(db, projno);
    plan.datefmt = s.datefmt;
    plan.showDates = options.showDates;
    plan.refresh = options.refresh;
    plan.bonsai = s.vendrelcode.trimmed().compare(QLatin1String("B"), Qt::CaseInsensitive) == 0;
    plan.settings = readWebSettings(s.hasSystem() ? &s.system() : nullptr);
    readLinks(db, plan);

    PlantTexts texts(s);
    db::Statement st = db.prepare(sitePlanSql());
    st.bind(1, projno);
    QHash<qint64, qint64> highestSeq; // by page
    while (st.next()) {
        // Without a page row the placement is dropped and only the flag tells of it.
        if (st.isNull(8)) {
            plan.pageMissing = true;
            continue;
        }
        PlannedPhoto ph;
        ph.wpdetsRecno = st.integer(0);
        ph.wsPageNo = st.integer(1);
        ph.seq = st.integer(2);
        ph.picno = st.integer(3);
        ph.pageseq = st.integer(9);
        ph.pageTitle = st.text(10).trimmed();
        ph.found = !st.isNull(11);
        // Counts photos that were not found as well, since they also take a page name below.
        highestSeq[ph.wsPageNo] = std::max(highestSeq.value(ph.wsPageNo), ph.seq);
        if (ph.found) {
            ph.photo.recno = st.integer(11);
            ph.photo.picno = ph.picno;
            ph.photo.picpathcd = st.integer(12);
            ph.photo.picfname = st.text(13);
            ph.photo.picftype = st.text(14);
            ph.photo.oleflag = st.text(15);
            ph.photo.vidpicname = st.text(16);
            // A video row is a video whatever its type's row says.
            ph.video = ph.photo.kind() == photostore::PhotoKind::Video ||
                       plantdata::checkIfVideo(s, ph.photo.picftype.trimmed());
            ph.picdate = QDate::fromString(st.text(19), Qt::ISODate);
            ph.title = st.text(4).trimmed();
            if (ph.title.isEmpty())
                ph.title = st.text(17).trimmed();
            ph.description = st.text(5).trimmed();
            const qint64 plantno = st.integer(6);
            const qint64 specimenno = st.integer(7);
            const plantdata::PlantNameParts* plant = plantno > 0 ? texts.plant(plantno) : nullptr;
            // A specimen is looked up only for a plant that exists; a number of 0 or less means
            // none.
            const std::optional<Specimen> sp =
                plant && specimenno > 0 ? texts.specimen(plantno, specimenno) : std::nullopt;
            // The placement's own text comes first, then one made from the plant, and the photo's
            // text only if there is no plant.
            if (ph.description.isEmpty())
                ph.description = plant ? madeDescription(texts, *plant, sp) : st.text(18).trimmed();
            // With accession number G7 the description prefix reads "name ; Accession No: G7 ; ";
            // without a specimen it is just "name ;".
            if (plant) {
                const QString name = texts.name(*plant, {});
                ph.plantTitlePrefix = name + QStringLiteral(" - ");
                ph.plantDescPrefix = name + QStringLiteral(" ;");
                if (sp) {
                    if (!sp->gardref.isEmpty())
                        ph.plantDescPrefix += QStringLiteral(" Accession No: ") + sp->gardref;
                    ph.plantDescPrefix += QStringLiteral(" ; ");
                }
            }
        }
        plan.photos.append(std::move(ph));
    }

    // File names: a page and seq that two placements share, or a video name
    // that two photos share, gives the second one a name of its own.
    QSet<QString> pages;
    QHash<QString, qint64> videos; // copy name, case aside -> photo
    for (PlannedPhoto& ph : plan.photos) {
        qint64 seq = ph.seq;
        // Numbers above the page's highest seq cannot clash with a later placement. If page 5
        // holds seq 1, 2 and 2, the second 2 becomes Garden-Photos-5-3.html; ph.seq itself stays
        // 2.
        while (pages.contains(pageFileName(ph.wsPageNo, seq).toUpper()))
            seq = ++highestSeq[ph.wsPageNo];
        ph.pageFile = pageFileName(ph.wsPageNo, seq);
        pages.insert(ph.pageFile.toUpper());
        if (seq != ph.seq)
            ph.renamed = QStringLiteral("shares page %1 place %2 with another photo: its page is %3")
                             .arg(ph.wsPageNo)
                             .arg(ph.seq)
                             .arg(ph.pageFile);
        if (!ph.found)
            continue;
        const QString stem = ph.photo.picfname.trimmed();
        const QString type = ph.photo.picftype.trimmed();
        if (ph.video) {
            QString name = stem + QLatin1Char('.') + type;
            const auto other = videos.constFind(name.toUpper());
            // The same video placed twice keeps one name and so one copy; only a different photo
            // has to give way. If photo 8 has clip.mp4, photo 9 with CLIP.MP4 gets CLIP-9.MP4, as
            // the names are compared without regard to case.
            if (other != videos.cend() && other.value() != ph.picno) {
                name = stem + QLatin1Char('-') + QString::number(ph.picno) + QLatin1Char('.') + type;
                ph.renamed += (ph.renamed.isEmpty() ? QString() : QStringLiteral("; ")) +
                              QStringLiteral("another video has its name: its copy is ") + name;
            }
            videos.insert(name.toUpper(), ph.picno);
            ph.bigFile = name;
            ph.thumbFile = kVideoTile;
        } else {
            ph.bigFile = bigFileName(stem, ph.picno);
            ph.thumbFile = thumbFileName(stem, ph.picno);
        }
        // The stem and type come from stored data, so the finished names are tested before
        // anything is written under them. A refusal here makes start() leave the photo out with
        // this reason.
        if (!paths::isPlainName(ph.bigFile) || !paths::isPlainName(ph.thumbFile))
            ph.nameRefusal = QStringLiteral("its file name cannot name a file of the site");
    }
    return plan;
}

} // namespace mb::webprojects
