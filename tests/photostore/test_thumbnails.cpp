/*
 * Runs the thumbnail pool over a temporary database and photo folder, and checks both the files it
 * writes and the results it hands back. A test writes pictures, adds rows for them, builds a pool
 * from the fixture's setup, and requests photos by number or by record. Results come only through
 * the event loop, to the object named in onReady, so a test must spin events before it looks at
 * them. Tests about cancelling or closing a pool swap the setup's make step for one that blocks,
 * which fixes what is in hand.
 */
#include "photostore/DriveList.h"
#include "photostore/ThumbFolder.h"
#include "photostore/ThumbnailPool.h"
#include "plantdata/PickLists.h"

#include "Support.h"
#include "support/DeclaredPictures.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImageReader>
#include <QScopeGuard>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <mutex>

using namespace mb;
using namespace mb::photostore;
using mb::test::OpenedFolders;
using mb::test::TempFolder;

namespace {

// A database whose photo folder E:\Photos\ is a temporary folder, a thumbnail
// folder, and a pool over both.
struct Photos : OpenedFolders {
    // Declared first, because the members below are initialised from it in the order they are
    // declared.
    TempFolder disk;
    QString photos = disk.mkdir("Photos");
    QString thumbs = disk.mkdir("thumbs");
    // Puts drive E: at the temporary folder, so E:\Photos\still.jpg in a row means
    // Photos/still.jpg under disk.
    std::shared_ptr<const volumes::DriveTable> drives = test::table({}, {{'E', "0E0E0E0E", disk.path()}});

    Photos()
    {
        test::ensureApp();
        s.initno = kInitNo;
        add("paths", {{"pathcd", 1}, {"picpath", "E:\\Photos\\"}, {"pathp", true}});
        // Folder 2 climbs out of Photos through "..". It leads to a folder that exists, so a photo
        // in it is turned down for its path and not for a missing folder.
        add("paths", {{"pathcd", 2}, {"picpath", "E:\\Photos\\..\\thumbs\\"}, {"pathp", true}});
        plantdata::Q6FillPTHS(s);
        fillDRVS(s, *drives);
    }

    // The extra columns go in first, so the named arguments win where both give the same key.
    qint64 photo(int picno, const QString& name, const QString& type, int pathcd = 1,
                 const QString& flag = "L", const QVariantMap& more = {})
    {
        QVariantMap v = more;
        v.insert("picno", picno);
        v.insert("picpathcd", pathcd);
        v.insert("picfname", name);
        v.insert("picftype", type);
        v.insert("oleflag", flag);
        return add("picheads", v);
    }

    QString jpeg(const QString& name, int w, int h) { return test::writeJpeg(photos + "/" + name, w, h); }

    // The finder is built from the session as it stands at this call. A folder added to the
    // session later is unknown to it until the pool is given the session again.
    ThumbnailSetup setup(int threads = 2) const
    {
        ThumbnailSetup t;
        t.folder = thumbs;
        t.finder = PhotoFinder::fromSession(s, drives);
        t.threads = threads;
        return t;
    }
};

struct Collected {
    QVector<ThumbResult> results;
    // A number that got no answer gives a default result, whose picno of 0 tells it from a real
    // one. If a number was answered twice, the first answer is returned.
    ThumbResult of(qint64 picno) const
    {
        for (const ThumbResult& r : results)
            if (r.picno == picno)
                return r;
        return {};
    }
};

// May be called after the request, since no result is delivered until spinUntil runs the event
// loop. The receiver is declared after c and so destroyed before it, which ends the callback
// before its target goes. If the wait gives up, fewer than count results come back, so callers
// check what they got.
Collected collect(ThumbnailPool& pool, int count)
{
    Collected c;
    QObject receiver;
    pool.onReady(&receiver, [&](const ThumbResult& r) { c.results.append(r); });
    test::spinUntil([&] { return c.results.size() >= count; });
    return c;
}

QSize sizeOf(const QString& file)
{
    // Reads the size the file states without decoding the whole picture; a file that cannot be
    // read gives an invalid size.
    return QImageReader(file).size();
}

} // namespace

TEST(Thumbnails, MadeAtTheirSizeWithThePhotosProportions)
{
    Photos f;
    // The longer side becomes 100 and the other is rounded: 1000 by 747 gives 100 by 74.7, so 75.
    // A photo already within 100, such as 80 by 60, is copied and not enlarged.
    const struct {
        int picno;
        QString name, type;
        QSize photo, thumb;
        ThumbStatus status;
    } cases[] = {
        {1, "wide", "jpg", {1600, 1200}, {100, 75}, ThumbStatus::Made},
        {2, "TALL", "JPG", {1200, 1600}, {75, 100}, ThumbStatus::Made},
        {3, "square", "jpeg", {500, 500}, {100, 100}, ThumbStatus::Made},
        {4, "odd", "jpg", {1000, 747}, {100, 75}, ThumbStatus::Made},
        {5, "small", "jpg", {80, 60}, {80, 60}, ThumbStatus::Copied},
    };
    QVector<qint64> numbers;
    for (const auto& c : cases) {
        // The file name is written in lower case while the row keeps "TALL" and "JPG", so the
        // photo must be found although the case differs.
        f.jpeg(c.name.toLower() + "." + c.type.toLower(), c.photo.width(), c.photo.height());
        f.photo(c.picno, c.name, c.type);
        numbers << c.picno;
    }
    ThumbnailPool pool(f.setup());
    Collected got;
    // Connected before the request, so that the empty list checked after it proves nothing was
    // delivered inside the call.
    pool.onReady(&pool, [&](const ThumbResult& r) { got.results.append(r); });
    EXPECT_EQ(pool.request(f.s, numbers), int(numbers.size()));
    EXPECT_TRUE(got.results.isEmpty()) << "results come back through the event loop, never inside the call";
    ASSERT_TRUE(test::spinUntil([&] { return got.results.size() == numbers.size(); }));
    for (const auto& c : cases) {
        const ThumbResult r = got.of(c.picno);
        EXPECT_EQ(int(r.status), int(c.status)) << c.name.toStdString();
        EXPECT_EQ(r.thumbnail, f.thumbs + "/" + thumbnailFileName(c.picno));
        EXPECT_EQ(sizeOf(r.thumbnail), c.thumb) << c.name.toStdString();
        EXPECT_EQ(r.image.size(), c.thumb) << "handed back ready to show";
    }
    EXPECT_EQ(pool.pending(), 0);
}

TEST(Thumbnails, UsedWhenPresentAndMadeAgainOnlyOnRefresh)
{
    Photos f;
    f.jpeg("rose.jpg", 800, 600);
    f.photo(1, "rose", "jpg");
    ThumbnailPool pool(f.setup());
    pool.request(f.s, {1});
    ASSERT_EQ(int(collect(pool, 1).of(1).status), int(ThumbStatus::Made));
    const QString thumb = f.thumbs + "/1-100.jpg";
    // 40 by 30 is a size the pool would not make from an 800 by 600 photo, so the file's size
    // shows whether it was left alone or written again.
    ASSERT_TRUE(QImage(40, 30, QImage::Format_RGB32).save(thumb, "JPG")); // stands for an old thumbnail

    pool.request(f.s, {1});
    const ThumbResult again = collect(pool, 1).of(1);
    EXPECT_EQ(int(again.status), int(ThumbStatus::Existing));
    EXPECT_EQ(sizeOf(thumb), QSize(40, 30)) << "left as it is";
    EXPECT_EQ(again.image.size(), QSize(40, 30));

    // The third argument asks for a refresh, which replaces the file that is there: 800 by 600
    // becomes 100 by 75 again.
    pool.request(f.s, {1}, true);
    EXPECT_EQ(int(collect(pool, 1).of(1).status), int(ThumbStatus::Made));
    EXPECT_EQ(sizeOf(thumb), QSize(100, 75));
}

TEST(Thumbnails, EveryKindOfPhotoRowGetsAnAnswer)
{
    Photos f;
    f.jpeg("rose.jpg", 800, 600);
    f.jpeg("still.jpg", 600, 800);
    f.disk.write("Photos/clip.mp4", "video");
    f.disk.write("Photos/notes.txt", "text");
    f.disk.write("Photos/fake.jpg", "not a picture");
    f.disk.write("secret.jpg", "outside the folder");
    // A video takes its thumbnail from the still named in vidpicname: 600 by 800 gives 75 by 100.
    // Photo 2 names a still that is not there and falls back to the video tile.
    f.photo(1, "clip", "mp4", 1, "M", {{"vidpicname", "E:\\Photos\\still.jpg"}});
    f.photo(2, "clip", "mp4", 1, "M", {{"vidpicname", "E:\\Photos\\none.jpg"}});
    f.photo(3, "https://example.org/rose.jpg", "", 0, "W");
    f.photo(4, "gone", "jpg");
    f.photo(5, "notes", "txt");
    f.photo(6, "fake", "jpg");
    // The file exists one level above Photos, so Refused here comes from the path and cannot be a
    // mere failure to find it.
    f.photo(7, "..\\secret", "jpg");
    f.photo(8, "x", "jpg", 2); // a folder that climbs out
    // This photo's bytes are in the row's strpic column, and its thumbnail is made like that of a
    // file: 800 by 600 gives 100 by 75.
    f.photo(9, "rose", "jpg", 1, "E", {{"strpic", test::fileBytes(f.photos + "/rose.jpg")}});
    // At four bytes a pixel, 60000 by 60000 would take 14.4 GB to decode. Such a picture must come
    // back Unreadable, from a file here and from the strpic column in photo 11.
    test::writeBytes(f.photos + "/bomb.png", test::declaredPng(60000, 60000));
    f.photo(10, "bomb", "png");
    f.photo(11, "bomb", "png", 1, "E", {{"strpic", test::declaredPng(60000, 60000)}});
    f.s.FieldPIC = true;
    // An empty size means that no thumbnail is expected. Number 404 has no row at all and must
    // still be answered, as NotFound; a number left silent would keep its caller waiting.
    const struct {
        qint64 picno;
        ThumbStatus status;
        QSize size;
    } cases[] = {
        {1, ThumbStatus::Made, {75, 100}},  {2, ThumbStatus::VideoTile, {}},
        {3, ThumbStatus::InternetTile, {}}, {4, ThumbStatus::NotFound, {}},
        {5, ThumbStatus::Refused, {}},      {6, ThumbStatus::Unreadable, {}},
        {7, ThumbStatus::Refused, {}},      {8, ThumbStatus::Refused, {}},
        {9, ThumbStatus::Made, {100, 75}},  {10, ThumbStatus::Unreadable, {}},
        {11, ThumbStatus::Unreadable, {}},  {404, ThumbStatus::NotFound, {}},
    };
    QVector<qint64> numbers;
    for (const auto& c : cases)
        numbers << c.picno;
    ThumbnailPool pool(f.setup());
    pool.request(f.s, numbers);
    const Collected got = collect(pool, int(numbers.size()));
    // Checked first, because a missing answer would otherwise show up below as a default result
    // with a misleading status.
    ASSERT_EQ(got.results.size(), numbers.size());
    for (const auto& c : cases) {
        const ThumbResult r = got.of(c.picno);
        EXPECT_EQ(int(r.status), int(c.status)) << c.picno;
        EXPECT_EQ(r.hasThumbnail(), !c.size.isEmpty()) << c.picno;
        if (!c.size.isEmpty()) {
            EXPECT_EQ(sizeOf(r.thumbnail), c.size) << c.picno;
        }
    }
    EXPECT_FALSE(QFileInfo::exists(f.thumbs + "/7-100.jpg"));
    EXPECT_FALSE(QFileInfo::exists(f.thumbs + "/8-100.jpg"));
}

TEST(Thumbnails, QueuedWorkCanBeCancelled)
{
    Photos f;
    QVector<qint64> numbers;
    for (int i = 1; i <= 12; ++i) {
        f.jpeg(QString("p%1.jpg").arg(i), 1600, 1200);
        f.photo(i, QString("p%1").arg(i), "jpg");
        numbers << i;
    }
    // The one worker is held on the photo in its hands while the test
    // cancels, so what still waits does not hang on how quick the worker is.
    struct Hold {
        std::mutex m;
        std::condition_variable cv;
        bool held = true;
        // The flag changes under the mutex, so a worker between its check and its wait cannot miss
        // the change. The lock is dropped before notifying, so the woken worker can take it at
        // once.
        void set(bool on)
        {
            {
                const std::lock_guard lock(m);
                held = on;
            }
            cv.notify_all();
        }
    };
    // Shared with the make function, because a pool does not wait for its worker when it goes; the
    // worker may still be using the mutex after this test's own pointer is gone.
    auto hold = std::make_shared<Hold>();
    ThumbnailSetup setup = f.setup(1);
    setup.make = [hold](const ThumbJob& job) {
        {
            std::unique_lock lock(hold->m);
            // The condition is checked before waiting and after each wake-up, so a job that starts
            // while the hold is open passes straight through.
            hold->cv.wait(lock, [&] { return !hold->held; });
        }
        return makeThumbnail(job);
    };
    ThumbnailPool pool(setup);
    // Opens the hold on every way out, including a failed ASSERT, so no worker is left blocked for
    // ever.
    const auto release = qScopeGuard([hold] { hold->set(false); });
    Collected got;
    pool.onReady(&pool, [&](const ThumbResult& r) { got.results.append(r); });
    pool.request(f.s, numbers);
    EXPECT_EQ(pool.request(f.s, {3}), 0) << "a photo already asked for is not queued twice";
    EXPECT_EQ(pool.cancel(12), 1) << "the last of twelve on one worker is still waiting";
    EXPECT_EQ(pool.cancel(12), 0);
    hold->set(false);
    // Twelve were asked for and one was cancelled, which leaves eleven answers.
    ASSERT_TRUE(test::spinUntil([&] { return got.results.size() == 11; }));
    EXPECT_FALSE(QFileInfo::exists(f.thumbs + "/12-100.jpg"));
    EXPECT_EQ(got.of(12).picno, 0) << "a cancelled photo answers nothing";

    // Without this the second round would find the first round's files, and the count of files at
    // the end would say nothing about what was made.
    for (int i = 1; i <= 12; ++i)
        QFile::remove(f.thumbs + "/" + thumbnailFileName(i));
    got.results.clear();
    // Closed again before the request; otherwise the worker could run through several photos
    // before cancelAll is reached.
    hold->set(true);
    pool.request(f.s, numbers);
    // Gives 11 if the worker has already taken the first photo, or 12 if it has not. The sum at
    // the end allows for both: 1 made and 11 cancelled, or 0 and 12.
    const int cancelled = pool.cancelAll();
    EXPECT_GT(cancelled, 0) << "twelve on one worker cannot all have started";
    // Zero even if a photo is still held in the worker's hands, since its result is no longer
    // awaited.
    EXPECT_EQ(pool.pending(), 0);
    hold->set(false);
    // One worker takes its work in turn, so once a photo asked for after the
    // cancel is answered, whatever was in hand has finished and posted.
    f.jpeg("p13.jpg", 1600, 1200);
    f.photo(13, "p13", "jpg");
    pool.request(f.s, {13});
    ASSERT_TRUE(test::spinUntil([&] { return got.of(13).picno == 13; }));
    EXPECT_EQ(got.results.size(), 1) << "nothing is answered after a cancel";
    int made = 0;
    for (int i = 1; i <= 12; ++i)
        made += QFileInfo::exists(f.thumbs + "/" + thumbnailFileName(i)) ? 1 : 0;
    EXPECT_EQ(made + cancelled, 12) << "what was in hand is finished, the rest never starts";
}

TEST(Thumbnails, AResultWhoseOwnerHasGoneIsDropped)
{
    Photos f;
    for (int i = 1; i <= 6; ++i) {
        f.jpeg(QString("p%1.jpg").arg(i), 1600, 1200);
        f.photo(i, QString("p%1").arg(i), "jpg");
    }
    int toGone = 0, toKept = 0;
    {
        ThumbnailPool pool(f.setup(1));
        QObject kept;
        auto* gone = new QObject;
        pool.onReady(gone, [&](const ThumbResult&) { ++toGone; });
        pool.onReady(&kept, [&](const ThumbResult&) { ++toKept; });
        pool.request(f.s, {1, 2, 3});
        // Deleted before the event loop has run, so none of the three results can have reached it
        // yet. The other receiver must still get all of its own.
        delete gone;
        ASSERT_TRUE(test::spinUntil([&] { return toKept == 3; }));
        EXPECT_EQ(toGone, 0);
    }
    {
        // The pool goes while it is busy: what was queued is dropped, nothing is delivered afterwards.
        QObject receiver;
        int after = 0;
        {
            ThumbnailPool pool(f.setup(1));
            pool.onReady(&receiver, [&](const ThumbResult&) { ++after; });
            pool.request(f.s, {4, 5, 6}, true);
        }
        // Whatever was in hand finds the box closed (see the test below).
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(after, 0);
    }
}

TEST(Thumbnails, APoolThatGoesNeverWaitsForTheThumbnailInHand)
{
    Photos f;
    f.jpeg("p1.jpg", 1600, 1200);
    f.photo(1, "p1", "jpg");
    // A maker that holds its photo until the test lets it go, as a large
    // picture holds its decoder.
    std::mutex m;
    std::condition_variable letGo;
    bool released = false;
    // Atomic because the test thread reads them while the worker writes them, without taking the
    // mutex.
    std::atomic<bool> started{false}, finished{false};
    ThumbnailSetup setup = f.setup(1);
    setup.make = [&](const ThumbJob& job) {
        started = true;
        {
            std::unique_lock lock(m);
            letGo.wait(lock, [&] { return released; });
        }
        ThumbResult r = makeThumbnail(job);
        finished = true;
        return r;
    };
    QObject receiver;
    int delivered = 0;
    {
        ThumbnailPool pool(setup);
        pool.onReady(&receiver, [&](const ThumbResult&) { ++delivered; });
        pool.request(f.s, {1});
        // Makes sure the photo is in the maker's hands before the pool goes. One still queued
        // would just be dropped, and the test would show nothing about waiting.
        ASSERT_TRUE(test::spinUntil([&] { return started.load(); }));
    } // a pool that waited here would wait for ever: the maker is let go only below
    EXPECT_FALSE(finished.load());
    {
        std::lock_guard lock(m);
        released = true;
    }
    letGo.notify_all();
    ASSERT_TRUE(test::spinUntil([&] { return finished.load(); }));
    EXPECT_TRUE(QFileInfo::exists(f.thumbs + "/" + thumbnailFileName(1)))
        << "the thumbnail in hand is finished";
    // The finished flag is set inside the maker, before the pool has its result. Waiting for the
    // jobs on the global thread pool to end, then draining the events, gives a late result its
    // chance to show up before the count is checked.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, 0) << "and its result dropped";
}

TEST(Thumbnails, NoThumbnailsWithoutAFolder)
{
    Photos f;
    f.jpeg("rose.jpg", 800, 600);
    f.photo(1, "rose", "jpg");
    ThumbnailSetup setup = f.setup();
    // A path that was never created. The request is still answered, and the pool must not create
    // the folder itself.
    setup.folder = f.disk.file("missing");
    ThumbnailPool pool(setup);
    pool.request(f.s, {1});
    EXPECT_EQ(int(collect(pool, 1).of(1).status), int(ThumbStatus::NoFolder));
    EXPECT_FALSE(QFileInfo::exists(setup.folder));
}

TEST(Thumbnails, ACopyOfItsOwnHasItsFolderSizeAndName)
{
    Photos f;
    f.jpeg("rose.jpg", 1200, 800);
    f.disk.write("Photos/clip.mp4", "video bytes");
    // These records are built by hand with no rows in the database: a request by record needs
    // none.
    const PhotoRecord rose{0, 1, 1, "rose", "jpg", "L", {}, {}};
    const PhotoRecord clip{0, 2, 1, "clip", "mp4", "M", {}, {}};
    const QString site = f.disk.mkdir("site");
    ThumbnailPool pool(f.setup());
    // The same photo twice, at two sizes: two jobs; a job asked again is queued once.
    EXPECT_TRUE(pool.request(rose, CopyRequest{site, 850, "rose-1-650.jpg", false, false}));
    EXPECT_TRUE(pool.request(rose, CopyRequest{site, 100, "rose-1-100.jpg", false, false}));
    EXPECT_FALSE(pool.request(rose, CopyRequest{site, 100, "rose-1-100.jpg", false, false}));
    // The video is copied byte for byte under the given name, with no picture made from it.
    EXPECT_TRUE(pool.request(clip, CopyRequest{site, 0, "clip.mp4", true, false}));
    // The request is accepted and queued; the name that climbs out is turned down only in the
    // answer, as NoFolder, and nothing is written.
    EXPECT_TRUE(pool.request(rose, CopyRequest{site, 100, "../escape.jpg", false, false}));
    Collected got;
    pool.onReady(&pool, [&](const ThumbResult& r) { got.results.append(r); });
    ASSERT_TRUE(test::spinUntil([&] { return got.results.size() == 4; }));
    // Keyed by name, because three of the four results carry the same photo number.
    QHash<QString, ThumbResult> by;
    for (const ThumbResult& r : got.results)
        by.insert(r.name, r);
    EXPECT_EQ(int(by["rose-1-650.jpg"].status), int(ThumbStatus::Made));
    // 1200 by 800 at 850 wide is 566.67 high, rounded to 567; at 100 wide it is 66.67, so 67.
    EXPECT_EQ(by["rose-1-650.jpg"].size, QSize(850, 567));
    EXPECT_EQ(sizeOf(site + "/rose-1-100.jpg"), QSize(100, 67));
    EXPECT_EQ(int(by["clip.mp4"].status), int(ThumbStatus::Copied));
    EXPECT_EQ(test::fileBytes(site + "/clip.mp4"), "video bytes");
    EXPECT_EQ(int(by["../escape.jpg"].status), int(ThumbStatus::NoFolder));
    EXPECT_FALSE(QFileInfo::exists(f.disk.path() + "/escape.jpg"));
    // Present copies are kept and measured without their image unless refreshed.
    pool.request(rose, CopyRequest{site, 850, "rose-1-650.jpg", false, false});
    const ThumbResult kept = collect(pool, 1).of(1);
    EXPECT_EQ(int(kept.status), int(ThumbStatus::Existing));
    EXPECT_EQ(kept.size, QSize(850, 567));
    EXPECT_TRUE(kept.image.isNull());
}

// A folder added after the pool was made: its photos are found by the next
// request through the session, and by a single request after follow().
TEST(Thumbnails, APoolFollowsAFolderAddedSinceItWasMade)
{
    Photos f;
    // Made before the New folder has a row, so its finder does not know folder 3 when the request
    // comes.
    ThumbnailPool pool(f.setup());
    f.disk.mkdir("New");
    test::writeJpeg(f.disk.path() + "/New/fern.jpg", 300, 200);
    f.add("paths", {{"pathcd", 3}, {"picpath", "E:\\New\\"}, {"pathp", true}});
    plantdata::Q6FillPTHS(f.s);
    f.photo(1, "fern", "jpg", 3);
    pool.request(f.s, {1});
    EXPECT_EQ(int(collect(pool, 1).of(1).status), int(ThumbStatus::Made));

    // This pool already knows folder 3, so the same directory is entered again as folder 4 to have
    // one it has not seen.
    ThumbnailPool single(f.setup());
    f.add("paths", {{"pathcd", 4}, {"picpath", "E:\\New\\"}, {"pathp", true}});
    plantdata::Q6FillPTHS(f.s);
    f.photo(3, "fern", "jpg", 4);
    // Must come before the request, which passes only a record and so gives the pool no session to
    // learn the new folder from.
    single.follow(f.s);
    single.request(*readPhoto(f.s, 3));
    EXPECT_EQ(int(collect(single, 1).of(3).status), int(ThumbStatus::Made));
}
