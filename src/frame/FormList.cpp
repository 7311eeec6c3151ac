/*
 * Keeps the session's list of open screens in the order they were registered and unwinds it when
 * an earlier screen gets the focus again. Screens are appended at the end, and undoformlist walks
 * back from there to the named one, so row order decides what is closed. Rows hold plain pointers
 * to the screens, which is why forgetScreen has to run when a screen object goes away. The last
 * two functions read and set the predictive text switches in the database folder.
 */
#include "frame/FormList.h"

#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QMetaObject>
#include <QObject>

namespace mb {

namespace {

const QString kMainForm = QStringLiteral("MAINFORM");
const QString kMainFrm4 = QStringLiteral("MAINFRM4");
const QString kSetPrefix = QStringLiteral("ZK100S30");

void trace(FormListTrace* t, const QString& name, bool logged, const QString& action, int laps)
{
    if (t)
        t->rows.append({name, logged, action, laps});
}

} // namespace

// Calls "close" by name, so it needs no knowledge of the screen's class. The direct connection
// runs it before this returns; a null screen is ignored.
void closeScreenObject(QObject* screen)
{
    if (screen)
        QMetaObject::invokeMethod(screen, "close", Qt::DirectConnection);
}

// A prefix test, so a longer name such as MAINFORM2 also counts and empties the list in
// addtoformlist; undoformlist compares the two names exactly.
bool isHostMainName(const QString& name)
{
    return name.startsWith(kMainForm) || name.startsWith(kMainFrm4);
}

void addtoformlist(Session& session, QObject* screen, const QString& name, FormListTrace* t)
{
    if (isHostMainName(name))
        session.pfrms.clear();
    session.pfrms.append({name, false, screen});
    if (screen)
        screen->setProperty("formlogged", true);
    if (session.putraceformlogs && t) {
        // Taken once, before appending, because nextLaps() reads the last row: after a row with
        // laps 3, both new rows get 4.
        const int laps = t->nextLaps();
        trace(t, name, true, QStringLiteral("Add"), laps);
        trace(t, QString(), false, QStringLiteral("Add"), laps);
    }
}

// Works in two passes: the first asks about pending changes and collects what to close, the second
// closes. A refusal therefore returns before any screen is closed. When `name` is not in the list,
// the walk reaches the first row and releases everything but the exempt screens.
bool undoformlist(Session& session, Prompter& prompter, const QString& name, FormListTrace* t,
                  const FormCloser& close)
{
    struct Row {
        OpenForm form;
        bool keep = true;
    };
    // A copy, so that a close which alters session.pfrms cannot shift the indexes kept in
    // `release`.
    QVector<Row> work;
    work.reserve(session.pfrms.size());
    for (const OpenForm& f : session.pfrms)
        work.append({f, true});

    QVector<int> release;
    for (int i = work.size() - 1; i >= 0; --i) {
        const OpenForm& f = work[i].form;
        if (f.name == name)
            break;
        if (f.changesPending &&
            prompter.ask(QStringLiteral("Discard changes?"), QStringLiteral("Confirmation required"),
                         Icon::Question, Buttons::YesNo, Answer::No) != Answer::Yes)
            return false;
        // Tested after the question, so a main window with pending changes is asked about too,
        // though it is not closed.
        if (f.name == kMainForm || f.name == kMainFrm4)
            continue;
        // The three screens of that set stay open together.
        if (name.startsWith(kSetPrefix) && f.name.startsWith(kSetPrefix))
            continue;
        release.append(i);
        work[i].keep = false;
    }

    const bool tracing = session.putraceformlogs && t;
    const int laps = tracing ? t->nextLaps() : 0;
    for (int i : release) {
        close(work[i].form.screen);
        if (tracing)
            trace(t, work[i].form.name, false, QStringLiteral("Rele"), laps);
    }

    // The list keeps a first row even when row 0 was released: the host window's name then stands
    // in for it. The first released row ends the copying.
    QVector<OpenForm> rebuilt;
    if (!work.isEmpty())
        rebuilt.append({session.hostWindowName(), false, work[0].form.screen});
    for (int i = 0; i < work.size() && work[i].keep; ++i) {
        if (i == 0)
            rebuilt[0] = work[0].form;
        else
            rebuilt.append(work[i].form);
        if (tracing)
            trace(t, work[i].form.name, true, QStringLiteral("Undo"), laps);
    }
    session.pfrms = rebuilt;
    if (tracing)
        trace(t, QString(), false, QStringLiteral("Undo"), laps);
    return true;
}

// Searches from the end because a name can be listed twice; the newest row takes the flag. An
// unlisted name changes nothing.
void setChangesPending(Session& session, const QString& name, bool flag)
{
    for (int i = session.pfrms.size() - 1; i >= 0; --i) {
        if (session.pfrms[i].name == name) {
            session.pfrms[i].changesPending = flag;
            return;
        }
    }
}

void forgetScreen(Session& session, QObject* screen)
{
    for (OpenForm& f : session.pfrms)
        if (f.screen == screen)
            f.screen = nullptr;
    if (session.objThisform == screen)
        session.objThisform = nullptr;
}

void clearStoredFormList(const db::Database& system, const QString& name)
{
    if (!system.tableExists(QStringLiteral("formlist")))
        return;
    const auto rows = system.rows(
        QStringLiteral("SELECT recno FROM formlist WHERE deleted = 0 AND formname = ?"), {name.trimmed()});
    for (const auto& r : rows)
        system.markDeleted(QStringLiteral("formlist"), r[0].toLongLong());
}

// A missing code counts as on, whether or not its row can be added. With duplicate rows the lowest
// recno decides.
bool getPredict(Session& session, const db::Database& data, const QString& code)
{
    const QString cd = code.trimmed();
    const auto rows = data.rows(QStringLiteral("SELECT usepredict FROM predicts WHERE deleted = 0 AND "
                                               "predictcd = ? ORDER BY recno LIMIT 1"),
                                {cd});
    bool on = true;
    if (!rows.isEmpty()) {
        on = rows[0][0].toInt() != 0;
    } else if (!data.isReadOnly()) {
        // A read-only database only goes without the new row.
        const QString desc = cd == QStringLiteral("XJ201S03")
                                 ? QStringLiteral("Date and descriptions in XJ201S03")
                                 : QStringLiteral("Not coded in XJCOMMON");
        data.insert(QStringLiteral("predicts"), {{QStringLiteral("predictcd"), cd},
                                                 {QStringLiteral("predictde"), desc},
                                                 {QStringLiteral("usepredict"), true}});
    }
    session.usepredict = on;
    return on;
}

void chgPredict(Prompter& prompter, const db::Database& data, const QString& code, bool flag)
{
    if (!data.tableExists(QStringLiteral("predicts"))) {
        prompter.message(QStringLiteral("File PREDICTS not found"), QStringLiteral("Warning"),
                         Icon::Question);
        return;
    }
    // Picks the same row getPredict reads. The session's usepredict is left alone, so a change
    // shows there after the next getPredict.
    const QVariant recno = data.scalar(
        QStringLiteral(
            "SELECT recno FROM predicts WHERE deleted = 0 AND predictcd = ? ORDER BY recno LIMIT 1"),
        {code.trimmed()});
    if (!recno.isValid() || recno.isNull()) {
        prompter.message(QStringLiteral("Record not found in PREDICTS"), QStringLiteral("Warning"),
                         Icon::Question);
        return;
    }
    data.update(QStringLiteral("predicts"), recno.toLongLong(), {{QStringLiteral("usepredict"), flag}});
}

} // namespace mb
