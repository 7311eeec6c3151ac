#pragma once

#include "culture/DimensionChanges.h"
#include "culture/SizeLines.h"
#include "culture/screens/CulturePage.h"

#include <array>

class QCheckBox;
class QDoubleSpinBox;
class QTreeWidget;

namespace mb::culture {

// ZK100S30PD "Plant Dimensions": every plant of the genus with its height,
// spread and flower size and whether each is the plant's own or its
// species'; one dimension set or removed for a species (with its row) or
// for chosen plants, as a range typed in the user's units or as a text; each
// change undone in turn.
class PlantDimensionsScreen : public CulturePage {
    Q_OBJECT
public:
    PlantDimensionsScreen(ScreenContext& context, CultureSetHost& host);

    const QVector<SizeLine>& sizeLines() const { return zlines_; }

protected:
    void rebuildLines() override;
    void lineClick() override;
    qint64 plantAt(int line) const override;
    int changeno() const override;
    NoteChecks noteChecks(NoteKind kind) const override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void chooseDimension(Dimension d);
    void convert();
    void computeSize();
    void setUnit(const QString& uom);
    void setEntry(const QString& DorQ);
    void markQuarter(int row, int quarter);
    void useText(bool text, bool dropPrefix, bool moveFocus);
    void sizeLeft(bool first);
    void showDecimals();
    bool textEntry() const;
    bool speciesLineOk();
    QVector<qint64> chosenPlants() const;
    void write(bool species, const SizeValue& value);
    void apply(bool species);
    void remove(bool species);
    void undo();

    QTreeWidget* list_ = nullptr;      // xLINSindx
    std::array<QLineEdit*, 3> tabs_{}; // HEIGHTS, SPREAD, FLSIZES
    QLineEdit* modemsg_ = nullptr;
    QDoubleSpinBox* size1_ = nullptr;
    QDoubleSpinBox* size2_ = nullptr;
    QRadioButton* feet_ = nullptr;
    QRadioButton* inches_ = nullptr;
    QRadioButton* metres_ = nullptr;
    QRadioButton* centimetres_ = nullptr;
    QRadioButton* millimetres_ = nullptr;
    QRadioButton* decimals_ = nullptr;
    QRadioButton* fractions_ = nullptr;
    QWidget* imperialUnits_ = nullptr;
    QWidget* metricUnits_ = nullptr;
    std::array<QCheckBox*, 3> fromQuarters_{};
    std::array<QCheckBox*, 3> toQuarters_{};
    QCheckBox* sizes_ = nullptr;
    QCheckBox* text_ = nullptr;
    QLineEdit* flsize_ = nullptr;
    QLineEdit* csize_ = nullptr;

    QVector<SizeLine> zlines_;
    bool changed1_ = false;
    bool changed2_ = false;
    bool quiet_ = false; // values set by the screen itself, not typed
};

} // namespace mb::culture
