/*
 * Decides when a main window starts whether a program fits the data format recorded for it, and
 * prepares the caption, the logging name and any warning. The lookup in proglog feeds getOKF,
 * whose answer checkDataFormat compares with the program's own format. Nothing is shown or written
 * here; the caller acts on the returned VersionCheck.
 */
#include "frame/VersionCheck.h"

#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QStringList>

#include <optional>

namespace mb {

namespace {

// Rows are stored trimmed, so the bare name finds its row through the index.
// A program folder from before the table existed has no rows for anyone.
std::optional<QVariantList> progRow(const db::Database& system, const QString& program)
{
    // Asked first because a SELECT on a table that does not exist is an error; this way the
    // callers get their 0.
    if (!system.tableExists(QStringLiteral("proglog")))
        return std::nullopt;
    const auto rows = system.rows(QStringLiteral("SELECT fversion, okversion FROM proglog "
                                                 "WHERE deleted = 0 AND progname = ? ORDER BY recno LIMIT 1"),
                                  {text::rtrim(program)});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

} // namespace

int getFMT(const db::Database& system, const QString& program)
{
    const auto r = progRow(system, program);
    // Index 0 is fversion, the first column progRow selects; a NULL there also reads as 0.
    return r ? r->value(0).toInt() : 0;
}

int getOKF(const db::Database& system, const QString& program)
{
    const auto r = progRow(system, program);
    return r ? r->value(1).toInt() : 0;
}

QString withRelease(const QString& caption, int release)
{
    // The text between carries its own blanks, so none are added here.
    return caption + kVersionCaptionText + QString::number(release);
}

QString outOfDateWarning(const QString& caption)
{
    // The empty entries become blank lines once the list is joined.
    return QStringList{
        QStringLiteral("Program:- ") + caption,
        QString(),
        QStringLiteral("This program is out of date and incompatible"),
        QString(),
        QStringLiteral("The program may crash with a system error if you attempt to run it"),
        QString(),
        QStringLiteral("Do NOT attempt to Add, Change or Delete any data as this may cause data corruption"),
        QString(),
        QStringLiteral("Solution:-"),
        QStringLiteral("Contact your local agent"),
        QStringLiteral("Under the Help tab on the Menu, use the program:- Your local agent details-ZK655"),
    }
        .join('\n');
}

VersionCheck checkDataFormat(const db::Database& system, const QString& program, const QString& caption,
                             int dataFormat, int release)
{
    VersionCheck out;
    // The versions must be equal: with 3 recorded, a program of format 2 or 4 is incompatible
    // alike. A program without a row counts as 0 and so fails for any format other than 0.
    out.compatible = getOKF(system, program) == dataFormat;
    // Filled in whether compatible or not; "ZK604S01" and 34 give "ZK604S01/34".
    out.progname = program + '/' + QString::number(release);
    if (out.compatible) {
        out.caption = withRelease(caption, release);
    } else {
        out.caption = caption;
        out.warningText = outOfDateWarning(caption);
        out.warningTitle = QStringLiteral("Warning");
    }
    return out;
}

} // namespace mb
