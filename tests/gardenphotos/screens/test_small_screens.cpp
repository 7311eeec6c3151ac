/*
 * Runs two small windows with their real screens: one links a photo to garden areas, the other
 * ties a rectangle to a specimen. Each fixture seeds its rows and registers its screen with the
 * opener before a test opens it. The test acts inside the callback, then reads the tables and, for
 * the area links, the returned gardener and area.
 */
#include "EditorScreenFixture.h"
#include "gardenphotos/screens/PhotoAreasScreen.h"
#include "gardenphotos/screens/RectangleSpecimenScreen.h"

using namespace mb;
using namespace mb::test;

namespace {

struct AreaLinksScreen : EditorScreenTest {
    AreaLinksScreen()
    {
        f.add("gardener", {{"grno", 21}, {"firstname", "Bert"}, {"profilecd", "G"}});
        f.add("gnareas", {{"grno", 21}, {"gnareacd", 1}, {"areadesc", "Orchard"}, {"seq", 1}});
        // Photo 9 holds seq 3 in Orchard, so a photo added to that area must take seq 4.
        f.add("gardpics", {{"picno", 9}, {"grno", 21}, {"gnareacd", 1}, {"seq", 3}});
        // Comes after the gardener row is added, so that the session's list can hold Bert.
        plantdata::fillGardenerList(f.s);
        opener.runReal(PhotoAreasScreen::kName, PhotoAreasScreen::factory());
    }
    PhotoAreasContract::Result areas(const std::function<void(Screen&)>& act)
    {
        return run<PhotoAreasContract>({picno, grno, gnareacd}, act);
    }
    // QComboBox::setCurrentIndex() does not emit activated(), which is the signal of a user's
    // choice, so it is emitted by hand. The name is matched by its beginning.
    static void chooseGardener(Screen& s, const QString& name)
    {
        auto* box = find<QComboBox>(s, "grxx");
        box->setCurrentIndex(box->findText(name, Qt::MatchStartsWith));
        emit box->activated(box->currentIndex());
    }
};

TEST_F(AreaLinksScreen, AddsAnotherGardenersAreaAfterItsLastPhotoAndKeepsOneArea)
{
    const PickList areasBefore = f.s.area;
    const PhotoAreasContract::Result r = areas([&](Screen& s) {
        EXPECT_TRUE(find<QComboBox>(s, "grxx")->currentText().startsWith("Anne"));
        auto* linked = find<QListWidget>(s, "ar1x");
        EXPECT_EQ(texts(linked), QStringList({"*---- Anne Smith ----*", "Pond", "Beds"}));
        chooseGardener(s, "Bert");
        clickRow(find<QListWidget>(s, "areaxx"), 0);
        click(&s, "ADD");
        // The three earlier lines plus Bert's heading and Orchard.
        EXPECT_EQ(texts(linked).size(), 5);
        prompter.expectMessage("This area is already linked to this photo");
        click(&s, "ADD");

        prompter.expectMessage("Select an area");
        clickRow(linked, 0);
        click(&s, "DELETE");
        prompter.answer(Answer::Yes, "Do you wish to remove this Garden Area link");
        clickRow(linked, 1);
        click(&s, "DELETE");
        prompter.answer(Answer::Yes, "Do you wish to remove this Garden Area link");
        // Row 1 again: with Pond gone, Beds has moved up. Once Beds goes too, Anne's heading
        // disappears with her last area.
        clickRow(linked, 1);
        click(&s, "DELETE");
        EXPECT_EQ(texts(linked), QStringList({"*---- Bert  ----*", "Orchard"}));
        prompter.expectMessage("This is the ONLY garden area defined for this Photo");
        clickRow(linked, 1);
        click(&s, "DELETE");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(db().scalar("SELECT seq FROM gardpics WHERE deleted = 0 AND picno = 5").toInt(), 4);
    // The caller came with gardener 20; the result names the gardener of the link that is left.
    EXPECT_EQ(r.grno, 21);
    EXPECT_EQ(f.s.flow().grno, 0) << "the session is left alone";
    EXPECT_EQ(f.s.area.size(), areasBefore.size()) << "the areas it lists are its own";
}

TEST_F(AreaLinksScreen, APhotoWithoutLinksShowsAnEmptyLine)
{
    db().exec("UPDATE gardpics SET deleted = 1 WHERE picno = 5");
    // No gardener has this number, so the box opens with nothing chosen and the add has no area to
    // work on.
    grno = 99;
    const PhotoAreasContract::Result r = areas([&](Screen& s) {
        EXPECT_EQ(find<QComboBox>(s, "grxx")->currentIndex(), -1);
        click(&s, "ADD"); // no gardener: nothing
        EXPECT_EQ(texts(find<QListWidget>(s, "ar1x")), QStringList({""}));
        prompter.expectMessage("Select an area");
        click(&s, "DELETE");
        click(&s, "cmdClose");
    });
    EXPECT_EQ(db().scalar("SELECT count(*) FROM gardpics WHERE deleted = 0 AND picno = 5").toInt(), 0);
    EXPECT_EQ(QString("%1/%2").arg(r.grno).arg(r.gnareacd), "99/1") << "nothing chosen: the caller's";
}

struct SpecimenTie : EditorScreenTest {
    qint64 r = 0;
    SpecimenTie()
    {
        // Fixes the day the years of ownership are counted to: from 4 March 2020 to 1 June 2024 is
        // 4 full years, from 1 January 2024 it is 0.
        f.s.today = QDate(2024, 6, 1);
        f.add("specimen", {{"plantno", 7},
                           {"specimenno", 1},
                           {"gardref", "R-2"},
                           {"specimende", "by the door"},
                           {"grno", 20},
                           {"gnareacd", 1},
                           {"purchasedt", QDate(2020, 3, 4)}});
        f.add("specimen", {{"plantno", 7},
                           {"specimenno", 2},
                           {"gardref", "R-1"},
                           {"specimende", "new"},
                           {"grno", 20},
                           {"gnareacd", 1},
                           {"purchasedt", QDate(2024, 1, 1)}});
        // Belongs to gardener 21, so it must stay out of the list for gardener 20. Specimen 4
        // below has neither description nor date, which leaves its line ending after the colon.
        f.add("specimen",
              {{"plantno", 7}, {"specimenno", 3}, {"gardref", "R-3"}, {"grno", 21}, {"gnareacd", 1}});
        f.add("specimen",
              {{"plantno", 7}, {"specimenno", 4}, {"gardref", "R-4"}, {"grno", 20}, {"gnareacd", 1}});
        // The rectangle starts out tied to specimen 4, so a run that writes nothing can be told
        // from one that clears the tie.
        r = rect(7, 1, 1, 5, 5, 4);
        opener.runReal(RectangleSpecimenScreen::kName, RectangleSpecimenScreen::factory());
    }
    void tie(qint64 grno, qint64 gnareacd, const std::function<void(Screen&)>& act)
    {
        run<RectangleSpecimenContract>({"Rosa", grno, gnareacd, r, "Pond", 7}, act);
    }
    int tied() const { return db().scalar("SELECT specimenno FROM picdets WHERE recno = ?", {r}).toInt(); }
};

TEST_F(SpecimenTie, ListsTheAreasSpecimensByAccessionAndWritesTheOneChosen)
{
    tie(20, 1, [&](Screen& s) {
        auto* list = find<QListWidget>(s, "SMNSindx");
        // The order is by gardref, not by specimen number: R-1 is specimen 2, and row 1, R-2, is
        // specimen 1.
        EXPECT_EQ(texts(list), QStringList({"R-1 : new : 01/01/2024: Owned:0 yrs",
                                            "R-2 : by the door : 04/03/2020: Owned:4 yrs", "R-4 : "}));
        // Without a chosen line the select button gives its notice and leaves the window open; the
        // double click then chooses and closes in one go.
        prompter.expectNotice("Select a specimen from the list");
        click(&s, "cmdSelect");
        EXPECT_TRUE(s.isVisible());
        doubleClickRow(list, 1);
    });
    EXPECT_EQ(tied(), 1);
    tie(20, 1, [&](Screen& s) {
        clickRow(find<QListWidget>(s, "SMNSindx"), 0);
        click(&s, "cmdSelect");
    });
    EXPECT_EQ(tied(), 2) << "another specimen replaces the first";
}

TEST_F(SpecimenTie, NoSpecimenInTheAreaClosesWithItsMessageAndWritesNothing)
{
    // Gardener 21 has a specimen of this plant, but in area 1, so area 9 gives an empty list.
    tie(21, 9, [&](Screen& s) {
        EXPECT_EQ(texts(find<QListWidget>(s, "SMNSindx")), QStringList({"None Defined"}));
        // The line that says there are none is no choice: a double click on it neither writes nor
        // closes.
        doubleClickRow(find<QListWidget>(s, "SMNSindx"), 0);
        EXPECT_TRUE(s.isVisible());
        prompter.expectMessage("NO specimens have been defined for this plant");
        click(&s, "cmdSelect");
    });
    tie(20, 1, [&](Screen& s) { click(&s, "cmdClose", Qt::RightButton); });
    EXPECT_EQ(tied(), 4);
}

} // namespace
