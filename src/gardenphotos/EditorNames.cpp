/*
 * Builds the plant names and sort keys the editor shows. The variants that take a plant number
 * read its name parts from the database on each call, then hand them with a choice of switches to
 * the shared name builder. The preferences and subspecies types are taken once, in the
 * constructor, and serve every later call. The database is held by reference, so it must outlive
 * this object.
 */
#include "gardenphotos/EditorNames.h"

#include "frame/Session.h"

namespace mb::gardenphotos {

EditorNames::EditorNames(const Session& s)
    : db_(s.data()), prefs_(plantdata::NamePreferences::from(s)),
      types_(plantdata::SubspeciesTypes::load(s.data()))
{
}

std::optional<plantdata::PlantNameParts> EditorNames::parts(qint64 plantno) const
{
    return plantdata::readPlantNameParts(db_, plantno);
}

std::optional<QString> EditorNames::name(qint64 plantno, const plantdata::NameSwitches& switches) const
{
    const auto p = parts(plantno);
    if (!p)
        return std::nullopt;
    return plainName(*p, switches);
}

QString EditorNames::plainName(const plantdata::PlantNameParts& plant,
                               const plantdata::NameSwitches& switches) const
{
    return plantdata::getPlname(plant, switches, prefs_, types_);
}

QString EditorNames::sortKey(const plantdata::PlantNameParts& plant) const
{
    return plantdata::getPlxname(plant, prefs_, types_);
}

// A plant that is not found gives an empty line here, where name() itself gives nothing.
QString EditorNames::listName(qint64 plantno) const
{
    plantdata::NameSwitches sw;
    sw.colour = true;
    return name(plantno, sw).value_or(QString());
}

std::optional<QString> EditorNames::bareName(qint64 plantno) const
{
    return name(plantno, {});
}

std::optional<QString> EditorNames::tipName(qint64 plantno) const
{
    plantdata::NameSwitches sw = plantdata::NameSwitches::all();
    sw.group = false;
    return name(plantno, sw);
}

QString EditorNames::unlinkName(qint64 plantno) const
{
    const auto p = parts(plantno);
    if (!p)
        return QStringLiteral("NOT FOUND in PLANTS");
    plantdata::NameSwitches sw = plantdata::NameSwitches::all();
    sw.group = false;
    sw.colour = false;
    QString out = plainName(*p, sw);
    // The colour is switched off in the name above because it gets its own line here; a colour of
    // blanks adds no line.
    if (!p->colour.trimmed().isEmpty())
        out += QStringLiteral("\nColour:- ") + p->colour.trimmed();
    return out;
}

} // namespace mb::gardenphotos
