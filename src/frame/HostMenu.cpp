/*
 * Builds the host window's menu from the `nodefile` table and starts the program behind a chosen
 * line. DoOtherMenu fills an empty table, reads it, turns the flat rows into pads with numbered
 * lines and writes each line's popup and number back to its row. A click then goes through
 * choice(), which finds the line by that same popup and number and says what to do.
 * doProgramfromMenu carries out a start, but accepts only names from the fixed list in
 * systemPrograms().
 */
#include "frame/HostMenu.h"

#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "platform/launch/Launcher.h"
#include "platform/prompter/Prompter.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace mb {

namespace {

bool isExit(const QString& progname)
{
    return text::keyEquals(progname.trimmed(), QStringLiteral("EXIT"));
}

// A filled padname is what makes buildHostMenu open a new pad at this row.
NodeRow padRow(int seq, const QString& name)
{
    NodeRow r;
    r.seq = seq;
    r.padname = name;
    r.otext = name;
    return r;
}

// Leaves padname empty, so buildHostMenu puts the row under the pad before it.
NodeRow lineRow(int seq, const QString& text, const QString& progname, bool separatorAfter = false)
{
    NodeRow r;
    r.seq = seq;
    r.otext = text;
    r.progname = progname;
    r.mulinenext = separatorAfter;
    return r;
}

} // namespace

// The order carries the structure: a line belongs to the last pad row before it. Rows with equal
// seq fall back to recno, so the menu comes out the same on each read.
QVector<NodeRow> readNodefile(const db::Database& system)
{
    QVector<NodeRow> out;
    auto st = system.prepare(
        QStringLiteral("SELECT recno, seq, padname, otext, progname, mulinenext, key, parent, text "
                       "FROM nodefile WHERE deleted = 0 ORDER BY seq, recno"));
    while (st.next()) {
        NodeRow r;
        r.recno = st.integer(0);
        r.seq = int(st.integer(1));
        r.padname = st.text(2);
        r.otext = st.text(3);
        r.progname = st.text(4);
        r.mulinenext = st.integer(5) != 0;
        r.key = st.text(6);
        r.parent = st.text(7);
        r.text = st.text(8);
        out << r;
    }
    return out;
}

QVector<NodeRow> defaultNodefileRows()
{
    return {padRow(10, QStringLiteral("File")),
            lineRow(20, QStringLiteral("Plants and Gardens"), QStringLiteral("ZK604")),
            lineRow(30, QStringLiteral("Working with Specimens"), QStringLiteral("ZK629")),
            lineRow(35, QStringLiteral("Garden photos"), QStringLiteral("ZK605"), true),
            lineRow(40, QStringLiteral("Exit"), QStringLiteral("EXIT")),
            padRow(50, QStringLiteral("Help"))};
}

// Fills the table with the default rows and returns true only when it did so. Rows marked deleted
// do not count, so a table holding nothing else is filled again.
bool openNodefile(const db::Database& system)
{
    if (system.isReadOnly())
        return false;
    // Opened before the count, so that the test and the inserts form one unit and a failure part
    // way leaves no half-filled menu.
    db::Transaction tx(system);
    if (system.scalar(QStringLiteral("SELECT count(*) FROM nodefile WHERE deleted = 0")).toLongLong() > 0)
        return false;
    for (const NodeRow& r : defaultNodefileRows()) {
        system.insert(QStringLiteral("nodefile"), {{QStringLiteral("seq"), r.seq},
                                                   {QStringLiteral("padname"), r.padname},
                                                   {QStringLiteral("otext"), r.otext},
                                                   {QStringLiteral("progname"), r.progname},
                                                   {QStringLiteral("mulinenext"), r.mulinenext}});
    }
    tx.commit();
    return true;
}

// The search goes on after a pad without a match, because two pads can share a popup name: File
// and FILE both give POPFILE. The pointer leads into this menu and is valid while its pads and
// lines stay unchanged.
const MenuLine* HostMenu::line(const QString& popup, int barno) const
{
    for (const MenuPad& pad : pads) {
        if (!text::keyEquals(pad.popup, popup))
            continue;
        for (const MenuLine& l : pad.lines) {
            if (l.barno == barno)
                return &l;
        }
    }
    return nullptr;
}

// Makes one pass over the rows, which must be in readNodefile's order. `count` numbers the lines
// of the current pad and starts again at each pad row. The default rows give File, Edit and Help,
// with the File lines numbered Plants and Gardens 1, Working with Specimens 2, Garden photos 3, a
// separator 4 and Exit 5.
std::optional<HostMenu> buildHostMenu(const QVector<NodeRow>& rows)
{
    // A table of the tree layout carries no pads or prompts: no menu from it.
    const bool hasMenu = std::any_of(rows.begin(), rows.end(), [](const NodeRow& r) {
        return !r.padname.trimmed().isEmpty() || !r.otext.trimmed().isEmpty();
    });
    if (!hasMenu)
        return std::nullopt;

    HostMenu menu;
    int padsMet = 0;
    int count = 0;
    QString lastPadname;
    for (const NodeRow& r : rows) {
        const QString padname = r.padname.trimmed();
        if (!padname.isEmpty()) {
            ++padsMet;
            // The Edit pad comes from the program, not the table, and goes in just before the
            // second pad. A table with a single pad gets no Edit pad.
            if (padsMet == 2) {
                MenuPad edit;
                edit.padname = QStringLiteral("Edit");
                edit.name = QStringLiteral("PADEDIT");
                edit.popup = QStringLiteral("popedit");
                edit.prompt = QStringLiteral("Edit");
                edit.edit = true;
                int bar = 0;
                for (const EditLine& e : editPopup()) {
                    MenuLine l;
                    // Separators take a number too: Undo is 1, Cut 2, the separator 3 and Copy 4.
                    l.barno = ++bar;
                    l.prompt = e.prompt;
                    l.separator = e.action.isEmpty();
                    edit.lines << l;
                }
                menu.pads << edit;
            }
            MenuPad pad;
            pad.padname = padname;
            pad.name = QStringLiteral("PAD") + padname;
            pad.popup = QStringLiteral("POP") + padname.toUpper();
            pad.prompt = r.otext.trimmed();
            menu.pads << pad;
            lastPadname = padname;
            count = 0;
            // The pad row yields no line of its own, and a separator flag on it has no effect.
            continue;
        }
        // A line before any pad has no popup to go into.
        if (menu.pads.isEmpty() || menu.pads.last().edit)
            continue;
        MenuPad& pad = menu.pads.last();
        MenuLine l;
        l.barno = ++count;
        // Ties the line to its table row so DoOtherMenu can write the position back. Lines made
        // here without a row do not set it.
        l.recno = r.recno;
        l.progname = r.progname.trimmed();
        l.prompt = r.otext.trimmed();
        // Shows the program beside the text, as in "Plants and Gardens - ZK604"; Exit keeps its
        // bare text.
        if (!l.progname.isEmpty() && !isExit(l.progname))
            l.prompt += QStringLiteral(" - ") + l.progname;
        pad.lines << l;
        if (r.mulinenext) {
            MenuLine sep;
            // The separator uses up a position, so the next line's number skips one.
            sep.barno = ++count;
            sep.separator = true;
            pad.lines << sep;
        }
    }
    // Applies when the last pad's name begins with Help, in that spelling. `count` still belongs
    // to that pad, so numbering carries on: with no lines of its own, the separator is 1 and Menu
    // Version 2.
    if (!menu.pads.isEmpty() && lastPadname.startsWith(QStringLiteral("Help"))) {
        MenuPad& help = menu.pads.last();
        MenuLine sep;
        sep.barno = ++count;
        sep.separator = true;
        help.lines << sep;
        MenuLine version;
        version.barno = ++count;
        version.prompt = QStringLiteral("Menu Version");
        version.menuVersion = true;
        help.lines << version;
    }
    return menu;
}

// The table is filled before it is read, so even the default rows come back with the record
// numbers needed for the update below. A read-only database still gives a menu, but nothing is
// written.
std::optional<HostMenu> DoOtherMenu(const db::Database& system)
{
    openNodefile(system);
    auto menu = buildHostMenu(readNodefile(system));
    if (!menu || system.isReadOnly())
        return menu;
    // The rows keep the popup and position they have on screen.
    db::Transaction tx(system);
    for (const MenuPad& pad : menu->pads) {
        for (const MenuLine& l : pad.lines) {
            // Separators, the Edit lines and Menu Version have no table row and are passed over.
            if (l.recno != 0)
                system.update(QStringLiteral("nodefile"), l.recno,
                              {{QStringLiteral("popname"), pad.popup}, {QStringLiteral("barno"), l.barno}});
        }
    }
    tx.commit();
    return menu;
}

// An empty entry stands for a separator: buildHostMenu recognises it by its empty action, so a
// real command needs an action to appear as one.
QVector<EditLine> editPopup()
{
    return {
        {QStringLiteral("Undo"), QLatin1Char('U'), QStringLiteral("Ctrl+Z"),
         QStringLiteral("Undoes the last command or action"), QStringLiteral("undo")},
        {QStringLiteral("Cut"), QLatin1Char('t'), QStringLiteral("Ctrl+X"),
         QStringLiteral("Removes the selection and places it onto the Clipboard"), QStringLiteral("cut")},
        {},
        {QStringLiteral("Copy"), QLatin1Char('C'), QStringLiteral("Ctrl+C"),
         QStringLiteral("Copies the selection onto the Clipboard"), QStringLiteral("copy")},
        {QStringLiteral("Paste"), QLatin1Char('P'), QStringLiteral("Ctrl+V"),
         QStringLiteral("Pastes the contents of the Clipboard"), QStringLiteral("paste")},
        {QStringLiteral("Select All"), QLatin1Char('l'), QStringLiteral("Ctrl+A"),
         QStringLiteral("Selects all text or items in the current window"), QStringLiteral("selectall")},
        {},
        {QStringLiteral("Find..."), QLatin1Char('F'), QStringLiteral("Ctrl+F"),
         QStringLiteral("Searches for specified text"), QStringLiteral("find")},
        {QStringLiteral("Replace..."), QLatin1Char('e'), QStringLiteral("Ctrl+L"),
         QStringLiteral("Replaces specified text with different text"), QStringLiteral("replace")},
    };
}

QString menuVersionText(const QString& program)
{
    // The name is brought to the list's spelling first, so the comparison also holds for a padded
    // program name.
    return systemProgramName(program) == QLatin1String("ZK629")
               ? QStringLiteral("Menu version installed= 6.18.2024-11-23")
               : QStringLiteral("Menu version installed= 6.18.2024-04-02");
}

QString menuVersionTitle(const QString& vendrelcode)
{
    return vendrelcode.trimmed() == QStringLiteral("B") ? QStringLiteral("Tolquin Pro Menu Version")
                                                        : QStringLiteral("Marrowby Pro 6 Menu Version");
}

// Turns a click into an action without carrying it out. Separators, unknown positions and lines
// without a program, such as those of the Edit pad, return the MenuChoice as it was created.
MenuChoice choice(const HostMenu& menu, const QString& popup, int barno, const QString& prompt,
                  const QString& vendrelcode, const QString& program)
{
    MenuChoice c;
    // Menu Version is recognised by its prompt before the line is looked up, so its number, which
    // depends on how many Help lines the table has, does not matter.
    if (popup.startsWith(QStringLiteral("POPHELP")) &&
        text::keyEquals(prompt.trimmed(), QStringLiteral("MENU VERSION"))) {
        c.kind = MenuChoice::Kind::ShowVersion;
        c.text = menuVersionText(program);
        c.title = menuVersionTitle(vendrelcode);
        return c;
    }
    const MenuLine* l = menu.line(popup, barno);
    if (!l || l->separator || l->menuVersion)
        return c;
    if (isExit(l->progname)) {
        c.kind = MenuChoice::Kind::Quit;
        return c;
    }
    if (l->progname.isEmpty())
        return c;
    c.kind = MenuChoice::Kind::Start;
    c.program = l->progname;
    return c;
}

// The one list of programs this menu may start; systemProgramName tests against it and
// foreignProgramText shows it to the user.
QStringList systemPrograms()
{
    return {QStringLiteral("ZK604"), QStringLiteral("ZK629"), QStringLiteral("ZK605")};
}

// Returns the list's own spelling, not the caller's, so the file name built from it does not
// depend on how the table spells the program. An empty result means the name is not in the list.
QString systemProgramName(const QString& progname)
{
    const QString name = progname.trimmed();
    for (const QString& p : systemPrograms()) {
        if (text::keyEquals(p, name))
            return p;
    }
    return {};
}

QString foreignProgramText(const QString& progname)
{
    // Both values go in with one arg() call, so a percent sign in the program name is not taken
    // for a placeholder.
    return QStringLiteral("Program %1 is not part of Marrowby.\n\nThis menu starts only Marrowby's own "
                          "programs: %2.")
        .arg(progname.trimmed(), systemPrograms().join(QStringLiteral(", ")));
}

namespace {

QString reportLines(int code, const QString& supportAddress)
{
    return QStringLiteral("Please report problem and following error number to %1\nError No: %2")
        .arg(supportAddress)
        .arg(code);
}

} // namespace

// Vendor codes I, P and B get download instructions, with B naming a different button and site.
// Any other code gets the general error text with error number 1.
QString programNotFoundText(const QString& file, const QString& vendrelcode, const QString& supportAddress)
{
    const QString code = vendrelcode.trimmed();
    if (code == QStringLiteral("I") || code == QStringLiteral("P") || code == QStringLiteral("B")) {
        const bool bonsai = code == QStringLiteral("B");
        return QStringLiteral("Program %1 not found\n\n").arg(file) +
               (bonsai ? QStringLiteral("Click on Tolquin on the Web button\n"
                                        "to hyperlink to the Product Support web site. On the web site,\n")
                       : QStringLiteral("Click on Marrowby on the Web button\n"
                                        "to hyperlink to the Marrowby web site. On the web site,\n")) +
               QStringLiteral("navigate to Program Updates and download program: ") + file;
    }
    return QStringLiteral(
               "Unexpected Error. Cannot resolve in ZKPROCS Error Catcher for this VendrelCode\n\n") +
           reportLines(1, supportAddress);
}

QString startFailedText(int code, const QString& supportAddress)
{
    return QStringLiteral("Unexpected Error. Cannot resolve in the ZKPROCS Error Catcher\n\n") +
           reportLines(code, supportAddress);
}

// A relative programs folder would be resolved against the working folder here, so
// doProgramfromMenu tests the setting itself as well as the file.
QString programFile(const StartSettings& settings, const QString& program)
{
#ifdef Q_OS_WIN
    const QString file = program + QStringLiteral(".exe");
#else
    const QString& file = program;
#endif
    return QDir(settings.programsFolder).absoluteFilePath(file);
}

// Option and value are separate entries, so a folder with blanks needs no quoting. An empty folder
// drops its option too, so no option is left without a value.
QStringList programArguments(const StartSettings& settings)
{
    QStringList args;
    if (!settings.programFolder.isEmpty())
        args << QStringLiteral("--program-folder") << settings.programFolder;
    if (!settings.databaseFolder.isEmpty())
        args << QStringLiteral("--database") << settings.databaseFolder;
    return args;
}

// Each check must pass before the next: a listed name, an existing file in an absolute folder,
// then the launch. Each failure shows one message and has its own outcome, so the caller need not
// report it again.
StartOutcome doProgramfromMenu(const QString& progname, const StartSettings& settings, Launcher& launcher,
                               Prompter& prompter)
{
    const QString program = systemProgramName(progname);
    if (program.isEmpty()) {
        prompter.message(foreignProgramText(progname), QStringLiteral("Warning"), Icon::Exclamation);
        return StartOutcome::Refused;
    }
    // Only an absolute folder: a relative one would follow the working folder.
    const QString file = programFile(settings, program);
    // An empty programs folder is not absolute either, so it ends here as not found.
    if (!QDir::isAbsolutePath(settings.programsFolder) || !QFileInfo(file).isFile()) {
        prompter.message(
            programNotFoundText(QFileInfo(file).fileName(), settings.vendrelcode, settings.supportAddress),
            QStringLiteral("Warning"), Icon::Exclamation);
        return StartOutcome::NotFound;
    }
    const LaunchResult r = launcher.start(file, programArguments(settings));
    if (!r.started) {
        // The launcher's own code goes into the text, so the user can report the number.
        prompter.message(startFailedText(r.code, settings.supportAddress), QStringLiteral("Warning"),
                         Icon::Exclamation);
        return StartOutcome::Failed;
    }
    return StartOutcome::Started;
}

} // namespace mb
