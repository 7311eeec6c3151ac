#include "containerphotos/PhotoLinks.h"
#include "events/EventsFixture.h"
#include "plantdata/OpenDatabase.h"
#include "support/StopEachStep.h"

using namespace mb;
using namespace mb::containerphotos;
using mb::test::EventsFixture;

namespace {

const QDateTime kNow{QDate(2024, 8, 15), QTime(10, 30)};

struct Links : ::testing::Test, EventsFixture {
    Links()
    {
        add("paths", {{"pathcd", 3}, {"picpath", "E:\\Photos\\"}, {"pathp", true}});
        add("paths", {{"pathcd", 4}, {"picpath", "E:\\Other\\"}, {"pathp", true}});
    }
    qint64 link(const FillKey& f, qint64 picno, qint64 seq, bool main = false)
    {
        return add("potpics", {{"potcd", f.potcd},
                               {"potno", f.potno},
                               {"fillno", f.fillno},
                               {"picno", picno},
                               {"seq", seq},
                               {"mainpic", main}});
    }
    qint64 photo(qint64 picno, qint64 pathcd, const QString& name, const QString& type = "jpg",
                 const QVariantMap& extra = {})
    {
        QVariantMap v = extra;
        v.insert("picno", picno);
        v.insert("picpathcd", pathcd);
        v.insert("picfname", name);
        v.insert("picftype", type);
        v.insert("oleflag", "L");
        return add("picheads", v);
    }
    LinkDone linkFile(const FillKey& f, qint64 pathcd, const QString& name, const QString& type = "jpg",
                      const QDate& date = {})
    {
        return linkToFill(s, f, {pathcd, name, type, date, 0}, kNow);
    }
    static std::string seqs(const QVector<FillLink>& links)
    {
        QStringList out;
        for (const FillLink& l : links)
            out << QString("%1/%2/%3:%4#%5%6")
                       .arg(l.fill.potcd)
                       .arg(l.fill.potno)
                       .arg(l.fill.fillno)
                       .arg(l.picno)
                       .arg(l.seq)
                       .arg(l.mainpic ? "m" : "");
        return out.join(' ').toStdString();
    }
};

const FillKey kFill{7, 2, 1};

} // namespace

// The seq of a new link is one above the fill's highest live seq, whatever
// its gaps; the main mark goes with seq 1 only.
TEST_F(Links, TheNextSeqIsOneAboveTheHighestLiveSeq)
{
    struct Case {
        const char* name;
        QVector<qint64> live, deleted;
        qint64 seq;
    };
    const Case cases[] = {
        {"an empty fill", {}, {}, 1},
        {"one link", {1}, {}, 2},
        {"gaps", {1, 2, 5}, {}, 6},
        {"out of order", {5, 1, 2}, {}, 6},
        {"its main link deleted", {2, 3}, {1}, 4},
        {"every link deleted", {}, {1, 2}, 1},
    };
    qint64 fillno = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FillKey f{7, 2, ++fillno};
        for (qint64 q : c.live)
            link(f, 100 + q, q, q == 1);
        for (qint64 q : c.deleted)
            deleted("potpics", link(f, 200 + q, q, q == 1));
        link({7, 2, fillno + 100}, 900, 40); // another fill's seq counts for nothing
        EXPECT_EQ(nextSeq(db(), f), c.seq);
        photo(1000 + fillno, 3, QString("new%1").arg(fillno));
        const LinkDone done = linkFile(f, 3, QString("new%1").arg(fillno));
        ASSERT_TRUE(done.linked());
        EXPECT_EQ(done.seq, c.seq);
        EXPECT_EQ(done.mainpic, c.seq == 1);
    }
}

// The first photo of a fill is its main photo, the second is not; the same
// file again is refused for that fill (case aside) but a name that merely
// begins like it is another file; another fill gets a row of its own with
// the same photo number, the photo's row reused with only its date changed.
TEST_F(Links, AFileIsLinkedOnceAFillAndReusedAcrossFills)
{
    add("photogrs", {{"picowner", 9}, {"picownerna", "Ann"}});
    const LinkDone first = linkFile(kFill, 3, "IMG_10", "JPG", QDate(2024, 5, 1));
    ASSERT_TRUE(first.linked());
    EXPECT_TRUE(first.newPhoto);
    EXPECT_TRUE(first.mainpic);
    EXPECT_EQ(first.seq, 1);
    EXPECT_EQ(get("SELECT phototitle || '|' || oleflag || '|' || picowner FROM picheads WHERE picno = ?",
                  {first.picno})
                  .toString(),
              "IMG_10.JPG|L|0");
    EXPECT_EQ(get("SELECT lastdttime FROM paths WHERE pathcd = 3").toDateTime(), kNow);
    EXPECT_FALSE(get("SELECT lastdttime FROM paths WHERE pathcd = 4").toDateTime().isValid());

    const LinkDone second = linkFile(kFill, 3, "IMG_1", "jpg");
    ASSERT_TRUE(second.linked());
    EXPECT_EQ(second.seq, 2);
    EXPECT_FALSE(second.mainpic);
    EXPECT_NE(second.picno, first.picno);

    db().exec("UPDATE picheads SET picowner = 9 WHERE picno = ?", {first.picno});
    const int rows = count("potpics") + count("picheads");
    for (const auto& [name, type] : {std::pair{"IMG_10", "JPG"}, {"img_10", "jpg"}, {" IMG_10 ", "Jpg"}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(linkFile(kFill, 3, name, type).outcome, LinkDone::AlreadyLinked);
    }
    EXPECT_EQ(count("potpics") + count("picheads"), rows);
    EXPECT_TRUE(linkFile(kFill, 4, "IMG_10", "JPG").newPhoto) << "another folder is another file";

    for (const FillKey& other : {FillKey{7, 2, 2}, FillKey{7, 3, 1}}) {
        const LinkDone again = linkFile(other, 3, "img_10", "jpg", QDate(2024, 6, 2));
        ASSERT_TRUE(again.linked());
        EXPECT_FALSE(again.newPhoto);
        EXPECT_EQ(again.picno, first.picno);
        EXPECT_TRUE(again.mainpic) << "the first photo of that fill";
    }
    EXPECT_EQ(count("picheads", "picfname = 'IMG_10' AND picpathcd = 3"), 1);
    EXPECT_EQ(
        get("SELECT picowner || '|' || picdate FROM picheads WHERE picno = ?", {first.picno}).toString(),
        "9|2024-06-02");
    EXPECT_EQ(photoLinks(db(), first.picno).size(), 3);
}

// The first photo of an empty table is 1; a new number passes over deleted
// photos, so a deleted photo's thumbnail never becomes another's; the title,
// the name and type, is cut to the 60 characters of the field.
TEST_F(Links, ANewPhotoTakesAFreshNumberAndATitleThatFits)
{
    EXPECT_EQ(linkFile(kFill, 3, "first").picno, 1);
    deleted("picheads", photo(40, 3, "gone"));
    photo(12, 3, "kept");
    const QString stem = QString(98, 'n'); // with ".jpeg", 104 characters
    const LinkDone done = linkFile(kFill, 3, stem, "jpeg");
    ASSERT_TRUE(done.linked());
    EXPECT_EQ(done.picno, 41);
    EXPECT_EQ(get("SELECT phototitle FROM picheads WHERE picno = 41").toString(), stem.left(60));
    EXPECT_EQ(get("SELECT picfname || '.' || picftype FROM picheads WHERE picno = 41").toString(),
              stem + ".jpeg")
        << "the name itself is kept whole";
}

// Nothing is written for a read-only database, an incomplete fill, a
// missing file or a video.
TEST_F(Links, RefusalsWriteNothing)
{
    struct Case {
        const char* name;
        FillKey fill;
        qint64 pathcd;
        QString fname, ftype;
        LinkDone::Outcome outcome;
        const char* message;
    };
    const Case cases[] = {
        {"no container", {0, 2, 1}, 3, "a", "jpg", LinkDone::NoFill, "You have not selected a Container"},
        {"no item", {7, 0, 1}, 3, "a", "jpg", LinkDone::NoFill, "You have not selected a Container"},
        {"no fill", {7, 2, 0}, 3, "a", "jpg", LinkDone::NoFill, "You have not selected a Container"},
        {"no folder", kFill, 0, "a", "jpg", LinkDone::NoPhoto, "Select a Photograph"},
        {"no name", kFill, 3, "  ", "jpg", LinkDone::NoPhoto, "Select a Photograph"},
        {"a video", kFill, 3, "clip", "MOV", LinkDone::Video, "Not programmed for Video"},
    };
    const QString before = test::tableSnapshot(db(), {"potpics", "picheads", "paths"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LinkDone done = linkToFill(s, c.fill, {c.pathcd, c.fname, c.ftype, {}, 0}, kNow);
        EXPECT_EQ(done.outcome, c.outcome);
        EXPECT_EQ(done.picno, 0);
        prompter.expectMessage(c.message);
        tellRefusal(prompter, done.outcome);
    }
    EXPECT_EQ(test::tableSnapshot(db(), {"potpics", "picheads", "paths"}), before);
}

TEST(LinksReadOnly, TheLinkIsRefusedFirst)
{
    test::OpenedFolders f;
    f.s.closeDatabases();
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    plantdata::Q6openfiles(f.s);
    const LinkDone done = linkToFill(f.s, {0, 0, 0}, {}, kNow);
    EXPECT_EQ(done.outcome, LinkDone::ReadOnly);
    test::TestPrompter p;
    p.expectMessage("This database is READ ONLY");
    tellRefusal(p, done.outcome);
}

// The photo row, the link and the folder's stamp go together or not at all.
TEST_F(Links, TheLinkIsOneTransaction)
{
    link(kFill, 50, 1, true);
    LinkDone done;
    EXPECT_GT(test::stopAtEachStep(db(), [&] { done = linkFile(kFill, 3, "rose"); }), 2);
    EXPECT_EQ(done.seq, 2);
    photo(60, 4, "tulip");
    EXPECT_GT(test::stopAtEachStep(db(), [&] { done = linkFile({7, 5, 1}, 4, "TULIP"); }), 2);
    EXPECT_EQ(done.picno, 60);
}

// A container, item or fill read takes its own links by item, fill and photo
// and stops at the next fill, item or container; a photo's read finds every
// container link of it. Deleted links are never read.
TEST_F(Links, ReadsFollowTheContainerAndPhotoTags)
{
    link({7, 2, 2}, 30, 1, true);
    link({7, 2, 1}, 31, 2);
    link({7, 2, 1}, 12, 1, true);
    link({7, 10, 1}, 12, 1, true);
    link({8, 1, 1}, 12, 1, true);
    link({6, 2, 1}, 12, 1, true);
    deleted("potpics", link({7, 2, 1}, 5, 3));
    struct Case {
        FillKey scope;
        const char* links;
    };
    const Case cases[] = {
        {{7, 2, 1}, "7/2/1:12#1m 7/2/1:31#2"},
        {{7, 2, 0}, "7/2/1:12#1m 7/2/1:31#2 7/2/2:30#1m"},
        {{7, 0, 0}, "7/2/1:12#1m 7/2/1:31#2 7/2/2:30#1m 7/10/1:12#1m"},
        {{0, 0, 0}, ""},
        {{9, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.links);
        EXPECT_EQ(seqs(fillLinks(db(), c.scope)), c.links);
    }
    EXPECT_EQ(seqs(photoLinks(db(), 12)), "6/2/1:12#1m 7/2/1:12#1m 7/10/1:12#1m 8/1/1:12#1m");
    EXPECT_EQ(seqs(photoLinks(db(), 5)), "");
}
