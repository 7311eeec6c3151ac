/*
 * Reads one row of paths with its usage counts, and saves, deletes or merges such rows together
 * with the photo records and links that hang on them. Photos name a folder by pathcd, links name a
 * photo by picno, and rows are written by recno, so the writers turn a code into a live recno
 * before they change anything. They refuse read-only use at the start and make their changes in
 * one transaction, which is ended before the closing message. A merge is first planned by
 * planMerge as a list of links with verdicts, which mergeFolders then carries out.
 */
#include "photostore/PhotoFolders.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace mb::photostore {

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kNotFound = QStringLiteral("Original record NOT FOUND in PATHS");

// The live photos of one folder, as a sub-select over one bound code.
const QString kFolderPhotos =
    QStringLiteral("(SELECT picno FROM picheads WHERE deleted = 0 AND picpathcd = ?)");

// Counts live link rows, not photos: a photo linked to three plants adds 3. Table and field go
// into the SQL as text, so they must be fixed names from this code; only the folder code is bound.
int countUses(const db::Database& db, const QString& table, const QString& field, qint64 pathcd)
{
    if (!db.tableExists(table)) // older databases lack the container photos
        return 0;
    return db
        .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE deleted = 0 AND %2 IN %3")
                    .arg(table, field, kFolderPhotos),
                {pathcd})
        .toInt();
}

// Gives the lowest live recno for a folder code, with 0 standing for none. The writers call it
// inside their transaction, so the row they test is the row they change.
qint64 liveRecno(const db::Database& db, qint64 pathcd)
{
    return db
        .scalar(
            QStringLiteral("SELECT recno FROM paths WHERE deleted = 0 AND pathcd = ? ORDER BY recno LIMIT 1"),
            {pathcd})
        .toLongLong();
}

// Right-aligns in at least ten places: 42 gets eight blanks before it, and a longer number is not
// cut.
QString ten(qint64 n)
{
    return QStringLiteral("%1").arg(n, 10);
}

} // namespace

QString answerCode(FolderAnswer a)
{
    switch (a) {
    case FolderAnswer::Changed:
        return QStringLiteral("C");
    case FolderAnswer::Deleted:
        return QStringLiteral("D");
    case FolderAnswer::None:
        break;
    }
    return QStringLiteral(" ");
}

std::optional<FolderInfo> readFolder(const db::Database& db, qint64 pathcd)
{
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, pathcd, picpath, pathp, pathd, mainpathp, mainpathd "
                                  "FROM paths WHERE deleted = 0 AND pathcd = ? ORDER BY recno LIMIT 1"));
    st.bind(1, pathcd);
    if (!st.next())
        return std::nullopt;
    FolderInfo f;
    f.recno = st.integer(0);
    f.pathcd = st.integer(1);
    f.picpath = st.text(2);
    f.flags = {st.integer(3) != 0, st.integer(4) != 0, st.integer(5) != 0, st.integer(6) != 0};
    // Paths compare in capitals with Qt's rules, so the scan is ours.
    const QString mine = f.picpath.toUpper();
    // The order makes the reported duplicate the one with the lowest code, whether that is below
    // or above pathcd. Only the row's own recno is passed over, so a second live row with the same
    // code counts as well.
    db::Statement dup = db.prepare(
        QStringLiteral("SELECT recno, pathcd, picpath FROM paths WHERE deleted = 0 ORDER BY pathcd, recno"));
    while (dup.next()) {
        if (dup.integer(0) == f.recno || dup.text(2).toUpper() != mine)
            continue;
        f.dupRecno = dup.integer(0);
        f.dupPathcd = dup.integer(1);
        break;
    }
    f.picsPL = countUses(db, QStringLiteral("plantpic"), QStringLiteral("picno"), pathcd);
    f.picsGA = countUses(db, QStringLiteral("gardpics"), QStringLiteral("picno"), pathcd);
    f.picsLASSO = countUses(db, QStringLiteral("picdets"), QStringLiteral("picno"), pathcd);
    f.picsWP = countUses(db, QStringLiteral("wpdets"), QStringLiteral("wspicno"), pathcd) +
               countUses(db, QStringLiteral("wsgapics"), QStringLiteral("wspicno"), pathcd) +
               countUses(db, QStringLiteral("wsplpics"), QStringLiteral("wspicno"), pathcd);
    return f;
}

SaveOutcome saveFolder(const Session& s, Prompter& prompter, qint64 ocode, const QString& path,
                       FolderFlags flags)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return {};
    const QString text = path.trimmed();
    if (text.isEmpty()) {
        prompter.message(QStringLiteral("Path cannot be blank"), kWarning, Icon::Exclamation);
        return {FolderAnswer::None, true};
    }
    if (!text.endsWith(QLatin1Char('\\'))) {
        prompter.message(QStringLiteral("Path must end with a backslash (\\)"), kWarning, Icon::Exclamation);
        return {FolderAnswer::None, true};
    }
    // Each main flag gives way to the path flag of the other letter: with pathP and mainD set,
    // mainD is dropped, and with all four set both main flags go. This must come before the writes
    // below, which act on a main flag that is still set.
    if (flags.pathP && flags.mainD)
        flags.mainD = false;
    if (flags.pathD && flags.mainP)
        flags.mainP = false;
    db::Transaction tx(db);
    const qint64 recno = liveRecno(db, ocode);
    if (recno == 0) {
        tx.rollback();
        prompter.notice(kNotFound, QString(), Icon::None, 2000);
        return {};
    }
    // Only one row may hold a main flag, so a flag set here is first taken from every other row,
    // deleted ones included. If this row's flag is off, the other rows are left alone.
    if (flags.mainP)
        db.exec(QStringLiteral("UPDATE paths SET mainpathp = 0 WHERE recno <> ? AND mainpathp <> 0"),
                {recno});
    if (flags.mainD)
        db.exec(QStringLiteral("UPDATE paths SET mainpathd = 0 WHERE recno <> ? AND mainpathd <> 0"),
                {recno});
    db.update(QStringLiteral("paths"), recno,
              {{QStringLiteral("picpath"), text},
               {QStringLiteral("pathp"), flags.pathP},
               {QStringLiteral("pathd"), flags.pathD},
               {QStringLiteral("mainpathp"), flags.mainP},
               {QStringLiteral("mainpathd"), flags.mainD}});
    tx.commit();
    return {FolderAnswer::Changed, false};
}

FolderAnswer deleteFolder(const Session& s, Prompter& prompter, qint64 ocode, const QString& odesc,
                          const QString& pathBox)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return FolderAnswer::None;
    if (pathBox.trimmed().toUpper() != odesc.trimmed().toUpper()) {
        prompter.message(QStringLiteral("Do not tamper with a name before attempting to delete\n"
                                        "Use Escape button and try again"),
                         QStringLiteral("Warning:- Cannot delete"), Icon::Exclamation);
        return FolderAnswer::None;
    }
    // Container fillings and web pages would be left naming photos that are gone.
    const int pots = countUses(db, QStringLiteral("potpics"), QStringLiteral("picno"), ocode);
    const int web = countUses(db, QStringLiteral("wpdets"), QStringLiteral("wspicno"), ocode) +
                    countUses(db, QStringLiteral("wsgapics"), QStringLiteral("wspicno"), ocode) +
                    countUses(db, QStringLiteral("wsplpics"), QStringLiteral("wspicno"), ocode);
    if (pots + web > 0) {
        prompter.message(
            QStringLiteral("This path cannot be deleted\n\nIts photos are still used by %1 container "
                           "photo(s) and %2 web project photo(s)\n\nRemove those uses first")
                .arg(pots)
                .arg(web),
            QStringLiteral("Warning:- Cannot delete"), Icon::Exclamation);
        return FolderAnswer::None;
    }
    if (!prompter.askYesNo(QStringLiteral("Do you wish to delete this Path\n\nAll usage will be deleted"))) {
        prompter.message(QStringLiteral("Path was NOT deleted"), kWarning, Icon::Information);
        return FolderAnswer::None;
    }
    auto wait = prompter.showWhile(QStringLiteral("Please wait"), QString(), Icon::None);

    db::Transaction tx(db);
    const qint64 recno = liveRecno(db, ocode);
    if (recno == 0) {
        tx.rollback();
        wait.reset();
        prompter.notice(kNotFound, QString(), Icon::None, 2000);
        return FolderAnswer::None;
    }
    // Every photo record of the folder, deleted ones too, loses its links.
    const QString all = QStringLiteral("(SELECT picno FROM picheads WHERE picpathcd = ?)");
    // The result of exec is used as the number of unlinked rows in the closing message. The
    // sub-select ignores the deleted mark of the photos, so these updates would pick the same
    // links even if the photo records were marked first.
    auto unlink = [&](const QString& table) {
        return db.exec(
            QStringLiteral("UPDATE %1 SET deleted = 1 WHERE deleted = 0 AND picno IN %2").arg(table, all),
            {ocode});
    };
    const int plants = unlink(QStringLiteral("plantpic"));
    const int gardens = unlink(QStringLiteral("gardpics"));
    const int lassos = unlink(QStringLiteral("picdets"));
    db.exec(QStringLiteral("UPDATE picheads SET deleted = 1 WHERE deleted = 0 AND picpathcd = ?"), {ocode});
    db.markDeleted(QStringLiteral("paths"), recno);
    if (db.tableExists(QStringLiteral("fopanams")) &&
        db.hasField(QStringLiteral("fopanams"), QStringLiteral("pathcd")))
        db.exec(QStringLiteral("UPDATE fopanams SET deleted = 1 WHERE deleted = 0 AND pathcd = ?"), {ocode});
    tx.commit();
    wait.reset();

    prompter.message(QStringLiteral("This path has been deleted\n\n%1 Plant photos have been unlinked\n"
                                    "%2 Garden photos have been unlinked\n"
                                    "%3 Lassoed co-ordinate records have been unlinked")
                         .arg(ten(plants), ten(gardens), ten(lassos)),
                     kWarning, Icon::Question);
    return FolderAnswer::Deleted;
}

// ---- merging

namespace {

// Two photos count as the same file when their trimmed names and types agree in capitals: img1
// with jpg and IMG1 with JPG both give IMG1.JPG. The files themselves are not read or compared.
QString fileKey(const MergeLink& l)
{
    return l.picfname.trimmed().toUpper() + QLatin1Char('.') + l.picftype.trimmed().toUpper();
}

struct PhotoRow {
    qint64 recno, picno;
    QString fname, ftype, title, desc;
};

QVector<PhotoRow> folderPhotos(const db::Database& db, qint64 pathcd)
{
    QVector<PhotoRow> out;
    db::Statement st =
        db.prepare(QStringLiteral("SELECT recno, picno, picfname, picftype, phototitle, photodesc FROM "
                                  "picheads WHERE deleted = 0 AND picpathcd = ?"));
    st.bind(1, pathcd);
    while (st.next())
        out.push_back({st.integer(0), st.integer(1), st.text(2), st.text(3), st.text(4), st.text(5)});
    // Photos of equal name keep the order they were read in. The order matters beyond display: the
    // first kept link of a file decides which kept photo the duplicate's links fall back on.
    std::stable_sort(out.begin(), out.end(), [](const PhotoRow& a, const PhotoRow& b) {
        return a.fname.toUpper() < b.fname.toUpper();
    });
    return out;
}

// Appends one row per link, so a photo with two plant links and one web placement gives three
// rows, P, P and W, and a photo without links gives none. The record numbers picHdsRno and
// linkRecno are filled only for flag '2', whose rows mergeFolders will change.
void collect(const db::Database& db, qint64 pathcd, char flag, QVector<MergeLink>& rows)
{
    // Each kind of link of the whole folder in one read, then put in the
    // photos' order: plant links, area links, placements.
    struct Link {
        qint64 recno, a, b, c, d;
    };
    QHash<qint64, QVector<Link>> kinds[3];
    const QString photos = QStringLiteral("(SELECT picno FROM picheads WHERE deleted = 0 AND picpathcd = ?)");
    // The three queries give the same six columns, with 0 where a kind has no such value, so one
    // loop can read them all. Their order must match kindOf, as k indexes both.
    const QString sql[3] = {
        QStringLiteral(
            "SELECT picno, recno, plantno, specimenno, 0, 0 FROM plantpic WHERE deleted = 0 AND picno IN "),
        QStringLiteral(
            "SELECT picno, recno, 0, 0, grno, gnareacd FROM gardpics WHERE deleted = 0 AND picno IN "),
        QStringLiteral(
            "SELECT wspicno, recno, plantno, specimenno, grno, gnareacd FROM wpdets WHERE deleted = 0 AND "
            "wspicno IN "),
    };
    for (int k = 0; k < 3; ++k) {
        db::Statement st = db.prepare(sql[k] + photos + QStringLiteral(" ORDER BY recno"));
        st.bind(1, pathcd);
        while (st.next())
            kinds[k][st.integer(0)].push_back(
                {st.integer(1), st.integer(2), st.integer(3), st.integer(4), st.integer(5)});
    }
    const char kindOf[3] = {'P', 'G', 'W'};
    for (const PhotoRow& p : folderPhotos(db, pathcd)) {
        MergeLink base;
        base.picHdsRno = flag == '2' ? p.recno : 0;
        base.scanflag = flag;
        base.picpathcd = pathcd;
        base.picno = p.picno;
        base.picfname = p.fname;
        base.picftype = p.ftype;
        base.phototitle = p.title;
        base.photodesc = p.desc;
        for (int k = 0; k < 3; ++k)
            for (const Link& link : kinds[k].value(p.picno)) {
                MergeLink l = base;
                l.linktype = kindOf[k];
                l.linkRecno = flag == '2' ? link.recno : 0;
                l.plantno = link.a;
                l.specimenno = link.b;
                l.grno = link.c;
                l.gnareacd = link.d;
                rows.push_back(l);
            }
    }
}

// Decides what becomes of one duplicate link, given the kept folder's links for the same file. Y
// and X mean that a kept photo of the file already has the link, which is then dropped, so
// newpicno stays 0. The other letters send the link to newpicno, and a blank means the kept folder
// has no link for the file.
void judge(MergeLink& l, const QVector<const MergeLink*>& kept)
{
    auto samePlant = [&](const MergeLink* k) {
        return k->plantno == l.plantno && k->specimenno == l.specimenno;
    };
    auto sameArea = [&](const MergeLink* k) { return k->grno == l.grno && k->gnareacd == l.gnareacd; };
    auto find = [&](char kind, auto&& match) -> const MergeLink* {
        for (const MergeLink* k : kept)
            if (k->linktype == kind && match(k))
                return k;
        return nullptr;
    };
    // The first kept link supplies the photo for links without a closer match. If the file has two
    // linked kept photos, 10 and 12, listed in that order, a new plant link goes to 10.
    const MergeLink* any = kept.isEmpty() ? nullptr : kept.first();
    if (!any) {
        l.duplicate = QStringLiteral(" ");
        l.newpicno = 0;
        return;
    }
    if (l.linktype == 'P') {
        if (find('P', samePlant)) {
            l.duplicate = QStringLiteral("Y");
            l.newpicno = 0;
        } else {
            l.duplicate = QStringLiteral("D");
            l.newpicno = any->picno;
        }
    } else if (l.linktype == 'G') {
        if (find('G', sameArea)) {
            l.duplicate = QStringLiteral("X");
            l.newpicno = 0;
        } else {
            l.duplicate = QStringLiteral("B");
            l.newpicno = any->picno;
        }
    } else {
        // A web placement is never dropped, so each branch names a photo. The closest match is
        // tried first: the same placement, then the area, then the plant, then the file's first
        // link.
        auto all = [&](const MergeLink* k) { return samePlant(k) && sameArea(k); };
        if (const MergeLink* k = find('W', all)) {
            l.duplicate = QStringLiteral("Z");
            l.newpicno = k->picno;
        } else if (const MergeLink* k = find('G', all)) {
            // collect gives area links plant and specimen 0, so this match is reached only by a
            // placement that has none itself. One with plant 7 falls through to the plant test.
            l.duplicate = QStringLiteral("e");
            l.newpicno = k->picno;
        } else if (const MergeLink* k = find('P', samePlant)) {
            l.duplicate = QStringLiteral("E");
            l.newpicno = k->picno;
        } else {
            l.duplicate = QStringLiteral("V");
            l.newpicno = any->picno;
        }
    }
}

// Uses of a photo beyond its plant, area and web-page links.
int otherUses(const db::Database& db, qint64 pathcd)
{
    return countUses(db, QStringLiteral("potpics"), QStringLiteral("picno"), pathcd) +
           countUses(db, QStringLiteral("wsgapics"), QStringLiteral("wspicno"), pathcd) +
           countUses(db, QStringLiteral("wsplpics"), QStringLiteral("wspicno"), pathcd) +
           countUses(db, QStringLiteral("picdets"), QStringLiteral("picno"), pathcd);
}

} // namespace

MergePlan planMerge(const db::Database& db, qint64 keptPathcd, qint64 dupPathcd)
{
    MergePlan plan;
    collect(db, keptPathcd, '1', plan.rows);
    plan.keptLinks = int(plan.rows.size());
    // byFile holds pointers into plan.rows, so plan.rows must not grow until the judging is over.
    // That is why the duplicate's links are gathered in dup and appended last; appending sooner
    // could move the rows and leave the pointers dangling.
    QHash<QString, QVector<const MergeLink*>> byFile;
    QVector<MergeLink> dup;
    collect(db, dupPathcd, '2', dup);
    for (const MergeLink& k : plan.rows)
        byFile[fileKey(k)].push_back(&k);
    for (MergeLink& l : dup)
        judge(l, byFile.value(fileKey(l)));
    plan.dupLinks = int(dup.size());
    plan.rows += dup;
    return plan;
}

QVector<MergeLink> reviewOrder(QVector<MergeLink> rows)
{
    // Kinds sort by their letter, so G comes before P and P before W. scanflag comes last, which
    // puts a kept link '1' ahead of the matching duplicate '2'.
    auto key = [](const MergeLink& l) {
        return std::tuple(fileKey(l), l.linktype, l.plantno, l.specimenno, l.scanflag);
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const MergeLink& a, const MergeLink& b) { return key(a) < key(b); });
    return rows;
}

FolderAnswer mergeFolders(const Session& s, Prompter& prompter, qint64 keptPathcd, qint64 dupPathcd)
{
    const db::Database& db = s.data();
    if (refuseReadOnly(s, prompter))
        return FolderAnswer::None;
    db::Transaction tx(db);
    const qint64 keptRecno = liveRecno(db, keptPathcd);
    const qint64 dupRecno = liveRecno(db, dupPathcd);
    // Equal recnos are refused because merging a folder into itself would end with that very row
    // deleted.
    if (keptRecno == 0 || dupRecno == 0 || keptRecno == dupRecno) {
        tx.rollback();
        prompter.notice(kNotFound, QString(), Icon::None, 2000);
        return FolderAnswer::None;
    }
    // Planned inside the transaction, so the verdicts belong to the data about to be changed and
    // not to an earlier review.
    const MergePlan plan = planMerge(db, keptPathcd, dupPathcd);
    const int keptUses = plan.keptLinks + otherUses(db, keptPathcd);
    const int dupUses = plan.dupLinks + otherUses(db, dupPathcd);
    auto moveRecords = [&](qint64 from, qint64 to) {
        db.exec(QStringLiteral("UPDATE picheads SET picpathcd = ? WHERE deleted = 0 AND picpathcd = ?"),
                {to, from});
    };
    QString text;
    // Tested first, so when neither folder has any use the duplicate is the one to go. No link
    // needs changing here, only the folder code of the photo records.
    if (dupUses == 0) {
        moveRecords(dupPathcd, keptPathcd);
        db.markDeleted(QStringLiteral("paths"), dupRecno);
        text = QStringLiteral(
                   "Merge operation completed\n\nPath No: %1 had no links and has been deleted (DupPathRno)")
                   .arg(ten(dupPathcd));
    } else if (keptUses == 0) {
        // Here the roles turn round: the folder asked to be kept has no uses, so its photos go to
        // the duplicate and its own row is deleted.
        moveRecords(keptPathcd, dupPathcd);
        db.markDeleted(QStringLiteral("paths"), keptRecno);
        text = QStringLiteral(
                   "Merge operation completed\n\nPath No: %1 had no links and has been deleted (oPathRecno)")
                   .arg(ten(keptPathcd));
    } else {
        // The kept photo each duplicate photo's file goes to: the verdicts of one
        // photo all come from the same file.
        QHash<qint64, qint64> target;      // duplicate record -> kept picno
        QHash<QString, qint64> keptByFile; // the first kept photo of each file
        for (const MergeLink& k : plan.rows)
            if (k.scanflag == '1' && !keptByFile.contains(fileKey(k)))
                keptByFile.insert(fileKey(k), k.picno);
        for (const MergeLink& l : plan.rows) {
            if (l.scanflag != '2')
                continue;
            if (l.linktype == 'P' && l.duplicate == QLatin1String("Y"))
                db.markDeleted(QStringLiteral("plantpic"), l.linkRecno);
            else if (l.linktype == 'G' && l.duplicate == QLatin1String("X"))
                db.markDeleted(QStringLiteral("gardpics"), l.linkRecno);
            // A blank verdict leaves the photo without a target, and the loop over the duplicate's
            // photos then moves its record whole. Its links need no write, since they go on naming
            // the same picno.
            if (l.duplicate.trimmed().isEmpty())
                continue;
            // A verdict that is not blank means the kept folder has a link for this file, so the
            // lookup finds a photo and does not fall back to 0.
            if (!target.contains(l.picHdsRno))
                target.insert(l.picHdsRno, keptByFile.value(fileKey(l)));
            // Y and X carry newpicno 0, which must not be written into a link, hence the tests for
            // D and B. Placements need no such test, as each of their verdicts other than blank
            // names a photo.
            if (l.linktype == 'P' && l.duplicate == QLatin1String("D"))
                db.update(QStringLiteral("plantpic"), l.linkRecno, {{QStringLiteral("picno"), l.newpicno}});
            else if (l.linktype == 'G' && l.duplicate == QLatin1String("B"))
                db.update(QStringLiteral("gardpics"), l.linkRecno, {{QStringLiteral("picno"), l.newpicno}});
            else if (l.linktype == 'W')
                db.update(QStringLiteral("wpdets"), l.linkRecno, {{QStringLiteral("wspicno"), l.newpicno}});
        }
        // What the verdicts leave behind: container fillings, older web rows and
        // rectangles follow the kept photo; a photo without one moves whole.
        // The duplicate's photos that these other tables use, read once.
        const bool pots = db.tableExists(QStringLiteral("potpics"));
        QSet<qint64> others;
        for (const QString& use :
             {pots ? QStringLiteral("SELECT picno FROM potpics WHERE deleted = 0 AND picno IN ") : QString(),
              QStringLiteral("SELECT picno FROM picdets WHERE deleted = 0 AND picno IN "),
              QStringLiteral("SELECT wspicno FROM wsgapics WHERE deleted = 0 AND wspicno IN "),
              QStringLiteral("SELECT wspicno FROM wsplpics WHERE deleted = 0 AND wspicno IN ")}) {
            if (use.isEmpty())
                continue;
            for (const QVariantList& r : db.rows(use + kFolderPhotos, {dupPathcd}))
                others.insert(r[0].toLongLong());
        }
        for (const PhotoRow& p : folderPhotos(db, dupPathcd)) {
            // Only photos with a judged link have a target. For the others the folder code alone
            // changes, and everything that names their picno goes on pointing at them.
            const auto it = target.constFind(p.recno);
            if (it == target.constEnd()) {
                db.update(QStringLiteral("picheads"), p.recno, {{QStringLiteral("picpathcd"), keptPathcd}});
                continue;
            }
            if (others.contains(p.picno)) {
                const QVariantList ids{*it, p.picno};
                if (pots)
                    db.exec(QStringLiteral("UPDATE potpics SET picno = ? WHERE deleted = 0 AND picno = ?"),
                            ids);
                db.exec(QStringLiteral("UPDATE picdets SET picno = ? WHERE deleted = 0 AND picno = ?"), ids);
                db.exec(QStringLiteral("UPDATE wsgapics SET wspicno = ? WHERE deleted = 0 AND wspicno = ?"),
                        ids);
                db.exec(QStringLiteral("UPDATE wsplpics SET wspicno = ? WHERE deleted = 0 AND wspicno = ?"),
                        ids);
            }
            db.markDeleted(QStringLiteral("picheads"), p.recno);
        }
        db.markDeleted(QStringLiteral("paths"), dupRecno);
        text = QStringLiteral(
                   "Links to Path No: %1 have been merged into Path No: %2\n\nPath No: %1 has been deleted")
                   .arg(ten(dupPathcd), ten(keptPathcd));
    }
    tx.commit();
    prompter.message(text, QString(), Icon::None);
    // Deleted is the answer whichever row went, even when it was the one named as kept; only the
    // text tells them apart.
    return FolderAnswer::Deleted;
}

} // namespace mb::photostore
