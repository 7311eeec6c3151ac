/*
 * Checks site generation from end to end: it fills a test project's rows with markup and addresses
 * of several schemes, generates the site, and hands the written folder to an external Python
 * checker together with a list of texts. Every row has to be in place before t.generate(), and the
 * texts have to be on disk before the checker starts, because the second process sees nothing but
 * files. The report and the file names are judged here, while the pages are judged by the
 * checker's exit code.
 */
#include "Support.h"

#include <QProcess>
#include <QTemporaryFile>

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::webprojects;

// A site made from hostile rows, read back by a browser-grade parser: no
// element or attribute comes from a stored text, every link is allowed and
// finds its file, and every text shows as it is stored.
TEST(SiteInjection, StoredTextsNeverBecomeMarkup)
{
    test::Site t;
    const QString title = "<script>alert(1)</script> & \"Roses\"";
    const QString pageTitle = "Climbers\" onmouseover=\"x";
    const QString photoTitle = "<img src=x onerror=alert(1)>";
    const QString siteText = "\"><script>alert(5)</script>";
    t.db().exec(
        "UPDATE wpheds SET projtitle = ?, websiteurl = ?, websitetxt = ?, gobackurl = ?, gobacktxt = ?",
        {title, "javascript:alert(4)", siteText, "http://ok.example/?a=1&b=\"2\"", "Back & forth"});
    t.db().exec("UPDATE wpagdets SET pagetitle = ?", {pageTitle});
    t.db().insert("wpurls", {{"projno", t.projno},
                             {"linkref", "<LINKx>"},
                             {"webname", "see <LINKx>"},
                             {"webaddr", "javascript:alert(2)"}});
    t.db().insert("wpurls", {{"projno", t.projno},
                             {"linkref", "<LINKok>"},
                             {"webname", "Nursery <i>"},
                             {"webaddr", "www.nursery.example"}});
    t.db().insert("wpurls", {{"projno", t.projno},
                             {"linkref", "<LINKall>"},
                             {"webname", "Data"},
                             {"webaddr", "data:text/html,<script>alert(3)</script>"},
                             {"beginall", "Y"},
                             {"prefixtxt", "<u>Also</u>"}});
    // The description mixes a real tag, two link references, a line break and a letter outside
    // Latin-1, so one text passes through every conversion.
    t.photo(11, "a b#c&d", 300, 200, "jpg",
            {{"photodesc",
              QString::fromUtf8("A <b>bold</b> claim & <LINKx> and <LINKok> a<BR> break Ōsakazuki")}});
    t.photo(12, "..\\evil", 0, 0);
    t.photo(13, "plain", 300, 200, "jpg", {{"phototitle", photoTitle}});
    t.place(1, 1, 11);
    t.place(1, 2, 12);
    t.place(1, 3, 13);
    const SiteReport r = t.generate();
    // Stops the test here on failure, since the checks below need a finished site.
    ASSERT_EQ(r.end, SiteReport::End::Generated) << r.details().toStdString();
    EXPECT_EQ(r.leftOut.size(), 1);
    for (const char* refused :
         {"javascript:alert(2)", "javascript:alert(4)", "data:text/html,<script>alert(3)</script>"})
        EXPECT_TRUE(r.refusedAddresses.contains(refused)) << refused;
    // The file keeps the space, # and & of the title in its name, so the pages can reach it only
    // through an encoded address.
    EXPECT_TRUE(t.files().contains("a b#c&d-11-650.jpg"));

    QTemporaryFile texts;
    ASSERT_TRUE(texts.open());
    // One expected text per line, as a reader sees it after parsing. The description is split at
    // its <BR>, and each reference is replaced by its webname: <LINKx> gives "see <LINKx>", which
    // is not expanded again.
    for (const QString& text : {title, pageTitle, photoTitle, siteText, QString("Back & forth"),
                                QString("A <b>bold</b> claim & see <LINKx> and Nursery <i> a"),
                                QString::fromUtf8(" break Ōsakazuki"), QString("<u>Also</u> Data")})
        texts.write(text.toUtf8() + '\n');
    texts.flush();
    QProcess check;
    check.start(MB_PYTHON, {MB_PAGE_CHECK, t.site(), texts.fileName()});
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString()
                                   << check.readAllStandardError().toStdString();
}
