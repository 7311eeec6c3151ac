/*
 * Pins down how one page is composed and how the helpers beneath it turn stored values into HTML.
 * The page tests start from one shared set of values, change the fields they need and look for
 * exact fragments in the result. The other tests call the helpers directly: the thumbnail grid,
 * escaping, Latin-1 encoding, address filtering and descriptions with link references. Expected
 * strings are compared character by character, so uneven spacing and attribute order in them are
 * part of the check.
 */
#include "webprojects/Descriptions.h"
#include "webprojects/PageFormat.h"

#include "Support.h"

#include <gtest/gtest.h>

using namespace mb;
using namespace mb::webprojects;

namespace {

// Describes a photo in the middle of a page, place 2 of 3 on page 5, so that it has neighbours on
// both sides and first and last are left unset. A change here alters the expected fragments of the
// plain page test and the starting point of the edge test.
PageValues values()
{
    PageValues v;
    v.projectTitle = "My Roses";
    v.siteUrl = "http://www.mygarden.org";
    v.siteText = "Visit our website";
    v.goUrl = "https://example.org/after.html";
    v.goText = "Back home";
    v.prefix = "roses";
    v.pageTitle = "Climbers";
    v.pageNo = 5;
    v.place = 2;
    v.count = 3;
    v.photoNo = 12;
    v.photoTitle = "Albertine";
    v.description = "Pink<BR>scented";
    v.bigFile = "albertine-12-650.jpg";
    v.copyHeight = 567;
    v.copyWidth = 850;
    v.prevFile = "index.html";
    v.nextFile = "Garden-Photos-5-7.html";
    v.prevPageFile = "index.html";
    v.nextPageFile = "Garden-Photos-6-1.html";
    // The cell gives link target, place, height, width and file, in that order: 2, 67, 100 is
    // expected as ID Picture2, HEIGHT= 67, WIDTH= 100.
    v.grid = thumbnailGrid({{"Garden-Photos-5-2.html", 2, 67, 100, "albertine-12-100.jpg"}});
    v.bannerUrl = "https://www.marrowby.org/";
    v.creditUrl = "https://www.marrowby.org/";
    // Character 160 is the no-break space. It lies outside ASCII but within Latin-1, so the test
    // also covers a byte above 127.
    v.generator = QString("Marrowby") + QChar(160) + "Web";
    return v;
}

// Decodes as Latin-1 because the page declares ISO-8859-1: each byte becomes the character of the
// same number. Reading it as UTF-8 would spoil the no-break space in the generator name.
QString page(const PageValues& v)
{
    return QString::fromLatin1(composePage(v));
}

} // namespace

TEST(PageFormat, APlainPageKeepsTheLayoutWithItsValuesQuoted)
{
    const QString p = page(values());
    // Each entry is a contiguous piece of the page, so gaps between entries go unchecked. The
    // title roses-5-2-12 is built from prefix, page number, place and photo number.
    const QStringList fragments{
        QString("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\"><HTML><HEAD><META "
                "HTTP-EQUIV=\"Content-Type\" "
                "CONTENT=\"text/html; charset=ISO-8859-1\"><META NAME=\"Description\" CONTENT=\"My Roses; "
                "albertine-12-650.jpg\"><META NAME=\"Generator\" CONTENT=\"Marrowby") +
            QChar(160) +
            "Web\"><TITLE>roses-5-2-12</TITLE><LINK REL=STYLESHEET TYPE=\"text/css\" "
            "HREF=\"./style_wpg2.css\">"
            "<STYLE></STYLE></HEAD>",
        "<SPAN STYLE=\"color: rgb(255,255,153);\">My Roses</SPAN><SPAN STYLE=\"color: rgb(255,255,153);\"> "
        "&nbsp; "
        "&nbsp; &nbsp; &nbsp;  </SPAN><SPAN STYLE=\"color: rgb(255,255,255);\"><A "
        "HREF=\"http://www.mygarden.org\">"
        "Visit our website</A></SPAN> &nbsp; &nbsp; &nbsp; <A HREF=\"https://example.org/after.html\">Back "
        "home</A>"
        "<BR><SPAN STYLE=\"color: rgb(255,255,204);\">Climbers</SPAN>  </H1></TD></TR>",
        "<TD BGCOLOR=\"#000000\" WIDTH=850 HEIGHT= 567><A HREF=\"Garden-Photos-5-7.html\"><P><IMG "
        "ID=\"Picture25\" "
        "HEIGHT= 567 WIDTH= 850 SRC=\"albertine-12-650.jpg\" VSPACE=0 HSPACE=0 ALIGN=\"TOP\" BORDER=0 "
        "ALT=\"\"></P>"
        "</A></TD></TR></TABLE></TD></TR></TABLE>",
        "<TD WIDTH=32 HEIGHT=35><P><A HREF=\"index.html\"><IMG ID=\"Picture26\" HEIGHT=32 WIDTH=32 "
        "SRC=\"./Arrow2_Left.gif\" VSPACE=0 HSPACE=0 ALIGN=\"TOP\" BORDER=0 ALT=\"\"></A></P></TD><TD "
        "BGCOLOR=\"#FFFFFF\" WIDTH=586><P>Albertine</P></TD><TD WIDTH=32><P><A "
        "HREF=\"Garden-Photos-5-7.html\"><IMG "
        "ID=\"Picture27\"",
        "<TD WIDTH=850 HEIGHT=35><P>Pink<BR>scented</P></TD></TR><TR><TD WIDTH=850><P>&nbsp;&nbsp; &nbsp; "
        "&nbsp;  "
        "&nbsp; &nbsp;  <A HREF= \"index.html\">Previous Page</A> &nbsp; &nbsp; <B><SPAN STYLE=\"color: "
        "rgb(0,0,0);\">Page 2 of 3</SPAN></B> &nbsp; &nbsp;  <A HREF= \"Garden-Photos-6-1.html\">Next "
        "Page</A>&nbsp; "
        "&nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; <A "
        "HREF=\"https://example.org/after.html\">"
        "Back home</A></P></TD></TR></TABLE></TD>",
        "<TD WIDTH=5 BGCOLOR=\"#000000\"></TD><TD WIDTH=326><TABLE ID=\"TableTN3\" BORDER=0 "
        "BGCOLOR=\"#000000\" "
        "CELLSPACING=3 CELLPADDING=2 WIDTH=\"100%\"><TR><TD WIDTH=100><P><TABLE ID=\"TableTN\" "
        "WIDTH=\"100%\" "
        "BORDER=0 CELLSPACING=0 CELLPADDING=0 NOF=TE><TR><TD ALIGN=\"CENTER\"><A "
        "HREF=\"Garden-Photos-5-2.html\">"
        "<IMG ID= \"Picture2\" HEIGHT= 67 WIDTH= 100 SRC=\"albertine-12-100.jpg\" BORDER=0 "
        "ALT=\"\"></A></TD></TR>"
        "</TABLE></P></TD></TR></TABLE></TD></TR></TABLE></TABLE>",
        "<A HREF=\"https://www.marrowby.org/\" target= \"_blank\"><IMG ID= \"Picture9999\" HEIGHT=60 "
        "WIDTH=459 SRC= "
        "\"brennock.gif\" VSPACE=0 HSPACE=0 ALIGN=\"TOP\" ALIGN=\"LEFT\" BORDER=0 ALT=\"\"></A></P></TD>",
        "This web page was created using:- &nbsp; &nbsp; <A href= \"https://www.marrowby.org/\" target= "
        "\"_blank\">"
        "Marrowby Pro - Software for Plants and "
        "Gardens</A></SPAN></P></TD></TR></TABLE><BR></DIV></BODY></HTML>",
    };
    // A missing fragment does not end the loop, so one run reports all that differ.
    for (const QString& f : fragments)
        EXPECT_TRUE(p.contains(f)) << f.toStdString();
    EXPECT_FALSE(p.contains('\n'));
}

TEST(PageFormat, EdgesOfASitePage)
{
    PageValues v = values();
    v.place = 1;
    v.count = 1;
    // A single photo is both first and last, which removes both arrows and both page links. The
    // big picture still links to nextFile, here the index.
    v.first = v.last = true;
    v.nextFile = "index.html";
    // Empty addresses and texts do not drop their links: the page is expected to keep an empty A
    // element in each position.
    v.siteUrl = v.siteText = v.goUrl = v.goText = "";
    v.bonsai = true;
    v.creditUrl = "https://www.tolquin.org/";
    v.noPageRow = true;
    const QString p = page(v);
    EXPECT_FALSE(p.contains("Arrow2_Left.gif"));
    EXPECT_FALSE(p.contains("Arrow2_Right.gif"));
    EXPECT_FALSE(p.contains("Previous Page"));
    EXPECT_FALSE(p.contains("Next Page"));
    EXPECT_TRUE(p.contains("<B><SPAN STYLE=\"color: rgb(0,0,0);\">Page 1 of 1</SPAN></B>"));
    EXPECT_TRUE(p.contains("<A HREF=\"index.html\"><P><IMG ID=\"Picture25\""));
    EXPECT_EQ(p.count("<A HREF=\"\"></A>"), 3); // both heading links and the go-after link of the row
    // pageTitle still holds "Climbers", yet the span that shows it on the plain page is expected
    // to hold only spacing here.
    EXPECT_TRUE(p.contains("<SPAN STYLE=\"color: rgb(255,255,204);\"> &nbsp; &nbsp; &nbsp; </SPAN>"));
    EXPECT_TRUE(p.contains(">Tolquin - Software for Bonsai Enthusiasts</A>"));
    EXPECT_TRUE(p.contains("<A href= \"https://www.tolquin.org/\""));

    // Builds on the edge values above, so the link still leads to index.html. The copy size of 850
    // by 567 is not used for a video: the cell is a fixed 800 by 600.
    v.video = true;
    v.bigFile = "clip.mp4";
    EXPECT_TRUE(page(v).contains(
        "<TD BGCOLOR=\"#000000\" WIDTH=800 HEIGHT= 600><A HREF=\"index.html\"><P><div>"
        "<EMBED SRC=\"clip.mp4\" HEIGHT=600 WIDTH=700 allowfullscreen=\"true\"/embed></div></P>"));
}

TEST(PageFormat, GridsHaveRowsOfThreeAndNoEmptyRow)
{
    // Rows are the photo count divided by three, rounded up. The counts 3 and 6 fill their last
    // row exactly, where a new row could be opened too early. For 4 photos the grid holds 6 <TR>:
    // 4 inside the cells and 2 of its own.
    const struct {
        int photos;
        int rows;
    } cases[] = {{1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}};
    for (const auto& c : cases) {
        QVector<GridCell> cells;
        for (int i = 1; i <= c.photos; ++i)
            cells.append({QString("p%1.html").arg(i), i, 75, 100, "t.jpg"});
        const QString g = thumbnailGrid(cells);
        SCOPED_TRACE(c.photos);
        // Each cell holds a table of one row of its own.
        EXPECT_EQ(g.count("<TR>") - c.photos, c.rows);
        EXPECT_FALSE(g.contains("<TR></TR>"));
        EXPECT_TRUE(g.startsWith("<TR><TD WIDTH=100>"));
        EXPECT_TRUE(g.endsWith("</TD></TR>"));
    }
}

TEST(PageFormat, TextsAreEscapedAndAddressesAllowedOnlyWhenSafe)
{
    // The apostrophe stays as it is; the attributes on these pages are delimited by double quotes.
    EXPECT_EQ(escapeHtml("a<b>&\"c'"), "a&lt;b&gt;&amp;&quot;c'");
    // An unencoded # would end the path and start a fragment, so the browser would ask for a file
    // named "a b".
    EXPECT_EQ(fileAddress("a b#c&d-3-650.jpg"), "a%20b%23c%26d-3-650.jpg");
    // Characters up to 255 become one byte (é is E9), higher ones a decimal reference (Ō is 332).
    // The control character 1 is dropped, while the line feed stays.
    EXPECT_EQ(encodeLatin1(QString::fromUtf8("Ōsakazuki é\x01\n")), QByteArray("&#332;sakazuki \xe9\n"));
    // In a QString the rose is two surrogate code units, which must be joined into one reference,
    // not written as two.
    EXPECT_EQ(encodeLatin1(QString::fromUtf8("🌹")), QByteArray("&#127801;"));

    const struct {
        const char* address;
        bool allowed;
        const char* href;
    } cases[] = {
        {"http://www.example.org", true, "http://www.example.org"},
        {"https://example.org/a?b=1&c=2", true, "https://example.org/a?b=1&c=2"},
        {"www.example.org", true, "http://www.example.org"},
        {"mailto:anne@example.org", true, "mailto:anne@example.org"},
        {"Garden-Photos-2-1.html", true, "Garden-Photos-2-1.html"},
        {"", true, ""},
        {"javascript:alert(1)", false, ""},
        {"JaVaScRiPt:alert(1)", false, ""},
        {"data:text/html,<script>x</script>", false, ""},
        {"file:///etc/passwd", false, ""},
        {"../outside.html", false, ""},
        {"/etc/passwd", false, ""},
        {"..\\up.html", false, ""},
        {"//evil.example/x", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const SafeAddress a = safeAddress(c.address);
        EXPECT_EQ(a.allowed, c.allowed);
        // For a refused address only the flag is checked; the third column of those rows is not
        // compared.
        if (c.allowed) {
            EXPECT_EQ(a.href, c.href);
        }
    }
    bool refused = false;
    // A refused address leaves the escaped text without any link, and the flag, false beforehand,
    // is set.
    EXPECT_EQ(linkElement("javascript:x()", "<b>Click</b>", &refused), "&lt;b&gt;Click&lt;/b&gt;");
    EXPECT_TRUE(refused);
    EXPECT_EQ(linkElement("www.a.org", "A & B"),
              "<A HREF=\"http://www.a.org\" target= \"_blank\">A &amp; B</A>");
}

TEST(PageFormat, DescriptionsShowTheirTextAndTheProjectsLinks)
{
    const QHash<QString, NamedLink> links{
        {"<LINK1>", {"Our nursery", "https://nursery.example"}},
        {"<LINKloop>", {"see <LINKloop> again", "https://loop.example"}},
        {"<LINKbad>", {"bad", "javascript:alert(1)"}},
    };
    // Returns a pointer into links, so the table must outlive each descriptionHtml call that uses
    // the lookup and must not change meanwhile. The return type is spelled out because nullptr and
    // the pointer would not deduce to one type.
    const LinkLookup lookup = [&](const QString& ref) -> const NamedLink* {
        const auto it = links.constFind(ref);
        return it == links.cend() ? nullptr : &it.value();
    };
    const QString nursery = "<A HREF=\"https://nursery.example\" target= \"_blank\">Our nursery</A>";
    // Carriage returns and the forms of <br> become <BR>; other tags are shown as text. A
    // reference becomes a link at its first occurrence only, and a link's own text is not searched
    // again, so <LINKloop> ends after one step. Unknown, unclosed or lower-case references stay as
    // text, and in the <link1> row the <LINK1> after it does too.
    const struct {
        const char* stored;
        const char* date;
        QString html;
    } cases[] = {
        {"Pink\rscented", "", "Pink<BR>scented"},
        {"one<br>two<BR/>three", "", "one<BR>two<BR>three"},
        {"<b>bold</b> & <script>x</script>", "",
         "&lt;b&gt;bold&lt;/b&gt; &amp; &lt;script&gt;x&lt;/script&gt;"},
        {"Buy at <LINK1> now", "", "Buy at " + nursery + " now"},
        {"<link1> twice <LINK1>", "", "&lt;link1&gt; twice &lt;LINK1&gt;"},
        {"<LINK1> then <LINKnone> then <LINK1>", "", nursery + " then &lt;LINKnone&gt; then &lt;LINK1&gt;"},
        {"<LINKloop>!", "",
         "<A HREF=\"https://loop.example\" target= \"_blank\">see &lt;LINKloop&gt; again</A>!"},
        {"<LINKbad>", "", "bad"},
        {"<LINK1", "", "&lt;LINK1"},
        {"Taken", "03/05/2024", "Date taken:- 03/05/2024<BR>Taken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(descriptionHtml(c.stored, c.date, lookup, {}), c.html);
    }
    // The list is optional, as the calls above leave it out. It receives the address as stored,
    // which lets the site report name it.
    QStringList refused;
    descriptionHtml("<LINKbad>", {}, lookup, {}, &refused);
    EXPECT_EQ(refused, QStringList{"javascript:alert(1)"});

    // Links of every description: the befores, then the afters, around the text.
    const QVector<EveryLink> every{{"Visit", "Shop", "https://shop.example", true, false},
                                   {"", "Club", "https://club.example", false, true}};
    // The prefix "Visit" stands before the link, outside the A element, followed by a space; the
    // empty prefix adds nothing. A <BR> parts each link from the text.
    EXPECT_EQ(descriptionHtml("Text", {}, lookup, every),
              "Visit <A HREF=\"https://shop.example\" target= \"_blank\">Shop</A><BR>Text<BR>"
              "<A HREF=\"https://club.example\" target= \"_blank\">Club</A>");
}
