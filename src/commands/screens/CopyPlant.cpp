#include "commands/screens/CopyPlant.h"

#include "commands/PlantCopy.h"
#include "commands/screens/TargetDatabase.h"
#include "mainwindow/screens/MainWindow.h"
#include "mainwindow/screens/ShortcutMenu.h"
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

} // namespace

void mucopyplant(MainWindow& window)
{
    Session& s = window.session();
    Prompter& p = window.prompter();
    const QVariant plantno =
        window.editrecno == 0
            ? QVariant()
            : s.data().scalar(QStringLiteral("SELECT plantno FROM plants WHERE deleted = 0 AND recno = ?"),
                              {window.editrecno});
    if (!plantno.isValid()) {
        p.message(QStringLiteral("Select a Plant and try again"), kWarning, Icon::Question);
        return;
    }
    const QString name =
        plantdata::getPlname(s.data(), plantno.toLongLong(), plantdata::NameSwitches{},
                             plantdata::NamePreferences::from(s), plantdata::SubspeciesTypes::load(s.data()));

    const QString last = window.lastCopyDBname;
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
    QString chosen;
    QString local;
    switch (window.shortMenu().showMenu(prompts)) {
    case 3: {
        const ChildResult r = window.openChild(TargetDatabase::kName, QStringLiteral("XXXX"));
        if (r.quitting)
            return;
        chosen = r.values.value(QStringLiteral("copypath")).toString().trimmed();
        local = r.values.value(QStringLiteral("localpath")).toString();
        break;
    }
    case 5:
        chosen = last;
        break;
    default:
        break;
    }
    if (chosen.isEmpty())
        return;

    const volumes::DriveTable* drives = window.services().drives.get();
    if (local.isEmpty())
        local = localFolderOf(drives, chosen);
    switch (checkTarget(s, local, drives)) {
    case CopyOutcome::SameDatabase:
        p.message(QStringLiteral("Cannot copy to the same database"), kWarning, Icon::Question);
        return;
    case CopyOutcome::MasterTarget:
        p.message(folderDetails(QStringLiteral("A Master database cannot receive a copy of a plant"), chosen),
                  kWarning, Icon::Question);
        return;
    default:
        break;
    }
    window.lastCopyDBname = chosen;

    const PlantCopy copy = copyPlant(s, window.editrecno, local, drives);
    switch (copy.outcome) {
    case CopyOutcome::Copied:
        if (!copy.droppedGroup.isEmpty())
            p.message(
                QStringLiteral("Plant Type for NEW plant is: ") + copy.droppedGroup +
                    QStringLiteral("\n\nThis Plant Type was not found in the Master database and was not "
                                   "copied\n\nPlease Edit manually to apply this new Plant Type\n"
                                   "Alternatively, Edit and use one of your own Plant Types for this plant"),
                QStringLiteral("Information"), Icon::Question);
        p.message(
            QStringLiteral("Plant has been added to the chosen database\n\nChose database details: \n") +
                chosen,
            QStringLiteral("Confirmation"), Icon::Information);
        return;
    case CopyOutcome::NoPlant:
        p.message(QStringLiteral("Select a Plant and try again"), kWarning, Icon::Question);
        return;
    case CopyOutcome::NoGenus:
        p.message(QStringLiteral("Error: GENDATA record not found"), kWarning, Icon::Question);
        return;
    case CopyOutcome::NoSpecies:
        p.message(QStringLiteral("Error: SPECDATA record not found"), kWarning, Icon::Question);
        return;
    case CopyOutcome::SameDatabase:
        p.message(QStringLiteral("Cannot copy to the same database"), kWarning, Icon::Question);
        return;
    case CopyOutcome::MasterTarget:
        p.message(folderDetails(QStringLiteral("A Master database cannot receive a copy of a plant"), chosen),
                  kWarning, Icon::Question);
        return;
    case CopyOutcome::FilesNotFound:
        p.message(folderDetails(QStringLiteral("Marrowby files not found in this folder"), chosen), kWarning,
                  Icon::Question);
        return;
    case CopyOutcome::InUse:
        p.message(QStringLiteral("Operation cancelled. File is in use"), kWarning, Icon::Question);
        return;
    case CopyOutcome::CannotOpen:
        p.message(QStringLiteral("Operation cancelled. File cannot be opened"), kWarning, Icon::Question);
        return;
    case CopyOutcome::ReadOnlyTarget:
        p.message(folderDetails(db::kReadOnlyMessage, chosen), kWarning, Icon::Question);
        return;
    case CopyOutcome::Failed:
        p.message(QStringLiteral("Plant has NOT been added to the chosen database: nothing was written "
                                 "there\n\n") +
                      copy.detail,
                  kWarning, Icon::Question);
        return;
    }
}

} // namespace mb::commands
