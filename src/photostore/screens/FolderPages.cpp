/*
 * Pages through a folder's files in blocks of kPerPage tiles. A button press goes through move(),
 * where pressPageButton() works out the new block or refuses, and on to show(), which lays out the
 * tiles, writes the page box and may choose a photo. The range on screen is kept by the
 * ThumbnailPage and the file count by the host, so both are asked afresh at each step.
 */
#include "photostore/screens/FolderPages.h"

#include "frame/screens/Controls.h"
#include "photostore/ThumbPages.h"
#include "platform/imaging/ShownPicture.h"
#include "platform/prompter/Prompter.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

namespace mb::photostore {

namespace {

// move() casts a Move straight to a PageButton, so the two enums must keep the same values.
static_assert(int(FolderPages::First) == int(PageButton::First) &&
              int(FolderPages::Prev) == int(PageButton::Prev) &&
              int(FolderPages::Next) == int(PageButton::Next) &&
              int(FolderPages::Last) == int(PageButton::Last));

// Decoded at the tile's size, not whole.
QImage tilePicture(const QString& file, int within)
{
    return imaging::readFitted(file, QSize(within, within));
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
    widenFor(*picid_, widestPageText());
    const char* names[] = {"FIRSTpic", "PREVpic", "NEXTpic", "LASTpic"};
    const char* captions[] = {"|<", "<", ">", ">|"};
    // The buttons are added in the order of Move, because button() uses the Move as the index into
    // buttons_.
    for (int m = First; m <= Last; ++m) {
        buttons_ << pushButton(owner, QString::fromLatin1(names[m]), QString::fromLatin1(captions[m]));
        connect(buttons_.last(), &QPushButton::clicked, this, [this, m] { move(Move(m)); });
    }
}

void FolderPages::addTo(QHBoxLayout* row) const
{
    for (QPushButton* b : buttons_)
        row->addWidget(b);
    // With the four buttons just added, the row's count less two is the place of the third: in an
    // empty row 4 - 2 = 2, giving |<, <, PICID, >, >|.
    row->insertWidget(row->count() - 2, picid_);
}

void FolderPages::show(int from, bool chooseLast)
{
    if (picture_)
        page_->showBlock(from, file_, picture_);
    else
        page_->showBlock(from, file_,
                         [this](int row) { return tilePicture(folder_ + file_(row), pictureSize_); });
    // Read back from the page after showBlock(), so the text tells what is really laid out and not
    // what was asked for.
    picid_->setText(pageText({page_->showfrom(), page_->showto()}, host_.noOfPics()));
    if (page_->showfrom() < 1)
        return; // an empty folder's page holds no tile
    // Runs before the click below, so the tiles are marked by the time a photo is chosen.
    if (pageShown)
        pageShown();
    if (chooseOnMove_)
        page_->click(chooseLast ? page_->showto() : page_->showfrom());
}

void FolderPages::move(Move m)
{
    // No value means the press was refused, and the page stays as it is. Going back chooses the
    // last photo: Prev from rows 21-40 shows 1-20 and, with choosing on, clicks 20.
    if (const auto to = pressPageButton(prompter_, PageButton(m), {page_->showfrom(), page_->showto()},
                                        host_.noOfPics(), kPerPage))
        show(to->page->showfrom, m == Prev || m == Last);
}

} // namespace mb::photostore
