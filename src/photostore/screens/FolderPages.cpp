#include "photostore/screens/FolderPages.h"

#include "frame/screens/Controls.h"
#include "platform/imaging/PixelCeiling.h"
#include "platform/prompter/Prompter.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace mb::photostore {

namespace {

// Decoded at the tile's size, not whole.
QImage tilePicture(const QString& file, int within)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid())
        reader.setScaledSize(size.scaled(QSize(within, within), Qt::KeepAspectRatio));
    return imaging::withinCeiling(size) ? reader.read() : QImage();
}

} // namespace

FolderPages::FolderPages(ThumbClass kind, ThumbnailHost& host, Prompter& prompter, QWidget* owner,
                         QString folder, std::function<QString(int)> file, int pictureSize)
    : QObject(owner), host_(host), prompter_(prompter), folder_(std::move(folder)), file_(std::move(file)),
      pictureSize_(pictureSize)
{
    page_ = new ThumbnailPage(kind, host, owner);
    page_->setBlockSize(kPerPage);
    area_ = new QScrollArea(owner);
    area_->setWidget(page_);
    area_->setWidgetResizable(true);
    picid_ = shownBox(owner, QStringLiteral("PICID"), {});
    const char* names[] = {"FIRSTpic", "PREVpic", "NEXTpic", "LASTpic"};
    const char* captions[] = {"|<", "<", ">", ">|"};
    for (int m = First; m <= Last; ++m) {
        buttons_ << pushButton(owner, QString::fromLatin1(names[m]), QString::fromLatin1(captions[m]));
        connect(buttons_.last(), &QPushButton::clicked, this, [this, m] { move(Move(m)); });
    }
}

void FolderPages::addTo(QHBoxLayout* row) const
{
    for (QPushButton* b : buttons_)
        row->addWidget(b);
    row->insertWidget(row->count() - 2, picid_);
}

void FolderPages::show(int from, bool chooseLast)
{
    if (picture_)
        page_->showBlock(from, file_, picture_);
    else
        page_->showBlock(from, file_,
                         [this](int row) { return tilePicture(folder_ + file_(row), pictureSize_); });
    picid_->setText(
        QStringLiteral("%1 to %2 (of %3)").arg(page_->showfrom()).arg(page_->showto()).arg(host_.noOfPics()));
    if (pageShown)
        pageShown();
    if (chooseOnMove_ && page_->showto() >= page_->showfrom())
        page_->click(chooseLast ? page_->showto() : page_->showfrom());
}

void FolderPages::move(Move m)
{
    const int count = host_.noOfPics();
    const int from = page_->showfrom();
    switch (m) {
    case First:
        show(1);
        break;
    case Prev:
        if (from <= 1)
            prompter_.notice(QStringLiteral("Already at first images"), QStringLiteral("Warning"),
                             Icon::Question, 1000);
        else
            show(from - kPerPage, true);
        break;
    case Next:
        if (page_->showto() >= count)
            prompter_.notice(QStringLiteral("Already at LAST images"), QStringLiteral("Warning"),
                             Icon::Question, 1000);
        else
            show(from + kPerPage);
        break;
    case Last:
        show(kPerPage * ((std::max(count, 1) - 1) / kPerPage) + 1, true);
        break;
    }
}

} // namespace mb::photostore
