/*
 * Checks the writing of whole files through a temporary beside them, and the clearing of run
 * folders left by ended processes. The first tests cover how temporary names are recognised, then
 * what a committed and an abandoned write leave in the folder. The last one fills a folder with
 * names that should go and names that should stay, sweeps it, and compares what is left.
 */
#include "Printing.h"

#include "platform/paths/RunFolders.h"
#include "platform/paths/WholeFile.h"
#include "support/EndedProcess.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace mb::paths;
using mb::test::endedProcess;
using mb::test::TempFolder;

namespace {

QByteArray content(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList entriesOf(const QString& folder)
{
    // Temporaries start with a dot, so hidden entries must be listed for the leftover checks to
    // mean anything. QDir sorts by name by default, which lets the result be compared with a list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

TEST(WholeFile, TemporaryNamesAreOnesNoPersonGives)
{
    // An empty owner means the name is not a temporary's. The accepted form is a dot, the owner,
    // ".mb-" and exactly six letters or digits, so ".index.html.mb-AbC123" gives "index.html",
    // while five or seven characters, or "Ab-123", give nothing. A "-journal" ending is accepted
    // as well, but ".bak" is not.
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
    // A missing folder gives an empty path and a reason, and is not created on the way.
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
    // A mode unlike the common 0644, so the later check can tell a mode carried over from one
    // newly given.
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
        // Nothing commits this write, so leaving the block has to drop the temporary. Until then
        // the folder holds three entries: the page, the style sheet and the temporary.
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

TEST(RunFolders, OnlyTheFoldersOfEndedRunsOfThisUserGo)
{
    TempFolder tmp;
    // The run folder names carry a process id, and the sweep has to tell this ended one from the
    // running test's own.
    const QString dead = QString::number(endedProcess());
    const QString live = QString::number(::getpid());
    const QString elsewhere = tmp.write("elsewhere/keep.txt", "kept");
    const QString in = tmp.mkdir("tmp");
    const QStringList gone{"marrowby-master-" + dead + "-AbC123", "marrowby-master-" + dead + "-x9Y8z7"};
    for (const QString& f : gone)
        QDir().mkpath(in + "/" + f + "/sub");
    // A file inside shows that a folder with contents goes too, not just an empty one.
    tmp.write("tmp/" + gone[0] + "/m.sqlite", "copy");
    // A link inside is removed, never followed.
    ASSERT_TRUE(QFile::link(QFileInfo(elsewhere).absolutePath(), in + "/" + gone[1] + "/sub/out"));

    // Each name misses one condition: the process still runs, the ending has five characters
    // instead of six, the process id is absent, or the prefix is not the one being swept.
    QStringList kept{"marrowby-master-" + live + "-AbC123", // a live run's, this one's
                     "marrowby-master-1-AbC123",            // a live run's
                     "marrowby-master-" + dead + "-AbC12", "marrowby-master-AbC123",
                     "marrowby-readonly-" + dead + "-AbC123"};
    for (const QString& f : kept)
        QDir().mkpath(in + "/" + f);
    tmp.write("tmp/marrowby-master-" + dead + "-QqQqQq", "a file, not a folder of ours");
    ASSERT_TRUE(
        QFile::link(QFileInfo(elsewhere).absolutePath(), in + "/marrowby-master-" + dead + "-LnLnLn"));
    // These two names fit fully, but one is a plain file and the other a link, so the name alone
    // must not decide.
    kept << "marrowby-master-" + dead + "-QqQqQq"
         << "marrowby-master-" + dead + "-LnLnLn";
    const QString others = "marrowby-master-" + dead + "-OtHeRs";
    QDir().mkpath(in + "/" + others);
    // Giving a folder to another user takes root. Without it the folder would belong to this user
    // and rightly be swept, so it is taken away before the sweep.
    if (::getuid() == 0 && ::chown(QFile::encodeName(in + "/" + others).constData(), 65534, 65534) == 0)
        kept << others;
    else
        QDir(in + "/" + others).removeRecursively();

    removeEndedRunFolders(in, "marrowby-master");
    QStringList left = entriesOf(in);
    for (const QString& f : gone)
        EXPECT_FALSE(left.contains(f)) << f.toStdString();
    for (const QString& f : std::as_const(kept))
        EXPECT_TRUE(left.contains(f)) << f.toStdString();
    EXPECT_EQ(content(elsewhere), "kept");

    const auto made = makeRunFolder(in, "marrowby-readonly");
    ASSERT_TRUE(made->isValid());
    EXPECT_TRUE(QRegularExpression("^marrowby-readonly-" + live + "-[A-Za-z0-9]{6}$")
                    .match(QFileInfo(made->path()).fileName())
                    .hasMatch())
        << made->path().toStdString();
    // The earlier sweep left this folder because its prefix differed; making a run folder with
    // that prefix clears it.
    EXPECT_FALSE(entriesOf(in).contains("marrowby-readonly-" + dead + "-AbC123"))
        << "gone as a folder is made";
}
