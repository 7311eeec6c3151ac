/*
 * Lists a plant's disk photos, suggests a free file name and renames a photo's file together with
 * its record. A name counts as free when no undeleted picheads row holds it, and both the
 * suggestion and the rename use that same test. The rename makes all its checks and asks the user
 * before it touches anything, then moves the file first and updates the record second, moving the
 * file back if the update throws.
 */
#include "plantphotos/DiskPhotoChoice.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/paths/SafeRename.h"
#include "platform/prompter/Prompter.h"

#include <QFileInfo>

#include <algorithm>

namespace mb::plantphotos {

namespace {

// Compares trimmed and without regard to case, so " Rose-1 " clashes with "ROSE-1". A photo's own
// present name counts as taken too, while names on deleted rows are free again.
bool nameTaken(const db::Database& db, const QString& name)
{
    return db
        .scalar(QStringLiteral(
                    "SELECT EXISTS (SELECT 1 FROM picheads WHERE deleted = 0 AND upper(trim(picfname)) = "
                    "upper(?))"),
                {name.trimmed()})
        .toBool();
}

// A name that stays in its folder: no separators, no drive, no parent step.
bool plainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1Char(':')) && name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace

// The inner SELECT takes the lowest undeleted recno for a picno, so several heads with one picno
// still give a single line per link. Heads flagged E or W are left out, and so are those whose
// oleflag is NULL, because NOT IN is then not true.
QVector<DiskPhotoLine> diskPhotoLines(const db::Database& db, qint64 plantno)
{
    QVector<DiskPhotoLine> out;
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT l.mainpic, h.recno, h.picno, h.picfname, h.phototitle FROM plantpic l "
        "JOIN picheads h ON h.recno = (SELECT min(x.recno) FROM picheads x WHERE x.picno = l.picno AND "
        "x.deleted = 0) "
        "WHERE l.deleted = 0 AND l.plantno = ? AND upper(trim(h.oleflag)) NOT IN ('E', 'W') "
        "ORDER BY l.picno, l.recno"));
    st.bind(1, plantno);
    while (st.next()) {
        DiskPhotoLine line;
        line.fname = st.text(3).trimmed();
        // Both prefixes are four characters long, so the names start in the same column whether or
        // not the photo is the main one.
        line.text = (st.integer(0) != 0 ? QStringLiteral(" ** ") : QStringLiteral("    ")) +
                    QLatin1Char(' ') + line.fname + QLatin1Char(' ') + st.text(4).trimmed();
        line.headRecno = st.integer(1);
        line.picno = st.integer(2);
        out.append(line);
    }
    // Sorted on the trimmed name, by character code, so capitals come before small letters. The
    // stable sort keeps lines with equal names in the query's picno and recno order.
    std::stable_sort(out.begin(), out.end(),
                     [](const DiskPhotoLine& a, const DiskPhotoLine& b) { return a.fname < b.fname; });
    return out;
}

// Tries -1, -2 and so on until the database has no such name. The base is cut to make room for the
// tail: if the width were 20, "-9" would leave 18 characters of it and "-10" only 17. Files on
// disk are not looked at here; renameDiskPhoto() checks those.
QString suggestName(const db::Database& db, const QString& base)
{
    for (int n = 1;; ++n) {
        const QString tail = QLatin1Char('-') + QString::number(n);
        const QString name = base.left(kFileNameWidth - tail.size()) + tail;
        if (!nameTaken(db, name))
            return name;
    }
}

// Returns the new full path, or an empty string when a check failed, the user declined or the file
// could not be moved. A failed record update is thrown on to the caller.
QString renameDiskPhoto(const Session& s, Prompter& prompter, const RenameRequest& r)
{
    const db::Database& db = s.data();
    const QString warning = QStringLiteral("WARNING");
    if (refuseReadOnly(s, prompter))
        return {};
    if (r.foundPath.isEmpty() || !QFileInfo(r.foundPath).isFile()) {
        prompter.message(QStringLiteral("ERROR: PATH NAME is invalid. File NOT renamed"), warning,
                         Icon::Question);
        return {};
    }
    const QString name = r.newName.trimmed();
    // Both tests apply to the name without its extension, which is also the form the record
    // stores.
    if (!plainName(name) || name.size() > kFileNameWidth) {
        prompter.message(
            QStringLiteral("The new name must be a plain file name of at most %1 characters, without "
                           "a folder or drive")
                .arg(kFileNameWidth),
            warning, Icon::Question);
        return {};
    }
    if (nameTaken(db, name)) {
        prompter.message(
            QStringLiteral("  New Name= ") + name +
                QStringLiteral("\n\n  A File with this name already exists in your database\n\n  Try "
                               "using another name\n\n"),
            warning, Icon::Question);
        return {};
    }
    // The file stays in its folder and only the last part changes: "Rose-1" with type "jpg"
    // becomes "Rose-1.jpg", and an empty type adds no dot.
    const QString ext = r.ftype.trimmed();
    const QString newPath = QFileInfo(r.foundPath).absolutePath() + QLatin1Char('/') + name +
                            (ext.isEmpty() ? QString() : QLatin1Char('.') + ext);
    if (QFileInfo::exists(newPath)) {
        prompter.message(
            QStringLiteral("  New Name= ") + newPath +
                QStringLiteral("\n\n  A Disc File with this name already exists on your computer\n\n  "
                               "Try using another name\n\n"),
            warning, Icon::Question);
        return {};
    }
    if (prompter.ask(QStringLiteral("Rename file:\n\nCurrrent Name= ") + r.foundPath +
                         QStringLiteral("\n\n     New Name= ") + newPath,
                     QStringLiteral("Confirmation Required"), Icon::Question, Buttons::YesNo,
                     Answer::No) != Answer::Yes)
        return {};
    // The file goes first, so a failure here leaves the record untouched. The move never replaces
    // a file, which also covers one that appeared after the exists() check while the question was
    // open.
    const paths::RenameResult renamed = paths::renameNoReplace(r.foundPath, newPath);
    if (!renamed.ok()) {
        prompter.message(QStringLiteral("The file could not be renamed; nothing was changed"), warning,
                         Icon::Exclamation);
        return {};
    }
    // Read before the update overwrites picfname, since the old name goes into the note.
    const QVector<QVariantList> old =
        db.rows(QStringLiteral("SELECT picfname, photodesc FROM picheads WHERE recno = ?"), {r.headRecno});
    QVariantMap fields{{QStringLiteral("picfname"), name}};
    // The note is put in front of the old description, separated by a carriage return, so after
    // several renames the latest stands first.
    if (r.logChange && !old.isEmpty())
        fields.insert(QStringLiteral("photodesc"), QStringLiteral("Disc File renamed. Was= ") +
                                                       old.first().value(0).toString().trimmed() +
                                                       QLatin1Char('\r') + old.first().value(1).toString());
    try {
        db::Transaction tx(db);
        db.update(QStringLiteral("picheads"), r.headRecno, fields);
        tx.commit();
    } catch (...) {
        // The record keeps the old name: the file goes back to it.
        paths::renameNoReplace(newPath, r.foundPath);
        throw;
    }
    return newPath;
}

} // namespace mb::plantphotos
