/*
 * Looks up web projects, remembers one of them in a setting, and hands a photo link to placePhoto
 * for a chosen spot. The remembered number is checked through projectCode each time it is read, so
 * a project deleted since then comes back as 0. placeInProject does not use that memory and takes
 * its project from the link.
 */
#include "plantphotos/WebPlacement.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "plantdata/Settings.h"
#include "plantphotos/WebPagePhotos.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

namespace mb::plantphotos {

std::optional<QString> projectCode(const db::Database& db, qint64 projno)
{
    if (projno <= 0)
        return std::nullopt;
    const QVector<QVariantList> rows =
        db.rows(QStringLiteral(
                    "SELECT websitecd FROM wpheds WHERE deleted = 0 AND projno = ? ORDER BY recno LIMIT 1"),
                {projno});
    // No row means the project is gone. A blank code still returns an empty string, so
    // rememberedProject counts that project as existing.
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().value(0).toString().trimmed();
}

qint64 rememberedProject(const db::Database& db)
{
    const auto setting = plantdata::readSetting(db, kRememberedProjectKey);
    if (!setting || setting->n1 <= 0)
        return 0;
    return projectCode(db, qint64(setting->n1)) ? qint64(setting->n1) : 0;
}

void rememberProject(const db::Database& db, qint64 projno)
{
    if (db.isReadOnly() || projno <= 0)
        return;
    plantdata::writeSetting(db, kRememberedProjectKey, {{QStringLiteral("settingn1"), projno}}, true);
}

bool placeInProject(const Session& s, Prompter& prompter, PlacedLink link, Where where, qint64 seq)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return false;
    if (where == Where::Append) {
        // With live pages 1 and 2 and a deleted page 5, the photo goes to page 2. Without live
        // pages max() gives NULL, which the test below tells apart from a page number.
        const QVariant last =
            db.scalar(QStringLiteral("SELECT max(wspageno) FROM wpagdets WHERE deleted = 0 AND projno = ?"),
                      {link.projno});
        if (last.isNull()) {
            prompter.message(QStringLiteral("To Begin, add a page to this project"),
                             QStringLiteral("Warning"), Icon::Question);
            return false;
        }
        // link is this function's own copy, so the caller's page number stays as it was.
        link.wsPageNo = last.toLongLong();
    }
    PlacedPhoto photo;
    photo.projno = link.projno;
    photo.wsPageNo = link.wsPageNo;
    photo.wspicno = link.picno;
    photo.plantno = link.plantno;
    photo.specimenno = link.specimenNo;
    photo.pichdrecno = link.headRecno;
    photo.grno = link.grno;
    photo.gnareacd = link.gnareacd;
    const Placement placement = where == Where::Before  ? Placement::Before
                                : where == Where::After ? Placement::After
                                                        : Placement::Append;
    placePhoto(db, photo, placement, seq);
    return true;
}

} // namespace mb::plantphotos
