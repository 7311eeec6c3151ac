#pragma once

// What the benchmarks share: where the benchmark database is, a private copy
// of it for benchmarks that write, a prompter that answers by itself, and the
// main() of a program that needs an application.

#include "frame/Session.h"
#include "plantdata/OpenDatabase.h"
#include "platform/memory/FreedMemory.h"
#include "platform/prompter/Prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>

namespace mb::bench {

// The folder of the generated database; MARROWBY_BENCH_DB names another one.
inline QString benchFolder()
{
    const QString env = qEnvironmentVariable("MARROWBY_BENCH_DB");
    return env.isEmpty() ? QStringLiteral(MB_BENCH_DB) : env;
}

inline QString benchDataFile()
{
    return QDir(benchFolder()).filePath(QString::fromLatin1(kDataFileName));
}

// False, with the benchmark marked as skipped, when the database is not made.
inline bool benchDatabaseMade(benchmark::State& state)
{
    if (QFileInfo::exists(benchDataFile()))
        return true;
    state.SkipWithError(
        qPrintable(QStringLiteral("no database in %1; build the target bench_db first").arg(benchFolder())));
    return false;
}

// The benchmark database opened as the program opens it (both files, the
// session variables, the pick lists), once for the run; null, with the
// benchmark skipped, when the database is not made. For reading only.
inline Session* benchSession(benchmark::State& state)
{
    static std::unique_ptr<Session> s;
    if (s)
        return s.get();
    if (!benchDatabaseMade(state))
        return nullptr;
    s = std::make_unique<Session>();
    plantdata::openDatabaseFolder(*s, benchFolder(), QDir(benchFolder()).filePath(QStringLiteral("program")));
    plantdata::loadSessionVariables(*s);
    plantdata::Q6openfiles(*s);
    return s.get();
}

// A copy of the benchmark database and its program folder, opened in its
// own session, so a benchmark may write without changing the database the
// others read. The copy lies beside the original, on the same disk (not in a
// memory file system), and goes with the object.
struct BenchCopy {
    QTemporaryDir dir;
    Session s;

    QString folder() const { return dir.path(); }
    QString programFolder() const { return dir.filePath(QStringLiteral("program")); }

    // Null when the benchmark database is not made.
    static std::unique_ptr<BenchCopy> make(const QString& tag, const plantdata::FolderOptions& options = {})
    {
        if (!QFileInfo::exists(benchDataFile()))
            return nullptr;
        memory::keepFreedMemory(); // as the programs do from their start
        auto made = std::unique_ptr<BenchCopy>(new BenchCopy(tag));
        QDir(made->folder()).mkdir(QStringLiteral("program"));
        QFile::copy(benchDataFile(), QDir(made->folder()).filePath(QString::fromLatin1(kDataFileName)));
        QFile::copy(QDir(benchFolder()).filePath(QStringLiteral("program/") + kSystemFileName),
                    QDir(made->programFolder()).filePath(QString::fromLatin1(kSystemFileName)));
        plantdata::openDatabaseFolder(made->s, made->folder(), made->programFolder(), options);
        return made;
    }

    // A folder of the copy's own, made on the first call.
    QString subfolder(const QString& name) const
    {
        QDir(folder()).mkdir(name);
        return dir.filePath(name);
    }

    // Another copy of the benchmark database, in the folder `name` beside
    // the copy's own (a master to attach); gives its file.
    QString copyDatabase(const QString& name) const
    {
        const QString file = QDir(subfolder(name)).filePath(QString::fromLatin1(kDataFileName));
        QFile::copy(benchDataFile(), file);
        return file;
    }

private:
    explicit BenchCopy(const QString& tag)
        : dir(benchFolder() + QLatin1Char('/') + tag + QStringLiteral("-XXXXXX"))
    {
    }
};

// The world a benchmark program works on, made once over a copy of its own:
// W is made from the copy and then `bool make()` fills it. Null, with the
// benchmark skipped, when the database is not made or lacks what the world
// needs (make() gives false).
template <class W>
W* worldOnCopy(benchmark::State& state, const QString& tag, const plantdata::FolderOptions& options = {})
{
    static std::unique_ptr<W> world = [&]() -> std::unique_ptr<W> {
        std::unique_ptr<BenchCopy> copy = BenchCopy::make(tag, options);
        if (!copy)
            return nullptr;
        auto made = std::make_unique<W>(std::move(copy));
        return made->make() ? std::move(made) : nullptr;
    }();
    if (!world && benchDatabaseMade(state))
        state.SkipWithError("the benchmark database lacks what this benchmark needs");
    return world.get();
}

// Lets every message pass and gives one answer to every question, as a user
// who always agrees (or always declines) would; without one, the question's
// own default.
class AnsweringPrompter : public Prompter {
public:
    AnsweringPrompter() = default;
    explicit AnsweringPrompter(Answer answer) : answer_(answer) {}
    void message(const QString& text, const QString&, Icon) override { last_ = text; }
    void notice(const QString&, const QString&, Icon, int) override {}
    std::unique_ptr<PassingNotice> showWhile(const QString&, const QString&, Icon) override { return {}; }
    void passing(const QString&, const QString&, Icon, int) override {}
    Answer ask(const QString&, const QString&, Icon, Buttons, Answer defaultAnswer) override
    {
        return answer_.value_or(defaultAnswer);
    }
    std::optional<QString> openFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QStringList> openFiles(const QString&, const QString&, const QString&) override
    {
        return {};
    }
    std::optional<QString> saveFile(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return {}; }
    std::optional<QString> inputText(const QString&, const QString&, const QString&) override { return {}; }
    bool choosePrinter(QPrinter&, const QString&) override { return false; }

    // The last message let pass, to say why a write was refused.
    const QString& lastMessage() const { return last_; }

private:
    std::optional<Answer> answer_;
    QString last_;
};

// The main() of a program whose benchmarks need an application (App): made
// here before they run and ended before main() returns, ahead of Qt's own
// statics, since an application or a window the exit handlers end outlives
// what Qt Gui keeps and crashes there. `endOfRun` ends what the program keeps
// in statics (windows, pages, what holds them) while the application stands.
template <class App>
int runWithApplication(int argc, char** argv, const std::function<void()>& endOfRun = {})
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    memory::keepFreedMemory();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (endOfRun)
        endOfRun();
    return 0;
}

} // namespace mb::bench
