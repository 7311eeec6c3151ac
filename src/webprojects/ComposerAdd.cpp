/*
 * Brings a picked file into the database as a photo on a web page, or as the still picture of a
 * video. addPhotoFile does its checks and questions first, translates the folder to its stored
 * form, reads the date taken, and only then opens one transaction for folder, photo and placement.
 * A refusal returns an AddedPhoto with zero numbers and false flags, so a picno of 0 tells the
 * caller that nothing was added. setVideoPicture checks in a similar order and ends in a single
 * update.
 */
#include "webprojects/ComposerAdd.h"

#include "frame/FieldWidths.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "photostore/GardenPictures.h"
#include "photostore/ImageTypes.h"
#include "photostore/PhotoRecord.h"
#include "photostore/PhotoRename.h"
#include "photostore/PicDate.h"
#include "photostore/PictureCheck.h"
#include "photostore/RenameFile.h"
#include "plantdata/Media.h"
#include "plantdata/PickLists.h"
#include "plantphotos/WebPagePhotos.h"
#include "platform/db/Database.h"
#include "platform/paths/PathMap.h"
#include "platform/prompter/Prompter.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace mb::webprojects {

namespace {

const QString kWarning = QStringLiteral("Warning");

// True means refused, and the user has already been told; the callers just return.
bool refuseNoExtension(Prompter& prompter, const QFileInfo& file)
{
    if (!photostore::extensionOf(file.fileName()).isEmpty())
        return false;
    prompter.message(QStringLiteral("File does not have an extension\n\nUnable to use this file as a photo"),
                     kWarning, Icon::Question);
    return true;
}

// The photo of this folder, name and type (whole texts, letter case aside).
qint64 findPhoto(const db::Database& db, qint64 pathcd, const QString& name, const QString& type)
{
    // No row gives an invalid value, which toLongLong turns into 0; addPhotoFile takes 0 as not
    // yet recorded.
    return db
        .scalar(QStringLiteral("SELECT picno FROM picheads WHERE deleted = 0 AND picpathcd = ? AND "
                               "upper(trim(picfname)) = upper(?) AND upper(trim(picftype)) = upper(?) "
                               "ORDER BY recno LIMIT 1"),
                {pathcd, name, type})
        .toLongLong();
}

} // namespace

QString pickerStartFolder(const Session& s, const volumes::DriveTable& drives)
{
    // Only the row used last is looked at: when its pathp is off or its folder can't be reached,
    // no older folder is tried and the documents folder comes next.
    const QVector<QVariantList> rows = s.data().rows(
        QStringLiteral("SELECT picpath, pathp FROM paths WHERE deleted = 0 AND lastdttime IS NOT NULL "
                       "ORDER BY lastdttime DESC, recno LIMIT 1"));
    if (!rows.isEmpty() && rows[0][1].toBool()) {
        const QString local = paths::toLocal(drives, rows[0][0].toString().trimmed());
        if (!local.isEmpty() && QFileInfo(local).isDir())
            return local;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

AddedPhoto addPhotoFile(Session& s, Prompter& prompter, const volumes::DriveTable& drives, qint64 projno,
                        qint64 wsPageNo, const QString& localFile)
{
    QFileInfo file(localFile);
    if (refuseNoExtension(prompter, file))
        return {};
    // findPhoto compares with a trimmed picfname and photoFileName trims it too, so a blank at the
    // end of the name would be lost between disk and database. The file itself is renamed, and an
    // empty answer stops the add.
    if (file.completeBaseName().endsWith(QLatin1Char(' '))) {
        const QString renamed = photostore::renameFile(prompter, file.absoluteFilePath());
        if (renamed.isEmpty())
            return {};
        file = QFileInfo(renamed);
    }
    const QString type = photostore::extensionOf(file.fileName());
    // With type jpg, ROSE.jpg has 8 characters, and 8 - 3 - 1 leaves the 4 of ROSE. Cutting by
    // length keeps any earlier dots in the name.
    const QString name = file.fileName().left(file.fileName().size() - type.size() - 1);
    if (const auto fault = photostore::photoNameFault(name, type);
        fault != photostore::PhotoNameFault::None) {
        prompter.message(QStringLiteral("This File must be renamed to allow it to be used\n\nReason:\n") +
                             photostore::photoNameReason(fault),
                         kWarning, Icon::Question);
        return {};
    }
    // The closing slash has to be part of the folder, since linkView joins picpath and picfname
    // with nothing between them.
    const QString folder = paths::toStored(drives, file.absolutePath() + QLatin1Char('/'));
    if (folder.isEmpty()) {
        prompter.message(QStringLiteral("Folder: %1\n\nUnable to locate this folder")
                             .arg(QDir::toNativeSeparators(file.absolutePath())),
                         kWarning, Icon::Question);
        return {};
    }
    if (refuseReadOnly(s, prompter))
        return {};
    // linkAnyway is reached only when the file does not show as a picture; when it returns false
    // the add ends before the transaction.
    if (!photostore::showsAsPicture(s, file.absoluteFilePath(), type) && !photostore::linkAnyway(prompter))
        return {};
    const bool video = plantdata::checkIfVideo(s, type);
    // The file is read before the transaction: nothing waits on the disk inside it.
    const photostore::DateTaken date = photostore::dateTaken(file.absoluteFilePath());

    const db::Database& db = s.data();
    AddedPhoto out;
    {
        db::Transaction tx(db);
        const photostore::FolderCode code = photostore::findOrAddFolder(s, prompter, folder, true);
        if (code.pathcd == 0)
            return {};
        out.newFolder = code.added;
        // Keeps the picker's start folder current, because pickerStartFolder takes the row with
        // the latest lastdttime.
        if (!code.added)
            db.exec(QStringLiteral("UPDATE paths SET lastdttime = ? WHERE deleted = 0 AND pathcd = ?"),
                    {QDateTime::currentDateTime(), code.pathcd});
        out.picno = findPhoto(db, code.pathcd, name, type);
        // A photo already recorded keeps its row, title and date as they are and only gains
        // another placement; newPhoto stays false.
        if (out.picno == 0) {
            out.newPhoto = true;
            out.picno = photostore::newPicno(db);
            db.insert(QStringLiteral("picheads"),
                      {{QStringLiteral("picno"), out.picno},
                       {QStringLiteral("picpathcd"), code.pathcd},
                       {QStringLiteral("picfname"), name},
                       {QStringLiteral("picftype"), type},
                       {QStringLiteral("phototitle"),
                        fields::fitToField(QStringLiteral("picheads"), QStringLiteral("phototitle"), name)},
                       {QStringLiteral("photodesc"), name},
                       {QStringLiteral("photosetno"), 0},
                       {QStringLiteral("talksetno"), 0},
                       {QStringLiteral("oleflag"), video ? QStringLiteral("M") : QStringLiteral("L")},
                       {QStringLiteral("picdate"), date.date},
                       {QStringLiteral("picmethod"), date.picmethod}});
        }
        // Placed inside the same transaction, so a new photo row and its place on the page are
        // committed together.
        out.wpdetsRecno =
            plantphotos::placePhoto(db, {.projno = projno, .wsPageNo = wsPageNo, .wspicno = out.picno},
                                    plantphotos::Placement::Append)
                .recno;
        tx.commit();
    }
    // Runs after the commit, when the new folder row is already in the database; a known folder
    // skips it.
    if (out.newFolder)
        plantdata::Q6FillPTHS(s);
    return out;
}

bool setVideoPicture(Session& s, Prompter& prompter, const volumes::DriveTable& drives, qint64 picno,
                     const QString& localFile)
{
    const QFileInfo file(localFile);
    if (refuseNoExtension(prompter, file))
        return false;
    if (plantdata::checkIfVideo(s, photostore::extensionOf(file.fileName()))) {
        prompter.message(QStringLiteral("NOT ADDED (wrong file type):\n\nYou must choose an Image file to "
                                        "represent the selected Video (or media file)"),
                         kWarning, Icon::Question);
        return false;
    }
    // The whole path with the file name is stored here, not a folder code and a name as for a
    // photo.
    const QString stored = paths::toStored(drives, file.absoluteFilePath());
    if (stored.isEmpty()) {
        prompter.message(QStringLiteral("Folder: %1\n\nUnable to locate this folder")
                             .arg(QDir::toNativeSeparators(file.absolutePath())),
                         kWarning, Icon::Question);
        return false;
    }
    if (refuseReadOnly(s, prompter))
        return false;
    s.data().exec(QStringLiteral("UPDATE picheads SET vidpicname = ? WHERE deleted = 0 AND picno = ?"),
                  {stored, picno});
    return true;
}

} // namespace mb::webprojects
