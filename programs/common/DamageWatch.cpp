/*
 * Checks the session's open databases on a worker thread and brings the findings back to the
 * thread this object lives on. The constructor prepares one check for each open file, start hands
 * them to the worker, and the worker queues at most one report, which logs and shows what was
 * found. The worker itself touches neither the session nor the prompter.
 */
#include "common/DamageWatch.h"

#include "frame/ErrorHandler.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/QuickCheck.h"
#include "platform/prompter/Prompter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMetaObject>

namespace mb {

namespace {

constexpr int kNoticeMs = 30000;

// A file no program can change where it lies is read as it stands.
bool unchanging(const db::Database& d)
{
    // A read-only connection alone does not settle it, since another process may still write the
    // file. SQLite keeps its journal beside the database, so the folder is tested too.
    return d.isReadOnly() && !QFileInfo(QFileInfo(d.file()).absolutePath()).isWritable();
}

} // namespace

DamageWatch::DamageWatch(Session& s, Prompter& prompter, std::chrono::milliseconds limit)
    : session_(s), prompter_(prompter)
{
    for (const bool data : {true, false}) {
        if (data ? !s.hasData() : !s.hasSystem())
            continue;
        const db::Database& d = data ? s.data() : s.system();
        checks_.emplace_back(d.file(), std::make_shared<db::QuickCheck>(d.file(), unchanging(d), limit));
    }
}

DamageWatch::~DamageWatch()
{
    // Tells every check to stop before joining; otherwise the worker would carry on with the next
    // file and hold up the close. The join has to come before the object goes, because the worker
    // posts to `this`.
    for (const auto& c : checks_)
        c.second->stop();
    wait();
}

void DamageWatch::start()
{
    // A finished thread stays joinable until it is joined, so a repeated call returns here instead
    // of assigning over it, which would terminate the program.
    if (worker_.joinable() || checks_.empty())
        return;
    worker_ = std::thread([this, checks = checks_] {
        Findings found;
        for (const auto& [file, check] : checks) {
            QStringList problems = check->run();
            if (!problems.isEmpty())
                found.emplace_back(file, std::move(problems));
        }
        if (!found.empty())
            QMetaObject::invokeMethod(
                this, [this, found] { report(found); }, Qt::QueuedConnection);
    });
}

void DamageWatch::wait()
{
    if (worker_.joinable())
        worker_.join();
}

void DamageWatch::report(const Findings& found)
{
    if (session_.hasSystem() && !session_.system().isReadOnly()) {
        for (const auto& [file, problems] : found) {
            ErrorInfo e;
            e.code = errcode::DatabaseDamaged;
            // One log entry for each file, with its first problem only, however many were found.
            e.message = db::damagedMessage(file, problems.value(0));
            e.statement = QStringLiteral("PRAGMA quick_check");
            e.procedure = QStringLiteral("DamageWatch");
            try {
                writeErrorLog(session_.system(), session_.progname, e, QDateTime::currentDateTime());
            } catch (const db::DbError&) {
                // The program folder's file may be the damaged one: the notice still tells.
            }
        }
    }
    // A passing notice: it never waits, so the window is never held up by it.
    prompter_.passing(damageNotice(found), QStringLiteral("Warning"), Icon::Exclamation, kNoticeMs);
}

QString damageNotice(const DamageWatch::Findings& found)
{
    QStringList parts;
    // Keeps the text before the first blank line: "A\n\nB" gives "A". The advice then follows
    // once, below all the files.
    for (const auto& [file, problems] : found)
        parts << db::damagedMessage(file, problems.value(0)).section(QStringLiteral("\n\n"), 0, 0);
    return parts.join(QLatin1Char('\n')) +
           QStringLiteral("\n\nNothing has been lost yet, but what lies on the damaged pages may be. Close "
                          "the program and copy the file; a copy can be checked with SQLite's own tools, "
                          "for example: sqlite3 COPY.sqlite \"PRAGMA integrity_check\", and repaired into "
                          "a new file with: sqlite3 COPY.sqlite .recover | sqlite3 REPAIRED.sqlite");
}

} // namespace mb
