#pragma once

#include <QString>

#include <optional>

namespace mb {
class Prompter;
class Session;
} // namespace mb
namespace mb::db {
class Database;
}

// Placing a plant's or a garden area's photo in a web project from the photo screens,
// and the project the plant photo manager remembers between openings.
namespace mb::plantphotos {

inline const QString kRememberedProjectKey = QStringLiteral("ZK604S1501");

// The remembered project when it still exists, else 0.
qint64 rememberedProject(const db::Database& db);
// Remembers a project above 0; a close with none keeps the earlier one and
// writes nothing.
void rememberProject(const db::Database& db, qint64 projno);

// The project's site code (trimmed), nothing when the project is gone.
std::optional<QString> projectCode(const db::Database& db, qint64 projno);

struct PlacedLink {
    qint64 projno = 0;
    qint64 wsPageNo = 0;
    qint64 plantno = 0;
    qint64 specimenNo = 0;
    qint64 picno = 0;
    qint64 headRecno = 0;
    qint64 grno = 0; // a garden photo's area
    qint64 gnareacd = 0;
};

enum class Where { Before, After, Append };

// Places the photo beside the photo of `seq` (Before, After) on its page, or
// at the end of the project's highest-numbered page (Append). False when
// refused: read only, or (Append) a project without pages, told here.
bool placeInProject(const Session& s, Prompter& prompter, PlacedLink link, Where where, qint64 seq = 0);

} // namespace mb::plantphotos
