#pragma once

#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}

// The lists of the specimen profile's pages: origins, bonsai styles, the
// sources of the Supplier page with a profile's text, the two find boxes of
// the details page, and what the plant's type says of a new specimen.
namespace mb::specimens {

struct OriginRow {
    QString text; // originde
    int code = 0;
    QString caption;
    bool showadate = false;
    bool seeditem = false;
};
// fillorigs: the origins in description order; "None defined", 0 when there are none.
QVector<OriginRow> originRows(const db::Database& db);

struct StyleRow {
    QString text;
    int code = 0;
};
// The bonsai styles in name order when offered; "None", 0 otherwise or when there are none.
QVector<StyleRow> styleRows(const db::Database& db, bool offered);
// Styles are offered with container logging on and the styles table there.
bool stylesOffered(const Session& s);

struct SourceRow {
    QString text;
    qint64 grno = 0; // initno for the placeholder
    bool sysitem = false;
    QString profilecd;
};
// fillsrcs: every profile in name order but gardener 3; filter 'A' all, 'G'
// gardeners, 'P' plant suppliers. The placeholder (empty text, initno) when none passes.
QVector<SourceRow> sourceRows(const Session& s, QChar filter);
// The text the Supplier page shows for a profile; nothing when it is gone.
std::optional<QString> profileText(const db::Database& db, qint64 grno);
// Whether the profile's code is G.
bool isGardenerProfile(const db::Database& db, qint64 grno);

// A row of the find boxes' pop-up list; the last row closes it (recno 0).
struct FindRow {
    QString text;
    qint64 recno = 0; // gnareas or gardener row
    qint64 grno = 0;
    qint64 gnareacd = 0;
};
// The areas (no headings) of gardener `grno`, a gardener of code G, whose
// name holds the typed text, in name order, then "Close this window". Empty
// under two characters or without a match.
QVector<FindRow> findLocation(const db::Database& db, const QString& typed, qint64 grno);
// Every profile whose first name and surname begin with the typed text, in
// that order, then "     Close this window". Empty under two characters or
// without a match.
QVector<FindRow> findSource(const db::Database& db, const QString& typed);

// The live specimen added last, whatever its plant.
std::optional<qint64> lastAddedSpecimen(const db::Database& db);
// The plant type's annual flag; false without a type or a row for it.
bool plantTypeLastsOneYear(const db::Database& db, qint64 plantno);

// The live plants row of a plant number; 0 when there is none.
qint64 plantRecord(const db::Database& db, qint64 plantno);
// The area's text on the Location page: its name and notes; nothing when
// the area is not there.
std::optional<QString> areaDetails(const db::Database& db, qint64 grno, qint64 gnareacd);

} // namespace mb::specimens
