/*
 * Reads and creates the potpics rows that tie photos to container fills. fillLinks and photoLinks
 * put a condition together and share readLinks; linkToFill checks a picked file, finds or makes
 * its picheads row and adds the link with the number from nextSeq. The checks run before the
 * transaction opens, so a refusal writes nothing, and the photo row, the link and the path's time
 * stamp are committed together. tellRefusal turns the outcome into a message for the user.
 */
#include "containerphotos/PhotoLinks.h"

#include "frame/FieldWidths.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "photostore/PhotoRecord.h"
#include "plantdata/Media.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/TextRules.h"
#include "platform/prompter/Prompter.h"

namespace mb::containerphotos {

namespace {

const QString kLinks = QStringLiteral("potpics");

// The where and order texts are pasted into the SQL, so they must be fixed column expressions;
// values go through params, in the order of the question marks. A database without the table gives
// an empty list.
QVector<FillLink> readLinks(const db::Database& db, const QString& where, const QVariantList& params,
                            const QString& order)
{
    QVector<FillLink> out;
    if (!db.tableExists(kLinks))
        return out;
    db::Statement st = db.prepare(
        QStringLiteral(
            "SELECT recno, potcd, potno, fillno, picno, seq, mainpic FROM potpics WHERE deleted = 0 "
            "AND %1 ORDER BY %2, recno")
            .arg(where, order));
    // Parameter positions count from 1, list indexes from 0.
    for (int i = 0; i < params.size(); ++i)
        st.bind(i + 1, params[i]);
    while (st.next())
        out << FillLink{st.integer(0),
                        {st.integer(1), st.integer(2), st.integer(3)},
                        st.integer(4),
                        st.integer(5),
                        st.integer(6) != 0};
    return out;
}

// The fill holds a link to a live photo row of this folder, name and type,
// compared whole and without regard to case.
bool fillHoldsFile(const db::Database& db, const FillKey& fill, const PickedFile& file)
{
    // SQL narrows the rows to the fill and folder code; name and type are compared in code, where
    // keyEquals applies its own rules to the trimmed texts.
    db::Statement st = db.prepare(QStringLiteral(
        "SELECT h.picfname, h.picftype FROM potpics l JOIN picheads h ON h.picno = l.picno AND h.deleted = 0 "
        "WHERE l.deleted = 0 AND l.potcd = ? AND l.potno = ? AND l.fillno = ? AND h.picpathcd = ?"));
    st.bind(1, fill.potcd).bind(2, fill.potno).bind(3, fill.fillno).bind(4, file.picpathcd);
    while (st.next())
        if (text::keyEquals(st.text(0).trimmed(), file.picfname.trimmed()) &&
            text::keyEquals(st.text(1).trimmed(), file.picftype.trimmed()))
            return true;
    return false;
}

} // namespace

QVector<FillLink> fillLinks(const db::Database& db, const FillKey& scope)
{
    // No container means no links, not the links of all containers.
    if (scope.potcd <= 0)
        return {};
    QString where = QStringLiteral("potcd = ?");
    QVariantList params{scope.potcd};
    // The scope narrows from left to right, and a fill number counts only with an item number:
    // 7/2/0 gives all fills of item 2, while 7/0/3 gives everything in container 7.
    if (scope.potno > 0) {
        where += QStringLiteral(" AND potno = ?");
        params << scope.potno;
        if (scope.fillno > 0) {
            where += QStringLiteral(" AND fillno = ?");
            params << scope.fillno;
        }
    }
    return readLinks(db, where, params, QStringLiteral("potcd, potno, fillno, picno"));
}

QVector<FillLink> photoLinks(const db::Database& db, qint64 picno)
{
    return readLinks(db, QStringLiteral("picno = ?"), {picno}, QStringLiteral("picno, potcd, potno, fillno"));
}

// An empty fill gives 1, a highest number of 5 gives 6, and a highest number below 0 gives 1.
// Deleted links are not counted, so their numbers can be given out again.
qint64 nextSeq(const db::Database& db, const FillKey& fill)
{
    const QVariant top = db.scalar(
        QStringLiteral(
            "SELECT max(seq) FROM potpics WHERE deleted = 0 AND potcd = ? AND potno = ? AND fillno = ?"),
        {fill.potcd, fill.potno, fill.fillno});
    return top.isNull() ? 1 : std::max<qint64>(top.toLongLong(), 0) + 1;
}

// The order of the checks decides which refusal is reported when several apply: a video already
// linked to the fill comes back as AlreadyLinked, not as Video.
LinkDone linkToFill(const Session& s, const FillKey& fill, const PickedFile& file, const QDateTime& now)
{
    const db::Database& db = s.data();
    LinkDone out;
    if (!writable(s)) {
        out.outcome = LinkDone::ReadOnly;
        return out;
    }
    // Returns with the outcome still at the value LinkDone starts with.
    if (!fill.complete())
        return out;
    if (file.picpathcd == 0 || file.picfname.trimmed().isEmpty()) {
        out.outcome = LinkDone::NoPhoto;
        return out;
    }
    if (fillHoldsFile(db, fill, file)) {
        out.outcome = LinkDone::AlreadyLinked;
        return out;
    }
    if (plantdata::checkIfVideo(s, file.picftype.trimmed())) {
        out.outcome = LinkDone::Video;
        return out;
    }
    // The caller can pass the same file again with linkAnyway set to get past this check.
    if (file.notPicture && !file.linkAnyway) {
        out.outcome = LinkDone::NotPicture;
        return out;
    }

    // An invalid date is written as null. The value goes into new and known photo rows alike, so a
    // known photo takes over the date of the picked file.
    const QVariant date = file.picdate.isValid() ? QVariant(file.picdate) : QVariant();
    // Opened before the photo is looked up, so the numbers from newPicno and nextSeq are read in
    // the same transaction that stores them.
    db::Transaction tx(db);
    qint64 recno = 0;
    // The recno handed in is used only if its row is still live; otherwise recno stays 0 and the
    // file is looked up by folder, name and type.
    if (file.picHeadsRecno != 0) {
        out.picno = db.scalar(QStringLiteral("SELECT picno FROM picheads WHERE recno = ? AND deleted = 0"),
                              {file.picHeadsRecno})
                        .toLongLong();
        if (out.picno != 0)
            recno = file.picHeadsRecno;
    }
    if (recno == 0) {
        const photostore::FileRecord known =
            photostore::fileRecord(db, file.picpathcd, file.picfname, file.picftype);
        recno = known.recno;
        out.picno = known.picno;
    }
    // Must be taken before the insert, while a recno of 0 still means that neither search found a
    // photo row.
    out.newPhoto = recno == 0;
    if (out.newPhoto) {
        out.picno = photostore::newPicno(db);
        // Name, dot and type together can be longer than either field, so the title is fitted to
        // the width of phototitle.
        const QString title =
            fields::fitToField(QStringLiteral("picheads"), QStringLiteral("phototitle"),
                               file.picfname.trimmed() + QLatin1Char('.') + file.picftype.trimmed());
        db.insert(QStringLiteral("picheads"), {{QStringLiteral("picno"), out.picno},
                                               {QStringLiteral("picpathcd"), file.picpathcd},
                                               {QStringLiteral("picfname"), file.picfname.trimmed()},
                                               {QStringLiteral("picftype"), file.picftype.trimmed()},
                                               {QStringLiteral("phototitle"), title},
                                               {QStringLiteral("picdate"), date},
                                               {QStringLiteral("picowner"), 0},
                                               {QStringLiteral("oleflag"), QStringLiteral("L")}});
    } else {
        db.update(QStringLiteral("picheads"), recno, {{QStringLiteral("picdate"), date}});
    }
    out.seq = nextSeq(db, fill);
    // The first link of a fill becomes its main picture: an empty fill gives seq 1 and true, a
    // fill whose highest seq is 3 gives 4 and false.
    out.mainpic = out.seq == 1;
    db.insert(kLinks, {{QStringLiteral("potcd"), fill.potcd},
                       {QStringLiteral("potno"), fill.potno},
                       {QStringLiteral("fillno"), fill.fillno},
                       {QStringLiteral("picno"), out.picno},
                       {QStringLiteral("seq"), out.seq},
                       {QStringLiteral("mainpic"), out.mainpic}});
    db.exec(QStringLiteral("UPDATE paths SET lastdttime = ? WHERE deleted = 0 AND pathcd = ?"),
            {now, file.picpathcd});
    tx.commit();
    // Set only after the commit, so Linked means that the rows are stored.
    out.outcome = LinkDone::Linked;
    return out;
}

void tellRefusal(Prompter& prompter, LinkDone::Outcome outcome)
{
    const QString warning = QStringLiteral("WARNING");
    // Each case returns and there is no default, so a new outcome needs its own case here or it
    // passes without a message.
    switch (outcome) {
    case LinkDone::Linked:
        return;
    case LinkDone::ReadOnly:
        tellReadOnly(prompter);
        return;
    case LinkDone::NoFill:
        prompter.message(
            QStringLiteral("You have not selected a Container\n\nClick on the \"Select another "
                           "container\" tab at top right of this screen\nand select a Container, "
                           "Item No. and Fill No."),
            QStringLiteral("Tip"), Icon::Information);
        return;
    case LinkDone::NoPhoto:
        prompter.message(QStringLiteral("Select a Photograph"), warning, Icon::Exclamation);
        return;
    case LinkDone::AlreadyLinked:
        prompter.message(
            QStringLiteral("This photo is already linked to this Container+Pot+Fill\n\nUse another "
                           "Photograph or Escape button"),
            warning, Icon::Exclamation);
        return;
    case LinkDone::Video:
        prompter.message(QStringLiteral("Not programmed for Video\n\nChoose another Image"),
                         QStringLiteral("Warning"), Icon::Question);
        return;
    case LinkDone::NotPicture:
        return; // a question, which the screen puts
    }
}

} // namespace mb::containerphotos
