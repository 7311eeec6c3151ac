#pragma once

#include "frame/Session.h"

#include <QString>
#include <QVector>

// The event types of cultures: the ten reserved codes the container logic and
// the quick events act on, and the window's list of every code.
namespace mb::specimenwindow {

struct ReservedCode {
    const char16_t* code;
    const char16_t* todo;
    const char16_t* done;
    bool phtrigger;
    bool zk629in;
    bool zk629out;
};

// The ten, in the order they are made sure of.
const QVector<ReservedCode>& reservedCodes();

// addcultures: for each reserved code, its first live row in record order gets
// a "*" before both texts (each cut to 25) unless its to-do text has one; a
// code without a live row gets a row of its own. Gives the rows changed or
// added; on a read-only database it writes nothing and gives 0. One transaction.
int ensureReservedEventCodes(const Session& s);

// One row of the event-code list (EVCDS): done text, code, to-do text.
struct EventCode {
    QString done;
    QString code;
    QString todo;
};

// Every live row of cultures in to-do text order (reserved rows first); one
// row reading "No cultures found" when there is none.
QVector<EventCode> eventCodes(const db::Database& db);

// The done and to-do texts of a code's first live row, for the list builders.
struct CultureTexts {
    QString done;
    QString todo;
};
QHash<QString, CultureTexts> cultureTexts(const db::Database& db);

} // namespace mb::specimenwindow
