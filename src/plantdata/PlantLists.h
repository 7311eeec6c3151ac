#pragma once

#include "frame/Session.h"
#include "plantdata/PlantNames.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QHash>
#include <QString>
#include <QVector>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace mb {
class Prompter;
}
namespace mb::db {
class RawQuery;
}

// Plant lists show one text column but sort by botanical name: each plant line
// becomes a row of a plant order (display name, sort key and the parts after
// the name), whose order is that of its "disporder" key, and the list is then
// filled from it. Every list owns its plant order: a caller keeps the one it
// was given for as long as it reads it, so building another list (or the same
// list again) never changes the rows an earlier caller is printing from.
namespace mb::plantdata {

// The three layouts of a plant order. They differ in which fields they carry
// and how wide the stored texts are.
enum class PlantOrderLayout {
    Main,  // the main window's lists and fillGenusPlants: name cut to 120, photo kinds, values
    Plain, // the adding, divisions and catalogue screens: name of any length, "(Has Photos)"
    Area,  // fillAreaPlants: name cut to 120, "(Has Photos)"
};

// Stored widths of the texts; a longer value is cut to its width.
struct PlantOrderWidths {
    static constexpr int plname = 120; // not cut in the Plain layout
    static constexpr int plixname = 120;
    static constexpr int abrcollect = 20;
    static constexpr int plgroup = 9;
    static constexpr int colour = 35;
    static constexpr int haspics = 12;
};

inline constexpr char kHasPhotos[] = "(Has Photos)";

// One plant line.
struct PlantOrderRow {
    QString plname; // display name
    qint64 plantno = 0;
    QString plixname;       // sort key (getPlxname)
    QString abrcollect;     // first 20 characters of the collector
    QString plgroup;        // " [type]" or empty
    QString colour;         // " (colour)" or empty, or the plain colour in the main window's letter lists
    QString haspics;        // Plain and Area layouts: "(Has Photos)" or empty
    bool lhaslpics = false; // Main layout: the plant has photos on disk
    bool lhaswpics = false; // Main layout: the plant has web photos
    qint64 recnum = 0;      // record number of the plants row the line was made from
    double qty = 0;         // quantity in a garden area
    double calcedcost = 0;  // cost and sell value of the plant's specimens in the area
    double calcedsell = 0;
    int calcedsmns = 0; // number of those specimens
};

} // namespace mb::plantdata

// Its texts move as pointers, so a growing list moves rows as bytes.
Q_DECLARE_TYPEINFO(mb::plantdata::PlantOrderRow, Q_RELOCATABLE_TYPE);

namespace mb::plantdata {

// The "disporder" order: sort key, collector, colour, each compared at its
// stored width as if padded with blanks.
bool disporderLess(const PlantOrderRow& a, const PlantOrderRow& b);

// A plant order: rows read back in "disporder" order, rows with equal keys in
// the order they were added. A value the caller owns; copies are independent.
class PlantOrder {
public:
    explicit PlantOrder(PlantOrderLayout layout = PlantOrderLayout::Main) : layout_(layout) {}

    PlantOrderLayout layout() const { return layout_; }
    // Adds a row, its texts cut to the layout's widths.
    void append(PlantOrderRow row);
    void clear();
    bool isEmpty() const { return rows_.isEmpty(); }
    int size() const { return int(rows_.size()); }
    // The rows in "disporder" order.
    const QVector<PlantOrderRow>& rows() const;
    // The first row of a plant in that order, or nullptr.
    const PlantOrderRow* find(qint64 plantno) const;

private:
    // The list builders of this file, which hand their rows over already sorted.
    friend struct PlantOrderFill;

    PlantOrderLayout layout_;
    mutable QVector<PlantOrderRow> rows_;
    mutable bool sorted_ = true;
};

// Empty plant orders of the two standard layouts.
PlantOrder mkPLORDERC();
PlantOrder mkPLORDER();

// The parts every builder of this file puts on a plant line.
// Display name without colour and type, with full names, division, PBR,
// awards and symbols allowed.
NameSwitches plantLineSwitches();
// " (" + colour trimmed + ")", or empty for no colour.
QString colourText(const QString& colour);
// " [" + type trimmed + "]", or empty for no type.
QString typeText(const QString& group);
// The line of a plant as fillGenusPlants writes it: name, sort key, first 20
// characters of the collector, colour and type texts.
PlantOrderRow plantLine(const PlantNameParts& plant, const NamePreferences& prefs,
                        const SubspeciesTypes& types);

// plts text of a row: the name trimmed, then the colour and type texts
// right-trimmed, then the "(Has Photos)" note trimmed.
QString pltsText(const PlantOrderRow& row);

// The plants of one genus, found by name as stored in plants (case folded,
// surrounding blanks ignored), in "disporder" order.
PlantOrder plantsOfGenus(const Session& s, const QString& genus);
// `plts` of those plants: text as pltsText, key plantno, more {0}. "None",
// initno, 0 when there is none. Returns the plant order the list was made from.
PlantOrder fillGenusPlants(Session& s, const QString& genus); // fillplts

// `plts` of the plants of a genus code in species order, for plants named by
// their common name: the common name at its field width, then " (colour)" and
// " (type)" when given, then a blank and "(Has Photos)" when the plant has
// photos (the blank always comes). Not sorted.
void fillCommonNamePlants(Session& s, qint64 genuscd); // fillpltsco

// `plts` of the plants in the garden area of row `areaindx` of `area` of the
// gardener in row `grindx` of `gr` (rows from 1). With either row 0, plts is
// the placeholder and `plorder` is left as it was; otherwise `plorder` is made
// anew in the Area layout. A garden row whose plant is missing
// gives a line with an empty name, the blank sort key and plant number 0.
// Throws std::out_of_range for a row beyond its list.
void fillAreaPlants(Session& s, int grindx, int areaindx, PlantOrder& plorder); // fillplts2

// The photos linked to garden area `gnareacd` of gardener `grno`, by
// sequence, as the rows of `pics`. Columns: the line text; the file name
// trimmed (initchar when the photo record is missing); seq; picno; oleflag
// ("L" when missing). "None", initchar, initno, initno, initchar when there
// is none. A link to a missing photo shows a one-second notice.
PickList areaPhotos(const Session& s, Prompter& prompter, qint64 grno, qint64 gnareacd); // fillpics

// The whole-database plant lists of the main window's Plants page.
struct PlantListQuery {
    enum class Kind {
        All,    // every plant
        Letter, // plants whose genus (or, without a genus, common name) begins with `letter`, as typed
        Genus,  // every plant of the genus of code `genuscd`, found by the genus name
    };
    Kind kind = Kind::All;
    QChar letter;
    qint64 genuscd = 0;
    NameSwitches switches;  // of the display names
    bool photoKinds = true; // fill lhaslpics and lhaswpics
};

// How a list orders plants whose "disporder" keys are equal.
enum class PlantTies {
    // The part of the list the plant was read in (a letter's plants with a
    // genus before those named by their common name), then that part's tag:
    // the upper-case name parts as the plants tag "name" stores them (NULL
    // first), or the upper-case common name; then the record.
    NameTag,
    // Genus, species, subspecies and cultivar case-folded and compared as
    // texts, then the record.
    FoldedName,
};

struct PlantListBuild {
    PlantTies ties = PlantTies::NameTag;
    // When given, asked about each plant on the calling thread as it is read,
    // with its photo kinds (1 disc, 2 web); a plant it refuses is left out.
    std::function<bool(const PlantNameParts&, int kinds)> accept;
    bool acceptWithLookups = true; // hybrid marks and division filled for `accept`
    // A letter or genus list tells the plant numbers it read (in reading
    // order) before `accept` is asked about any of them, so that what the
    // test needs is read for those plants alone. The whole list asks as it
    // reads and does not call it.
    std::function<void(const std::vector<qint64>& plantnos)> beforeAccept;
    // `accept` looks at the photo kinds: a plant stream (PlantStream.h) reads
    // them for each read's plants only when it does.
    bool acceptKinds = true;
};

// The plant order of such a list, as listPlants below, with the ties and the
// test of `build`. The names are made on several threads for a long list; the
// result is the same whatever their number.
PlantOrder buildPlantList(const db::Database& db, const PlantListQuery& query, const NamePreferences& prefs,
                          const SubspeciesTypes& types, const PlantListBuild& build);

// Builds the plant order of such a list, ties by NameTag: in the All and letter
// lists a plant without a genus is named by its common name (key: the common
// name upper-cased), the colour is the plain colour and the type is blank; in
// the genus list colour and type take their bracketed texts. `accept`, when
// given, is asked about each plant as it is read; a plant it refuses is left out.
PlantOrder listPlants(const db::Database& db, const PlantListQuery& query, const NamePreferences& prefs,
                      const SubspeciesTypes& types,
                      const std::function<bool(const PlantNameParts&)>& accept = {});

// What buildPlantList and the plant stream (PlantStream.h) make their rows with.

// Flags of codes (plant or photo numbers): an array over the usual range of
// the codes, grown as codes come, a hash for any outside it.
class CodeFlags {
public:
    explicit CodeFlags(qint64 highest = 0)
        : flags_(size_t(std::clamp<qint64>(highest, 0, kArrayLimit - 1) + 1), quint8(0))
    {
    }
    void add(qint64 code, int flags)
    {
        if (code >= 0 && code < kArrayLimit) {
            if (code >= qint64(flags_.size()))
                flags_.resize(std::max(size_t(code) + 1, 2 * flags_.size()), quint8(0));
            flags_[size_t(code)] |= quint8(flags);
        } else {
            others_[code] |= flags;
        }
    }
    int of(qint64 code) const
    {
        if (code >= 0 && code < qint64(flags_.size()))
            return flags_[size_t(code)];
        return others_.isEmpty() ? 0 : others_.value(code);
    }

private:
    static constexpr qint64 kArrayLimit = qint64(1) << 24;
    std::vector<quint8> flags_;
    QHash<qint64, int> others_;
};

// The select list the long lists read a plant by (plants as p), the record
// number last; a query may add columns after plantListColumnCount().
QLatin1String plantListColumns();
int plantListColumnCount();
// A row of that list into `p`, its texts' storage reused; gives the record.
qint64 readPlantListRow(const db::RawQuery& q, PlantNameParts& p);

// Rows of that list kept as bytes, a row's parts made only when asked for:
// far fewer allocations than a PlantNameParts per row. Reading rows from
// several threads at once is safe.
class PlantListRows {
public:
    PlantListRows();
    ~PlantListRows();
    PlantListRows(const PlantListRows&) = delete;
    PlantListRows& operator=(const PlantListRows&) = delete;

    // Keeps the query's row; gives its record.
    qint64 append(const db::RawQuery& q);
    size_t size() const;
    void reserve(size_t rows);
    void truncate(size_t n);
    qint64 plantno(size_t i) const;
    qint64 recno(size_t i) const;
    // Row i into `p`, its texts' storage reused.
    void partsOf(size_t i, PlantNameParts& p) const;
    // Row i as views of its bytes when every text of it is ASCII, else false;
    // the look-up texts are left as they are.
    bool asciiPartsOf(size_t i, AsciiNameParts& p) const;
    // Appends row i's order key as setPlantListKey and appendDisporderKey
    // make it, straight from its bytes when its texts are ASCII; `scratch`
    // and `row` serve any other row.
    void appendKeyOf(size_t i, QByteArray& out, bool genusList, const NamePreferences& prefs,
                     const SubspeciesTypes& types, PlantNameParts& scratch, PlantOrderRow& row) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// The parts of a plant's line in the All, Letter and Genus lists that order
// it: plant number, sort key and colour (with the type, in the genus list),
// cut to their widths. No look-up is needed for them.
void setPlantListKey(PlantOrderRow& row, const PlantNameParts& p, bool genusList,
                     const NamePreferences& prefs, const SubspeciesTypes& types);
// The whole line of a plant in such a list, its look-ups filled; photo kinds
// 1 disc, 2 web.
PlantOrderRow plantListRow(const PlantNameParts& p, qint64 recno, int kinds, const PlantListQuery& q,
                           const NamePreferences& prefs, const SubspeciesTypes& types);

// The "disporder" key of a row as bytes: each UTF-16 unit written as UTF-8
// would write that code, the sort key and collector padded to their widths,
// then the colour, without the blanks it ends with. Keys compare as bytes
// padded with blanks (compareDisporderKeys), in disporderLess's order.
QByteArray disporderKey(const PlantOrderRow& row);
// Appends the key of a row as disporderKey makes it (no key of its own per row).
void appendDisporderKey(QByteArray& out, const PlantOrderRow& row);
// The same of a row's sort key, collector and colour, each cut to its field's
// width here, so that a list need not make the row's texts.
void appendDisporderKey(QByteArray& out, QStringView plixname, QStringView abrcollect, QStringView colour);
// The same of an ASCII plant's sort key, collector and colour, written as
// bytes; false, with nothing appended, when the preferences' trade marks are
// not ASCII.
bool appendDisporderKey(QByteArray& out, const AsciiNameParts& plant, QLatin1String abrcollect,
                        QByteArrayView colour, const NamePreferences& prefs, const SubspeciesTypes& types);
// Appends units written as disporderKey writes them.
void appendKeyUnits(QByteArray& out, QStringView units);
int compareDisporderKeys(QByteArrayView a, QByteArrayView b);
// How many bytes two keys share at their start, at most `most`.
size_t sharedKeyBytes(QByteArrayView a, QByteArrayView b, size_t most);

} // namespace mb::plantdata
