#pragma once

#include "frame/Session.h"
#include "specimenwindow/SpecimenViews.h"

#include <QDate>
#include <QString>

namespace mb {
class Prompter;
}

// "Apply this event" and "Undo last action" of the specimens window: a done
// event recorded on the chosen specimen in one transaction, with what the
// reserved codes add; every refusal and question comes before the write and
// the messages after it.
namespace mb::specimenwindow {

inline constexpr char kPendingEventKey[] = "ZK100S2603"; // the event waiting for the events screen

struct ApplyRequest {
    SpecimenLine line;
    QString code;
    QDate date;
    qint64 grno = 0; // the window's gardener and area, written on the event
    qint64 gnareacd = 0;
};

struct Applied {
    qint64 eventRecno = 0;   // the row added; 0 when none was
    bool handOver = false;   // "*", "$", "/": the events screen takes the event over
    bool plantedOut = false; // "£", "^": the specimen profile follows
};

// Applies the event; nothing when refused or answered No.
Applied applyEvent(const Session& s, Prompter& prompter, const ApplyRequest& r);

// The events screen has gone: an event it did not take stops waiting, so the
// next events screen of either program never finds it.
void clearPendingEvent(const Session& s);

// Undo of the row `recno`, asked first; gives whether it was deleted.
bool undoEvent(const Session& s, Prompter& prompter, qint64 recno);

} // namespace mb::specimenwindow
