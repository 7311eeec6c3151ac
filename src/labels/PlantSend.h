#pragma once

#include "labels/PlantMail.h"
#include "platform/mail/MailHandOff.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>

namespace mb {
class Session;
}
namespace mb::db {
class Database;
}
namespace mb::photostore {
class PhotoFinder;
}

// Sending one plant by e-mail: who it may go to, what the screen shows of
// it, the photos attached, and the hand-off to the desktop's mail program as
// an argument list.
namespace mb::labels {

// A gardener with an address: the text the list shows and the address.
struct Recipient {
    QString text;
    QString email;
};
// The gardeners (profile G or B) who have an address, in name order.
QVector<Recipient> mailRecipients(const db::Database& db);

// "Flowers from May to July", "Flowers in May" or empty, the months named
// as the user's hemisphere names them.
QString floweringText(const Session& s, int flowerfrom, int flowerto);

// The plant's main photo, else its highest-numbered one; 0 when none.
qint64 mailPhoto(const db::Database& db, qint64 plantno);

// One attached file: its name as the list shows it, the file, and the row of
// the photo it shows.
struct MailAttachment {
    QString fileName;
    QString path;
    qint64 recno = 0; // picheads
    qint64 picno = 0;
};
// Sorted by file name, upper and lower case apart.
void sortAttachments(QVector<MailAttachment>& list);

// What Attach All finds: every photo of the plant whose file is in its own
// folder, and a notice for each that is not.
struct AllPhotos {
    QVector<MailAttachment> found;
    QStringList notices; // one for each photo passed over
};
AllPhotos allMailPhotos(const Session& s, const photostore::PhotoFinder& finder, qint64 plantno);

// The attached photos' stored titles and descriptions, in list order.
QVector<MailPhoto> mailPhotos(const db::Database& db, const QVector<MailAttachment>& list);

// The plant's fields as the body takes them.
PlantMail plantMailOf(const Session& s, qint64 plantno, const QString& displayName);

// An address that the mail program can only read as one address: no blanks,
// commas, "?", "&", "%", line breaks or leading "-".
bool plainAddress(const QString& address);

using mail::kLongestArgument;

// The message handed to the mail program.
struct MailMessage {
    QString address;
    QString subject;
    QString body;
    QVector<MailAttachment> attachments; // in list order; empty: none
};

// The private folder the attached copies go into, made at first use (0700)
// and removed when the program ends.
class MailCopies {
public:
    MailCopies();
    ~MailCopies();
    MailCopies(const MailCopies&) = delete;
    MailCopies& operator=(const MailCopies&) = delete;

    // Copies the files, each into a folder of its own under the name the list
    // shows (what the mail program's hand-off would alter in it made "_");
    // gives the copies in order, or nothing (with `error`) when one could not
    // be made.
    std::optional<QStringList> copy(const QVector<MailAttachment>& files, QString* error = nullptr);
    QString folder() const;

private:
    struct Data;
    std::unique_ptr<Data> d_;
};

using mail::kMailProgram;

// The arguments of the mail program: --utf8, one --attach for each copy,
// then one mailto: address holding the address, the trimmed subject and the body.
QStringList mailArguments(const MailMessage& message, const QStringList& copies);
// Whether the message and its copies fit what the mail program can be handed.
bool fitsTheMailProgram(const MailMessage& message, const QStringList& copies);

// A photo's title and notes as the send screen shows them: the first live
// row of a photo number, or the row of a record number.
struct PhotoTexts {
    qint64 recno = 0;
    QString title, description;
};
std::optional<PhotoTexts> photoTexts(const db::Database& db, qint64 picno);
std::optional<PhotoTexts> photoTextsOfRecord(const db::Database& db, qint64 recno);

} // namespace mb::labels
