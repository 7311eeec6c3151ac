/*
 * Lists the specimens still in a fill, grouped under plant lines, and checks the line a user
 * picks. editorSpecimenLines takes the sorted events of fillRows, drops those with a date out,
 * looks up one rectangle per plant and orders the result by a text key built for each line.
 * chooseSpecimenLine takes that list back with a row number and tests it against the database
 * again, since records may have changed after the list was built. The row counts positions in the
 * sorted list, so the caller must pass the list in the order it was returned.
 */
#include "containerphotos/EditorSpecimens.h"

#include "containerphotos/FillPickers.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QStringBuilder>

#include <algorithm>

namespace mb::containerphotos {

namespace {

// A recno of 0 means that the plant has no rectangle on the photo.
struct FirstRect {
    qint64 recno = 0;
    qint64 specimenno = 0;
    photostore::StoredRect rect;
};

// The plant's first rectangle on the photo, in the order of the photo and plant.
FirstRect firstRect(db::Statement& st, qint64 picno, qint64 plantno)
{
    // One prepared statement serves every plant of the list, so it is reset before the new values
    // are bound.
    st.reset();
    st.bind(1, picno).bind(2, plantno);
    if (!st.next())
        return {};
    return {st.integer(0),
            st.integer(1),
            {int(st.integer(2)), int(st.integer(3)), int(st.integer(4)), int(st.integer(5))}};
}

} // namespace

QVector<EditorSpecimenLine> editorSpecimenLines(const Session& s, qint64 picno, const FillKey& fill)
{
    const db::Database& db = s.data();
    QVector<FillRow> rows = fillRows(db, fill);
    // remove_if keeps the order of the remaining rows, which the grouping by plant below relies
    // on.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](const FillRow& r) { return r.out.isValid(); }),
               rows.end());
    QVector<EditorSpecimenLine> out;
    if (rows.isEmpty()) {
        EditorSpecimenLine none;
        none.text = QStringLiteral("None");
        // chooseSpecimenLine recognises the "None" list by this number, through isNoRecord.
        none.plantno = s.initno;
        out << none;
        return out;
    }
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
    db::Statement first = db.prepare(QStringLiteral("SELECT recno, specimenno, x1, y1, x2, y2 FROM picdets "
                                                    "WHERE deleted = 0 AND picno = ? AND plantno = ? "
                                                    "ORDER BY picno, plantno, recno LIMIT 1"));
    // Each mark is nine blanks and a digit, added at the end of the key. A plant line borrows the
    // text of its first specimen, so with equal heading and text the 1 puts it before that
    // specimen's own line with the 2.
    const QString plantMark = QStringLiteral("1").rightJustified(10);
    const QString specimenMark = QStringLiteral("2").rightJustified(10);
    qint64 lastPlant = -1;
    QString heading;
    FirstRect rect;
    for (const FillRow& r : std::as_const(rows)) {
        const QString text = fillSpecimenText(r);
        if (r.plantno != lastPlant) {
            heading = fillPlantHeading(db, prefs, types, r.plantno, r.comname);
            rect = firstRect(first, picno, r.plantno);
            out << EditorSpecimenLine{
                heading, r.plantno, rect.rect, rect.recno, 0, r.specimenRecno, heading % text % plantMark};
            lastPlant = r.plantno;
        }
        // The plant line shows the rectangle whoever it belongs to, a specimen line only its own.
        // If the rectangle names specimen 3, the line of specimen 2 gets recno 0 and an empty
        // rectangle, and the line of specimen 3 gets the real one.
        const bool own = rect.recno != 0 && rect.specimenno == r.specimenno;
        out << EditorSpecimenLine{text,
                                  r.plantno,
                                  own ? rect.rect : photostore::StoredRect{},
                                  own ? rect.recno : 0,
                                  r.specimenno,
                                  r.specimenRecno,
                                  heading % text % specimenMark};
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const EditorSpecimenLine& a, const EditorSpecimenLine& b) { return a.key < b.key; });
    return out;
}

std::optional<ChosenSpecimen> chooseSpecimenLine(const Session& s, Prompter& prompter,
                                                 const QVector<EditorSpecimenLine>& lines, int row)
{
    // Tested before the row number, so a list holding only "None" gives this message whichever row
    // was clicked.
    if (lines.isEmpty() || s.isNoRecord(lines.first().plantno)) {
        prompter.message(QStringLiteral("Select a plant"), QString(), Icon::None);
        return std::nullopt;
    }
    if (row < 0 || row >= lines.size()) {
        prompter.message(QStringLiteral("Select a valid plant"), QString(), Icon::None);
        return std::nullopt;
    }
    const EditorSpecimenLine& line = lines[row];
    if (line.isPlant()) {
        prompter.message(QStringLiteral("Click on a specimen line and try again"), QStringLiteral("Tip"),
                         Icon::Information);
        return std::nullopt;
    }
    const db::Database& db = s.data();
    // The specimen row must still be live and still belong to the plant shown on the line; a recno
    // of 0 skips the query and is refused below.
    const qint64 owner =
        line.specimenRecno == 0
            ? 0
            : db.scalar(QStringLiteral("SELECT plantno FROM specimen WHERE deleted = 0 AND recno = ?"),
                        {line.specimenRecno})
                  .toLongLong();
    if (line.specimenRecno == 0 || owner != line.plantno) {
        prompter.message(QStringLiteral("Not found in SPECIMENS"), QStringLiteral("Help message"),
                         Icon::Information);
        return std::nullopt;
    }
    if (db.scalar(QStringLiteral("SELECT count(*) FROM plants WHERE deleted = 0 AND plantno = ?"), {owner})
            .toInt() == 0) {
        prompter.notice(QStringLiteral("ERROR:- Record not found in PLANTS"), QString(), Icon::Exclamation,
                        2000);
        return std::nullopt;
    }
    // The number comes from the record and not from the line, so a specimen renumbered in the
    // meantime is returned under its present number.
    const qint64 specimenno =
        db.scalar(QStringLiteral("SELECT specimenno FROM specimen WHERE recno = ?"), {line.specimenRecno})
            .toLongLong();
    return ChosenSpecimen{owner, specimenno};
}

} // namespace mb::containerphotos
