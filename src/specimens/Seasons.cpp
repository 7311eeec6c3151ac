/*
 * Tests a specimen's season years in a fixed order and returns the first refusal as a value, which
 * seasonRefusalText turns into the words shown to the user; nothing is stored or asked here.
 */
#include "specimens/Seasons.h"

#include "plantdata/Months.h"

namespace mb::specimens {

SeasonRefusal validateShows(QStringView hemisphere, const QDate& planted, int showfrom, int showto,
                            bool perished, bool removed)
{
    if (planted.isValid()) {
        // Planted in May 2020, a first season of 2019 passes in the south but is refused in the
        // north.
        const int earliest = plantdata::isNorthern(hemisphere) ? planted.year() : planted.year() - 1;
        if (showfrom < earliest)
            return SeasonRefusal::FirstBeforePlanted;
    }
    if ((perished || removed) && showto == 0)
        return SeasonRefusal::LastRequired;
    // A showto of 0 means no last season was given, so it skips this comparison.
    if (showto > 0 && showto < showfrom)
        return SeasonRefusal::LastBeforeFirst;
    return SeasonRefusal::None;
}

QString seasonRefusalText(SeasonRefusal r)
{
    switch (r) {
    case SeasonRefusal::None:
        return {};
    case SeasonRefusal::FirstBeforePlanted:
        return QStringLiteral("First Season year is invalid\n\nReview and click Save Changes again");
    case SeasonRefusal::LastRequired:
        return QStringLiteral("Last Season year is required");
    case SeasonRefusal::LastBeforeFirst:
        return QStringLiteral(
            "From Season/TO Season years are invalid\n\nReview and click Save Changes again");
    }
    return {};
}

QString nextYearText(int season)
{
    return QLatin1Char('/') + QString::number(season + 1);
}

} // namespace mb::specimens
