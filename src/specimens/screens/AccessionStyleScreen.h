#pragma once

#include "frame/screens/Screen.h"
#include "specimens/screens/AccessionStyleContract.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace mb::specimens {

// ZK100S22 "Choosing a Specimen Number Style": the one style row of the
// database, its options for the year-and-acquisition style, and an example.
class AccessionStyleScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(AccessionStyleContract::name);

    AccessionStyleScreen(ScreenContext& context, QWidget* parent = nullptr);
    ~AccessionStyleScreen() override;
    static ScreenFactory factory();

private:
    void styleChosen();
    void showExample();
    void recommend();
    void apply();

    QComboBox* style_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* exampleLabel_ = nullptr;
    QLineEdit* example_ = nullptr;
    QComboBox* elt1_ = nullptr;
    QComboBox* elt3_ = nullptr;
    QComboBox* elt5_ = nullptr;
    QCheckBox* yes1_ = nullptr;
    QCheckBox* yes2_ = nullptr;
    QLineEdit* sep1_ = nullptr;
    QLineEdit* sep2_ = nullptr;
    QCheckBox* zeros_ = nullptr;
    QVector<QWidget*> options_;
    QObject* helpDrop_ = nullptr;
};

} // namespace mb::specimens
