/*
 * Shows one container's photo and file name in two labels created on the host's widget. The name
 * stored in the pots row goes through the photo finder to a local file, which is then fitted to
 * the label.
 */
#include "events/screens/ContainerPhoto.h"

#include "events/PotUsage.h"
#include "frame/Session.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoSearch.h"
#include "platform/imaging/ShownPicture.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

namespace mb::events {

ContainerPhoto::ContainerPhoto(QWidget* parent, std::shared_ptr<const photostore::PhotoFinder> finder)
    : finder_(std::move(finder))
{
    image_ = new QLabel(parent);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setAlignment(Qt::AlignCenter);
    // The picture is fitted to the label's size at the moment of showing, so this is also the
    // smallest area it is fitted to.
    image_->setMinimumSize(160, 120);
    name_ = new QLabel(parent);
    name_->setObjectName(QStringLiteral("picname"));
}

void ContainerPhoto::clear(const QString& text)
{
    image_->clear();
    name_->setText(text);
}

bool ContainerPhoto::show(const Session& s, qint64 potcd, Prompter& prompter)
{
    const std::optional<PotPhoto> p = potPhoto(s.data(), potcd);
    photostore::followSession(finder_, s);
    photostore::PhotoFile file;
    // A missing row, an absent finder or an empty name skips the search.
    if (p && finder_ && !p->picfname.isEmpty())
        file = photostore::findShowingDrives(*finder_, prompter, p->picpathcd, p->picfname, p->picftype);
    if (!file.found()) {
        clear(QStringLiteral("Photo Not found"));
        return false;
    }
    image_->setPixmap(QPixmap::fromImage(imaging::readFitted(file.local, image_->size())));
    name_->setText(QFileInfo(file.local).fileName());
    return true;
}

} // namespace mb::events
