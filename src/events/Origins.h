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

// How specimens are obtained: the origins table, kept one row at a time.
// Codes run 1 to 99, the highest live code + 1; descriptions are unique over
// the live rows, compared exactly with trailing blanks aside.
namespace mb::events {

struct Origin {
    qint64 recno = 0;
    int code = 0;
    QString description;
    bool seeditem = false;
};
std::optional<Origin> readOrigin(const db::Database& db, qint64 recno);
std::optional<Origin> originByCode(const db::Database& db, int code);

// Why an add or change is refused; None when it may go on.
enum class OriginRefusal { None, Blank, Exists, ExistsOnChange, Full, ChangedBeforeDelete };
QString originRefusalText(OriginRefusal r);
QString originRefusalTitle(OriginRefusal r);

// Checks before an add (the code is taken again inside the write).
OriginRefusal checkNewOrigin(const db::Database& db, const QString& description);
// Adds the origin; gives its code. Throws when read-only; refuses as checkNewOrigin.
struct AddedOrigin {
    OriginRefusal refusal = OriginRefusal::None;
    int code = 0;
};
AddedOrigin addOrigin(const Session& s, const QString& description, bool seeditem);

// `loaded` is the description as the screen loaded it: an unchanged one is not looked up.
OriginRefusal checkOriginChange(const db::Database& db, qint64 recno, const QString& loaded,
                                const QString& description);
OriginRefusal changeOrigin(const Session& s, qint64 recno, const QString& loaded, const QString& description,
                           bool seeditem);

// Live specimens that carry the code.
int specimensUsing(const db::Database& db, int code);
// Clears the origin and origin date of every specimen that has it and marks
// the origin deleted, in one transaction.
void deleteOrigin(const Session& s, qint64 recno);

// ZK641S03: accession number (padded to its width), a blank and the plant's
// name, in plant-name order; "None" when no specimen uses the origin.
QVector<QString> originUsage(const Session& s, int code);

} // namespace mb::events
