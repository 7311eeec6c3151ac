#pragma once

#include "frame/Session.h"
#include "mainwindow/ListLines.h"
#include "mainwindow/ListPreferences.h"
#include "plantdata/PlantLists.h"

#include <QChar>
#include <QHash>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace mb::plantdata {
class PlantStream;
}

// The Plants page list (myPLTS): the plants of a letter, of the whole database
// or of one genus, filtered, with its own plant order.
namespace mb::mainwindow {

inline constexpr char kShowAll[] = "*ALL";
inline constexpr char kShowGenus[] = "*GEN";
inline constexpr char kShowCultivar[] = "*CULT";
inline constexpr char kShowCommon[] = "*COMM";
inline constexpr char kShowGarden[] = "GARDEN";

// Texts of the list's header and message lines.
inline constexpr char kFilterNoMatch[] = "     FILTER IS ON - No plants found to match the FILTER";
QString ruleLine();                       // ten blanks and 50 hyphens
QString filterExcludedTitle(int skipped); // ten blanks, "FILTER is ON. n plants have been excluded"
// " (Disc+Web)", " (DiscPhoto)", " (WebPhoto)" or empty.
QString photoNote(bool disc, bool web);

// What a nowshowing code lists: a letter "A" to "Z", "*ALL", or the genus of
// lstgenuscd for "*GEN", "*CULT" and "*COMM"; nothing for "GARDEN", "" and others.
std::optional<plantdata::PlantListQuery> plantsQueryOf(const QString& nowshowing, qint64 lstgenuscd);

// The lines of a Plants list read from a plant stream: each plant line made
// as linesOfOrder makes it, in blocks, when first asked for, and kept (the
// latest blocks only, so scrolling a long list does not keep it all); above
// them the header lines `head` gives for the order read so far.
class StreamedPlantLines : public LineSource {
public:
    static constexpr int kBlock = 64;
    static constexpr int kKeptBlocks = 1024;

    StreamedPlantLines(std::unique_ptr<plantdata::PlantStream> stream, bool photoInfo,
                       std::function<ListLines()> head = {});
    ~StreamedPlantLines() override;

    plantdata::PlantStream& stream() const { return *stream_; }
    // Lines whose text was made so far (made again after being let go included).
    qint64 textsMade() const { return textsMade_; }

    int size() const override;
    ListLine lineAt(int row) override;
    int rowOfPlant(qint64 plantno) override;
    QList<qint64> plantnos() override;
    bool complete() const override;
    bool orderSome() override;
    void readAll() override;
    int headLines() const override;
    int settled() const override;

private:
    struct Block {
        QVector<QString> texts;
        QVector<qint64> plantnos;
    };
    const Block& blockOf(int block);
    void readHead();

    std::unique_ptr<plantdata::PlantStream> stream_;
    bool photoInfo_ = false;
    std::function<ListLines()> headOf_;
    ListLines head_;    // as it stood when the stream last read
    int sizeMade_ = -1; // the count the kept blocks were made at
    QHash<int, Block> blocks_;
    std::deque<int> madeOrder_; // kept blocks, the oldest first
    qint64 textsMade_ = 0;
};

// The filter tests of a Plants list and the plants they left out.
struct PlantsTests;

struct PlantsList {
    QString showing;               // the nowshowing code it was filled for (LASTshowing)
    PlantLines lines;              // myPLTS
    plantdata::PlantOrder plorder; // this list's own plant order; empty when streamed
    // The list read a part at a time (lines from it), with or without a test.
    std::shared_ptr<StreamedPlantLines> streamed;
    std::shared_ptr<PlantsTests> tests;
    int listed = 0; // plant lines known when it was filled ("Plants listed")

    // skippedCntP: the plants the tests left out and counted (a streamed list read to its end first).
    int skipped() const;
};

// The plants of the list in its order (a streamed list is read to its end).
QList<qint64> plantsInOrder(const PlantsList& list);

// The lines of a Plants list from its plant order: the name trimmed, with the
// photo note when `photoInfo`.
ListLines linesOfOrder(const plantdata::PlantOrder& order, bool photoInfo);

// The placeholder list before the first fill: "None", initno, 0.
PlantsList emptyPlantsList(const Session& s);

// Fills the Plants list for the listing `nowshowing` (fillmyplts); a genus
// listing lists genus `lstgenuscd`. The gardener and area rows of the Gardens
// page (grindx, areaindx, from 1) become the session's grno and gnareacd first in the All and letter lists,
// as the garden filter reads them. A code that lists nothing gives the empty list.
PlantsList fillPlantsList(Session& s, const ListOptions& o, const QString& nowshowing, int grindx,
                          int areaindx, qint64 lstgenuscd);

// The letter index.
bool isLetterCode(const QString& nowshowing);
// ">" and "<": the next or previous letter; nothing past "Z" or "A" or when no
// letter is showing.
std::optional<QString> stepLetter(const QString& nowshowing, int step);
// getnextalpha and getprevalpha: the same, "Z" wrapping to "A" and back; any
// other code comes back unchanged.
QString wrapLetter(const QString& nowshowing, int step);
// "Plants listed": the lines of `lines` less the header lines among the
// first ten; 0 when the list holds nothing else. A streamed list counts its
// own lines, not those a click put under a plant, as the list built whole
// counts them when it is filled.
int countListedPlants(const LinesView& lines, qint64 initno);

// A genus of gendata for the genus steps of the Plants page.
struct GenusRow {
    qint64 recno = 0;
    qint64 genuscd = 0;
    QString genus;
};
// The live genus of code `genuscd` (its first by name); nothing when none.
std::optional<GenusRow> genusOfCode(const db::Database& db, qint64 genuscd);
// The first genus by name (the last one when not `first`).
std::optional<GenusRow> endGenus(const db::Database& db, bool first);
// The genus after `from` in name order (before it when not `next`, names
// folded, records breaking ties); nothing at the end.
std::optional<GenusRow> genusBeside(const db::Database& db, const GenusRow& from, bool next);

// The letter a plant is listed under: its genus' first letter upper-cased, or
// its common name's when it has no genus; empty when neither.
QString letterOfPlant(const QString& genus, const QString& comname);

} // namespace mb::mainwindow
