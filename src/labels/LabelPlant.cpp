/*
 * Reads a plant's record for the label screens, derives names, size texts and the default label
 * from it, and writes corrected fields back. readLabelPlant() copies the whole row into a
 * LabelPlant, and the text functions work from that copy, so it must be read again to see later
 * changes. Both save functions go through writePlant(), which updates the database first and the
 * plant in hand after it.
 */
#include "labels/LabelPlant.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/Months.h"
#include "plantdata/PlantNames.h"
#include "plantdata/Sizes.h"
#include "platform/db/Database.h"

namespace mb::labels {

namespace {

// Colour leaves the switch and shares the final return, so every path yields a field name.
QString fieldName(PlantText field)
{
    switch (field) {
    case PlantText::LabelData:
        return QStringLiteral("labeldata");
    case PlantText::CommonName:
        return QStringLiteral("comname");
    case PlantText::Colour:
        break;
    }
    return QStringLiteral("colour");
}

// Writes one field, finding the row by a fresh read. The read-only test comes first, so a refusal
// touches nothing. A plant deleted in the meantime gives false without any message from here.
bool writePlant(Session& s, Prompter& prompter, qint64 plantno, const QString& field, const QString& text)
{
    if (refuseReadOnly(s, prompter))
        return false;
    const auto plant = readLabelPlant(s, plantno);
    if (!plant)
        return false;
    // The update goes by recno, so it changes the very row that was read, even if several rows
    // share the plantno.
    s.data().update(QStringLiteral("plants"), plant->recno, {{field, text}});
    plantdata::keepPlantInHandTrue(s, plantno, {{field, text}});
    return true;
}

} // namespace

// Skips deleted rows and takes the lowest recno when a plantno occurs more than once.
std::optional<LabelPlant> readLabelPlant(const Session& s, qint64 plantno)
{
    db::Statement st = s.data().prepare(
        QStringLiteral("SELECT * FROM plants WHERE deleted = 0 AND plantno = ? ORDER BY recno LIMIT 1"));
    st.bind(1, plantno);
    if (!st.next())
        return std::nullopt;
    LabelPlant p;
    // Names are lowered here because the accessors look fields up by lower-case name, whatever
    // case the table uses.
    for (int c = 0; c < st.columnCount(); ++c)
        p.fields.insert(st.columnName(c).toLower(), st.value(c));
    p.recno = p.fields.value(QStringLiteral("recno")).toLongLong();
    p.plantno = plantno;
    return p;
}

QString labelPlantName(const Session& s, qint64 plantno, bool all)
{
    const db::Database& db = s.data();
    return plantdata::getPlname(db, plantno, all ? plantdata::NameSwitches::all() : plantdata::NameSwitches{},
                                plantdata::NamePreferences::from(s), plantdata::SubspeciesTypes::load(db));
}

QString plantTypeName(const Session& s, const QString& group)
{
    const QString code = group.trimmed();
    // A blank code stops here; otherwise it would match a list row whose key is blank.
    if (code.isEmpty())
        return {};
    for (const PickRow& r : s.grps)
        if (r.key.toString().trimmed() == code)
            return r.text.trimmed();
    return {};
}

QString labelSizeText(const Session& s, const LabelPlant& plant, LabelSize which)
{
    struct Fields {
        const char* txt;
        const char* one;
        const char* two;
        const char* uom;
    };
    static const Fields kFields[] = {{"heighttxt", "height1", "height2", "heightuom"},
                                     {"spreadtxt", "spread1", "spread2", "spreaduom"},
                                     {"flowertxt", "flowersiz1", "flowersiz2", "flsizeuom"}};
    // The row is picked by the enum's value, so kFields must stay in the order Height, Spread,
    // Flower.
    const auto [txt, one, two, uom] = kFields[int(which)];
    if (s.dbversion > 2) {
        const QString stored = plant.text(txt).trimmed();
        if (!stored.isEmpty())
            return stored;
    }
    // Without a unit the stored numbers mean nothing on a label, so the size is left out
    // altogether.
    const QString mapped = plantdata::editUnit(s, plant.text(uom));
    if (mapped.trimmed().isEmpty())
        return {};
    const plantdata::EditNumbers n =
        plantdata::NumsForEdit(plant.fields.value(QString::fromLatin1(one)).toDouble(),
                               plant.fields.value(QString::fromLatin1(two)).toDouble(), mapped);
    return plantdata::sizeRangeText(s, n.mm1, n.mm2, mapped);
}

QString defaultLabelText(const Session& s, const LabelPlant& plant, const QString& displayName)
{
    LabelInputs in;
    in.name = displayName;
    in.hasGenus = !plant.text("genus").trimmed().isEmpty();
    in.comname = plant.text("comname");
    in.colour = plant.text("colour");
    in.typeName = plantTypeName(s, plant.text("group"));
    const int from = plant.number("flowerfrom");
    const int to = plant.number("flowerto");
    // Both ends of the period are needed. With only one set, both months stay 0 and labelText()
    // leaves the flowering line out.
    if (from > 0 && to > 0) {
        // The stored months are northern: the label names the user's.
        in.fromMonth = plantdata::shiftMonthForHemisphere(s, from);
        in.toMonth = plantdata::shiftMonthForHemisphere(s, to);
    }
    in.mths = s.mths;
    in.height = labelSizeText(s, plant, LabelSize::Height);
    in.spread = labelSizeText(s, plant, LabelSize::Spread);
    in.flower = labelSizeText(s, plant, LabelSize::Flower);
    return labelText(in);
}

bool savePlantText(Session& s, Prompter& prompter, qint64 plantno, PlantText field, const QString& text)
{
    return writePlant(s, prompter, plantno, fieldName(field), text);
}

// The notes field is named directly, as it is not one of the PlantText choices.
bool savePlantNotes(Session& s, Prompter& prompter, qint64 plantno, const QString& text)
{
    return writePlant(s, prompter, plantno, QStringLiteral("pknowledg"), text);
}

} // namespace mb::labels
