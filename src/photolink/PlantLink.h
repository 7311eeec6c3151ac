#pragma once

#include "frame/Session.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Prompter;
}

// Linking one photo file to a plant (and perhaps one of its specimens): the
// plant's specimen list, the file's photo record, the look-ups that choose
// another plant, and the Link itself. Widget-free.
namespace mb::photolink {

// One line of a plant's specimen list: divider, gardener and area headings
// carry initno as their record number.
struct SpecimenLine {
    QString text;
    qint64 recno = 0;
    QString shortText; // "accession : description[ : bought: Owned:n yrs]"
    qint64 specimenno = 0;
};
struct SpecimenList {
    QVector<SpecimenLine> lines; // the one line "None Defined" when the plant has none
    int definitions = 0;
    int count = 0; // the quantities added up
    bool empty() const { return definitions == 0; }
};
// The plant's live specimens by gardener (first name, surname, number) and
// area, each gardener under a divider and its name, each area under its name.
SpecimenList specimenLines(const Session& s, qint64 plantno);

// The record number of the plant's live row, 0 none.
qint64 livePlantRecno(const db::Database& db, qint64 plantno);

// The specimen line on `row` (from 0, -1 none) of the list, or nothing after
// telling why it cannot be chosen.
std::optional<SpecimenLine> chosenSpecimen(const Session& s, Prompter& prompter, const SpecimenList& list,
                                           int row);

// The number of the plant's live links.
int plantPhotoCount(const db::Database& db, qint64 plantno);

// The plants of a genus, or of a genus and species: how many (counted up to
// two) and the first, in genus and species order.
struct TaxonCount {
    int count = 0;
    qint64 plantno = 0;
};
TaxonCount countPlants(const db::Database& db, qint64 genuscd, std::optional<qint64> speciescd);

// The genus look-up: genus names that begin with the text, each name once
// (with the first row's record number), in name order; nothing under two
// characters.
struct TaxonMatch {
    QString text;
    qint64 recno = 0;
};
QVector<TaxonMatch> genusMatches(const db::Database& db, const QString& typed);

// What Link writes: the photo record (new, or the known one's title, notes,
// photographer, location and date) and the plant's link, in one transaction.
// The photo adder's Add (adder) titles a new photo by its file name and
// type, records a video as one, changes only the photographer, location and
// date of a known photo, and stamps the folder.
struct PlantLinkRequest {
    bool adder = false;
    qint64 plantno = 0;
    qint64 specimenNo = 0;
    qint64 pathcd = 0;
    QString fname, ftype;
    QString title, description; // an empty title is the file name
    QDate date;
    QString picmethod;                     // how the date was found, for a new record
    std::optional<qint64> picowner;        // nothing: no row chosen
    std::optional<qint64> locationno;      //
    qint64 picHeadsRecno = 0;              // the file's known record, 0 none
    QString oleflag = QStringLiteral("L"); // a new record's kind; the adder's follows the type
    bool notPicture = false;               // the file does not show as a picture: asked about
};
struct PlantLinked {
    qint64 picno = 0; // 0: nothing written
    bool newPhoto = false;
};
// The checks and questions first (read-only, no plant, no file, a file
// that is no picture, no photographer or location, the link there
// already), then the writes.
PlantLinked linkFileToPlant(Session& s, Prompter& prompter, const PlantLinkRequest& r);

// What a row picked in the look-up list names, read by its record number
// (deleted or not, as the list showed it): a genus, a species, a plant (0 none).
struct GenusPick {
    qint64 genuscd = 0;
    QString genus;
};
std::optional<GenusPick> genusOfRecord(const db::Database& db, qint64 recno);
struct SpeciesPick {
    qint64 genuscd = 0;
    qint64 speciescd = 0;
};
std::optional<SpeciesPick> speciesOfRecord(const db::Database& db, qint64 recno);
qint64 plantOfRecord(const db::Database& db, qint64 recno);

} // namespace mb::photolink
