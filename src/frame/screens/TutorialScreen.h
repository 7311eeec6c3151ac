#pragma once

#include "frame/Tutorial.h"
#include "frame/screens/Screen.h"
#include "frame/screens/TutorialContract.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace mb {

// ZKT01S01: the running tutorial's current step for the screen that opened
// it, with Prev and Next, "I've done this", and the session language. In
// developer mode (and with a writable program folder) it edits the steps.
// It stays out of the open-forms list, the window memory and the flags.
class TutorialScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(TutorialContract::name);
    static inline const QString kCaption = QStringLiteral("ZKT01S01 - MarrowbyTutorials");

    TutorialScreen(ScreenContext& context, const QString& callingScreen, QWidget* parent = nullptr);

    static ScreenFactory factory();

    bool developer() const { return developer_; }
    qint64 currentRecno() const { return orecno_; }

private:
    void showStep(const tutorial::Step& step);
    void clearForNewStep(int number);
    bool continueWithoutSaving();
    void move(bool forward);
    void doneThis();
    void chooseLanguage(bool other);
    void quit();
    void addStep();
    void updateStep();
    void insertStep();
    void deleteStep();
    void markChanged();
    std::optional<tutorial::Step> current() const;
    QString pendingFor(const tutorial::TutorialLanguage& lang, bool emptyWithoutCode);

    tutorial::Tutorials tutorials_;
    QString callformcd_;
    qint64 orecno_ = 0;
    bool clickivedone_ = false;
    QString etut_;
    QString otut_;
    bool echgs_ = false;
    bool developer_ = false;
    bool loading_ = false;

    QLineEdit* tutname_ = nullptr;
    QLineEdit* stepno_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QLineEdit* formcd_ = nullptr;
    QLineEdit* nextFormcd_ = nullptr;
    QListWidget* dun_ = nullptr;
    QCheckBox* doneThis_ = nullptr;
    QCheckBox* clickdone_ = nullptr;
    QRadioButton* english_ = nullptr;
    QRadioButton* other_ = nullptr;
    QPushButton* prev_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* ins_ = nullptr;
    QPushButton* del_ = nullptr;
};

} // namespace mb
