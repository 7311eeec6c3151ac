#pragma once

#include "photostore/GardenPictures.h"

#include <QVector>

namespace mb::db {
class Database;
}

// What the folder thumbnail screen asks of the data: whether a listed file
// is marked linked, the photographer and location carried down the list,
// and whether a linking screen left a photo record for the file.
namespace mb::gardenphotos {

// The list text begins "***" once the file is used by a plant or an area.
bool markedLinked(const photostore::FolderFile& file);

struct CarriedCredits {
    qint64 picowner = 0;
    qint64 locationno = 0;
};

// Row `row` (from 1) gives each number unless it is 0; then the nearest row
// before it that has one.
CarriedCredits carriedCredits(const QVector<photostore::FolderFile>& files, int row);

// A photo record of the folder for this name and type, letter case and
// blanks aside.
bool photoFileKnown(const db::Database& db, qint64 pathcd, const QString& fname, const QString& ftype);

} // namespace mb::gardenphotos
