#pragma once

#include <QString>

#include <optional>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}

// A gardener's web-site text, edited as notes from the container screen's
// gardener list.
namespace mb::containers {

struct GardenerSite {
    qint64 recno = 0;
    QString name;    // first name and surname
    QString heading; // the address lines and postcode
    QString website;
};
std::optional<GardenerSite> readGardenerSite(const db::Database& db, qint64 grno);
// Throws the read-only error first.
void saveGardenerSite(const Session& s, qint64 recno, const QString& website);

} // namespace mb::containers
