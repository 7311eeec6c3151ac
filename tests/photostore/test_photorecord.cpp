/*
 * Checks how fileRecord matches a file to its photo record by folder, whole name and type, and how
 * it reports the same file recorded under another folder.
 */
#include "photostore/PhotoRecord.h"

#include "Support.h"

#include <gtest/gtest.h>

using namespace mb::photostore;
using mb::test::OpenedFolders;

TEST(PhotoRecord, AFilesRecordIsItsFoldersWholeNameAndTypeCaseAside)
{
    OpenedFolders f;
    f.open();
    f.add("picheads", {{"picno", 1}, {"picpathcd", 2}, {"picfname", "ROSE"}, {"picftype", "jpg"}});
    f.add("picheads", {{"picno", 2}, {"picpathcd", 1}, {"picfname", "rosebud"}, {"picftype", "jpg"}});
    EXPECT_EQ(fileRecord(f.db(), 1, "rose", "jpg").recno, 0);
    EXPECT_EQ(fileRecord(f.db(), 1, "rose", "jpg").otherPathcd, 2)
        << "the same name and type in another folder";
    // The match in another folder needs the type in the same letters, while the match in the
    // file's own folder below ignores case and outer blanks.
    EXPECT_EQ(fileRecord(f.db(), 1, "rose", "JPG").otherPathcd, 0) << "another type's case counts here";
    f.add("picheads", {{"picno", 3},
                       {"picpathcd", 1},
                       {"picfname", "Rose"},
                       {"picftype", "JPG"},
                       {"phototitle", "t"},
                       {"photodesc", "d"}});
    const FileRecord r = fileRecord(f.db(), 1, " rose ", "jpg");
    EXPECT_EQ(r.picno, 3);
    EXPECT_EQ(r.title, "t");
    EXPECT_EQ(r.otherPathcd, 0);
}
