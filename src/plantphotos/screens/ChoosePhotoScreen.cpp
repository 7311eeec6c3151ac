/*
 * Lists a plant's disk photos, shows the selected one, and either returns its picno or renames its
 * file. A change of the current row runs lineClicked, which loads the photo and sets pathxname_,
 * ftype_ and goodone_; the later select, zoom and rename clicks rely on that state instead of
 * finding the file again. lines_ and the list widget share row numbers, so fill() renews both
 * together. A rename refills them and sends the photo through lineClicked once more.
 */
#include "plantphotos/screens/ChoosePhotoScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PhotoRecord.h"
#include "photostore/StoredPicture.h"
#include "plantphotos/screens/PhotoZoomContract.h"
#include "plantphotos/screens/ViewerPicture.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

namespace {

const QString kWarning = QStringLiteral("Warning");
const QString kNoneDefined = QStringLiteral("None defined");

} // namespace

ChoosePhotoScreen::ChoosePhotoScreen(ScreenContext& context, const ChoosePhotoContract::Args& args,
                                     std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent)
    : Screen(context, kName, parent),
      drives_(drives ? std::move(drives) : std::make_shared<volumes::DriveTable>())
{
    setWindowTitle(QStringLiteral("ZK100S49 - Select a Plant Photograph"));
    plantno_ = args.plantno;
    auto* name = shownBox(this, QStringLiteral("pltname"), args.plantName);
    auto* number = shownBox(this, QStringLiteral("plantno"), QString::number(plantno_));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("Picsindx"));
    picname_ = shownBox(this, QStringLiteral("picname"), {});
    picture_ = new ViewerPicture(QStringLiteral("Image1"), this);
    picture_->setMinimumSize(160, 160);
    picture_->clicked = [this] {
        // A picture decoded from the photo record has no file path: goodone_ is true but
        // pathxname_ is empty, so it can be selected but a click does not zoom it.
        if (goodone_ && !pathxname_.isEmpty())
            openModeless<PhotoZoomContract>(QStringLiteral("XXXX"), {pathxname_});
    };
    auto* select = pushButton(this, QStringLiteral("selPhoto"), QStringLiteral("Select this Photo"));
    auto* escape = pushButton(this, QStringLiteral("Done"), QStringLiteral("Escape"));
    wireCloseButton(escape);
    newName_ = new QLineEdit(this);
    newName_->setObjectName(QStringLiteral("newPicfname"));
    // Qt applies this limit to setText as well, so a longer suggestion would be cut to the same
    // width.
    newName_->setMaxLength(plantphotos::kFileNameWidth);
    auto* suggestButton = pushButton(this, QStringLiteral("cmdSuggest2"), QStringLiteral("Suggest"));
    auto* renameButton = pushButton(this, QStringLiteral("RenameFil"), QStringLiteral("Rename"));
    log_ = new QCheckBox(QStringLiteral("Log this change"), this);
    log_->setObjectName(QStringLiteral("chkLogChange"));
    auto* lesson = pushButton(this, QStringLiteral("TUT"), QStringLiteral("Lesson"));
    lesson->setVisible(session().tutison);

    connect(list_, &QListWidget::currentRowChanged, this, [this] { lineClicked(); });
    connect(select, &QPushButton::clicked, this, [this] {
        const plantphotos::DiskPhotoLine* line = selected();
        if (!goodone_ || !line) {
            prompter().message(QStringLiteral("This photo cannot be used"), kWarning, Icon::Question);
            return;
        }
        setResult(QStringLiteral("newpicno"), line->picno);
        accept();
    });
    connect(suggestButton, &QPushButton::clicked, this, [this] { suggest(); });
    connect(renameButton, &QPushButton::clicked, this, [this] { rename(); });
    // The quit chain closes without a choice.
    wireCloseButton(select);
    // A click must not close the screen by itself: the handler above has to be able to refuse the
    // photo and stay open.
    disconnect(select, &QPushButton::clicked, this, &QWidget::close);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Plant Name"), this), 0, 0);
    top->addWidget(name, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Plant No"), this), 0, 2);
    top->addWidget(number, 0, 3);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Plant Photo Collection"), this));
    left->addWidget(new QLabel(QStringLiteral("Photo Title ( ** = Main Photo)"), this));
    left->addWidget(list_, 1);
    left->addWidget(new QLabel(QStringLiteral("Click once on a line to select and view thumbnail"), this));
    left->addWidget(new QLabel(QStringLiteral("Note: List restricted to Disk and CD photos only"), this));
    left->addWidget(picname_);
    auto* right = new QVBoxLayout;
    right->addWidget(picture_, 1);
    right->addWidget(new QLabel(QStringLiteral("Click on Photo to Zoom"), this));
    auto* middle = new QHBoxLayout;
    middle->addLayout(left, 2);
    middle->addLayout(right, 1);
    auto* renameRow = new QHBoxLayout;
    renameRow->addWidget(new QLabel(QStringLiteral("NEW name for this Disc File (use with caution)"), this));
    renameRow->addWidget(newName_, 1);
    renameRow->addWidget(suggestButton);
    renameRow->addWidget(renameButton);
    renameRow->addWidget(log_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lesson);
    buttons->addStretch();
    buttons->addWidget(select);
    buttons->addWidget(escape);
    auto* box = new QVBoxLayout(this);
    box->addLayout(top);
    box->addLayout(middle, 1);
    box->addLayout(renameRow);
    box->addLayout(buttons);
    resize(760, 520);

    // fill() sends no row signal, so the photo loads at setCurrentRow, once the connections,
    // picname_ and picture_ that lineClicked depends on are in place. For a plant without photos
    // row 0 is the placeholder and lineClicked returns at once.
    fill();
    list_->setCurrentRow(0); // shows the first photo
    finishInit();
}

void ChoosePhotoScreen::fill()
{
    lines_ = plantphotos::diskPhotoLines(session().data(), plantno_);
    // Clearing would otherwise emit currentRowChanged while lines_ and the widget disagree. The
    // widget is also left without a current row, so a later setCurrentRow emits a change even for
    // the row that was selected before.
    const QSignalBlocker block(list_);
    list_->clear();
    if (lines_.isEmpty())
        list_->addItem(kNoneDefined);
    for (const plantphotos::DiskPhotoLine& l : std::as_const(lines_))
        list_->addItem(l.text);
}

// Row 0 of an empty collection is the placeholder; 0 is not below a size of 0, so it gives null.
// The pointer leads into lines_ and must not be used after fill() replaces them.
const plantphotos::DiskPhotoLine* ChoosePhotoScreen::selected() const
{
    const int row = list_->currentRow();
    return row >= 0 && row < lines_.size() ? &lines_.at(row) : nullptr;
}

void ChoosePhotoScreen::lineClicked()
{
    const plantphotos::DiskPhotoLine* line = selected();
    if (!line)
        return;
    Session& s = session();
    // Cleared before the lookup, so the returns below cannot leave the previous photo's path and
    // state to be selected or renamed under the new line.
    goodone_ = false;
    pathxname_.clear();
    const std::optional<photostore::PhotoRecord> photo = photostore::readPhoto(s, line->picno);
    if (!photo)
        return;
    ftype_ = photo->picftype.trimmed();
    // The box shows the stored name, its type and whatever follows the name in the list text. With
    // picfname "rose1", type "JPG" and a line reading "rose1 - red" whose fname is "rose1", it
    // shows "ROSE1.JPG - red". A blank type drops the dot too.
    picname_->setText(photo->picfname.trimmed().toUpper() +
                      (ftype_.isEmpty() ? QString() : QLatin1Char('.') + ftype_) +
                      line->text.mid(line->text.indexOf(line->fname) + line->fname.size()));
    // When FieldPIC is on, a picture held in the record is used first and no drive is searched.
    if (s.FieldPIC && !photo->strpic.isEmpty()) {
        picture_->show();
        picture_->showImage(photostore::decodeStoredPicture(photo->strpic));
        goodone_ = true;
        return;
    }
    const auto finder = photostore::PhotoFinder::fromSession(s, drives_);
    const photostore::PhotoFile file = finder->find(*photo);
    // Without a folder the picture is blanked and no message appears, while a file that cannot be
    // found hides the picture and warns. goodone_ stays false in both cases.
    if (file.where == photostore::PhotoFile::Where::NoFolder) {
        picture_->showNothing();
        return;
    }
    if (!file.found()) {
        picture_->hide();
        prompter().message(QStringLiteral("Photo not found on any drive"), kWarning, Icon::Question);
        return;
    }
    picture_->show();
    picture_->showFile(file.local);
    pathxname_ = file.local;
    goodone_ = true;
}

void ChoosePhotoScreen::suggest()
{
    const plantphotos::DiskPhotoLine* line = selected();
    if (!line) {
        prompter().message(QStringLiteral("Select a photo for renaming"), kWarning, Icon::Question);
        return;
    }
    newName_->setText(plantphotos::suggestName(session().data(), line->fname));
}

void ChoosePhotoScreen::rename()
{
    const plantphotos::DiskPhotoLine* line = selected();
    if (!line) {
        prompter().message(QStringLiteral("Select a photo for renaming"), kWarning, Icon::Question);
        return;
    }
    if (newName_->text().trimmed().isEmpty()) {
        prompter().message(QStringLiteral("A New File Name is required"), QStringLiteral("WARNING"),
                           Icon::Question);
        return;
    }
    if (!goodone_) {
        prompter().message(QStringLiteral("Cannot rename\n\nPhoto has not been displayed"), kWarning,
                           Icon::Question);
        return;
    }
    // Copied out because fill() below replaces the entries that line points into.
    const qint64 recno = line->headRecno;
    const QString renamed = plantphotos::renameDiskPhoto(
        session(), prompter(), {recno, pathxname_, newName_->text(), ftype_, log_->isChecked()});
    // An empty result means the rename did not go through; the typed name stays in the box to be
    // corrected, and the list is not reloaded.
    if (renamed.isEmpty()) {
        newName_->setFocus();
        return;
    }
    fill();
    // The photo is found again by headRecno, since its file name has changed and the reload may
    // order the lines differently. If it moves from row 3 to row 1, row 1 is selected; if it is no
    // longer listed, row 0 is.
    int row = 0;
    for (int i = 0; i < lines_.size(); ++i)
        if (lines_.at(i).headRecno == recno)
            row = i;
    list_->setCurrentRow(row); // shows it again from its new name
}

// The returned function holds a share of the drive table, which therefore lives at least as long
// as the factory.
ScreenFactory ChoosePhotoScreen::factory(std::shared_ptr<const volumes::DriveTable> drives)
{
    return [drives](ScreenContext& context, const QVariantMap& args,
                    QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<ChoosePhotoScreen>(context, ChoosePhotoContract::Args::fromMap(args), drives,
                                                   parent);
    };
}

} // namespace mb
