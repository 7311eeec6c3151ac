#pragma once

#include "frame/HelpTexts.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/Screen.h"
#include "platform/links/Links.h"
#include "platform/report/Report.h"

class QLabel;
class QPushButton;

namespace mb {

class MemoText;

// ZK000S01: the help text of a callcode, in the session language
// or, for a translator, English and the translation side by side. The texts
// are shared by every user of the installation: only in developer mode (and
// with a writable program folder) are they created, edited or translated.
class HelpScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(HelpContract::name);
    static inline const QString kCaption = QStringLiteral("Help Message  -  ZK000S01");
    // Both languages side by side follow the session's puShowBoth; its
    // arguments are HelpContract's.

    explicit HelpScreen(ScreenContext& context, const QVariantMap& args = {}, QWidget* parent = nullptr);

    static ScreenFactory factory();

    bool editingAllowed() const { return editable_; }
    bool showBoth() const { return showbothMsgs_; }
    const QString& callcode() const { return oCallcode_; }

    // What Print sends to the printer: the heading and the left text.
    Report printReport() const;

    // Where followed addresses go (the texts' and uglink's); the default is
    // the desktop. The opener must outlive the screen.
    void setLinkOpener(LinkOpener& opener);

private:
    void saveMaster();
    void saveTranslation();
    void print();
    void layBoxes();

    MemoText* mesage_ = nullptr;
    MemoText* oMesage_ = nullptr;
    QLabel* uglink_ = nullptr;
    QPushButton* masterEdit_ = nullptr;
    QPushButton* change2_ = nullptr;
    QPushButton* cancel_ = nullptr;
    DesktopLinkOpener desktop_;
    LinkOpener* links_ = &desktop_;

    QString oCallcode_;
    help::TextLanguage language_;
    bool editable_ = false;
    bool showbothMsgs_ = false;
};

} // namespace mb
