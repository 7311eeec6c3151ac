#pragma once

#include "frame/Session.h"

#include <QString>
#include <QVector>

#include <optional>

// The photos of the plant in hand as the window's photo pane reads them.
namespace mb::mainwindow {

// One live plantpic link of a plant.
struct PlantPhotoLink {
    qint64 picno = 0;
    qint64 specimenno = 0;
    bool mainpic = false;
};

// The plant's links in the pane's order (seq, then record).
QVector<PlantPhotoLink> plantPhotoLinks(const db::Database& db, qint64 plantno);
// "Show MAIN": the plant's main photo, else its last, in photo-number order;
// nothing when it has none.
std::optional<qint64> mainPhotoOf(const db::Database& db, qint64 plantno);
// A live link of the plant to the photo.
bool photoLinked(const db::Database& db, qint64 plantno, qint64 picno);
// The name of the photographer of photo record `headRecno` trimmed; nothing
// when it has none.
std::optional<QString> photoOwner(const db::Database& db, qint64 headRecno);
// The specimen number of specimen record `recno`; 0 when it is not there.
qint64 specimenNumberOf(const db::Database& db, qint64 recno);

} // namespace mb::mainwindow
