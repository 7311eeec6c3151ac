/*
 * Copies the plant in hand into another database folder and tells the user how it went. The record
 * is checked first, then a shortcut menu gives the target folder, either picked in a child screen
 * or the one used last. The target is checked before the folder is remembered and the copy made.
 * Refusals and failures come back as a CopyOutcome, which failureText turns into the warning
 * shown.
 */
#include "commands/screens/CopyPlant.h"

#include "commands/PlantCopy.h"
#include "commands/ProfileRefresh.h"
#include "commands/screens/TargetDatabaseContract.h"
#include "frame/screens/ShortcutMenu.h"
#include "mainwindow/screens/MainWindow.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/prompter/Prompter.h"

namespace mb::commands {

namespace {

const QString kWarning = QStringLiteral("Warning");

QString folderDetails(const QString& heading, const QString& folder)
{
    return heading + QStringLiteral("\n\nFolder details: \n") + folder;
}

// The warning for a copy that did not happen; `chosen` is the folder as the
// user chose it, `detail` the failure's own text.
QString failureText(CopyOutcome outcome, const QString& chosen, const QString& detail)
{
    // There is no default, so a new outcome needs its own case here; without one it would give an
    // empty warning.
    switch (outcome) {
    case CopyOutcome::NoPlant:
        return QStringLiteral("Select a Plant and try again");
    case CopyOutcome::NoGenus:
        return QStringLiteral("Error: GENDATA record not found");
    case CopyOutcome::NoSpecies:
        return QStringLiteral("Error: SPECDATA record not found");
    case CopyOutcome::SameDatabase:
        return QStringLiteral("Cannot copy to the same database");
    case CopyOutcome::MasterTarget:
        return folderDetails(QStringLiteral("A Master database cannot receive a copy of a plant"), chosen);
    case CopyOutcome::FilesNotFound:
        return folderDetails(QStringLiteral("Marrowby files not found in this folder"), chosen);
    case CopyOutcome::InUse:
        return QStringLiteral("Operation cancelled. File is in use");
    case CopyOutcome::CannotOpen:
        return QStringLiteral("Operation cancelled. File cannot be opened");
    case CopyOutcome::ReadOnlyTarget:
        return folderDetails(db::kReadOnlyMessage, chosen);
    case CopyOutcome::Failed:
        return QStringLiteral("Plant has NOT been added to the chosen database: nothing was written "
                              "there\n\n") +
               detail;
    // Not a failure, so it gives an empty text; mucopyplant reports success itself.
    case CopyOutcome::Copied:
        break;
    }
    return {};
}

} // namespace

void mucopyplant(MainWindow& window)
{
    Session& s = window.session();
    Prompter& p = window.prompter();
    mainwindow::WindowState& st = window.state();
    // A recno of 0 means no plant in hand and skips the lookup. A record marked deleted is refused
    // just like a missing one.
    const qint64 recno = st.editrecno();
    const std::optional<PlantRecord> plant = recno == 0 ? std::nullopt : plantByRecno(s.data(), recno);
    if (!plant || plant->deleted) {
        p.message(failureText(CopyOutcome::NoPlant, {}, {}), kWarning, Icon::Question);
        return;
    }
    const QString name =
        plantdata::getPlname(s.data(), plant->plantno, plantdata::NameSwitches{},
                             plantdata::NamePreferences::from(s), plantdata::SubspeciesTypes::load(s.data()));

    // The menu answers with a line's position counted from 1, separators and blanks included: the
    // name is 1, "Select a database" 3, the last folder 5, Cancel 7. With no last folder, empty
    // strings keep places 4 and 5 filled. Adding or removing a line means changing the case
    // numbers below.
    const QString last = st.lastCopyDBname();
    const QStringList prompts{
        QStringLiteral("Plant name: ") + name,
        kMenuSeparator,
        QStringLiteral("Select a database to receive a copy of this plant"),
        last.isEmpty() ? QString() : kMenuSeparator,
        last.isEmpty() ? QString() : QStringLiteral("Copy this plant to this database: ") + last,
        kMenuSeparator,
        QStringLiteral("Cancel"),
        QString(),
    };
    // Two forms of the same folder: chosen is the one shown in messages and remembered, local the
    // one the check and the copy work on.
    QString chosen;
    QString local;
    switch (window.shortMenu().showMenu(prompts)) {
    case 3: {
        const TargetDatabaseContract::Result r =
            window.openChild<TargetDatabaseContract>(QStringLiteral("XXXX"));
        if (r.quitting)
            return;
        chosen = r.copypath;
        local = r.localpath;
        break;
    }
    // Only chosen is set here, so local is worked out from it below.
    case 5:
        chosen = last;
        break;
    default:
        break;
    }
    // Cancel, a dismissed menu or a child screen left without a folder all end here, with no
    // message.
    if (chosen.isEmpty())
        return;

    const volumes::DriveTable* drives = window.services().drives.get();
    if (local.isEmpty())
        local = localFolderOf(drives, chosen);
    // The folder's own faults are told when the copy opens it.
    if (const CopyOutcome target = checkTarget(s, local, drives);
        target == CopyOutcome::SameDatabase || target == CopyOutcome::MasterTarget) {
        p.message(failureText(target, chosen, {}), kWarning, Icon::Question);
        return;
    }
    // Remembered before the copy, so a folder whose copy fails is still offered next time, while
    // one refused just above is not.
    st.setLastCopyDBname(chosen);

    const PlantCopy copy = copyPlant(s, recno, local, drives);
    if (copy.outcome != CopyOutcome::Copied) {
        p.message(failureText(copy.outcome, chosen, copy.detail), kWarning, Icon::Question);
        return;
    }
    // The copy has already succeeded here; this only tells that the Plant Type stayed behind, and
    // the confirmation still follows.
    if (!copy.droppedGroup.isEmpty())
        p.message(
            QStringLiteral("Plant Type for NEW plant is: ") + copy.droppedGroup +
                QStringLiteral("\n\nThis Plant Type was not found in the Master database and was not "
                               "copied\n\nPlease Edit manually to apply this new Plant Type\n"
                               "Alternatively, Edit and use one of your own Plant Types for this plant"),
            QStringLiteral("Information"), Icon::Question);
    p.message(QStringLiteral("Plant has been added to the chosen database\n\nChose database details: \n") +
                  chosen,
              QStringLiteral("Confirmation"), Icon::Information);
}

} // namespace mb::commands
