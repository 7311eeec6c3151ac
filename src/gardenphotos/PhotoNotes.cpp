/*
 * Reads and saves the title, notes and related fields of one photo, and builds the text that lists
 * the plants marked on it. Reading and saving both pick the lowest live recno in picheads for the
 * photo number, so they work on the same row even when there are duplicates. The plant list is
 * built apart from these two and is returned as text, not stored here.
 */
#include "gardenphotos/PhotoNotes.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "gardenphotos/EditorNames.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <algorithm>

namespace mb::gardenphotos {

std::optional<PhotoNotes> readPhotoNotes(const db::Database& db, qint64 picno)
{
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT phototitle, photodesc, picdate, picowner, locationno, photosetno, talksetno FROM picheads "
        "WHERE deleted = 0 AND picno = ? ORDER BY recno LIMIT 1"));
    st.bind(1, picno);
    if (!st.next())
        return std::nullopt;
    // Columns count from 0, though bound values count from 1. An empty or unreadable picdate
    // becomes an invalid QDate.
    return PhotoNotes{st.text(0),    st.text(1),    QDate::fromString(st.text(2).trimmed(), Qt::ISODate),
                      st.integer(3), st.integer(4), st.integer(5),
                      st.integer(6)};
}

bool savePhotoNotes(const Session& s, Prompter& prompter, qint64 picno, const PhotoNotes& notes)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return false;
    const qint64 recno =
        db.scalar(QStringLiteral("SELECT recno FROM picheads WHERE deleted = 0 AND picno = ? "
                                 "ORDER BY recno LIMIT 1"),
                  {picno})
            .toLongLong();
    // The row is looked up anew at each save, because it may have been deleted since the page was
    // filled.
    if (recno == 0) {
        prompter.message(QStringLiteral("Original record not found\n\nTitle and Desc Changes NOT saved"),
                         QStringLiteral("WARNING"), Icon::Exclamation);
        return false;
    }
    // An invalid date is written as null, so a photo read without a date is saved without one.
    db.update(QStringLiteral("picheads"), recno,
              {{QStringLiteral("phototitle"), notes.title},
               {QStringLiteral("photodesc"), notes.description},
               {QStringLiteral("photosetno"), notes.photosetno},
               {QStringLiteral("talksetno"), notes.talksetno},
               {QStringLiteral("picdate"), notes.picdate.isValid() ? QVariant(notes.picdate) : QVariant()},
               {QStringLiteral("picowner"), notes.picowner},
               {QStringLiteral("locationno"), notes.locationno}});
    return true;
}

QString markedPlantsText(const EditorNames& names, qint64 picno)
{
    struct Marked {
        QString key, collector, colour, name;
    };
    QVector<Marked> plants;
    for (const QVariantList& r : names.db().rows(
             QStringLiteral("SELECT DISTINCT plantno FROM picdets WHERE deleted = 0 AND picno = ?"),
             {picno})) {
        // A plant number for which no name parts are found is left out of the text.
        const auto p = names.parts(r[0].toLongLong());
        if (!p)
            continue;
        plantdata::NameSwitches sw;
        sw.colour = true;
        // The sort sees only these shortened values, so plants that differ beyond the cut count as
        // equal and keep the order the query gave them.
        plants.append({names.sortKey(*p).left(120), p->collector.left(20), p->colour.left(35),
                       names.plainName(*p, sw).trimmed().left(120)});
    }
    if (plants.isEmpty())
        return {};
    std::stable_sort(plants.begin(), plants.end(), [](const Marked& a, const Marked& b) {
        return std::tie(a.key, a.collector, a.colour) < std::tie(b.key, b.collector, b.colour);
    });
    QString out = QStringLiteral("Plants which are easily recognised in this photo:");
    // The carriage return goes before each name, which puts the heading on its own line and leaves
    // no break at the end.
    for (const Marked& m : plants)
        out += QChar(13) + m.name;
    return out;
}

} // namespace mb::gardenphotos
