#pragma once

#include "platform/volumes/DriveTable.h"

#include <QPair>
#include <QString>
#include <QVector>

// The benchmark database: realistic rows for every table the screens read,
// made from a fixed seed so that two runs with the same sizes give the same rows.
namespace mb::bench {

// Plant numbers have six digits.
inline constexpr int kMaxPlants = 999999;

// The garden photo with 500 rectangles over 200 plants (databases of 10,000
// plants or more), found by its file name.
inline constexpr char kRectanglePhoto[] = "IMG_RECTS500";

struct Sizes {
    int plants = 100000; // at most kMaxPlants
    int photos = -1;     // -1: half the plants
    int specimens = -1;  // -1: a fifth of the plants

    // Everything else follows from these three.
    int genera = 0;
    int families = 0;
    int speciesPerGenus = 10;
    int bigGenus = 0; // plants of the one large genus with divisions
    int bigGenusSpecies = 40;
    int gardeners = 20;
    int areasPerGardener = 25;
    int suppliers = 20;
    int reviewers = 10;
    int catalogItems = 0;
    int sources = 60;
    int articles = 0;
    int containers = 0;
    int folders = 0;

    // Fills the derived sizes; call once before use.
    void settle();
};

struct Made {
    QString dataFile;
    QString systemFile;
    double seconds = 0;
    qint64 bytes = 0;                    // the database file after its last checkpoint
    QVector<QPair<QString, int>> counts; // rows per table, in the order they were made
};

// Writes FOLDER/marrowby.sqlite and FOLDER/program/system.sqlite, both new
// (existing files are replaced). Photo folders are FOLDER/Photos/Garden N,
// stored through `drives`; their files are made by makeBenchPhotoFiles.
// Throws DbError; a failed run leaves no database behind.
Made makeBenchDatabase(const QString& folder, Sizes sizes, const volumes::DriveTable& drives);

// Makes a small real JPEG for every disk photo of the database in FOLDER whose
// file is missing, and for the containers' photos; existing files are kept.
// Gives the number of files written.
int makeBenchPhotoFiles(const QString& folder, const volumes::DriveTable& drives, int threads = 8);

} // namespace mb::bench
