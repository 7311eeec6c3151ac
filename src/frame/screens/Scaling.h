#pragma once

#include <optional>

class QWidget;

namespace mb {

// Proportional scaling: stretches a form and what is on it by the ratio of a
// target display size to the form's size and adds `addtofont` points to
// every font but grids' (1 when undefined). Only a form narrower than the
// target is scaled; it then moves to the top left corner and fills the
// target exactly, so a second call changes nothing.
void scaleToDisplay(QWidget& form, int scrWidth, int scrHeight, std::optional<int> addtofont = std::nullopt);

// The same run over given ratios (used by the placing helpers below).
void scaleBy(QWidget& form, double widthRatio, double heightRatio,
             std::optional<int> addtofont = std::nullopt);

// Placing from the design size of 765 x 484 pixels on a target display.
inline constexpr int kDesignWidth = 765;
inline constexpr int kDesignHeight = 484;
// Scales from the design size; true when it was scaled (target wider than the design).
bool scaleFromDesign(QWidget& form, int scrWidth, int scrHeight, std::optional<int> addtofont = std::nullopt);
// Scales the child and, when scaled, puts it in the parent's bottom right corner.
void setTOPandLEFT(const QWidget& parent, QWidget& child, int scrWidth, int scrHeight);
// Scales the child and centres it over the parent when it was smaller than the
// parent both ways, otherwise on the target display.
void setCentreofParent(const QWidget& parent, QWidget& child, int scrWidth, int scrHeight);
// Scales the form and centres it on the target display.
void setCentre(QWidget& form, int scrWidth, int scrHeight);
// Scales the form and, when scaled, puts it 5 pixels from the target's right and bottom edges.
void setAbsTopandleft(QWidget& form, int scrWidth, int scrHeight);

} // namespace mb
