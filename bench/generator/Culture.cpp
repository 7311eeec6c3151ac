// Care activities, culture groups, classes and grades, and grades and care
// months at genus, species and plant level.

#include "World.h"

#include "platform/db/Seed.h"

namespace mb::bench {

namespace {

// The species codes of a genus that hold plants: its species, and for the big
// genus the divisions that hold plants without a species.
QVector<int> speciesCodes(const World& w, int g)
{
    QVector<int> out;
    const int count = int(w.speciesNames[g - 1].size());
    for (int s = 2; s < count + 2; ++s)
        out << s;
    if (g == 1)
        for (const int code : w.divisionCodes)
            if (w.plantsOfSpecies.contains(World::key(g, code)))
                out << code;
    return out;
}

// One to three months in a row, in northern-hemisphere numbers.
QVector<int> monthRun(Rng& rnd)
{
    const int first = rnd.between(1, 12);
    QVector<int> out;
    for (int i = rnd.between(1, 3); i > 0; --i)
        out << (first + i - 1 - 1) % 12 + 1;
    return out;
}

} // namespace

void addCulture(World& w)
{
    Rng rnd(8);
    // The reference rows are the demo's: the set-up program's usual groups.
    for (const char* table : {"cultures", "conds", "condclas", "prefs"}) {
        const QString t = QString::fromLatin1(table);
        w.counts.append({t, db::loadSeedFile(w.d, t, db::kDemoSeed + '/' + t + QStringLiteral(".tsv"))});
    }
    struct Class {
        QString cond, cls;
        QStringList grades;
    };
    QVector<Class> classes;
    for (const auto& r :
         w.d.rows(QStringLiteral("SELECT condcd, condclcd FROM condclas ORDER BY condcd, seq")))
        classes.append({r[0].toString(), r[1].toString(), {}});
    for (Class& c : classes)
        for (const auto& r : w.d.rows(
                 QStringLiteral("SELECT prefcd FROM prefs WHERE condcd = ? AND condclcd = ? ORDER BY prefcd"),
                 {c.cond, c.cls}))
            c.grades << r[0].toString();

    // Per genus and class the grades keep one shape: one genus row and nothing
    // else, or per species one species row or some plants' own rows.
    Inserter grades(w.d, "plprefs",
                    {"genuscd", "speciescd", "plantno", "condcd", "condclcd", "prefcd", "applicflag"});
    Inserter care(w.d, "careplan", {"genuscd", "speciescd", "plantno", "culturecd", "monthno", "applicflag"});
    const QString activities = QString::fromLatin1(kCareCodes);
    for (int g = 1; g <= w.n.genera; ++g) {
        const QVector<int> codes = speciesCodes(w, g);
        for (int k = 0; k < classes.size(); ++k) {
            const Class& c = classes[k];
            auto grade = [&] { return c.grades[rnd.below(int(c.grades.size()))]; };
            // The big genus has each level for some class, whatever the dice say.
            const int shape = g == 1 ? k % 3 : rnd.below(10);
            if (shape == 0 || (g != 1 && shape < 4)) {
                grades.row({g, 0, 0, c.cond, c.cls, grade(), "G"});
                continue;
            }
            if (g != 1 && shape >= 8)
                continue;
            for (const int s : codes) {
                const QVector<int> plants = w.plantsOfSpecies.value(World::key(g, s));
                if (shape == 1 || (g != 1 && shape < 7 && rnd.chance(70))) {
                    if (rnd.chance(g == 1 ? 100 : 80))
                        grades.row({g, s, 0, c.cond, c.cls, grade(), "S"});
                } else {
                    for (const int p : plants)
                        if (rnd.chance(50))
                            grades.row({g, s, p, c.cond, c.cls, grade(), "P"});
                }
            }
        }
        // Care months: levels may stand side by side; the narrowest wins.
        for (const QChar a : activities) {
            const bool big = g == 1;
            if (big || rnd.chance(30))
                for (const int m : monthRun(rnd))
                    care.row({g, 0, 0, QString(a), m, "G"});
            if (big || rnd.chance(20))
                for (const int s : codes)
                    if (rnd.chance(50))
                        for (const int m : monthRun(rnd))
                            care.row({g, s, 0, QString(a), m, "S"});
            if (big || rnd.chance(10))
                for (const int s : codes)
                    for (const int p : w.plantsOfSpecies.value(World::key(g, s)))
                        if (rnd.chance(20))
                            for (const int m : monthRun(rnd))
                                care.row({g, s, p, QString(a), m, "P"});
        }
    }
    w.counted(grades);
    w.counted(care);
}

} // namespace mb::bench
