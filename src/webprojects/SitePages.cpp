/*
 * Lays out the site from the plan and the outcomes without touching disk or database. A first pass
 * keeps the included photos, gives them their page files and groups them into site pages; the
 * grids follow once the groups are complete. A second pass fills the page values, since a page
 * links to files and shows a grid that are known only after the first.
 */
#include "webprojects/SitePages.h"

#include "webprojects/PageFormat.h"

#include <QSet>

namespace mb::webprojects {

namespace {

// An included photo in its final position. sitePage counts from 1, so its rows are at
// pages[sitePage - 1].
struct Placed {
    int photo = 0; // index in the plan
    int sitePage = 0;
    QString file;
};

struct SitePageRows {
    qint64 wsPageNo = 0;
    QVector<GridCell> cells;
    QString firstFile, lastFile;
    QString grid;
};

// Keeps an address once, trimmed; an empty one is no refusal.
void noteRefused(QStringList& refused, const QString& address)
{
    const QString a = address.trimmed();
    if (!a.isEmpty() && !safeAddress(a).allowed && !refused.contains(a))
        refused << a;
}

} // namespace

AssembledSite assembleSite(const SitePlan& plan, const QVector<PhotoOutcome>& outcomes)
{
    AssembledSite site;
    QVector<Placed> placed;
    QVector<SitePageRows> pages;
    for (int i = 0; i < plan.photos.size() && i < outcomes.size(); ++i) {
        if (!outcomes[i].included)
            continue;
        const PlannedPhoto& ph = plan.photos[i];
        const PhotoOutcome& out = outcomes[i];
        // The first included photo becomes the index page, whatever its place in the plan. Links
        // must use this file and not the planned pageFile.
        Placed p{i, 0, placed.isEmpty() ? kIndexPage : ph.pageFile};
        // A new site page starts when the page number changes from the photo placed before.
        // Numbers 7, 7, 3 give site pages 1, 1, 2. This reads placed.last(), so the current photo
        // may be appended only at the end of the loop.
        if (pages.isEmpty() || plan.photos[placed.last().photo].wsPageNo != ph.wsPageNo)
            pages.append({ph.wsPageNo, {}, p.file, {}, {}});
        p.sitePage = int(pages.size());
        SitePageRows& page = pages.last();
        page.lastFile = p.file;
        GridCell cell{p.file, ph.seq, 0, 0, ph.thumbFile};
        // A video shows its tile, 100 by 75.
        cell.height = ph.video ? 75 : std::min(out.thumbHeight, 75);
        cell.width = ph.video ? 100 : std::min(out.thumbWidth, 100);
        page.cells.append(cell);
        placed.append(p);
    }
    for (SitePageRows& page : pages) {
        page.grid = thumbnailGrid(page.cells);
        site.pageRows.append({int(site.pageRows.size()) + 1, page.wsPageNo, page.grid, int(page.cells.size()),
                              page.lastFile, page.firstFile});
    }
    // Site pages whose photos were all left out are not counted, so place and count on the pages
    // have no gaps.
    site.sitePages = int(pages.size());

    const ProjectHeader header = plan.header.value_or(ProjectHeader{});
    for (const QString& a :
         {header.websiteurl, header.gobackurl, plan.settings.bannerUrl,
          plan.settings.creditUrl(plan.bonsai ? QStringLiteral("B") : QStringLiteral("I"))})
        noteRefused(site.refusedAddresses, a);

    // Gives a pointer into the plan, or null for an unknown reference. The trim matches the
    // trimmed keys that readLinks() stores.
    const LinkLookup lookup = [&plan](const QString& ref) -> const NamedLink* {
        const auto it = plan.references.constFind(ref.trimmed());
        return it == plan.references.cend() ? nullptr : &it.value();
    };
    for (int k = 0; k < placed.size(); ++k) {
        const Placed& p = placed[k];
        const PlannedPhoto& ph = plan.photos[p.photo];
        const PhotoOutcome& out = outcomes[p.photo];
        PageValues v;
        v.projectTitle = header.projtitle.trimmed();
        v.siteUrl = header.websiteurl.trimmed();
        v.siteText = header.websitetxt.trimmed();
        v.goUrl = header.gobackurl.trimmed();
        v.goText = header.gobacktxt.trimmed();
        v.prefix = plan.prefix;
        v.pageTitle = ph.pageTitle;
        v.noPageRow = ph.noPageRow;
        v.pageNo = ph.wsPageNo;
        v.place = p.sitePage;
        v.count = site.sitePages;
        v.photoNo = ph.picno;
        v.photoTitle = ph.title;
        const QString date =
            plan.showDates && ph.picdate.isValid() ? ph.picdate.toString(plan.datefmt) : QString();
        v.description = descriptionHtml(ph.description, date, lookup, plan.every, &site.refusedAddresses);
        v.bigFile = out.bigFile.isEmpty() ? ph.bigFile : out.bigFile;
        v.copyHeight = out.copyHeight;
        v.copyWidth = out.copyWidth;
        v.video = ph.video;
        // The first page has no previous file, while the last leads back to the index page.
        v.prevFile = k > 0 ? placed[k - 1].file : QString();
        v.nextFile = k + 1 < placed.size() ? placed[k + 1].file : kIndexPage;
        v.first = k == 0;
        v.last = k + 1 == placed.size();
        // sitePage counts from 1 and pages from 0: for site page 2, pages[0] is the one before and
        // pages[2] the one after. Going back lands on the last photo there, going on lands on the
        // first.
        if (p.sitePage > 1)
            v.prevPageFile = pages[p.sitePage - 2].lastFile;
        if (p.sitePage < site.sitePages)
            v.nextPageFile = pages[p.sitePage].firstFile;
        v.plantTitlePrefix = ph.plantTitlePrefix;
        v.plantDescPrefix = ph.plantDescPrefix;
        v.grid = pages[p.sitePage - 1].grid;
        v.bonsai = plan.bonsai;
        v.bannerUrl = plan.settings.bannerUrl;
        v.creditUrl = plan.settings.creditUrl(plan.bonsai ? QStringLiteral("B") : QStringLiteral("I"));
        v.generator = plan.settings.generator;
        site.pages.append({p.file, std::move(v)});
    }
    // The description step is handed the same list for every photo, so one address can turn up
    // there more than once.
    site.refusedAddresses.removeDuplicates();
    return site;
}

} // namespace mb::webprojects
