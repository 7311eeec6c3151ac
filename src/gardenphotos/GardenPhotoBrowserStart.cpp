/*
 * Decides which garden view the browser opens with and stores the view and project for next time.
 * enterBrowser() prefers a view handed over through the settings, then the caller's arguments; the
 * browser's own kept view is used only when it was not called. keepChoice() writes the settings
 * that enterBrowser() and rememberedProject() read later. A view counts only when gardener and
 * area are both above 0.
 */
#include "gardenphotos/GardenPhotoBrowserStart.h"

#include "frame/ReadOnly.h"
#include "plantphotos/WebPlacement.h"
#include "platform/db/Database.h"

namespace mb::gardenphotos {

namespace {

std::optional<plantdata::GardenView> both(const plantdata::GardenView& v)
{
    if (v.grno > 0 && v.gnareacd > 0)
        return v;
    return std::nullopt;
}

} // namespace

BrowserEntry enterBrowser(const Session& s, const QString& caller, qint64 grno, qint64 gnareacd)
{
    BrowserEntry e;
    // Settings that cannot be written cannot clear a hand-off either: the
    // browser then starts as it does on its own, whoever opened it.
    const bool canWrite = writable(s);
    e.called = canWrite && !caller.trimmed().isEmpty();
    e.fromSpecimens = e.called && caller.trimmed() == u"ZK629";
    std::optional<plantdata::GardenView> handed;
    // The hand-over is taken even when no caller is named. The specimens one is tried first, and
    // the plants one only when the first is not set.
    if (canWrite) {
        const auto specimens = plantdata::readSetting(s.data(), kFromSpecimensKey);
        if (specimens && specimens->l1 && specimens->c1.trimmed() == u"ZK629") {
            handed = plantdata::takePhotoBrowserHandOver(s, kFromSpecimensKey);
            e.fromSpecimens = e.called;
        } else {
            handed = plantdata::takePhotoBrowserHandOver(s, kFromPlantsKey);
        }
    }
    // With a hand-over of 4 and 0 and arguments 4 and 2, the view is 4 and 2, as half a view is
    // passed over. If neither is whole, the view stays at its default.
    if (e.called) {
        if (const auto v = handed ? both(*handed) : std::nullopt)
            e.view = *v;
        else if (const auto a = both({grno, gnareacd}))
            e.view = *a;
    } else if (const auto own = plantdata::readSetting(s.data(), kOwnViewKey)) {
        if (const auto v = both({own->n1, own->n2}))
            e.view = *v;
    }
    return e;
}

qint64 rememberedProject(const db::Database& db)
{
    const auto setting = plantdata::readSetting(db, kProjectKey);
    if (!setting || setting->n1 <= 0)
        return 0;
    // The remembered number is checked against the projects, so one that is no longer found gives
    // 0.
    return plantphotos::projectCode(db, setting->n1) ? setting->n1 : 0;
}

void keepChoice(const Session& s, bool keepView, const plantdata::GardenView& view, qint64 projno)
{
    if (!writable(s))
        return;
    const db::Database& db = s.data();
    db::Transaction tx(db);
    // An incomplete view is not written, which leaves the one kept earlier in place.
    if (keepView && view.grno > 0 && view.gnareacd > 0)
        plantdata::writeSetting(
            db, kOwnViewKey,
            {{QStringLiteral("settingn1"), view.grno}, {QStringLiteral("settingn2"), view.gnareacd}}, false);
    if (projno > 0)
        plantdata::writeSetting(db, kProjectKey, {{QStringLiteral("settingn1"), projno}}, true);
    else if (!plantdata::readSetting(db, kProjectKey))
        plantdata::writeSetting(db, kProjectKey, {}, true);
    tx.commit();
}

} // namespace mb::gardenphotos
