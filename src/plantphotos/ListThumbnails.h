#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace mb {
class Session;
}
namespace mb::photostore {
class PhotoFinder;
class ThumbnailPool;
} // namespace mb::photostore

// The thumbnails of the plants a window lists: every disk photo of each
// listed plant, a page of them at a time in a grid that fits the window.
namespace mb::plantphotos {

struct ListThumb {
    QString thumbFile; // thumbnail folder + "<picno>-100.jpg", or "STRPIC" for a stored picture
    qint64 seq = 0;
    qint64 picno = 0;
    QString plantText; // the plant's line in the caller's list
    qint64 recno = 0;  // the photo's row
    bool mainpic = false;
    qint64 plantno = 0;
    bool operator==(const ListThumb&) const = default;
};

struct ListThumbs {
    QVector<ListThumb> entries;
    int badPicCount = 0; // left out: no thumbnail and no file anywhere
};

// The disk photos of the listed plants, the plants in their list order and
// each plant's photos by photo number; a photo of two listed plants comes
// under each. The thumbnail folder is listed once; a photo without its
// thumbnail is kept when its file is found (its thumbnail is made as its
// page shows), else left out and counted. `thumbFolder` is local, ending
// with a slash; empty: no thumbnails exist.
ListThumbs listThumbs(const Session& s, const photostore::PhotoFinder& finder, const QString& thumbFolder,
                      const QStringList& texts, const QVector<qint64>& plantnos);

// The same list built in parts, so that a window shows its first page before
// the rest is read: each part reads the photos of the next lines, and the
// entries stand line for line as listThumbs gives them. The first photos'
// thumbnails are looked for one by one; a larger part lists the thumbnail
// folder once and the rest are looked up in that listing. The session and
// the finder outlive the builder.
class ListThumbsBuilder {
public:
    static constexpr int kFirstLines = 64;      // a part read while a page waits
    static constexpr int kIdleLines = 2000;     // a part read in an idle moment
    static constexpr int kLookedForAlone = 256; // thumbnails looked for one by one at most

    ListThumbsBuilder(const Session& s, const photostore::PhotoFinder& finder, QString thumbFolder,
                      QStringList texts, QVector<qint64> plantnos);
    ~ListThumbsBuilder();

    // Reads on, a part of kFirstLines at a time, until `rows` entries stand
    // or every line is read.
    void buildTo(int rows);
    // The next part of about `lines` lines (the first larger part lists the
    // thumbnail folder and no more); false once every line is read.
    bool buildSome(int lines = kIdleLines);
    bool complete() const;
    const ListThumbs& list() const { return list_; }
    ListThumbs take() { return std::move(list_); }

private:
    struct State;
    std::unique_ptr<State> d_;
    ListThumbs list_;
};

// The pool that makes the thumbnails of the photo screens' pages in the
// local thumbnail folder; nothing without a folder.
std::unique_ptr<photostore::ThumbnailPool>
thumbnailPool(const Session& s, const QString& folder, std::shared_ptr<const photostore::PhotoFinder> finder);

// The warning for the photos left out, empty when none.
QString badPicsWarning(int count);

} // namespace mb::plantphotos
