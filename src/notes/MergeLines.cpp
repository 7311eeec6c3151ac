/*
 * Builds display lines for plants and holds nothing between calls; blank parts leave no gap
 * behind.
 */
#include "notes/MergeLines.h"

namespace mb::notes {

QString mergePlantLine(const QString& genus, const QString& species, const QString& subspecies,
                       const QString& cultivar, const QString& colour)
{
    QStringList parts;
    // Blank parts are skipped before joining, so "Rosa", "", "", "Peace" gives "Rosa Peace" with
    // one blank, not three.
    for (const QString* part : {&genus, &species, &subspecies, &cultivar})
        if (!part->trimmed().isEmpty())
            parts << part->trimmed();
    QString line = parts.join(QLatin1Char(' '));
    if (!colour.trimmed().isEmpty())
        line += QStringLiteral(" (") + colour.trimmed() + QLatin1Char(')');
    return line;
}

QStringList renamedPlantLines(const QString& newName)
{
    // Used twice, above and below the "Plus any plants" line.
    const QString hyphens = QStringLiteral(" ") + QString(51, QLatin1Char('-'));
    return {QStringLiteral(" NEW NAME FOR PLANT BEING EDITED"), newName, hyphens,
            QStringLiteral(" Plus any plants which follow"), hyphens};
}

} // namespace mb::notes
