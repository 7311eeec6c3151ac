/*
 * Feeds layout texts to the schema registry and checks the tables, fields and indexes it builds
 * from them. A registry can take several texts one after another, and a later one extends the
 * tables already there. A text that breaks the rules ends in an exception whose message gives the
 * source name and the line, then the reason.
 */
#include "platform/db/DbError.h"
#include "platform/db/Schema.h"

#include <gtest/gtest.h>

using namespace mb::db;

TEST(Schema, ParsesFieldsIndexesAndLocations)
{
    SchemaRegistry r;
    r.parse(R"(
# a comment
table plants user
  plantno N 8 0
  genus   C 30   # trailing comment
  height  N 7 2
  notes   M
  agm     L
  index plantno plantno
  index genus upper(genus) plantno
  index livegenus genus deleted recno
table messages program
  code C 30
table ssptypes user optional
  sspcode C 1
)",
            "t.schema");
    // Asked for in upper case though the layout has it in lower case: the case of a table name
    // does not matter.
    const TableDef* p = r.table("PLANTS");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->location, Location::User);
    ASSERT_EQ(p->fields.size(), 5);
    EXPECT_EQ(p->field("height")->decimals, 2);
    // The decimals choose the SQL type: N 7 2 is kept as REAL, N 8 0 as INTEGER.
    EXPECT_EQ(p->field("height")->sqlType(), "REAL");
    EXPECT_EQ(p->field("plantno")->sqlType(), "INTEGER");
    ASSERT_NE(p->index("genus"), nullptr);
    EXPECT_TRUE(p->index("genus")->parts[0].upper);
    EXPECT_FALSE(p->index("genus")->parts[1].upper);
    EXPECT_EQ(r.table("messages")->location, Location::Program);
    EXPECT_TRUE(r.table("ssptypes")->optional);
    EXPECT_EQ(r.tables(Location::Program).size(), 1);
}

TEST(Schema, LaterFilesAddFieldsToATable)
{
    SchemaRegistry r;
    r.parse("table plants user\n plantno N 8 0\n", "a.schema");
    r.parse("table plants user\n plantno N 8 0\n colour C 50\n", "b.schema");
    // plantno comes again with the same type and is not added twice, so colour makes two. The
    // table goes on naming the first file as its source.
    EXPECT_EQ(r.table("plants")->fields.size(), 2);
    EXPECT_EQ(r.table("plants")->source, "a.schema");
}

TEST(Schema, RejectsBadLinesWithTheirPlace)
{
    const struct {
        const char* text;
        const char* expect;
    } cases[] = {
        {"plantno N 8 0", "before any table"},
        {"table plants", "needs a name and a location"},
        {"table plants elsewhere", "location must be"},
        {"table plants user\n genus X 3", "needs a type"},
        {"table plants user\n genus C", "needs a width"},
        {"table plants user\n genus C 3\n index g species", "unknown field species"},
        {"table plants user\n recno N 8", "added by the table layer"},
        {"table plants user\n genus C 3\n genus N 3", "other types"},
        {"table plants user\ntable plants program", "another location"},
    };
    for (const auto& c : cases) {
        // A new registry for each case, so that a table left by a rejected text cannot affect the
        // next.
        SchemaRegistry r;
        try {
            r.parse(QString::fromUtf8(c.text), "bad.schema");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(c.expect)) << e.message().toStdString();
            EXPECT_TRUE(e.message().startsWith("bad.schema line ")) << e.message().toStdString();
        }
    }
}
