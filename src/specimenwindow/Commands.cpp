/*
 * Holds the decisions behind the window's command buttons. The functions take the selected line
 * and the session's gardener and area rows, check them, and give back what the caller needs to
 * open a screen, or an empty value on refusal. addToGardenArea goes further and writes the garden
 * row itself. Rows count from 1 and are turned into keys by pickKey, where 0 means nothing usable;
 * some commands first pull the rows into range with normaliseGardenRows, which changes the
 * session.
 */
#include "specimenwindow/Commands.h"

#include "frame/ReadOnly.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/Settings.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QStringBuilder>

namespace mb::specimenwindow {

namespace {

const QString kWarningCaps = QStringLiteral("WARNING");
// True also guarantees that `line` is not null, so callers may read it after this test. The
// numbers 0, kInitNo and s.initno do not count as plants.
bool carriesPlant(const Session& s, const SpecimenLine* line)
{
    return line && line->plantno != kInitNo && line->plantno != s.initno && line->plantno != 0;
}

bool hasAreas(const Session& s)
{
    // Looking at the first row is enough: an empty list or a placeholder there both give key 0.
    return pickKey(s, s.area, 1) != 0;
}

// Where the plant stands more than once in the area, the row with the lowest record number is
// given; 0 means it is not there.
qint64 placement(const db::Database& db, qint64 grno, qint64 gnareacd, qint64 plantno)
{
    const QVariant r =
        db.scalar(QStringLiteral("SELECT recno FROM gardens WHERE deleted = 0 AND grno = ? AND "
                                 "gnareacd = ? AND plantno = ? ORDER BY recno LIMIT 1"),
                  {grno, gnareacd, plantno});
    return r.isValid() && !r.isNull() ? r.toLongLong() : 0;
}

} // namespace

qint64 pickKey(const Session& s, const PickList& list, int row)
{
    if (row < 1 || row > list.size())
        return 0;
    const QVariant& key = list.at(row - 1).key;
    // The Bool test has to come before the conversion, since toLongLong would turn true into key
    // 1.
    if (key.typeId() == QMetaType::Bool || s.isNoRecord(key))
        return 0;
    return key.toLongLong();
}

bool plantStands(const db::Database& db, qint64 plantno)
{
    return genusOfPlant(db, plantno).has_value();
}

std::optional<qint64> genusOfPlant(const db::Database& db, qint64 plantno)
{
    const QVariant g = db.scalar(
        QStringLiteral("SELECT genuscd FROM plants WHERE deleted = 0 AND plantno = ? ORDER BY recno LIMIT 1"),
        {plantno});
    // Only an absent row counts as missing. A genus code of 0 still gives a value, so plantStands
    // is true for such a plant.
    if (!g.isValid())
        return std::nullopt;
    return g.toLongLong();
}

// Refusals about the line leave the focus alone, while those about the gardener or area name the
// list to correct. The rows are not normalised here: a row below 1 is refused, not moved to the
// first entry.
Placed addToGardenArea(Session& s, Prompter& p, const SpecimenLine* line)
{
    if (refuseReadOnly(s, p))
        return {};
    if (!carriesPlant(s, line)) {
        p.message(QStringLiteral("Select a PLANT and try again"), kWarningCaps, Icon::Exclamation);
        return {};
    }
    const db::Database& db = s.data();
    const qint64 plantno = line->plantno;
    if (!plantStands(db, plantno)) {
        p.message(QStringLiteral("ERROR:- Original record not found"), QStringLiteral("Warning"),
                  Icon::Question);
        return {};
    }
    if (s.grindx < 1) {
        p.message(s.param1().trimmed() %
                      QStringLiteral(" is Invalid\n\nMake a Gardener selection and try again"),
                  kWarningCaps, Icon::Exclamation);
        return {false, Focus::Gardener};
    }
    if (s.areaindx < 1) {
        p.message(s.param2().trimmed() %
                      QStringLiteral(" is Invalid\n\nMake a Garden Area selection and try again"),
                  kWarningCaps, Icon::Exclamation);
        return {false, Focus::Area};
    }
    // A chosen row can still be a placeholder or lie past the end of its list; both give key 0 and
    // are refused.
    const qint64 grno = pickKey(s, s.gr, s.grindx);
    const qint64 code = pickKey(s, s.area, s.areaindx);
    if (grno == 0 || code == 0) {
        p.message(s.param2().trimmed() % QStringLiteral(" is not defined\n\nCannot add yet"), kWarningCaps,
                  Icon::Exclamation);
        return {false, Focus::Area};
    }
    // The index is in range, because a non-zero `code` means pickKey found that row.
    if (s.area.at(s.areaindx - 1).more.value(1).toBool()) {
        p.message(QStringLiteral("Cannot add plants to a Garden DIVISION\n\nSelect a Garden AREA"),
                  kWarningCaps, Icon::Exclamation);
        return {false, Focus::Area};
    }
    bool moved = false;
    {
        // The search for an existing row and the write share one transaction, so they act on the
        // same state. The block ends before the closing notice, and the early exit commits before
        // its message, so no transaction stays open while the user reads.
        db::Transaction tx(db);
        if (placement(db, grno, code, plantno) != 0) {
            tx.commit();
            p.message(QStringLiteral("Plant already included in currently selected area"),
                      QStringLiteral("Information"), Icon::Question);
            return {};
        }
        // Any description starting with those 11 characters matches, such as "Holding Bed 2"; of
        // several, only the first by description is searched. If the chosen area is that bed, the
        // test above has already shown that the plant is not in it, so a new row is inserted.
        const QVariant bed = db.scalar(
            QStringLiteral(
                "SELECT gnareacd FROM gnareas WHERE deleted = 0 AND grno = ? AND substr(areadesc, 1, "
                "11) = 'Holding Bed' ORDER BY areadesc, recno LIMIT 1"),
            {grno});
        const qint64 held =
            bed.isValid() && !bed.isNull() ? placement(db, grno, bed.toLongLong(), plantno) : 0;
        // A move changes the existing row's area and sets its quantity to 1 whatever it was; the
        // rest of the row stays, and the bed no longer holds the plant.
        if (held != 0) {
            db.update(QStringLiteral("gardens"), held,
                      {{QStringLiteral("gnareacd"), code}, {QStringLiteral("qty"), 1}});
            moved = true;
        } else {
            // Marked active as every other screen that places a plant does.
            db.insert(QStringLiteral("gardens"), {{QStringLiteral("grno"), grno},
                                                  {QStringLiteral("gnareacd"), code},
                                                  {QStringLiteral("plantno"), plantno},
                                                  {QStringLiteral("qty"), 1},
                                                  {QStringLiteral("active"), true}});
        }
        tx.commit();
    }
    if (moved)
        p.notice(QStringLiteral("Plant has been moved from HOLDING bed to currently selected area"),
                 QStringLiteral("Information"), Icon::Question, 2000);
    else
        p.notice(QStringLiteral("Plant ADDED to currently selected area"), QStringLiteral("Information"),
                 Icon::Question, 1000);
    return {true, Focus::None};
}

void normaliseGardenRows(Session& s)
{
    // In a list of 4, row 0 becomes 1 and row 9 becomes 4. An empty list leaves the row as it is,
    // because std::clamp is undefined when the upper bound is below the lower; pickKey then
    // answers 0.
    const auto fit = [](int row, int size) { return size < 1 ? row : std::clamp(row, 1, size); };
    s.grindx = fit(s.grindx, int(s.gr.size()));
    s.areaindx = fit(s.areaindx, int(s.area.size()));
}

qint64 plantForNewSpecimen(Session& s, Prompter& p, const SpecimenLine* line, qint64 keptPlant)
{
    // Adding writes: a database that cannot take it is refused before the profile opens.
    if (refuseReadOnly(s, p))
        return 0;
    normaliseGardenRows(s);
    if (!hasAreas(s)) {
        p.message(QStringLiteral("Select a Gardener and a Valid Garden Area"), QStringLiteral("Warning"),
                  Icon::Question);
        return 0;
    }
    // The selected line takes precedence; the kept plant serves only when the line carries none.
    const qint64 plantno = carriesPlant(s, line) ? line->plantno : keptPlant;
    if (plantno <= 0)
        return 0;
    if (plantdata::makePlantCurrent(s, plantno) == 0) {
        p.notice(QStringLiteral("ERROR in PLANTS:- Original record not found"), QStringLiteral("Warning"),
                 Icon::Exclamation, 1000);
        return 0;
    }
    return plantno;
}

std::optional<EditedPlant> plantToEdit(Session& s, Prompter& p, const SpecimenLine* line)
{
    if (!carriesPlant(s, line))
        return std::nullopt;
    normaliseGardenRows(s);
    const db::Database& db = s.data();
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT genus, genuscd FROM plants WHERE deleted = 0 AND plantno = ? ORDER BY recno LIMIT 1"));
    st.bind(1, line->plantno);
    // The plant is looked up first, so a missing one leaves the current plant unchanged. No
    // read-only test is made here, unlike in the commands around it.
    if (!st.next() || plantdata::makePlantCurrent(s, line->plantno) == 0) {
        p.notice(QStringLiteral("ERROR in PLANTS:- Original record not found"), QStringLiteral("Warning"),
                 Icon::Exclamation, 1000);
        return std::nullopt;
    }
    return EditedPlant{line->plantno, st.text(0), st.integer(1)};
}

bool mayAddPlant(const Session& s, Prompter& p)
{
    return !refuseReadOnly(s, p);
}

bool mayFillContainer(const Session& s, Prompter& p)
{
    if (refuseReadOnly(s, p))
        return false;
    // EXISTS answers 0 or 1 even for an empty table, so there is always a value to compare.
    if (s.data().scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM pots)")).toLongLong() == 0) {
        p.message(QStringLiteral("You need to add one or more Containers to continue\n\nUse the program "
                                 "Setup(tab)> Pots&Containers to add at least one container"),
                  QStringLiteral("Tip"), Icon::Information);
        return false;
    }
    return true;
}

// A line without a plant and a gardener without areas end quietly; a wrong view or a line without
// a container gets a tip.
std::optional<Filling> containerToEdit(Session& s, Prompter& p, const SpecimenLine* line, View view)
{
    if (!carriesPlant(s, line))
        return std::nullopt;
    if (refuseReadOnly(s, p))
        return std::nullopt;
    normaliseGardenRows(s);
    if (!hasAreas(s))
        return std::nullopt;
    if (view != View::SPxGA && view != View::SPxGRDN) {
        p.message(QStringLiteral("Click on a Plant or a specimen and try again"), QStringLiteral("Tip"),
                  Icon::Information);
        return std::nullopt;
    }
    // Container code 0 marks a line that is not a container, so it has no filling to edit.
    if (line->pot.potcd == 0) {
        p.message(QStringLiteral("Select a Container line and try again"), QStringLiteral("Tip"),
                  Icon::Information);
        return std::nullopt;
    }
    return Filling{line->pot.potcd, line->pot.potno, line->pot.fillno};
}

Filling containerForPhotos(const SpecimenLine& line, View view)
{
    const PotPlace& pot = line.pot;
    // All three numbers must be above 0: a line with code 4, item 2 and fill 0 gives the empty
    // filling.
    if (view == View::SPxGA && pot.potcd > 0 && pot.potno > 0 && pot.fillno > 0)
        return Filling{pot.potcd, pot.potno, pot.fillno};
    return {};
}

// supplierPage names the sorpflag column in its query, so it may be called only where this is
// true.
bool reviewsHaveOffers(const db::Database& db)
{
    return db.hasField(QStringLiteral("reviews"), QStringLiteral("sorpflag"));
}

QString supplierPage(const db::Database& db, qint64 plantno)
{
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT EXISTS (SELECT 1 FROM reviews WHERE deleted = 0 AND plantno = ? AND sorpflag = 'S'), "
        "EXISTS (SELECT 1 FROM reviews WHERE deleted = 0 AND plantno = ? AND sorpflag = 'P')"));
    st.bind(1, plantno).bind(2, plantno);
    // Two EXISTS without a FROM always yield exactly one row, so the result of next() needs no
    // test.
    st.next();
    const bool seed = st.integer(0) != 0;
    const bool plant = st.integer(1) != 0;
    // Equal flags cover both cases at once, offers of each kind and offers of neither.
    if (seed == plant)
        return QStringLiteral("B");
    return seed ? QStringLiteral("S") : QStringLiteral("P");
}

} // namespace mb::specimenwindow
