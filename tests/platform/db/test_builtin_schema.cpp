/*
 * Checks the built-in table layouts in two ways: by asking the registry for tables by name, and by
 * letting Database create both files from it. The name lists are written out by hand, so a table
 * dropped from the registry or moved between the program and the user folder shows up here.
 */
#include "platform/db/Database.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace mb::db;

// Every table the system reads or writes has a layout, in the folder it lives in.
TEST(BuiltinSchema, HasEveryTableOfTheSystemWhereItLives)
{
    const auto& reg = SchemaRegistry::builtin();
    // These tables live in the program folder and those of the second list in the user folder. A
    // new table has to be added to one of the lists for its place to be checked.
    const char* program[] = {
        "errfile",  "proglog",  "nodefile", "formlist", "predicts", "formposn", "mycolors",
        "captions", "language", "flags",    "messages", "balloons", "tutorial", "surfbord",
        "syspaths", "parametr", "clipbord", "dblist",   "dbhist",   "mydisks",  "players",
        "uglinks",  "userpref", "dbflog",   "sebits",
    };
    const char* user[] = {
        "grconfig", "plantgrp", "ssptypes", "phototyp", "tasks",    "taskheds",   "taskdats", "tasktodo",
        "taskbtch", "settings", "sprevens", "sprees",   "plants",   "gendata",    "specdata", "families",
        "genstru",  "synonyms", "conds",    "condclas", "prefs",    "plprefs",    "careplan", "gnareas",
        "gardens",  "gardener", "reviews",  "revucds",  "catalogs", "conddata",   "cultdata", "articles",
        "artsourc", "specimen", "batches",  "spechist", "styles",   "specstyl",   "spevents", "potfills",
        "origins",  "picheads", "gardpics", "paths",    "photogrs", "locatns",    "wpfoldrs", "photoset",
        "artap1",   "plantpic", "wsgapics", "wsplpics", "picdets",  "keepthumbs", "labldata", "labelcds",
        "wpheds",   "wpagdets", "wpdets",   "wpurls",   "cultures", "contlist",   "pots",     "pottypes",
        "multipot", "potpics",  "artpindx", "artap2",   "artcats",  "arttops",    "revudivs",
    };
    for (const char* t : program) {
        const TableDef* d = reg.table(t);
        ASSERT_NE(d, nullptr) << t;
        EXPECT_EQ(d->location, Location::Program) << t;
        EXPECT_FALSE(d->fields.isEmpty()) << t;
    }
    for (const char* t : user) {
        const TableDef* d = reg.table(t);
        ASSERT_NE(d, nullptr) << t;
        EXPECT_EQ(d->location, Location::User) << t;
        EXPECT_FALSE(d->fields.isEmpty()) << t;
    }
    for (const char* t : {"ssptypes", "pottypes", "potfills", "potpics"})
        EXPECT_TRUE(reg.table(t)->optional) << t << " came with a later generation of the database";
    EXPECT_NE(reg.table("plants")->index("subspecies"), nullptr);
    const TableDef* pics = reg.table("picheads");
    ASSERT_GE(pics->fields.size(), 4);
    bool strpicFromFourth = false;
    // Index 3 is the fourth field: strpic must come after the first three. The size check above
    // ends the test early when there are fewer than four.
    for (int i = 3; i < pics->fields.size(); ++i)
        strpicFromFourth |= pics->fields[i].name == "strpic";
    EXPECT_TRUE(strpicFromFourth);
}

TEST(BuiltinSchema, EveryLayoutBuildsInSQLite)
{
    mb::test::TempFolder tmp;
    auto user = Database::open(tmp.file("marrowby.sqlite"), Location::User, {.create = true});
    auto program = Database::open(tmp.file("system.sqlite"), Location::Program, {.create = true});
    // No registry is passed to open, so it builds from the built-in one. The check walks the
    // registry itself and so also covers tables that the lists above do not name.
    for (const TableDef* t : SchemaRegistry::builtin().tables(Location::User))
        EXPECT_TRUE(user->tableExists(t->name)) << t->name.toStdString();
    for (const TableDef* t : SchemaRegistry::builtin().tables(Location::Program))
        EXPECT_TRUE(program->tableExists(t->name)) << t->name.toStdString();
}
