/*
 * Runs mainLink over sets of photo links for plant 1 and checks which link it picks, then checks
 * that markMain turns an unmarked pick into a marked one. Every case starts with freshly opened
 * folders, writes its links in the listed order and notes the record number of the expected one
 * along the way.
 */
#include "plantdata/MainPhoto.h"

#include "Fixture.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::plantdata;
using mb::test::OpenedFolders;

namespace {

struct Link {
    qint64 picno;
    bool main;
    bool deleted = false;
};

} // namespace

// One rule for every screen that shows a plant's main photo.
TEST(MainPhoto, TheLastMarkedInPhotoOrderElseTheLowestPhotoNumber)
{
    const struct {
        const char* what;
        QVector<Link> links; // in the order written
        qint64 picno;        // 0: no link
        bool marked;
    } cases[] = {
        {"no link", {}, 0, false},
        {"one marked", {{30, false}, {20, true}, {40, false}}, 20, true},
        {"none marked: the lowest photo number, not the first written",
         {{30, false}, {20, false}},
         20,
         false},
        {"two marked: the higher photo number", {{40, true}, {10, false}, {30, true}}, 40, true},
        {"a deleted marked link is not the main one",
         {{20, false}, {10, true, true}, {30, false}},
         20,
         false},
        {"a deleted link is not the first", {{10, false, true}, {20, false}}, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenedFolders f;
        // Photo 5 is marked and lower than any number in the cases, so a lookup that ignored
        // plantno would pick it and fail.
        f.add("plantpic", {{"plantno", 9}, {"picno", 5}, {"mainpic", true}}); // another plant's
        qint64 expectedRecno = 0;
        for (const Link& l : c.links) {
            const qint64 recno = f.add("plantpic", {{"plantno", 1}, {"picno", l.picno}, {"mainpic", l.main}});
            if (l.deleted)
                f.db().markDeleted("plantpic", recno);
            // Photo number and mark identify the expected record; deleted links are passed over.
            // With 40, 10, 30 and 40 the winner, this is the first record written.
            if (!l.deleted && l.picno == c.picno && l.main == c.marked)
                expectedRecno = recno;
        }
        const std::optional<MainLink> m = mainLink(f.db(), 1);
        ASSERT_EQ(m.has_value(), c.picno != 0);
        if (!m)
            continue;
        EXPECT_EQ(m->picno, c.picno);
        EXPECT_EQ(m->marked, c.marked);
        EXPECT_EQ(m->plantpicRecno, expectedRecno);
        if (!m->marked) {
            // Only unmarked picks get here. Marking must keep the same record as the main one, so
            // the second lookup compares record numbers.
            markMain(f.db(), *m);
            const std::optional<MainLink> again = mainLink(f.db(), 1);
            EXPECT_EQ(again->plantpicRecno, m->plantpicRecno);
            EXPECT_TRUE(again->marked);
        }
    }
}
