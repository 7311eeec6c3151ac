#pragma once

#include "frame/Session.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace mb {

namespace db {
class Database;
}
class Launcher;
class Prompter;

// One row of the menu table `nodefile` of the program folder. Rows of the
// older tree layout fill key, parent and text instead of padname and otext.
struct NodeRow {
    qint64 recno = 0;
    int seq = 0;
    QString padname;
    QString otext;
    QString progname;
    bool mulinenext = false;
    QString key;
    QString parent;
    QString text;
};

// The rows in menu order (seq, then record number); deleted rows are hidden.
QVector<NodeRow> readNodefile(const db::Database& system);

// The rows an empty menu table is given: the menu of this system's programs.
QVector<NodeRow> defaultNodefileRows();

// Makes sure there is a menu to read: an empty table gets the default rows
// when the program folder can be written. Gives true when rows were added.
bool openNodefile(const db::Database& system);

// A line of a popup. `barno` is the line's position; separators take one too.
struct MenuLine {
    int barno = 0;
    QString prompt;
    QString progname; // trimmed; empty on separators and on "Menu Version"
    bool separator = false;
    bool menuVersion = false;
    qint64 recno = 0; // the nodefile row, 0 for lines that have none
};

struct MenuPad {
    QString padname; // trimmed padname of the row; "Edit" for the edit pad
    QString name;    // "PAD" + padname
    QString popup;   // "POP" + padname in capitals; "popedit" for the edit pad
    QString prompt;
    bool edit = false;
    QVector<MenuLine> lines;
};

struct HostMenu {
    QVector<MenuPad> pads;
    // The line a popup shows at `barno`, the look-up `choice` makes.
    const MenuLine* line(const QString& popup, int barno) const;
};

// Builds the menu bar from the rows (DoOtherMenu without the table work):
// the edit pad follows the first pad, a last pad whose name begins with
// "Help" ends with a separator and "Menu Version". Nothing when the rows
// hold no menu (a table of the tree layout).
std::optional<HostMenu> buildHostMenu(const QVector<NodeRow>& rows);

// DoOtherMenu: reads `nodefile`, builds the menu and writes each line's popup
// and position back into its row (in one transaction, when writable).
std::optional<HostMenu> DoOtherMenu(const db::Database& system);

// The popup `popedit` of addEditTab. A line without an action is a separator.
struct EditLine {
    QString prompt;
    QChar accessKey;
    QString shortcut;
    QString statusTip;
    QString action; // undo, cut, copy, paste, selectall, find, replace
};
QVector<EditLine> editPopup();

// What picking a menu line comes to.
struct MenuChoice {
    enum class Kind { Nothing, ShowVersion, Quit, Start };
    Kind kind = Kind::Nothing;
    QString program; // Start: the trimmed progname
    QString text;    // ShowVersion: the box's text and title
    QString title;
};
// `program` names the copy of the host's procedures that answers: each
// program carries its own, with its own menu version.
MenuChoice choice(const HostMenu& menu, const QString& popup, int barno, const QString& prompt,
                  const QString& vendrelcode, const QString& program = QStringLiteral("ZK604"));

// "Menu version installed= ..." as `program` (ZK604 or ZK629) carries it.
QString menuVersionText(const QString& program);
QString menuVersionTitle(const QString& vendrelcode);

// The programs of this system, the only ones the menu starts.
QStringList systemPrograms();
// The program's own spelling when `progname` names one of them (any case), else empty.
QString systemProgramName(const QString& progname);

// The refusal shown for a menu line naming a program that is not ours.
QString foreignProgramText(const QString& progname);

// errcatcher's box for a program file that does not exist, by edition code.
QString programNotFoundText(const QString& file, const QString& vendrelcode, const QString& supportAddress);
// errcatcher's box for a start that failed for any other reason, with its error number.
QString startFailedText(int code, const QString& supportAddress);

// Where programs are found and what they are given to start with.
struct StartSettings {
    QString programsFolder; // absolute: the launcher's own folder
    QString programFolder;  // passed on as --program-folder when set
    QString databaseFolder; // passed on as --database when set
    QString vendrelcode = QStringLiteral("I");
    QString supportAddress = QString::fromLatin1(kSupportWebAddress);
};

// The program file of a system program in the programs folder.
QString programFile(const StartSettings& settings, const QString& program);
// The argument list a started program is given.
QStringList programArguments(const StartSettings& settings);

enum class StartOutcome { Started, Refused, NotFound, Failed };

// doProgramfromMenu: starts one of this system's programs from the programs
// folder with an argument list; anything else is refused with a message. Every
// failure is told through the prompter.
StartOutcome doProgramfromMenu(const QString& progname, const StartSettings& settings, Launcher& launcher,
                               Prompter& prompter);

} // namespace mb
