#pragma once

#include "plantadd/AddPlant.h"
#include "plantdata/RowMaps.h"
#include "plantdata/Sizes.h"

#include <QString>

#include <array>
#include <optional>

// The size entry of the plant profile and the one-line plant screen: height,
// spread and flower size, each a range typed in the user's units (one decimal,
// or quarters in imperial) or a free text. The block keeps what its controls
// show and the stored millimetres and unit code that go with them; a save
// writes only the groups edited since the plant was loaded or last saved.
namespace mb::profile {

enum class SizeGroup { Height, Spread, Flower };
inline constexpr std::array<SizeGroup, 3> kSizeGroups{SizeGroup::Height, SizeGroup::Spread,
                                                      SizeGroup::Flower};

// One group as its controls show it.
struct SizeGroupState {
    double from = 0; // the two boxes, in the unit chosen
    double to = 0;
    bool large = false;           // feet or metres; the flower size has the small unit only
    bool fractions = false;       // quarters (imperial only)
    bool text = false;            // held as free text in the summary box
    QString summary;              // the range in the user's units, or the text
    plantdata::StoredSize stored; // the millimetres and code the boxes stand for
    bool changed = false;         // edited since the last load or save
};

class SizeBlock {
public:
    explicit SizeBlock(const QString& uomsystem = QStringLiteral("M"));

    bool imperial() const { return imperial_; }
    // Captions of the unit boxes: "Inches"/"Feet" or "Cm"/"Metres"; the
    // flower size's unit label "Inches" or "Centimetres".
    QString smallUnitCaption() const;
    QString largeUnitCaption() const;
    QString flowerUnitCaption() const;

    // Shows a plant's stored sizes for editing; nothing is edited afterwards.
    void load(const plantadd::PlantSizes& sizes);
    const SizeGroupState& group(SizeGroup g) const { return groups_[index(g)]; }

    // Leaving a box the user typed in.
    void leaveFrom(SizeGroup g, double value);
    void leaveTo(SizeGroup g, double value);
    // The unit boxes: the numbers stay and are read in the other unit.
    void chooseUnit(SizeGroup g, bool large);
    void setFractions(SizeGroup g, bool on);
    // Text on starts the text from the summary shown.
    void setText(SizeGroup g, bool on);
    void typeText(SizeGroup g, const QString& text);

    bool anyChanged() const;
    // The refusal of the first edited numeric group above its field's limit,
    // in the order height, spread, flower size.
    std::optional<QString> limitRefusal() const;
    // The four fields of every edited group (a text with both values 0 and no
    // code, or the numbers with an empty text).
    void writeChanged(plantdata::RowMap& row) const;
    // After a save: nothing is edited any more.
    void markSaved();

private:
    static int index(SizeGroup g) { return int(g); }
    void recalc(SizeGroup g);
    QString code(SizeGroup g) const;

    QString uomsystem_;
    bool imperial_ = false;
    std::array<SizeGroupState, 3> groups_;
};

// The largest value each group's field holds, in millimetres.
qint64 sizeLimit(SizeGroup g);

// A size as the printed profile shows it: the height in the user's system in
// metres or feet above 3 metres and in centimetres or inches up to it, unless
// it was entered in a unit of that system; spread and flower size as entered;
// blank without a unit code, and a flower size blank with both values 0.
QString printedSize(SizeGroup g, double size1, double size2, const QString& uom, const QString& uomsystem);

} // namespace mb::profile
