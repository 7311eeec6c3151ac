#pragma once

#include "profile/SizeBlock.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QValidator;

namespace mb::profile {

// The size entry of the profile and the one-line screen: for height, spread
// and flower size the from and to boxes, the unit choice, Fractions, Text
// and the summary, over one SizeBlock. A box's rules run when the user
// leaves it after typing; every change is announced by edited().
class SizeBlockWidget : public QWidget {
    Q_OBJECT
public:
    SizeBlockWidget(SizeBlock& block, QWidget* parent = nullptr);

    // Shows a plant's sizes (nothing is edited afterwards).
    void load(const plantadd::PlantSizes& sizes);
    // Shows the block as it stands.
    void refresh();
    SizeBlock& block() { return block_; }
    // The three summary texts as the header shows them.
    QString summary(SizeGroup g) const;

signals:
    void edited();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Row {
        QLabel* caption = nullptr;
        QLineEdit* from = nullptr;
        QLabel* dash = nullptr;
        QLineEdit* to = nullptr;
        QCheckBox* small = nullptr; // none for the flower size
        QCheckBox* large = nullptr;
        QLabel* unit = nullptr; // the flower size's unit label
        QCheckBox* fractions = nullptr;
        QCheckBox* text = nullptr;
        QLineEdit* summary = nullptr;
        QValidator* decimals = nullptr;
        QValidator* quarters = nullptr;
        bool typedFrom = false;
        bool typedTo = false;
    };
    void build();
    void left(SizeGroup g, bool fromBox);
    void showRow(SizeGroup g);

    SizeBlock& block_;
    std::array<Row, 3> rows_;
    bool quiet_ = false;
};

} // namespace mb::profile
