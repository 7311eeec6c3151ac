/*
 * Checks three guards on file names, from the plainest to the one that looks at the disk. The
 * first judges a single name, the second joins a relative name to a folder by its text alone, and
 * the third follows symbolic links in a temporary folder to see where a path really ends.
 */
#include "Printing.h"

#include "platform/paths/Confine.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace mb::paths;
using mb::test::TempFolder;

TEST(Confine, PlainNames)
{
    // Dots are refused only as the whole names "." and "..", so "..." and ".hidden" pass.
    for (const char* good : {"a.jpg", "IMG 0001 .jpg", "...", ".hidden"})
        EXPECT_TRUE(isPlainName(good)) << good;
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "/"})
        EXPECT_FALSE(isPlainName(bad)) << bad;
    // Built from pieces because a plain literal would end at the zero character and be tested as
    // "a", a good name.
    EXPECT_FALSE(isPlainName(QString("a") + QChar(0) + "b"));
}

TEST(Confine, RelativeNamesStayInTheirFolder)
{
    // Dot segments are refused rather than resolved: "2019/.." would still lie within /srv/photos,
    // yet it gives nothing. Backslashes separate like slashes, and doubled separators count as
    // one.
    const struct {
        const char* relative;
        const char* path; // "" when refused
    } cases[] = {
        {"a.jpg", "/srv/photos/a.jpg"},
        {"2019/a.jpg", "/srv/photos/2019/a.jpg"},
        {"2019\\a.jpg", "/srv/photos/2019/a.jpg"},
        {"2019//a.jpg", "/srv/photos/2019/a.jpg"},
        {"../a.jpg", ""},
        {"2019/../../a.jpg", ""},
        {"..\\..\\etc\\passwd", ""},
        {"2019/..", ""},
        {"./a.jpg", ""},
        {"/etc/passwd", ""},
        {"\\\\server\\share\\a.jpg", ""},
        {"C:\\a.jpg", ""},
        {"C:a.jpg", ""},
        {"", ""},
        {"/", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(confinedPath("/srv/photos", c.relative), c.path) << c.relative;
    EXPECT_EQ(confinedPath("/srv/photos/", "a.jpg"), "/srv/photos/a.jpg");
    EXPECT_EQ(confinedPath("", "a.jpg"), "");
}

TEST(Confine, LinksOutOfTheFolderAreCaught)
{
    TempFolder tmp;
    const QString folder = tmp.mkdir("photos");
    tmp.mkdir("outside");
    tmp.write("photos/a.jpg", "x");
    ::symlink("../outside", QFile::encodeName(tmp.file("photos/out")).constData());
    ::symlink("2019", QFile::encodeName(tmp.file("photos/in")).constData());
    // Made after the link "in" that names it; a symbolic link stores just text, so its target may
    // come later.
    tmp.mkdir("photos/2019");
    ::symlink("/nonexistent/x", QFile::encodeName(tmp.file("photos/dangling")).constData());

    // The same missing b.jpg is inside through "in" and outside through "out", so the link's
    // target decides. "photos2" shares the folder's first letters but is another folder.
    const struct {
        QString path;
        bool inside;
    } cases[] = {
        {folder + "/a.jpg", true},
        {folder + "/new.jpg", true}, // not made yet
        {folder + "/2019/new/b.jpg", true},
        {folder, true},
        {folder + "/in/b.jpg", true},
        {folder + "/out/b.jpg", false},
        {folder + "/../outside/b.jpg", false},
        {folder + "/dangling", false},
        {tmp.file("photos2/a.jpg"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(staysInside(folder, c.path), c.inside) << c.path.toStdString();
}
