#pragma once

#include "photostore/PhotoRecord.h"
#include "webprojects/Descriptions.h"
#include "webprojects/WebHeader.h"
#include "webprojects/WebSettings.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace mb {
class Session;
}

// What a run of the site generator reads of the tables, all at once before
// any file is touched: the project's placements in site order (by their
// page's pageseq, then seq) with their photos, plants, specimens and pages,
// the named links and the header. Each photo's site file names are fixed
// here; page files are named once the run knows which photos are left out.
namespace mb::webprojects {

struct PlannedPhoto {
    qint64 wpdetsRecno = 0;
    qint64 wsPageNo = 0;
    qint64 pageseq = 0;
    qint64 seq = 0;
    qint64 picno = 0;
    bool found = false; // the photo has a picheads row
    photostore::PhotoRecord photo;
    bool video = false;
    QString title;       // prepared: wpictitle, else the photo's title
    QString description; // as stored: wphotodesc, else made from the plant, else the photo's
    QDate picdate;
    QString plantTitlePrefix, plantDescPrefix;
    QString pageTitle;
    bool noPageRow = false;
    // Site files: the web-sized copy (or the video copy), the thumbnail, the
    // page. `nameRefusal` is set when the photo's name cannot name a file.
    QString bigFile, thumbFile, pageFile;
    QString nameRefusal;
    QString renamed; // why the page or the copy got a name of its own
};

struct SitePlan {
    qint64 projno = 0;
    QString prefix;
    std::optional<ProjectHeader> header;
    QVector<PlannedPhoto> photos;         // site order
    bool pageMissing = false;             // a placement whose page has no live row
    QHash<QString, NamedLink> references; // by reference text, trimmed
    QVector<EveryLink> every;
    QString datefmt;
    bool showDates = false;
    bool refresh = false;
    bool bonsai = false;
    WebSettings settings;
};

struct PlanOptions {
    bool refresh = false;   // "Refresh all Thumbnails": make every copy again
    bool showDates = false; // "Show Date Taken in Description"
};

SitePlan readSitePlan(const Session& s, qint64 projno, const QString& prefix, const PlanOptions& options);
// Its read of the placements with their pages and photos, the project number bound first.
QString sitePlanSql();

// Names of a photo's files in the site: stem-number-650.jpg, stem-number-100.jpg, stem.type.
QString bigFileName(const QString& stem, qint64 picno);
QString thumbFileName(const QString& stem, qint64 picno);
QString pageFileName(qint64 wsPageNo, qint64 seq);

} // namespace mb::webprojects
