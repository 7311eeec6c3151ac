#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "frame/screens/ScreenOpener.h"
#include "photostore/FolderRows.h"
#include "plantdata/DrivesAndGuide.h"
#include "webprojects/screens/BuilderContract.h"

#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace mb {

class HelpPane;
class Launcher;
class LinkOpener;

namespace webprojects {
class SiteGenerator;
struct SiteReport;
} // namespace webprojects

// What the builder reaches outside the program.
struct BuilderServices {
    std::shared_ptr<const volumes::DriveTable> drives;
    LinkOpener* links = nullptr;
    Launcher* launcher = nullptr;
};

// ZK642S02: building one web project in eleven steps, from its prefix (which
// makes the project) to generating its site, viewing it and visiting the
// published copy; its folder, the help pane and the quit controls.
class BuilderScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(BuilderContract::name);

    BuilderScreen(ScreenContext& context, BuilderServices services, const BuilderContract::Args& args,
                  QWidget* parent = nullptr);
    ~BuilderScreen() override;
    static ScreenFactory factory(BuilderServices services);

    // The generator's run, while one goes on.
    webprojects::SiteGenerator* generator() const { return generator_; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void open(qint64 projno);
    bool gate();
    bool pending() const;
    void savePrefix();
    void saveTitle();
    // Steps 5 and 6: the gate, then the step's screen on the project.
    template <ScreenContract C>
    void openStep()
    {
        if (gate())
            openChild<C>(QStringLiteral("XXXX"), {projno_});
    }
    // Step 3 also on the gardener and area the builder was given.
    void openComposer();
    void generate();
    void generated(const webprojects::SiteReport& report);
    void view();
    void visit();
    void getFolder();
    void useRecommended();
    bool folderStepAllowed();
    void showSiteFolder();
    void askClose(int how);
    // Developer mode: the plain grids over the web tables and work lists.
    QWidget* buildBrowseButtons();
    void browseTable(const QString& title, const QString& table);
    void browseWorkFolder();
    void browseSitePages();

    BuilderServices services_;
    plantdata::DrivesAndGuide guide_;
    qint64 recno_ = 0;
    qint64 projno_ = 0;
    struct {
        qint64 grno = 0, gnareacd = 0;
    } place_;                  // where the composer starts a photo's garden-area link; 0 0 none
    qint64 finderPlantno_ = 0; // the plant whose genus the composer's finders start on; 0 in hand
    QString webDir_;
    std::optional<photostore::FolderRow> workRow_;
    HelpPane* help_ = nullptr;
    ScreenHelp screenHelp_;
    QLineEdit* prefix_ = nullptr;
    QPushButton* savePrefix_ = nullptr;
    QLineEdit* title_ = nullptr;
    QPushButton* saveTitle_ = nullptr;
    QLabel* toBegin_ = nullptr;
    QPushButton* generate_ = nullptr;
    QCheckBox* refresh_ = nullptr;
    QCheckBox* showDates_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* progressText_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPlainTextEdit* folder_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* getFolder_ = nullptr;
    QPushButton* recommended_ = nullptr;
    QPushButton* close_ = nullptr;
    webprojects::SiteGenerator* generator_ = nullptr;
    bool runShowDates_ = false;
    QVector<QVariantList> sitePages_; // the last run's site pages (wfImagTabl)
};

} // namespace mb
