#pragma once

#include "frame/Session.h"
#include "specimenwindow/SpecimenViews.h"

namespace mb {
class Prompter;
}

namespace mb::specimenwindow {

// The gardener who holds the suppliers' buy lists: each of his areas is one
// supplier's list.
inline constexpr qint64 kBuyListHolder = 3;

// calcseeds: the order value of the buy list shown (the plant lines of area
// `gnareacd` of the holder, named `areaName` after its supplier): each
// plant's catalogue price from that supplier times the quantity to buy. Says
// when the supplier or a plant's catalogue row is missing; 0 for the
// placeholder alone or an unknown supplier.
double buyListValue(const Session& s, Prompter& p, qint64 gnareacd, const QString& areaName,
                    const QVector<SpecimenLine>& lines);

} // namespace mb::specimenwindow
