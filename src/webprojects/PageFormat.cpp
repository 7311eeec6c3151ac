/*
 * Builds the HTML page of one photo by appending to a single string and converts it to bytes at
 * the end. The caller makes the grid with thumbnailGrid first and hands it to composePage inside
 * PageValues, together with a description that is already HTML; those two go in unchanged. Other
 * stored texts pass through escapeHtml, own file names through fileAttr, and link addresses
 * through safeAddress, which decides between a link and its bare content. encodeLatin1 runs last
 * over the finished page, so the bytes match the character set that the head declares. Nothing is
 * kept between calls.
 */
#include "webprojects/PageFormat.h"

#include "platform/links/Links.h"

#include <QStringList>
#include <QUrl>

namespace mb::webprojects {

namespace {

QString num(qint64 n)
{
    return QString::number(n);
}

// Adds the quotes and nothing else, so the value has to be escaped already; a quote mark inside it
// would end the attribute.
QString quoted(const QString& value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

// An own file of the site, quoted for an attribute.
QString fileAttr(const QString& fileName)
{
    return quoted(escapeHtml(fileAddress(fileName)));
}

// "<A HREF="address">text</A>" of the heading and the navigation row.
QString plainLink(const QString& address, const QString& text)
{
    const SafeAddress a = safeAddress(address);
    if (!a.allowed)
        return escapeHtml(text);
    return QStringLiteral("<A HREF=") + quoted(escapeHtml(a.href)) + QLatin1Char('>') + escapeHtml(text) +
           QStringLiteral("</A>");
}

// Tells whether an address without a scheme names a file at or below the page's own folder. A
// leading slash would start at the site root or name another host, and browsers read a backslash
// as a slash, so both are turned down before parsing.
bool relativeInside(const QString& address)
{
    if (address.isEmpty() || address.startsWith(QLatin1Char('/')) || address.contains(QLatin1Char('\\')))
        return false;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || !url.isRelative() || !url.host().isEmpty())
        return false;
    // path() gives the decoded path, so a parent step written as %2e%2e is found as well as a
    // plain one. A step up counts even where a later segment leads back down.
    const QStringList segments = url.path().split(QLatin1Char('/'));
    for (const QString& seg : segments)
        if (seg == QLatin1String(".."))
            return false;
    return !url.path().isEmpty();
}

} // namespace

// Each character is handled once, so an ampersand that the function writes is not escaped again.
// Text that is already escaped would be, so a value must pass through here only once. Apostrophes
// stay as they are, which is why attribute values have to stand in double quotes.
QString escapeHtml(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Slashes are encoded too, so the name stays one path segment, and characters outside ASCII are
// written from their UTF-8 bytes. "a b.html" becomes "a%20b.html".
QString fileAddress(const QString& fileName)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

SafeAddress safeAddress(const QString& address)
{
    const QString a = address.trimmed();
    if (a.isEmpty())
        return {true, {}};
    // A colon marks a scheme only when it is not the first character and comes before any slash.
    // In pics/a:b.html the slash comes first, so it counts as a path.
    const bool hasScheme =
        a.indexOf(QLatin1Char(':')) > 0 &&
        (a.indexOf(QLatin1Char('/')) < 0 || a.indexOf(QLatin1Char(':')) < a.indexOf(QLatin1Char('/')));
    if (!hasScheme && !a.startsWith(QLatin1String("www."), Qt::CaseInsensitive) && relativeInside(a))
        return {true, QUrl(a, QUrl::StrictMode).toString(QUrl::FullyEncoded)};
    const QUrl url = linkUrl(a);
    if (!url.isValid() || !linkRefusal(url).isEmpty())
        return {};
    return {true, url.toString(QUrl::FullyEncoded)};
}

QString linkElement(const QString& address, const QString& text, bool* refused)
{
    const SafeAddress a = safeAddress(address);
    if (!a.allowed) {
        // The flag is set but never cleared, so one flag can gather the outcome of several calls;
        // the caller has to start it as false.
        if (refused)
            *refused = true;
        return escapeHtml(text);
    }
    return QStringLiteral("<A HREF=") + quoted(escapeHtml(a.href)) + QStringLiteral(" target= \"_blank\">") +
           escapeHtml(text) + QStringLiteral("</A>");
}

QString thumbnailGrid(const QVector<GridCell>& cells)
{
    QString g = QStringLiteral("<TR>");
    int n = 0;
    for (const GridCell& c : cells) {
        g += QStringLiteral("<TD WIDTH=100><P><TABLE ID=\"TableTN\" WIDTH=\"100%\" BORDER=0 CELLSPACING=0 "
                            "CELLPADDING=0 NOF=TE><TR><TD ALIGN=\"CENTER\"><A HREF=") +
             fileAttr(c.pageFile) + QStringLiteral("><IMG ID= \"Picture") + num(c.seq) +
             QStringLiteral("\" HEIGHT= ") + num(c.height) + QStringLiteral(" WIDTH= ") + num(c.width) +
             QStringLiteral(" SRC=") + fileAttr(c.thumbFile) +
             QStringLiteral(" BORDER=0 ALT=\"\"></A></TD></TR></TABLE></P></TD>");
        if (++n % 3 == 0)
            g += QStringLiteral("</TR><TR>");
    }
    g += QStringLiteral("</TR>");
    // When the count is a multiple of three, the last row opened is empty. Its opening and closing
    // tags have 4 and 5 characters, so 9 are cut. With no cells at all the result is an empty
    // string.
    if (g.endsWith(QLatin1String("<TR></TR>")))
        g.chop(9);
    return g;
}

QByteArray composePage(const PageValues& v)
{
    const QString body = num(kBodyWidth);
    const QString photo = num(kPhotoWidth);
    QString p;
    p.reserve(8192 + v.grid.size() + v.description.size());

    // Head.
    p += QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\"><HTML><HEAD>"
                        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=ISO-8859-1\">"
                        "<META NAME=\"Description\" CONTENT=\"") +
         escapeHtml(v.plantDescPrefix + v.projectTitle + QStringLiteral("; ") + v.bigFile) +
         QStringLiteral("\"><META NAME=\"Generator\" CONTENT=\"") + escapeHtml(v.generator) +
         QStringLiteral("\"><TITLE>") +
         escapeHtml(v.plantTitlePrefix + v.prefix + QLatin1Char('-') + num(v.pageNo) + QLatin1Char('-') +
                    num(v.place) + QLatin1Char('-') + num(v.photoNo)) +
         QStringLiteral("</TITLE><LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"./style_wpg2.css\">"
                        "<STYLE></STYLE></HEAD>");

    // Body and heading.
    p +=
        QStringLiteral(
            "<BODY NOF=\"(MB=(ZeroMargins, 0, 68, 0, 0), L=(HomeLayout, 993, 887))\" STYLE=\"text-align: "
            "left; background-color: rgb(0,0,0); background-image: none;\" TOPMARGIN=0 LEFTMARGIN=0 "
            "MARGINWIDTH=0 MARGINHEIGHT=0><div align=\"center\">"
            "<TABLE ID=\"Table1\" BGCOLOR=\"#000000\" BORDER=0 CELLSPACING=0 CELLPADDING=0 WIDTH=") +
        body + QStringLiteral(" NOF=LY><TR VALIGN=TOP ALIGN=LEFT><TD BGCOLOR=\"#000000\" WIDTH=") + body +
        QStringLiteral(
            " CLASS=\"TextObject\" STYLE=\"margin-top: 2pt; margin-bottom: 2pt;\">"
            "<H1 STYLE=\"margin-top: 2pt; padding-top: 5pt; margin-bottom: 2pt; padding-bottom: 5pt;\">"
            "<SPAN STYLE=\"color: rgb(255,255,153);\">") +
        escapeHtml(v.projectTitle) +
        QStringLiteral("</SPAN><SPAN STYLE=\"color: rgb(255,255,153);\"> &nbsp; &nbsp; &nbsp; &nbsp;  </SPAN>"
                       "<SPAN STYLE=\"color: rgb(255,255,255);\">") +
        plainLink(v.siteUrl, v.siteText) + QStringLiteral("</SPAN> &nbsp; &nbsp; &nbsp; ") +
        plainLink(v.goUrl, v.goText) + QStringLiteral("<BR><SPAN STYLE=\"color: rgb(255,255,204);\">") +
        (v.noPageRow ? QStringLiteral(" &nbsp; &nbsp; &nbsp; ") : escapeHtml(v.pageTitle)) +
        QStringLiteral("</SPAN>  </H1></TD></TR>");

    // The photo column.
    p +=
        QStringLiteral("<TABLE ID=\"Table2\" CELLPADDING=0 CELLSPACING=0 BORDER=0 WIDTH=") + body +
        QStringLiteral(" NOF=LY><TR VALIGN=TOP ALIGN=LEFT><TD>"
                       "<TABLE ID=\"Table3BigPic\" BORDER=0 CELLSPACING=0 CELLPADDING=0 NOF=LY>"
                       "<TR VALIGN=TOP ALIGN=LEFT><TD WIDTH=") +
        photo +
        QStringLiteral("><TABLE ID=\"Table4BigPic\" BORDER=0 BGCOLOR=\"#FFFFFF\" CELLSPACING=3 CELLPADDING=1 "
                       "WIDTH=858><TR>");
    // Both branches open a cell, a link and a paragraph that the append after them closes. The
    // link goes to nextFile even on the last photo, where the right arrow is left out, so nextFile
    // has to be filled there too. A still photo takes its size from the copy; a video has a fixed
    // frame.
    if (!v.video) {
        p += QStringLiteral("<TD BGCOLOR=\"#000000\" WIDTH=") + photo + QStringLiteral(" HEIGHT= ") +
             num(v.copyHeight) + QStringLiteral("><A HREF=") + fileAttr(v.nextFile) +
             QStringLiteral("><P><IMG ID=\"Picture25\" HEIGHT= ") + num(v.copyHeight) +
             QStringLiteral(" WIDTH= ") + num(v.copyWidth) + QStringLiteral(" SRC=") + fileAttr(v.bigFile) +
             QStringLiteral(" VSPACE=0 HSPACE=0 ALIGN=\"TOP\" BORDER=0 ALT=\"\">");
    } else {
        p += QStringLiteral("<TD BGCOLOR=\"#000000\" WIDTH=800 HEIGHT= 600><A HREF=") + fileAttr(v.nextFile) +
             QStringLiteral("><P><div><EMBED SRC=") + fileAttr(v.bigFile) +
             QStringLiteral(" HEIGHT=600 WIDTH=700 allowfullscreen=\"true\"/embed></div>");
    }
    p += QStringLiteral(
        "</P></A></TD></TR></TABLE></TD></TR></TABLE>"
        "<TABLE ID=\"Table5Title\" BORDER=0 BGCOLOR=\"#FFFFFF\" CELLSPACING=3 CELLPADDING=1 WIDTH=858>"
        "<TR><TD WIDTH=32 HEIGHT=35>");
    // Only the arrow is left out for the first photo. Its cell is written either way, so the title
    // keeps its place.
    if (!v.first)
        p += QStringLiteral("<P><A HREF=") + fileAttr(v.prevFile) +
             QStringLiteral(
                 "><IMG ID=\"Picture26\" HEIGHT=32 WIDTH=32 SRC=\"./Arrow2_Left.gif\" VSPACE=0 HSPACE=0 "
                 "ALIGN=\"TOP\" BORDER=0 ALT=\"\"></A></P>");
    p += QStringLiteral("</TD><TD BGCOLOR=\"#FFFFFF\" WIDTH=586><P>") + escapeHtml(v.photoTitle) +
         QStringLiteral("</P></TD><TD WIDTH=32>");
    if (!v.last)
        p += QStringLiteral("<P><A HREF=") + fileAttr(v.nextFile) +
             QStringLiteral(
                 "><IMG ID=\"Picture27\" HEIGHT=32 WIDTH=32 SRC=\"./Arrow2_Right.gif\" VSPACE=0 HSPACE=0 "
                 "ALIGN=\"TOP\" BORDER=0 ALT=\"\"></A></P>");
    p += QStringLiteral(
             "</TD></TR></TABLE>"
             "<TABLE ID=\"Table6Desc\" BORDER=0 BGCOLOR=\"#FFFFFF\" CELLSPACING=3 CELLPADDING=1 WIDTH=858>"
             "<TR VALIGN=TOP ALIGN=LEFT><TD WIDTH=") +
         photo + QStringLiteral(" HEIGHT=35><P>") + v.description +
         QStringLiteral("</P></TD></TR><TR><TD WIDTH=") + photo +
         QStringLiteral("><P>&nbsp;&nbsp; &nbsp; &nbsp; ");
    // These links follow place and count, while the arrows follow first and last. Nothing here
    // compares the two, so the caller has to keep them in agreement. Page 1 of 3 gets only the
    // next link, and 1 of 1 gets neither.
    if (v.place > 1)
        p += QStringLiteral(" &nbsp; &nbsp;  <A HREF= ") + fileAttr(v.prevPageFile) +
             QStringLiteral(">Previous Page</A> &nbsp; &nbsp; ");
    p += QStringLiteral("<B><SPAN STYLE=\"color: rgb(0,0,0);\">Page ") + num(v.place) +
         QStringLiteral(" of ") + num(v.count) + QStringLiteral("</SPAN></B>");
    if (v.place < v.count)
        p += QStringLiteral(" &nbsp; &nbsp;  <A HREF= ") + fileAttr(v.nextPageFile) +
             QStringLiteral(">Next Page</A>");
    p += QStringLiteral("&nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; ") +
         plainLink(v.goUrl, v.goText) + QStringLiteral("</P></TD></TR></TABLE></TD>");

    // The thumbnail column.
    p += QStringLiteral("<TD WIDTH=5 BGCOLOR=\"#000000\"></TD><TD WIDTH=326>"
                        "<TABLE ID=\"TableTN3\" BORDER=0 BGCOLOR=\"#000000\" CELLSPACING=3 CELLPADDING=2 "
                        "WIDTH=\"100%\">") +
         v.grid + QStringLiteral("</TABLE></TD></TR></TABLE></TABLE>");

    // The footer.
    p += QStringLiteral("<BR><TABLE ID=\"Table4VKMicon\" BORDER=0 CELLSPACING=0 CELLPADDING=0 WIDTH= ") +
         body +
         QStringLiteral(" NOF=LY><TR VALIGN=TOP ALIGN=LEFT BGCOLOR=\"#000000\"><TD style=\"width:459\"><P>");
    // The image is built once and used in both outcomes: inside a link when the address is
    // allowed, bare otherwise. An empty address counts as allowed, so it still gives a link.
    const QString banner =
        QStringLiteral("<IMG ID= \"Picture9999\" HEIGHT=60 WIDTH=459 SRC= \"brennock.gif\" "
                       "VSPACE=0 HSPACE=0 ALIGN=\"TOP\" ALIGN=\"LEFT\" BORDER=0 ALT=\"\">");
    const SafeAddress bannerUrl = safeAddress(v.bannerUrl);
    if (bannerUrl.allowed)
        p += QStringLiteral("<A HREF=") + quoted(escapeHtml(bannerUrl.href)) +
             QStringLiteral(" target= \"_blank\">") + banner + QStringLiteral("</A>");
    else
        p += banner;
    const QString creditText = v.bonsai ? QStringLiteral("Tolquin - Software for Bonsai Enthusiasts")
                                        : QStringLiteral("Marrowby Pro - Software for Plants and Gardens");
    const SafeAddress creditUrl = safeAddress(v.creditUrl);
    p += QStringLiteral("</P></TD><TD style=\"width:641\" CLASS=\"TextObject\" STYLE=\"padding-top: 10pt; "
                        "padding-bottom: 10pt;\"><P STYLE=\"text-align: left;\"><SPAN STYLE=\"color: "
                        "rgb(255,255,204);\">This web page was created using:- &nbsp; &nbsp; ");
    if (creditUrl.allowed)
        p += QStringLiteral("<A href= ") + quoted(escapeHtml(creditUrl.href)) +
             QStringLiteral(" target= \"_blank\">") + creditText + QStringLiteral("</A>");
    else
        p += creditText;
    p += QStringLiteral("</SPAN></P></TD></TR></TABLE><BR></DIV></BODY></HTML>");
    // Encoding comes after all escaping, so the ampersands of the numeric references it writes are
    // not escaped in turn.
    return encodeLatin1(p);
}

QByteArray encodeLatin1(const QString& html)
{
    QByteArray out;
    out.reserve(html.size() + 64);
    const char16_t* d = reinterpret_cast<const char16_t*>(html.utf16());
    const qsizetype n = html.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t cp = d[i];
        // A character beyond 16 bits arrives as two halves and must be joined before it is tested
        // or written: D83C DF3F becomes 1F33F. The increment skips the second half so that it is
        // not read again.
        if (QChar::isHighSurrogate(cp) && i + 1 < n && QChar::isLowSurrogate(d[i + 1]))
            cp = QChar::surrogateToUcs4(char16_t(cp), d[++i]);
        // A surrogate still seen here has no partner and stands for no character. Carriage returns
        // are among the dropped controls, so CR LF comes out as LF.
        if ((cp < 0x20 && cp != '\t' && cp != '\n') || (cp >= 0x7F && cp <= 0x9F) || QChar::isSurrogate(cp))
            continue;
        // Up to FF the code point is the ISO-8859-1 byte itself, so E9 becomes one byte. The euro
        // sign, 20AC, lies above it and is written in decimal as 8364.
        if (cp <= 0xFF) {
            out += char(uchar(cp));
            continue;
        }
        out += "&#";
        out += QByteArray::number(quint32(cp));
        out += ';';
    }
    return out;
}

} // namespace mb::webprojects
