#include "photostore/PhotoFinder.h"

#include "platform/paths/Confine.h"
#include "platform/paths/PathMap.h"
#include "platform/paths/WinPath.h"

#include <QFileInfo>

namespace mb::photostore {

namespace {

// A drive letter as written: the drive list keeps its letters in lower case,
// and the paths tried with them keep it.
QChar letterOf(const QString& text)
{
    const QString t = text.trimmed();
    return !t.isEmpty() && t.at(0).isLetter() && t.at(0).unicode() < 128 ? t.at(0) : QChar();
}

bool sameLetter(QChar a, QChar b)
{
    return a.toUpper() == b.toUpper();
}

bool isFile(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// A session folder row a photo can name: the placeholder of an empty list
// carries initno, which no photo names.
bool isFolderRow(const Session& s, const PickRow& r)
{
    return !s.isNoRecord(r.key) && r.key.isValid();
}

QHash<qint64, QString> folderTexts(const PickList& pths)
{
    QHash<qint64, QString> out;
    for (const PickRow& r : pths) {
        const qint64 code = r.key.toLongLong();
        if (!out.contains(code))
            out.insert(code, r.text.trimmed());
    }
    return out;
}

} // namespace

PhotoFinder::PhotoFinder(std::shared_ptr<const volumes::DriveTable> drives, PickList drvs, PickList pths,
                         QString photodrive)
    : drives_(drives ? std::move(drives) : std::make_shared<const volumes::DriveTable>()),
      drvs_(std::move(drvs)), pths_(folderTexts(pths)), photodrive_(letterOf(photodrive))
{
    for (const PickRow& r : pths)
        source_.append({r.key.toLongLong(), r.text});
}

std::shared_ptr<PhotoFinder> PhotoFinder::fromSession(const Session& s,
                                                      std::shared_ptr<const volumes::DriveTable> drives)
{
    PickList pths;
    for (const PickRow& r : s.pths)
        if (isFolderRow(s, r))
            pths.append(r);
    return std::make_shared<PhotoFinder>(std::move(drives), s.drvs, std::move(pths), s.photodrive);
}

bool PhotoFinder::follows(const Session& s) const
{
    // Asked at every use by screens that stay open, so it compares in place.
    if (letterOf(s.photodrive) != photodrive_ || s.drvs.size() != drvs_.size())
        return false;
    for (qsizetype i = 0; i < drvs_.size(); ++i)
        if (s.drvs[i].text != drvs_[i].text || s.drvs[i].key != drvs_[i].key)
            return false;
    qsizetype at = 0;
    for (const PickRow& r : s.pths) {
        if (!isFolderRow(s, r))
            continue;
        if (at == source_.size() || source_[at].first != r.key.toLongLong() || source_[at].second != r.text)
            return false;
        ++at;
    }
    return at == source_.size();
}

std::shared_ptr<PhotoFinder> PhotoFinder::renewed(const Session& s) const
{
    return fromSession(s, drives_);
}

void PhotoFinder::clear()
{
    {
        std::lock_guard lk(m_);
        folders_.clear();
    }
    names_.clear();
}

bool PhotoFinder::driveReady(QChar letter) const
{
    const volumes::Drive* d = drives_->drive(letter);
    return d && d->ready && !d->folder.isEmpty();
}

QString PhotoFinder::localFolder(const QString& storedFolder) const
{
    const paths::LocalPath p = paths::resolveStored(*drives_, storedFolder);
    if (!p.isValid())
        return {};
    const paths::WinPath w = paths::WinPath::parse(storedFolder);
    if (w.kind == paths::WinPath::Kind::Letter && !driveReady(w.letter))
        return {};
    if (w.kind == paths::WinPath::Kind::Unc) {
        // A share that did not answer the scan is not asked again here: it may hang.
        bool ready = false;
        for (const volumes::ShareRoot& s : drives_->shares())
            if (s.folder == p.base)
                ready = s.ready;
        if (!ready)
            return {};
    }
    const QString found = names_.find(p.base, p.segments);
    return !found.isEmpty() && QFileInfo(found).isDir() ? found : QString();
}

PhotoFinder::Folder PhotoFinder::resolve(const QString& text) const
{
    Folder f;
    paths::WinPath w = paths::WinPath::parse(text);
    if (!w.isValid())
        return f; // relative, or climbs out with ".."
    f.valid = true;
    w.folder = true; // a folder text that lost its closing backslash is still a folder
    const QString own = w.text();
    // A letter whose drive lacks the folder stays listed: the search is told of every letter it tries.
    auto add = [&](const QString& stored, PhotoFile::Where where, QChar letter) {
        const QString local = localFolder(stored);
        if (!local.isEmpty() || !letter.isNull())
            f.candidates.append({local, stored, where, letter});
    };
    add(own, PhotoFile::Where::Own, {});
    if (w.kind != paths::WinPath::Kind::Letter)
        return f; // no letter can stand in for a share
    const QChar ownLetter = w.letter;
    if (!photodrive_.isNull() && !sameLetter(photodrive_, ownLetter))
        add(paths::withDriveLetter(own, photodrive_), PhotoFile::Where::PhotoDrive, photodrive_);
    for (const PickRow& r : drvs_) {
        const QChar l = letterOf(r.text);
        // Flash and floppy drives come back under any letter; only the photo drive stands in for one.
        if (l.isNull() || sameLetter(l, ownLetter) || sameLetter(l, photodrive_) ||
            r.key.toInt() == int(volumes::DriveType::Removable))
            continue;
        add(paths::withDriveLetter(own, l), PhotoFile::Where::OtherDrive, l);
    }
    return f;
}

PhotoFinder::Folder PhotoFinder::folder(const QString& text) const
{
    {
        std::lock_guard lk(m_);
        auto it = folders_.constFind(text);
        if (it != folders_.constEnd())
            return *it;
    }
    Folder f = resolve(text); // outside the lock: it touches the disks
    std::lock_guard lk(m_);
    folders_.insert(text, f);
    return f;
}

PhotoFile PhotoFinder::find(qint64 picpathcd, const QString& picfname, const QString& picftype,
                            const DriveTried& tried) const
{
    PhotoFile out;
    const auto it = pths_.constFind(picpathcd);
    if (it == pths_.constEnd() || it->isEmpty()) {
        out.where = PhotoFile::Where::NoFolder;
        return out;
    }
    const QString name = picfname.trimmed() + QLatin1Char('.') + picftype.trimmed();
    out.expected = *it + name;
    if (!paths::isPlainName(name) || picfname.trimmed().isEmpty()) {
        out.where = PhotoFile::Where::Refused;
        return out;
    }
    const Folder f = folder(*it);
    if (!f.valid) {
        out.where = PhotoFile::Where::Refused;
        return out;
    }
    for (const Candidate& c : f.candidates) {
        if (tried && !c.letter.isNull())
            tried(c.letter, c.where);
        if (c.local.isEmpty())
            continue;
        const QString local = names_.find(c.local, {name});
        if (isFile(local)) {
            out.where = c.where;
            out.local = local;
            out.stored = c.stored + name;
            return out;
        }
    }
    out.where = PhotoFile::Where::NotFound;
    return out;
}

PhotoFile PhotoFinder::find(const PhotoRecord& photo, const DriveTried& tried) const
{
    if (!photo.strpic.isEmpty()) {
        PhotoFile out;
        out.where = PhotoFile::Where::Stored;
        return out;
    }
    return find(photo.picpathcd, photo.picfname, photo.picftype, tried);
}

QString PhotoFinder::findStored(const QString& storedFile) const
{
    const paths::WinPath w = paths::WinPath::parse(storedFile.trimmed());
    if (!w.isValid() || w.folder || w.segments.isEmpty())
        return {};
    paths::WinPath parent = w;
    const QString name = parent.segments.takeLast();
    parent.folder = true;
    const QString folder = localFolder(parent.text());
    if (folder.isEmpty())
        return {};
    const QString local = names_.find(folder, {name});
    return isFile(local) ? local : QString();
}

} // namespace mb::photostore
