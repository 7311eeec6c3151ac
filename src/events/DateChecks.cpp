/*
 * Puts one event, added or changed, into its specimen's stored stays, sorts them by IN date and
 * compares each stay with the one before it. The first finding ends the walk and comes back as an
 * outcome with its message, so the order of the tests decides which message the user sees. The
 * walk itself touches neither screen nor database. The prompting wrapper shows the finding, and
 * after a Yes it runs the whole walk again with the question marked as answered.
 */
#include "events/DateChecks.h"

#include <QStringBuilder>

#include <algorithm>

namespace mb::events {

namespace {

// A stay as the walk sees it; self marks the event being saved, which decides whether a conflict
// is blamed on this event or on another record.
struct WalkRow {
    QDate in;
    QDate out;
    qint64 potcd = 0;
    qint64 recno = 0;
    bool self = false;
};

const char* codeText(DateCheckCode c)
{
    switch (c) {
    case DateCheckCode::C2:
        return "C-2";
    case DateCheckCode::C4:
        return "C-4";
    case DateCheckCode::C3a:
        return "C-3a";
    case DateCheckCode::C5:
        return "C-5";
    case DateCheckCode::C1a:
        return "C-1a";
    case DateCheckCode::C1b:
        return "C-1b";
    case DateCheckCode::C1c:
        return "C-1c";
    case DateCheckCode::CP1:
        return "C-P1";
    default:
        return "";
    }
}

// For a developer the code goes in front, as in "C-2 An OUT date is required". OutBeforeIn has no
// code text and is left bare.
DateCheck result(const DateCheckInput& in, DateCheck::Outcome outcome, DateCheckCode code,
                 const QString& text, const QString& title, Icon icon)
{
    DateCheck r;
    r.outcome = outcome;
    r.code = code;
    r.text = in.developer && code != DateCheckCode::OutBeforeIn
                 ? QLatin1String(codeText(code)) % QLatin1Char(' ') % text
                 : text;
    r.title = title;
    r.icon = icon;
    return r;
}

} // namespace

DateCheck checkContainerDates(const DateCheckInput& in)
{
    if (in.potcd == 0)
        return {};
    auto date = [&](const QDate& d) { return d.toString(in.dateFormat); };
    const QString warning = QStringLiteral("Warning");
    const QString cannotSave = QStringLiteral("Cannot Save Changes");

    // Done before the walk, so the C-5 test further down can only meet other records.
    if (in.out.isValid() && in.out < in.in)
        return result(in, DateCheck::Refused, DateCheckCode::OutBeforeIn,
                      QStringLiteral("Date OUT cannot be less that date IN\n\nChange OUT date and try again"),
                      cannotSave, Icon::Question);

    QVector<WalkRow> rows;
    rows.reserve(in.history.size() + 1);
    for (const StayRow& h : in.history) {
        WalkRow w{h.in, h.out, h.potcd, h.recno, false};
        // A changed event takes the place of its stored row, so its old dates and container are
        // not compared with the new ones.
        if (!in.adding && h.recno == in.eventRecno)
            w = {in.in, in.out, in.potcd, h.recno, true};
        rows << w;
    }
    if (in.adding)
        rows << WalkRow{in.in, in.out, in.potcd, 0, true};
    // On one IN date an event being added (record 0) comes before the stored ones.
    std::stable_sort(rows.begin(), rows.end(), [](const WalkRow& a, const WalkRow& b) {
        return a.in != b.in ? a.in < b.in : a.recno < b.recno;
    });

    // Read after sorting: true when no other stay follows this event. The early returns above
    // leave appending false.
    const bool appending = !rows.isEmpty() && rows.last().self;
    auto done = [&](DateCheck r) {
        r.appending = appending;
        return r;
    };
    for (int i = 1; i < rows.size(); ++i) {
        const WalkRow& prev = rows[i - 1];
        const WalkRow& cur = rows[i];
        const bool prevOpen = !prev.out.isValid();
        // With this event open and any stay after it, the event itself must be closed first.
        if (prevOpen && prev.self)
            return done(
                result(in, DateCheck::Refused, DateCheckCode::C2,
                       QStringLiteral("An OUT date is required for THIS event\n\nReason:\nThe NEXT Container "
                                      "history record is AFTER the IN date you have entered for THIS event"),
                       warning, Icon::Question));
        // Two stored stays with the earlier one open: the fault lies outside this event, so the
        // message names the date of the record to edit.
        if (prevOpen && !cur.self)
            return done(
                result(in, DateCheck::Refused, DateCheckCode::C4,
                       QStringLiteral("An OUT date is required for ANOTHER event\n\nRecommendation:\nEdit "
                                      "the event dated ") %
                           date(prev.in),
                       warning, Icon::Question));
        // Here the current row is this event and the earlier stay is open. An added event sorts
        // first on its date, so this case arises when changing one. A later IN date gets past this
        // test, the case closesLastStay() recognises.
        if (prevOpen && prev.in == cur.in)
            return done(
                result(in, DateCheck::Refused, DateCheckCode::C3a,
                       QStringLiteral("ERROR: Cannot Change this record\n\nTHIS event IN date is the same "
                                      "as another IN date\n\nRecommendation:\nView Container History for "
                                      "this specimen and examine IN dates"),
                       warning, Icon::Question));
        if (cur.out.isValid() && cur.out < cur.in)
            return done(result(in, DateCheck::Refused, DateCheckCode::C5,
                               QStringLiteral("ERROR: In another record\n\nDate OUT cannot be less that date "
                                              "IN\n\nRecommendation:\nEdit the event dated ") %
                                   date(cur.in),
                               cannotSave, Icon::Question));
        // The comparison is strict, so a stay may begin on the day the last one ended: after OUT
        // 10 March, IN 10 March passes and IN 8 March does not. The three branches differ in whose
        // dates are at fault.
        if (!prevOpen && cur.in < prev.out) {
            if (cur.self)
                return done(result(
                    in, DateCheck::Refused, DateCheckCode::C1a,
                    QStringLiteral(
                        "IN Date cannot be BEFORE previous OUT date\n\nRecommendation:\nChange IN date "
                        "and try again\n\n  -OR-\n\nEdit the Previous Potting record and correct the "
                        "OUT date"),
                    cannotSave, Icon::Question));
            // The overlap comes from this event's OUT date running past the next IN date. This one
            // only warns, and the save goes on.
            if (prev.self)
                return done(
                    result(in, DateCheck::Warned, DateCheckCode::C1b,
                           QStringLiteral(
                               "Date OUT is LATER than next IN date\n\nRecommendation:\nChange OUT date and "
                               "try again\n\n  -OR-\n\nEdit the NEXT Potting record and correct the IN date"),
                           cannotSave, Icon::Question));
            auto outText = [&](const QDate& d) {
                return d.isValid() ? date(d) : QStringLiteral("Not recorded");
            };
            return done(
                result(in, DateCheck::Refused, DateCheckCode::C1c,
                       QStringLiteral("ERROR In another record\n\nDate IN is Before next OUT date\n\nThe "
                                      "conflicting records are:\nIN date: ") %
                           date(prev.in) % QStringLiteral(" OUT date: ") % outText(prev.out) %
                           QStringLiteral("\nIN date: ") % date(cur.in) % QStringLiteral(" OUT date: ") %
                           outText(cur.out),
                       cannotSave, Icon::Question));
        }
        // Reached with the earlier stay open and this event later in the same container, for
        // instance on refilling it. Once confirmed, the walk continues with the remaining pairs.
        if (cur.potcd == prev.potcd && prevOpen && cur.self && !in.sameContainerConfirmed)
            return done(result(in, DateCheck::Ask, DateCheckCode::CP1,
                               QStringLiteral("THIS Container is exactly the same as the Previous Container "
                                              "record\n\nDo you wish to continue"),
                               QStringLiteral("Confirmation required"), Icon::Stop));
    }
    DateCheck passed;
    passed.appending = appending;
    return passed;
}

// The input is taken by value because the answer is recorded in it. Ask cannot come back once that
// flag is set, so the loop runs at most twice.
bool runContainerDateChecks(DateCheckInput in, Prompter& prompter, bool* appending)
{
    for (;;) {
        const DateCheck r = checkContainerDates(in);
        // Set before the outcome is looked at, so the caller gets it after a refusal too; after a
        // Yes the second run overwrites it.
        if (appending)
            *appending = r.appending;
        switch (r.outcome) {
        case DateCheck::Passed:
            return true;
        case DateCheck::Refused:
            prompter.message(r.text, r.title, r.icon);
            return false;
        case DateCheck::Warned:
            prompter.message(r.text, r.title, r.icon);
            return true;
        case DateCheck::Ask:
            if (prompter.ask(r.text, r.title, r.icon, Buttons::YesNo, Answer::No) != Answer::Yes)
                return false;
            in.sameContainerConfirmed = true;
            break;
        }
    }
}

} // namespace mb::events
