#pragma once

#include "photostore/ImageTypes.h"
#include "photostore/PhotoFinder.h"
#include "webprojects/SitePages.h"
#include "webprojects/SitePlan.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QVector>

#include <atomic>
#include <memory>

namespace mb::photostore {
class ThumbnailPool;
class Mailbox;
struct ThumbResult;
} // namespace mb::photostore

// One run of the site generator off the window's thread: the copies of the
// photos are made on the thumbnail pool's workers (each only when missing,
// or always on a refresh), then the pages are composed and written whole
// on a worker of the run. Progress and the end come back on the thread
// that made the generator; Cancel drops what is queued.
namespace mb::webprojects {

struct SiteSetup {
    QString siteFolder; // on this machine, existing
    std::shared_ptr<const photostore::PhotoFinder> finder;
    photostore::ImageTypes types;
    int threads = 0; // copy workers; 0 one per core
};

struct LeftOut {
    qint64 wsPageNo = 0;
    qint64 seq = 0;
    qint64 picno = 0;
    QString reason;
    qint64 wpdetsRecno = 0;
};

struct SiteReport {
    enum class End {
        Generated,
        NothingToPublish, // every photo was left out: no page written
        Cancelled,
        WriteFailed, // a page could not be written: the run stopped there
    };
    End end = End::Generated;
    int pagesWritten = 0;
    int imagesWritten = 0; // copies made or replaced
    QVector<LeftOut> leftOut;
    QStringList renamed;           // photos that got a file name of their own
    QStringList refusedAddresses;  // written as their text alone
    QString failure;               // the file and the reason, for WriteFailed
    QVector<SitePageRow> pageRows; // the site pages made, for the developer's grid

    // The photos left out, the names changed and the addresses refused, one
    // line each; empty when there is nothing to tell.
    QString details() const;
};

class SiteGenerator : public QObject {
    Q_OBJECT

public:
    SiteGenerator(SitePlan plan, SiteSetup setup, QObject* parent = nullptr);
    ~SiteGenerator() override;

    void start();
    void cancel();
    bool isRunning() const { return running_; }

signals:
    void progress(const QString& text, int done, int total);
    void finished(const mb::webprojects::SiteReport& report);

private:
    void copied(const photostore::ThumbResult& r);
    void leaveOut(int photo, const QString& reason);
    void writePages();
    void end(SiteReport report);

    struct Waiting;
    SitePlan plan_;
    SiteSetup setup_;
    std::unique_ptr<photostore::ThumbnailPool> pool_;
    std::shared_ptr<photostore::Mailbox> box_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    QThreadPool writer_;
    QVector<PhotoOutcome> outcomes_;
    std::unique_ptr<Waiting> waiting_;
    SiteReport report_;
    int total_ = 0;
    int done_ = 0;
    bool running_ = false;
};

} // namespace mb::webprojects

Q_DECLARE_METATYPE(mb::webprojects::SiteReport)
