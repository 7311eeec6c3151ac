#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "plantdata/DrivesAndGuide.h"
#include "plantdata/Masters.h"
#include "plantdata/screens/MasterChooserContract.h"

#include <QVector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mb {
class LinkOpener;
}

namespace mb::plantdata {

// ZK100S77: the register of known databases. Lists them with their master
// status, tests the drive and folder of the one in hand (its disk found by
// volume serial under whatever letter it has now), edits its short name and
// master flags, registers another folder (asking ZK100S78 what it becomes),
// and hands the chosen master back as "vsno" and "shortname".
class MasterChooser : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(MasterChooserContract::name);
    static inline const QString kHelpCode = QStringLiteral("ZK100S7701");
    static inline const QString kGuideCode = QStringLiteral("UG481S0101");
    static inline const QString kGuideMenuCode = QStringLiteral("UG681S0101");

    // Scans the drives now (bounded by the scan's time-out).
    using DriveSource = DrivesAndGuide::DriveSource;

    MasterChooser(ScreenContext& context, DriveSource drives = {}, LinkOpener* links = nullptr,
                  QWidget* parent = nullptr);
    ~MasterChooser() override;
    static ScreenFactory factory(DriveSource drives = {}, LinkOpener* links = nullptr);

    // The dbno of the database in hand; initno while a searched folder is not
    // registered, 0 after a refused registration.
    qint64 odbno2() const { return odbno2_; }

private:
    void buildList();
    void selectDbno(qint64 dbno);
    void clickRow();
    void edited();
    void saveChanges();
    void useThis();
    void search();
    void help();
    void setMessage(QLabel* label, const StyledText& message);
    void setEditing(bool pending);
    bool registerWritable();

    DrivesAndGuide drivesGuide_;
    QVector<KnownDatabase> kdbs_;
    FolderSearch search_;
    qint64 odbno2_ = 0;

    QListWidget* list_ = nullptr;
    QLineEdit* path_ = nullptr;
    QLabel* driveMsg_ = nullptr;
    QLabel* folderMsg_ = nullptr;
    QLineEdit* shortname_ = nullptr;
    QCheckBox* master_ = nullptr;
    QCheckBox* main_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* clear_ = nullptr;
    QPushButton* useThis_ = nullptr;
    QLabel* throbber_ = nullptr;
    ScreenHelp help_;
};

} // namespace mb::plantdata
