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

// One photo folder (a row of paths) as the folder editor repairs, deletes
// and merges it. Photos name their folder by code only, so a corrected path
// moves every photo of the folder at once.
namespace mb::photostore {

struct FolderFlags {
    bool pathP = false, pathD = false, mainP = false, mainD = false;
};

struct FolderInfo {
    qint64 recno = 0;
    qint64 pathcd = 0;
    QString picpath;
    FolderFlags flags;
    qint64 dupPathcd = 0; // the first other live row of the same path, case aside; 0 none
    qint64 dupRecno = 0;
    int picsPL = 0, picsGA = 0, picsWP = 0, picsLASSO = 0; // links of the folder's live photos
};

// The live folder of a code with its duplicate and usage counts.
std::optional<FolderInfo> readFolder(const db::Database& db, qint64 pathcd);

// The editor's answer: blank nothing changed, "C" saved, "D" deleted or merged.
enum class FolderAnswer { None, Changed, Deleted };
QString answerCode(FolderAnswer a);

// Save Changes. Gives Changed when written (the editor closes), None after a
// refusal (the editor stays open); `focusPath` after a refusal of the path.
struct SaveOutcome {
    FolderAnswer answer = FolderAnswer::None;
    bool focusPath = false;
};
SaveOutcome saveFolder(const Session& s, Prompter& prompter, qint64 ocode, const QString& path,
                       FolderFlags flags);

// Delete: the folder with its photo records and their plant links, area
// links and rectangles, in one transaction, after the question. Refused
// while container fillings or web pages use its photos, since they would be
// left naming deleted photos. `odesc` is the path at opening, `pathBox` the
// box now.
FolderAnswer deleteFolder(const Session& s, Prompter& prompter, qint64 ocode, const QString& odesc,
                          const QString& pathBox);

// One link of a photo of either folder, with its verdict when it belongs to
// the duplicate folder.
struct MergeLink {
    qint64 picHdsRno = 0; // the duplicate's photo record; 0 on the kept folder's rows
    char scanflag = '1';  // '1' kept folder, '2' duplicate
    qint64 newpicno = 0;
    QString duplicate; // verdict of a '2' row: Y D X B Z e E V or blank
    qint64 picpathcd = 0;
    qint64 picno = 0;
    char linktype = 'P'; // P plant, G garden area, W web-project placement
    QString picfname, picftype, phototitle, photodesc;
    qint64 plantno = 0, specimenno = 0, grno = 0, gnareacd = 0;
    qint64 linkRecno = 0; // the plantpic, gardpics or wpdets row of a '2' row
};

struct MergePlan {
    QVector<MergeLink> rows; // kept folder's rows first, then the duplicate's
    int keptLinks = 0, dupLinks = 0;
};

// The links of both folders and the verdicts, as the review shows them.
MergePlan planMerge(const db::Database& db, qint64 keptPathcd, qint64 dupPathcd);

// The review's order: file name and type in capitals, kind, plant, specimen.
QVector<MergeLink> reviewOrder(QVector<MergeLink> rows);

// Carries the merge out in one transaction and tells which row went.
// Every use of a duplicate photo whose file the kept folder has (plant and
// area links, web placements, container fillings, older web rows and
// rectangles) moves to the kept photo, a link it already has being dropped;
// a photo whose file the kept folder lacks moves whole. A folder row is
// deleted only after its photo records have gone to the other row.
FolderAnswer mergeFolders(const Session& s, Prompter& prompter, qint64 keptPathcd, qint64 dupPathcd);

} // namespace mb::photostore
