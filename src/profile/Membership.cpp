/*
 * Puts a plant into a garden area, takes it out, or checks whether it may be moved, working on
 * rows of the gardens table. The three button functions take the same path: the read-only test,
 * then checked(), which turns the chosen rows into database keys or fills the outcome with a stop
 * and the box to focus, then the specimens of that plant in that place. Only applyHere and
 * removeHere write. keysOf and membershipOf show no message and answer a bad place with an empty
 * result.
 */
#include "profile/Membership.h"
#include "frame/ReadOnly.h"

#include "gardens/GardenAreas.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "profile/ProfileSave.h"

#include <optional>

namespace mb::profile {

namespace {

enum class Action { Apply, Remove, Move };

const QString kWarningTitle = QStringLiteral("WARNING");

struct Where {
    qint64 grno = 0;
    qint64 gnareacd = 0;
};

MembershipOutcome stopped(MembershipStop stop, const QString& focus)
{
    MembershipOutcome out;
    out.stop = stop;
    out.focus = focus;
    return out;
}

// The shared checks of the three buttons; the place when they pass.
std::optional<Where> checked(const Session& s, Prompter& prompter, const Place& place, Action action,
                             bool inArea, MembershipOutcome& out)
{
    // Shows the message, records the stop and focus in out and returns nothing, so the caller can
    // hand out straight back.
    const auto refuse = [&](MembershipStop stop, const QString& text, const QString& focus) {
        prompter.message(text, kWarningTitle, Icon::Exclamation);
        out = stopped(stop, focus);
        return std::nullopt;
    };
    const QString again = QStringLiteral("\n\nMake a selection and try again");
    // The range tests come first because at() needs a valid index; row 1 is index 0. A row in
    // range can still be a no-record entry, which counts as no gardener.
    if (place.grRow <= 0 || place.grRow > s.gr.size() || s.isNoRecord(s.gr.at(place.grRow - 1).key))
        return refuse(MembershipStop::NoGardener,
                      action == Action::Move    ? QStringLiteral("Nothing to Move")
                      : action == Action::Apply ? s.param1().trimmed() + QStringLiteral(" is Invalid") + again
                                                : s.param1().trimmed() + QStringLiteral(" is Invalid"),
                      QStringLiteral("Grindx"));
    if (place.areaRow <= 0 || place.areaRow > place.areas.size())
        return refuse(MembershipStop::NoArea,
                      action == Action::Move    ? QStringLiteral("Nothing to Move")
                      : action == Action::Apply ? s.param2().trimmed() + QStringLiteral(" is Invalid") + again
                                                : s.param2().trimmed() + QStringLiteral(" is Invalid"),
                      QStringLiteral("Areaindx"));
    // Only a move needs the plant to be here already; the other two actions pass false for inArea.
    if (action == Action::Move && !inArea)
        return refuse(MembershipStop::NotInArea, QStringLiteral("Nothing to Move"),
                      QStringLiteral("Areaindx"));
    const PickRow& area = place.areas.at(place.areaRow - 1);
    if (s.isNoRecord(area.key))
        return refuse(MembershipStop::NoAreas,
                      s.param2().trimmed() + QStringLiteral(" is not defined\n\n") +
                          (action == Action::Apply ? QStringLiteral("Cannot add yet")
                                                   : QStringLiteral("Cannot continue")),
                      QStringLiteral("Areaindx"));
    // A true second value in more marks the row as a division, which is listed among the areas but
    // cannot take plants.
    if (area.more.value(1).toBool())
        return refuse(MembershipStop::Heading,
                      action == Action::Apply
                          ? QStringLiteral("Cannot add plants to a Garden DIVISION\n\nSelect a Garden AREA")
                          : QStringLiteral("Cannot be a Garden DIVISION\n\nSelect a Garden AREA"),
                      QStringLiteral("Areaindx"));
    return Where{s.gr.at(place.grRow - 1).key.toLongLong(), area.key.toLongLong()};
}

// The two are kept apart because one specimen record can stand for several plants: count blocks
// removing and moving, quantity is the lower limit in applyHere.
struct Specimens {
    int count = 0;
    qint64 quantity = 0;
};

Specimens specimensIn(const db::Database& db, const Where& w, qint64 plantno)
{
    // An aggregate without GROUP BY gives one row even when nothing matches, so next() needs no
    // test; coalesce turns the NULL sum of no rows into 0.
    db::Statement st =
        db.prepare(QStringLiteral("SELECT count(*), coalesce(sum(smnsqty), 0) FROM specimen WHERE "
                                  "plantno = ? AND grno = ? AND gnareacd = ? AND deleted = 0"));
    st.bind(1, plantno).bind(2, w.grno).bind(3, w.gnareacd);
    st.next();
    return {int(st.integer(0)), st.integer(1)};
}

// The lowest recno wins when a plant has several live rows in one area; callers take 0 as no row.
qint64 gardensRow(const db::Database& db, qint64 grno, qint64 gnareacd, qint64 plantno)
{
    return db
        .scalar(
            QStringLiteral("SELECT recno FROM gardens WHERE grno = ? AND gnareacd = ? AND plantno = ? AND "
                           "deleted = 0 ORDER BY recno LIMIT 1"),
            {grno, gnareacd, plantno})
        .toLongLong();
}

// True once the message has been shown and out carries the stop. The test is on count, so a
// specimen with quantity 0 still refuses.
bool refusedWithSpecimens(Prompter& prompter, const Specimens& sp, const QString& verb,
                          MembershipOutcome& out)
{
    if (sp.count == 0)
        return false;
    prompter.message(
        QStringLiteral("This plant has Specimens\n\nMarrowby will set you into the Specimens area "
                       "where you can %1 Specimens")
            .arg(verb),
        kWarningTitle, Icon::Exclamation);
    out = stopped(MembershipStop::HasSpecimens, QStringLiteral("SMNSindx"));
    return true;
}

} // namespace

qint64 holdingBedOf(const Session& s, qint64 grno)
{
    return gardens::holdingBed(s.data(), grno);
}

// Tests the row ranges only: unlike checked(), it lets no-record rows and divisions through.
std::optional<PlaceKeys> keysOf(const Session& s, const Place& place)
{
    if (place.grRow <= 0 || place.grRow > s.gr.size() || place.areaRow <= 0 ||
        place.areaRow > place.areas.size())
        return std::nullopt;
    return PlaceKeys{s.gr.at(place.grRow - 1).key.toLongLong(),
                     place.areas.at(place.areaRow - 1).key.toLongLong()};
}

Membership membershipOf(const Session& s, const Place& place, qint64 plantno)
{
    const std::optional<PlaceKeys> keys = keysOf(s, place);
    if (!keys)
        return {};
    db::Statement st =
        s.data().prepare(QStringLiteral("SELECT qty FROM gardens WHERE grno = ? AND gnareacd = ? AND "
                                        "plantno = ? AND deleted = 0 ORDER BY recno LIMIT 1"));
    st.bind(1, keys->grno).bind(2, keys->gnareacd).bind(3, plantno);
    if (!st.next())
        return {};
    // The quantity is read as a real and cut to a whole number, so 2.5 gives 2.
    return {true, qint64(st.real(0))};
}

MembershipOutcome applyHere(Session& s, Prompter& prompter, const Place& place, qint64 plantno, qint64 typed)
{
    MembershipOutcome out;
    if (refuseReadOnly(s, prompter))
        return stopped(MembershipStop::ReadOnly, {});
    const auto w = checked(s, prompter, place, Action::Apply, false, out);
    if (!w)
        return out;
    const db::Database& db = s.data();
    const Specimens sp = specimensIn(db, *w, plantno);
    // With specimens totalling 5, typing 0 gives 5, typing 8 gives 8, and typing 3 is raised to 5
    // below with a message. With none, typing 0 gives 1.
    qint64 q = typed > 0 ? typed : sp.quantity == 0 ? 1 : sp.quantity;
    if (q < sp.quantity) {
        prompter.message(
            QStringLiteral("Quantity entered   = ") + QString::number(q) +
                QStringLiteral("\n\nNumber of specimens in this area= ") + QString::number(sp.quantity) +
                QStringLiteral("\n\nQuantity entered was less that number of specimens in this area"
                               "\n\nCorrected by Marrowby"),
            QStringLiteral("Auto correction"), Icon::Stop);
        q = sp.quantity;
    }
    const qint64 here = gardensRow(db, w->grno, w->gnareacd, plantno);
    qint64 waiting = 0;
    // The Holding Bed matters only when the plant has no row here, and not when the chosen area is
    // the bed itself.
    if (here == 0) {
        const qint64 bed = holdingBedOf(s, w->grno);
        if (bed != 0 && bed != w->gnareacd)
            waiting = gardensRow(db, w->grno, bed, plantno);
        // Answering No clears waiting, so the plant gets a new row here and its row in the bed
        // stays.
        if (waiting != 0 &&
            prompter.ask(QStringLiteral("This plant is in the HOLDING bed\n\nDo you wish to MOVE it "
                                        "to this area?"),
                         QStringLiteral("Confirmation required"), Icon::Question, Buttons::YesNo,
                         Answer::No) != Answer::Yes)
            waiting = 0;
    }
    {
        // Opened after the last question, so no transaction is held while a dialog waits. One of
        // three writes follows: a new quantity on the row here, the waiting row changed to this
        // area, or a new row.
        db::Transaction tx(db);
        if (here != 0)
            db.update(QStringLiteral("gardens"), here, {{QStringLiteral("qty"), q}});
        else if (waiting != 0)
            db.update(QStringLiteral("gardens"), waiting,
                      {{QStringLiteral("gnareacd"), w->gnareacd}, {QStringLiteral("qty"), q}});
        else
            db.insert(QStringLiteral("gardens"), {{QStringLiteral("grno"), w->grno},
                                                  {QStringLiteral("gnareacd"), w->gnareacd},
                                                  {QStringLiteral("plantno"), plantno},
                                                  {QStringLiteral("qty"), q},
                                                  {QStringLiteral("active"), true}});
        tx.commit();
    }
    out.qty = q;
    out.moved = waiting != 0;
    return out;
}

MembershipOutcome removeHere(Session& s, Prompter& prompter, const Place& place, qint64 plantno)
{
    MembershipOutcome out;
    if (refuseReadOnly(s, prompter))
        return stopped(MembershipStop::ReadOnly, {});
    const auto w = checked(s, prompter, place, Action::Remove, false, out);
    if (!w)
        return out;
    const db::Database& db = s.data();
    if (refusedWithSpecimens(prompter, specimensIn(db, *w, plantno), QStringLiteral("remove"), out))
        return out;
    // A recno of 0 is false, so a plant with no row here only brings a notice; the outcome still
    // counts as ok, with removed left false.
    if (const qint64 row = gardensRow(db, w->grno, w->gnareacd, plantno)) {
        db.markDeleted(QStringLiteral("gardens"), row);
        out.removed = true;
    } else {
        prompter.notice(QStringLiteral("Plant not found in this area"), QStringLiteral("Information only..."),
                        Icon::Question, 400);
    }
    return out;
}

MembershipOutcome checkMove(Session& s, Prompter& prompter, const Place& place, qint64 plantno, bool inArea)
{
    MembershipOutcome out;
    if (refuseReadOnly(s, prompter))
        return stopped(MembershipStop::ReadOnly, {});
    const auto w = checked(s, prompter, place, Action::Move, inArea, out);
    if (!w)
        return out;
    // The result can be ignored because out already holds the stop when specimens are found.
    refusedWithSpecimens(prompter, specimensIn(s.data(), *w, plantno), QStringLiteral("move"), out);
    return out;
}

} // namespace mb::profile
