/*
 * Reads a plant's printed profile from the database, chooses its photos and turns the result into
 * a report. printProfileOf does the lookups and formats names, sizes and months into plain strings
 * and flags, so profileReport needs no session or database and only cuts texts, fills in defaults
 * and orders rows. The photo side runs separately: mainPhotoOf gives the starting photo and
 * printPhotoLines the alternatives, both keyed by picno. profileReport takes a file path, not a
 * picno, so the caller has to resolve the chosen photo in between.
 */
#include "profile/ProfilePrint.h"

#include "plantdata/Months.h"
#include "plantdata/PlantNames.h"
#include "plantdata/RowMaps.h"
#include "platform/db/Database.h"
#include "profile/ProfileLoad.h"
#include "profile/SizeBlock.h"

#include <algorithm>

namespace mb::profile {

PrintProfile printProfileOf(const Session& s, qint64 plantno, const plantdata::SubspeciesTypes& types)
{
    PrintProfile p;
    const db::Database& db = s.data();
    // Lowest recno wins should a plantno have several live rows. saveProfile picks its row the
    // same way, so the print shows the row that is edited.
    const auto row = plantdata::firstRow(
        db, QStringLiteral("SELECT * FROM plants WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
        {plantno});
    // The empty profile keeps plantno 0, which tells a caller that no live plant was found.
    if (!row)
        return p;
    const auto text = [&](const char* f) { return row->value(QLatin1String(f)).toString(); };
    const auto number = [&](const char* f) { return row->value(QLatin1String(f)).toDouble(); };
    p.plantno = plantno;
    plantdata::NameSwitches switches{
        .full = true, .division = true, .pbr = true, .awards = true, .symbols = true};
    p.plname = plantdata::getPlname(db, plantno, switches, plantdata::NamePreferences::from(s), types);
    p.comname = text("comname").trimmed();
    p.colour = text("colour").trimmed();
    // groupRowOf counts rows from 1, so row 1 is s.grps.at(0). Zero or less means the code has no
    // row, and the name stays empty.
    if (const int r = groupRowOf(s.grps, text("group")); r > 0)
        p.groupname = s.grps.at(r - 1).text.trimmed();
    // Only the numeric columns are passed on. A size kept as text is stored by
    // SizeBlock::writeChanged with an empty unit, and printedSize gives an empty string for that.
    p.height =
        printedSize(SizeGroup::Height, number("height1"), number("height2"), text("heightuom"), s.uomsystem);
    p.spread =
        printedSize(SizeGroup::Spread, number("spread1"), number("spread2"), text("spreaduom"), s.uomsystem);
    p.flower = printedSize(SizeGroup::Flower, number("flowersiz1"), number("flowersiz2"), text("flsizeuom"),
                           s.uomsystem);
    p.dwarf = row->value(QStringLiteral("dwarf")).toBool();
    p.fragrant = row->value(QStringLiteral("fragrant")).toBool();
    p.cutflower = row->value(QStringLiteral("cutflower")).toBool();
    // The months go in as stored, unshifted; monthName gets the session with them to name them for
    // the user.
    p.period = floweringPeriod(s, int(number("flowerfrom")), int(number("flowerto")));
    p.pknowledg = text("pknowledg");
    // Code 1 means the plant has no species of its own. The notes query is then skipped, and
    // profileReport leaves out the species row altogether.
    const qint64 speciescd = row->value(QStringLiteral("speciescd")).toLongLong();
    p.hasSpecies = speciescd != 1;
    if (p.hasSpecies)
        p.spknowledg =
            db.scalar(QStringLiteral("SELECT spknowledg FROM specdata WHERE genuscd = ? AND speciescd = ? "
                                     "AND deleted = 0 ORDER BY recno LIMIT 1"),
                      {row->value(QStringLiteral("genuscd")), speciescd})
                .toString();
    return p;
}

// Works on the month names: a month that monthName has no name for counts as not given, and one
// named month is enough for a text.
QString floweringPeriod(const Session& s, int from, int to)
{
    const QString start = plantdata::monthName(s, from);
    const QString end = plantdata::monthName(s, to);
    if (start.isEmpty() && end.isEmpty())
        return {};
    // At least one name is present after the test above, and equal months have equal names, so
    // start can't be empty here. Without the from == to case a single month would read "Flowers
    // from May to May".
    if (end.isEmpty() || from == to)
        return QStringLiteral("Flowers in ") + start;
    if (start.isEmpty())
        return QStringLiteral("Flowers in ") + end;
    return QStringLiteral("Flowers from ") + start + QStringLiteral(" to ") + end;
}

// One pass in photo-number order. With photos 4, 7 and 9 and the mark on 7 it stops and gives 7;
// with no mark it runs to the end and gives 9.
qint64 mainPhotoOf(const Session& s, qint64 plantno)
{
    db::Statement st = s.data().prepare(QStringLiteral(
        "SELECT picno, mainpic FROM plantpic WHERE plantno = ? AND deleted = 0 ORDER BY picno, recno"));
    st.bind(1, plantno);
    // Starting from initno makes the result for a plant without photos fall out of the same
    // variable.
    qint64 last = s.initno;
    while (st.next()) {
        if (st.value(1).toBool())
            return st.integer(0);
        last = st.integer(0);
    }
    return last;
}

// The inner join drops a photo whose picheads record is gone, and oleflag W and E are left out.
// mainPhotoOf tests neither, so the photo it gives need not be among these lines.
PickList printPhotoLines(const Session& s, qint64 plantno)
{
    db::Statement st = s.data().prepare(QStringLiteral(
        "SELECT h.recno, h.picno, l.mainpic, h.phototitle, "
        "(SELECT photosetid FROM photoset WHERE photosetno = h.photosetno AND h.photosetno <> 0 AND deleted "
        "= 0 "
        "ORDER BY recno LIMIT 1) "
        "FROM plantpic l JOIN picheads h ON h.recno = (SELECT recno FROM picheads WHERE picno = l.picno AND "
        "deleted = 0 ORDER BY recno LIMIT 1) "
        "WHERE l.plantno = ? AND l.deleted = 0 AND h.oleflag NOT IN ('W', 'E') ORDER BY l.picno, l.recno"));
    st.bind(1, plantno);
    PickList out;
    while (st.next()) {
        // Both marks are four characters wide and the set name is padded to 30, so titles line up
        // after 35 characters. A longer set name is not cut and pushes its title to the right.
        const QString mark = st.value(2).toBool() ? QStringLiteral(" ** ") : QString(4, QLatin1Char(' '));
        out << PickRow{mark + st.text(4).leftJustified(30) + QLatin1Char(' ') + st.text(3).trimmed(),
                       st.integer(1),
                       {st.integer(0)}};
    }
    if (out.isEmpty())
        out << PickRow{QStringLiteral("None defined"), s.initno, {s.initno}};
    return out;
}

Report profileReport(const PrintProfile& p, const PrintChoices& c, const QString& photoFile)
{
    const auto cut = [](const QString& t, int width) { return t.left(width); };
    // A flag that is off prints as a blank cell, not as "No".
    const auto yes = [](bool on) { return on ? QStringLiteral("Yes") : QString(); };
    // Decides both the layout and the picture below, so the two can't disagree. A photo asked for
    // without a file falls back to the layout without one.
    const bool withPhoto = c.photo && !photoFile.isEmpty();
    Report r;
    r.layout = withPhoto ? QStringLiteral("ZK027R01") : QStringLiteral("ZK027R02");
    r.title = cut(p.plname, 150);
    r.columns = {QStringLiteral("Plant profile"), QString()};
    r.rows = {
        {QStringLiteral("Common Name"), cut(p.comname, 30)},
        {QStringLiteral("Colour"), cut(p.colour, 30)},
        {QStringLiteral("Plant Type"), cut(p.groupname, 20)},
        {QStringLiteral("Height"), cut(p.height, 30)},
        {QStringLiteral("Spread"), cut(p.spread, 30)},
        {QStringLiteral("Flower size"), cut(p.flower, 30)},
        {QStringLiteral("Dwarf"), yes(p.dwarf)},
        {QStringLiteral("Fragrant"), yes(p.fragrant)},
        {QStringLiteral("Cut Flower"), yes(p.cutflower)},
        {QStringLiteral("Flowering"), cut(p.period, 30)},
    };
    // A plant without a species gets no row, while a species with blank notes gets the default
    // text. Notes are printed in full and untrimmed; trimming only serves the test for blank.
    if (c.species && p.hasSpecies)
        r.rows << QStringList{QStringLiteral("Species Data"),
                              p.spknowledg.trimmed().isEmpty()
                                  ? QStringLiteral("No Species data defined for this species")
                                  : p.spknowledg};
    if (c.plant)
        r.rows << QStringList{QStringLiteral("Plant Data"),
                              p.pknowledg.trimmed().isEmpty() ? QStringLiteral("No Plant data for this Plant")
                                                              : p.pknowledg};
    if (withPhoto) {
        ReportPicture pic;
        pic.file = photoFile;
        pic.box = {120, 90};
        r.pictures << pic;
    }
    return r;
}

} // namespace mb::profile
