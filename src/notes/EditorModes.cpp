/*
 * Composes the name line, heading and colour box of the notes editor from a mode text and a set of
 * names. For Cultivar and Specimen modes readPlant fetches the plant's names from the database
 * beforehand; editorView itself only formats strings.
 */
#include "notes/EditorModes.h"

#include "frame/FieldWidths.h"
#include "notes/TextTrim.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"

#include <QStringBuilder>

namespace mb::notes {

namespace {

// A fixed-width field's text at its width, as the field holds it.
QString padded(const QString& text, const QString& table, const QString& field)
{
    // Text at or over the width is returned whole, not cut. With a width of 8, "A12" would get
    // five blanks.
    const int width = fields::layout(table, field).width;
    return text.size() >= width ? text : text + QString(width - text.size(), QLatin1Char(' '));
}

// The mark is put before the genus exactly as held, so a blank between them must come with
// hybridG.
QString genusWithMark(const EditorNames& n)
{
    return n.hybridG.trimmed().isEmpty() ? n.genus.trimmed() : n.hybridG + n.genus.trimmed();
}

// Both results begin with a blank, so the caller can append them straight to the genus.
QString speciesPart(const EditorNames& n)
{
    if (n.species.trimmed().isEmpty())
        return QStringLiteral(" (Species name not defined)");
    QString out = QStringLiteral(" ");
    if (!n.hybridSP.trimmed().isEmpty())
        out += n.hybridSP + QLatin1Char(' ');
    return out + n.species.trimmed();
}

QString plantLine(const EditorNames& n)
{
    return QStringLiteral("Plant name:- ") % n.plantName;
}

} // namespace

void EditorNames::readPlant(const db::Database& db, const plantdata::NamePreferences& prefs,
                            const QString& mode, qint64 plantno, qint64 specimenno)
{
    const bool plantMode =
        mode.startsWith(QLatin1String("Cultivar")) || mode.startsWith(QLatin1String("Specimen"));
    // The names keep what the caller put in them.
    if (!plantMode)
        return;
    plantdata::NameSwitches sw;
    sw.full = sw.division = sw.pbr = sw.awards = sw.symbols = true;
    plantName = plantdata::getPlname(db, plantno, sw, prefs, plantdata::SubspeciesTypes::load(db));
    if (mode.startsWith(QLatin1String("Specimen"))) {
        // Should several live rows share the number, the one with the lowest recno is taken; with
        // none, gardref and specimende stay unchanged.
        const QVector<QVariantList> rows =
            db.rows(QStringLiteral("SELECT gardref, specimende FROM specimen WHERE plantno = ? AND "
                                   "specimenno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                    {plantno, specimenno});
        if (!rows.isEmpty()) {
            gardref = rows[0][0].toString();
            specimende = rows[0][1].toString();
        }
    }
}

EditorView editorView(const QString& mode, const QString& datamode, const EditorNames& n)
{
    // The order of the tests matters, as the first match wins. "Species" and "Specimen" differ in
    // their sixth letter, so neither catches the other.
    auto is = [&mode](const char* row) { return mode.startsWith(QLatin1String(row)); };
    EditorView v;
    // The caller's heading stands unless a mode below puts its own in and sets headingReplaced.
    v.heading = datamode;
    if (is("G_AREA_NOTES")) {
        v.nameLine = n.GRname;
    } else if (is("Photo")) {
        v.nameLine = n.areadesc;
    } else if (is("Division")) {
        v.nameLine = QStringLiteral("Genus Name:- ") % genusWithMark(n) %
                     QLatin1String(" Category/Division:- ") % rtrimSpaces(n.divdesc);
    } else if (is("Species")) {
        v.nameLine = QStringLiteral("Plant Genus and Species:- ") % genusWithMark(n) % speciesPart(n);
    } else if (is("Cultivar")) {
        v.nameLine = plantLine(n);
        v.colourShown = true;
        v.colour = n.colour.trimmed();
    } else if (is("Specimen")) {
        v.nameLine = plantLine(n) % QLatin1String(" ** SPECIMEN:- ") %
                     padded(n.gardref, QStringLiteral("specimen"), QStringLiteral("gardref")) %
                     QLatin1String(" - ") %
                     padded(n.specimende, QStringLiteral("specimen"), QStringLiteral("specimende"));
        v.colourShown = true;
        v.colour = n.colour.trimmed();
        v.heading = QStringLiteral("Notes about this Specimen");
        v.headingReplaced = true;
    } else if (is("Family")) {
        v.nameLine = QStringLiteral("Family Name:- ") % n.family.trimmed();
    } else if (is("CULTURE/PROPERTIES")) {
        v.nameLine = n.conddesc;
        v.heading = QStringLiteral("Notes about this Cultural Requirements/Property Classification");
        // Tested before "Genus", so a Genus mode with a blank genus shows the common name instead.
        v.headingReplaced = true;
    } else if (n.genus.trimmed().isEmpty()) {
        v.nameLine = QStringLiteral("Common Name:- ") % n.comname;
    } else if (is("Genus")) {
        v.nameLine = QStringLiteral("Genus Name:- ") % genusWithMark(n);
    } else {
        v.colourShown = true;
    }
    return v;
}

} // namespace mb::notes
