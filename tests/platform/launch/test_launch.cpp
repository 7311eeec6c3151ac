/*
 * Starts real programs through the launcher and checks what the caller gets back and what is left
 * on disk. A detached start is judged by its effect, a file in a temporary folder, which has to be
 * waited for because the start returns before the program is done. Refusals are judged by message
 * and error number together. A watched start reports its exit status through the event loop, so
 * that part needs an application object first and a running loop to hear anything.
 */
#include "platform/launch/Launcher.h"

#include "support/TempFolder.h"
#include <cerrno>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <optional>

#include <gtest/gtest.h>

using mb::ProcessLauncher;

namespace {

// Waits for a detached program to leave its mark; a stop-gap, not a timing.
bool appears(const QString& file)
{
    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(file)) {
        // Checked after the file test, so a file that exists is reported at once and the ten
        // seconds are spent only on a failure.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

} // namespace

TEST(Launch, ArgumentsReachTheProgramAsTheyAreWithNoShell)
{
    mb::test::TempFolder tmp;
    // Were a shell involved, the ; would run a second command and $HOME expand.
    const QString odd = QStringLiteral("rose; touch pwned $HOME `id`.txt");
    ProcessLauncher launcher;
    const mb::LaunchResult r =
        launcher.start(QStringLiteral("touch"), {QStringLiteral("--"), odd}, tmp.path());
    ASSERT_TRUE(r.started) << r.error.toStdString();
    EXPECT_GT(r.pid, 0);
    // The wait has to come before the next two checks: until touch has done its work, an absent
    // "pwned" would prove nothing.
    ASSERT_TRUE(appears(tmp.file(odd)));
    EXPECT_FALSE(QFileInfo::exists(tmp.file("pwned")));
    // A single file shows that the name arrived whole; split at its spaces, it would have left
    // several.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), 1);
}

TEST(Launch, RefusesWhatCannotBeStarted)
{
    mb::test::TempFolder tmp;
    const QString notExecutable = tmp.write("notes.txt", "just text");
    struct Case {
        QString program;
        QString folder;
        const char* error;
        int code; // the error number the menu host reports
    };
    const Case cases[] = {
        {{}, {}, "No program", EINVAL},
        {QStringLiteral("no-such-program-zk629"), {}, "not found", ENOENT},
        {tmp.file("missing/ZK605"), {}, "not found", ENOENT},
        {notExecutable, {}, "cannot be run", EACCES},
        {QStringLiteral("true"), tmp.file("gone"), "does not exist", ENOENT},
        // A command line is a program name, not something to split.
        {QStringLiteral("true && touch x"), {}, "not found", ENOENT},
    };
    ProcessLauncher launcher;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.toStdString());
        const mb::LaunchResult r = launcher.start(c.program, {}, c.folder);
        EXPECT_FALSE(r.started);
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.error))) << r.error.toStdString();
        EXPECT_EQ(r.code, c.code);
    }
}

TEST(Launch, AWatchedProgramsEndIsHeardOnTheReceiversThread)
{
    static int argc = 1;
    static char name[] = "test_launch";
    static char* argv[] = {name, nullptr};
    // Made only if none exists yet and never deleted. QCoreApplication keeps referring to argc and
    // argv for its whole life, hence the statics.
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    ProcessLauncher launcher;
    QObject receiver;
    const struct {
        const char* program;
        int status;
    } cases[] = {{"true", 0}, {"false", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        // Optional, so that an exit status of 0 can be told from no news at all.
        std::optional<int> heard;
        QEventLoop loop;
        const mb::LaunchResult r =
            launcher.startWatched(QString::fromLatin1(c.program), {}, &receiver, [&](int status) {
                heard = status;
                loop.quit();
            });
        ASSERT_TRUE(r.started) << r.error.toStdString();
        EXPECT_FALSE(heard) << "the end is heard from the event loop, not during the start";
        // A stop-gap, not a timing.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        // If the end is never reported, the timer quits the loop, heard stays empty and the
        // comparison below fails instead of the test hanging.
        loop.exec();
        EXPECT_EQ(heard, c.status);
    }
    const mb::LaunchResult refused =
        launcher.startWatched(QStringLiteral("no-such-program-zk629"), {}, &receiver, {});
    EXPECT_FALSE(refused.started);
    EXPECT_EQ(refused.code, ENOENT);
}
