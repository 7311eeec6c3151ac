#pragma once

#include "commands/PlantCopy.h"
#include "commands/screens/TargetDatabaseContract.h"
#include "frame/screens/Screen.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "plantdata/DrivesAndGuide.h"

#include <QVector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mb {
class LinkOpener;
}

namespace mb::commands {

// ZK604S30: picks the database that is to receive a copy of a plant. Lists
// the known databases of drive C, and the core database (one in the program
// folder itself) when there is one and it is not registered, each shown as
// the folder it is here; examines the entry in hand (its disk found by volume
// serial, the folder tested, the letter noted in dblist) and hands the folder
// back as "copypath" (as the path box shows it) and "localpath" (the folder
// here). Closed without a choice: no results.
class TargetDatabase : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(TargetDatabaseContract::name);
    static inline const QString kHelpCode = QStringLiteral("ZK604S3001");
    static inline const QString kGuideCode = QStringLiteral("UG481S0101");
    static inline const QString kGuideMenuCode = QStringLiteral("UG681S0101");

    // Scans the drives now (bounded by the scan's time-out).
    using DriveSource = plantdata::DrivesAndGuide::DriveSource;

    TargetDatabase(ScreenContext& context, DriveSource drives = {}, LinkOpener* links = nullptr,
                   QWidget* parent = nullptr);
    ~TargetDatabase() override;
    static ScreenFactory factory(DriveSource drives = {}, LinkOpener* links = nullptr);

private:
    void examine();
    void useThis();
    void setWarning(QLabel* label, const QString& text, bool warning);

    plantdata::DrivesAndGuide drivesGuide_;
    QVector<TargetEntry> entries_;
    QString local_; // the folder here of the entry examined

    QListWidget* list_ = nullptr;
    QLineEdit* path_ = nullptr;
    QLineEdit* shortname_ = nullptr;
    QLabel* driveMsg_ = nullptr;
    QLabel* folderMsg_ = nullptr;
    QPushButton* useThis_ = nullptr;
    ScreenHelp help_;
};

} // namespace mb::commands
