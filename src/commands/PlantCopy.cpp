/*
 * Copies one plant into another database, together with its genus, species, family, photo records
 * and the rows those point to. copyPlant checks the target folder, reads what it needs into a
 * Source, and then opens the target and lets TargetWriter write in one transaction. Codes differ
 * between databases, so rows are matched by name or path and take the target's codes. That fixes
 * the order: genus before species, both before the plant, and the plant before its photo links.
 * Other functions turn a chosen folder into a local path and list the databases offered as
 * targets.
 */
#include "commands/PlantCopy.h"

#include "photostore/PhotoRecord.h"
#include "plantdata/Masters.h"
#include "plantdata/RowMaps.h"
#include "plantdata/TaxonPlacement.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/paths/CaseLookup.h"
#include "platform/paths/PathMap.h"
#include "platform/paths/WinPath.h"
#include "platform/volumes/DriveTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace mb::commands {

namespace {

using Row = plantdata::RowMap;
using plantdata::familyCode;
using plantdata::fieldsOf;
using plantdata::firstRow;

const QString kCommonNameGenus = QStringLiteral("Common Name Plants");
const QString kPlaceholder = QStringLiteral("Click the NEW button to begin");
const QString kCoreName = QStringLiteral("Core Database");

// The live row of `table` whose `key` is `code`, first by record number.
std::optional<Row> rowByCode(const db::Database& db, const QString& table, const QString& key,
                             const QVariant& code)
{
    // Table and column names cannot be bound, so they go into the SQL as text and must come from
    // literals in this code; the code itself is bound.
    return firstRow(db,
                    QStringLiteral("SELECT * FROM %1 WHERE deleted = 0 AND \"%2\" = ? ORDER BY recno LIMIT 1")
                        .arg(table, key),
                    {code});
}

QString text(const Row& r, const QString& field)
{
    // Null, blank and empty fields all come out empty, so one isEmpty test covers the three.
    return r.value(field).toString().trimmed();
}

qint64 number(const Row& r, const QString& field)
{
    // A null field reads as 0, which the code below treats as "no code".
    return r.value(field).toLongLong();
}

std::filesystem::path fsPath(const QString& p)
{
    // encodeName gives the 8-bit form Qt itself uses for file names, so names beyond ASCII reach
    // the same file through both libraries.
    return std::filesystem::path(QFile::encodeName(p).toStdString());
}

QString dataFileIn(const QString& folder)
{
    return QDir(folder).filePath(QString::fromLatin1(kDataFileName));
}

bool sameFile(const QString& a, const QString& b)
{
    // equivalent compares the files behind the paths, so a link matches its goal. With an
    // error_code a missing file is reported instead of thrown, and an error counts as not the
    // same.
    std::error_code ec;
    const bool same = std::filesystem::equivalent(fsPath(a), fsPath(b), ec);
    return !ec && same;
}

// What is read of the open database before the target is touched.
struct Source {
    Row plant;
    Row genus;
    Row species;        // the row written for a new species
    QString familyName; // empty: no family
    bool commonName = false;
    struct Photo {
        Row link;
        Row photo;
        // The rows the photo's codes point to; each is empty when the code is 0 or its row is
        // gone.
        std::optional<Row> folder;
        std::optional<Row> photographer;
        std::optional<Row> location;
        std::optional<Row> photoset;
        std::optional<Row> talkset;
    };
    QVector<Photo> photos;
};

// Copied here means that all was read. With another outcome `out` may be partly filled and must
// not be used for writing.
CopyOutcome readSource(const db::Database& src, qint64 recno, Source& out)
{
    const auto plant =
        firstRow(src, QStringLiteral("SELECT * FROM plants WHERE deleted = 0 AND recno = ?"), {recno});
    if (!plant)
        return CopyOutcome::NoPlant;
    out.plant = *plant;
    const qint64 genuscd = number(*plant, QStringLiteral("genuscd"));
    const qint64 speciescd = number(*plant, QStringLiteral("speciescd"));
    const auto genus = rowByCode(src, QStringLiteral("gendata"), QStringLiteral("genuscd"), genuscd);
    if (!genus)
        return CopyOutcome::NoGenus;
    out.genus = *genus;
    // The species needs both codes: speciescd 1, for one, recurs from genus to genus.
    const auto species =
        firstRow(src,
                 QStringLiteral("SELECT * FROM specdata WHERE deleted = 0 AND genuscd = ? AND "
                                "speciescd = ? ORDER BY recno LIMIT 1"),
                 {genuscd, speciescd});
    if (!species)
        return CopyOutcome::NoSpecies;
    out.species = *species;
    // A plant in a division without a species stands on the division's notes
    // row; divisions are not carried, so its species is the genus' blank one.
    const qint64 divcd = number(*plant, QStringLiteral("divcd"));
    // With divcd 7 and speciescd 7 the row just read is the division's notes, so the genus' row
    // with speciescd 1 takes its place, or an empty row when there is none. With divcd 7 and
    // speciescd 3 the species read stays.
    if (divcd != 0 && speciescd == divcd) {
        const auto blank =
            firstRow(src,
                     QStringLiteral("SELECT * FROM specdata WHERE deleted = 0 AND genuscd = ? AND "
                                    "speciescd = 1 ORDER BY recno LIMIT 1"),
                     {genuscd});
        out.species = blank ? *blank : Row{};
    }
    // Decided by the plant's own genus text, not by its gendata row, which may hold a name all the
    // same. The flag makes placeGenus skip its search by name.
    out.commonName = text(*plant, QStringLiteral("genus")).isEmpty();

    const QString familycd = text(*genus, QStringLiteral("familycd"));
    if (!familycd.isEmpty()) {
        auto st = src.prepare(
            QStringLiteral("SELECT ucode, famno, family FROM families WHERE deleted = 0 ORDER BY recno"));
        // The genus holds a code that familyCode puts together from ucode and famno, so the match
        // is made here and not in the query. The name is what goes on to the target; without a
        // match it stays empty.
        while (st.next())
            if (familyCode(st.text(0), st.integer(1)).trimmed() == familycd) {
                out.familyName = st.text(2).trimmed();
                break;
            }
    }

    // The order by picno carries through: copyPlant adds the photos, and lists their new numbers,
    // in this order.
    auto links = src.prepare(
        QStringLiteral("SELECT * FROM plantpic WHERE deleted = 0 AND plantno = ? ORDER BY picno, recno"));
    links.bind(1, number(*plant, QStringLiteral("plantno")));
    QVector<Row> linkRows;
    while (links.next())
        linkRows << plantdata::rowOf(links);
    for (const Row& link : std::as_const(linkRows)) {
        const auto photo = rowByCode(src, QStringLiteral("picheads"), QStringLiteral("picno"),
                                     link.value(QStringLiteral("picno")));
        if (!photo)
            continue; // a link to a photo that is gone
        Source::Photo p;
        p.link = link;
        p.photo = *photo;
        // `field` is the column in the photo's row and `key` the one in the other table. They
        // differ for the talk set, where talksetno is looked up as photosetno in photoset.
        auto lookup = [&](const QString& table, const QString& key,
                          const QString& field) -> std::optional<Row> {
            const qint64 code = number(*photo, field);
            return code == 0 ? std::nullopt : rowByCode(src, table, key, code);
        };
        p.folder = lookup(QStringLiteral("paths"), QStringLiteral("pathcd"), QStringLiteral("picpathcd"));
        p.photographer =
            lookup(QStringLiteral("photogrs"), QStringLiteral("picowner"), QStringLiteral("picowner"));
        p.location =
            lookup(QStringLiteral("locatns"), QStringLiteral("locationno"), QStringLiteral("locationno"));
        p.photoset =
            lookup(QStringLiteral("photoset"), QStringLiteral("photosetno"), QStringLiteral("photosetno"));
        p.talkset =
            lookup(QStringLiteral("photoset"), QStringLiteral("photosetno"), QStringLiteral("talksetno"));
        out.photos << p;
    }
    return CopyOutcome::Copied;
}

// The writes into the target, inside its transaction.
class TargetWriter {
public:
    explicit TargetWriter(const db::Database& t) : t_(t) {}

    // What placeGenus settled on. For a genus found in the target both flags stay false, and
    // familycd is the target's own, whatever family the source has.
    struct Genus {
        qint64 code = 0;
        QString name;
        QString familycd;
        bool added = false;
        bool familyAdded = false;
    };

    // Finds the target's code in up to three ways, in this order: its live gendata row of the same
    // name, the code its plants already use for that name, or a new code. The first returns
    // without writing; the other two insert a gendata row made from the source's.
    Genus placeGenus(const Source& src)
    {
        Genus g;
        // A common-name plant leaves the name empty, so both searches are skipped and the genus
        // gets a new code and row.
        const QString name = src.commonName ? QString() : text(src.genus, QStringLiteral("genus"));
        std::optional<plantdata::TaxonName> plantsGenus;
        if (!name.isEmpty()) {
            // The genus row that plants use wins over a stray one of the same name.
            const auto found = firstRow(
                t_,
                QStringLiteral("SELECT genuscd, genus, familycd FROM gendata g WHERE deleted = 0 AND "
                               "upper_genus = mupper(?) ORDER BY EXISTS (SELECT 1 FROM plants p "
                               "WHERE p.deleted = 0 AND p.genuscd = g.genuscd) DESC, recno LIMIT 1"),
                {name});
            // If the name stands on an unused row at recno 3 and on a used one at recno 9, the row
            // at 9 is found, as EXISTS sorts 1 before 0; recno only breaks ties.
            if (found) {
                g.code = number(*found, QStringLiteral("genuscd"));
                g.name = text(*found, QStringLiteral("genus"));
                g.familycd = text(*found, QStringLiteral("familycd"));
                return g;
            }
            plantsGenus = plantdata::genusOfPlants(t_, name);
        }
        if (plantsGenus) {
            // Plants of the genus without its gendata row: the row is made under their code.
            g.code = plantsGenus->code;
            g.name = plantsGenus->name;
        } else {
            g.code = plantdata::newGenusCode(t_);
            g.name = name;
        }
        g.familycd = plantdata::placeFamily(t_, src.familyName, &g.familyAdded);
        // The source row is the template. Its genuscd and familycd have meaning only in the
        // source, so both are replaced before the insert.
        Row row = fieldsOf(t_, QStringLiteral("gendata"), src.genus);
        row.insert(QStringLiteral("genuscd"), g.code);
        row.insert(QStringLiteral("familycd"), g.familycd);
        // For a common-name plant g.name is empty, and setting it would wipe the genus text that
        // came with the source row.
        if (!src.commonName)
            row.insert(QStringLiteral("genus"), g.name);
        t_.insert(QStringLiteral("gendata"), row);
        g.added = true;
        return g;
    }

    // `genuscd` must be the target's code, as placeGenus gives it, not the one in the source rows.
    plantdata::SpeciesPlace placeSpecies(const Source& src, qint64 genuscd)
    {
        QString name = text(src.plant, QStringLiteral("species"));
        const qint64 divcd = number(src.plant, QStringLiteral("divcd"));
        // The same test as in readSource, which put the blank species row into src.species.
        // Clearing the name keeps name and row in step, so the two tests must change together.
        if (divcd != 0 && number(src.plant, QStringLiteral("speciescd")) == divcd)
            name.clear();
        return plantdata::placeSpecies(t_, genuscd, name,
                                       fieldsOf(t_, QStringLiteral("specdata"), src.species));
    }

    // The plant type code when the target knows it, else empty.
    QString knownGroup(const QString& group)
    {
        if (group.isEmpty())
            return {};
        // An unknown type is not added to the target; the empty result lets copyPlant report it. A
        // known one keeps the source's spelling.
        const bool known = firstRow(t_,
                                    QStringLiteral("SELECT recno FROM plantgrp WHERE deleted = 0 AND "
                                                   "mupper(\"group\") = mupper(?) LIMIT 1"),
                                    {group})
                               .has_value();
        return known ? group : QString();
    }

    qint64 addPlant(const Source& src, const Genus& g, const plantdata::SpeciesPlace& sp,
                    const QString& group)
    {
        // The plant gets a new number on each call, and no like plant is looked for, so copying
        // twice gives two plants.
        const qint64 plantno = t_.nextKey(QStringLiteral("plants"), QStringLiteral("plantno"));
        Row row = fieldsOf(t_, QStringLiteral("plants"), src.plant);
        row.insert(QStringLiteral("plantno"), plantno);
        row.insert(QStringLiteral("genuscd"), g.code);
        row.insert(QStringLiteral("speciescd"), sp.code);
        // Divisions are not carried over, so the source's divcd would point at nothing, or at some
        // other division, in the target.
        row.insert(QStringLiteral("divcd"), 0);
        // Takes the target's spelling of the genus when one was found there. It must stay empty
        // for a common-name plant, since an empty genus is how readSource recognises one.
        row.insert(QStringLiteral("genus"), src.commonName ? QString() : g.name);
        row.insert(QStringLiteral("species"), sp.name);
        row.insert(QStringLiteral("group"), group);
        t_.insert(QStringLiteral("plants"), row);
        return plantno;
    }

    // Adds a photo record and its link to the plant. No image file is copied: the new record names
    // the same folder path through folderCode. The photo is not looked for in the target first, so
    // it gets a new picno even if the target has a record of it.
    qint64 addPhoto(const Source::Photo& p, qint64 plantno)
    {
        const qint64 picno = photostore::newPicno(t_);
        Row photo = fieldsOf(t_, QStringLiteral("picheads"), p.photo);
        photo.insert(QStringLiteral("picno"), picno);
        // From here each code of the source is exchanged for the target's code, or for 0. A number
        // left as it was would point at whichever row bears it in the target.
        photo.insert(QStringLiteral("picpathcd"), folderCode(p.folder));
        photo.insert(QStringLiteral("picowner"),
                     codeByName(p.photographer, QStringLiteral("photogrs"), QStringLiteral("picowner"),
                                QStringLiteral("picownerna"), {QStringLiteral("piccredits")}));
        photo.insert(QStringLiteral("locationno"),
                     codeByName(p.location, QStringLiteral("locatns"), QStringLiteral("locationno"),
                                QStringLiteral("locationna"), {QStringLiteral("loctext")}));
        photo.insert(QStringLiteral("photosetno"), setCode(p.photoset));
        photo.insert(QStringLiteral("talksetno"), setCode(p.talkset));
        t_.insert(QStringLiteral("picheads"), photo);

        Row link = fieldsOf(t_, QStringLiteral("plantpic"), p.link);
        link.insert(QStringLiteral("plantno"), plantno);
        link.insert(QStringLiteral("picno"), picno);
        // The plant's specimens are not copied, so the photo belongs to the plant.
        link.insert(QStringLiteral("specimenno"), 0);
        t_.insert(QStringLiteral("plantpic"), link);
        return picno;
    }

private:
    // The target's folder row of the same path; added when it has none.
    qint64 folderCode(const std::optional<Row>& src)
    {
        const QString path = src ? text(*src, QStringLiteral("picpath")) : QString();
        if (path.isEmpty())
            return 0;
        // A path that is not empty proves that src holds a row, so it can be dereferenced from
        // here on. codeByName and setCode rely on their names in the same way.
        const bool photos = src->value(QStringLiteral("pathp")).toBool();
        // Sorting by pathp puts a row already marked as a photo folder first. If the path stands
        // only on an unmarked row and the source's is marked, that row gets the mark and its code
        // is used, so no second row of the path is made.
        if (const auto f =
                firstRow(t_,
                         QStringLiteral("SELECT recno, pathcd, pathp FROM paths WHERE deleted = 0 AND "
                                        "mupper(picpath) = mupper(?) ORDER BY pathp DESC, recno LIMIT 1"),
                         {path})) {
            // Only photo folders reach the folder list the photos are found through.
            if (photos && !f->value(QStringLiteral("pathp")).toBool())
                t_.update(QStringLiteral("paths"), number(*f, QStringLiteral("recno")),
                          {{QStringLiteral("pathp"), true}});
            return number(*f, QStringLiteral("pathcd"));
        }
        const qint64 code = t_.nextKey(QStringLiteral("paths"), QStringLiteral("pathcd"));
        t_.insert(QStringLiteral("paths"), {{QStringLiteral("pathcd"), code},
                                            {QStringLiteral("picpath"), path},
                                            {QStringLiteral("pathp"), photos},
                                            {QStringLiteral("pathd"), src->value(QStringLiteral("pathd"))}});
        return code;
    }

    // A photographer or location: the target's row of the same name, added when missing.
    qint64 codeByName(const std::optional<Row>& src, const QString& table, const QString& key,
                      const QString& nameField, const QStringList& carried)
    {
        const QString name = src ? text(*src, nameField) : QString();
        if (name.isEmpty())
            return 0;
        // Blanks are trimmed on both sides, here in SQL and above by text(), so a location stored
        // as "North bed " is found for "North bed".
        if (const auto f =
                firstRow(t_,
                         QStringLiteral("SELECT \"%1\" FROM %2 WHERE deleted = 0 AND mupper(trim(\"%3\")) = "
                                        "mupper(?) ORDER BY recno LIMIT 1")
                             .arg(key, table, nameField),
                         {name}))
            return number(*f, key);
        const qint64 code = t_.nextKey(table, key);
        // The carried fields go only into a row made here; a row found by name keeps its own
        // credits or text.
        Row row{{key, code}, {nameField, name}};
        for (const QString& f : carried)
            row.insert(f, src->value(f));
        t_.insert(table, row);
        return code;
    }

    // Photo and talk sets are made by the set-up program: only one of the same name is used.
    qint64 setCode(const std::optional<Row>& src)
    {
        const QString name = src ? text(*src, QStringLiteral("photosetid")) : QString();
        if (name.isEmpty())
            return 0;
        // The set must agree in settype as well as in name, so a set of another type with the same
        // name is not taken. Without a match the photo is in no set.
        const auto f =
            firstRow(t_,
                     QStringLiteral("SELECT photosetno FROM photoset WHERE deleted = 0 AND "
                                    "mupper(photosetid) = mupper(?) AND settype = ? ORDER BY recno LIMIT 1"),
                     {name, text(*src, QStringLiteral("settype"))});
        return f ? number(*f, QStringLiteral("photosetno")) : 0;
    }

    const db::Database& t_;
};

// Looks in two places, and either is enough: the file behind the schema kMasterSchema attached to
// the open database, and the dblist rows with masterdb set. Without a system database or a drive
// table the answer rests on the first alone.
bool isMasterFolder(const Session& s, const QString& folder, const volumes::DriveTable* drives)
{
    if (s.hasData()) {
        const QVariant file =
            s.data().scalar(QStringLiteral("SELECT file FROM pragma_database_list WHERE name = ?"),
                            {plantdata::kMasterSchema});
        // SQLite gives an empty file name for a database in memory, so an empty answer leaves no
        // folder to compare.
        if (!file.toString().isEmpty() && sameFolder(QFileInfo(file.toString()).absolutePath(), folder))
            return true;
    }
    if (!s.hasSystem() || !drives)
        return false;
    auto st = s.system().prepare(QStringLiteral("SELECT odrvletter, vserialno, folderpath FROM dblist WHERE "
                                                "deleted = 0 AND masterdb <> 0 ORDER BY recno"));
    while (st.next()) {
        const plantdata::RegisteredPlace place =
            plantdata::locateRegistered(*drives, st.text(0), st.text(1), st.text(2));
        if (place.found && place.exists && sameFolder(place.local, folder))
            return true;
    }
    return false;
}

} // namespace

// Text that starts with / is taken as a local path, other text as a Windows path that needs the
// drive table. The result may name a folder that does not exist, which checkTarget finds out
// later; it is empty when the text cannot be mapped.
QString localFolderOf(const volumes::DriveTable* drives, const QString& chosen)
{
    const QString t = chosen.trimmed();
    if (t.isEmpty())
        return {};
    paths::CaseFinder finder;
    if (t.startsWith(QLatin1Char('/'))) {
        const QString clean = QDir::cleanPath(t);
        if (QFileInfo(clean).isDir())
            return clean;
        // The finder is asked only when the path as given is no folder, so an exact spelling wins.
        // If it finds nothing, the path goes on as given.
        const QString found = finder.find(clean);
        return found.isEmpty() ? clean : QDir::cleanPath(found);
    }
    if (!drives || !paths::WinPath::parse(t).isValid())
        return {};
    const QString found = finder.find(*drives, t);
    if (!found.isEmpty())
        return QDir::cleanPath(found);
    // Plain mapping by the drive table, for a path the finder could not find on disk.
    const QString mapped = paths::toLocal(*drives, t);
    return mapped.isEmpty() ? QString() : QDir::cleanPath(mapped);
}

bool sameFolder(const QString& a, const QString& b)
{
    // An empty path names no folder, so two empty ones are not the same either.
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (sameFile(a, b))
        return true;
    // canonicalFilePath resolves links and is empty for a path that does not exist. Without the
    // isEmpty test two missing folders would count as one.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Copied here means that the folder passed; nothing has been written yet. The order settles which
// outcome is given: the open database's own folder is SameDatabase even when it is also a
// master's.
CopyOutcome checkTarget(const Session& s, const QString& folder, const volumes::DriveTable* drives)
{
    if (s.hasData()) {
        const QString open = s.data().file();
        // The files are compared as well as the folders, since the data file in another folder may
        // be a link to the open one.
        if (sameFolder(folder, QFileInfo(open).absolutePath()) || sameFile(dataFileIn(folder), open))
            return CopyOutcome::SameDatabase;
    }
    if (isMasterFolder(s, folder, drives))
        return CopyOutcome::MasterTarget;
    if (folder.isEmpty() || !QFileInfo(dataFileIn(folder)).isFile())
        return CopyOutcome::FilesNotFound;
    return CopyOutcome::Copied;
}

// `recno` is a record of the session's open data database, which must be open. The outcome tells
// how far the copy came, and `detail` holds the database's message when opening or writing failed.
PlantCopy copyPlant(const Session& s, qint64 recno, const QString& folder, const volumes::DriveTable* drives)
{
    PlantCopy out;
    out.outcome = checkTarget(s, folder, drives);
    if (out.outcome != CopyOutcome::Copied)
        return out;

    Source src;
    out.outcome = readSource(s.data(), recno, src);
    if (out.outcome != CopyOutcome::Copied)
        return out;

    std::unique_ptr<db::Database> target;
    try {
        target = db::Database::open(dataFileIn(folder), db::Location::User, s.data().schema(), {});
    } catch (const db::DbError& e) {
        // Busy and a missing file have outcomes of their own; other errors become CannotOpen.
        out.outcome = e.code() == db::code::Busy           ? CopyOutcome::InUse
                      : e.code() == db::code::FileNotFound ? CopyOutcome::FilesNotFound
                                                           : CopyOutcome::CannotOpen;
        out.detail = e.message();
        return out;
    }
    // Settled before a write is tried. The handler further down maps ReadOnly as well, because a
    // write can still be refused later.
    if (target->isReadOnly()) {
        out.outcome = CopyOutcome::ReadOnlyTarget;
        return out;
    }

    // Success is gathered apart from `out`. If a write throws after the plant got its number, the
    // caller receives `out`, without numbers of rows that were never committed.
    PlantCopy done;
    try {
        // Covers the writes from genus to last photo: an error at the third photo skips the
        // commit, so the plant and the first two photos are not kept.
        db::Transaction tx(*target);
        TargetWriter w(*target);
        const TargetWriter::Genus g = w.placeGenus(src);
        const plantdata::SpeciesPlace sp = w.placeSpecies(src, g.code);
        const QString group = text(src.plant, QStringLiteral("group"));
        const QString known = w.knownGroup(group);
        // Also runs for a plant without a type, and droppedGroup then stays empty. Text in it
        // therefore means that a type was left out.
        if (known.isEmpty())
            done.droppedGroup = group;
        done.plantno = w.addPlant(src, g, sp, known);
        for (const Source::Photo& p : std::as_const(src.photos))
            done.picnos << w.addPhoto(p, done.plantno);
        tx.commit();
        done.outcome = CopyOutcome::Copied;
        done.genuscd = g.code;
        done.speciescd = sp.code;
        done.familycd = g.familycd;
        done.genusAdded = g.added;
        done.speciesAdded = sp.added;
        done.familyAdded = g.familyAdded;
    } catch (const db::DbError& e) {
        out.outcome = e.code() == db::code::Busy       ? CopyOutcome::InUse
                      : e.code() == db::code::ReadOnly ? CopyOutcome::ReadOnlyTarget
                                                       : CopyOutcome::Failed;
        out.detail = e.message();
        return out;
    }
    return done;
}

QString shownFolder(const volumes::DriveTable& drives, const QString& stored)
{
    // Without a local path for it, the stored text itself is shown, so the entry does not lose its
    // location.
    const QString local = paths::toLocal(drives, stored);
    return local.isEmpty() ? stored : QDir::toNativeSeparators(QDir::cleanPath(local));
}

// Lists the program folder's own database first, if it is not registered, then the registered ones
// on drive C by dbno. The result is never empty: with no database to offer it holds one line of
// text. The session must have its system database.
QVector<TargetEntry> targetDatabases(const Session& s, const volumes::DriveTable& drives,
                                     const QString& programFolder)
{
    QVector<TargetEntry> out;
    const db::Database& system = s.system();

    const QString prog = QDir::cleanPath(QFileInfo(programFolder).absoluteFilePath());
    // The folder goes in with a closing slash, /srv/garden as /srv/garden/, while the root already
    // is one.
    const QString stored =
        paths::toStored(drives, prog == QStringLiteral("/") ? prog : prog + QLatin1Char('/'));
    // A path with two leading backslashes is a network share and has no drive letter to split off.
    if (!stored.isEmpty() && !stored.startsWith(QStringLiteral("\\\\"))) {
        const QString letter = stored.left(1);
        const QString folderpath = stored.mid(2);
        // Compared by disk serial number, not by letter, so a row that carries another letter for
        // the same disk still counts. A registered folder is left to the loop below and so does
        // not appear twice.
        const bool registered =
            system
                .scalar(QStringLiteral("SELECT count(*) FROM dblist WHERE deleted = 0 AND vserialno = ? AND "
                                       "mupper(trim(folderpath)) = mupper(?)"),
                        {volumes::DiskSerial(drives, letter), folderpath})
                .toInt() > 0;
        // Only a program folder that holds a database of its own has one to offer.
        if (!registered && QFileInfo::exists(QDir(prog).filePath(QString::fromLatin1(kDataFileName)))) {
            TargetEntry core;
            core.shortname = kCoreName;
            core.location = shownFolder(drives, stored);
            core.core = true;
            core.localPath = prog;
            out << core;
        }
    }

    auto st =
        system.prepare(QStringLiteral("SELECT recno, dbno, odrvletter, folderpath, shortname, masterdb, "
                                      "mainmaster FROM dblist WHERE deleted = 0 ORDER BY dbno, recno"));
    while (st.next()) {
        if (st.text(2).trimmed().toUpper() != QStringLiteral("C"))
            continue; // other drives and network shares are not offered
        TargetEntry e;
        e.recno = st.integer(0);
        e.dbno = st.integer(1);
        e.location = shownFolder(drives, (QStringLiteral("C:") + st.text(3)).trimmed());
        e.shortname = st.text(4).trimmed();
        e.masterdb = st.integer(5) != 0;
        e.mainmaster = st.integer(6) != 0;
        out << e;
    }

    // The one line carries s.initno in place of a record and a database number. Its text is
    // complete as built here, so it returns without the lining up below.
    if (out.isEmpty()) {
        TargetEntry p;
        p.text = QString(10, QLatin1Char(' ')) + QStringLiteral(" | ") + QStringLiteral(" | ") + kPlaceholder;
        p.recno = s.initno;
        p.dbno = s.initno;
        out << p;
        return out;
    }
    // Works on the whole list at once, so it must come after the last entry is added.
    plantdata::lineUpKnownDatabases(out, &TargetEntry::location);
    return out;
}

} // namespace mb::commands
