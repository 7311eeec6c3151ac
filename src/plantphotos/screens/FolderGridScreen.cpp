#include "plantphotos/screens/FolderGridScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "plantphotos/screens/LargeViewerContract.h"
#include "plantphotos/screens/ViewerPicture.h"
#include "platform/prompter/Prompter.h"

#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace mb {

namespace {

enum PageButton { First, Prev, Next, Last };

QImage cellPicture(const QString& file)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid()) // decoded at the cell's size, not whole
        reader.setScaledSize(size.scaled(QSize(104, 104), Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

FolderGridScreen::FolderGridScreen(ScreenContext& context, const FolderGridContract::Args& args,
                                   QWidget* parent)
    : Screen(context, kName, parent), args_(args)
{
    setWindowTitle(QStringLiteral("Thumbnails - ZK100S56"));
    setWindowFlags(kCloseBoxOnly);
    page_ = new photostore::ThumbnailPage(photostore::ThumbClass::Thumbnail, *this, this);
    page_->setBlockSize(kPerPage);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(page_);
    scroll->setWidgetResizable(true);
    picture_ = new ViewerPicture(QStringLiteral("Image1"), this);
    picture_->setMinimumSize(300, 300);
    picture_->clicked = [this] {
        if (name_->text().isEmpty())
            return;
        LargeViewerContract::Args viewer;
        viewer.pathxname = name_->text();
        if (openChild<LargeViewerContract>(QStringLiteral("XXXX"), viewer).quitting || session().getoutprog ||
            session().goscreen1)
            close();
    };
    name_ = shownBox(this, QStringLiteral("thumbname"), {});
    picid_ = shownBox(this, QStringLiteral("PICID"), {});
    auto* use = pushButton(this, QStringLiteral("Command1"), QStringLiteral("Use this"));
    auto* back = pushButton(this, QStringLiteral("QUIT"), QStringLiteral("Back"));
    wireCloseButton(back);
    QVector<QPushButton*> pages;
    const char* names[] = {"FIRSTpic", "PREVpic", "NEXTpic", "LASTpic"};
    const char* captions[] = {"|<", "<", ">", ">|"};
    for (int b = First; b <= Last; ++b) {
        pages << pushButton(this, QString::fromLatin1(names[b]), QString::fromLatin1(captions[b]));
        connect(pages.last(), &QPushButton::clicked, this, [this, b] { movePage(b); });
    }
    connect(use, &QPushButton::clicked, this, [this] {
        if (name_->text().isEmpty()) {
            prompter().message(QStringLiteral("Click on a thumbnail to select a photo"),
                               QStringLiteral("Tip"), Icon::Question);
            return;
        }
        // The clicked cell's own row, not the first name that begins alike.
        setResult(QStringLiteral("row"), chosen_);
        accept();
    });

    auto* right = new QVBoxLayout;
    right->addWidget(picture_, 1);
    right->addWidget(new QLabel(QStringLiteral("Click on the image for full screen display"), this));
    right->addWidget(name_);
    auto* top = new QHBoxLayout;
    top->addWidget(scroll, 2);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : std::as_const(pages))
        buttons->addWidget(b);
    buttons->insertWidget(2, picid_);
    buttons->addStretch();
    buttons->addWidget(use);
    buttons->addWidget(back);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top, 1);
    box->addLayout(buttons);
    resize(1000, 720);
    movePage(First);
    finishInit();
}

QString FolderGridScreen::fileOf(int row) const
{
    return row >= 1 && row <= args_.files.size() ? args_.folder + args_.files.at(row - 1) : QString();
}

void FolderGridScreen::showPage(int from)
{
    page_->showBlock(
        from, [this](int row) { return args_.files.value(row - 1); },
        [this](int row) { return cellPicture(fileOf(row)); });
    picid_->setText(
        QStringLiteral("%1 to %2 (of %3)").arg(page_->showfrom()).arg(page_->showto()).arg(noOfPics()));
}

void FolderGridScreen::movePage(int button)
{
    const int count = noOfPics();
    const int from = page_->showfrom();
    switch (button) {
    case First:
        showPage(1);
        break;
    case Prev:
        if (from <= 1)
            prompter().notice(QStringLiteral("Already at first images"), QStringLiteral("Warning"),
                              Icon::Question, 1000);
        else
            showPage(from - kPerPage);
        break;
    case Next:
        if (page_->showto() >= count)
            prompter().notice(QStringLiteral("Already at LAST images"), QStringLiteral("Warning"),
                              Icon::Question, 1000);
        else
            showPage(from + kPerPage);
        break;
    default:
        showPage(kPerPage * ((std::max(count, 1) - 1) / kPerPage) + 1);
        break;
    }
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
