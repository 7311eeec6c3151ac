#pragma once

#include "frame/screens/Screen.h"
#include "labels/PlantSend.h"
#include "labels/screens/SendPlantContract.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace mb {
class Launcher;
class LinkOpener;
} // namespace mb
namespace mb::volumes {
class DriveTable;
}

namespace mb::labels {

// Sends the plant in hand by e-mail: its data shown, the address typed or
// taken from a gardener, the subject, what to send and the photo files to
// attach; SEND hands the message to the desktop's mail program, whose own
// window comes up filled in. Writes nothing.
class SendPlantScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(SendPlantContract::name);

    // The notes' web and mail addresses go to `links`, to the desktop when none.
    SendPlantScreen(ScreenContext& context, Launcher* launcher,
                    std::shared_ptr<const volumes::DriveTable> drives, LinkOpener* links = nullptr,
                    QWidget* parent = nullptr);
    ~SendPlantScreen() override;
    static ScreenFactory factory(Launcher* launcher, std::shared_ptr<const volumes::DriveTable> drives,
                                 LinkOpener* links = nullptr);

    const QVector<MailAttachment>& attachments() const { return atts_; }
    QString shownPhoto() const { return photoPath_; }

private:
    void build();
    void fill();
    void optionsChanged();
    void showList(int select);
    void countMessage();

    void showPhoto(qint64 picno);
    void showFile(const QString& path);
    void attach();
    void attachAll();
    void rowClicked();
    void detach();
    void detachAll();
    void selectAnother();
    void send();
    void sendEnded(int exitStatus);

    Launcher* launcher_;
    LinkOpener* links_;
    std::unique_ptr<Launcher> ownLauncher_;
    std::shared_ptr<const volumes::DriveTable> drives_;
    std::shared_ptr<photostore::PhotoFinder> finder_;
    qint64 plantno_ = 0;
    QVector<MailAttachment> atts_;
    QVector<Recipient> recipients_;
    QString photoPath_; // the file shown; empty: none
    qint64 headsRecno_ = 0;
    qint64 picno_ = 0;

    QLineEdit* name_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    QLabel* picture_ = nullptr;
    QLineEdit* title_ = nullptr;
    QPlainTextEdit* description_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLineEdit* address_ = nullptr;
    QComboBox* recipientList_ = nullptr;
    QLineEdit* subject_ = nullptr;
    QCheckBox* plantData_ = nullptr;
    QCheckBox* photos_ = nullptr;
    QCheckBox* details_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* listLabel_ = nullptr;
    QLabel* count_ = nullptr;
    QLabel* wait_ = nullptr;
    QPushButton* select_ = nullptr;
    QPushButton* attach_ = nullptr;
    QPushButton* detach_ = nullptr;
};

} // namespace mb::labels
