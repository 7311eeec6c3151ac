/*
 * Gathers what one plant's e-mail needs and turns it into an argument list for the mail program;
 * nothing here starts that program. The database queries in it only read. Photos go through as
 * MailAttachment rows: allMailPhotos finds the files, mailPhotos adds their stored texts, and
 * MailCopies::copy puts copies into a temporary folder. The paths copy returns are then given to
 * fitsTheMailProgram and mailArguments, so copying comes before both. The one state kept between
 * sends is in MailCopies, which must outlive the mail program's use of the copies.
 */
#include "labels/PlantSend.h"

#include "frame/Session.h"
#include "labels/LabelPlant.h"
#include "photostore/PhotoFinder.h"
#include "plantdata/Months.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace mb::labels {

// Builds each list text from the parts that are not blank, so a gardener without addr3 shows no
// stray comma. The record number ends the sort so that people of the same name keep a fixed order.
QVector<Recipient> mailRecipients(const db::Database& db)
{
    QVector<Recipient> out;
    db::Statement st = db.prepare(
        QStringLiteral("SELECT firstname, surname, addr3, addr4, email FROM gardener WHERE deleted = 0 AND "
                       "UPPER(TRIM(profilecd)) IN ('G', 'B') AND TRIM(email) <> '' ORDER BY "
                       "UPPER(firstname), UPPER(surname), recno"));
    while (st.next()) {
        QString text = st.text(0).trimmed();
        // Column 1 is the surname and joins with a blank; columns 2 and 3 are address lines and
        // join with a comma. With addr3 empty and addr4 "Kent" the text is "First Surname, Kent".
        for (int c = 1; c < 4; ++c) {
            const QString part = st.text(c).trimmed();
            if (!part.isEmpty())
                text += (c == 1 ? QStringLiteral(" ") : QStringLiteral(", ")) + part;
        }
        out.append({text, st.text(4).trimmed()});
    }
    return out;
}

// A month of 0 or less counts as not given. 5 and 7 give "from May to July" where month 5 is named
// May; 5 and 5, 5 and 0, or 0 and 5 all give the single-month form. The two months are not
// compared for order, so a season may run over the year's end, as 11 to 2.
QString floweringText(const Session& s, int flowerfrom, int flowerto)
{
    const auto month = [&](int m) { return plantdata::monthName(s, m); };
    if (flowerfrom <= 0 && flowerto <= 0)
        return {};
    if (flowerfrom == flowerto || flowerto <= 0)
        return QStringLiteral("Flowers in ") + month(flowerfrom);
    if (flowerfrom <= 0)
        return QStringLiteral("Flowers in ") + month(flowerto);
    return QStringLiteral("Flowers from ") + month(flowerfrom) + QStringLiteral(" to ") + month(flowerto);
}

qint64 mailPhoto(const db::Database& db, qint64 plantno)
{
    // The ascending order serves both results: the first row flagged as main wins, so of several
    // flagged the lowest picno is taken, and without a flag the last row holds the highest picno.
    const auto rows =
        db.rows(QStringLiteral("SELECT picno, mainpic FROM plantpic WHERE deleted = 0 AND plantno = ? "
                               "ORDER BY picno, recno"),
                {plantno});
    for (const QVariantList& r : rows)
        if (r.at(1).toBool())
            return r.at(0).toLongLong();
    return rows.isEmpty() ? 0 : rows.last().at(0).toLongLong();
}

void sortAttachments(QVector<MailAttachment>& list)
{
    // The sort is stable, so attachments of one name keep the order they had. Comparing by
    // character code puts "Zinnia.jpg" before "aster.jpg".
    std::stable_sort(list.begin(), list.end(), [](const MailAttachment& a, const MailAttachment& b) {
        return a.fileName.compare(b.fileName, Qt::CaseSensitive) < 0;
    });
}

AllPhotos allMailPhotos(const Session& s, const photostore::PhotoFinder& finder, qint64 plantno)
{
    AllPhotos out;
    const db::Database& db = s.data();
    const auto links =
        db.rows(QStringLiteral("SELECT picno FROM plantpic WHERE deleted = 0 AND plantno = ? ORDER BY recno"),
                {plantno});
    // Each link ends in either one entry in `found` or one notice. A photo that fails at any step
    // is passed over and the rest still go on.
    for (const QVariantList& link : links) {
        const auto photo =
            db.rows(QStringLiteral("SELECT recno, picno, picpathcd, picfname, picftype FROM picheads "
                                   "WHERE deleted = 0 AND picno = ? ORDER BY recno LIMIT 1"),
                    {link.at(0)});
        if (photo.isEmpty()) {
            out.notices << QStringLiteral("ERROR: Not found in PICHEADS");
            continue;
        }
        const QVariantList& p = photo.first();
        const auto folder =
            db.rows(QStringLiteral(
                        "SELECT picpath FROM paths WHERE deleted = 0 AND pathcd = ? ORDER BY recno LIMIT 1"),
                    {p.at(2)});
        if (folder.isEmpty()) {
            out.notices << QStringLiteral("ERROR: Not found in PATHS");
            continue;
        }
        // Only the photo's own folder is looked in, the name without regard to case.
        const QString name = p.at(3).toString().trimmed() + QLatin1Char('.') + p.at(4).toString().trimmed();
        const QString local = finder.localFolder(folder.first().at(0).toString().trimmed());
        QString file;
        // An empty folder must not reach QDir, which would take it as the program's working
        // directory. A name with a slash or backslash is not searched for either; both cases end
        // in the "File not found" notice.
        if (!local.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))) {
            const QDir dir(local);
            for (const QString& entry : dir.entryList(QDir::Files))
                if (entry.compare(name, Qt::CaseInsensitive) == 0) {
                    file = dir.filePath(entry);
                    break;
                }
        }
        if (file.isEmpty()) {
            out.notices << QStringLiteral("ERROR: File not found");
            continue;
        }
        // The name is taken from the file found, so the list shows the spelling on disk: a stored
        // "ROSE.JPG" may show as "rose.jpg".
        out.found.append({QFileInfo(file).fileName(), file, p.at(0).toLongLong(), p.at(1).toLongLong()});
    }
    sortAttachments(out.found);
    return out;
}

QVector<MailPhoto> mailPhotos(const db::Database& db, const QVector<MailAttachment>& list)
{
    QVector<MailPhoto> out;
    out.reserve(list.size());
    // Adds one entry for each attachment, with empty texts when the record is gone, so that the
    // result matches `list` index by index. The lookup is by record number and does not test the
    // deleted mark.
    for (const MailAttachment& a : list) {
        const auto row =
            db.rows(QStringLiteral("SELECT phototitle, photodesc FROM picheads WHERE recno = ?"), {a.recno});
        out.append({a.fileName, row.isEmpty() ? QString() : row.first().at(0).toString(),
                    row.isEmpty() ? QString() : row.first().at(1).toString()});
    }
    return out;
}

PlantMail plantMailOf(const Session& s, qint64 plantno, const QString& displayName)
{
    PlantMail m;
    m.displayName = displayName;
    const auto p = readLabelPlant(s, plantno);
    // A plant that cannot be read gives a body with the display name alone; the other fields keep
    // their defaults.
    if (!p)
        return m;
    m.comname = p->text("comname");
    m.group = p->text("group");
    m.colour = p->text("colour");
    m.pknowledg = p->text("pknowledg");
    m.labeldata = p->text("labeldata");
    m.webaddr = p->text("webaddr");
    m.flowerfrom = p->number("flowerfrom");
    m.flowerto = p->number("flowerto");
    m.heighttxt = p->text("heighttxt");
    m.spreadtxt = p->text("spreadtxt");
    m.flowertxt = p->text("flowertxt");
    m.agm = p->flag("agm");
    m.aas = p->text("aas");
    m.fragrant = p->flag("fragrant");
    m.cutflower = p->flag("cutflower");
    m.dwarf = p->flag("dwarf");
    m.variegated = p->flag("variegated");
    m.doublefl = p->flag("doublefl");
    m.fruit = p->flag("fruit");
    m.female = p->flag("female");
    m.male = p->flag("male");
    return m;
}

// Judges the trimmed text, so callers must trim before use, as mailtoOf does. A leading "-" could
// be read as an option; "?", "&" and "%" have a meaning of their own in a mailto address, and ","
// and ";" can part several addresses.
bool plainAddress(const QString& address)
{
    const QString a = address.trimmed();
    if (a.isEmpty() || a.startsWith(QLatin1Char('-')))
        return false;
    for (const QChar c : a)
        if (c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char('?') || c == QLatin1Char('&') ||
            c == QLatin1Char('%') || c == QLatin1Char(';') || c.category() == QChar::Other_Control)
            return false;
    return true;
}

// `dir` stays null until the first copy that has files. `sends` only counts up and names the
// subfolder of each send.
struct MailCopies::Data {
    std::unique_ptr<QTemporaryDir> dir;
    int sends = 0;
};

MailCopies::MailCopies() : d_(std::make_unique<Data>()) {}
// Defined here because the unique_ptr needs the complete Data type to delete it. Deleting the
// QTemporaryDir removes the folder with its copies.
MailCopies::~MailCopies() = default;

QString MailCopies::folder() const
{
    return d_->dir ? d_->dir->path() : QString();
}

// Writes `error` only on failure. A failure part-way leaves the copies already made in the folder,
// but the next call takes a new send number and does not meet them.
std::optional<QStringList> MailCopies::copy(const QVector<MailAttachment>& files, QString* error)
{
    const auto fail = [&](const QString& why) -> std::optional<QStringList> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // No files is a success with an empty list, to be told apart from nullopt, and makes no
    // folder.
    if (files.isEmpty())
        return QStringList();
    if (!d_->dir) {
        // QTemporaryDir makes its folder readable by its owner alone.
        d_->dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/marrowby-mail-XXXXXX"));
        // The folder's path goes to the mail program with each copy's name.
        if (!d_->dir->isValid() || !mail::handsOnUnchanged(d_->dir->path())) {
            // Dropping the unusable folder lets the next call try again and keeps folder() empty.
            d_->dir.reset();
            return fail(QStringLiteral("The folder for the attachments cannot be made"));
        }
    }
    // A folder for each send and in it one for each row, so two photos of one
    // name stay apart and a later send never changes what an earlier one handed over.
    const QDir send(d_->dir->path() + QLatin1Char('/') + QString::number(++d_->sends));
    QStringList out;
    for (int i = 0; i < files.size(); ++i) {
        const QString name = mail::handOffName(QFileInfo(files.at(i).fileName).fileName());
        // For the second send, two photos named rose.jpg become 2/1/rose.jpg and 2/2/rose.jpg
        // under the private folder.
        const QString row = send.filePath(QString::number(i + 1));
        if (name.isEmpty() || !QDir().mkpath(row))
            return fail(QStringLiteral("The copy of %1 cannot be made").arg(files.at(i).fileName));
        const QString target = row + QLatin1Char('/') + name;
        // QFile::copy does not overwrite an existing file, so it relies on the fresh send and row
        // folders. The source is `path`, while the target name came from `fileName`.
        if (!QFile::copy(files.at(i).path, target))
            return fail(QStringLiteral("The copy of %1 cannot be made").arg(files.at(i).path));
        out << target;
    }
    return out;
}

namespace {

// mailArguments and fitsTheMailProgram both build the address here, so the length measured is that
// of the text handed over. The body is not trimmed.
QString mailtoOf(const MailMessage& message)
{
    return mail::mailtoAddress(message.address.trimmed(), message.subject.trimmed(), message.body);
}

} // namespace

QStringList mailArguments(const MailMessage& message, const QStringList& copies)
{
    return mail::handOffArguments(mailtoOf(message), copies);
}

// Measures the `copies` paths and not message.attachments, so it needs the list that mailArguments
// will get. A length equal to the limit still fits.
bool fitsTheMailProgram(const MailMessage& message, const QStringList& copies)
{
    return mail::handedLength(mailtoOf(message), copies) <= kLongestArgument;
}

// When several live rows share a picno, the lowest record number wins, the same row allMailPhotos
// picks.
std::optional<PhotoTexts> photoTexts(const db::Database& db, qint64 picno)
{
    const QVector<QVariantList> rows = db.rows(
        QStringLiteral("SELECT recno, phototitle, photodesc FROM picheads WHERE deleted = 0 AND picno = ? "
                       "ORDER BY recno LIMIT 1"),
        {picno});
    if (rows.isEmpty())
        return std::nullopt;
    return PhotoTexts{rows.first().at(0).toLongLong(), rows.first().at(1).toString(),
                      rows.first().at(2).toString()};
}

// Unlike photoTexts, this also finds a record marked deleted, since it asks for the record number
// alone.
std::optional<PhotoTexts> photoTextsOfRecord(const db::Database& db, qint64 recno)
{
    const QVector<QVariantList> rows =
        db.rows(QStringLiteral("SELECT phototitle, photodesc FROM picheads WHERE recno = ?"), {recno});
    if (rows.isEmpty())
        return std::nullopt;
    return PhotoTexts{recno, rows.first().at(0).toString(), rows.first().at(1).toString()};
}

} // namespace mb::labels
