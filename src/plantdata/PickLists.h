#pragma once

#include "frame/Session.h"

#include <QSet>

// The session's pick lists. Each list starts as one placeholder row whose key
// is the session's initno (numeric keys) or initchar (text keys); the first
// real row takes its place, so the placeholder is left only when nothing
// qualifies. Rows marked deleted are never listed. Row numbers count from 1.
namespace mb::plantdata {

// Order used by the lists that are sorted on their text: case folded, then as typed.
bool pickTextLess(const QString& a, const QString& b);

// `gr`: gardeners of profile B or G in name order; text "first surname, town,
// country", key grno, more {sysitem}. Sets maingrx to the row of the last main
// gardener, 1 when none is.
void fillGardenerList(Session& s); // fillgr

// The rows of `gr` whose gardener is one of `grnos`, in gr's order; the
// placeholder alone when none is.
PickList gardenersAmong(const Session& s, const QSet<qint64>& grnos);

// The gardeners of a screen whose caller may limit them to the ones it lists
// itself, handed over as the keys of its rows (`only`, a placeholder's too):
// gardenersAmong those, or every row of `gr` when `only` is empty. The first
// row of a limited list stands for the main gardener's.
struct GardenerRows {
    PickList rows;
    int mainRow = 1; // maingrx; 1 for a limited list
};
GardenerRows listedGardeners(const Session& s, const QList<qint64>& only);

// `area`: the garden areas of the gardener in row `grRow` of `gr` (0 for none),
// in sequence order; text areadesc, key gnareacd, more {seq, sectioner, heading}
// where heading is the nearest division heading at or above the row (initchar
// before the first). Gives the first row that is not a heading, 1 when there
// is none. Throws std::out_of_range for a row beyond the list.
int fillarea(Session& s, int grRow);
// The rows fillarea puts in `area`, for gardener number `grno` (0: none),
// leaving `area` alone; the placeholder reads `none`. `firstArea` receives
// the first row that is not a heading, 1 when there is none.
PickList gardenerAreas(const Session& s, qint64 grno, const QString& none, int* firstArea = nullptr);

// `pths`: photo folders (pathp set) sorted on their text; key pathcd, more
// {lastdttime, its stored ISO text: read it with toDateTime()}. A network folder (\\server\...) gets one
// leading blank so it sorts first.
void Q6FillPTHS(Session& s);

// A photo's file: the folder text without the network blank, the file name,
// a full stop and the file type.
QString photoFilePath(const PickRow& folder, const QString& fname, const QString& ftype);

// Photographers and photo-shoot locations, sorted on the name; key the code,
// more {record number}. The placeholder's record number is initno too.
void fillPHOTOGS(const Session& s, PickList& photogs);
void fillLOCNS(const Session& s, PickList& locns);

// `spcy`: the species of the genus in the plant field genuscd, without the
// blank species; the first row "N/A", 1 always stays; sorted on the text.
void fillSpeciesList(Session& s); // fillspcy

// `supp`: gardeners of profile B or P in name order; text firstname, key grno,
// more {sysitem, has a web address}.
void fillsupp04(Session& s);

// Lists built while the database is opened.
// `ssp`: subspecies types "type." sorted, then "None of these", "z". Without
// the ssptypes table: the one row "N/F", "". Gives false when the table is missing.
bool fillSubspeciesTypes(Session& s); // fillssp
// `picset` and `tlkset`: "Undefined", 0 first, always kept; then the photo
// sets (settype "P") or the talk sets (any other settype), in photosetid order.
void fillPhotoSets(Session& s); // fillphotosets
// `grps`: plant types in groupname order, placeholder "None", initchar.
void fillPlantTypes(Session& s); // fillgrps
// `ftyp`: photo file types in record order (key = the type); mainftypx and
// ftypx become the row of the last main type, 1 when none is.
void fillFileTypes(Session& s); // fillftyp

} // namespace mb::plantdata
