/*
 * Composes the plant names shown with photos from the stored name parts. Both functions start with
 * every name switch on and turn off what they show separately, then leave the full name to
 * plantdata's getPlname under the user's preferences.
 */
#include "plantphotos/PhotoPlantName.h"

#include "frame/Session.h"
#include "plantdata/PlantNames.h"

namespace mb::plantphotos {

QString photoPlantName(const Session& s, qint64 plantno)
{
    const std::optional<plantdata::PlantNameParts> parts = plantdata::readPlantNameParts(s.data(), plantno);
    if (!parts)
        return {};
    plantdata::NameSwitches sw = plantdata::NameSwitches::all();
    // Colour and group are added in their own brackets below and would appear twice if left on.
    // With no genus, common name Daisy and colour white, the result is "Daisy ( white )".
    sw.colour = sw.group = false;
    QString name = parts->genus.trimmed().isEmpty()
                       ? parts->comname.trimmed()
                       : plantdata::getPlname(*parts, sw, plantdata::NamePreferences::from(s),
                                              plantdata::SubspeciesTypes::load(s.data()));
    if (const QString colour = parts->colour.trimmed(); !colour.isEmpty())
        name += QStringLiteral(" ( ") + colour + QStringLiteral(" )");
    if (const QString group = parts->group.trimmed(); !group.isEmpty())
        name += QStringLiteral(" [") + group + QLatin1Char(']');
    return name;
}

PlantBoxes managerPlantBoxes(const Session& s, qint64 plantno)
{
    const std::optional<plantdata::PlantNameParts> parts = plantdata::readPlantNameParts(s.data(), plantno);
    if (!parts)
        return {};
    plantdata::NameSwitches sw = plantdata::NameSwitches::all();
    // The group stays on here, unlike in photoPlantName, because PlantBoxes has no field of its
    // own for it.
    sw.colour = false;
    return {plantdata::getPlname(*parts, sw, plantdata::NamePreferences::from(s),
                                 plantdata::SubspeciesTypes::load(s.data())),
            parts->comname.trimmed(), parts->colour.trimmed()};
}

} // namespace mb::plantphotos
