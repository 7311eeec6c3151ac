#pragma once

#include "mainwindow/ListPreferences.h"
#include "mainwindow/SpecimenLines.h"

#include <QStringView>
#include <QVector>

// The specimen filters the list fills ask about each plant. They work on the
// plant's specimens as the caller read them (all locations, specimen order).
namespace mb::mainwindow {

// Where the list is: the page in view and the session's grno and gnareacd.
struct FilterScope {
    Page page = Page::Plants;
    qint64 grno = 0;
    qint64 gnareacd = 0;
};

// filter1, the alive filter. On the Gardens page only the area's specimens
// count. `older` and `newer` count the specimens the season year puts outside
// it, for a plant left out (a plant that is listed is not named as excluded).
struct AliveResult {
    bool skip = true;
    bool hasSpecimens = false;
    int older = 0;
    int newer = 0;
};
AliveResult filter1(const QVector<SpecimenRow>& specimens, const FilterScope& scope, const ListOptions& o,
                    QStringView hemisphere);

// filter2, perished or removed: true keeps the plant.
bool filter2(const QVector<SpecimenRow>& specimens, const FilterScope& scope, const ListOptions& o);

// filter3, no specimens: true leaves the plant out. `qty` is the plant's
// quantity in the area (0 on the Plants page).
bool filter3(const QVector<SpecimenRow>& specimens, const FilterScope& scope, const ListOptions& o,
             double qty);

} // namespace mb::mainwindow
