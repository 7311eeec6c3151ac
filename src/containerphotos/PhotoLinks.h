#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::db {
class Database;
}

// The links of photos to container fills (potpics): one row per photo and
// fill, never changed once written, read by container, item or fill along
// the container tag and by photo along the photo tag. Rows go, marked
// deleted, only with their fill.
namespace mb::containerphotos {

// A container fill; a zero item or fill widens a read to the container or item.
struct FillKey {
    qint64 potcd = 0;
    qint64 potno = 0;
    qint64 fillno = 0;

    bool complete() const { return potcd > 0 && potno > 0 && fillno > 0; }
    bool operator==(const FillKey&) const = default;
};

struct FillLink {
    qint64 recno = 0;
    FillKey fill;
    qint64 picno = 0;
    qint64 seq = 0;
    bool mainpic = false;
};

// The live links of a container (item and fill 0), an item (fill 0) or a
// fill, by item, fill and photo number; nothing for a container code 0.
QVector<FillLink> fillLinks(const db::Database& db, const FillKey& scope);
// Every live container link of a photo, by container, item and fill.
QVector<FillLink> photoLinks(const db::Database& db, qint64 picno);

// The seq a new link of the fill takes: one above the highest live seq, 1
// for a fill without live links.
qint64 nextSeq(const db::Database& db, const FillKey& fill);

// The photo file to link: its folder code, name without type and type, the
// date it was taken (the date box), and its photo row when already known.
struct PickedFile {
    qint64 picpathcd = 0;
    QString picfname;
    QString picftype;
    QDate picdate;
    qint64 picHeadsRecno = 0;
    bool notPicture = false; // the file does not show as a picture
    bool linkAnyway = false; // and the user said to link it all the same
};

struct LinkDone {
    enum Outcome {
        Linked,
        ReadOnly,      // the database cannot be written
        NoFill,        // container, item or fill not chosen
        NoPhoto,       // no folder or file name
        AlreadyLinked, // the fill holds this file already
        Video,         // only photo files are linked
        NotPicture,    // a file that does not show as a picture, not yet agreed to
    };
    Outcome outcome = NoFill;
    qint64 picno = 0; // the photo linked; 0 when nothing was written
    qint64 seq = 0;
    bool mainpic = false;
    bool newPhoto = false; // its photo row was made for it
    bool linked() const { return outcome == Linked; }
};

// Links the file to the fill: the photo's row (made for a new file, its date
// set for a known one), the link with its seq and main mark, and the
// folder's last use stamped `now`, in one transaction. Refusals write nothing.
LinkDone linkToFill(const Session& s, const FillKey& fill, const PickedFile& file, const QDateTime& now);

// What a refusal says; nothing for a link.
void tellRefusal(Prompter& prompter, LinkDone::Outcome outcome);

} // namespace mb::containerphotos
