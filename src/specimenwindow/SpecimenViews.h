#pragma once

#include "frame/Session.h"
#include "specimenwindow/RememberedView.h"
#include "specimenwindow/ViewLine.h"

#include <QVector>

// The lines of the specimens window's five specimen views, built from the
// tables each time: by container in one garden area, by area in a whole
// garden, and by plant for a genus, a species or one plant. Nothing is written.
namespace mb::specimenwindow {

struct ViewLines {
    QVector<SpecimenLine> lines; // never empty: the placeholder stands alone
    int plantCount = 0;          // PTScount
    double value = 0;            // PTSValue
};

// fillSPplts: the specimens of one garden area, by container item.
ViewLines areaView(const Session& s, qint64 grno, qint64 gnareacd, const ViewOptions& o);
// fillSPGDN: the specimens of every area of a gardener, by area.
ViewLines gardenView(const Session& s, qint64 grno, const ViewOptions& o);
// fillSPxGenus: the specimens of the plant's genus (SPxGe), species (SPxSp)
// or of the plant alone (SPxPl), sorted on their keys.
ViewLines plantView(const Session& s, View view, qint64 plantno, const ViewOptions& o);

// chkForPots for one specimen.
PotPlace chkForPots(const db::Database& db, qint64 plantno, qint64 specimenno);

// The lines of a view, whichever it is; the plant views are not built here.
ViewLines buildView(const Session& s, View view, qint64 grno, qint64 gnareacd, qint64 plantno,
                    const ViewOptions& o);

} // namespace mb::specimenwindow
