#pragma once

#include "frame/screens/FieldMaps.h"

#include <QDate>
#include <QString>

namespace mb {

// The photo file a linking screen links, and what it proposes for the photo
// record. It travels in the arguments: the linking screens read it from
// there, never from the session.
struct PhotoFileHandOver {
    MB_FIELD(QString, pathxname, {}); // full path and name of the file
    MB_FIELD(qint64, picpathcd, 0);   // its folder's code
    MB_FIELD(QString, picfname, {});  // the name without its type
    MB_FIELD(QString, picftype, {});  // the type, without the dot

    MB_FIELDS(PhotoFileHandOver);
};

// The linking screens' arguments: the file's date, the photographer and
// location to choose (0 none), the gardener and area to choose (0 none),
// the file itself, and the plant to link to (0 none).
struct PhotoLinkArgs {
    MB_FIELD(QDate, date, {});
    MB_FIELD(qint64, picowner, 0);
    MB_FIELD(qint64, locationno, 0);
    MB_FIELD(qint64, grno, 0);
    MB_FIELD(qint64, gnareacd, 0);
    MB_FIELD_SPREAD(PhotoFileHandOver, file, {}); // its fields beside the others
    MB_FIELD(qint64, plantno, 0);

    MB_FIELDS(PhotoLinkArgs);
};

} // namespace mb
