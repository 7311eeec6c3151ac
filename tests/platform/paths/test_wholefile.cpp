#include "Printing.h"

#include "platform/paths/WholeFile.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace mb::paths;
using mb::test::TempFolder;

namespace {

QByteArray content(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

TEST(WholeFile, TemporaryNamesAreOnesNoPersonGives)
{
    const struct {
        const char* name;
        const char* owner;
    } cases[] = {
        {".index.html.mb-AbC123", "index.html"},
        {".marrowby.sqlite.mb-x9Y8z7", "marrowby.sqlite"},
        {".marrowby.sqlite.mb-x9Y8z7-journal", "marrowby.sqlite"},
        {"index.html.backup", ""},
        {"index.html.orig01", ""},
        {"index.html.AbC123", ""},
        {"index.html.mb-AbC123", ""},
        {".index.html.AbC123", ""},
        {".index.html.mb-AbC12", ""},
        {".index.html.mb-AbC1234", ""},
        {".index.html.mb-Ab-123", ""},
        {".index.html.mb-AbC123.bak", ""},
        {"..mb-AbC123", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(temporaryOwner(QString::fromUtf8(c.name)), QString::fromUtf8(c.owner)) << c.name;

    TempFolder tmp;
    const QString made = makeTemporaryBeside(tmp.file("index.html"));
    EXPECT_EQ(QFileInfo(made).absolutePath(), QFileInfo(tmp.path()).absoluteFilePath());
    EXPECT_EQ(temporaryOwner(QFileInfo(made).fileName()), "index.html");
    EXPECT_EQ(content(made), "");
    QString why;
    EXPECT_EQ(makeTemporaryBeside(tmp.file("no/such/index.html"), &why), "");
    EXPECT_FALSE(why.isEmpty());
}

// A file is written whole over its name: a link there is replaced and what
// it led to is left as it was; a write that is not committed changes
// nothing and leaves no temporary.
TEST(WholeFile, ReplacesTheNameNeverWritesThroughALinkAndLeavesNothingBehind)
{
    TempFolder tmp;
    const QString outside = tmp.write("outside/page.html", "the gardener's own");
    const QString site = tmp.mkdir("site");
    ASSERT_TRUE(QFile::link(outside, site + "/index.html"));
    const QString kept = tmp.write("site/style.css", "old");
    ASSERT_EQ(::chmod(QFile::encodeName(kept).constData(), 0640), 0);

    EXPECT_TRUE(writeWhole(site + "/index.html", "the page"));
    EXPECT_FALSE(QFileInfo(site + "/index.html").isSymLink());
    EXPECT_EQ(content(site + "/index.html"), "the page");
    EXPECT_EQ(content(outside), "the gardener's own");

    EXPECT_TRUE(writeWhole(kept, "new"));
    EXPECT_EQ(content(kept), "new");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "who may read it stays";

    {
        WholeFile half(kept);
        ASSERT_TRUE(half.open());
        ASSERT_TRUE(half.write("half"));
        EXPECT_EQ(entriesOf(site).size(), 3u) << "the temporary beside it";
    }
    EXPECT_EQ(content(kept), "new");
    EXPECT_EQ(entriesOf(site), (QStringList{"index.html", "style.css"}));

    QString why;
    EXPECT_FALSE(writeWhole(tmp.file("no/such/page.html"), "x", &why));
    EXPECT_FALSE(why.isEmpty());
}
