/*
 * Adds and edits photos that are web addresses, kept as picheads rows with oleflag W and the
 * address in picfname. A caller can test an address with addressRefusal and addressLinked, look
 * for an existing row with knownWebPhoto, and give that row's recno to addWebPhoto, which then
 * shares the row instead of adding a second. The photo row and the plant's link are written in one
 * transaction that is committed only when both succeed. The saves do not test the address
 * themselves, so addressRefusal has to be asked first.
 */
#include "plantphotos/WebPhotos.h"

#include "frame/FieldWidths.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "photolink/PlantPhotoLinks.h"
#include "photostore/PhotoRecord.h"
#include "plantphotos/PhotoDetails.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"
#include "platform/links/Links.h"
#include "platform/prompter/Prompter.h"

#include <QLocale>

namespace mb::plantphotos {

namespace {

const QString kTable = QStringLiteral("picheads");

// These are the values that adding and editing have in common. The address is left out because a
// shared row keeps the one it has.
QVariantMap entryValues(const WebPhotoEntry& e)
{
    return {{QStringLiteral("phototitle"), e.title},
            {QStringLiteral("photodesc"), e.notes.trimmed()},
            {QStringLiteral("photosetno"), e.photosetno},
            {QStringLiteral("talksetno"), e.talksetno}};
}

bool liveRow(const db::Database& db, qint64 recno)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM picheads WHERE deleted = 0 AND recno = ?"), {recno})
               .toInt() != 0;
}

} // namespace

std::optional<KnownWebPhoto> knownWebPhoto(const db::Database& db, const QString& address)
{
    const QString wanted = address.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    // The key keeps leading blanks: a stored address that begins with one
    // (or another control character) sorts before '!' and is read too.
    db::Statement st = db.prepare(
        QStringLiteral("SELECT recno, picno, picfname, oleflag, phototitle, photodesc, photosetno, talksetno "
                       "FROM picheads WHERE deleted = 0 AND (upper_picfname = ? OR upper_picfname < '!') "
                       "ORDER BY recno"));
    st.bind(1, text::foldKey(wanted));
    while (st.next()) {
        // The query only narrows the search, and a row picked up for its leading blank may hold a
        // quite different address. So the kind and the trimmed address are both checked here, and
        // the first match is the one with the lowest recno.
        if (st.text(3).trimmed().toUpper() != QLatin1String("W") ||
            !text::keyEquals(st.text(2).trimmed(), wanted))
            continue;
        return KnownWebPhoto{st.integer(0), st.integer(1), st.text(4),
                             st.text(5),    st.integer(6), st.integer(7)};
    }
    return std::nullopt;
}

// A caller editing a photo passes its picno as exceptPicno, or the photo's own link would count as
// a match. Links whose photo row is deleted are ignored.
bool addressLinked(const db::Database& db, qint64 plantno, const QString& address, qint64 exceptPicno)
{
    const QString wanted = address.trimmed();
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT h.picfname FROM plantpic l JOIN picheads h ON h.picno = l.picno AND h.deleted = 0 "
        "WHERE l.deleted = 0 AND l.plantno = ? AND l.picno <> ?"));
    st.bind(1, plantno).bind(2, exceptPicno);
    while (st.next())
        if (text::keyEquals(st.text(0).trimmed(), wanted))
            return true;
    return false;
}

QString linkDateNotes(const QDateTime& now, const QString& datefmt, const QString& plantName)
{
    // The weekday is in English whatever the user's locale, so a Tuesday is always "Tue", while
    // the date follows the caller's format.
    const QString weekday = QLocale(QLocale::English).dayName(now.date().dayOfWeek(), QLocale::ShortFormat);
    return QStringLiteral("Link Date:- ") + weekday.left(3) + QLatin1Char(' ') +
           now.date().toString(datefmt) + QStringLiteral("  Photo Time:- ") +
           now.time().toString(QStringLiteral("HH:mm")) + QLatin1Char('\n') + plantName;
}

QString addressRefusal(const QString& address)
{
    // An empty result means the address is accepted. The trimmed form is tested because that is
    // what the saves store.
    const QString a = address.trimmed();
    if (!webPageRefusal(linkUrl(a)).isEmpty())
        return QStringLiteral("Only web pages (addresses beginning http:// or https://) can be linked as "
                              "internet photos");
    const int width = fields::layout(kTable, QStringLiteral("picfname")).width;
    // A width of 0 or less gives no limit to test against, so the length check is skipped.
    if (width > 0 && a.size() > width)
        return QStringLiteral("This Web Address is too long\n\nMust not exceed %1 characters").arg(width);
    return {};
}

namespace {

// The photo row written or shared and the plant's link to it, in the
// caller's transaction; 0 when the known row has gone or no link was made.
qint64 writeWebPhoto(const Session& s, Prompter& prompter, qint64 plantno, const WebPhotoEntry& e,
                     qint64 knownRecno)
{
    const db::Database& db = s.data();
    qint64 picno = 0;
    QVariantMap values = entryValues(e);
    if (knownRecno != 0) {
        // The row may have been deleted since the caller looked it up, so its picno is read again
        // here. If it has gone, 0 goes back before anything is written.
        picno = db.scalar(QStringLiteral("SELECT picno FROM picheads WHERE deleted = 0 AND recno = ?"),
                          {knownRecno})
                    .toLongLong();
        if (picno == 0)
            return 0;
        // The entry's title, notes and sets replace those of the shared row, so other plants
        // linked to this photo show them too.
        db.update(kTable, knownRecno, values);
    } else {
        picno = photostore::newPicno(db);
        values.insert(QStringLiteral("picno"), picno);
        values.insert(QStringLiteral("oleflag"), QStringLiteral("W"));
        values.insert(QStringLiteral("picfname"), e.address.trimmed());
        // A web address has no photo folder and no separate file type, so both are stored empty.
        values.insert(QStringLiteral("picpathcd"), 0);
        values.insert(QStringLiteral("picftype"), QString());
        db.insert(kTable, values);
    }
    // A link that was not added gives 0 even though the photo row is already written. The caller
    // then does not commit, so no photo is left without its link.
    return photolink::appendLink(s, prompter, plantno, picno).added() ? picno : 0;
}

} // namespace

qint64 addWebPhoto(const Session& s, Prompter& prompter, qint64 plantno, const WebPhotoEntry& e,
                   qint64 knownRecno)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return 0;
    qint64 picno = 0;
    bool stands = false;
    {
        // The inner block ends the transaction before the message below is shown, so it is not
        // held open while the user reads.
        db::Transaction tx(db);
        // The other program may have deleted the plant meanwhile: no photo
        // row or live link is written for it.
        stands = plantStands(db, plantno);
        if (stands)
            picno = writeWebPhoto(s, prompter, plantno, e, knownRecno);
        // A picno of 0 covers both a plant that has gone and a failed write, and neither is
        // committed.
        if (picno != 0)
            tx.commit();
    }
    if (!stands)
        prompter.message(kPlantGone, QStringLiteral("Warning"), Icon::Exclamation);
    return picno;
}

bool saveWebPhoto(const Session& s, Prompter& prompter, qint64 recno, const WebPhotoEntry& e)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return false;
    db::Transaction tx(db);
    // The row is checked inside the transaction that writes it. If it has gone, the save gives
    // false without a message.
    if (!liveRow(db, recno))
        return false;
    QVariantMap values = entryValues(e);
    // Unlike adding to a known row, an edit also replaces the address, and does so for each plant
    // linked to this photo.
    values.insert(QStringLiteral("picfname"), e.address.trimmed());
    db.update(kTable, recno, values);
    tx.commit();
    return true;
}

} // namespace mb::plantphotos
