#pragma once

// What the generator's parts share: the open database, the sizes, one
// random source per part and the facts later parts build on.

#include "BenchDatabase.h"

#include "platform/db/Database.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <random>

namespace mb::bench {

// A part's own random sequence, so that a change in one part leaves the rows
// of the others as they were. rnd() % n is the same on every run and machine.
class Rng {
public:
    explicit Rng(quint32 seed) : gen_(seed) {}
    quint32 operator()() { return gen_(); }
    int below(int n) { return n > 0 ? int(gen_() % quint32(n)) : 0; }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); } // inclusive
    bool chance(int percent) { return below(100) < percent; }
    double unit() { return double(gen_()) / double(std::mt19937::max()); }
    template <typename T, size_t N>
    const T& pick(const T (&list)[N])
    {
        return list[gen_() % N];
    }
    QDate date(int fromYear, int toYear)
    {
        return QDate(fromYear, 1, 1).addDays(below((toYear - fromYear + 1) * 365));
    }

private:
    std::mt19937 gen_;
};

// Inserts through one prepared statement, each value checked against its
// field's layout first, so a value that the table layer would refuse stops the
// generator instead of landing in the file.
class Inserter {
public:
    Inserter(const db::Database& db, const QString& table, const QStringList& fields);
    void row(const QVariantList& values);
    int count() const { return count_; }
    const QString& table() const { return table_; }

private:
    const db::Database& db_;
    QString table_;
    const db::TableDef* def_;
    QVector<const db::FieldDef*> fields_;
    db::Statement st_;
    int count_ = 0;
};

struct Area {
    int grno = 0;
    int code = 0;
};

struct Stay; // a container stay of a specimen, made by the containers part

struct Specimen {
    int plant = 0;
    int no = 0;
    int qty = 1;
    int grno = 0;
    int area = 0;
    int origin = 1;
    int spree = 0;
    QDate bought;
    QDate planted; // into the garden; invalid while in a container
    bool perished = false;
    QDate died;
    QVector<int> stays; // into World::stays, in date order
};

// One stay of a specimen in a container item: its dates are planned with the
// specimen, its item and fill are given by the containers part.
struct Stay {
    int specimen = 0;         // index into World::specimens
    QDate in, out;            // out invalid: still in it
    QChar code;               // the event that put it there
    int pots = 0, perPot = 0; // a multiple-pot placing, 0 = one item
    int potcd = 0, potno = 0, fillno = 0, multino = 0;
};

struct Fill {
    int potcd = 0, potno = 0, fillno = 0;
    int specimen = 0;
};

struct World {
    World(const db::Database& db, const Sizes& sizes, const QString& where, const volumes::DriveTable& table)
        : d(db), n(sizes), folder(where), drives(table)
    {
    }
    const db::Database& d;
    Sizes n;
    QString folder;
    const volumes::DriveTable& drives;
    QVector<QPair<QString, int>> counts;

    // Taxonomy, by code (index 0 unused where codes start at 1).
    QStringList genusNames;                          // genuscd - 1
    QVector<QStringList> speciesNames;               // genuscd - 1, speciescd - 2
    QVector<QString> genusGroup;                     // genuscd - 1
    QVector<int> divisionCodes;                      // the big genus' division codes
    QVector<int> plantGenus, plantSpecies, plantDiv; // by plantno
    QVector<QVector<int>> plantsOfGenus;             // genuscd - 1: plant numbers
    QHash<qint64, QVector<int>> plantsOfSpecies;     // key(genus, species): plant numbers

    // People and places.
    QVector<int> gardeners;               // grno of the gardeners
    QVector<int> plantSuppliers;          // grno of P and B suppliers
    QVector<int> seedSuppliers;           // grno of S suppliers
    QVector<int> reviewers;               // grno of O profiles
    QVector<Area> placeOf;                // by plantno: the first placement
    QHash<qint64, QVector<int>> plantsIn; // key(grno, area): plants placed there

    // Specimens and containers.
    QVector<Specimen> specimens;
    QVector<Stay> stays;
    QVector<Fill> fills;
    QVector<int> specimensOfPlant; // by plantno: count
    QVector<QPair<QDate, QDate>> sprees;

    static qint64 key(int a, int b) { return (qint64(a) << 32) | quint32(b); }
    void counted(const Inserter& in) { counts.append({in.table(), in.count()}); }
    QString plantTitle(int plantno) const;
};

// The parts, in the order they run; each writes its tables.
void addTaxonomy(World& w);
void addCulture(World& w);
void addNotes(World& w);
void planSpecimens(World& w);
void addPeople(World& w);
void addSpecimens(World& w);
void addContainers(World& w);
void addEvents(World& w);
void addPhotos(World& w);
void addContainerLoads(World& w);
void addContainerPhotoLinks(World& w);
void addWebProjects(World& w);
void addBigPlant(World& w);
void addBigGarden(World& w);

// Word lists shared by the parts.
extern const char* const kEpithets[50];
extern const char* const kWordsA[40];
extern const char* const kWordsB[40];
extern const char* const kFirstNames[30];
extern const char* const kSurnames[30];
extern const char* const kTowns[30];
extern const char* const kNoteLines[24];
extern const char* const kCareCodes; // the care activities of the demo's cultures

// The local folder of photo folder `pathcd` below the benchmark folder.
QString benchPhotoFolder(const QString& folder, int pathcd);

// A few lines of notes, now and then quoting a source as [n].
QString noteText(Rng& rnd, int sources, int lines);
QString dateText(const QDate& d);

} // namespace mb::bench
