#include "profile/OneLineEntry.h"

#include "ProfileFixture.h"
#include "frame/Session.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/PlantIdentity.h"
#include "profile/SizeBlock.h"

#include <gtest/gtest.h>

namespace mb::profile {
namespace {

using test::ProfileFixture;

const QString kX(plantdata::kIntergenericMark);

// Beside Acer: Betula (12), a genus row that no plant carries yet and that
// has no species rows; palmatum holds default sizes and a text.
struct Adding : ProfileFixture {
    Adding()
    {
        add("gendata", {{"genuscd", 12}, {"genus", "Betula"}});
        db().exec("UPDATE specdata SET height1 = 2000, height2 = 3000, heightuom = 'DM', heighttxt = 'tall', "
                  "spread1 = 1000, spread2 = 1000, spreaduom = 'DM' WHERE genuscd = 10 AND speciescd = 2");
        db().exec("UPDATE plants SET divcd = 0 WHERE genuscd = 10");
        prompter.setMessagesAllowed(false);
    }
    static NewPlant named(const QString& genus, const QString& species = {}, const QString& cultivar = {},
                          const QString& colour = {}, const QString& comname = {})
    {
        NewPlant n;
        n.parts.genus = genus;
        n.parts.species = species;
        n.parts.cultivar = cultivar;
        n.colour = colour;
        n.comname = comname;
        return n;
    }
    // What the one-line editor holds for Acer palmatum 'Bloodgood' in `colour`.
    static OneLineEdits bloodgood(const QString& colour)
    {
        OneLineEdits e;
        e.parts.genus = QStringLiteral("Acer");
        e.parts.species = QStringLiteral("palmatum");
        e.parts.cultivar = QStringLiteral("Bloodgood");
        e.colour = colour;
        return e;
    }
    int count(const QString& table) const
    {
        return value(QStringLiteral("SELECT count(*) FROM %1 WHERE deleted = 0").arg(table)).toInt();
    }
};

TEST(OneLineAdd, GenusAndSpeciesRowsFoundOrMade)
{
    const struct {
        const char* what;
        NewPlant in;
        qint64 genuscd;
        qint64 speciescd;
        int newGenusRows;
        int newSpeciesRows;
        const char* genusHeld; // the plant's genus field
    } cases[] = {
        {"a new genus without species", Adding::named("Carpinus"), 13, 1, 1, 1, "Carpinus"},
        {"a new genus with a species", Adding::named("Fagus", "sylvatica"), 13, 2, 1, 1, "Fagus"},
        {"a known genus and species", Adding::named("acer", "PALMATUM", "'Garnet'"), 10, 2, 0, 0, "Acer"},
        {"a known genus, a new species", Adding::named("Acer", "rufinerve"), 10, 4, 0, 1, "Acer"},
        {"a known genus, no species", Adding::named("Acer", {}, "Red Wood"), 10, 1, 0, 0, "Acer"},
        {"a genus row without plants or species", Adding::named("Betula"), 12, 1, 0, 1, "Betula"},
        {"a common-name plant", Adding::named({}, {}, {}, {}, "Sweet pea"), 13, 1, 1, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Adding fx;
        const int genera = fx.count("gendata");
        const int species = fx.count("specdata");
        const QVariantMap inHand = fx.s().flow().plantFields;
        const AddOutcome out = addOneLinePlant(fx.s(), fx.prompter, c.in);
        ASSERT_TRUE(out.added());
        EXPECT_EQ(out.plantno, 105);
        EXPECT_EQ(out.genuscd, c.genuscd);
        EXPECT_EQ(out.speciescd, c.speciescd);
        EXPECT_EQ(fx.count("gendata") - genera, c.newGenusRows);
        EXPECT_EQ(fx.count("specdata") - species, c.newSpeciesRows);
        EXPECT_EQ(fx.field(105, "genus"), c.genusHeld);
        EXPECT_EQ(fx.field(105, "genuscd").toLongLong(), c.genuscd);
        // The plant never hangs from a species row that is not there.
        EXPECT_EQ(
            fx.value("SELECT count(*) FROM specdata WHERE genuscd = ? AND speciescd = ? AND deleted = 0",
                     {c.genuscd, c.speciescd})
                .toInt(),
            1);
        EXPECT_EQ(
            fx.value("SELECT count(*) FROM gendata WHERE genuscd = ? AND deleted = 0", {c.genuscd}).toInt(),
            1);
        EXPECT_EQ(fx.s().flow().plantFields, inHand) << "the new plant is handed back, not put in hand";
        EXPECT_EQ(fx.field(105, "group"), "") << "no type while adding";
        EXPECT_EQ(fx.field(105, "lastupdate"), fx.s().today.toString(Qt::ISODate));
    }
}

TEST(OneLineAdd, WhatTheNewPlantHolds)
{
    Adding fx;
    NewPlant n = Adding::named("Acer", "palmatum", "'garnet'", " Dark red ");
    n.parts.subspecies = QStringLiteral("dissectum");
    n.sspcode = QStringLiteral("V");
    n.pknowledg = QStringLiteral("Weeping");
    n.parts.hybridG = kX; // a mark typed for a known genus is not written
    const AddOutcome out = addOneLinePlant(fx.s(), fx.prompter, n);
    ASSERT_TRUE(out.added());
    EXPECT_EQ(fx.field(out.plantno, "cultivar"), "garnet");
    EXPECT_EQ(fx.field(out.plantno, "subspecies"), "dissectum");
    EXPECT_EQ(fx.field(out.plantno, "sspcode"), "V");
    EXPECT_EQ(fx.field(out.plantno, "colour"), "Dark red");
    EXPECT_EQ(fx.field(out.plantno, "pknowledg"), "Weeping");
    EXPECT_EQ(fx.field(out.plantno, "labeldata"), "Acer palmatum dissectum garnet\rColour:- Dark red");
    // The species' numeric sizes, never its texts.
    EXPECT_EQ(fx.field(out.plantno, "height1"), "2000");
    EXPECT_EQ(fx.field(out.plantno, "heightuom"), "DM");
    EXPECT_EQ(fx.field(out.plantno, "heighttxt"), "");
    EXPECT_EQ(fx.field(out.plantno, "spread2"), "1000");
    EXPECT_EQ(fx.value("SELECT hybridg FROM gendata WHERE genuscd = 10").toString(), "");

    // "None of these" and an empty subspecies store no kind; a new genus and
    // species take their marks.
    NewPlant x = Adding::named("Cuprocyparis", "leylandii");
    x.parts.hybridG = kX;
    x.parts.hybridSP = kX;
    x.sspcode = QStringLiteral("z");
    x.parts.subspecies = QStringLiteral("alba");
    const AddOutcome hybrid = addOneLinePlant(fx.s(), fx.prompter, x);
    EXPECT_EQ(fx.field(hybrid.plantno, "sspcode"), "");
    EXPECT_EQ(fx.value("SELECT hybridg FROM gendata WHERE genuscd = ?", {hybrid.genuscd}).toString(), kX);
    EXPECT_EQ(fx.value("SELECT hybridsp FROM specdata WHERE genuscd = ? AND speciescd = 2", {hybrid.genuscd})
                  .toString(),
              kX);
    EXPECT_EQ(fx.field(hybrid.plantno, "labeldata"), "Cuprocyparis leylandii alba");
}

TEST(OneLineAdd, EveryCommonNamePlantHasItsOwnGenusRow)
{
    Adding fx;
    const AddOutcome a = addOneLinePlant(fx.s(), fx.prompter, Adding::named({}, {}, {}, "Pink", "Sweet pea"));
    const AddOutcome b =
        addOneLinePlant(fx.s(), fx.prompter, Adding::named({}, {}, {}, "White", "Sweet pea"));
    ASSERT_TRUE(a.added() && b.added());
    EXPECT_NE(a.genuscd, b.genuscd);
    EXPECT_EQ(fx.value("SELECT genus FROM gendata WHERE genuscd = ?", {a.genuscd}).toString(),
              plantdata::kCommonNameGenus);
    EXPECT_EQ(fx.value("SELECT comname FROM gendata WHERE genuscd = ?", {b.genuscd}).toString(), "Sweet pea");
    EXPECT_EQ(fx.field(a.plantno, "labeldata"), "Sweet pea\rColour:- Pink");
}

TEST(OneLineAdd, RefusalsInTheirOrder)
{
    Adding fx;
    fx.db().exec("UPDATE plants SET comname = 'Red maple' WHERE plantno = 103");
    const struct {
        const char* what;
        NewPlant in;
        AddStop stop;
        const char* message;
        const char* focus;
    } cases[] = {
        {"neither genus nor common name", Adding::named({}, {}, "'Peace'"), AddStop::NoName,
         "Plant must have either a Common Name or a Genus name", "PLname"},
        {"a cultivar without a genus", Adding::named({}, {}, "'Peace'", {}, "Rose"), AddStop::GenusRequired,
         "Genus name required if using Species, Subspecies or Cultuivar names", "PLname"},
        {"the same name and colour", Adding::named("ACER", "palmatum", "'BLOODGOOD'", " red "),
         AddStop::SameNameAndColour, "A plant with this name and colour already exists", "Colour"},
        {"a common name a plant with a genus has", Adding::named({}, {}, {}, {}, "red MAPLE"),
         AddStop::SameNameAndColour, "A plant with this name and colour already exists", "Colour"},
    };
    const QString before = fx.snapshot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fx.prompter.expectMessage(c.message);
        const AddOutcome out = addOneLinePlant(fx.s(), fx.prompter, c.in);
        EXPECT_EQ(out.stop, c.stop);
        EXPECT_EQ(out.focus, c.focus);
        EXPECT_EQ(fx.prompter.last()->title, "Operation Cancelled");
        EXPECT_EQ(fx.snapshot(), before);
    }
    // Another colour is another plant.
    EXPECT_TRUE(
        addOneLinePlant(fx.s(), fx.prompter, Adding::named("Acer", "palmatum", "Bloodgood", "Pink")).added());
    fx.readOnly();
    fx.prompter.expectMessage("This database is READ ONLY");
    EXPECT_EQ(addOneLinePlant(fx.s(), fx.prompter, Adding::named("Ulmus")).stop, AddStop::ReadOnly);
    EXPECT_TRUE(fx.prompter.verifyDone());
}

TEST(OneLineAdd, AFailedWriteLeavesNothingBehind)
{
    Adding fx;
    const int writes = test::failAtEachStep(
        fx, {"plants", "gendata", "specdata"},
        [&] { addOneLinePlant(fx.s(), fx.prompter, Adding::named("Fagus", "sylvatica")); }, [] {});
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(fx.field(105, "genus"), "Fagus");
}

TEST(OneLineSave, ChecksThenOneWrite)
{
    Adding fx;
    fx.plant(108, ProfileFixture::kAcer, 2, "Acer", "palmatum", "Bloodgood",
             {{"colour", "Pink"}, {"group", "TREE"}});
    const qint64 recno = fx.value("SELECT recno FROM plants WHERE plantno = 108").toLongLong();
    OneLineEdits e = Adding::bloodgood(QStringLiteral("Pink"));
    SizeBlock sizes(fx.s().uomsystem);
    sizes.load({});
    const QString before = fx.snapshot();

    fx.prompter.expectPassing("Plant Group required");
    EXPECT_EQ(saveOneLine(fx.s(), fx.prompter, recno, e, sizes).stop, SaveStop::NoPlantType);
    e.group = QStringLiteral("SHRUB");
    e.colour = QStringLiteral("RED");
    fx.prompter.expectMessage("Change NOT permitted\n\nA plant with this name and colour already exists");
    const SaveOutcome taken = saveOneLine(fx.s(), fx.prompter, recno, e, sizes);
    EXPECT_EQ(taken.stop, SaveStop::SameNameAndColour);
    EXPECT_EQ(taken.focus, "Colour");
    sizes.leaveFrom(SizeGroup::Height, 100000);
    e.colour = QStringLiteral("Pink");
    fx.prompter.expectMessage("Maximum HEIGHT has been exceeded");
    EXPECT_EQ(saveOneLine(fx.s(), fx.prompter, recno, e, sizes).stop, SaveStop::SizeLimit);
    EXPECT_EQ(fx.snapshot(), before);

    // Its own row does not count against it; the species notes go with it.
    sizes.leaveTo(SizeGroup::Height, 50);
    e.comname = QStringLiteral("Japanese maple");
    e.fromMonth = 5;
    e.toMonth = 6;
    e.speciesRecno = fx.value("SELECT recno FROM specdata WHERE genuscd = 10 AND speciescd = 2").toLongLong();
    e.speciesNotes = QStringLiteral("Shade lovers");
    ASSERT_TRUE(saveOneLine(fx.s(), fx.prompter, recno, e, sizes).saved());
    EXPECT_EQ(fx.field(108, "group"), "SHRUB");
    EXPECT_EQ(fx.field(108, "comname"), "Japanese maple");
    EXPECT_EQ(fx.field(108, "height1"), "500");
    EXPECT_EQ(fx.field(108, "flowerto"), "6");
    EXPECT_EQ(fx.field(108, "lastupdate"), fx.s().today.toString(Qt::ISODate));
    EXPECT_EQ(fx.value("SELECT spknowledg FROM specdata WHERE recno = ?", {e.speciesRecno}).toString(),
              "Shade lovers");
    EXPECT_FALSE(sizes.anyChanged());

    fx.readOnly();
    fx.prompter.expectMessage("This database is READ ONLY");
    EXPECT_EQ(saveOneLine(fx.s(), fx.prompter, recno, e, sizes).stop, SaveStop::ReadOnly);
    EXPECT_TRUE(fx.prompter.verifyDone());
}

TEST(OneLineSave, ThePlantInHandTakesTheSavedValuesOnlyWhenItIsThePlantSaved)
{
    struct Case {
        const char* what;
        qint64 inHand;
        const char* comname; // the plant in hand's after the save
    } cases[] = {
        {"the plant saved", 101, "Japanese maple"},
        {"another plant", 102, "Osakazuki maple"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Adding fx;
        fx.db().exec("UPDATE plants SET comname = 'Osakazuki maple' WHERE plantno = 102");
        ASSERT_TRUE(plantdata::makePlantCurrent(fx.s(), c.inHand));
        const qint64 recno = fx.value("SELECT recno FROM plants WHERE plantno = 101").toLongLong();
        OneLineEdits e = Adding::bloodgood(QStringLiteral("Red"));
        e.group = QStringLiteral("SHRUB");
        e.comname = QStringLiteral("Japanese maple");
        SizeBlock sizes(fx.s().uomsystem);
        sizes.load({});
        ASSERT_TRUE(saveOneLine(fx.s(), fx.prompter, recno, e, sizes).saved());
        EXPECT_EQ(fx.field(101, "comname"), "Japanese maple");
        EXPECT_EQ(fx.s().plant("plantno").toLongLong(), c.inHand);
        EXPECT_EQ(fx.s().plant("comname").toString(), c.comname);
    }
}

TEST(OneLineSave, AFailedWriteLeavesNothingBehindAndTheSizesStillEdited)
{
    Adding fx;
    const qint64 recno = fx.value("SELECT recno FROM plants WHERE plantno = 101").toLongLong();
    OneLineEdits e = Adding::bloodgood(QStringLiteral("Red"));
    e.group = QStringLiteral("SHRUB");
    e.speciesRecno = fx.value("SELECT recno FROM specdata WHERE genuscd = 10 AND speciescd = 2").toLongLong();
    e.speciesNotes = QStringLiteral("Shade lovers");
    SizeBlock sizes(fx.s().uomsystem);
    sizes.load({});
    sizes.leaveFrom(SizeGroup::Height, 40);
    // A failed save keeps the edit, so the next save writes it.
    const int writes = test::failAtEachStep(
        fx, {"plants", "specdata"}, [&] { saveOneLine(fx.s(), fx.prompter, recno, e, sizes); },
        [&] { EXPECT_TRUE(sizes.anyChanged()); });
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(fx.field(101, "height1"), "400");
    EXPECT_FALSE(sizes.anyChanged());
}

TEST(OneLinePhotos, DiskPhotosAndTheOneShownFirst)
{
    Adding fx;
    auto photo = [&](qint64 picno, const char* kind, bool main) {
        fx.add("picheads", {{"picno", picno}, {"oleflag", kind}, {"picfname", "p"}, {"picftype", "jpg"}});
        fx.add("plantpic", {{"plantno", 101}, {"picno", picno}, {"mainpic", main}});
    };
    EXPECT_EQ(diskPhotos(fx.db(), 101).current, 0);
    photo(7, "L", false);
    photo(3, "W", true);
    photo(5, "L", false);
    DiskPhotos d = diskPhotos(fx.db(), 101);
    EXPECT_EQ(d.picnos, QVector<qint64>({5, 7}));
    EXPECT_EQ(d.current, 2) << "none of the disk photos is main: the last";
    photo(6, "L", true);
    d = diskPhotos(fx.db(), 101);
    EXPECT_EQ(d.picnos, QVector<qint64>({5, 6, 7}));
    EXPECT_EQ(d.current, 2);
}

} // namespace
} // namespace mb::profile
