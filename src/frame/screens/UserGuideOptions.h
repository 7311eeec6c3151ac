#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/UserGuideOptionsContract.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mb {

// ZK100S68: whether "User Guide" links open the on-line guide or the copy on
// this computer, and where that copy lies. Nothing is handed back: the choice
// works through puUserGuid and UGlocpath.
class UserGuideOptions : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(UserGuideOptionsContract::name);
    static inline const QString kAboutGuides = QStringLiteral("UG100S6801");
    static inline const QString kHelpCode = QStringLiteral("ZK100S6802");

    explicit UserGuideOptions(ScreenContext& context, QWidget* parent = nullptr);

    static ScreenFactory factory();

    // Opens a user-guide page (code, "R" or "L"); the program gives the
    // user-guide service, a test a recorder.
    using GuidePageOpener = std::function<void(const QString& code, const QString& where)>;
    void setGuidePageOpener(GuidePageOpener open) { openGuidePage_ = std::move(open); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void saveSetting();
    void getFolder();
    void saveLocation();
    void help();

    QLineEdit* path_ = nullptr;
    QRadioButton* online_ = nullptr;
    QRadioButton* local_ = nullptr;
    QPushButton* saveLocation_ = nullptr;
    QLabel* aboutOnline_ = nullptr;
    QLabel* aboutLocal_ = nullptr;
    GuidePageOpener openGuidePage_;
};

} // namespace mb
