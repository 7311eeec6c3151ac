/*
 * Supplies the data and text of the photo details panel and saves its edits. readPanelPhoto loads
 * one record, and panelDetails turns it into lines, adding a diagnosis when the given path has no
 * folder part. savePanel writes the title and notes back. After a folder repair, refreshFolders
 * reloads the session's folder list and uses folderChange to compare it with the copy taken
 * before.
 */
#include "photolink/PhotoPanel.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "plantdata/PickLists.h"
#include "platform/db/Database.h"

namespace mb::photolink {

// Empty for an unknown recno and for a deleted record alike. The values fill PanelPhoto by
// position, so the column order and the field order must change together.
std::optional<PanelPhoto> readPanelPhoto(const db::Database& db, qint64 recno)
{
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT recno, picno, picpathcd, picfname, picftype, picdate, picmethod, phototitle, photodesc FROM "
        "picheads WHERE recno = ? AND deleted = 0"));
    st.bind(1, recno);
    if (!st.next())
        return std::nullopt;
    return PanelPhoto{st.integer(0),        st.integer(1), st.integer(2), st.text(3), st.text(4),
                      st.value(5).toDate(), st.text(6),    st.text(7),    st.text(8)};
}

namespace {

// The folder part of a path, without its closing separator; empty when it has none.
QString folderPart(const QString& path)
{
    // Takes whichever separator comes last, so paths with mixed slashes work: "C:\pics/a.jpg"
    // gives "C:\pics".
    const int at = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    // A separator at position 0 counts as no folder, so "\a.jpg" gives an empty text and leads
    // panelDetails to its diagnosis.
    return at <= 0 ? QString() : path.left(at);
}

} // namespace

PanelDetails panelDetails(const Session& s, const PanelPhoto& photo, const QString& paPaxFna,
                          const std::function<bool(const QString& storedFolder)>& folderExists)
{
    PanelDetails out;
    QStringList lines{QStringLiteral("File name:- ") + photo.picfname.trimmed().toUpper() + QLatin1Char('.') +
                      photo.picftype.trimmed()};
    const QString folder = folderPart(paPaxFna);
    // A folder part is taken as the answer without a look at the disk; `pcd` and `fix` then keep
    // their defaults.
    if (!folder.isEmpty()) {
        lines << QStringLiteral("In folder:- ") + folder;
    } else {
        const PickRow* row = nullptr;
        // A key that means no record is passed over before it is converted to a number. The first
        // row with the photo's code wins.
        for (const PickRow& r : s.pths)
            if (!s.isNoRecord(r.key) && r.key.toLongLong() == photo.picpathcd) {
                row = &r;
                break;
            }
        // The folder is there, so the file itself must be missing: `pcd` is set but `fix` stays
        // false, as there is no folder to repair.
        if (row && folderExists(row->text.trimmed())) {
            out.pcd = photo.picpathcd;
            lines << QStringLiteral("ERROR: This file is NOT FOUND") << QStringLiteral("Possible causes:")
                  << QStringLiteral("1. The file has been deleted")
                  << QStringLiteral("2. The file has been RENAMED")
                  << QStringLiteral("3. The file has been MOVED");
        } else if (row) {
            out.pcd = photo.picpathcd;
            out.fix = true;
            lines << QStringLiteral("ERROR: Folder containing this file (or File) NOT FOUND")
                  << QStringLiteral("Folder path is (or WAS!):- ") + row->text
                  << QStringLiteral("Possible causes:")
                  << QStringLiteral("1. Drive with this Folder is not connected to computer")
                  << QStringLiteral("2. Folder has been RENAMED")
                  << QStringLiteral("3. Folder has been MOVED") << QString()
                  << QStringLiteral("Suggestions:-") << QStringLiteral("Close the Fix button (below)")
                  << QStringLiteral("Screen ZK100S62 will appear")
                  << QStringLiteral("Click the Get a Path (to a folder) button ")
                  << QStringLiteral("Browse your computer and find the NEW location for this folder");
        } else {
            lines << QStringLiteral("ERROR: Path to this Folder CANNOT BE FOUND") << QString()
                  << QStringLiteral("Suggestions:-") << QStringLiteral("Close this screen")
                  << QStringLiteral("Click Edit button in XJ605S01")
                  << QStringLiteral("Screen ZK605S04 will appear")
                  << QStringLiteral("Click the Unlink button to delete this record");
        }
    }
    // The text is used only below the validity test, so an invalid date never shows. Method "2"
    // marks the date as the file's last change and not the day the photo was taken.
    const QString date = photo.picdate.toString(s.datefmt);
    if (!photo.picdate.isValid())
        lines << QStringLiteral("(Date taken:- Undefined)");
    else if (photo.picmethod.trimmed() == QLatin1String("2"))
        lines << QStringLiteral("Date taken:-Unknown.  Date Last Modified:-") + date;
    else
        lines << QStringLiteral("Date taken:- ") + date;
    lines << QString() << QStringLiteral("Title:- ") + photo.phototitle.trimmed();
    lines << QString() << QStringLiteral("Notes:- ") + photo.photodesc;
    // The last line gets its carriage return too, and empty entries become blank lines.
    for (const QString& l : lines)
        out.text += l + QChar(13);
    return out;
}

bool savePanel(const Session& s, Prompter& prompter, qint64 recno, const QString& title, const QString& notes)
{
    const db::Database& db = s.data();
    // Comes before the update, so a refused save leaves the record untouched and returns false.
    if (refuseReadOnly(s, prompter))
        return false;
    db.update(QStringLiteral("picheads"), recno,
              {{QStringLiteral("phototitle"), title}, {QStringLiteral("photodesc"), notes}});
    return true;
}

FolderChange folderChange(const PickList& before, const PickList& after)
{
    if (before.size() != after.size())
        return FolderChange::Count;
    // Compares texts place by place: a new order counts as Text, while "C:\Pics" against "c:\pics"
    // counts as no change. The size test above keeps the index valid for both lists.
    for (int i = 0; i < before.size(); ++i)
        if (before[i].text.compare(after[i].text, Qt::CaseInsensitive) != 0)
            return FolderChange::Text;
    return FolderChange::None;
}

FolderChange refreshFolders(Session& s)
{
    // Must be a copy, because the next call refills the session's own list.
    const PickList before = s.pths;
    plantdata::Q6FillPTHS(s);
    const FolderChange change = folderChange(before, s.pths);
    // Differences in letter case also land here, so the session keeps its earlier spelling.
    if (change == FolderChange::None)
        s.pths = before;
    return change;
}

bool folderLive(const db::Database& db, qint64 pathcd)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM paths WHERE deleted = 0 AND pathcd = ?"), {pathcd})
               .toInt() != 0;
}

} // namespace mb::photolink
