/*
 * Removes a photo's plant links after confirmation and drops the photo row if nothing needs it any
 * more. All answers are collected before the transaction opens, so no question holds it up, and
 * the closing notice waits until the commit is done.
 */
#include "containerphotos/EditorUnlink.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "gardenphotos/PhotoUnlink.h"
#include "photostore/PhotoUsage.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

namespace mb::containerphotos {

bool unlinkContainerPhoto(const Session& s, Prompter& prompter, const gardenphotos::EditorNames& names,
                          qint64 picno)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return false;
    const photostore::PhotoUsage uses = photostore::testPHDSusage(db, picno);
    // No is the preset answer, and anything but Yes leaves before a write.
    if (prompter.ask(gardenphotos::unlinkQuestion(uses), QStringLiteral("Confirmation Required"),
                     Icon::Exclamation, Buttons::YesNo, Answer::No) != Answer::Yes)
        return false;
    const gardenphotos::PlantUnlinks plants = gardenphotos::askPlantUnlinks(names, prompter, picno);
    bool photoDeleted = false;
    {
        db::Transaction tx(db);
        gardenphotos::removePlantLinks(s, prompter, picno, plants);
        if (!plants.kept) {
            // Usage is counted again because the first count, taken for the question, still
            // includes the links just removed.
            const photostore::PhotoUsage now = photostore::testPHDSusage(db, picno);
            if (now.deletable()) {
                db.markDeleted(QStringLiteral("picheads"), now.wfphrecno);
                photoDeleted = true;
            }
        }
        tx.commit();
    }
    if (photoDeleted)
        prompter.notice(QStringLiteral("PICHEADS record has been deleted"), QStringLiteral("Information"),
                        Icon::Information, 1000);
    return true;
}

} // namespace mb::containerphotos
