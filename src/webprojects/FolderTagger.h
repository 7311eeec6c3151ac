#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace mb {
class Prompter;
class Session;
} // namespace mb

// Many files of one photo folder tagged to a web project's pages (page
// numbers 1 to 30) by hand or automatically under a photos-per-page limit,
// and placed at the end of their pages in one go. Nothing is written until
// apply(); tags live only here. Rows are positions in the file list as it
// is ordered now, from 0.
namespace mb::webprojects {

inline constexpr int kTagPages = 30;
inline constexpr int kPageLimit = 21;

struct TagFile {
    QString name; // with its extension, as the folder lists it
    qint64 size = 0;
    QDateTime modified;
    bool used = false; // already a photo of the project
    qint64 page = 0;   // its page in the project, else the page it is tagged to; 0 none
    qint64 picno = 0;  // its photo row, 0 none
    int listed = 0;    // place in the folder listing
    QString key;       // the first 100 characters in capitals: the alphabetical order
};

enum class TagOrder { Alphabetical, ByPage };

struct PageCount {
    int page = 0;
    int photos = 0;      // the project's placements on the page, this folder's too
    int thisFolder = 0;  // files of this folder already on it
    int tagged = 0;      // files tagged to it here
    bool exists = false; // worked out only for a page with no count
};

struct PageLine {
    QString text;
    int page = 0; // 0 for a line of dashes
};

class FolderTagger {
public:
    // Lists the folder's ordinary files (none hidden) and matches each to a
    // photo row of the folder (name and type, letter case aside) and to its
    // page in the project.
    FolderTagger(const Session& s, qint64 projno, qint64 pathcd, const QString& localFolder);

    const QVector<TagFile>& files() const { return files_; }
    int count() const { return int(files_.size()); }
    TagOrder order() const { return order_; }
    void setOrder(TagOrder order);

    // The list's lines; the one line "None" for an empty folder.
    QStringList fileLines(const QString& datefmt) const;
    QVector<PageCount> pageCounts() const;
    // The page list under `limit`; rebuilding it ends a pending change of order.
    QVector<PageLine> pageLines(int limit);

    // Each gives the position the list should show afterwards (-1 none).
    int tag(const QVector<int>& rows, int page);
    int untag(const QVector<int>& rows);
    QVector<int> untagged() const;
    struct AutoTagged {
        int last = -1;
        bool exceeded = false; // no page up to 30 had room for a file
    };
    AutoTagged autoTag(const QVector<int>& rows, int start, int limit);

    // Asks its questions (a name ending with blanks is offered for renaming;
    // names over 100 characters and files that are neither pictures nor
    // videos are told, each kind once, and not linked), then in one
    // transaction stamps the folder's date of use, adds the missing photo
    // rows, places the tagged files at the end of their pages and adds the
    // pages that are missing, after the last in display order. A read-only
    // database is refused before anything.
    struct Applied {
        bool refused = false;
        bool picsadded = false;
        bool pageadded = false;
    };
    Applied apply(Session& s, Prompter& prompter, qint64 paRecnum);

private:
    void sort();
    // The files apply() visits, in the order it visits them.
    QVector<int> linkOrder() const;

    const Session& s_;
    qint64 projno_;
    qint64 pathcd_;
    QString folder_;
    QVector<TagFile> files_;
    TagOrder order_ = TagOrder::Alphabetical;
    bool orderChanged_ = false;
};

} // namespace mb::webprojects
