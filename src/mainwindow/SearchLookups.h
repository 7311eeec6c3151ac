#pragma once

#include "frame/Session.h"
#include "mainwindow/ListPreferences.h"
#include "mainwindow/PlantsList.h"
#include "plantdata/MatchLookup.h"

#include <QString>

#include <functional>
#include <optional>

// The look-ups of the Search page's type-ahead boxes and what a pick reads.
namespace mb::mainwindow {

// Modes of the match list (ctrlInUse) that the Search page fills.
inline constexpr char kMatchSearchGenus[] = "G";     // Abrname: rows of gendata
inline constexpr char kMatchSearchSpecies[] = "S";   // TS: rows of specdata
inline constexpr char kMatchSearchCultivar[] = "C";  // TC: rows of plants
inline constexpr char kMatchSearchCommon[] = "M";    // COMN: rows of plants
inline constexpr char kMatchSearchPlantno[] = "U";   // PlantNum: rows of plants
inline constexpr char kMatchSearchAccession[] = "A"; // Accession: rows of plants, by specimen

// `key` is the box's text trimmed and upper-cased (matchKey). Each reads one
// stretch of an upper-case name index from the first key at or after `key`
// while the key begins with it; none scans a table.

// Specimens whose accession number begins with `key`: the accession number
// and its plant's name with colour; the record number is the plant's. Sorted
// on the accession number.
MatchRows lookupAccessions(const Session& s, const QString& key);
// The same read a page at a time along the accession index, row for row (a
// keystroke of "20" matches every specimen of the century).
class AccessionMatches : public MatchFeed {
public:
    AccessionMatches(const Session& s, QString key);

    bool atEnd() const override { return done_ && ready_.size() == 0; }
    MatchRows next(int count) override;

private:
    void readPage(int specimens);

    const Session& s_;
    QString key_;
    ReadyRows ready_;
    IndexPlace last_; // the last specimen read
    bool done_ = false;
};
// The plants numbered exactly `plantno`: the number right-aligned in seven
// places, a blank, the name with colour.
MatchRows lookupPlantNumber(const Session& s, qint64 plantno);

// The look-ups and picks both windows share.
using mb::genusOfRecord;
using mb::GenusPick;
using mb::lookupGenera;
using mb::plantOfRecord;
using mb::PlantPick;
using mb::speciesOfRecord;
using mb::SpeciesPick;

// The plant number of the live plants row `recno` of the user's database or
// of the master; nothing when it is gone.
std::optional<qint64> plantnoOfMatch(const db::Database& db, qint64 recno, MatchSource source);
// The genus and species codes of the live specdata row `recno` (of the master
// when `source` says so); nothing when it is gone.
std::optional<SpeciesPick> speciesOfMatch(const db::Database& db, qint64 recno, MatchSource source);
// The live plants of one species as the species chooser ZK100S80 offers
// them, in an order of their own, named with the list switches of `prefs`.
plantdata::PlantOrder plantsOfSpecies(const Session& s, const ListPreferences& prefs, qint64 genuscd,
                                      qint64 speciescd, MatchSource source);

// The plants of genus `genuscd` that `accept` keeps, as the Plants list
// shows them, named by the options' switches; no filter. The showing code
// stays empty.
PlantsList plantsOfGenus(const Session& s, const ListOptions& o, qint64 genuscd,
                         const std::function<bool(const plantdata::PlantNameParts&)>& accept);

} // namespace mb::mainwindow
