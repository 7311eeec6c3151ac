#pragma once

#include <QtGlobal>

#include <optional>

namespace mb::db {
class Database;
}

// Which of a plant's photo links is its main photo.
namespace mb::plantdata {

// The plant's main photo, its links read in photo-number order: the last
// link marked main; when none is, the first link (lowest photo number), with
// `marked` false. Nothing when the plant has no link.
struct MainLink {
    qint64 plantpicRecno = 0;
    qint64 picno = 0;
    bool marked = false;
};
std::optional<MainLink> mainLink(const db::Database& db, qint64 plantno);

// Marks the link chosen for a plant that had none marked main. The caller
// has checked that the database can be written.
void markMain(const db::Database& db, const MainLink& link);

} // namespace mb::plantdata
