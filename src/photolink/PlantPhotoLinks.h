#pragma once

#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::db {
class Database;
}

// The links of photos to plants (plantpic) and the rules every writer keeps:
// one link per plant and photo or file, a new link one place after the
// plant's highest live one, the main mark on at most one link and handed to
// the lowest photo number when the main link goes, the label mark on at
// most one. Every write here refuses a read-only database before anything
// else and runs in one transaction, or inside the caller's when one is open.
// This is the one writer of plantpic for the photo screens.
namespace mb::photolink {

struct PlantLink {
    qint64 recno = 0;
    qint64 plantno = 0;
    qint64 picno = 0;
    qint64 seq = 0;
    bool mainpic = false;
    bool labelpic = false;
    qint64 specimenNo = 0;
};

// The plant's live links in list order (seq, then record number).
QVector<PlantLink> plantLinks(const db::Database& db, qint64 plantno);
std::optional<PlantLink> readLink(const db::Database& db, qint64 recno);

// The plant's live link to a recorded photo of this file: the same folder,
// the same name and type case and outer blanks aside. 0 when none.
qint64 linkOfFile(const db::Database& db, qint64 plantno, qint64 pathcd, const QString& fname,
                  const QString& ftype);

// The plant's highest live seq, 0 when it has no link.
qint64 highestSeq(const db::Database& db, qint64 plantno);

// What a photo screen says when the plant it links to has gone.
inline const QString kPlantGone = QStringLiteral("ERROR:- Original record not found in PLANTS");

struct Appended {
    bool refused = false;   // read-only or the plant gone (told, see appendLink)
    bool plantGone = false; // the plant has no live row: the other program may have deleted it
    qint64 recno = 0;       // the new link; 0 when nothing was appended
    qint64 existing = 0;    // the link the plant already has to this photo or its file
    qint64 seq = 0;
    bool mainpic = false;
    bool added() const { return recno != 0; }
};

// Appends the link of `picno` to the plant (with the specimen, 0 none),
// unless the plant already has the photo, a photo of the same file or, for
// an internet photo, of the same address. Main only when it is the plant's
// first place (seq 1); never the label. A plant without a live row gets no
// link: told through the prompter once the transaction has ended, or, inside
// a caller's, left to the caller to tell (kPlantGone) after it rolls back.
Appended appendLink(const Session& s, Prompter& prompter, qint64 plantno, qint64 picno,
                    qint64 specimenNo = 0);

enum class PhotoRow {
    Keep,           // the photo row stays whatever uses it
    DropWhenUnused, // the photo row goes once nothing uses it any more
};

struct Unlinked {
    bool done = false;
    qint64 newMainPicno = 0; // the photo that took the main mark, 0 none
    bool photoDeleted = false;
};

// Removes one link; a main link hands the mark to the plant's remaining link
// of the lowest photo number.
Unlinked unlinkPhoto(const Session& s, Prompter& prompter, qint64 linkRecno,
                     PhotoRow photo = PhotoRow::DropWhenUnused);

// The link next to `linkRecno` in the plant's list, above (-1) or below
// (+1), the list narrowed to one specimen when given. 0 at either end.
qint64 neighbourInList(const db::Database& db, qint64 linkRecno, int direction,
                       std::optional<qint64> specimenNo = std::nullopt);

// Exchanges the places (seq) of two links of one plant. False when refused
// or when the links are not both live links of one plant.
bool exchangePlaces(const Session& s, Prompter& prompter, qint64 linkA, qint64 linkB);

// Marks the link the plant's main photo, clearing every other of the plant.
bool setMainLink(const Session& s, Prompter& prompter, qint64 linkRecno);

// Marks the link the plant's label photo, clearing every other; false on a
// table without the label field.
bool setLabelLink(const Session& s, Prompter& prompter, qint64 linkRecno);
bool hasLabelField(const db::Database& db);

// Ties the link to one of the plant's own live specimens, or frees it (0).
// False for a specimen number the plant does not have.
bool setLinkSpecimen(const Session& s, Prompter& prompter, qint64 linkRecno, qint64 specimenNo);

} // namespace mb::photolink
