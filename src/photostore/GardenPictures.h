#pragma once

#include "frame/Session.h"
#include "photostore/PhotoPeople.h"
#include "plantdata/PickLists.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>

namespace mb {
class Prompter;
}
namespace mb::db {
class Database;
}
namespace mb::volumes {
class DriveTable;
}

// The file side and the link side of picking photos for a garden area: the
// files of one photo folder with their link marks and carried photographer
// and location, the shown file's photo record, links and date taken, and
// the link itself. Widget-free; the screen shows what these give.
namespace mb::photostore {

inline constexpr int kPhotoTitleWidth = 60; // picheads.phototitle
inline constexpr int kMaxTypeLength = 5;

// What a photo-picking screen starts from: the drive and folder lists and
// the file types.
void startPicking(Session& s, const volumes::DriveTable& drives);

// The photo file a picking screen has in hand: its folder's code, its name
// without the type and its type.
struct FileInHand {
    qint64 pathcd = 0;
    QString fname;
    QString ftype;
};

// One listed file (a row of fils).
struct FolderFile {
    QString text; // "name.ext dd/MM/yyyy", with "*** " or four blanks once a file is linked
    qint64 size = 0;
    QDate date;
    QString time;
    QString attributes;
    QString name; // with its extension, as the file system stores it
    bool linked = false;
    qint64 picno = 0;
    qint64 picowner = 0;
    qint64 locationno = 0;
};

struct FolderListing {
    QVector<FolderFile> files; // sorted by text, case aside; empty = the "None" placeholder
    QString caption;
};

struct ListFilter {
    QString type;                    // a row of ftyp; empty = the first row, every type
    bool unusedOnly = false;         // "List Unused Photos ONLY"
    bool warnLongNames = true;       // tell of a name part over 100 characters as it is listed
    bool containerLinksUsed = false; // a link to a container fill makes a file used too
    bool withSize = false;           // the line shows the size in bytes, right-aligned in 8
};

// A file's line before its mark: "name.ext dd/MM/yyyy", or with the size
// "name.ext      123 dd/MM/yyyy".
QString fileLineText(const QString& name, qint64 size, const QString& date, bool withSize);

// fillfils: the plain files of `localFolder` (empty or missing: the caption
// "Drive/Folder not found  -OR-  NO Files in this folder"). Files whose
// extension or name part is too long are told through the prompter.
FolderListing listFolderFiles(const db::Database& db, Prompter& prompter, const QString& localFolder,
                              qint64 pathcd, const ListFilter& filter, const QString& datefmt);

// The row of pths of the most recently used folder (the first with the
// latest stamp, row 0 when none is stamped); -1 when no folder is known.
int lastUsedFolderRow(const Session& s);

// The lines of a listing as pick rows: the placeholder "None" when empty.
PickList filsRows(const FolderListing& listing);

// A line of the link list: text, record number (the session's initno for a
// line that opens nothing) and kind P, G or W.
struct LinkLine {
    QString text;
    qint64 recno = 0;
    char kind = 'W';
};

// A photo's plant lines (the plant's name with its type, or that the plant
// has gone), garden-area lines and web-page counts, in that order.
QVector<LinkLine> photoUseLines(const Session& s, qint64 picno);

struct ShownPhoto {
    qint64 recno = 0; // PicHeadsrecno: the file's photo record in this folder, 0 none
    qint64 picno = 0;
    QVector<LinkLine> links; // empty: the two starting rows stand
    bool linkControls = false;
    QDate date;
    QString dateSource; // "PICHEADS date", "EXIF date", "File date"
    bool dateStored = false;
    qint64 picowner = 0;   // 0: keep the pickers' choice
    qint64 locationno = 0; //
    QString otherFolder; // the folder text of a record of the same file elsewhere, when this folder has none
    bool otherFolderKnown = false;
    bool picture = true; // the file shows as a picture (or is a video, or was not found)
};

// showphoto for `fname`.`ftype` in folder `pathcd` (local file `localFile`).
// A date found for a known photo without one is stored once, unless the
// database is read-only (then shown unstored).
ShownPhoto showphoto(Session& s, qint64 pathcd, const QString& fname, const QString& ftype,
                     const QString& localFile, const FolderFile& guess);

// The notice for a file whose name another folder's photo has.
QString duplicateNameNotice(const QString& otherFolder);

// What a link of a photo file says before the next file is chosen: "Photo
// has been added" for a new photo; for a known one "Photo has been UPDATED"
// when `toldUpdated`.
void tellPhotoLinked(Prompter& prompter, bool newPhoto, bool toldUpdated);

// What Add Link stores.
struct LinkRequest {
    qint64 grno = 0;
    qint64 gnareacd = 0;
    bool division = false;
    bool areaChosen = false;
    qint64 pathcd = 0;
    QString fname, ftype;
    QDate date;
    std::optional<qint64> picowner;   // nothing: no row chosen
    std::optional<qint64> locationno; //
    qint64 picHeadsRecno = 0;
    // The area linker ZK630S02: its questions come before the area checks,
    // a location of another gardener's garden is asked about, and its title
    // and notes are written to the photo record, new or known.
    bool linker = false;
    qint64 locationGarden = 0;
    QString title, description;
    bool notPicture = false; // the file does not show as a picture: asked about first
};

// A gardener of the session's gardener list and the rows of its garden
// areas, as a screen that shows them holds them: its own, never the
// session's `area`.
struct GardenerChoice {
    int grRow = 0;   // row of the session's gr, from 1; 0 none
    PickList areas;  // the gardener's areas, as plantdata::fillarea lists them
    int areaRow = 1; // row of `areas`, from 1
};

// The areas of row `grRow` of the gardener list `gardeners` (0 or beyond it:
// none), on their first row; without a list, of the session's gr.
GardenerChoice gardenerChoiceOfRow(const Session& s, const PickList& gardeners, int grRow);
GardenerChoice gardenerChoiceOfRow(const Session& s, int grRow);
// Gardener `grno` on its area `gnareacd`. A gardener not in the list is the
// main gardener's row; an area the gardener has not, its first row. Without
// a list, of the session's gr and maingrx.
GardenerChoice gardenerChoice(const Session& s, const plantdata::GardenerRows& gardeners, qint64 grno,
                              qint64 gnareacd);
GardenerChoice gardenerChoice(const Session& s, qint64 grno, qint64 gnareacd);

// A Link's gardener and area from the rows chosen in `gardeners` (without
// it, the session's gr) and the gardener's `areas` (from 0, -1 none), and
// the file in hand.
LinkRequest linkRequest(const Session& s, const PickList& gardeners, const PickList& areas, int grRow,
                        int areaRow, const FileInHand& file);
LinkRequest linkRequest(const Session& s, const PickList& areas, int grRow, int areaRow,
                        const FileInHand& file);

// Add Link: the checks and questions, then the photo record, the area link
// and the folder's last use in one transaction. Gives the photo's number,
// or 0 when nothing was written. A title longer than the field is cut; a
// new photo of a video type is recorded as a video.
qint64 addGardenLink(Session& s, Prompter& prompter, const LinkRequest& r);

// The "Do you wish to remove this link?" answer: the broken plant link goes,
// and the photo record too once nothing else uses it. Gives true when written.
bool removeBrokenLink(const Session& s, Prompter& prompter, qint64 plantpicRecno);

// A renamed file's photo record takes the new name part.
void renamePhotoRecord(const db::Database& db, qint64 recno, const QString& stem);

// The gardener, area and photo of a garden-area link; the plant of a plant
// link (0 when the link or its plant has gone).
struct GardenLink {
    qint64 grno = 0, gnareacd = 0, picno = 0;
};
GardenLink readGardenLink(const db::Database& db, qint64 gardpicsRecno);
qint64 plantOfLink(const db::Database& db, qint64 plantpicRecno);

// What a line of a photo's link list opens: a garden link its area, a plant
// link its plant (marked when a rectangle names it on the photo as a garden
// photo) or, once the plant has gone, only its removal; other lines nothing.
struct LinkOpening {
    enum Kind { Nothing, GardenArea, Plant, GonePlant };
    Kind kind = Nothing;
    GardenLink garden;   // GardenArea
    qint64 plantno = 0;  // Plant
    bool marked = false; // Plant
};
LinkOpening linkOpening(const Session& s, qint64 picno, const LinkLine& line);
// Whether a line stands for a plant or garden-area link row, so Edit acts on it.
bool opensLink(const Session& s, const LinkLine& line);

// The areas (not division headings) of `area` whose name holds `typed`,
// case aside, in list order; key the row from 1.
QVector<Match> areaMatches(const PickList& area, const QString& typed);

// The first line of `files` whose file name equals `fileName` (whole name,
// case aside), from 1; 0 when none.
int findFileLine(const QVector<FolderFile>& files, const QString& fileName);

// ---- page 2: photo folders

// The last folder name: "C:\Photos\2020\" gives "2020", "C:\" gives "C:".
QString lastFolderName(const QString& folder); // getdironly

struct FolderOptions {
    bool dateOrder = true, folderFirst = false, withDrive = false;
};
int optionsCode(const FolderOptions& o);
FolderOptions optionsFromCode(int code);

// How the folder lines of a host read where the hosts differ.
struct FolderLineRules {
    // The folder text without its blanks, so a network folder reads from its
    // backslashes (the appended path of "folder first" keeps its blank).
    bool trimmed = false;
    // A folder never used shows the empty date-time: the format with blanks
    // for its digits, keeping the column; off, nothing.
    bool emptyStamp = false;
};

// The folder list from pths: text, key pathcd, more {lastdttime}.
PickList filterFolderList(const PickList& pths, const FolderOptions& o, const QString& datefmt,
                          const QDateTime& now, const FolderLineRules& rules = {}); // fillfiltpths

// Calculate Usage: each folder's row text in front of its present text; a
// code without a paths row is named in `missing`.
struct UsageLine {
    qint64 pathcd = 0;
    QString prefix; // "Exists   ..." to put before the row's text
    bool missing = false;
    bool unused = false; // the folder holds no photo
};
QVector<UsageLine> calculateUsage(const db::Database& db, const QVector<qint64>& codes,
                                  const std::function<bool(const QString& storedFolder)>& exists);

// The folder's photos folder code (pathP, same text case aside), adding a
// row when there is none. Gives the code and whether it was added.
struct FolderCode {
    qint64 pathcd = 0;
    bool added = false;
};
// A folder added is stamped as used now, unless `stamp` says it stays unstamped
// (a folder reached only to find one photo has not been used yet).
enum class NewFolderStamp { Now, None };
FolderCode findOrAddFolder(const Session& s, Prompter& prompter, const QString& storedFolder,
                           bool addWhenMissing, NewFolderStamp stamp = NewFolderStamp::Now);

// The folder-list layout the photo adders share (settings "ZK630S0101"):
// 1 when the row is missing; reading never writes it.
int readFolderOption(const db::Database& db);
// Stores the layout, nothing on a read-only database. A missing row takes
// `code`, or 1 for a screen that never reads the row back (its first save
// must not pass for the layout the other screens open in).
enum class MissingLayoutRow { TakesCode, TakesDateOrder };
void saveFolderOption(const db::Database& db, int code,
                      MissingLayoutRow missing = MissingLayoutRow::TakesCode);

} // namespace mb::photostore
