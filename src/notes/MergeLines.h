#pragma once

#include <QString>
#include <QStringList>

// The plant lines both notes-merge screens list, the species' and the genus'.
namespace mb::notes {

// One plant as the merge screens list it: genus, species, subspecies and
// cultivar, trimmed and joined by blanks, then the colour in brackets.
QString mergePlantLine(const QString& genus, const QString& species, const QString& subspecies,
                       const QString& cultivar, const QString& colour);
// The five lines the plant being renamed stands as in the list of the new
// species or genus.
QStringList renamedPlantLines(const QString& newName);

} // namespace mb::notes
