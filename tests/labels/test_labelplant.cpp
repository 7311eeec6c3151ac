/*
 * Checks the text a label starts with and the writing of single plant fields, on an opened test
 * database. readLabelPlant fetches the plant, and defaultLabelText builds the label from it
 * together with the session's type names, hemisphere and database version. savePlantText then has
 * to bring the database row and the session's copy to the same value, or refuse on a read-only
 * database.
 */
#include "labels/LabelPlant.h"

#include "plantdata/Fixture.h"
#include "platform/db/Database.h"
#include "support/TestPrompter.h"

#include <gtest/gtest.h>

namespace mb::labels {
namespace {

using test::OpenedFolders;

struct PlantLabel : ::testing::Test {
    OpenedFolders f;
    test::TestPrompter prompter;

    PlantLabel()
    {
        f.open();
        // Plants store the type's code and the label shows its name: SHR becomes "Shrub".
        f.s.grps = {{QStringLiteral("Shrub"), QStringLiteral("SHR"), {}},
                    {QStringLiteral("Climber"), QStringLiteral("CLM"), {}}};
    }
    qint64 plant(qint64 plantno, const QVariantMap& values)
    {
        QVariantMap row = values;
        row.insert(QStringLiteral("plantno"), plantno);
        return f.add(QStringLiteral("plants"), row);
    }
    // The full name passed in is the same for every plant, so a label without "Rosa canina" shows
    // that the name was left out. "(none)" tells a missing plant from an empty label.
    QString label(qint64 plantno)
    {
        const auto p = readLabelPlant(f.s, plantno);
        return p ? defaultLabelText(f.s, *p, QStringLiteral("Rosa canina")) : QStringLiteral("(none)");
    }
};

TEST_F(PlantLabel, TheDefaultLabelFollowsTheOneRule)
{
    // The southern case moves the months by six and wraps after December: 5 becomes 11, November,
    // and 7 becomes 13 - 12 = 1, January. The stored sizes 300 and 450 come out as 30 and 45 cm,
    // but a stored height text takes their place. Without a genus the trimmed common name replaces
    // the full name.
    const struct {
        const char* what;
        QVariantMap fields;
        QString hemisphere;
        int dbversion;
        QString text;
    } cases[] = {
        {"common name without genus", {{"comname", "  Lavender "}}, "N", 6, "Lavender"},
        {"colour and the type's name",
         {{"genus", "Rosa"}, {"colour", " Pink "}, {"group", "SHR"}},
         "N",
         6,
         "Rosa canina\rColour:- Pink\rShrub"},
        {"a type code no type has", {{"genus", "Rosa"}, {"group", "ZZZ"}}, "N", 6, "Rosa canina"},
        {"months 5 to 5",
         {{"genus", "Rosa"}, {"flowerfrom", 5}, {"flowerto", 5}},
         "N",
         6,
         "Rosa canina\rFlowering Time: May"},
        {"southern months shifted",
         {{"genus", "Rosa"}, {"flowerfrom", 5}, {"flowerto", 7}},
         "S",
         6,
         "Rosa canina\rFlowering Time: November to January"},
        {"one month alone", {{"genus", "Rosa"}, {"flowerfrom", 5}}, "N", 6, "Rosa canina"},
        {"spread alone", {{"genus", "Rosa"}, {"spreadtxt", " 1m "}}, "N", 6, "Rosa canina\r  Spread: 1m"},
        {"stored height text over sizes",
         {{"genus", "Rosa"},
          {"heighttxt", " about 2m "},
          {"height1", 300},
          {"height2", 450},
          {"heightuom", "DC"}},
         "N",
         6,
         "Rosa canina\rHeight: about 2m"},
        {"sizes in the user's units",
         {{"genus", "Rosa"}, {"height1", 300}, {"height2", 450}, {"heightuom", "DC"}, {"flowertxt", "5cm"}},
         "N",
         6,
         "Rosa canina\rHeight: 30-45cm  Flower Size: 5cm"},
        {"an older database keeps no size texts",
         {{"genus", "Rosa"}, {"heighttxt", "2m"}},
         "N",
         2,
         "Rosa canina"},
    };
    qint64 plantno = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        f.s.hemisphere = c.hemisphere;
        f.s.dbversion = c.dbversion;
        // A new number for each case keeps the rows of earlier cases out of its lookup.
        plant(++plantno, c.fields);
        EXPECT_EQ(label(plantno), c.text);
    }
    EXPECT_FALSE(readLabelPlant(f.s, 999));
}

TEST_F(PlantLabel, APickerWritesItsFieldAndTheSessionVariableButNotOnAReadOnlyDatabase)
{
    const qint64 recno = plant(7, {{"genus", "Rosa"}, {"comname", "Rose"}});
    f.s.setPlant(QStringLiteral("plantno"), 7);
    const struct {
        PlantText field;
        const char* name;
    } cases[] = {{PlantText::LabelData, "labeldata"},
                 {PlantText::CommonName, "comname"},
                 {PlantText::Colour, "colour"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A column name cannot be bound as a parameter, so it is put into the text, while the
        // record number is bound.
        const QString sql =
            QStringLiteral("SELECT %1 FROM plants WHERE recno = ?").arg(QLatin1String(c.name));
        f.s.VQreadonly = true;
        prompter.expectMessage("READ ONLY");
        EXPECT_FALSE(savePlantText(f.s, prompter, 7, c.field, QStringLiteral("new")));
        // The refusal has to leave the column untouched, not just return false.
        EXPECT_NE(f.db().scalar(sql, {recno}).toString(), "new");
        f.s.VQreadonly = false;
        EXPECT_TRUE(savePlantText(f.s, prompter, 7, c.field, QStringLiteral("new\rtext")));
        EXPECT_EQ(f.db().scalar(sql, {recno}).toString(), "new\rtext");
        EXPECT_EQ(f.s.plant(QString::fromLatin1(c.name)).toString(), "new\rtext");
    }
    // The database is writable again after the loop, so this false comes from the missing plant 8,
    // and no message is expected for it.
    EXPECT_FALSE(savePlantText(f.s, prompter, 8, PlantText::Colour, QStringLiteral("x"))) << "no such plant";
}

} // namespace
} // namespace mb::labels
