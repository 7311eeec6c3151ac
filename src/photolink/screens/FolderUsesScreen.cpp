/*
 * Shows every use of the photos of one folder as a list, with four totals below it. The
 * constructor reads the uses once into uses_ and fills the list in the same order, so a list row
 * is also the index into uses_.lines. A right-click goes through rightClicked, which opens a plant
 * photo in the viewer that suits it or tells why it can't. The lines are not read again while the
 * screen is open.
 */
#include "photolink/screens/FolderUsesScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "gardens/screens/GardensWidgets.h"
#include "plantphotos/screens/PhotoViewerContract.h"
#include "plantphotos/screens/WebPhotoContract.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace mb {

// `drives` may be null; folderUses then gets a default-made table. The uses are read before any
// widget is made, since the list, the folder box and the totals all show them.
FolderUsesScreen::FolderUsesScreen(ScreenContext& context, const FolderUsesContract::Args& args,
                                   std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent)
    : Screen(context, kName, parent)
{
    setWindowTitle(QStringLiteral("ZK196S03  -  Photos linked to Currently selected Path"));
    uses_ = photolink::folderUses(
        session(), drives ? std::move(drives) : std::make_shared<volumes::DriveTable>(), args.pathcd);
    list_ = namedList(this, QStringLiteral("PICSindx"));
    QStringList lines;
    for (const photolink::FolderUse& u : uses_.lines)
        lines << u.text;
    gardens::fillLines(list_, lines, 0);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // A right-click does not reliably move the selection by itself, so the line under the
        // mouse is made current first; rightClicked looks only at the current row. On empty space
        // the current line stays as it was.
        if (QListWidgetItem* item = list_->itemAt(at))
            list_->setCurrentItem(item);
        rightClicked();
    });
    auto* done = pushButton(this, QStringLiteral("cmdDone"), QStringLiteral("Done"));
    done->setShortcut(Qt::Key_Escape);
    connect(done, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Path name"), this), 0, 0);
    grid->addWidget(readOnlyBox(this, QStringLiteral("picpath"), uses_.folder), 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Photos linked to currently selected Path"), this), 1, 0, 1, 4);
    grid->addWidget(list_, 2, 0, 1, 4);
    // The four totals take grid rows 3 to 6, which leaves `row` at 7 for the Done button. A
    // further total needs only another entry here, as the button moves down by itself.
    int row = 3;
    for (const auto& [name, caption, count] :
         {std::tuple{"totpics", "Number of Linked Photos", uses_.totpics},
          {"totgapics", "Number of Garden Areas Linked", uses_.totgapics},
          {"totPLpics", "Number of Plants Linked", uses_.totPLpics},
          {"totPJpics", "Number of Project Links", uses_.totPJpics}}) {
        grid->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        grid->addWidget(readOnlyBox(this, QString::fromLatin1(name), QString::number(count)), row, 1);
        ++row;
    }
    grid->addWidget(done, row, 3);
    resize(760, 480);
    finishInit();
}

// Works on the current row, which is -1 when no line is current. Lines with an empty `found` are
// passed over without a message.
void FolderUsesScreen::rightClicked()
{
    const int row = list_->currentRow();
    if (row < 0 || row >= uses_.lines.size() || uses_.lines[row].found.isEmpty())
        return;
    const photolink::FolderUse& use = uses_.lines[row];
    const QString warning = QStringLiteral("Warning");
    // Only uses of kind 'P' go on to the lookup by plant and photo number; the other kinds end
    // here with a message.
    if (use.kind != 'P') {
        prompter().message(QStringLiteral("Not coded"), warning, Icon::Question);
        return;
    }
    // The plant, its link and the photo record are looked up at the moment of the click, as they
    // may have changed since the list was read. Three of the answers name what is missing, Stored
    // ends with a message as well, and only Internet and File open a screen. There is no default
    // branch, so a new UseTarget value would do nothing until it gets its own case.
    switch (photolink::useTarget(session().data(), use.plantno, use.picno)) {
    case photolink::UseTarget::NoPlant:
        prompter().message(QStringLiteral("Record not found in PLANTS"), warning, Icon::Question);
        return;
    case photolink::UseTarget::NoLink:
        prompter().message(QStringLiteral("Photo not found in PLANTPIC"), warning, Icon::Question);
        return;
    case photolink::UseTarget::NoPhoto:
        prompter().message(QStringLiteral("Record not found in PICHEADS"), warning, Icon::Question);
        return;
    case photolink::UseTarget::Stored:
        prompter().message(QStringLiteral("Not used in Marrowby 6"), warning, Icon::Question);
        return;
    case photolink::UseTarget::Internet:
        openPlain<WebPhotoContract>({false, use.picno, use.plantno});
        return;
    case photolink::UseTarget::File:
        // The viewer is opened modeless, so this list stays usable beside it.
        openModeless<PhotoViewerContract>(QStringLiteral("XXXX"), {use.picno});
        return;
    }
}

ScreenFactory FolderUsesScreen::factory(std::shared_ptr<const volumes::DriveTable> drives)
{
    return [drives](ScreenContext& context, const QVariantMap& args,
                    QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<FolderUsesScreen>(context, FolderUsesContract::Args::fromMap(args), drives,
                                                  parent);
    };
}

} // namespace mb
