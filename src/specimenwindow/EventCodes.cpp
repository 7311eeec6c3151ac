/*
 * Keeps the reserved event codes present in the cultures table and reads that table for the
 * window. reservedCodes is the fixed list; ensureReservedEventCodes compares it with the live
 * rows, adding or starring where needed, and the two readers return the rows as an ordered list or
 * as texts by code. A leading star in the text is what marks a row as already reserved.
 */
#include "specimenwindow/EventCodes.h"

#include "frame/ReadOnly.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QHash>

namespace mb::specimenwindow {

namespace {

constexpr int kTextWidth = 25;

// The star counts towards the width, so at most 24 characters of the text survive. " Dead "
// becomes "*Dead", and an empty text becomes a lone star.
QString starred(const QString& text)
{
    return (QLatin1Char('*') + text.trimmed()).left(kTextWidth);
}

} // namespace

const QVector<ReservedCode>& reservedCodes()
{
    // Built once and shared by all callers. ensureReservedEventCodes inserts these texts as they
    // stand, without cutting them, so keep them within kTextWidth; "*Reserved- used by system"
    // fills the 25 places exactly.
    static const QVector<ReservedCode> codes{
        {u"*", u"*Add to container", u"*Added to container", true, true, false},
        {u"_", u"*Remove from container", u"*Removed from container", false, false, true},
        {u"@", u"*Sow Seeds", u"*Seeds sown", true, true, false},
        {u"\u00a3", u"*Plant Out", u"*Planted Out", false, false, true},
        {u"-", u"*Dead", u"*Dead", false, false, true},
        {u"$", u"*Pot On", u"*Potted On", true, true, true},
        {u"^", u"*Transplant", u"*Transplanted", false, false, false},
        {u"/", u"*Repot (NEW Pot)", u"*Repotted (NEW pot)", true, true, true},
        {u"\\", u"*Repot (SAME Pot)", u"*Repotted (SAME pot)", false, false, false},
        {u"~", u"*Reserved- used by system", u"*Did not germinate", false, false, true},
    };
    return codes;
}

// Can be run again at will: rows that are already starred are left alone, so a second run changes
// nothing and returns 0. A database that cannot be written also gives 0, with no message.
int ensureReservedEventCodes(const Session& s)
{
    if (!writable(s))
        return 0;
    const db::Database& db = s.data();
    db::Transaction tx(db);
    int changed = 0;
    for (const ReservedCode& r : reservedCodes()) {
        const QString code = QString::fromUtf16(r.code);
        db::Statement st =
            db.prepare(QStringLiteral("SELECT recno, culturede, culturedea FROM cultures "
                                      "WHERE deleted = 0 AND culturecd = ? ORDER BY recno LIMIT 1"));
        st.bind(1, code);
        if (st.next()) {
            const QString todo = st.text(1);
            // Only the first text decides. Without this test each run would put another star in
            // front.
            if (todo.startsWith(QLatin1Char('*')))
                continue;
            // An existing row keeps its wording and its trigger flags; only the star is added to
            // both texts. The listed flags are used for new rows alone.
            db.update(QStringLiteral("cultures"), st.integer(0),
                      {{QStringLiteral("culturede"), starred(todo)},
                       {QStringLiteral("culturedea"), starred(st.text(2))}});
        } else {
            db.insert(QStringLiteral("cultures"), {{QStringLiteral("culturecd"), code},
                                                   {QStringLiteral("culturede"), QString::fromUtf16(r.todo)},
                                                   {QStringLiteral("culturedea"), QString::fromUtf16(r.done)},
                                                   {QStringLiteral("phtrigger"), r.phtrigger},
                                                   {QStringLiteral("zk629in"), r.zk629in},
                                                   {QStringLiteral("zk629out"), r.zk629out}});
        }
        ++changed;
    }
    tx.commit();
    return changed;
}

QVector<EventCode> eventCodes(const db::Database& db)
{
    QVector<EventCode> out;
    db::Statement st = db.prepare(QStringLiteral("SELECT culturedea, culturecd, culturede FROM cultures "
                                                 "WHERE deleted = 0 ORDER BY culturede, recno"));
    while (st.next())
        out << EventCode{st.text(0), st.text(1), st.text(2)};
    // The list is never empty: a single entry carrying the message in all three fields stands in,
    // so callers must not take that text for a real code.
    if (out.isEmpty()) {
        const QString none = QStringLiteral("No cultures found");
        out << EventCode{none, none, none};
    }
    return out;
}

// For rows 5 and 9 with the same code, 9 goes in first and 5 replaces it. That is the same row
// ensureReservedEventCodes looks at, the lowest record number.
QHash<QString, CultureTexts> cultureTexts(const db::Database& db)
{
    QHash<QString, CultureTexts> out;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT culturecd, culturedea, culturede FROM cultures WHERE deleted = 0 ORDER BY recno DESC"));
    // Read last to first so the first row of a code is the one kept.
    while (st.next())
        out.insert(st.text(0), CultureTexts{st.text(1), st.text(2)});
    return out;
}

} // namespace mb::specimenwindow
