/*
 * Builds the pieces of text that go into a placed photo's web title and description, and writes
 * the finished texts back. The queries here take live rows only (deleted = 0), and the composing
 * functions return plain strings whose lines are joined with kLineBreak; insertPicked and
 * appendName work on strings alone. The functions keep no state between calls, so they can be
 * called in any order. Both saves ask refuseReadOnly before they write and return false when it
 * refuses.
 */
#include "webprojects/ComposeTexts.h"

#include "frame/FieldWidths.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"

#include <QSet>

#include <algorithm>

namespace mb::webprojects {

namespace {

struct Listed {
    QString name, key, colour;
};

// Each line begins with the break instead of ending with it, so the result can follow a heading
// directly; an empty list gives a break and None.
QString listedLines(QVector<Listed> plants)
{
    if (plants.isEmpty())
        return kLineBreak + QStringLiteral("None");
    // Sorted by key, then by colour. The sort is stable, so plants equal in both stay in the order
    // they were handed over. The list is a by-value copy, which leaves the caller's own order
    // alone.
    std::stable_sort(plants.begin(), plants.end(), [](const Listed& a, const Listed& b) {
        return a.key != b.key ? a.key < b.key : a.colour < b.colour;
    });
    QString out;
    for (const Listed& p : plants)
        out += kLineBreak + p.name.trimmed();
    return out;
}

} // namespace

QString insertPicked(const QString& description, const QString& label, const QString& text, int inscode)
{
    // With description D, label "L: " and text T, inscode 1 gives "L: T", a break and D; every
    // other value, not just 2, puts the text last. The break is written even when the description
    // is empty.
    if (inscode == 1)
        return label + text + kLineBreak + description;
    return description + kLineBreak + label + text;
}

QString appendName(const QString& description, const QString& name)
{
    // Trimming first makes a description of nothing but blanks count as empty, so the name then
    // stands alone with no break in front.
    const QString d = description.trimmed();
    return d + (d.isEmpty() ? QString() : kLineBreak) + name.trimmed();
}

QString fullPlantName(const Session& s, qint64 plantno)
{
    plantdata::NameSwitches sw;
    sw.full = true;
    sw.pbr = true;
    sw.awards = true;
    sw.symbols = true;
    return plantdata::getPlname(s.data(), plantno, sw, plantdata::NamePreferences::from(s),
                                plantdata::SubspeciesTypes::load(s.data()));
}

QString specimenText(const Session& s, qint64 plantno, qint64 specimenno)
{
    const QVariant ref =
        s.data().scalar(QStringLiteral("SELECT gardref FROM specimen WHERE deleted = 0 AND plantno = ? "
                                       "AND specimenno = ? ORDER BY recno LIMIT 1"),
                        {plantno, specimenno});
    // Validity tells a missing row from an empty gardref: a specimen with an empty one still gives
    // the label, with nothing after it.
    return ref.isValid() ? QStringLiteral("Accession No: ") + ref.toString().trimmed()
                         : QStringLiteral("Specimen details not found");
}

QString gardenerText(const Session& s, qint64 grno)
{
    const QVector<QVariantList> r = s.data().rows(
        QStringLiteral("SELECT firstname, surname, email, webaddr, website FROM gardener WHERE deleted = "
                       "0 AND grno = ? ORDER BY recno LIMIT 1"),
        {grno});
    if (r.isEmpty())
        return {};
    QString out = QStringLiteral("Gardener Name: ") + r[0][0].toString().trimmed() + QLatin1Char(' ') +
                  r[0][1].toString().trimmed();
    // E-mail and web address get a line only when filled, while the notes heading is written even
    // with nothing below it. The text under that heading comes from the website column, r[0][4].
    if (!r[0][2].toString().trimmed().isEmpty())
        out += kLineBreak + QStringLiteral("email: ") + r[0][2].toString().trimmed();
    if (!r[0][3].toString().trimmed().isEmpty())
        out += kLineBreak + QStringLiteral("Web Site: ") + r[0][3].toString().trimmed();
    return out + kLineBreak + QStringLiteral("Notes about this gardener") + kLineBreak +
           r[0][4].toString().trimmed();
}

QString areaText(const Session& s, qint64 grno, qint64 gnareacd)
{
    const QVector<QVariantList> r = s.data().rows(
        QStringLiteral("SELECT areadesc, areanotes FROM gnareas WHERE deleted = 0 AND grno = ? AND "
                       "gnareacd = ? ORDER BY recno LIMIT 1"),
        {grno, gnareacd});
    if (r.isEmpty())
        return {};
    return QStringLiteral("Garden Area Desc: ") + r[0][0].toString().trimmed() + kLineBreak +
           QStringLiteral("Notes about this area:") + kLineBreak + r[0][1].toString();
}

QString plantListText(const Session& s, qint64 picno, qint64 grno, qint64 gnareacd)
{
    const db::Database& db = s.data();
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    // One lookup answers two questions: an invalid result means the plant has no live row and is
    // left out, a valid one carries the colour that listedLines sorts on.
    auto live = [&](qint64 plantno) {
        return db.scalar(QStringLiteral("SELECT colour FROM plants WHERE deleted = 0 AND plantno = ?"),
                         {plantno});
    };
    QVector<Listed> marked;
    QSet<qint64> seen;
    for (const QVariantList& r :
         db.rows(QStringLiteral("SELECT plantno FROM picdets WHERE deleted = 0 AND picno = ? "
                                "ORDER BY plantno, recno"),
                 {picno})) {
        const qint64 plantno = r[0].toLongLong();
        const QVariant colour = live(plantno);
        if (seen.contains(plantno) || !colour.isValid())
            continue;
        // A plant marked twice on the photo is listed once, and seen also keeps it out of the
        // second list.
        seen.insert(plantno);
        marked.push_back({plantdata::getPlname(db, plantno, {}, prefs, types),
                          plantdata::getPlxname(db, plantno, prefs, types), colour.toString()});
    }
    plantdata::NameSwitches full;
    full.full = true;
    QVector<Listed> others;
    for (const QVariantList& r :
         db.rows(QStringLiteral("SELECT plantno FROM gardens WHERE deleted = 0 AND grno = ? AND "
                                "gnareacd = ? ORDER BY recno"),
                 {grno, gnareacd})) {
        const qint64 plantno = r[0].toLongLong();
        const QVariant colour = live(plantno);
        if (seen.contains(plantno) || !colour.isValid())
            continue;
        // The colour is left empty here, so plants with equal keys stay in the recno order of the
        // query.
        others.push_back({plantdata::getPlname(db, plantno, full, prefs, types),
                          plantdata::getPlxname(db, plantno, prefs, types),
                          {}});
    }
    return QStringLiteral("------- Lasooed Plants (plants with co-ordinates) -------") + listedLines(marked) +
           kLineBreak + kLineBreak + QStringLiteral("----- Other plants in this Garden area ------") +
           listedLines(others);
}

QString photoFileName(const Session& s, qint64 picno)
{
    const QVector<QVariantList> pic = s.data().rows(
        QStringLiteral(
            "SELECT picfname, picftype FROM picheads WHERE deleted = 0 AND picno = ? ORDER BY recno LIMIT 1"),
        {picno});
    return pic.isEmpty() ? QString()
                         : pic[0][0].toString().trimmed() + QLatin1Char('.') + pic[0][1].toString().trimmed();
}

bool saveComposed(Session& s, Prompter& prompter, qint64 wpdetsRecno, const QString& title,
                  const QString& description)
{
    if (refuseReadOnly(s, prompter))
        return false;
    // The title is fitted to the width of wpictitle; the description is passed on whole.
    s.data().update(QStringLiteral("wpdets"), wpdetsRecno,
                    {{QStringLiteral("wpictitle"),
                      fields::fitToField(QStringLiteral("wpdets"), QStringLiteral("wpictitle"), title)},
                     {QStringLiteral("wphotodesc"), description}});
    return true;
}

bool savePlantNotes(Session& s, Prompter& prompter, qint64 plantno, const QString& notes)
{
    if (refuseReadOnly(s, prompter))
        return false;
    s.data().exec(QStringLiteral("UPDATE plants SET pknowledg = ? WHERE deleted = 0 AND plantno = ?"),
                  {notes, plantno});
    return true;
}

QString plantNotes(const Session& s, qint64 plantno)
{
    return s.data()
        .scalar(QStringLiteral(
                    "SELECT pknowledg FROM plants WHERE deleted = 0 AND plantno = ? ORDER BY recno LIMIT 1"),
                {plantno})
        .toString();
}

} // namespace mb::webprojects
