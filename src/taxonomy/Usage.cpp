/*
 * Lists the garden areas, photos and article links of one plant as text rows, each with its record
 * numbers as keys. The list starts as a single "None" row, and the photo and article steps write
 * over that row or add behind the rows already there, from the index they are given. The area step
 * replaces the whole list, so it has to come first. Each fill builds the rows anew, but the flags
 * only gather: no step here turns one off.
 */
#include "taxonomy/Usage.h"

#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

namespace mb::taxonomy {

namespace {

// Pads with blanks on the left: 7 in width 4 gives three blanks and the 7. A number longer than
// the width is kept whole, so 12345 in width 4 stays five characters.
QString rightNumber(qint64 n, int width)
{
    return QString::number(n).rightJustified(width, QLatin1Char(' '));
}

// Builds one line from the current row of the article query, by its bookormag code. The labels
// BOOK, DOCUMENT and MAGAZINE are padded to nine characters, so the description starts in the same
// column for all three.
QString articleText(const db::Statement& st)
{
    // Columns: artde, issueyy, issuemm, pageno, bookormag, author, title.
    const QString desc = text::rtrim(st.text(0));
    const QString author = text::rtrim(st.text(5));
    const QString title = text::rtrim(st.text(6));
    const QString kind = st.text(4).trimmed();
    const QString head = QStringLiteral("Article Ref ");
    if (kind == QLatin1String("B") || kind == QLatin1String("O"))
        return head +
               (kind == QLatin1String("B") ? QStringLiteral("BOOK     ") : QStringLiteral("DOCUMENT ")) +
               QLatin1Char(' ') + desc + QLatin1Char(' ') + author + QLatin1Char(' ') + title;
    // Only a magazine shows issue and page: year 1998, month 5 and page 42 end the line with
    // "Issue 1998- 5 Page   42".
    if (kind == QLatin1String("M"))
        return head + QStringLiteral("MAGAZINE ") + QLatin1Char(' ') + desc + QLatin1Char(' ') + title +
               QStringLiteral(" Issue ") + rightNumber(st.integer(1), 4) + QLatin1Char('-') +
               rightNumber(st.integer(2), 2) + QStringLiteral(" Page ") + rightNumber(st.integer(3), 4);
    // Any other code still gives a row, so the link is listed and turns hasarts on.
    return QStringLiteral("ERROR       Not coded for this event");
}

} // namespace

void UsageList::resetToNone()
{
    rows_ = {UsageRow{QStringLiteral("None"), initno_, initno_, UsageRow::Kind::None}};
}

// Writes at index jx and moves it on. With only the placeholder there and jx at 0, the first call
// replaces "None" and the second, at jx 1, appends.
void UsageList::write(int& jx, UsageRow row)
{
    if (jx < rows_.size())
        rows_[jx] = std::move(row);
    else
        rows_.append(std::move(row));
    ++jx;
}

void UsageList::addAreaRows(const UsagePlant& plant)
{
    // Each subquery takes the first undeleted match, so a gardens record gives exactly one row
    // even when its area or gardener is held twice or not at all.
    db::Statement st = db_.prepare(QStringLiteral(
        "SELECT g.qty, g.grno, g.gnareacd, "
        "(SELECT a.areadesc FROM gnareas a WHERE a.grno = g.grno AND a.gnareacd = g.gnareacd AND a.deleted = "
        "0 "
        " ORDER BY a.recno LIMIT 1), "
        "(SELECT r.firstname FROM gardener r WHERE r.grno = g.grno AND r.deleted = 0 ORDER BY r.recno LIMIT "
        "1), "
        "(SELECT r.surname FROM gardener r WHERE r.grno = g.grno AND r.deleted = 0 ORDER BY r.recno LIMIT 1) "
        "FROM gardens g WHERE g.plantno = ? AND g.deleted = 0 ORDER BY g.grno, g.recno"));
    st.bind(1, plant.plantno);
    QVector<UsageRow> areas;
    while (st.next()) {
        const QString who = st.text(4).trimmed() + QLatin1Char(' ') + st.text(5).trimmed();
        // The quantity is read as a real and shown as a whole number: 2.5 shows as 3.
        areas.append(UsageRow{rightNumber(qRound64(st.real(0)), 4) +
                                  QStringLiteral(" of these plants in garden area ") + who +
                                  text::rtrim(st.text(3)),
                              st.integer(1), st.integer(2), UsageRow::Kind::Garden});
    }
    if (areas.isEmpty())
        return;
    // Replaces whatever the list held, not just the placeholder; photo or article rows written
    // earlier would be lost.
    rows_ = areas;
    flags_.hasgard = true;
}

void UsageList::addPhotoRows(const UsagePlant& plant, int jx)
{
    // The left join keeps a link whose photo has no undeleted picheads record, and the inner
    // select takes the lowest recno, so a picno held twice does not double the row.
    db::Statement st = db_.prepare(QStringLiteral(
        "SELECT l.picno, h.picfname, h.phototitle, h.oleflag FROM plantpic l "
        "LEFT JOIN picheads h ON h.recno = (SELECT x.recno FROM picheads x WHERE x.picno = l.picno AND "
        "x.deleted = 0 ORDER BY x.recno LIMIT 1) "
        "WHERE l.plantno = ? AND l.deleted = 0 ORDER BY l.picno, l.recno"));
    st.bind(1, plant.plantno);
    while (st.next()) {
        const QString kind = st.text(3).trimmed();
        QString name = st.text(1);
        if (name.size() > 180)
            name = name.left(180);
        write(jx, UsageRow{QStringLiteral("Photo Ref ") + name + QLatin1Char(' ') + text::rtrim(st.text(2)) +
                               (kind == QLatin1String("E") ? QStringLiteral(" (Embedded)")
                                                           : QStringLiteral(" (Linked)")),
                           st.integer(0), initno_, UsageRow::Kind::Photo});
        if (kind == QLatin1String("E"))
            flags_.hasepics = true;
        else if (kind == QLatin1String("L"))
            flags_.haslpics = true;
    }
}

// Adds nothing after a None row, so two separators never stand together: with areas but no photos,
// the first separator is still last and the second call does nothing.
void UsageList::addSeparatorRow()
{
    if (!rows_.isEmpty() && rows_.last().kind != UsageRow::Kind::None)
        rows_.append(UsageRow{QString(77, QLatin1Char('-')), initno_, initno_, UsageRow::Kind::None});
}

void UsageList::addArticleRows(const UsagePlant& plant, int jx)
{
    // articleText reads these columns by index, and artno at 7 becomes the row's key, so a new
    // column belongs at the end.
    const QString joined = QStringLiteral(
        "SELECT a.artde, a.issueyy, a.issuemm, a.pageno, s.bookormag, s.author, s.title, l.artno "
        "FROM artap1 l "
        "LEFT JOIN articles a ON a.recno = (SELECT x.recno FROM articles x WHERE x.artno = l.artno AND "
        "x.deleted = 0 ORDER BY x.recno LIMIT 1) "
        "LEFT JOIN artsourc s ON s.recno = (SELECT y.recno FROM artsourc y WHERE y.bookmagno = a.bookmagno "
        "AND "
        "y.deleted = 0 ORDER BY y.recno LIMIT 1) "
        "WHERE l.deleted = 0 AND ");
    // jx is captured by reference, so each pass goes on where the one before stopped. A link that
    // meets the condition of two passes is listed by both.
    auto pass = [&](const QString& where, const QVariant& key, const QString& order) {
        db::Statement st = db_.prepare(joined + where + QStringLiteral(" ORDER BY ") + order);
        st.bind(1, key);
        while (st.next()) {
            write(jx, UsageRow{articleText(st), st.integer(7), initno_, UsageRow::Kind::Article});
            flags_.hasarts = true;
        }
    };
    pass(QStringLiteral("l.plantno = ?"), plant.plantno, QStringLiteral("l.plantno, l.recno"));
    // A plant without a genus or common name would match every link that carries none.
    if (!plant.genus.trimmed().isEmpty())
        pass(QStringLiteral("l.upper_genus = ?"), text::foldKey(plant.genus.trimmed()),
             QStringLiteral("l.upper_genus, l.recno"));
    if (!plant.comname.trimmed().isEmpty())
        pass(QStringLiteral("l.upper_genus = ?"), text::foldKey(plant.comname.trimmed()),
             QStringLiteral("l.upper_genus, l.recno"));
}

// With 2 areas and 3 photos the separators fall at index 2 and 6, the photos at 3 to 5 and the
// articles from 7. Without areas the placeholder is still alone, so the photos start at 0 and
// write over it.
void UsageList::fillAll(const UsagePlant& plant)
{
    resetToNone();
    addAreaRows(plant);
    if (placeholderOnly()) {
        addPhotoRows(plant, 0);
    } else {
        addSeparatorRow();
        addPhotoRows(plant, int(rows_.size()));
    }
    if (placeholderOnly()) {
        addArticleRows(plant, 0);
    } else {
        addSeparatorRow();
        addArticleRows(plant, int(rows_.size()));
    }
}

void UsageList::fillGardens(const UsagePlant& plant)
{
    resetToNone();
    addAreaRows(plant);
}

void UsageList::fillPhotos(const UsagePlant& plant)
{
    resetToNone();
    addPhotoRows(plant, 0);
}

void UsageList::fillArticles(const UsagePlant& plant)
{
    resetToNone();
    addArticleRows(plant, 0);
}

} // namespace mb::taxonomy
