/*
 * Adds a plant that has no genus name in two phases, refusals first and writes after. The
 * read-only test, the plant type and the search for a namesake each end the call before a row is
 * written, so a refused outcome keeps its zero keys. The new keys go into the outcome inside the
 * transaction, and success is reported only after the commit.
 */
#include "plantadd/CommonNamePlant.h"

#include "frame/ReadOnly.h"
#include "plantdata/PlantIdentity.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/prompter/Prompter.h"

namespace mb::plantadd {

CommonNameOutcome addCommonNamePlant(const Session& s, Prompter& prompter, const QString& name,
                                     const QString& colour, const std::optional<QString>& group)
{
    // Starts as ReadOnly, which is why the first refusal can return it unchanged.
    CommonNameOutcome out;
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return out;
    if (!group || group->trimmed().isEmpty() || s.isNoRecord(*group)) {
        prompter.notice(QStringLiteral("Plant Group required"), QStringLiteral("Warning"), Icon::Exclamation,
                        2000);
        out.result = CommonNameAdd::NoPlantType;
        return out;
    }
    // The same trimmed text is searched for and stored, so the test covers exactly what is
    // written.
    const QString comname = name.trimmed();
    plantdata::PlantIdentity id;
    id.comname = comname;
    // Any colour: a common name names one plant.
    if (!plantdata::namesakes(db, {}, id).isEmpty()) {
        prompter.message(QStringLiteral("A Plant with this Common name already exists"),
                         QStringLiteral("Operation Cancelled"), Icon::Exclamation);
        out.result = CommonNameAdd::NameTaken;
        return out;
    }
    {
        db::Transaction tx(db);
        // The genus comes first because the plant row carries its code.
        out.genuscd = plantdata::addCommonNameGenus(db, comname, *group);
        out.plantno = plantdata::newPlantNo(db);
        db.insert(QStringLiteral("plants"), {{QStringLiteral("plantno"), out.plantno},
                                             {QStringLiteral("genuscd"), out.genuscd},
                                             {QStringLiteral("speciescd"), 1},
                                             {QStringLiteral("comname"), comname},
                                             {QStringLiteral("colour"), colour},
                                             {QStringLiteral("group"), *group}});
        tx.commit();
    }
    prompter.message(QStringLiteral("Record has been added"), QStringLiteral("Warning"), Icon::Exclamation);
    out.result = CommonNameAdd::Added;
    return out;
}

} // namespace mb::plantadd
