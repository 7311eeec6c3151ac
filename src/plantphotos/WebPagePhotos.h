#pragma once

#include <QString>

namespace mb::db {
class Database;
}

// The photos placed on the pages of a web project (wpdets), ordered on their
// page: the one rule for the photo screens that place a photo and for the
// project's own composer and tagger. Every write runs in one transaction.
namespace mb::plantphotos {

// A photo placed on a page.
struct PlacedPhoto {
    qint64 projno = 0;
    qint64 wsPageNo = 0;
    qint64 wspicno = 0;
    QString wpictitle = {};
    QString wphotodesc = {};
    qint64 plantno = 0; // a plant link, or
    qint64 specimenno = 0;
    qint64 grno = 0; // a garden-area link
    qint64 gnareacd = 0;
    qint64 pichdrecno = 0;
};

enum class Placement {
    Append, // after the page's last live photo
    Before, // before the photo of `seq`: the page renumbered 1, 2, 3 ..., that place left free
    After,
};

// Places the photo in one transaction; gives its record number and seq.
// Before or After a seq the page has no live photo of appends.
struct Placed {
    qint64 recno = 0;
    qint64 seq = 0;
};
Placed placePhoto(const db::Database& db, const PlacedPhoto& photo, Placement where, qint64 seq = 0);

// For many photos appended inside one transaction: the seq the next photo
// appended to the page takes (one past its last live photo), and the
// placement row written at a seq as it is; gives its record number.
qint64 nextSeq(const db::Database& db, qint64 projno, qint64 wsPageNo);
qint64 insertPlacement(const db::Database& db, const PlacedPhoto& photo, qint64 seq);

} // namespace mb::plantphotos
