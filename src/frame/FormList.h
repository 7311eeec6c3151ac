#pragma once

#include <QString>
#include <QVector>

#include <functional>

class QObject;

namespace mb {

class Session;
class Prompter;
namespace db {
class Database;
}

// One row of the developer trace `wfformlist`, kept in memory for the run.
struct FormTraceRow {
    QString formname; // empty on the separator row
    bool logged = false;
    QString actionflag; // "Add", "Rele" or "Undo"
    int laps = 0;
};

// The trace of the open-forms list, written only while putraceformlogs is on.
struct FormListTrace {
    QVector<FormTraceRow> rows;
    int nextLaps() const { return rows.isEmpty() ? 1 : rows.last().laps + 1; }
};

// Closes one screen of the list; the default asks the object to close itself.
using FormCloser = std::function<void(QObject* screen)>;
void closeScreenObject(QObject* screen);

// The host's main window names ("MAINFORM", "MAINFRM4").
bool isHostMainName(const QString& name);

// Registers a screen at its first focus: a host main window name cuts the
// list to one row, any other name is appended (no look-up: twice gives two).
void addtoformlist(Session& session, QObject* screen, const QString& name, FormListTrace* trace = nullptr);

// Closes every screen listed after `name` and cuts the list back to it. A
// row with changes pending asks "Discard changes?"; any answer but Yes
// leaves everything as it was (returns false).
bool undoformlist(Session& session, Prompter& prompter, const QString& name, FormListTrace* trace = nullptr,
                  const FormCloser& close = closeScreenObject);

// Sets changes pending on the last row named exactly `name`.
void setChangesPending(Session& session, const QString& name, bool flag); // chgpending

// A screen object went away: its rows keep their names (a caller's focus
// still releases them) but no longer point at it.
void forgetScreen(Session& session, QObject* screen);

// The list of screens with changes showing (program folder).
void clearStoredFormList(const db::Database& system, const QString& name); // closformlist

// Predictive text switches per screen code, in the database folder. getPredict
// adds a missing code switched on and returns the switch, also into the
// session's usepredict; chgPredict warns when the code has no row.
bool getPredict(Session& session, const db::Database& data, const QString& code);
void chgPredict(Prompter& prompter, const db::Database& data, const QString& code, bool flag);

} // namespace mb
