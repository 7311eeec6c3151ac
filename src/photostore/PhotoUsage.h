#pragma once

#include <QHash>
#include <QVector>

namespace mb::db {
class Database;
}

// Where a photo is used, so a screen can list its uses or delete the photo row
// once nothing points to it.
namespace mb::photostore {

struct PhotoUsage {
    qint64 wfphrecno = 0; // record number of the photo row; 0 when the number has none
    int countpopics = 0;  // container fillings (potpics)
    int countplpics = 0;  // plants and specimens (plantpic)
    int countgapics = 0;  // garden areas (gardpics)
    int countwpdets = 0;  // web-project pages (wpdets)
    int countwpgga = 0;   // older web pages, garden photos (wsgapics)
    int countwpgpl = 0;   // older web pages, plant photos (wsplpics)

    int total() const
    {
        return countpopics + countplpics + countgapics + countwpdets + countwpgga + countwpgpl;
    }
    // A row that exists and that nothing uses: the one case in which it may be deleted.
    bool deletable() const { return wfphrecno != 0 && total() == 0; }
    bool operator==(const PhotoUsage&) const = default;
};

// Counts the live rows of every table that points to the photo. A number
// without a live photo row gives all zeros, whatever links carry it. A
// database without the container table counts no containers.
PhotoUsage testPHDSusage(const db::Database& data, qint64 picno);

// The same for many photos in one query; every number asked has an entry.
QHash<qint64, PhotoUsage> testPHDSusage(const db::Database& data, const QVector<qint64>& picnos);

// True when the photo is linked to a garden area and a rectangle on it marks
// the plant; a photo of no garden area is never counted as marked.
bool getLasooed(const db::Database& data, qint64 picno, qint64 plantno);

} // namespace mb::photostore
