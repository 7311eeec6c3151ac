#pragma once

#include "photostore/PhotoFinder.h"
#include "photostore/screens/ThumbnailPage.h"

#include <QImage>
#include <QString>

namespace mb {
class Prompter;
class Session;
} // namespace mb

namespace mb::photostore {

// One thumbnail of a listed plant's disk photo, as its host lists it.
struct Thumbs22Row {
    qint64 picno = 0;
    QString plantText; // the plant's line in the host's list
    qint64 recno = 0;  // the photo's row
    qint64 plantno = 0;
};

// The host of the thumbnails of listed plants (ZK604S22): the large
// picture and the two detail boxes that a click fills. Its showRow is the
// class's own work.
class Thumbs22Host : public ThumbnailHost {
public:
    virtual const Session& thumbSession() const = 0;
    virtual Prompter& thumbPrompter() const = 0;
    virtual Thumbs22Row entry(int row) const = 0;
    // The large picture, unturned; a null image clears it.
    virtual void showLarge(const QImage& image) = 0;
    virtual void showLargeFile(const QString& localFile) = 0;
    virtual void setPlantDets(const QString& text) = 0;
    virtual void setPicfDets(const QString& text) = 0;
    virtual void setPaxfna(const QString& localFile) = 0;
    // getPicPaxNm: where the photo's file is now.
    virtual PhotoFile findPhoto(const PhotoRecord& photo) = 0;

    // The click's own work for row n: the details, the large picture; a
    // photo whose file is not found is told and ends the click (false).
    bool showRow(int row) override;
};

} // namespace mb::photostore
