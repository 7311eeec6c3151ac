/*
 * Turns one ThumbJob into a ThumbResult on whatever thread calls it. The steps narrow down in
 * order: a usable folder, the kind of photo, the source picture (bytes in the row or a file from
 * the finder), a thumbnail already there, and last the resize itself. Each step that cannot go on
 * returns its own status, so the caller can tell a tile to show from a failure. All input comes
 * from the job and nothing is kept between calls.
 */
#include "photostore/Thumbnails.h"

#include "photostore/Resize.h"
#include "photostore/ThumbFolder.h"
#include "platform/paths/Confine.h"

#include <QDir>
#include <QFileInfo>

namespace mb::photostore {

namespace {

// The plan reads the picture's measurements first, so the decode goes straight to the final size:
// the plan's target when the picture is larger than `size`, else the size it has. A null image
// means it could not be read.
QImage readSmall(const QString& file, int size, const ImageTypes& types)
{
    // An existing thumbnail is ours and small, but it is read like any file from disk.
    const ResizePlan plan = planResize(PictureSource::fromFile(file), size, size, types);
    if (plan.action == ResizePlan::Action::Unreadable)
        return {};
    const QSize target = plan.action == ResizePlan::Action::Resize ? plan.target : plan.shown;
    return decodeScaled(PictureSource::fromFile(file), target, types);
}

ThumbResult copyAsIs(const ThumbJob& job, const PhotoFile& file, ThumbResult out)
{
    if (!file.found()) {
        out.status = ThumbStatus::NotFound;
        return out;
    }
    out.source = file.local;
    // The name is joined to the folder just below, so it has to be a plain file name before that;
    // any other is answered NoFolder and nothing is written.
    if (!paths::isPlainName(job.name)) {
        out.status = ThumbStatus::NoFolder;
        return out;
    }
    const QString target = QDir(job.folder).filePath(job.name);
    out.thumbnail = target;
    if (!job.refresh && QFileInfo(target).isFile()) {
        out.status = ThumbStatus::Existing;
        return out;
    }
    out.status = copyWhole(file.local, target) ? ThumbStatus::Copied : ThumbStatus::NoFolder;
    return out;
}

} // namespace

ThumbResult makeThumbnail(const ThumbJob& job)
{
    ThumbResult out;
    out.picno = job.photo.picno;
    out.name = job.name;
    const QString name = job.name.isEmpty() ? thumbnailFileName(job.photo.picno) : job.name;
    // The folder is not created here; it must exist before the job runs.
    if (job.folder.isEmpty() || !QFileInfo(job.folder).isDir()) {
        out.status = ThumbStatus::NoFolder;
        return out;
    }
    const PhotoKind kind = job.photo.kind();
    // Answered before the finder is asked, as an internet photo has no local file to look for.
    if (kind == PhotoKind::Internet) {
        out.status = ThumbStatus::InternetTile;
        return out;
    }

    PictureSource source;
    ImageTypes types = job.types;
    // Picture bytes held in the row win over a file; no finder is needed then and `source` in the
    // result stays empty.
    if (!job.photo.strpic.isEmpty()) {
        source = PictureSource::fromBytes(job.photo.strpic);
    } else {
        if (!job.finder) {
            out.status = ThumbStatus::NotFound;
            return out;
        }
        const PhotoFile file = job.finder->find(job.photo);
        // Tested before the copy as it is, so a refused path is never copied either.
        if (file.where == PhotoFile::Where::Refused) {
            out.status = ThumbStatus::Refused;
            return out;
        }
        if (job.asIs)
            return copyAsIs(job, file, out);
        if (kind == PhotoKind::Video) {
            // A video's thumbnail comes from the still picture that stands for it.
            const QString still = job.finder->findStored(job.photo.vidpicname);
            if (still.isEmpty()) {
                out.status = ThumbStatus::VideoTile;
                out.source = file.local;
                return out;
            }
            source = PictureSource::fromFile(still);
        } else {
            if (!file.found()) {
                out.status = ThumbStatus::NotFound;
                return out;
            }
            source = PictureSource::fromFile(file.local);
        }
        // Checks the file that will really be decoded, which for a video is its still picture and
        // not the video.
        if (!types.allows(extensionOf(source.file))) {
            out.status = ThumbStatus::Refused;
            out.source = source.file;
            return out;
        }
        out.source = source.file;
    }

    const QString target = QDir(job.folder).filePath(name);
    // Reached only once a source is known: a photo whose file is missing has answered NotFound
    // above, even if its thumbnail is still in the folder.
    if (!job.refresh && QFileInfo(target).isFile()) {
        out.status = ThumbStatus::Existing;
        out.thumbnail = target;
        if (job.wantImage) {
            out.image = readSmall(target, job.size, types);
        } else {
            // From the header alone, on the worker.
            const PictureSize ps = getPicSizes(target, types);
            out.size = QSize(ps.width, ps.height);
        }
        return out;
    }
    ResizeOptions options;
    options.quality = job.quality;
    options.types = types;
    // The same limit is given for width and height, so the longer side decides: at 100, a photo of
    // 400 by 200 becomes 100 by 50.
    ResizeResult r = resizePhoto(source, job.folder, job.size, job.size, name, options);
    switch (r.status) {
    case ResizeStatus::Resized:
        out.status = ThumbStatus::Made;
        out.thumbnail = r.file;
        out.size = r.size;
        if (job.wantImage)
            out.image = std::move(r.image);
        break;
    case ResizeStatus::Copied:
    case ResizeStatus::Kept:
        out.status = r.status == ResizeStatus::Copied ? ThumbStatus::Copied : ThumbStatus::Existing;
        out.thumbnail = r.file;
        out.size = r.size;
        out.diskName = r.diskName;
        out.diskExt = r.diskExt;
        // The resize image is taken only in the Resized case; for a file copied or kept, the
        // picture is read back from disk.
        if (job.wantImage)
            out.image = readSmall(r.file, job.size, types);
        break;
    case ResizeStatus::Unreadable:
        out.status = ThumbStatus::Unreadable;
        break;
    // Shares NoFolder with a missing folder, as both mean that nothing could be put there.
    case ResizeStatus::WriteFailed:
        out.status = ThumbStatus::NoFolder;
        break;
    }
    return out;
}

} // namespace mb::photostore
