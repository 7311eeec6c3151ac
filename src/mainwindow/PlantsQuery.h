#pragma once

#include "plantdata/PlantLists.h"

#include <QString>
#include <QVariantList>

namespace mb::mainwindow {

// The condition over plants (alias p, live rows) that picks the plants of a
// Plants page list, with its bound parameters appended to `params`. Shared by
// the list's own query and the queries that read its photos and specimens.
QString plantsListCondition(const plantdata::PlantListQuery& query, QVariantList& params);

} // namespace mb::mainwindow
