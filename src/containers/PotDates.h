#pragma once

#include "containers/Filling.h"
#include "events/EventWrite.h"
#include "platform/prompter/Prompter.h"

#include <QDate>
#include <QString>
#include <QVector>

// The container date-history check of the container screens and the quick
// events of the specimens window (chkpotdates): whether a specimen's
// container rows agree with the date of a new placing or of a change to the
// filling it is in. A pure function of the rows; it writes nothing. Its rules
// are not those of the events screen's walk (events/DateChecks): the two
// screens check different things and say so in different words.
namespace mb::containers {

struct PotDatesInput {
    bool adding = true;                  // the specimen is being put into a container
    QVector<events::HistoryRow> history; // its container rows in IN-date order
    Filling edited;                      // not adding: the filling it is in
    QDate eventDate;
    QString gardref; // shown in the messages
    QString plname;
    QString dateFormat = QStringLiteral("dd/MM/yyyy");
};

struct PotDatesVerdict {
    enum Outcome { Passed, DateErrors, Fatal } outcome = Passed;
    int check = 0; // the check that failed: 1, 2, 3, 4 or 6
    QString title;
    QString text;

    bool dateErrors() const { return outcome == DateErrors; }
    bool fatal() const { return outcome == Fatal; }
};

PotDatesVerdict checkPotDates(const PotDatesInput& in);

// The specimen's rows read and checked.
PotDatesVerdict checkPotDates(const db::Database& db, bool adding, qint64 plantno, qint64 specimenno,
                              const Filling& edited, const QDate& eventDate, const QString& gardref,
                              const QString& plname, const QString& dateFormat);

// Shows the verdict's message and, for date errors, asks whether to go on;
// true when the caller may go on.
bool acceptPotDates(const PotDatesVerdict& v, Prompter& prompter);

} // namespace mb::containers
