#pragma once

#include "containerphotos/AdderContainers.h"
#include "containerphotos/AdderLinks.h"
#include "containerphotos/screens/ContainerPhotoAdderContract.h"
#include "frame/screens/ProgramServices.h"
#include "photostore/screens/PhotoAdderFrame.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mb {
class DateBox;

namespace containerphotos {

// ZK629S04 "Adding Photos for Containers": walks the photo folders file by
// file and links the file shown to one container fill, then goes on to the
// next file. Page 1 picks the files, page 2 keeps the folders, page 3
// chooses another fill to link to. Hands back the photo linked last.
class ContainerPhotoAdderScreen : public PhotoAdderFrame {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(ContainerPhotoAdderContract::name);

    ContainerPhotoAdderScreen(ScreenContext& context, const ContainerPhotoAdderContract::Args& args,
                              const ProgramServices& services, QWidget* parent = nullptr);
    ~ContainerPhotoAdderScreen() override;
    static ScreenFactory factory(const ProgramServices& services);

protected:
    void clearLinks() override;
    void showLinks() override;
    void showDate() override;
    void add() override;

private:
    void buildPickPage(QWidget* page);
    void showTarget();
    void showLinkLines(const QVector<photostore::LinkLine>& lines);
    void openLink();

    // Page 3, in ContainerPhotoAdderChoice.cpp.
    void buildChoicePage(QWidget* page);
    void showChoice();
    void typeChosen();
    void containerChosen();
    void itemChosen();
    void fillChosen();
    void selectItem();

    LinkTarget target_;
    qint64 grno_ = 0, gnareacd_ = 0; // the caller's place, where a link's garden photo editor opens
    ContainerChoice choice_;
    AdderLinks links_;

    // Page 1.
    QLineEdit *potDe_ = nullptr, *potNo_ = nullptr, *fillDe_ = nullptr;
    QListWidget* targetSpecimens_ = nullptr;
    QListWidget* linkList_ = nullptr;
    QLabel* linkLabel_ = nullptr;
    QPushButton* showLink_ = nullptr;
    DateBox* picdate_ = nullptr;
    // Page 3.
    QComboBox *types_ = nullptr, *items_ = nullptr, *fills_ = nullptr;
    QListWidget* containers_ = nullptr;
    QListWidget* specimens_ = nullptr;
    QLineEdit *choiceFill_ = nullptr, *choicePot_ = nullptr, *buyDate_ = nullptr, *qty_ = nullptr;
};

} // namespace containerphotos
} // namespace mb
