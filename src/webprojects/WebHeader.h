#pragma once

#include "photostore/FolderRows.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace mb::db {
class Database;
}

// A web project's header row (wpheds): its prefix, which names its site
// folder and begins every page title, its title and its two links; Step 1
// of the builder, which makes the project, and the saves of the title and
// the links. The screens refuse a read-only database before calling these.
namespace mb::webprojects {

struct ProjectHeader {
    qint64 recno = 0;
    qint64 projno = 0;
    QString websitecd;
    QString projtitle;
    QString websiteurl, websitetxt;
    QString gobackurl, gobacktxt;
    bool showdates = false;
};

// The live row by record number, or by project number.
std::optional<ProjectHeader> readProject(const db::Database& db, qint64 recno);
std::optional<ProjectHeader> readProjectNo(const db::Database& db, qint64 projno);

// The project list: every live project in projno order.
struct ListedProject {
    qint64 recno = 0;
    qint64 projno = 0;
    QString websitecd;
};
QVector<ListedProject> listProjects(const db::Database& db);

// Step 1's cleaning of a typed prefix: blanks become underscores, dots and
// commas go, each change with its notice; a prefix left empty, or holding a
// character a folder name cannot hold, is refused.
struct PrefixCheck {
    QString prefix;      // after the changes made so far
    QStringList notices; // in order
    QString refusal;     // empty when the prefix may be saved
};
inline const QString kBlankPrefix = QStringLiteral("Web Page Prefix cannot be blank");
PrefixCheck cleanPrefix(const QString& typed);
// The refusal of a prefix that cannot name a folder; empty when it can.
QString prefixCharacterRefusal(const QString& prefix);

// A new project with its first page and, when the project has none, its
// folder row, a copy of `folder` (an empty row without one), in one
// transaction; the number is taken inside it. The default folder row
// (row 1) is written first from `folder` when the table has none. The
// project keeps `showDates`, the "Show Date Taken" its builder showed, until
// a run stores the choice it was made with.
struct ProjectMade {
    qint64 recno = 0;
    qint64 projno = 0;
};
ProjectMade createProject(const db::Database& db, const QString& prefix,
                          const std::optional<photostore::FolderRow>& folder, bool showDates = false);
// A new prefix for a project; its folder row is made as for a new one when missing.
void savePrefix(const db::Database& db, qint64 recno, const QString& prefix,
                const std::optional<photostore::FolderRow>& folder);
// The title as typed.
void saveTitle(const db::Database& db, qint64 recno, const QString& title);

// The two links of a project: both halves or neither, stored trimmed.
enum class ProjectLink { MainSite, GoAfter };
enum class LinkHalf { Both, TextMissing, AddressMissing };
LinkHalf checkLink(const QString& address, const QString& text);
QString linkHalfMessage(LinkHalf half);
void saveLink(const db::Database& db, qint64 recno, ProjectLink which, const QString& address,
              const QString& text);

} // namespace mb::webprojects
