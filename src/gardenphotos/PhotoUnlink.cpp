/*
 * Takes one garden photo's links away by confirmation. unlinkGardenPhoto counts the photo's uses,
 * words the first question from them, then gathers the answers for the area links and, through
 * askPlantUnlinks, for the plant links. Only row numbers and flags are collected up to that point;
 * one transaction then marks the chosen rows deleted. What was kept decides two later things:
 * whether the photo's own row may go, and which UnlinkEnd the editor gets back. askPlantUnlinks
 * and removePlantLinks are a pair: the second acts on the first's lists.
 */
#include "gardenphotos/PhotoUnlink.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "gardenphotos/EditorNames.h"
#include "photolink/PlantPhotoLinks.h"
#include "photostore/PhotoUsage.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

namespace mb::gardenphotos {

namespace {

const QString kConfirm = QStringLiteral("Confirmation required");
const QString kYouWillBePrompted =
    QStringLiteral("You will be prompted for each item Marrowby finds LINKED to this photo\nYou may "
                   "individually delete or pass on each item");

// Words a count for the question: 0 gives "To NO plants", 1 gives "To ONE plant" and 3 gives "To 3
// plants".
QString phrase(int n, const QString& one, const QString& many)
{
    if (n == 0)
        return QStringLiteral("To NO ") + many;
    if (n == 1)
        return QStringLiteral("To ONE ") + one;
    return QStringLiteral("To %1 ").arg(n) + many;
}

} // namespace

QString unlinkQuestion(const photostore::PhotoUsage& u)
{
    const QString areas =
        phrase(u.countgapics, QStringLiteral("garden area"), QStringLiteral("garden areas"));
    // The case of one area and no plant must stay the same test as `quiet` in unlinkGardenPhoto.
    // There this question is the only one asked about the area, so it has to name the area itself.
    if (u.countplpics == 0 && u.countgapics == 1)
        return QStringLiteral(
            "Do you wish to unlink this photo from this garden area?\n\nDo you wish to continue?");
    // Without plants the text leaves out the two steps; areas and plants together need the longer
    // form below, which numbers them.
    if (u.countplpics == 0)
        return QStringLiteral("This photos is linked ") + areas + QStringLiteral("\n\n") +
               kYouWillBePrompted + QStringLiteral("\n\n\n\nDo you wish to continue?");
    return QStringLiteral("This photos is linked:-\n1) ") + areas + QStringLiteral("\n  AND\n2) ") +
           phrase(u.countplpics, QStringLiteral("plant"), QStringLiteral("plants")) + QStringLiteral("\n\n") +
           kYouWillBePrompted +
           QStringLiteral(
               "\n\nHence in the following process\nStep 1 = Garden area unlinking prompts\nStep 2 = "
               "Plant unlinking prompts\n         (Co-ordinates for plants to the photo will be lost "
               "for each plant you unlink)\n\nDo you wish to continue?");
}

// links and plants grow together, so entry i of one belongs to entry i of the other. Two link rows
// of one plant are asked about separately, one after the other, because the rows come sorted by
// plant.
PlantUnlinks askPlantUnlinks(const EditorNames& names, Prompter& prompter, qint64 picno)
{
    PlantUnlinks out;
    for (const QVariantList& r :
         names.db().rows(QStringLiteral("SELECT recno, plantno FROM plantpic WHERE deleted = 0 AND picno = ? "
                                        "ORDER BY picno, plantno, recno"),
                         {picno})) {
        const qint64 plantno = r[1].toLongLong();
        if (!names.parts(plantno))
            continue; // a link to a plant that is gone stays, and is not counted as kept
        if (prompter.ask(QStringLiteral("Step 2 = Plant unlinking prompts\n\n") + names.unlinkName(plantno) +
                             QStringLiteral("\n\nUnlink this plant from this photo ?"),
                         kConfirm, Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes) {
            out.links.append(r[0].toLongLong());
            out.plants.append(plantno);
        } else {
            // One No is enough to hold the photo's row back in unlinkGardenPhoto.
            out.kept = true;
        }
    }
    return out;
}

// Opens no transaction of its own, so a caller that wants all or nothing must hold one. A plant
// that stands twice in the lists does no harm: its rectangles are already marked by the second
// pass and the query finds none.
void removePlantLinks(const Session& s, Prompter& prompter, qint64 picno, const PlantUnlinks& unlinks)
{
    const db::Database& db = s.data();
    for (int i = 0; i < unlinks.links.size(); ++i) {
        for (const QVariantList& d : db.rows(
                 QStringLiteral("SELECT recno FROM picdets WHERE deleted = 0 AND picno = ? AND plantno = ?"),
                 {picno, unlinks.plants[i]}))
            db.markDeleted(QStringLiteral("picdets"), d[0].toLongLong());
        // Keep leaves the photo row alone here, since unlinkGardenPhoto decides on it later from a
        // fresh count.
        photolink::unlinkPhoto(s, prompter, unlinks.links[i], photolink::PhotoRow::Keep);
    }
}

UnlinkEnd unlinkGardenPhoto(const Session& s, Prompter& prompter, const EditorNames& names, qint64 picno,
                            const QVector<AreaLine>& areas)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return UnlinkEnd::Cancelled;
    const photostore::PhotoUsage uses = photostore::testPHDSusage(db, picno);
    if (prompter.ask(unlinkQuestion(uses), QStringLiteral("Confirmation Required"), Icon::Exclamation,
                     Buttons::YesNo, Answer::No) != Answer::Yes)
        return UnlinkEnd::Cancelled;
    // A single area and no plants: the Yes just given already covers that area, so the loop below
    // skips its question.
    const bool quiet = uses.countplpics == 0 && uses.countgapics == 1;

    // The questions, in order; nothing is written until all are answered.
    bool kept = false, areaKept = false, areaRemoved = false;
    QVector<qint64> areaLinks;
    QString gardener;
    // The lines are read in list order. A gardener's line has to come before the lines of its
    // areas, as its text is carried forward into their questions.
    for (const AreaLine& line : areas) {
        if (line.kind == AreaLine::Gardener)
            gardener = line.text;
        if (line.kind != AreaLine::Area)
            continue;
        const qint64 recno =
            db.scalar(
                  QStringLiteral("SELECT recno FROM gardpics WHERE deleted = 0 AND grno = ? AND gnareacd = ? "
                                 "AND picno = ? ORDER BY recno LIMIT 1"),
                  {line.grno, line.gnareacd, picno})
                .toLongLong();
        // No row found reads as 0. Such a line counts neither as kept nor as removed, so it does
        // not by itself hold the editor open.
        if (recno == 0) {
            prompter.message(QStringLiteral("Original record not found\n\nCannot delete"),
                             QStringLiteral("WARNING"), Icon::Exclamation);
            continue;
        }
        if (quiet || prompter.ask(QStringLiteral("Step 1 = Garden area unlinking\n\nGardener   :- ") +
                                      gardener + QStringLiteral("\nGarden Area:- ") + line.text +
                                      QStringLiteral("\n\nUnlink this photo from this Garden Area ?"),
                                  kConfirm, Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes) {
            areaLinks.append(recno);
            areaRemoved = true;
        } else {
            kept = areaKept = true;
        }
    }
    const PlantUnlinks plants = askPlantUnlinks(names, prompter, picno);
    kept = kept || plants.kept;

    bool photoDeleted = false;
    {
        // From here on no link question is asked. The block closes the transaction before the
        // notice further down is shown.
        db::Transaction tx(db);
        for (qint64 recno : areaLinks)
            db.markDeleted(QStringLiteral("gardpics"), recno);
        removePlantLinks(s, prompter, picno, plants);
        if (!kept) {
            // Counted again after the removals, inside the same transaction; `uses` was taken
            // before them and would still include the links just marked.
            const photostore::PhotoUsage now = photostore::testPHDSusage(db, picno);
            if (now.deletable()) {
                db.markDeleted(QStringLiteral("picheads"), now.wfphrecno);
                photoDeleted = true;
            }
        } else if (!areaKept) {
            for (const QVariantList& d : db.rows(
                     QStringLiteral("SELECT recno FROM picdets WHERE deleted = 0 AND picno = ?"), {picno}))
                db.markDeleted(QStringLiteral("picdets"), d[0].toLongLong());
        }
        tx.commit();
    }
    if (photoDeleted)
        prompter.notice(QStringLiteral("PICHEADS record has been deleted"), QStringLiteral("Information"),
                        Icon::Information, 1000);
    // A kept area always sets `kept` too, so this closes the editor exactly when no area was
    // answered No, even if a plant keeps its link.
    if (!kept || !areaKept)
        return UnlinkEnd::Close;
    // With two areas, one Yes and one No gives Refresh; two times No gives StayOpen.
    return areaRemoved ? UnlinkEnd::Refresh : UnlinkEnd::StayOpen;
}

} // namespace mb::gardenphotos
