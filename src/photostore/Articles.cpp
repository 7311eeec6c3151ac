/*
 * Builds the text lines that list the articles of a plant, then those of its genus. fillARTS runs
 * the same column list twice with a different closing condition, and articleText turns each row
 * into a line. The column order binds them together: articleText reads columns 0 to 5, while
 * fillARTS takes the article's record number from column 6 and the link's genus from column 7.
 */
#include "photostore/Articles.h"

#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

namespace mb::photostore {

namespace {

constexpr int kTitleWidth = 60; // articles.artde

PickRow line(const QString& text, qint64 recno = 0)
{
    return {text, recno, {0}};
}

// Short titles are padded to 60 characters so that what follows lines up; a longer one is not cut.
// A magazine of issue year 1998, month 3, page 12 goes on with " (Magazine) Issue:-1998/ 3  Page
// 12".
QString articleText(const db::Statement& st)
{
    // artde, bookormag, abrcode, pageno, issueyy, issuemm
    QString t = st.text(0).leftJustified(kTitleWidth, QLatin1Char(' '));
    // The source comes through a left join, so it can be null; such an article ends up as
    // "(Other)".
    const QString kind = st.isNull(1) ? QString() : st.text(1).trimmed();
    if (kind == QLatin1String("B"))
        t += QStringLiteral(" (Book) Page:- ") + QString::number(st.integer(3));
    else if (kind == QLatin1String("M"))
        t += QStringLiteral(" (Magazine) Issue:-%1/%2  Page %3")
                 .arg(st.integer(4), 4)
                 .arg(st.integer(5), 2)
                 .arg(st.integer(3), 4);
    else
        t += QStringLiteral(" (Other)");
    return t + QLatin1Char(' ') + st.text(2);
}

// Ends in AND, so each use must add a condition. The min(recno) lookups take one record where a
// number has several, which keeps a link to one line. A link whose article has no live record
// drops out, but one whose source is gone stays.
const QString kArticleColumns =
    QStringLiteral("SELECT a.artde, s.bookormag, s.abrcode, a.pageno, a.issueyy, a.issuemm, a.recno, l.genus "
                   "FROM artap1 l JOIN articles a ON a.recno = (SELECT min(recno) FROM articles WHERE "
                   "deleted = 0 AND artno = l.artno) "
                   "LEFT JOIN artsourc s ON s.recno = (SELECT min(recno) FROM artsourc WHERE deleted = 0 AND "
                   "bookmagno = a.bookmagno) "
                   "WHERE l.deleted = 0 AND ");

} // namespace

PickList fillARTS(const db::Database& db, qint64 plantno)
{
    PickList out;
    const QString dashes100(100, QLatin1Char('-'));
    const QString dashes30(30, QLatin1Char('-'));
    QString genus;
    {
        const QVector<QVariantList> p =
            db.rows(QStringLiteral(
                        "SELECT genus FROM plants WHERE deleted = 0 AND plantno = ? ORDER BY recno LIMIT 1"),
                    {plantno});
        if (!p.isEmpty())
            genus = p[0][0].toString();
    }

    out << line(dashes100) << line(QStringLiteral("Articles linked to this Plant")) << line(dashes30);
    int n = 0;
    db::Statement plant =
        db.prepare(kArticleColumns + QStringLiteral("l.plantno = ? ORDER BY l.plantno, l.recno"));
    plant.bind(1, plantno);
    while (plant.next()) {
        out << line(articleText(plant), plant.integer(6));
        ++n;
    }
    if (n == 0)
        out << line(QStringLiteral("There are no articles for this plant"));

    out << line(dashes100) << line(QStringLiteral("Articles linked to this Genus")) << line(dashes30);
    n = 0;
    // With no plant or a blank genus the key is empty and the query is skipped, leaving only the
    // line that says there are none.
    const QString key = text::foldKey(genus.trimmed());
    if (!key.isEmpty()) {
        // The index narrows by the upper-case name; Qt's rule decides.
        db::Statement g =
            db.prepare(kArticleColumns + QStringLiteral("l.genus <> '' ORDER BY upper(l.genus), l.recno"));
        while (g.next()) {
            if (text::foldKey(g.text(7).trimmed()) != key)
                continue;
            out << line(articleText(g), g.integer(6));
            ++n;
        }
    }
    if (n == 0)
        out << line(QStringLiteral("There are no articles linked to this Genus"));
    return out;
}

} // namespace mb::photostore
