#include "plantadd/CommonNamePlant.h"

#include "Fixture.h"
#include "platform/db/DbError.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace mb::plantadd {
namespace {

struct CommonName : ::testing::Test, test::PlantAddFolders {
    CommonName()
    {
        prompter.setFailureHandler([](const QString& f) { ADD_FAILURE() << f.toStdString(); });
        prompter.setMessagesAllowed(false);
        add("plantgrp", {{"group", "PER"}, {"groupname", "Perennial"}});
        start();
    }
    ~CommonName() override { EXPECT_TRUE(prompter.verifyDone()); }

    CommonNameOutcome addNamed(const QString& comname, const QString& colour,
                               const std::optional<QString>& group = QStringLiteral("PER"))
    {
        return addCommonNamePlant(s, prompter, comname, colour, group);
    }

    ScriptedPrompter prompter;
};

TEST_F(CommonName, RowsAndKeys)
{
    const QVariantMap inHand = s.flow().plantFields;
    prompter.expectMessage("Record has been added");
    CommonNameOutcome r = addNamed("Foxglove", "Purple");
    ASSERT_EQ(r.result, CommonNameAdd::Added);
    EXPECT_EQ(r.plantno, 1);
    EXPECT_EQ(r.genuscd, 1);
    EXPECT_EQ(
        all("gendata", "genuscd || ':' || genus || ':' || comname || ':' || familycd || ':' || hybridg"),
        "1:Common Name Plants:Foxglove::");
    EXPECT_EQ(all("specdata",
                  "genuscd || ':' || speciescd || ':' || species || ':' || \"group\" || ':' || height1"),
              "1:1::PER:0");
    EXPECT_EQ(all("plants",
                  "plantno || ':' || genuscd || ':' || speciescd || ':' || genus || ':' || comname || "
                  "':' || colour || ':' || \"group\" || ':' || labeldata || ':' || lastupdate"),
              "1:1:1::Foxglove:Purple:PER::");
    EXPECT_EQ(s.flow().plantFields, inHand) << "the outcome names the plant; the plant in hand stays";

    // A genus row above every plant pushes the next code; each plant has its own row.
    add("gendata", {{"genuscd", 9}, {"genus", "Malus"}});
    prompter.expectMessage("Record has been added");
    r = addNamed("Bluebell", "");
    EXPECT_EQ(r.genuscd, 10);
    EXPECT_EQ(r.plantno, 2);
    EXPECT_EQ(count("gendata"), 3);
}

TEST_F(CommonName, Refusals)
{
    prompter.expectMessage("Record has been added");
    addNamed("Foxglove", "Purple");
    const struct {
        const char* what;
        const char* comname;
        const char* colour;
        std::optional<QString> group;
        const char* message;
        CommonNameAdd result;
    } cases[] = {
        {"another colour", "Foxglove", "White", QString("PER"),
         "A Plant with this Common name already exists", CommonNameAdd::NameTaken},
        {"another case", " FOXGLOVE ", "Purple", QString("PER"),
         "A Plant with this Common name already exists", CommonNameAdd::NameTaken},
        {"no plant type", "Heather", "", std::nullopt, "", CommonNameAdd::NoPlantType},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.result == CommonNameAdd::NoPlantType)
            prompter.expectNotice("Plant Group required");
        else
            prompter.expectMessage(c.message);
        EXPECT_EQ(addNamed(c.comname, c.colour, c.group).result, c.result);
    }
    EXPECT_EQ(count("plants"), 1);
    EXPECT_EQ(count("gendata"), 1);

    s.VQreadonly = true;
    prompter.expectMessage("This database is READ ONLY");
    EXPECT_EQ(addNamed("Heather", "").result, CommonNameAdd::ReadOnly);
}

TEST_F(CommonName, AFailureWritesNothing)
{
    db().exec("CREATE TRIGGER nope BEFORE INSERT ON plants BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(addNamed("Foxglove", ""), db::DbError);
    EXPECT_EQ(count("gendata"), 0);
    EXPECT_EQ(count("specdata"), 0);
}

} // namespace
} // namespace mb::plantadd
