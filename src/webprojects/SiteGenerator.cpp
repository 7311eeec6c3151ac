/*
 * Runs one site generation in two stages. start() asks the thumbnail pool for the image copies,
 * copied() settles each result, and when no copy is waited for any more writePages() hands the
 * pages to the single writer thread, which spreads them over a pool of its own. Members such as
 * outcomes_ and waiting_ belong to the generator's thread: the writer gets copies of what it needs
 * and sends progress and its report back through the mailbox. end() is the one place that emits
 * finished, and running_ keeps it to once per run.
 */
#include "webprojects/SiteGenerator.h"

#include "photostore/Mailbox.h"
#include "photostore/Resize.h"
#include "photostore/ThumbnailPool.h"
#include "platform/paths/WholeFile.h"
#include "webprojects/PageFormat.h"

#include <QDir>
#include <QHash>

#include <mutex>

namespace mb::webprojects {

using photostore::ThumbResult;
using photostore::ThumbStatus;

namespace {

// Page files written at once; each mostly waits for its flush to disk.
constexpr int kPageWriters = 64;

} // namespace

// What the run knows between asking for copies and writing pages. One job can serve several
// places: a photo put on two pages is copied once, and its entry lists both plan indexes. The
// paths are kept so that writePages() can measure files whose size did not come with the result.
struct SiteGenerator::Waiting {
    // Jobs by (photo number, copy name): the plan's photos waiting on each.
    QHash<std::pair<qint64, QString>, QVector<int>> photos;
    QVector<int> openJobs; // per plan photo
    QVector<QString> bigOnDisk, thumbOnDisk;
};

namespace {

// Tells results that wrote a file from the others, and so decides what counts in imagesWritten.
bool written(ThumbStatus s)
{
    return s == ThumbStatus::Made || s == ThumbStatus::Copied;
}

QString notFound(const PlannedPhoto& ph)
{
    return ph.photo.picfname.trimmed().toUpper() + QLatin1Char('.') + ph.photo.picftype.trimmed();
}

} // namespace

// The reason is filled in last, so a percent sign followed by a digit inside it is not taken for a
// place marker by a later arg().
QString SiteReport::details() const
{
    QStringList lines;
    for (const LeftOut& l : leftOut)
        lines << QStringLiteral("Page %1, place %2 (photo %3) was left out: %4")
                     .arg(l.wsPageNo)
                     .arg(l.seq)
                     .arg(l.picno)
                     .arg(l.reason);
    for (const QString& r : renamed)
        lines << r;
    for (const QString& a : refusedAddresses)
        lines << QStringLiteral("Not a web address, written as text only: ") + a;
    return lines.join(QLatin1Char('\n'));
}

// The report type is registered once per process so that finished can also travel through queued
// connections. The writer has one thread because it only coordinates; the page files get their own
// pool in writePages().
SiteGenerator::SiteGenerator(SitePlan plan, SiteSetup setup, QObject* parent)
    : QObject(parent), plan_(std::move(plan)), setup_(std::move(setup)),
      box_(std::make_shared<photostore::Mailbox>(this)),
      cancelled_(std::make_shared<std::atomic<bool>>(false)), waiting_(std::make_unique<Waiting>())
{
    static const int registered = qRegisterMetaType<SiteReport>();
    Q_UNUSED(registered);
    writer_.setMaxThreadCount(1);
    photostore::ThumbnailSetup ts;
    ts.finder = setup_.finder;
    ts.types = setup_.types;
    ts.threads = setup_.threads;
    ts.wantImages = false;
    pool_ = std::make_unique<photostore::ThumbnailPool>(ts);
    pool_->onReady(this, [this](const ThumbResult& r) { copied(r); });
}

// The order matters. The flag makes page tasks that have not begun return at once, and the mailbox
// is closed before the waits because the posted callbacks use this. The last wait holds the
// members alive until the writer's task has returned.
SiteGenerator::~SiteGenerator()
{
    *cancelled_ = true;
    box_->close();
    pool_.reset();
    writer_.waitForDone();
}

// Resets the per-photo state, then sorts out photos that cannot be published before any copy is
// asked for. A photo counts as included from here on unless leaveOut() takes it back when a copy
// fails.
void SiteGenerator::start()
{
    running_ = true;
    const int n = int(plan_.photos.size());
    outcomes_ = QVector<PhotoOutcome>(n);
    waiting_->openJobs = QVector<int>(n, 0);
    waiting_->bigOnDisk = QVector<QString>(n);
    waiting_->thumbOnDisk = QVector<QString>(n);
    for (int i = 0; i < n; ++i) {
        const PlannedPhoto& ph = plan_.photos[i];
        if (!ph.found) {
            leaveOut(i, QStringLiteral("NOT FOUND in PICHEADS"));
            continue;
        }
        if (!ph.nameRefusal.isEmpty()) {
            leaveOut(i, ph.nameRefusal);
            continue;
        }
        outcomes_[i].included = true;
        if (!ph.renamed.isEmpty())
            report_.renamed << QStringLiteral("Page %1, place %2 (photo %3) %4")
                                   .arg(ph.wsPageNo)
                                   .arg(ph.seq)
                                   .arg(ph.picno)
                                   .arg(ph.renamed);
        QVector<photostore::CopyRequest> copies;
        if (ph.video)
            copies.append({setup_.siteFolder, 0, ph.bigFile, true, plan_.refresh});
        else
            copies = {{setup_.siteFolder, kCopyLimit, ph.bigFile, false, plan_.refresh},
                      {setup_.siteFolder, kThumbLimit, ph.thumbFile, false, plan_.refresh}};
        // Only the first place that needs a copy requests it; later ones join its list. Photo 42
        // placed twice as a still gives two requests, not four, and total_ grows by two.
        for (const photostore::CopyRequest& c : copies) {
            const std::pair<qint64, QString> key{ph.picno, c.name};
            auto& list = waiting_->photos[key];
            if (list.isEmpty()) {
                pool_->request(ph.photo, c);
                ++total_;
            }
            list.append(i);
            ++waiting_->openJobs[i];
        }
    }
    // Copies and pages share one progress scale: two different stills make four copies and two
    // pages, so the total is 6.
    total_ += n; // the pages
    emit progress(QStringLiteral("Scan 1: "), 0, total_);
    // With no copy requested, no result would arrive to move the run on, so the next stage is
    // started here.
    if (waiting_->photos.isEmpty())
        writePages();
}

// Ends the run by one of two ways. While copies are pending it reports Cancelled itself; later it
// only sets the flag, which the page tasks read, and the writer's own report brings the end.
void SiteGenerator::cancel()
{
    if (!running_)
        return;
    *cancelled_ = true;
    if (pool_->pending() > 0) {
        pool_->cancelAll();
        SiteReport r = report_;
        r.end = SiteReport::End::Cancelled;
        end(r);
    }
}

// A still has two copies and both may fail, so a reason that is already set marks the photo as
// dealt with. Callers must therefore pass a reason that is not empty. One failed copy is enough to
// drop the photo, even if the other was made.
void SiteGenerator::leaveOut(int photo, const QString& reason)
{
    if (!outcomes_[photo].reason.isEmpty())
        return; // listed once
    const PlannedPhoto& ph = plan_.photos[photo];
    outcomes_[photo].included = false;
    outcomes_[photo].reason = reason;
    report_.leftOut.append({ph.wsPageNo, ph.seq, ph.picno, reason, ph.wpdetsRecno});
}

// Results that come in after the run has ended are ignored. take() removes the job while handing
// over its photos, so an empty map means that every requested copy is settled.
void SiteGenerator::copied(const ThumbResult& r)
{
    if (!running_)
        return;
    ++done_;
    if (written(r.status))
        ++report_.imagesWritten;
    const QVector<int> photos = waiting_->photos.take({r.picno, r.name});
    for (int i : photos) {
        const PlannedPhoto& ph = plan_.photos[i];
        --waiting_->openJobs[i];
        if (r.hasThumbnail()) {
            PhotoOutcome& out = outcomes_[i];
            // The copy's name tells which of the two it is; a video has only the big one.
            const bool big = r.name == ph.bigFile;
            if (big) {
                waiting_->bigOnDisk[i] = r.thumbnail;
                if (r.status == ThumbStatus::Copied && !r.diskName.isEmpty() && !ph.video)
                    out.bigFile = r.diskName + QLatin1Char('.') + r.diskExt;
                // Without a valid size the outcome keeps 0, which writePages() reads as "still to
                // be measured".
                if (r.size.isValid()) {
                    out.copyWidth = r.size.width();
                    out.copyHeight = r.size.height();
                }
            } else {
                waiting_->thumbOnDisk[i] = r.thumbnail;
                if (r.size.isValid()) {
                    out.thumbWidth = r.size.width();
                    out.thumbHeight = r.size.height();
                }
            }
            continue;
        }
        if (r.status == ThumbStatus::NotFound)
            leaveOut(i, QStringLiteral("file not found: ") + notFound(ph));
        else if (r.status == ThumbStatus::Refused)
            leaveOut(i,
                     QStringLiteral("its file name leaves its folder or is not a picture: ") + notFound(ph));
        else
            leaveOut(i, QStringLiteral("FAILED: Thumbnail was NOT created"));
    }
    emit progress(QStringLiteral("Scan 1: %1-%2")
                      .arg(photos.isEmpty() ? 0 : plan_.photos[photos.first()].wsPageNo)
                      .arg(photos.isEmpty() ? 0 : plan_.photos[photos.first()].seq),
                  done_, total_);
    // Tested after the loop, so that a failure in the last result is already in the outcomes when
    // the pages begin.
    if (waiting_->photos.isEmpty())
        writePages();
}

// Stops early if photos were planned but none is included. A plan without photos passes this test
// and ends as Generated with no page written.
void SiteGenerator::writePages()
{
    if (!outcomes_.isEmpty() && std::none_of(outcomes_.cbegin(), outcomes_.cend(),
                                             [](const PhotoOutcome& o) { return o.included; })) {
        SiteReport r = report_;
        r.end = SiteReport::End::NothingToPublish;
        end(r);
        return;
    }
    // The rest runs on the writer: sizes of copies made before, the pages, the files.
    std::weak_ptr<photostore::Mailbox> box = box_;
    auto cancelled = cancelled_;
    // The plan, outcomes and report are captured by value, so the generator's thread and the
    // writer share no containers. Inside, this is used only by the callbacks that go through the
    // mailbox.
    writer_.start([this, box, cancelled, plan = plan_, outcomes = outcomes_, big = waiting_->bigOnDisk,
                   thumbs = waiting_->thumbOnDisk, report = report_, folder = setup_.siteFolder,
                   types = setup_.types, done = done_, total = total_]() mutable {
        for (int i = 0; i < outcomes.size(); ++i) {
            PhotoOutcome& o = outcomes[i];
            if (!o.included || plan.photos[i].video)
                continue;
            if (o.copyWidth == 0 && !big[i].isEmpty()) {
                const photostore::PictureSize ps = photostore::getPicSizes(big[i], types);
                o.copyWidth = ps.width;
                o.copyHeight = ps.height;
            }
            if (o.thumbWidth == 0 && !thumbs[i].isEmpty()) {
                const photostore::PictureSize ps = photostore::getPicSizes(thumbs[i], types);
                o.thumbWidth = ps.width;
                o.thumbHeight = ps.height;
            }
        }
        // Has to follow the measuring above, because the grid and the pages take their sizes from
        // the outcomes.
        const AssembledSite site = assembleSite(plan, outcomes);
        report.refusedAddresses = site.refusedAddresses;
        report.pageRows = site.pageRows;
        report.end = SiteReport::End::Generated;
        // Pages are written whole, several at once: each waits for its own flush to disk.
        std::atomic<int> written{0};
        std::atomic<bool> stop{false};
        std::mutex failMutex;
        QThreadPool pages;
        pages.setMaxThreadCount(kPageWriters);
        for (const SitePage& page : site.pages) {
            // The tasks refer to locals of the writer's task, so waitForDone() below must run
            // before these go out of scope and before the report is read. The page itself is
            // copied into its task.
            pages.start([&, page] {
                if (stop || *cancelled)
                    return;
                const QByteArray html = page.html();
                paths::WholeFile f(QDir(folder).filePath(page.file));
                // The first failure sets stop and leaves its text; failures in tasks already under
                // way add nothing, and tasks that start later return at once.
                if (!(f.open() && f.write(html) && f.commit())) {
                    std::lock_guard lk(failMutex);
                    if (!stop.exchange(true))
                        report.failure =
                            QDir::toNativeSeparators(f.fileName()) + QStringLiteral("\n") + f.errorString();
                    return;
                }
                const int step = ++written;
                // Progress is thinned out to every 16th page and the last: 40 pages report at 16,
                // 32 and 40, on top of the copies already counted.
                if (step % 16 == 0 || step == site.pages.size())
                    if (auto b = box.lock())
                        b->post([this, name = page.file, d = done + step, total] {
                            emit progress(QStringLiteral("Creating webpage: ") + name, d, total);
                        });
            });
        }
        pages.waitForDone();
        report.pagesWritten = written;
        // A failed write outranks a cancel, so its file and reason are still reported if both
        // happened.
        if (stop)
            report.end = SiteReport::End::WriteFailed;
        else if (*cancelled)
            report.end = SiteReport::End::Cancelled;
        if (auto b = box.lock())
            b->post([this, report] { end(report); });
    });
}

// Takes the report by value because it sorts it. The running_ test drops a second end, such as one
// posted after the run was closed.
void SiteGenerator::end(SiteReport report)
{
    if (!running_)
        return;
    // Cleared before the signal, so a slot connected to finished sees isRunning() as false.
    running_ = false;
    // In site order, whichever copy failed first.
    QHash<qint64, int> place;
    for (int i = 0; i < plan_.photos.size(); ++i)
        place.insert(plan_.photos[i].wpdetsRecno, i);
    std::stable_sort(report.leftOut.begin(), report.leftOut.end(), [&](const LeftOut& a, const LeftOut& b) {
        return place.value(a.wpdetsRecno) < place.value(b.wpdetsRecno);
    });
    emit finished(report);
}

} // namespace mb::webprojects
