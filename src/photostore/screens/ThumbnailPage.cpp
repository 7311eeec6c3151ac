#include "photostore/screens/ThumbnailPage.h"

#include "photostore/StoredPicture.h"
#include "photostore/ThumbnailPool.h"
#include "platform/imaging/PixelCeiling.h"
#include "platform/imaging/ShownPicture.h"
#include "platform/prompter/Prompter.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>

namespace mb::photostore {

namespace {

QImage blank(int size, const QColor& fill)
{
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// The triangle points right, with its tip halfway down the box's right edge.
void drawTriangle(QPainter& p, const QRectF& box, const QColor& c)
{
    QPainterPath path;
    path.moveTo(box.left(), box.top());
    path.lineTo(box.right(), box.center().y());
    path.lineTo(box.left(), box.bottom());
    path.closeSubpath();
    p.fillPath(path, c);
}

} // namespace

QImage playVideoTile(int size)
{
    QImage img = blank(size, QColor(40, 40, 40));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    p.setBrush(QColor(255, 255, 255, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6));
    // The box sits right of centre on purpose. A triangle's centre of mass is a third of the way
    // from its base, here 0.4 + 0.28 / 3, about 0.49 of the width, so it looks centred in the
    // disc.
    drawTriangle(p, QRectF(s * 0.4, s * 0.32, s * 0.28, s * 0.36), Qt::white);
    return img;
}

QImage playArrow(int size)
{
    // Outside the disc the image stays transparent, so it can be laid over a picture.
    QImage img = blank(size, Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 0, 0, 140));
    p.setPen(Qt::NoPen);
    p.drawEllipse(img.rect());
    drawTriangle(p, QRectF(size * 0.36, size * 0.26, size * 0.38, size * 0.48), Qt::white);
    return img;
}

QImage internetTile(int size)
{
    QImage img = blank(size, QColor(230, 240, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 90, 160), size / 25.0));
    const QRectF globe(size * 0.2, size * 0.2, size * 0.6, size * 0.6);
    p.drawEllipse(globe);
    // The narrower ellipse is the globe's meridian: at size 100 the globe is 60 wide and this one
    // 30.
    p.drawEllipse(globe.adjusted(size * 0.15, 0, -size * 0.15, 0));
    p.drawLine(QPointF(globe.left(), globe.center().y()), QPointF(globe.right(), globe.center().y()));
    return img;
}

QImage separatorTile(int size)
{
    QImage img = blank(size, QColor(245, 245, 235));
    QPainter p(&img);
    p.fillRect(QRectF(size * 0.45, 0, size * 0.1, size), QColor(60, 120, 60));
    return img;
}

QImage notPictureTile(int size)
{
    // A plain page with its corner turned down: a file, not a picture.
    QImage img = blank(size, QColor(235, 235, 235));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    const double fold = s * 0.16;
    // At size 100 the page runs from 28 to 72 across and 18 to 82 down, with the top-right corner
    // cut from (56, 18) to (72, 34). The polyline below draws the flap through (56, 34).
    const QPointF page[] = {{s * 0.28, s * 0.18},
                            {s * 0.72 - fold, s * 0.18},
                            {s * 0.72, s * 0.18 + fold},
                            {s * 0.72, s * 0.82},
                            {s * 0.28, s * 0.82}};
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(150, 150, 150), s / 50.0));
    p.drawPolygon(page, 5);
    const QPointF corner[] = {
        {s * 0.72 - fold, s * 0.18}, {s * 0.72 - fold, s * 0.18 + fold}, {s * 0.72, s * 0.18 + fold}};
    p.drawPolyline(corner, 3);
    return img;
}

std::optional<PageMove> pressPageButton(Prompter& prompter, PageButton button, const PageBounds& shown,
                                        int count, int perPage, bool emptyListDoesNothing)
{
    PageMove m = movePage(button, shown, count, perPage, emptyListDoesNothing);
    // A refusal is shown here, so the caller gets nullopt both for a refused move and for one that
    // leads nowhere, and has nothing to do in either case.
    if (!m.refusal.isEmpty()) {
        prompter.notice(m.refusal, QStringLiteral("Warning"), Icon::Question, 1000);
        return std::nullopt;
    }
    if (!m.page)
        return std::nullopt;
    return m;
}

ThumbTile::ThumbTile(int row, QWidget* parent) : QFrame(parent), row_(row)
{
    setObjectName(thumbName(row));
    setFrameShape(QFrame::Box);
    // Needed for setBack(): the Window colour of the palette is painted only when the background
    // is filled.
    setAutoFillBackground(true);
    setFixedSize(96, 105);
    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setAlignment(Qt::AlignCenter);
    image_->setFixedSize(90, 70);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("thumbname"));
    name_->setReadOnly(true);
    // The boxes are labels in effect: read-only stops editing, and disabled also keeps them from
    // taking the focus.
    name_->setEnabled(false);
    extra_ = new QLineEdit(this);
    extra_->setObjectName(QStringLiteral("extra"));
    extra_->setReadOnly(true);
    extra_->setEnabled(false);
    extra_->hide();
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(2, 2, 2, 2);
    box->setSpacing(1);
    box->addWidget(image_);
    box->addWidget(name_);
    box->addWidget(extra_);
    setBack(kThumbPlain);
}

void ThumbTile::setPicture(const QImage& image)
{
    // Scaled to the label's fixed 90 by 70, so the layout need not have run before a picture is
    // set.
    image_->setPixmap(QPixmap::fromImage(imaging::fitted(image, image_->size())));
}

void ThumbTile::setName(const QString& name)
{
    name_->setText(name);
}

QString ThumbTile::name() const
{
    return name_->text();
}

void ThumbTile::setExtra(const QString& text)
{
    extra_->setText(text);
    extra_->setVisible(!text.isEmpty());
}

void ThumbTile::setBack(const QColor& c)
{
    back_ = c;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void ThumbTile::mousePressEvent(QMouseEvent* e)
{
    // The base handler still runs on this tile after the slots return, so a slot must not delete
    // the tile directly.
    if (e->button() == Qt::RightButton)
        emit rightClicked(row_);
    else if (e->button() == Qt::LeftButton)
        emit clicked(row_);
    QFrame::mousePressEvent(e);
}

ThumbnailPage::ThumbnailPage(ThumbClass kind, ThumbnailHost& host, QWidget* parent)
    : QFrame(parent), kind_(kind), host_(host)
{
    setObjectName(QStringLiteral("thumbnails"));
    new QGridLayout(this);
    // With a block of 1048576 rows, a list of ordinary length falls into a single page for these
    // two kinds.
    if (kind_ == ThumbClass::Thumbs74 || kind_ == ThumbClass::Thumbs42)
        block_ = 1 << 20; // the whole page
}

bool ThumbnailPage::paged() const
{
    return kind_ == ThumbClass::WeeThumb || kind_ == ThumbClass::Thumbs05 || kind_ == ThumbClass::Thumbs22;
}

void ThumbnailPage::showBlock(int row, const std::function<QString(int)>& name,
                              const std::function<QImage(int)>& picture)
{
    // Deleting a tile also takes it out of the grid, so the new tiles start from an empty layout.
    // Pointers obtained from tile() earlier are invalid from here on.
    for (ThumbTile* t : tiles_)
        delete t;
    tiles_.clear();
    const PageBounds page = pageHolding(row, host_.noOfPics(), block_);
    showfrom_ = page.showfrom;
    showto_ = page.showto;
    // The cast holds because the constructor installed a QGridLayout; another layout on this frame
    // would break it.
    auto* grid = static_cast<QGridLayout*>(layout());
    const int across = columns_ > 0                                                       ? columns_
                       : (kind_ == ThumbClass::Thumbs74 || kind_ == ThumbClass::Thumbs42) ? 3
                                                                                          : 5;
    // An empty list's page (0, 0) holds no row.
    for (int r = std::max(showfrom_, 1); r <= showto_; ++r) {
        auto* t = new ThumbTile(r, this);
        // Either function may be empty: the name is then blank, and the picture is left for the
        // pool or setPicture() to supply.
        t->setName(name ? name(r) : QString());
        if (picture)
            t->setPicture(picture(r));
        connect(t, &ThumbTile::clicked, this, &ThumbnailPage::click);
        connect(t, &ThumbTile::rightClicked, this, [this](int n) {
            // The host may turn right-clicks off. Otherwise the row is chosen first, so a listener
            // to rightClicked finds the choice already made.
            if (!host_.takesRightClick())
                return;
            click(n);
            emit rightClicked(n);
        });
        // The grid position counts from the start of the block: with showfrom_ 21 and 5 across,
        // row 27 has index 6 and lands in grid row 1, column 1.
        const int i = r - showfrom_;
        grid->addWidget(t, i / across, i % across);
        t->show();
        tiles_ << t;
    }
    if (pool_ && session_) {
        // Requests for the page just left are dropped first, so the pool works on what is now
        // visible. Rows whose picture number is 0 are not requested.
        pool_->cancelAll();
        QVector<qint64> picnos;
        for (int r = std::max(showfrom_, 1); r <= showto_; ++r)
            if (const qint64 n = host_.picnoOf(r))
                picnos << n;
        pool_->request(*session_, picnos);
    }
}

// Returns null for a row outside the block shown, which callers must expect.
ThumbTile* ThumbnailPage::tile(int row) const
{
    for (ThumbTile* t : tiles_)
        if (t->row() == row)
            return t;
    return nullptr;
}

void ThumbnailPage::setPicture(int row, const QImage& image)
{
    if (ThumbTile* t = tile(row))
        t->setPicture(image);
}

void ThumbnailPage::setStoredPicture(int row, const QByteArray& bytes)
{
    setPicture(row, decodeStoredPicture(bytes));
}

void ThumbnailPage::setPool(ThumbnailPool* pool, const Session* session)
{
    // Both pointers are borrowed and must outlive their use here. Thumbnails are requested in
    // showBlock(), so a page already on show gets none until it is built again.
    pool_ = pool;
    session_ = session;
    if (!pool_)
        return;
    pool_->onReady(this, [this](const ThumbResult& r) {
        // A result may come after the page has changed, so it is matched by picture number against
        // the tiles of the moment. The loop runs on after a match because two rows can hold the
        // same picture.
        for (ThumbTile* t : std::as_const(tiles_)) {
            if (host_.picnoOf(t->row()) != r.picno)
                continue;
            if (r.hasThumbnail())
                t->setPicture(r.image.isNull() ? imaging::readPicture(r.thumbnail) : r.image);
            else if (r.status == ThumbStatus::VideoTile)
                t->setPicture(playVideoTile());
            else if (r.status == ThumbStatus::InternetTile)
                t->setPicture(internetTile());
            else if (r.status == ThumbStatus::Unreadable ||
                     (r.status == ThumbStatus::Refused && !r.source.isEmpty())) {
                // Its file is there but is no picture we show: say which file it is.
                t->setPicture(notPictureTile());
                // A name the host has given is kept; only a blank one is filled, so
                // "docs/plan.pdf" shows as "plan.pdf".
                if (t->name().isEmpty())
                    t->setName(QFileInfo(r.source).fileName());
            }
        }
    });
}

void ThumbnailPage::click(int row)
{
    // This kind has no highlight and no buttons to update, so the click goes straight to the host.
    if (kind_ == ThumbClass::Thumbnail) {
        host_.showRow(row);
        return;
    }
    // The highlight comes off first: a row that is not chosen (a separator)
    // leaves none.
    const int now = host_.nowShowing();
    const bool shown = paged() ? (now >= showfrom_ && now <= showto_) : (now >= 1 && now <= host_.noOfPics());
    if (now > 0 && shown)
        if (ThumbTile* t = tile(now))
            t->setBack(kThumbPlain);
    // When the host declines, the current row and the buttons stay unchanged.
    if (!host_.showRow(row))
        return;
    // Set only after showRow() has returned, since until then nowShowing() must still name the old
    // row for the highlight to come off the right tile.
    host_.setNowShowing(row);
    setButtonsFor(row);
    if (ThumbTile* t = tile(row))
        t->setBack(kind_ == ThumbClass::Thumbs05 ? kThumbChosenYellow : kThumbChosen);
}

void ThumbnailPage::setButtonsFor(int row)
{
    if (kind_ == ThumbClass::Thumbs74)
        return;
    // Every button pointer is tested before use, so a host can supply just the buttons it has.
    const StepButtons s = stepButtons(row, host_.noOfPics(), host_.loneRowKeepsPrev());
    if (buttons_.prev)
        buttons_.prev->setEnabled(s.prev);
    if (buttons_.next)
        buttons_.next->setEnabled(s.next);
    if (!paged())
        return;
    // Unlike the step buttons, these depend on where the block begins and how long it is, so
    // showBlock() must have set showfrom_ before this runs.
    const BlockButtons b = blockButtons(row, showfrom_, host_.noOfPics(), block_);
    if (buttons_.first)
        buttons_.first->setEnabled(b.first);
    if (buttons_.prevBlock)
        buttons_.prevBlock->setEnabled(b.prevBlock);
    if (buttons_.nextBlock)
        buttons_.nextBlock->setEnabled(b.nextBlock);
    if (buttons_.last)
        buttons_.last->setEnabled(b.last);
}

void ThumbnailPage::step(bool forward)
{
    const int to = host_.nowShowing() + (forward ? 1 : -1);
    // Stepping stops at both ends and does not wrap round. With nothing chosen yet (0), a step
    // forward goes to row 1 and a step back does nothing.
    if (to < 1 || to > host_.noOfPics())
        return;
    // With rows 21 to 40 on show, a step on from 40 asks for the block holding 41. The listener
    // has to build it during the emit, because click() then looks for that row's tile to
    // highlight.
    if (to < showfrom_ || to > showto_)
        emit blockNeeded(to);
    click(to);
}

} // namespace mb::photostore
