#pragma once

#include "frame/Session.h"
#include "photostore/PhotoRecord.h"
#include "specimenwindow/SpecimenWindowState.h"

#include <QString>
#include <QVector>

#include <optional>

namespace mb {
class Prompter;
}

// The specimens window's photos of the chosen plant and its print rows.
namespace mb::specimenwindow {

// The settings record that hands the chosen garden and area to the garden
// photo browser.
inline constexpr char kPhotoBrowserHandOverKey[] = "ZK629S0102";

// The picture the window shows on a line click: the main photo's record when
// it is a file (not a picture stored in the table nor an internet photo).
std::optional<photostore::PhotoRecord> windowPicture(const Session& s, qint64 plantno);

// "Show MAIN Photo": the main photo to show, with its messages. A plant
// without a marked link gets its first link marked (said, and only on a
// database that can be written). Nothing when there is no photo or its
// record is missing (said).
struct ShownPhoto {
    qint64 plantpicRecno = 0;
    photostore::PhotoRecord photo;
};
std::optional<ShownPhoto> mainPhotoToShow(const Session& s, Prompter& p, qint64 plantno);

// The print rows of the list: each line's text cut to 200 characters.
QStringList printRows(const QStringList& lines);

// The heading Print puts over the list, by view: the gardener and area of
// the area view (refused, with its hint, unless both are real rows; the
// area's description goes to `areadesc`), the genus, species or plant of the
// plant-based views, the gardener otherwise.
std::optional<QString> printHeading(Session& s, Prompter& p, const WindowState& st);

} // namespace mb::specimenwindow
