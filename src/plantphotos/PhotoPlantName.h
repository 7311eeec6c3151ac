#pragma once

#include <QString>

namespace mb {
class Session;
}

namespace mb::plantphotos {

// The plant's name on the photo detail screens: its common name when it has
// no genus, else its full name with division, trade marks, awards and
// symbols as the user shows them; then " ( colour )" and " [type]" when it
// has them. Empty for a plant that is not there.
QString photoPlantName(const Session& s, qint64 plantno);

// The plant photo manager's plant boxes: the display name with the plant
// type and every decoration the user shows but the colour, which has its
// own box beside the common name. All empty for a plant that is not there.
struct PlantBoxes {
    QString name, commonName, colour;
};
PlantBoxes managerPlantBoxes(const Session& s, qint64 plantno);

} // namespace mb::plantphotos
