#pragma once

#include "frame/Session.h"
#include "frame/screens/Screen.h"
#include "specimens/screens/NewCultivarContract.h"

class QComboBox;
class QLineEdit;

namespace mb {
class DateBox;
}

namespace mb::specimens {

// ZK100S89: a new cultivar raised from a specimen; the specimen becomes the
// first specimen of a new plant in the chosen garden area.
class NewCultivarScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(NewCultivarContract::name);

    NewCultivarScreen(ScreenContext& context, const NewCultivarContract::Args& args,
                      QWidget* parent = nullptr);
    ~NewCultivarScreen() override;
    static ScreenFactory factory();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void gardenerChosen(int row);
    void fillAreas(qint64 grno);
    void nameTyped();
    void areaNotes();
    void addAndOverwrite();

    NewCultivarContract::Args args_;
    QString plainName_;
    PickList area_;
    DateBox* date_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* gr_ = nullptr;
    QComboBox* areas_ = nullptr;
    bool typing_ = false;
};

} // namespace mb::specimens
