#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

// The season-year checks of a specimen before it is saved, and how a season
// is written beside its box in the southern hemisphere.
namespace mb::specimens {

enum class SeasonRefusal {
    None,
    FirstBeforePlanted, // "First Season year is invalid"
    LastRequired,       // "Last Season year is required"
    LastBeforeFirst,    // "From Season/TO Season years are invalid"
};

// validateshows: the first check that fails. With a planted date the first
// season may not lie before the planted date's season year (in the south the
// year before the planted year still passes); perished or removed need a last
// season; a last season, when given, may not lie before the first.
SeasonRefusal validateShows(QStringView hemisphere, const QDate& planted, int showfrom, int showto,
                            bool perished, bool removed);
QString seasonRefusalText(SeasonRefusal r);

// "/" and the next year, the text beside a season box in the south.
QString nextYearText(int season);

} // namespace mb::specimens
