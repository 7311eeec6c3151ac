/*
 * Reads and writes the small facts the browser needs about gardeners, areas and photographers.
 * Each call looks the record up again, so one that has gone since the screen was filled gives an
 * empty result or false. The notes functions come in pairs: what gardenerNotes() and areaNotes()
 * hand out as `info` is the column that storeGardenerNotes() and storeAreaNotes() write back.
 */
#include "gardenphotos/GardenPhotoBrowserLookups.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "gardens/GardenAreas.h"
#include "gardens/Profiles.h"
#include "plantdata/PickLists.h"
#include "platform/db/Database.h"

#include <QSet>

namespace mb::gardenphotos {

// Two kinds of nothing: no value means the gardener has gone, while a null date inside the value
// means no spring date is set.
std::optional<QDate> springDateOf(const db::Database& db, qint64 grno)
{
    const auto p = gardens::readProfile(db, grno);
    if (!p)
        return std::nullopt;
    return p->fields.springdate;
}

namespace {

QString nameOf(const gardens::ProfileFields& f)
{
    return f.firstname.trimmed() + u' ' + f.surname.trimmed();
}

} // namespace

std::optional<NotesSubject> gardenerNotes(const db::Database& db, qint64 grno, QString* missing)
{
    const auto p = gardens::readProfile(db, grno);
    if (!p) {
        if (missing)
            *missing = QStringLiteral("GARDENER");
        return std::nullopt;
    }
    const gardens::ProfileFields& f = p->fields;
    QString address;
    // Blank lines are left out and each kept one is followed by a space, so "1 High St", "",
    // "Leeds" and postcode "LS1" give "1 High St Leeds LS1".
    for (const QString& line : {f.addr1, f.addr2, f.addr3, f.addr4})
        if (!line.trimmed().isEmpty())
            address += line.trimmed() + u' ';
    address += f.postcode.trimmed();
    return NotesSubject{nameOf(f), address, f.website};
}

std::optional<NotesSubject> areaNotes(const db::Database& db, qint64 grno, qint64 gnareacd, QString* missing)
{
    // The gardener is checked before the area, so when both have gone `missing` names GARDENER.
    const auto p = gardens::readProfile(db, grno);
    if (!p) {
        if (missing)
            *missing = QStringLiteral("GARDENER");
        return std::nullopt;
    }
    const auto a = gardens::findArea(db, grno, gnareacd);
    if (!a) {
        if (missing)
            *missing = QStringLiteral("GNAREAS");
        return std::nullopt;
    }
    return NotesSubject{nameOf(p->fields), a->areadesc.trimmed(), a->areanotes};
}

// False has two causes: a read-only database, or a gardener that has gone, for which nothing is
// told here.
bool storeGardenerNotes(const Session& s, Prompter& prompter, qint64 grno, const QString& notes)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return false;
    const auto p = gardens::readProfile(db, grno);
    if (!p)
        return false;
    // A gardener's notes are kept in the column named website.
    db.update(QStringLiteral("gardener"), p->recno, {{QStringLiteral("website"), notes}});
    return true;
}

bool storeAreaNotes(const Session& s, Prompter& prompter, qint64 grno, qint64 gnareacd, const QString& notes)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return false;
    const auto a = gardens::findArea(db, grno, gnareacd);
    if (!a)
        return false;
    db.update(QStringLiteral("gnareas"), a->recno, {{QStringLiteral("areanotes"), notes}});
    return true;
}

PickList gardensWithPhotos(Session& s)
{
    // The gardener list is refilled before gardenersAmong() draws the linked gardens from it.
    plantdata::fillGardenerList(s);
    QSet<qint64> linked;
    for (const QVariantList& r :
         s.data().rows(QStringLiteral("SELECT DISTINCT grno FROM gardpics WHERE deleted = 0")))
        linked.insert(r.value(0).toLongLong());
    return plantdata::gardenersAmong(s, linked);
}

QString photographerLine(const db::Database& db, qint64 picno)
{
    // The join drops a photo whose photographer row is deleted. The order by record number makes
    // the choice steady when a number occurs twice: the lowest live record wins.
    const QVector<QVariantList> rows =
        db.rows(QStringLiteral(
                    "SELECT o.picownerna FROM picheads h JOIN photogrs o ON o.picowner = h.picowner AND "
                    "o.deleted = 0 WHERE h.deleted = 0 AND h.picno = ? AND h.picowner > 0 ORDER BY h.recno, "
                    "o.recno LIMIT 1"),
                {picno});
    if (rows.isEmpty())
        return {};
    return QStringLiteral("Photographer: ") + rows.first().value(0).toString().trimmed();
}

QString folderName(const QString& folder)
{
    QString f = folder;
    // For "D:\" the chop leaves "D:", which has no backslash, so a drive's root gives an empty
    // name.
    if (f.endsWith(u'\\'))
        f.chop(1);
    const int cut = f.lastIndexOf(u'\\');
    return cut < 0 ? QString() : f.mid(cut + 1);
}

} // namespace mb::gardenphotos
