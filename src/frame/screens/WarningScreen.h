#pragma once

#include "frame/HelpTexts.h"
#include "frame/screens/Screen.h"
#include "frame/screens/WarningContract.h"

class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace mb {

// ZK000S03: a warning text of a callcode with Yes and No. The answer goes
// back in the result's goon; closing with the close box hands back the goon
// the opener gave. Its language option switches the text only.
class WarningScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(WarningContract::name);
    static inline const QString kCaption = QStringLiteral("System Warning  -  ZK000S03");

    explicit WarningScreen(ScreenContext& context, const WarningContract::Args& args = {},
                           QWidget* parent = nullptr);

    static ScreenFactory factory();

    bool editingAllowed() const { return editable_; }
    // The language of the text shown (true: the alternative language).
    bool textInOtherLanguage() const { return textAltlang_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void switchText();
    void saveMaster();
    void answer(bool goon);

    QPlainTextEdit* mesage_ = nullptr;
    QPushButton* masterEdit_ = nullptr;
    QRadioButton* english_ = nullptr;
    QRadioButton* other_ = nullptr;

    QString oCallcode_;
    QString emesage_;
    QString omesage_;
    help::TextLanguage language_;
    bool editable_ = false;
    bool textAltlang_ = false;
};

} // namespace mb
