/*
 * Carries out the click on a listed plant's thumbnail: it reads the row's entry, fetches the
 * photo's record and fills the host's boxes and large picture through the virtual setters, using a
 * picture stored in the record before one on disk.
 */
#include "photostore/screens/Thumbs22.h"

#include "frame/Session.h"
#include "photostore/ListedPhoto.h"
#include "photostore/StoredPicture.h"
#include "platform/prompter/Prompter.h"

namespace mb::photostore {

bool Thumbs22Host::showRow(int row)
{
    const Thumbs22Row e = entry(row);
    // Cleared first, so that a click that ends early leaves no picture of the row before.
    showLarge(QImage());
    const std::optional<ListedPhoto> p = listedPhoto(thumbSession(), e.recno, e.picno, e.plantno);
    if (!p)
        return false;
    setPlantDets(listedPlantDetails(e.plantText, *p));
    const QString name = QStringLiteral("File name:- ") + p->photo.picfname.trimmed().toUpper() +
                         QLatin1Char('.') + p->photo.picftype.trimmed();
    if (thumbSession().FieldPIC && !p->photo.strpic.isEmpty()) {
        showLarge(decodeStoredPicture(p->photo.strpic));
        setPicfDets(name + QStringLiteral("\nIn folder Path No:- ") +
                    QStringLiteral("%1").arg(p->photo.picpathcd, 10));
        return true;
    }
    const PhotoFile file = findPhoto(p->photo);
    if (!file.found()) {
        // Stands unless the session's path list has a row keyed by the photo's picpathcd.
        QString folder = QStringLiteral("Path details not found in PATHS");
        for (const PickRow& r : thumbSession().pths)
            if (r.key.toLongLong() == p->photo.picpathcd) {
                folder = r.text;
                break;
            }
        setPicfDets(name + QStringLiteral("\nin Folder: -") + folder);
        thumbPrompter().message(QStringLiteral("Unable to show this Image\n") + folder + QLatin1Char('\n') +
                                    p->photo.picfname.trimmed() + QStringLiteral("Type: ") +
                                    p->photo.picftype.trimmed(),
                                QStringLiteral("Warning"), Icon::Question);
        return false;
    }
    showLargeFile(file.local);
    setPaxfna(file.local);
    // The folder is what stands before the last backslash: "D:\PICS\ROSE.JPG" gives "D:\PICS". A
    // path without one stays whole, since left(-1) returns the full string.
    QString folder = file.stored.left(file.stored.lastIndexOf(QLatin1Char('\\')));
    setPicfDets(name + QStringLiteral("\nIn folder:- ") + folder);
    return true;
}

} // namespace mb::photostore
