#pragma once

#include <QString>
#include <QVector>

namespace mb {
class Session;
}

namespace mb::photolink {

// One line of the plants of a genus or species: the display name, then
// " ( colour )" and " [type]" (the type part at most 9 characters).
struct TaxonPlant {
    QString text;
    qint64 plantno = 0;
};

// The live plants of the genus (wholeGenus) or of the genus and species, in
// the plant lists' order: sort name, collector, colour.
QVector<TaxonPlant> plantsOfTaxon(const Session& s, qint64 genuscd, qint64 speciescd, bool wholeGenus);

} // namespace mb::photolink
