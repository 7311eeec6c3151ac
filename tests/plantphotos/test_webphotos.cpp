/*
 * Checks how web addresses are stored as photos and linked to plants. A test seeds picheads and
 * plantpic rows through the fixture, calls one of the functions under test, then reads the tables
 * back with plain SQL. A photo row is shared: plants reach it through plantpic links, so the photo
 * count and the link count are watched separately. Refused writes are announced through the
 * prompter, whose expected messages are queued before the call.
 */
#include "plantdata/Fixture.h"
#include "plantdata/OpenDatabase.h"
#include "plantphotos/PhotoSpecimen.h"
#include "plantphotos/WebPhotos.h"
#include "support/StopEachStep.h"
#include "support/TestPrompter.h"

#include <gtest/gtest.h>

namespace mb::test {
namespace {

using namespace plantphotos;

struct WebPhotos : ::testing::Test {
    OpenedFolders f;
    TestPrompter p;

    WebPhotos()
    {
        for (qint64 plantno : {7, 8, 9})
            f.add("plants", {{"plantno", plantno}, {"genus", "Rosa"}});
    }
    const db::Database& db() const { return f.db(); }
    // Gives back the record number of the new row, not its picno: markDeleted and saveWebPhoto
    // take that number, and addWebPhoto takes it as the known row to share.
    qint64 photo(qint64 picno, const QString& name, const QString& kind = "W", const QString& title = "T")
    {
        return f.add("picheads", {{"picno", picno},
                                  {"picfname", name},
                                  {"oleflag", kind},
                                  {"phototitle", title},
                                  {"photodesc", "Shared notes"}});
    }
    // Adds the link row alone, without looking for the photo: the numbering test links 101, 102
    // and 107, which have no row in picheads.
    void link(qint64 picno, qint64 seq, qint64 plantno = 7, bool main = false)
    {
        f.add("plantpic", {{"plantno", plantno}, {"picno", picno}, {"seq", seq}, {"mainpic", main}});
    }
    QVariant get(const QString& sql, const QVariantList& params = {}) const
    {
        return db().scalar(sql, params);
    }
};

TEST_F(WebPhotos, AKnownAddressIsALiveInternetPhotoOfThatAddressOnly)
{
    photo(1, "HTTP://Roses.example/June");
    photo(2, "http://roses.example/june", "L"); // a disk photo of that name
    const qint64 gone = photo(3, "http://gone.example/");
    db().markDeleted("picheads", gone);
    photo(4, "  http://lead.example/"); // stored with leading blanks
    photo(5, "\thttp://tab.example/");
    photo(6, " ", "W");
    struct Case {
        const char* typed;
        qint64 picno; // 0: none
    };
    // Letter case and blanks round the address do not count, on the typed side or the stored one,
    // but the final slash does: row 4 is not found without it. The empty and the blank address
    // must give none even though photo 6 is a live web photo with a blank name.
    for (const Case& c : {Case{"  http://roses.example/JUNE ", 1}, Case{"http://roses.example/july", 0},
                          Case{"http://gone.example/", 0}, Case{"", 0}, Case{"HTTP://LEAD.example/", 4},
                          Case{" http://lead.example/ ", 4}, Case{"http://lead.example", 0},
                          Case{"http://tab.example/", 5}, Case{" ", 0}}) {
        SCOPED_TRACE(c.typed);
        const auto known = knownWebPhoto(db(), c.typed);
        EXPECT_EQ(known ? known->picno : 0, c.picno);
    }
    EXPECT_EQ(knownWebPhoto(db(), "http://roses.example/june")->notes, "Shared notes");
}

TEST_F(WebPhotos, AnAddressIsLinkedWhenAnyOfThePlantsPhotosHasItExceptTheOneEdited)
{
    photo(1, "http://a.example/");
    photo(2, "Rose", "L");
    link(1, 1);
    link(2, 2);
    link(1, 1, 8);
    EXPECT_TRUE(addressLinked(db(), 7, " HTTP://A.example/ "));
    // Unlike the look-up of known web photos, a disk photo's name counts here too, so rose finds
    // photo 2. The fourth argument below names the photo being edited: leaving out photo 1 leaves
    // plant 7 with Rose, and the address is free again.
    EXPECT_TRUE(addressLinked(db(), 7, "rose"));
    EXPECT_FALSE(addressLinked(db(), 7, "http://a.example/", 1));
    EXPECT_FALSE(addressLinked(db(), 9, "http://a.example/"));
}

TEST_F(WebPhotos, ANewAddressTakesTheNextPhotoNumberAndThePlaceAfterItsHighest)
{
    photo(40, "http://old.example/");
    db().markDeleted("picheads", db().scalar("SELECT recno FROM picheads WHERE picno = 40").toLongLong());
    // The places have a gap on purpose: the new link must take 8, one past the highest, and not 3
    // or 4 from the gap or the row count.
    for (qint64 seq : {1, 2, 7})
        link(100 + seq, seq, 7, seq == 1);
    qint64 picno = 0;
    const WebPhotoEntry e{" http://new.example/page ", "Rose", " notes ", 2, 3};
    // Whatever attempts are cut short here, the rows checked below must be those of a single add;
    // a photo row left by a stopped attempt would push the number past 41.
    EXPECT_GT(stopAtEachStep(db(), [&] { picno = addWebPhoto(f.s, p, 7, e); }), 2);
    EXPECT_EQ(picno, 41); // above the deleted 40
    // Reads as seq 8, mainpic 0 and specimenno 0.
    EXPECT_EQ(
        get("SELECT seq || mainpic || specimenno FROM plantpic WHERE deleted = 0 AND picno = 41").toString(),
        "800");
    EXPECT_EQ(get("SELECT oleflag || '|' || picfname || '|' || picpathcd || '|' || photodesc || '|' || "
                  "photosetno || talksetno FROM picheads WHERE picno = 41")
                  .toString(),
              "W|http://new.example/page|0|notes|23");
    // The first photo of a plant is its main one.
    EXPECT_EQ(addWebPhoto(f.s, p, 9, {"http://other.example/", "T"}), 42);
    EXPECT_EQ(get("SELECT seq || mainpic FROM plantpic WHERE deleted = 0 AND plantno = 9").toString(), "11");
}

TEST_F(WebPhotos, LinkingAKnownAddressSharesItsRowAndReplacesItsTexts)
{
    const qint64 known = photo(5, "http://shared.example/");
    link(5, 1, 8, true);
    qint64 picno = 0;
    EXPECT_GT(
        stopAtEachStep(db(),
                       [&] {
                           picno = addWebPhoto(f.s, p, 7, {"HTTP://shared.example/", "New", "Both"}, known);
                       }),
        1);
    EXPECT_EQ(picno, 5);
    EXPECT_EQ(get("SELECT count(*) FROM picheads").toInt(), 1);
    // The entry spells the scheme in capitals, yet the stored address keeps its own spelling;
    // title and notes are what is replaced.
    EXPECT_EQ(get("SELECT phototitle || photodesc || picfname FROM picheads").toString(),
              "NewBothhttp://shared.example/");
    EXPECT_EQ(get("SELECT count(*) FROM plantpic WHERE deleted = 0 AND picno = 5").toInt(), 2);
}

// The other program may delete the plant while its web photo is typed in:
// neither a new photo row nor a link is written, and a known row keeps its texts.
TEST_F(WebPhotos, APlantDeletedMeanwhileGetsNoPhotoAndNoLink)
{
    const qint64 known = photo(5, "http://shared.example/");
    link(5, 1, 8, true);
    db().exec("UPDATE plants SET deleted = 1 WHERE plantno = 7");
    // One message for each of the two refused calls, the new address and the known one.
    p.expectMessage("ERROR:- Original record not found in PLANTS")
        .expectMessage("ERROR:- Original record not found in PLANTS");
    EXPECT_EQ(addWebPhoto(f.s, p, 7, {"http://new.example/", "New"}), 0);
    EXPECT_EQ(addWebPhoto(f.s, p, 7, {"http://shared.example/", "New", "Both"}, known), 0);
    EXPECT_EQ(get("SELECT count(*) FROM picheads").toInt(), 1);
    EXPECT_EQ(get("SELECT phototitle FROM picheads").toString(), "T");
    EXPECT_EQ(get("SELECT group_concat(plantno) FROM plantpic").toString(), "8");
    // A plant number that never stood is refused alike.
    p.expectMessage("ERROR:- Original record not found in PLANTS");
    EXPECT_EQ(addWebPhoto(f.s, p, 70, {"http://new.example/", "New"}), 0);
    EXPECT_EQ(get("SELECT count(*) FROM plantpic").toInt(), 1);
}

TEST_F(WebPhotos, AddressesOtherThanWebPagesOrLongerThanTheFieldAreRefused)
{
    struct Case {
        QString address;
        bool refused;
    };
    // An address without a scheme passes. The last one has a good scheme but runs to 321
    // characters, 21 before the 300 letters, so its length alone refuses it.
    for (const Case& c : {Case{"https://roses.example/a", false}, Case{"www.roses.example", false},
                          Case{"file:///etc/passwd", true}, Case{"javascript:alert(1)", true},
                          Case{"ftp://roses.example/", true},
                          Case{"http://roses.example/" + QString(300, QLatin1Char('a')), true}}) {
        SCOPED_TRACE(c.address.left(40).toStdString());
        EXPECT_EQ(!addressRefusal(c.address).isEmpty(), c.refused);
    }
}

TEST_F(WebPhotos, TheNotesOfANewAddressSayWhenItWasLinked)
{
    EXPECT_EQ(linkDateNotes(QDateTime(QDate(2026, 6, 1), QTime(14, 5)), "dd/MM/yyyy", "Rosa 'Alba'"),
              "Link Date:- Mon 01/06/2026  Photo Time:- 14:05\nRosa 'Alba'");
}

TEST_F(WebPhotos, AReadOnlyDatabaseRefusesEveryWrite)
{
    const qint64 recno = photo(5, "http://a.example/");
    const qint64 smn = f.add("specimen", {{"plantno", 7}, {"specimenno", 1}, {"gardref", "A"}});
    // The rows have to be in place before this, since the folder is opened again read-only and
    // takes no more.
    f.s.closeDatabases();
    plantdata::openDatabaseFolder(f.s, f.folder, f.program, {.readOnly = true});
    p.expectMessage("This database is READ ONLY")
        .expectMessage("This database is READ ONLY")
        .expectMessage("This database is READ ONLY")
        .expectMessage("This database is READ ONLY");
    EXPECT_EQ(addWebPhoto(f.s, p, 7, {"http://b.example/", "T"}), 0);
    EXPECT_FALSE(saveWebPhoto(f.s, p, recno, {"http://c.example/", "T"}));
    EXPECT_FALSE(saveSpecimenRemarks(f.s, p, smn, "x"));
    EXPECT_FALSE(saveSpecimenDates(f.s, p, smn, {}));
    EXPECT_EQ(get("SELECT count(*) FROM picheads").toInt(), 1);
}

} // namespace
} // namespace mb::test
