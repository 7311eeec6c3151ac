#include "photolink/FolderUses.h"

#include "frame/Session.h"
#include "photostore/PhotoFinder.h"
#include "plantdata/PlantNames.h"
#include "platform/db/Database.h"
#include "platform/db/TextRules.h"

#include <QHash>

#include <algorithm>

namespace mb::photolink {

namespace {

const QString kOfFolder =
    QStringLiteral("IN (SELECT picno FROM picheads WHERE deleted = 0 AND picpathcd = ?)");

// One use of a photo before its file-found text is known.
struct Use {
    QString line;
    qint64 plantno = 0;
    char kind = 'G';
    bool counts = false; // a garden, plant or web-page use makes the photo count
};

// The display names of every plant the folder's photos are used for, read in one query.
class PlantNames {
public:
    PlantNames(const Session& s, qint64 pathcd)
    {
        const db::Database& db = s.data();
        const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
        const plantdata::SubspeciesTypes types = plantdata::SubspeciesTypes::load(db);
        plantdata::NameSwitches sw;
        sw.colour = sw.group = true;
        db::Statement st = db.prepare(
            QStringLiteral("SELECT ") + plantdata::plantNameColumns(db) +
            QStringLiteral(
                " FROM plants p WHERE p.deleted = 0 AND p.plantno IN (SELECT plantno FROM plantpic WHERE "
                "deleted = 0 AND picno ") +
            kOfFolder + QStringLiteral(" UNION SELECT plantno FROM wpdets WHERE deleted = 0 AND wspicno ") +
            kOfFolder + QStringLiteral(" UNION SELECT plantno FROM wsplpics WHERE deleted = 0 AND wspicno ") +
            kOfFolder + QStringLiteral(") ORDER BY p.recno"));
        st.bind(1, pathcd).bind(2, pathcd).bind(3, pathcd);
        while (st.next()) {
            const plantdata::PlantNameParts parts = plantdata::plantNamePartsAt(st);
            if (!names_.contains(parts.plantno))
                names_.insert(parts.plantno, plantdata::getPlname(parts, sw, prefs, types));
        }
    }
    QString of(qint64 plantno) const
    {
        return names_.value(plantno, QStringLiteral("Plant Name not found in PLANTS"));
    }

private:
    QHash<qint64, QString> names_;
};

} // namespace

FolderUses folderUses(const Session& s, std::shared_ptr<const volumes::DriveTable> drives, qint64 pathcd)
{
    const db::Database& db = s.data();
    FolderUses out;
    const QVector<QVariantList> folder = db.rows(
        QStringLiteral("SELECT picpath FROM paths WHERE deleted = 0 AND pathcd = ? ORDER BY recno LIMIT 1"),
        {pathcd});
    out.gotpath = !folder.isEmpty();
    if (out.gotpath)
        out.folder = folder[0][0].toString().trimmed();

    const PlantNames plants(s, pathcd);
    QHash<qint64, QVector<Use>> uses;
    {
        db::Statement st =
            db.prepare(QStringLiteral("SELECT g.picno, r.firstname, r.surname, a.areadesc FROM gardpics g "
                                      "LEFT JOIN gardener r ON r.recno = (SELECT min(x.recno) FROM gardener "
                                      "x WHERE x.deleted = 0 AND "
                                      "x.grno = g.grno) "
                                      "LEFT JOIN gnareas a ON a.recno = (SELECT min(y.recno) FROM gnareas y "
                                      "WHERE y.deleted = 0 AND "
                                      "y.grno = g.grno AND y.gnareacd = g.gnareacd) "
                                      "WHERE g.deleted = 0 AND g.picno ") +
                       kOfFolder + QStringLiteral(" ORDER BY g.picno, g.grno, g.gnareacd, g.recno"));
        st.bind(1, pathcd);
        while (st.next()) {
            uses[st.integer(0)] << Use{QStringLiteral("1.GARDEN PHOTO: ") + st.text(1).trimmed() +
                                           QLatin1Char(' ') + text::rtrim(st.text(2)) +
                                           QStringLiteral(" ** ") + st.text(3).trimmed(),
                                       0, 'G', true};
            ++out.totgapics;
        }
    }
    {
        db::Statement st =
            db.prepare(QStringLiteral("SELECT picno, plantno FROM plantpic WHERE deleted = 0 AND picno ") +
                       kOfFolder + QStringLiteral(" ORDER BY picno, plantno, recno"));
        st.bind(1, pathcd);
        while (st.next()) {
            uses[st.integer(0)] << Use{QStringLiteral("2.PLANT PHOTO OF: ") + plants.of(st.integer(1)),
                                       st.integer(1), 'P', true};
            ++out.totPLpics;
        }
    }
    {
        db::Statement st = db.prepare(
            QStringLiteral("SELECT w.wspicno, w.plantno, w.grno, (SELECT h.websitecd FROM wpheds h WHERE "
                           "h.deleted = 0 AND h.projno = w.projno ORDER BY h.recno LIMIT 1) FROM wpdets w "
                           "WHERE w.deleted = 0 AND w.wspicno ") +
            kOfFolder + QStringLiteral(" ORDER BY w.wspicno, w.recno"));
        st.bind(1, pathcd);
        while (st.next()) {
            const QString project =
                st.isNull(3) ? QStringLiteral("Not Found in WPheds") : st.text(3).trimmed();
            const qint64 plantno = st.integer(1);
            Use u{{}, plantno, 'G', true};
            if (plantno > 0) {
                u.kind = 'P';
                u.line = QStringLiteral("3.Used in WP project: ") + project +
                         QStringLiteral(" Linked to plant: ") + plants.of(plantno);
            } else if (st.integer(2) > 0) {
                u.line = QStringLiteral("4.Used in WP project: ") + project +
                         QStringLiteral(" Linked to a Garden ");
            } else {
                u.line = QStringLiteral("5.Used in WP project: ") + project +
                         QStringLiteral(" No links to Plants or Gardens");
            }
            uses[st.integer(0)] << u;
            ++out.totPJpics;
        }
    }
    for (const bool plantPhotos : {false, true}) {
        const QString table = plantPhotos ? QStringLiteral("wsplpics") : QStringLiteral("wsgapics");
        const QString extra = plantPhotos ? QStringLiteral("w.plantno") : QStringLiteral("w.clicktext");
        db::Statement st = db.prepare(
            QStringLiteral("SELECT w.wspicno, %1, (SELECT t.revude FROM revucds t WHERE t.deleted = 0 AND "
                           "t.revuer = w.revuer AND t.revucd = w.revucd ORDER BY t.recno LIMIT 1) FROM %2 w "
                           "WHERE w.deleted = 0 AND w.wspicno ")
                .arg(extra, table) +
            kOfFolder + QStringLiteral(" ORDER BY w.wspicno, w.recno"));
        st.bind(1, pathcd);
        while (st.next()) {
            const bool titled = !st.isNull(2);
            Use u;
            if (plantPhotos) {
                u.kind = 'P';
                u.plantno = st.integer(1);
                u.line = titled ? QStringLiteral("8.Used in WS project: ") + st.text(2).trimmed() +
                                      QStringLiteral(" Linked to a Plant ") + plants.of(u.plantno)
                                : QStringLiteral("9.Used in WS project (Not Found in REVUCDS) ") +
                                      QStringLiteral(" Linked to a Plant: ") + plants.of(u.plantno);
            } else {
                u.line = titled ? QStringLiteral("6.Used in WS project: ") + st.text(2).trimmed() +
                                      QStringLiteral(" Linked to a Garden ")
                                : QStringLiteral("7.Used in WS project (Not Found in REVUCDS) ") +
                                      st.text(1).trimmed();
            }
            uses[st.integer(0)] << u;
            ++out.totPJpics;
        }
    }

    // The files, looked for only in this folder's own place and on the other drives.
    const photostore::PhotoFinder finder(std::move(drives), s.drvs, PickList{PickRow{out.folder, pathcd, {}}},
                                         QString());
    db::Statement st =
        db.prepare(QStringLiteral("SELECT picno, picfname, picftype FROM picheads WHERE deleted = 0 "
                                  "AND picpathcd = ? ORDER BY upper_picfname, recno"));
    st.bind(1, pathcd);
    while (st.next()) {
        const auto it = uses.constFind(st.integer(0));
        if (it == uses.constEnd())
            continue;
        const QString fname = text::rtrim(st.text(1));
        QString found = QStringLiteral("X* ");
        if (out.gotpath) {
            const photostore::PhotoFile f = finder.find(pathcd, st.text(1).trimmed(), st.text(2).trimmed());
            found = f.where == photostore::PhotoFile::Where::Own ? QStringLiteral("File Exists: ")
                    : f.found()                                  ? QStringLiteral("Found on   : ")
                                                                 : QStringLiteral("NOT FOUND  : ");
        }
        bool counts = false;
        for (const Use& u : *it) {
            out.lines << FolderUse{u.line + QStringLiteral(" ** ") + fname, found, u.plantno, st.integer(0),
                                   u.kind};
            counts = counts || u.counts;
        }
        if (counts)
            ++out.totpics;
    }
    std::stable_sort(out.lines.begin(), out.lines.end(),
                     [](const FolderUse& a, const FolderUse& b) { return a.text < b.text; });
    for (FolderUse& l : out.lines)
        l.text = l.found + l.text;
    if (out.lines.isEmpty())
        out.lines << FolderUse{QStringLiteral("None"), QString(), 0, 0, 0};
    return out;
}

UseTarget useTarget(const db::Database& db, qint64 plantno, qint64 picno)
{
    if (db.scalar(QStringLiteral("SELECT count(*) FROM plants WHERE deleted = 0 AND plantno = ?"), {plantno})
            .toInt() == 0)
        return UseTarget::NoPlant;
    if (db.scalar(
              QStringLiteral("SELECT count(*) FROM plantpic WHERE deleted = 0 AND plantno = ? AND picno = ?"),
              {plantno, picno})
            .toInt() == 0)
        return UseTarget::NoLink;
    const QVector<QVariantList> photo = db.rows(
        QStringLiteral("SELECT oleflag FROM picheads WHERE deleted = 0 AND picno = ? ORDER BY recno LIMIT 1"),
        {picno});
    if (photo.isEmpty())
        return UseTarget::NoPhoto;
    const QString kind = photo[0][0].toString().trimmed().toUpper();
    if (kind == QLatin1String("E"))
        return UseTarget::Stored;
    if (kind == QLatin1String("W"))
        return UseTarget::Internet;
    return UseTarget::File;
}

} // namespace mb::photolink
