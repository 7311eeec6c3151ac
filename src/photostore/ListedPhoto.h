#pragma once

#include "photostore/PhotoRecord.h"

#include <QString>

#include <optional>

namespace mb {
class Session;
}

// What the thumbnail of a listed plant's disk photo shows of it when it is
// clicked: the plant, the specimen the link names, the photo's title and
// notes, its file.
namespace mb::photostore {

struct ListedPhoto {
    PhotoRecord photo;
    QString title, notes;
    QString accession; // the linked specimen's accession number, empty when none
};

// The photo at its row `recno` with the plant's link to photo `picno`.
std::optional<ListedPhoto> listedPhoto(const Session& s, qint64 recno, qint64 picno, qint64 plantno);

// The plant's line, a blank line, "Photo of Accession No:- " and the
// accession with a blank line when there is one, then the title and, on
// the next line, the notes.
QString listedPlantDetails(const QString& plantText, const ListedPhoto& p);

} // namespace mb::photostore
