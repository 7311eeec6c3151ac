#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace mb {
class Prompter;
class Session;
namespace db {
class QuickCheck;
}

// Damage anywhere in the session's two files (the user's database and the
// program folder's), not only on the pages the start read: SQLite's own
// quick check runs off the window's thread once the window answers. A
// finding is told once, in a passing notice naming each file and how to check and
// repair a copy, and written to the error log.
class DamageWatch : public QObject {
public:
    // `limit`: a very large file is left unchecked rather than checked for long.
    DamageWatch(Session& s, Prompter& prompter, std::chrono::milliseconds limit = std::chrono::minutes(2));
    ~DamageWatch() override; // stops a check still running and waits for it

    void start();
    // Waits until the checks are done; what they found arrives as an event.
    void wait();

    using Findings = std::vector<std::pair<QString, QStringList>>; // file, problems

private:
    void report(const Findings& found);

    Session& session_;
    Prompter& prompter_;
    std::vector<std::pair<QString, std::shared_ptr<db::QuickCheck>>> checks_;
    std::thread worker_;
};

// What the user reads of the damaged files found.
QString damageNotice(const DamageWatch::Findings& found);

} // namespace mb
