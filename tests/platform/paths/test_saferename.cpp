/*
 * Checks that renaming refuses to overwrite, using real files in a temporary folder. Each case
 * creates its files through TempFolder, calls renameNoReplace and compares both the returned
 * outcome and what is then on disk, because a refusal must leave both names as they were. The
 * loops over methods put the method's number in the trace, so a failure tells which one went
 * wrong.
 */
#include "Printing.h"

#include "platform/paths/SafeRename.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace mb::paths;
using mb::test::TempFolder;

namespace {

QByteArray content(const QString& file)
{
    // A file that cannot be opened reads as "<missing>", which keeps an absent file distinct from
    // an empty one in the comparisons.
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

const RenameMethod kMethods[] = {RenameMethod::Best, RenameMethod::NoReplace, RenameMethod::LinkUnlink,
                                 RenameMethod::Reserve};

} // namespace

TEST(SafeRename, RenamesAndNeverOverwritesByEveryMethod)
{
    for (RenameMethod m : kMethods) {
        SCOPED_TRACE(int(m));
        TempFolder tmp;
        // a and b differ only by the space before the dot, and c is a path with no file yet, so it
        // is the free target.
        const QString a = tmp.write("IMG_0001 .jpg", "photo");
        const QString b = tmp.write("IMG_0001.jpg", "other");
        const QString c = tmp.file("IMG_0002.jpg");

        const RenameResult refused = renameNoReplace(a, b, m);
        EXPECT_EQ(refused.outcome, RenameOutcome::TargetExists);
        EXPECT_EQ(content(a), "photo");
        EXPECT_EQ(content(b), "other");

        const RenameResult done = renameNoReplace(a, c, m);
        EXPECT_TRUE(done.ok()) << done.error;
        EXPECT_FALSE(QFileInfo::exists(a));
        EXPECT_EQ(content(c), "photo");

        // The rename above moved a to c, so a is now a missing source; this check depends on that
        // order.
        EXPECT_EQ(renameNoReplace(a, tmp.file("x.jpg"), m).outcome, RenameOutcome::SourceMissing);
        EXPECT_FALSE(QFileInfo::exists(tmp.file("x.jpg")));
    }
}

TEST(SafeRename, LetterCaseAloneAndSecondLinks)
{
    TempFolder tmp;
    const QString a = tmp.write("img_0001.jpg", "photo");
    // This needs a file system that tells letter case apart, or the old spelling would still be
    // found afterwards.
    EXPECT_TRUE(renameNoReplace(a, tmp.file("IMG_0001.JPG")).ok());
    EXPECT_EQ(content(tmp.file("IMG_0001.JPG")), "photo");
    EXPECT_FALSE(QFileInfo::exists(a));

    // Two files that differ only in case are two files here.
    const QString lower = tmp.write("a.jpg", "lower");
    const QString upper = tmp.write("A.JPG", "upper");
    EXPECT_EQ(renameNoReplace(lower, upper).outcome, RenameOutcome::TargetExists);
    EXPECT_EQ(content(upper), "upper");

    // A second name of the same file is still another name: renaming onto it
    // would silently keep both, so it is refused.
    const QString first = tmp.write("first.jpg", "one");
    const QString second = tmp.file("second.jpg");
    ASSERT_EQ(::link(QFile::encodeName(first).constData(), QFile::encodeName(second).constData()), 0);
    EXPECT_EQ(renameNoReplace(first, second).outcome, RenameOutcome::TargetExists);
    EXPECT_TRUE(QFileInfo::exists(first));
}

TEST(SafeRename, FoldersAndRefusals)
{
    // A folder cannot be hard-linked, so that method alone does not apply to one.
    for (RenameMethod m : {RenameMethod::Best, RenameMethod::NoReplace, RenameMethod::Reserve}) {
        SCOPED_TRACE(int(m));
        TempFolder tmp;
        tmp.write("old/a.jpg", "x");
        tmp.mkdir("taken");
        // A plain POSIX rename() would replace an empty folder, so "taken" is left empty on
        // purpose.
        EXPECT_EQ(renameNoReplace(tmp.file("old"), tmp.file("taken"), m).outcome, RenameOutcome::TargetExists)
            << "an empty folder is not replaced either";
        EXPECT_TRUE(renameNoReplace(tmp.file("old"), tmp.file("new"), m).ok());
        EXPECT_EQ(content(tmp.file("new/a.jpg")), "x");

        // A folder that does not exist is a failure that leaves nothing behind.
        const RenameResult r = renameNoReplace(tmp.file("new/a.jpg"), tmp.file("nofolder/a.jpg"), m);
        EXPECT_EQ(r.outcome, RenameOutcome::Failed);
        EXPECT_NE(r.error, 0);
        EXPECT_EQ(content(tmp.file("new/a.jpg")), "x");
    }
}
