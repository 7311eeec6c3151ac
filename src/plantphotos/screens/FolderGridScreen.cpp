/*
 * Shows a folder's files as pages of thumbnails with the clicked one enlarged beside them, and
 * returns its row. FolderPages handles the pages and reaches back through the ThumbnailHost
 * overrides; showRow records the row in chosen_, the path in name_ and the image in picture_. The
 * larger viewer is opened from name_, while the result comes from chosen_.
 */
#include "plantphotos/screens/FolderGridScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "plantphotos/screens/LargeViewerContract.h"
#include "plantphotos/screens/ViewerPicture.h"
#include "platform/prompter/Prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace mb {

FolderGridScreen::FolderGridScreen(ScreenContext& context, const FolderGridContract::Args& args,
                                   QWidget* parent)
    : Screen(context, kName, parent), args_(args)
{
    setWindowTitle(QStringLiteral("Thumbnails - ZK100S56"));
    setWindowFlags(kCloseBoxOnly);
    // Rows count from 1 and the list from 0. value() gives an empty name for a row outside the
    // list, where at() would be an error.
    pages_ = new photostore::FolderPages(
        photostore::ThumbClass::Thumbnail, *this, prompter(), this, args_.folder,
        [this](int row) { return args_.files.value(row - 1); }, 104);
    picture_ = new ViewerPicture(QStringLiteral("Image1"), this);
    picture_->setMinimumSize(300, 300);
    picture_->clicked = [this] {
        if (name_->text().isEmpty())
            return;
        // No lines are passed, so the viewer opens in single mode on this one path. If it ends
        // with quitting set, this screen closes as well.
        LargeViewerContract::Args viewer;
        viewer.pathxname = name_->text();
        if (openChild<LargeViewerContract>(QStringLiteral("XXXX"), viewer).quitting)
            close();
        else
            quitsWithChild();
    };
    name_ = shownBox(this, QStringLiteral("thumbname"), {});
    auto* use = pushButton(this, QStringLiteral("Command1"), QStringLiteral("Use this"));
    auto* back = pushButton(this, QStringLiteral("QUIT"), QStringLiteral("Back"));
    wireCloseButton(back);
    connect(use, &QPushButton::clicked, this, [this] {
        if (name_->text().isEmpty()) {
            prompter().message(QStringLiteral("Click on a thumbnail to select a photo"),
                               QStringLiteral("Tip"), Icon::Question);
            return;
        }
        // The clicked cell's own row while its page is shown: a name that
        // merely begins alike, or differs only in case, is another file.
        const auto* page = pages_->page();
        // Row 25 is accepted while rows 21 to 40 are shown. With 41 to 60 shown it is refused,
        // even if name_ still holds its path, so a photo out of sight is not returned.
        if (chosen_ < page->showfrom() || chosen_ > page->showto()) {
            prompter().message(QStringLiteral("Click on a thumbnail to select a single image"),
                               QStringLiteral("Tip"), Icon::Question);
            return;
        }
        setResult(QStringLiteral("row"), chosen_);
        accept();
    });

    auto* right = new QVBoxLayout;
    right->addWidget(picture_, 1);
    right->addWidget(new QLabel(QStringLiteral("Click on the image for full screen display"), this));
    right->addWidget(name_);
    auto* top = new QHBoxLayout;
    top->addWidget(pages_->area(), 2);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    pages_->addTo(buttons);
    buttons->addStretch();
    buttons->addWidget(use);
    buttons->addWidget(back);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top, 1);
    box->addLayout(buttons);
    resize(1000, 720);
    // The first page is loaded last because showRow, which the pages can call, needs picture_ and
    // name_ to exist.
    pages_->move(photostore::FolderPages::First);
    finishInit();
}

QString FolderGridScreen::fileOf(int row) const
{
    // With folder "D:/p/" and files a.jpg and b.jpg, row 2 gives "D:/p/b.jpg". Rows 0 and 3 give
    // an empty string, on which showRow returns false before changing anything.
    return row >= 1 && row <= args_.files.size() ? args_.folder + args_.files.at(row - 1) : QString();
}

bool FolderGridScreen::showRow(int row)
{
    const QString file = fileOf(row);
    if (file.isEmpty())
        return false;
    chosen_ = row;
    name_->setText(file);
    picture_->showFile(file);
    return true;
}

ScreenFactory FolderGridScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<FolderGridScreen>(context, FolderGridContract::Args::fromMap(args), parent);
    };
}

} // namespace mb
