#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "plantphotos/screens/WebPhotoContract.h"

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace mb {
class BrowserView;
class MemoText;
class PhotoSetPickers;
class PhotoSpecimenPages;
struct ProgramServices;

// ZK100S31 "ZK100S31 - Internet photo of ...": adds a web page as a photo of
// the plant, or shows one in the browser and edits its title, notes,
// address and sets, unlinks the plant from it and links its specimen.
class WebPhotoScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(WebPhotoContract::name);

    WebPhotoScreen(ScreenContext& context, const WebPhotoContract::Args& args,
                   std::function<std::unique_ptr<BrowserView>(QWidget*)> browser, QWidget* parent = nullptr);
    ~WebPhotoScreen() override;
    static ScreenFactory factory(const ProgramServices& services);

    BrowserView* browser() const { return browser_.get(); }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildNotesPage(QWidget* page);
    void lookUpAddress();
    bool refused(const QString& text, QWidget* focus);
    void add();
    void save();
    void unlinkPlant();
    void unlinkSpecimen();
    void closeNow();

    bool adding_ = false;
    qint64 plantno_ = 0;
    qint64 picno_ = 0;
    qint64 recno_ = 0;      // edit mode: the photo row
    qint64 knownRecno_ = 0; // adding: the known photo the address matched
    QString plantName_;
    bool plainClose_ = false;
    WebPhotoContract::Result result_;

    std::unique_ptr<BrowserView> browser_;
    QTabWidget* pages_ = nullptr;
    QLineEdit *title_ = nullptr, *specimenDE_ = nullptr;
    MemoText* notes_ = nullptr;
    QPlainTextEdit* address_ = nullptr;
    PhotoSetPickers* sets_ = nullptr;
    PhotoSpecimenPages* specimens_ = nullptr;
    QPushButton *change_ = nullptr, *unlinkSpecimen_ = nullptr;
};

} // namespace mb
