/*
 * Makes reduced copies of photos and measures or decodes them, from a file or from bytes in
 * memory. Reader is the one gate for decoding, and planResize turns the shown size and the limits
 * into copy, resize or unreadable. copyUnchanged and writeResized then carry that plan out.
 * resizePhoto does this without talking to the user, while ResizePhotos does the same with
 * messages and a question before it replaces a resized file. Sizes are as shown, after any turn,
 * except where the decoder is given the stored shape.
 */
#include "photostore/Resize.h"

#include "platform/imaging/PixelCeiling.h"
#include "platform/paths/Confine.h"
#include "platform/paths/WholeFile.h"
#include "platform/prompter/Prompter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <memory>

namespace mb::photostore {

namespace {

// A reader over a file or a buffer, refusing what is not a raster picture we decode.
struct Reader {
    // The image reader holds a plain pointer to the device. Members are destroyed in reverse
    // order, so the device has to stay declared first.
    std::unique_ptr<QIODevice> device;
    std::unique_ptr<QImageReader> reader;
    bool turned = false; // stored a quarter turn from how it is shown

    bool open(const PictureSource& source, const ImageTypes& types)
    {
        if (source.isFile()) {
            // The extension test applies to files alone, as bytes carry no name; the content test
            // further down applies to both.
            if (!types.allows(extensionOf(source.file)) || !QFileInfo(source.file).isFile())
                return false;
            device = std::make_unique<QFile>(source.file);
        } else {
            if (source.bytes.isEmpty())
                return false;
            auto buffer = std::make_unique<QBuffer>();
            buffer->setData(source.bytes);
            device = std::move(buffer);
        }
        if (!device->open(QIODevice::ReadOnly))
            return false;
        reader = std::make_unique<QImageReader>(device.get());
        // The content decides, never the name alone: a renamed file is read for what it is.
        reader->setDecideFormatFromContent(true);
        // mayDecode is asked here, before any pixels are read, so a picture it turns down is never
        // decoded.
        if (!reader->canRead() || !isRasterFormat(reader->format()) || !imaging::mayDecode(*reader))
            return false;
        reader->setAutoTransform(true);
        // Qt's 270 degree turn and the mirrored quarter turns contain the Rotate90 bit too, so
        // this one test covers each case in which width and height change places.
        turned = reader->transformation().testFlag(QImageIOHandler::TransformationRotate90);
        return true;
    }

    // QImageReader gives the stored size even with auto transform on. A picture stored as 4000 x
    // 3000 with a quarter turn comes out here as 3000 x 4000 and is planned as a portrait.
    QSize shown() const
    {
        const QSize s = reader->size();
        return turned ? s.transposed() : s;
    }
};

// Adding half the divisor before dividing rounds to the nearest: 3 * 1 / 2 becomes (6 + 2) / 4 =
// 2. A very thin picture, 10000 x 10 cut to 100 wide, would come to 0 and is held at 1. The 64-bit
// type matters because 2 * 40000 * 30000 no longer fits in 32 bits.
qint64 roundedRatio(qint64 side, qint64 limit, qint64 other)
{
    // side * limit / other, halves up, at least one pixel.
    return std::max<qint64>(1, (2 * side * limit + other) / (2 * other));
}

bool writeBytes(const QString& target, const PictureSource& source)
{
    if (source.isFile())
        return copyWhole(source.file, target);
    return paths::writeWhole(target, source.bytes);
}

// The content is JPEG whatever extension the target carries. The commit is reached only after the
// encoder has succeeded.
bool writeJpeg(const QString& target, const QImage& image, int quality)
{
    paths::WholeFile out(target);
    if (!out.open())
        return false;
    QImageWriter writer(out.device(), "jpeg");
    writer.setQuality(quality);
    return writer.write(image) && out.commit();
}

// An empty result stands for a target that cannot be used; both callers turn it into WriteFailed.
QString targetPath(const QString& folder, const QString& copyName)
{
    if (folder.isEmpty() || !paths::isPlainName(copyName))
        return {};
    return QDir(folder).filePath(copyName);
}

// The bytes go across as they are, without decoding, so the size has to come from the plan.
// diskName and diskExt are filled on this path only: "a.b.jpg" gives "a.b" and "jpg".
ResizeResult copyUnchanged(const PictureSource& source, const QString& target, QSize size)
{
    ResizeResult r;
    r.file = target;
    if (!writeBytes(target, source)) {
        r.status = ResizeStatus::WriteFailed;
        return r;
    }
    r.status = ResizeStatus::Copied;
    r.size = size;
    const QFileInfo fi(target);
    r.diskName = fi.completeBaseName();
    r.diskExt = fi.suffix();
    return r;
}

ResizeResult writeResized(const PictureSource& source, const QString& target, const ResizePlan& plan,
                          const ResizeOptions& options)
{
    ResizeResult r;
    r.file = target;
    // This opens the source a second time after planning, so a file that has gone or changed since
    // then still ends as Unreadable.
    QImage image = decodeScaled(source, plan.target, options.types);
    if (image.isNull()) {
        r.status = ResizeStatus::Unreadable;
        return r;
    }
    if (!writeJpeg(target, image, options.quality)) {
        r.status = ResizeStatus::WriteFailed;
        return r;
    }
    r.status = ResizeStatus::Resized;
    // The size is taken before the image is moved into the result.
    r.size = image.size();
    r.image = std::move(image);
    return r;
}

QString lines(std::initializer_list<QString> l)
{
    return QStringList(l).join(QLatin1Char('\n'));
}

} // namespace

// Copies in pieces of 1 MiB, so a large photo is not held in memory whole.
bool copyWhole(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    paths::WholeFile out(to);
    if (!out.open())
        return false;
    QByteArray chunk;
    while (!(chunk = in.read(1 << 20)).isEmpty())
        if (!out.write(chunk))
            return false;
    // An empty chunk means either the end of the file or a read error. Only the error state tells
    // them apart, and without this test a half-read file would be committed as complete.
    return in.error() == QFile::NoError && out.commit();
}

// Only the longer side is held against its limit, and the other side follows in proportion; a
// square counts as portrait and goes by its height. With a width limit of 800, 4000 x 3000 becomes
// 800 x 600. A picture already within the limit is copied, never enlarged.
ResizePlan planResize(QSize shown, int widthLimit, int heightLimit)
{
    ResizePlan p;
    if (shown.isEmpty())
        return p;
    p.shown = shown;
    const qint64 w = shown.width();
    const qint64 h = shown.height();
    // A limit of zero or below counts as 1, so the target has at least one pixel each way.
    const qint64 wl = std::max(1, widthLimit);
    const qint64 hl = std::max(1, heightLimit);
    p.portrait = w <= h;
    if (!p.portrait) {
        if (wl >= w) {
            p.action = ResizePlan::Action::Copy;
            p.target = shown;
            return p;
        }
        p.action = ResizePlan::Action::Resize;
        p.target = QSize(int(wl), int(roundedRatio(h, wl, w)));
        return p;
    }
    if (hl >= h) {
        p.action = ResizePlan::Action::Copy;
        p.target = shown;
        return p;
    }
    p.action = ResizePlan::Action::Resize;
    p.target = QSize(int(roundedRatio(w, hl, h)), int(hl));
    return p;
}

ResizePlan planResize(const PictureSource& source, int widthLimit, int heightLimit, const ImageTypes& types)
{
    Reader r;
    if (!r.open(source, types))
        return {};
    return planResize(r.shown(), widthLimit, heightLimit);
}

// Gives a picture of exactly shownSize, or a null image when the source cannot be opened or read
// or a size is empty. Proportions are the caller's business, since the picture is stretched to
// whatever is asked.
QImage decodeScaled(const PictureSource& source, QSize shownSize, const ImageTypes& types)
{
    Reader r;
    if (!r.open(source, types) || shownSize.isEmpty())
        return {};
    const QSize shown = r.shown();
    if (shown.isEmpty())
        return {};
    // For a turned picture wanted at 600 x 800 the decoder is asked for 800 x 600, and the turn
    // made on reading brings it to 600 x 800.
    if (shown != shownSize) {
        // The decoder scales before the image is turned, so it is asked for the stored shape.
        r.reader->setScaledSize(r.turned ? shownSize.transposed() : shownSize);
    }
    QImage image = r.reader->read();
    if (image.isNull())
        return {};
    // Catches a decoder that did not deliver the size asked for, so callers can rely on it.
    if (image.size() != shownSize)
        image = image.scaled(shownSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

// Works from the size the reader reports, without decoding the pixels; a file that cannot be
// opened gives a default PictureSize.
PictureSize getPicSizes(const QString& file, const ImageTypes& types)
{
    Reader r;
    if (!r.open(PictureSource::fromFile(file), types))
        return {};
    const QSize s = r.shown();
    return s.isValid() ? PictureSize{s.width(), s.height()} : PictureSize{};
}

ResizeResult resizePhoto(const PictureSource& source, const QString& targetFolder, int widthLimit,
                         int heightLimit, const QString& copyName, const ResizeOptions& options)
{
    ResizeResult r;
    const QString target = targetPath(targetFolder, copyName);
    const ResizePlan plan = planResize(source, widthLimit, heightLimit, options.types);
    // Comes before the target test, so a source that cannot be read is reported as such even when
    // the target is unusable too.
    if (plan.action == ResizePlan::Action::Unreadable)
        return r;
    if (target.isEmpty()) {
        r.status = ResizeStatus::WriteFailed;
        return r;
    }
    if (plan.action == ResizePlan::Action::Copy)
        return copyUnchanged(source, target, plan.target);
    if (!options.overwrite && QFileInfo::exists(target)) {
        r.status = ResizeStatus::Kept;
        r.file = target;
        return r;
    }
    return writeResized(source, target, plan, options);
}

bool ResizePhotos(Prompter& prompter, const QString& source, const QString& targetFolder, int widthLimit,
                  int heightLimit, const QString& copyName, ResizeResult* result,
                  const ResizeOptions& options)
{
    ResizeResult local;
    // Later code can write to r whether or not the caller wants the result. The reset keeps values
    // from an earlier call out of it.
    ResizeResult& r = result ? *result : local;
    r = ResizeResult{};
    const PictureSource src = PictureSource::fromFile(source);
    // Tells the user and gives false, so both places that meet an unreadable source can return it
    // directly.
    auto unreadable = [&] {
        prompter.message(lines({QStringLiteral("File name: ") + source, QString(),
                                QStringLiteral("Unable to resize this file")}),
                         QStringLiteral("Warning"), Icon::Question);
        return false;
    };
    const ResizePlan plan = planResize(src, widthLimit, heightLimit, options.types);
    if (plan.action == ResizePlan::Action::Unreadable)
        return unreadable();
    const QString target = targetPath(targetFolder, copyName);
    // No message is shown for this; the caller learns of it from the false return and the status.
    if (target.isEmpty()) {
        r.status = ResizeStatus::WriteFailed;
        return false;
    }
    if (plan.action == ResizePlan::Action::Copy) {
        if (plan.portrait)
            prompter.message(
                lines({QFileInfo(source).fileName(), QString(),
                       QStringLiteral("This image does not need resized"), QString(),
                       QStringLiteral("The original file will now be copied to the RESIZED folder")}),
                QStringLiteral("Information"), Icon::Question);
        r = copyUnchanged(src, target, plan.target);
        return r.ok();
    }
    // The user's answer decides about replacing the file here, and options.overwrite is not
    // consulted.
    if (QFileInfo::exists(target)) {
        const QString question =
            lines({target, QString(), QStringLiteral("Thumbnail photo with this name already exists"),
                   QString(), QStringLiteral("Do you wish to overwrite this file?")});
        const Answer a = prompter.ask(question, QStringLiteral("Confirmation required"), Icon::Question,
                                      Buttons::YesNo, Answer::No);
        // Declining still gives true, because a file of that name is there to be used; the status
        // Kept tells it from a fresh one.
        if (a != Answer::Yes) {
            prompter.notice(QStringLiteral("Web sized Photo was NOT created"), QStringLiteral("Warning"),
                            Icon::Information, 1000);
            r.status = ResizeStatus::Kept;
            r.file = target;
            return true;
        }
    }
    r = writeResized(src, target, plan, options);
    // The plan read the source well enough, but the full decode can still fail, and the user then
    // gets the same message. A failed write only gives false.
    if (r.status == ResizeStatus::Unreadable)
        return unreadable();
    return r.ok();
}

} // namespace mb::photostore
