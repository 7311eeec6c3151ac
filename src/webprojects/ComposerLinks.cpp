/*
 * Shows, sets and removes the link between a photo placed on a web page and a plant or a garden
 * area. The project's own link lives in the wpdets row and is written through writeLink; plantpic
 * and gardpics hold the photo's links outside the project, and linkToPlant alone adds to them.
 * photoLinks collects those outside links, chooserLines turns them into lines that point back by
 * position, and setProjectLink writes a link to the placement. Wherever a link is read, a plantno
 * above 0 takes precedence over grno.
 */
#include "webprojects/ComposerLinks.h"

#include "frame/FieldWidths.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "photolink/PlantPhotoLinks.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "webprojects/PageComposer.h"

#include <optional>

namespace mb::webprojects {

namespace {

const QString kWarning = QStringLiteral("Warning");

// nullopt stands for a plant with no live row, which lets each caller choose its own wording;
// getPlname is not asked in that case.
std::optional<QString> plantName(const Session& s, qint64 plantno, bool full = false)
{
    const db::Database& db = s.data();
    if (!db.scalar(QStringLiteral("SELECT 1 FROM plants WHERE deleted = 0 AND plantno = ?"), {plantno})
             .isValid())
        return std::nullopt;
    plantdata::NameSwitches sw;
    sw.full = full;
    return plantdata::getPlname(db, plantno, sw, plantdata::NamePreferences::from(s),
                                plantdata::SubspeciesTypes::load(db));
}

// The accession comes back untrimmed: linkView trims it for its line, unlink shows it as it is.
std::optional<QString> accession(const db::Database& db, qint64 plantno, qint64 specimenno)
{
    const QVariant v =
        db.scalar(QStringLiteral("SELECT gardref FROM specimen WHERE deleted = 0 AND plantno = ? "
                                 "AND specimenno = ? ORDER BY recno LIMIT 1"),
                  {plantno, specimenno});
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

std::optional<QString> gardenerName(const db::Database& db, qint64 grno)
{
    const QVector<QVariantList> r =
        db.rows(QStringLiteral("SELECT firstname, surname FROM gardener WHERE deleted = 0 AND grno = ? "
                               "ORDER BY recno LIMIT 1"),
                {grno});
    if (r.isEmpty())
        return std::nullopt;
    return r[0][0].toString().trimmed() + QLatin1Char(' ') + r[0][1].toString().trimmed();
}

std::optional<QString> areaName(const db::Database& db, qint64 grno, qint64 gnareacd)
{
    const QVariant v = db.scalar(
        QStringLiteral("SELECT areadesc FROM gnareas WHERE deleted = 0 AND grno = ? AND gnareacd = ? "
                       "ORDER BY recno LIMIT 1"),
        {grno, gnareacd});
    if (!v.isValid())
        return std::nullopt;
    return v.toString().trimmed();
}

// All four columns are written each time, so a new link leaves no remains of the old one. The
// link's picno is not written; recno alone picks the placement.
void writeLink(const db::Database& db, qint64 recno, const PhotoLink& l)
{
    db.update(QStringLiteral("wpdets"), recno,
              {{QStringLiteral("plantno"), l.plantno},
               {QStringLiteral("specimenno"), l.specimenno},
               {QStringLiteral("grno"), l.grno},
               {QStringLiteral("gnareacd"), l.gnareacd}});
}

} // namespace

// Works in three steps: the project's link, the photo's file, then links elsewhere. The first step
// sets the flags for linking, composing and unlinking; the last can only switch more of them on.
LinkView linkView(const Session& s, const ComposerPhoto& photo)
{
    const db::Database& db = s.data();
    LinkView v;
    if (photo.plantno > 0) {
        const auto name = plantName(s, photo.plantno);
        QString specimen;
        if (photo.specimenno > 0) {
            const auto ref = accession(db, photo.plantno, photo.specimenno);
            specimen = ref ? QStringLiteral("SMN:") + ref->trimmed() : QStringLiteral("ERROR in SPECIMEN");
        }
        v.linkLine = QStringLiteral("Linked to: ") +
                     name.value_or(QStringLiteral("ERROR:- Not found in PLANTS")) + QLatin1Char(' ') +
                     specimen;
        // Set even when the plant was not found, so a link to a deleted plant can still be
        // removed.
        v.linkShown = v.compose = v.unlink = true;
    } else if (photo.grno > 0) {
        if (photo.gnareacd <= 0) {
            v.linkLine = QStringLiteral("Linked to an Invalid Garden/Garden Area");
        } else {
            v.linkLine =
                QStringLiteral("Linked to: ") +
                areaName(db, photo.grno, photo.gnareacd)
                    .value_or(QStringLiteral("ERROR:N/F found in GNAREAS")) +
                QStringLiteral(" in ") +
                gardenerName(db, photo.grno).value_or(QStringLiteral("ERROR:- Not found in GARDENER"));
        }
        v.linkShown = v.compose = v.unlink = true;
    } else {
        v.link = true;
    }

    const QVector<QVariantList> pic =
        db.rows(QStringLiteral("SELECT picpathcd, picfname, picftype FROM picheads WHERE deleted = 0 AND "
                               "picno = ? ORDER BY recno LIMIT 1"),
                {photo.picno});
    // Returns before the search for other links, so showLinks is not set, while the flags from the
    // first step stand.
    if (pic.isEmpty()) {
        v.photoLine = QStringLiteral("ERROR:N/F:PICHEADS");
        return v;
    }
    const qint64 pathcd = pic[0][0].toLongLong();
    const QString head = QStringLiteral("picno: %1 ").arg(photo.picno);
    if (pathcd == 0) {
        v.fileLine = head + QStringLiteral("File details not found in PICHEADS");
    } else {
        const QVariant folder = db.scalar(
            QStringLiteral(
                "SELECT picpath FROM paths WHERE deleted = 0 AND pathcd = ? ORDER BY recno LIMIT 1"),
            {pathcd});
        // For photo 12 in folder code 3, with picpath PICS/ and file ROSE.jpg, the line reads
        // "picno: 12 PICS/ROSE.jpg PathCd: 3".
        v.fileLine = !folder.isValid() ? head + QStringLiteral("File path not found in PICPATHS")
                                       : head + folder.toString().trimmed() + pic[0][1].toString().trimmed() +
                                             QLatin1Char('.') + pic[0][2].toString().trimmed() +
                                             QStringLiteral(" PathCd: %1").arg(pathcd);
    }

    // The placement's own plant does not count as another link, whatever the specimen. When
    // plantno is 0, a link to any real plant counts.
    bool other =
        db.scalar(QStringLiteral("SELECT 1 FROM plantpic WHERE deleted = 0 AND picno = ? AND plantno <> ?"),
                  {photo.picno, photo.plantno})
            .isValid();
    // Garden and area must both match to be left out: for a photo linked to garden 5, area 2, a
    // row for garden 5, area 3 counts as another link. Asked only if no other plant was found.
    if (!other)
        other = db.scalar(QStringLiteral("SELECT 1 FROM gardpics WHERE deleted = 0 AND picno = ? AND NOT "
                                         "(grno = ? AND gnareacd = ?)"),
                          {photo.picno, photo.grno, photo.gnareacd})
                    .isValid();
    if (other) {
        v.showLinks = v.compose = true;
        v.photoLine = photo.hasLink() ? QStringLiteral("Has other links") : QStringLiteral("Has links");
    } else {
        v.photoLine = QStringLiteral("NO other Links");
    }
    return v;
}

QVector<PhotoLink> photoLinks(const Session& s, qint64 picno)
{
    // Plants come first, then garden areas. Each entry has the fields of the other kind at 0, so
    // plantno is enough for chooserLines and setProjectLink to tell them apart.
    QVector<PhotoLink> out;
    const db::Database& db = s.data();
    for (const QVariantList& r :
         db.rows(QStringLiteral("SELECT plantno, specimenno FROM plantpic WHERE deleted "
                                "= 0 AND picno = ? ORDER BY plantno, recno"),
                 {picno}))
        out.push_back({picno, r[0].toLongLong(), r[1].toLongLong(), 0, 0});
    for (const QVariantList& r : db.rows(
             QStringLiteral("SELECT grno, gnareacd FROM gardpics WHERE deleted = 0 AND picno = ? ORDER BY "
                            "grno, gnareacd, seq, recno"),
             {picno}))
        out.push_back({picno, 0, 0, r[0].toLongLong(), r[1].toLongLong()});
    return out;
}

QVector<ChooserLine> chooserLines(const Session& s, Prompter& prompter, const QVector<PhotoLink>& links)
{
    const db::Database& db = s.data();
    QVector<ChooserLine> out;
    // Each line carries the position i of its link, and a skipped link still uses up its number,
    // so a line leads to the right entry of links. With three links and the first one's plant
    // gone, the lines of the others carry 1 and 2. A specimen line shares the number of its plant.
    for (int i = 0; i < links.size(); ++i) {
        const PhotoLink& l = links[i];
        if (l.plantno > 0) {
            const auto name = plantName(s, l.plantno);
            if (!name) {
                prompter.message(QStringLiteral("ERROR:- Not found in PLANTS"), kWarning, Icon::Question);
                continue;
            }
            out.push_back({*name, i});
            if (l.specimenno > 0) {
                const std::optional<QString> ref = accession(db, l.plantno, l.specimenno);
                out.push_back(
                    {QStringLiteral("      Specimen Accession No: ") +
                         (ref ? fields::asStored(QStringLiteral("specimen"), QStringLiteral("gardref"), *ref)
                              : QStringLiteral("ERROR: NOT FOUND in SPECIMEN")),
                     i});
            }
        } else if (l.grno > 0 && l.gnareacd > 0) {
            const auto gardener = gardenerName(db, l.grno);
            if (!gardener) {
                prompter.message(QStringLiteral("ERROR:- Not found in GARDENER"), kWarning, Icon::Question);
                continue;
            }
            const auto area = areaName(db, l.grno, l.gnareacd);
            if (!area) {
                prompter.message(QStringLiteral("ERROR:- Not found in GNAREAS"), kWarning, Icon::Question);
                continue;
            }
            out.push_back({*gardener + QStringLiteral(" : ") + *area, i});
        }
    }
    // -1 is no position in links, so a caller must test for it before using it as an index.
    if (out.isEmpty())
        out.push_back({kNoValidLinks, -1});
    return out;
}

bool linkToPlant(Session& s, Prompter& prompter, const ComposerPhoto& photo, qint64 plantno)
{
    if (plantno <= 0 || refuseReadOnly(s, prompter))
        return false;
    const db::Database& db = s.data();
    db::Transaction tx(db);
    // Written first, but inside the transaction: if appendLink refuses, the rollback takes this
    // back too, and the placement does not point to a plant the photo was never linked to. The 0
    // for specimenno drops any former specimen.
    writeLink(db, photo.recno, {photo.picno, plantno, 0, 0, 0});
    if (!db.scalar(QStringLiteral("SELECT 1 FROM plantpic WHERE deleted = 0 AND plantno = ? AND picno = ?"),
                   {plantno, photo.picno})
             .isValid()) {
        const photolink::Appended a = photolink::appendLink(s, prompter, plantno, photo.picno);
        if (a.refused) {
            // Rolled back before the message, so no transaction stays open while the user reads
            // it.
            tx.rollback();
            if (a.plantGone)
                prompter.message(photolink::kPlantGone, QStringLiteral("Warning"), Icon::Exclamation);
            return false;
        }
    }
    tx.commit();
    return true;
}

bool setProjectLink(Session& s, Prompter& prompter, const ComposerPhoto& photo, const PhotoLink& link)
{
    if (refuseReadOnly(s, prompter))
        return false;
    PhotoLink l = link;
    // A plant link drops garden and area, any other link drops the specimen. Plant 7 handed over
    // with garden 5, area 3 is written as plant 7 with 0 and 0.
    if (l.plantno > 0)
        l.grno = l.gnareacd = 0;
    else
        l.specimenno = 0;
    writeLink(s.data(), photo.recno, l);
    return true;
}

bool unlink(Session& s, Prompter& prompter, const ComposerPhoto& photo)
{
    const db::Database& db = s.data();
    QString question;
    const QString tail = QStringLiteral("\n\nRemove this link?\n(Applies to this project ONLY)");
    if (photo.plantno > 0) {
        if (const auto name = plantName(s, photo.plantno, true)) {
            question = QStringLiteral("This photo is linked to this plant:\n") + *name;
            if (photo.specimenno > 0)
                if (const auto ref = accession(db, photo.plantno, photo.specimenno))
                    question += QStringLiteral("\nSpecimen Accession No: ") + *ref;
            question += tail;
        } else {
            question = QStringLiteral("This photo has a link to a non-existent plant\n\nRemove this link?");
        }
    } else if (photo.grno > 0) {
        if (const auto gardener = gardenerName(db, photo.grno)) {
            question = QStringLiteral("This photo is linked to this Garden and Garden Area:\n") + *gardener;
            if (photo.gnareacd > 0) {
                const auto area = areaName(db, photo.grno, photo.gnareacd);
                question += area ? QStringLiteral("\nGarden Area: ") + *area
                                 : QStringLiteral("\nLinked to a non-existent Garden Area: ");
            }
            question += tail;
        } else {
            question = QStringLiteral("This photo has a link to a non-existent Garden\n\nRemove this link?");
        }
    } else {
        // With neither a plant nor a garden linked there is nothing to remove, and no question is
        // asked.
        return false;
    }
    // Comes before the question, so the user is not asked to confirm a removal that a read-only
    // database would then refuse.
    if (refuseReadOnly(s, prompter))
        return false;
    if (prompter.ask(question, QStringLiteral("Confirmation Required"), Icon::Exclamation, Buttons::YesNo,
                     Answer::No) != Answer::Yes)
        return false;
    // Only the link that was asked about goes. A placement with plant 7, garden 5, area 3 loses
    // the plant and specimen but keeps 5 and 3, and linkView then shows the garden link; a second
    // call can remove that one.
    PhotoLink cleared;
    if (photo.plantno > 0) {
        cleared.grno = photo.grno;
        cleared.gnareacd = photo.gnareacd;
    }
    writeLink(db, photo.recno, cleared);
    return true;
}

} // namespace mb::webprojects
