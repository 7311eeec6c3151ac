/*
 * Compares lists that are kept in separate places: the screen contracts, the screens still to
 * come, and the subsystems each program holds. One test registers each program's subsystems and
 * checks that a contract it holds is registered or still to come, but not both; the other checks
 * the lists against one another.
 */
#include "AllContracts.h"
#include "ZK604/ZK604Screens.h"
#include "ZK629/ZK629Screens.h"
#include "frame/screens/ScreenOpener.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace mb;

namespace {

struct Program {
    const char* name;
    const QVector<HeldSubsystem>& held;
};

// Keeps order and repeats, which the later check for a folder held twice depends on.
QStringList folders(const QVector<HeldSubsystem>& held)
{
    QStringList out;
    for (const HeldSubsystem& h : held)
        out << QString::fromLatin1(h.folder);
    return out;
}

} // namespace

// A screen that lands is reachable at once in every program that holds its
// subsystem, and a name mistyped in a contract or in the list fails here.
TEST(Registration, EveryOpenedScreenIsRegisteredOrStillToComeInEachProgramThatHoldsIt)
{
    const QStringList toCome = screensToCome();
    const Program programs[] = {{"ZK604", zk604Subsystems()}, {"ZK629", zk629Subsystems()}};
    for (const Program& p : programs) {
        SCOPED_TRACE(p.name);
        ScreenRegistry registry;
        // Empty services are enough here, as names are looked up but no screen is made.
        registerHeld(registry, p.held, ProgramServices{});
        const QStringList held = folders(p.held);
        for (const ContractRow& c : allContracts()) {
            const QString name = QString::fromLatin1(c.name);
            if (!held.contains(QString::fromLatin1(c.folder)))
                continue;
            // A null program means the contract applies to each holder of the folder; otherwise
            // only the named program has to register it. The texts are compared, not the pointers.
            if (c.program && QLatin1String(c.program) != QLatin1String(p.name))
                continue;
            const bool registered = registry.has(name);
            EXPECT_TRUE(registered || toCome.contains(name))
                << name.toStdString() << " of " << c.folder << " is neither registered nor still to come";
        }
        for (const QString& name : registry.names())
            EXPECT_FALSE(toCome.contains(name))
                << name.toStdString() << " is registered and still on the list to come";
    }
}

TEST(Registration, TheScreensToComeAreContractsOnceEachAndTheProgramsHoldKnownFolders)
{
    QSet<QString> contracts;
    QSet<QString> contractFolders;
    for (const ContractRow& c : allContracts()) {
        // Has to come before the insert below, or each name would find itself.
        EXPECT_FALSE(contracts.contains(QString::fromLatin1(c.name))) << c.name << " has two contracts";
        contracts.insert(QString::fromLatin1(c.name));
        contractFolders.insert(QString::fromLatin1(c.folder));
    }
    const QStringList toCome = screensToCome();
    for (const QString& name : toCome) {
        EXPECT_TRUE(contracts.contains(name)) << name.toStdString() << " is to come but has no contract";
        EXPECT_EQ(toCome.count(name), 1) << name.toStdString();
    }
    // Shared subsystems are held by both programs; each folder once.
    const QStringList zk604 = folders(zk604Subsystems());
    const QStringList zk629 = folders(zk629Subsystems());
    // A set drops repeats, so a list of ten folders with one held twice gives nine against ten and
    // fails.
    for (const QStringList* list : {&zk604, &zk629})
        EXPECT_EQ(QSet<QString>(list->begin(), list->end()).size(), list->size());
    for (const QString& folder : contractFolders)
        EXPECT_TRUE(zk604.contains(folder) || zk629.contains(folder))
            << folder.toStdString() << " is held by no program";
    // Each program's own subsystems apart, they hold the same ones.
    QSet<QString> shared604(zk604.begin(), zk604.end());
    QSet<QString> shared629(zk629.begin(), zk629.end());
    // remove returns false for a folder that is not there, so a renamed subsystem is reported here
    // by name and not just as unequal sets below.
    for (const char* own : {"mainwindow", "commands"})
        EXPECT_TRUE(shared604.remove(QString::fromLatin1(own))) << own;
    for (const char* own : {"specimenwindow", "containers", "containerphotos"})
        EXPECT_TRUE(shared629.remove(QString::fromLatin1(own))) << own;
    EXPECT_EQ(shared604, shared629);
}
