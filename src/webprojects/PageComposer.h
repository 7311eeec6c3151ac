#pragma once

#include <QDate>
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

// The state of composing one web project's pages: its pages in display
// order, the current one, and the photos placed on it in order, with the
// operations that arrange them. Every change is written at once, each in one
// transaction, and the lists are read again from the tables after it.
// Lines are counted from 1; a page without photos shows the one line "None".
namespace mb::webprojects {

inline const QString kNoPhotosLine = QStringLiteral("None");

struct ComposerPage {
    qint64 wsPageNo = 0;
    qint64 pageseq = 0;
    qint64 recno = 0;
};

struct ComposerPhoto {
    QString line;
    QString fileName; // picfname, trimmed
    qint64 seq = 0;
    qint64 picno = 0;
    qint64 recno = 0; // the wpdets row
    qint64 picRecno = 0;
    QString oleflag;
    QString picftype;
    qint64 picpathcd = 0;
    QString vidpicname; // trimmed
    QDate picdate;
    QString wpictitle;
    QString wphotodesc;
    qint64 plantno = 0;
    qint64 specimenno = 0;
    qint64 grno = 0;
    qint64 gnareacd = 0;

    bool isVideo() const { return oleflag.trimmed().toUpper() == QLatin1String("M"); }
    bool isFile() const { return oleflag.trimmed().toUpper() == QLatin1String("L"); }
    bool hasLink() const { return plantno > 0 || grno > 0; }
};

// The page buttons and label for position `index` (from 1, 0 none) of `count` pages.
struct PageButtons {
    bool first = false, prev = false, next = false, last = false;
    QString label;
};
PageButtons pageButtons(int index, int count);
// The page label at its widest (four-digit pages), for sizing its box.
QString widestPageLabel();

// "PG:3 30/06/2019 ROSE       PH:12 PLno:4 GRno:2".
QString photoLine(const QString& datefmt, qint64 wsPageNo, const QDate& picdate, const QString& picfname,
                  qint64 picno, qint64 plantno, qint64 grno);

// The message for rows whose photo has gone: the count right-aligned in ten.
QString missingPhotosText(int count);

// Runs of blanks become one blank.
QString squeezeBlanks(QString text);
// Runs of blanks become one blank, and a line ending with a blank is joined
// to the next (the blank stays, the line break goes).
QString joinBlankEndedLines(QString text);

// The title of the project's live page of that number; nothing when there is none.
std::optional<QString> pageTitleOf(const db::Database& db, qint64 projno, qint64 wsPageNo);

inline const QString kNewPageTitle = QStringLiteral("Edit this line...");

// Where a new photo goes on a page whose photos have `seqs` (in order):
// beside the chosen photo (`chosenSeq`; 0 none chosen), at the top (before
// the first) or at the end (after the last); a page without photos gives
// seq 1. Nothing when Insert Before or After has no chosen photo.
enum class PlaceButton { InsertBefore, InsertAfter, AtTop, AtEnd };
struct PlaceChoice {
    qint64 seq = 0;
    bool before = false;
};
std::optional<PlaceChoice> placeChoice(const QVector<qint64>& seqs, qint64 chosenSeq, PlaceButton button);

class PageComposer {
public:
    PageComposer(Session& s, Prompter& prompter, qint64 projno);

    qint64 projno() const { return projno_; }
    const QVector<ComposerPage>& pages() const { return pages_; }
    int pageCount() const { return int(pages_.size()); }
    int pageIndex() const { return index_; }
    const ComposerPage* currentPage() const;
    QString pageTitle() const;
    // The position of the live page of that number; 0 when there is none.
    int indexOfPage(qint64 wsPageNo) const;

    // Reads the pages again; the current position stays, kept within them.
    void fillPages();
    // Makes page `index` current and reads its photos.
    void goToPage(int index);
    // Reads the current page's photos; rows whose photo has gone are left out and told once.
    void fillPhotos();

    const QVector<ComposerPhoto>& photos() const { return photos_; }
    int noOfPics() const { return int(photos_.size()); }
    int lineCount() const { return std::max(1, noOfPics()); }
    // The photo of a line; nothing for 0, a line past the end or the "None" line.
    const ComposerPhoto* photoAt(int line) const;
    QString lineText(int line) const;
    int missing() const { return missing_; }

    // Each operation takes the selected line and gives the line to select
    // after it, or nothing when it changed nothing.
    std::optional<int> nudge(int line, bool up);
    std::optional<int> moveToPage(int line, bool next);
    std::optional<int> removePhoto(int line);
    // The cleaned texts are written to the line's placement.
    bool savePhotoTexts(int line, const QString& title, const QString& description);
    bool savePageTitle(const QString& title);
    // Asks, then removes the current page and its photos; the page after it
    // (or the new last one) becomes current.
    bool removeCurrentPage();
    // Numbers the current page's photos 1, 2, 3 ... in list order.
    void resequence();

    // Places a photo at the end of the current page.
    bool appendPhoto(qint64 picno);

private:
    bool refused() const;

    Session& s_;
    Prompter& prompter_;
    qint64 projno_;
    QVector<ComposerPage> pages_;
    int index_ = 0;
    QVector<ComposerPhoto> photos_;
    int missing_ = 0;
};

} // namespace mb::webprojects
