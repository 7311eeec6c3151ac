#pragma once

#include "webprojects/PageFormat.h"
#include "webprojects/SitePlan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The pages of a site, once the run knows which photos made it in and the
// sizes of their copies: a pure function of the plan and those outcomes.
namespace mb::webprojects {

struct PhotoOutcome {
    bool included = false;
    QString reason; // why it was left out
    int copyWidth = 0, copyHeight = 0;
    int thumbWidth = 0, thumbHeight = 0; // as made; the grid shows at most 100 by 75
    QString bigFile;                     // the copy as found on disk; empty: the planned name
};

struct SitePage {
    QString file;
    PageValues values;

    // Composed when asked, so the pages of a site can be composed on several threads.
    QByteArray html() const { return composePage(values); }
};

// One site page of a run: its place, its page number, its thumbnail grid,
// its photo count and the page files of its last and first photos.
struct SitePageRow {
    int pageSeq = 0;
    qint64 pageNum = 0;
    QString grid;
    int images = 0;
    QString lastFile, firstFile;
};

struct AssembledSite {
    QVector<SitePage> pages;       // site order, the first is index.html
    QVector<SitePageRow> pageRows; // the site pages in place order
    int sitePages = 0;             // the page count
    QStringList refusedAddresses;  // addresses written as their text alone
};

AssembledSite assembleSite(const SitePlan& plan, const QVector<PhotoOutcome>& outcomes);

} // namespace mb::webprojects
