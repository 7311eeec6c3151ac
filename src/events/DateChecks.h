#pragma once

#include "platform/prompter/Prompter.h"

#include <QDate>
#include <QString>
#include <QVector>

// Whether a specimen's container history, with one event in its new state,
// still reads as a clean sequence: each stay's OUT date not before its IN
// date, each stay closed before the next begins, and no two open stays.
namespace mb::events {

// One stored stay of the specimen (a spevents row with a container).
struct StayRow {
    QDate in;
    QDate out; // invalid: still there
    qint64 potcd = 0;
    qint64 recno = 0;
};

struct DateCheckInput {
    QDate in;  // the event date
    QDate out; // the OUT date box; invalid when empty
    qint64 potcd = 0;
    bool adding = true;
    qint64 eventRecno = 0; // changing: the event's own row
    QVector<StayRow> history;
    bool developer = false; // messages carry their codes
    QString dateFormat = QStringLiteral("dd/MM/yyyy");
    // The same-container question was answered Yes: the walk goes past it.
    bool sameContainerConfirmed = false;
};

enum class DateCheckCode { None, OutBeforeIn, C2, C4, C3a, C5, C1a, C1b, C1c, CP1 };

struct DateCheck {
    enum Outcome {
        Passed,
        Refused,
        Warned, // C-1b: show the message, then save
        Ask,    // C-P1: ask; Yes runs the check again with sameContainerConfirmed
    };
    Outcome outcome = Passed;
    DateCheckCode code = DateCheckCode::None;
    QString text;
    QString title;
    Icon icon = Icon::None;
    bool appending = false; // the event is the latest stay of the walk

    bool refused() const { return outcome == Refused; }
};

// valpots: no container checks nothing and passes.
DateCheck checkContainerDates(const DateCheckInput& in);

// The check with its messages shown and C-P1 asked through the prompter;
// true when the save may go on.
bool runContainerDateChecks(DateCheckInput in, Prompter& prompter, bool* appending = nullptr);

} // namespace mb::events
