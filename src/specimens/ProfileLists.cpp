/*
 * Reads the lists and texts that the specimen profile shows, and writes nothing. The lists to
 * choose from fall back to a placeholder row, so they are never empty. The find boxes work the
 * other way: an empty result means no match, and the closing row is added only after real ones.
 * Texts are mostly trimmed as they are read, so callers can show them directly.
 */
#include "specimens/ProfileLists.h"

#include "frame/Session.h"
#include "gardens/GardenAreas.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

namespace mb::specimens {

QVector<OriginRow> originRows(const db::Database& db)
{
    QVector<OriginRow> out;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT originde, origincd, ocaption, showadate, seeditem FROM "
                                  "origins WHERE deleted = 0 ORDER BY originde, recno"));
    while (st.next())
        out.append(OriginRow{st.text(0).trimmed(), int(st.integer(1)), st.text(2).trimmed(),
                             st.integer(3) != 0, st.integer(4) != 0});
    // Code 0 goes with the placeholder, so the caller has a row to select even with no origins
    // stored.
    if (out.isEmpty())
        out.append(OriginRow{QStringLiteral("None defined"), 0, {}, false, false});
    return out;
}

// An unset logpots counts as off, and the table is then not looked for. The table test matters
// because the query in styleRows needs it to exist.
bool stylesOffered(const Session& s)
{
    return s.logpots.value_or(false) && s.data().tableExists(QStringLiteral("styles"));
}

QVector<StyleRow> styleRows(const db::Database& db, bool offered)
{
    QVector<StyleRow> out;
    // When styles are not offered the query is not even prepared, so a database without the styles
    // table still gets its "None" row.
    if (offered) {
        db::Statement st = db.prepare(
            QStringLiteral("SELECT stylede, stylecd FROM styles WHERE deleted = 0 ORDER BY stylede, recno"));
        while (st.next())
            out.append(StyleRow{st.text(0).trimmed(), int(st.integer(1))});
    }
    if (out.isEmpty())
        out.append(StyleRow{QStringLiteral("None"), 0});
    return out;
}

QVector<SourceRow> sourceRows(const Session& s, QChar filter)
{
    QVector<SourceRow> out;
    QString where;
    // Only the letters G and P reach the SQL text; every other filter character leaves the
    // condition out and lists all profile codes.
    if (filter == u'G' || filter == u'P')
        where = QStringLiteral(" AND profilecd = '%1'").arg(filter);
    // The condition starts with its own blank because %1 stands directly after the 3: filter P
    // gives "grno <> 3 AND profilecd = 'P' ORDER BY".
    db::Statement st = s.data().prepare(
        QStringLiteral(
            "SELECT firstname, surname, grno, sysitem, profilecd FROM gardener WHERE deleted = 0 AND "
            "grno <> 3%1 ORDER BY upper_firstname, upper_surname, recno")
            .arg(where));
    while (st.next()) {
        QString text = st.text(0).trimmed();
        const QString surname = st.text(1).trimmed();
        if (!surname.isEmpty())
            text += QLatin1Char(' ') + surname;
        out.append(SourceRow{text, st.integer(2), st.integer(3) != 0, st.text(4)});
    }
    // The placeholder carries the session's initno, not 0, so its number is still one the caller
    // can store.
    if (out.isEmpty())
        out.append(SourceRow{QString(), s.initno, false, QString()});
    return out;
}

std::optional<QString> profileText(const db::Database& db, qint64 grno)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT firstname, surname, addr1, addr2, addr3, addr4, postcode, "
                                  "phone, faxno, email, webaddr FROM gardener WHERE grno = ? AND "
                                  "deleted = 0 ORDER BY recno LIMIT 1"));
    st.bind(1, grno);
    if (!st.next())
        return std::nullopt;
    QString t = st.text(0).trimmed();
    if (!st.text(1).trimmed().isEmpty())
        t += QLatin1Char(' ') + st.text(1).trimmed();
    t += QStringLiteral("\n\nAddress:- ");
    // Columns 2 to 5 are the address lines, and blank ones are skipped so that they leave no gaps.
    // The labels below are written even when their value is empty.
    for (int c = 2; c <= 5; ++c)
        if (!st.text(c).trimmed().isEmpty())
            t += QLatin1Char('\n') + st.text(c).trimmed();
    t += QStringLiteral("\n\nPostcode/Zipcode:- ") + st.text(6).trimmed();
    t += QStringLiteral("\n\nTelephone:- ") + st.text(7).trimmed();
    t += QStringLiteral("\n\nFax No:- ") + st.text(8).trimmed();
    t += QStringLiteral("\n\nemail:- ") + st.text(9).trimmed();
    t += QStringLiteral("\n\nWebsite Details:- \n") + st.text(10).trimmed();
    return t;
}

// A missing profile yields an empty string and so counts as not a gardener.
bool isGardenerProfile(const db::Database& db, qint64 grno)
{
    return db.scalar(QStringLiteral(
                         "SELECT profilecd FROM gardener WHERE grno = ? AND deleted = 0 ORDER BY recno "
                         "LIMIT 1"),
                     {grno})
               .toString() == QLatin1String("G");
}

QVector<FindRow> findLocation(const db::Database& db, const QString& typed, qint64 grno)
{
    QVector<FindRow> out;
    const QString t = typed.trimmed();
    // The length is measured after trimming, so blanks do not count towards the two characters.
    // The profile query runs only when the cheaper tests have passed.
    if (t.size() < 2 || grno == 0 || !isGardenerProfile(db, grno))
        return out;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT areadesc, recno, gnareacd FROM gnareas WHERE grno = ? AND "
                                  "deleted = 0 AND sectioner = 0 ORDER BY areadesc, recno"));
    st.bind(1, grno);
    // Both sides go through foldKey, so the typed text and the area name are compared in the same
    // form. The match may be anywhere in the name, and it is made here because the folding is C++
    // code, not SQL.
    const QString folded = text::foldKey(t);
    while (st.next()) {
        const QString desc = st.text(0).trimmed();
        if (text::foldKey(desc).contains(folded))
            out.append(FindRow{desc, st.integer(1), grno, st.integer(2)});
    }
    // Adding the closing row only to a list with matches lets the caller test isEmpty for "nothing
    // found".
    if (!out.isEmpty())
        out.append(FindRow{QStringLiteral("Close this window"), 0, 0, 0});
    return out;
}

QVector<FindRow> findSource(const db::Database& db, const QString& typed)
{
    QVector<FindRow> out;
    const QString t = text::foldKey(typed.trimmed());
    if (t.size() < 2)
        return out;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT firstname, surname, recno, grno FROM gardener WHERE "
                                  "deleted = 0 ORDER BY upper_firstname, upper_surname, recno"));
    while (st.next()) {
        const QString first = st.text(0).trimmed();
        const QString surname = st.text(1).trimmed();
        // The tag's key: the first name at its width, then the surname.
        if (!text::foldKey(first.leftJustified(40) + surname).startsWith(t))
            continue;
        // The displayed text is built separately from the key, so the padding is not shown and a
        // profile with only a surname gets no leading blank.
        const QString shown = first.isEmpty() ? surname : first + QLatin1Char(' ') + surname;
        out.append(FindRow{shown, st.integer(2), st.integer(3), 0});
    }
    if (!out.isEmpty())
        out.append(FindRow{QStringLiteral("     Close this window"), 0, 0, 0});
    return out;
}

std::optional<qint64> lastAddedSpecimen(const db::Database& db)
{
    // The highest live recno stands for the latest addition, so deleting that specimen makes the
    // one before it the answer. max over no rows gives a NULL value, which would otherwise turn
    // into record 0.
    const QVariant v = db.scalar(QStringLiteral("SELECT max(recno) FROM specimen WHERE deleted = 0"));
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toLongLong();
}

bool plantTypeLastsOneYear(const db::Database& db, qint64 plantno)
{
    // "group" is an SQL keyword and has to be quoted. The test for a blank type keeps a plant
    // without one from joining a plantgrp row whose name is blank too.
    return db
        .scalar(QStringLiteral(
                    "SELECT g.lasts1year FROM plants p JOIN plantgrp g ON g.\"group\" = p.\"group\" AND "
                    "g.deleted = 0 WHERE p.plantno = ? AND p.deleted = 0 AND trim(p.\"group\") <> '' "
                    "ORDER BY g.recno LIMIT 1"),
                {plantno})
        .toBool();
}

qint64 plantRecord(const db::Database& db, qint64 plantno)
{
    // Should several live rows share the number, the lowest recno is taken, so repeated calls
    // agree.
    return db
        .scalar(QStringLiteral(
                    "SELECT recno FROM plants WHERE plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"),
                {plantno})
        .toLongLong();
}

std::optional<QString> areaDetails(const db::Database& db, qint64 grno, qint64 gnareacd)
{
    const auto area = gardens::findArea(db, grno, gnareacd);
    if (!area)
        return std::nullopt;
    // Both texts go into one arg call, so a "%2" within the area's name stays as it is. The notes
    // are passed on untrimmed, which keeps their own line breaks and spacing.
    return QStringLiteral("Area Description:- %1\n\nNotes about this area:- %2")
        .arg(area->areadesc.trimmed(), area->areanotes);
}

} // namespace mb::specimens
