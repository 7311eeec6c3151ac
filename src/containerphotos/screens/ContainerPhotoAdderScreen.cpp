/*
 * Runs the adder that takes photo files one by one and links the one in hand to a container fill.
 * Two states are kept apart: target_ is the fill that add links to, and choice_ is what the user
 * is trying out on page 3 until selectItem turns it into the target. For a shown photo, showDate
 * and showLinks fill the date and the link list from shown_. From there add hands the file to
 * linkToFill and goes on to the next, or openLink edits a garden area or plant link and relists
 * the files.
 */
#include "containerphotos/screens/ContainerPhotoAdderScreen.h"

#include "containerphotos/PhotoLinks.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/DateBox.h"
#include "frame/screens/PhotoDateTextContract.h"
#include "photostore/PictureCheck.h"
#include "photostore/screens/PhotoLinkEdit.h"
#include "plantdata/PickLists.h"
#include "platform/prompter/Prompter.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace mb::containerphotos {

namespace {

// Puts the first line in hand after a refill; an empty list is left without a current row.
void fillList(QListWidget* list, const QVector<ContentLine>& lines)
{
    list->clear();
    for (const ContentLine& l : lines)
        list->addItem(l.text);
    if (list->count() > 0)
        list->setCurrentRow(0);
}

// A free function because the options go to the PhotoAdderFrame constructor, before any member of
// the screen exists.
PhotoAdderFrame::Options frameOptions()
{
    PhotoAdderFrame::Options o;
    o.caption = QStringLiteral("Adding Photos for Containers - ZK629S04");
    o.thirdTab = QStringLiteral("Select another Container");
    o.files.containerLinksUsed = true;
    o.folders.readsLayout = false;
    o.folders.usageChoosesUnused = true;
    o.folders.plainFolderLines = true;
    o.thumbsText = QStringLiteral("This feature is under review.\nPlease look out for program updates "
                                  "on Marrowby on the Web website");
    o.foot.closeName = QStringLiteral("Escape");
    o.foot.helpName = QStringLiteral("Command3");
    o.foot.guideCode = QStringLiteral("UG629S0401");
    o.foot.guideMenuKeys = true;
    o.foot.guideOnEveryPage = true;
    o.listsUnusedFirst = true;
    return o;
}

} // namespace

ContainerPhotoAdderScreen::ContainerPhotoAdderScreen(ScreenContext& context,
                                                     const ContainerPhotoAdderContract::Args& args,
                                                     const ProgramServices& services, QWidget* parent)
    : PhotoAdderFrame(context, kName, frameOptions(), services.drives, services.links, parent),
      grno_(args.grno), gnareacd_(args.gnareacd)
{
    // The pages are built before anything is shown, since showTarget and showChoice write straight
    // into their controls.
    buildPickPage(pages_->widget(0));
    buildChoicePage(thirdPage());
    finishPages();

    Session& s = session();
    // The caller's codes may all be 0, in which case the user picks the fill on page 3.
    target_ = startTarget(s, {args.potcd, args.potno, args.fillno});
    showTarget();
    startOn(args.goOption, args.parmPathCd);
    // Page 3 starts on the first container of its list, not on the target.
    choice_ = startChoice(s, prompter());
    showChoice();
    finishInit();
}

ContainerPhotoAdderScreen::~ContainerPhotoAdderScreen()
{
    // Q6FillPTHS runs whenever the screen goes, whether or not a photo was linked, but only while
    // the session has data. The base class is still whole in this body, so session() can be used.
    Session& s = session();
    if (s.hasData())
        plantdata::Q6FillPTHS(s);
}

ScreenFactory ContainerPhotoAdderScreen::factory(const ProgramServices& services)
{
    // services is captured by value, so the factory can be called after the caller's own object
    // has gone.
    return [services](ScreenContext& context, const QVariantMap& args,
                      QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<ContainerPhotoAdderScreen>(
            context, ContainerPhotoAdderContract::Args::fromMap(args), services, parent);
    };
}

void ContainerPhotoAdderScreen::buildPickPage(QWidget* page)
{
    QGridLayout* grid = pickGrid();
    const LinkSide side = addLinkSide(QStringLiteral("lnksx"), QStringLiteral("lblLNKSx"));
    linkList_ = side.list;
    linkLabel_ = side.label;
    showLink_ = side.edit;
    showLinkLines(restingLinkLines(session()));
    // The label and button start hidden, the same resting state clearLinks returns to; showLinks
    // brings them back for links that can be edited.
    linkLabel_->hide();
    showLink_->hide();

    picdate_ = new DateBox(page, QStringLiteral("picdate"), session().datefmt);
    // A photo may have no known date, so check in add lets an empty box through.
    picdate_->setBlankAllowed(true);
    dateSource_ = new QLabel(QStringLiteral("Date Source"), page);
    dateSource_->setObjectName(QStringLiteral("lblDateSource"));
    auto* dateText = pushButton(page, QStringLiteral("cmdEditPicDt"), QStringLiteral("..."),
                                QStringLiteral("Edit date taken text"));
    connect(dateText, &QPushButton::clicked, this, [this] { openPlain<PhotoDateTextContract>(); });

    potDe_ = shownBox(page, QStringLiteral("PotDe"), {});
    potNo_ = shownBox(page, QStringLiteral("potno"), {});
    fillDe_ = shownBox(page, QStringLiteral("fillde"), {});
    targetSpecimens_ = new QListWidget(page);
    targetSpecimens_->setObjectName(QStringLiteral("splist1x"));
    add_->setEnabled(false);
    auto* another = pushButton(page, QStringLiteral("cmdGetSMN"), QStringLiteral("Get another Container"));
    // The photo adders' button; a container link names no specimen to clear.
    auto* clearSpecimen = pushButton(page, QStringLiteral("cmdClearSMN"), QStringLiteral("Clear Specimen"));
    clearSpecimen->setEnabled(false);

    grid->addWidget(files_, 0, 0, 10, 5);
    grid->addWidget(new QLabel(QStringLiteral("Photo Date Taken"), page), 10, 0);
    grid->addWidget(picdate_, 10, 1);
    grid->addWidget(dateText, 10, 2);
    grid->addWidget(dateSource_, 10, 3);
    grid->addWidget(new QLabel(QStringLiteral("Linking a photo to this Container"), page), 11, 0);
    grid->addWidget(potDe_, 11, 1, 1, 3);
    grid->addWidget(another, 11, 4);
    grid->addWidget(new QLabel(QStringLiteral("and to this Item"), page), 12, 0);
    grid->addWidget(potNo_, 12, 1);
    grid->addWidget(new QLabel(QStringLiteral("and to this Fill No."), page), 12, 2);
    grid->addWidget(fillDe_, 12, 3, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Specimens in this Item and this Fill"), page), 13, 0);
    grid->addWidget(clearSpecimen, 13, 4);
    grid->addWidget(targetSpecimens_, 14, 0, 1, 5);
    grid->addWidget(add_, 15, 0);

    // Index 2 is the choice page. Nothing is reset on the way, so it opens with choice_ as the
    // user last left it.
    connect(another, &QPushButton::clicked, this, [this] { pages_->setCurrentIndex(2); });
    connect(showLink_, &QPushButton::clicked, this, &ContainerPhotoAdderScreen::openLink);
}

void ContainerPhotoAdderScreen::showTarget()
{
    potDe_->setText(target_.boxes.pot);
    potNo_->setText(target_.boxes.item);
    fillDe_->setText(target_.boxes.fill);
    // A target without specimens gets one default line instead of an empty list, so fillList still
    // has a row to select.
    fillList(targetSpecimens_, target_.specimens.isEmpty() ? QVector<ContentLine>{{}} : target_.specimens);
}

// Adds the lines in their order, so a list row is also an index into them; openLink hands the row
// to linkEdit together with links_.lines and needs the two to match.
void ContainerPhotoAdderScreen::showLinkLines(const QVector<photostore::LinkLine>& lines)
{
    linkList_->clear();
    for (const photostore::LinkLine& l : lines)
        linkList_->addItem(l.text);
}

void ContainerPhotoAdderScreen::clearLinks()
{
    showLinkLines(restingLinkLines(session()));
    // Emptied together with the list, so that no row can be looked up among the lines of the photo
    // shown before.
    links_ = {};
    showLink_->hide();
    linkLabel_->hide();
}

void ContainerPhotoAdderScreen::showLinks()
{
    // A file without a photo row has no links to read, so the lines already in the list stay.
    if (shown_.recno == 0)
        return;
    links_ = adderLinkLines(session(), shown_.picno);
    // A photo without link lines also leaves the list as it is; the button and label follow
    // links_.edit in either case.
    if (!links_.lines.isEmpty())
        showLinkLines(links_.lines);
    showLink_->setVisible(links_.edit);
    linkLabel_->setVisible(links_.edit);
}

void ContainerPhotoAdderScreen::showDate()
{
    picdate_->setDate(shown_.date);
    dateSource_->setText(shown_.dateSource);
}

// Tries the link once and, if the file does not show as a picture, asks the user and tries again
// with linkAnyway set. Each try goes to target_.fill, whatever is chosen on page 3.
void ContainerPhotoAdderScreen::add()
{
    if (!picdate_->check(prompter()))
        return;
    Session& s = session();
    const photostore::FileInHand& inHand = files_->inHand();
    // The date comes from the box and not from shown_, so a change the user made there is what
    // gets linked. The last value is the photo's row number, 0 for a file that has none.
    PickedFile file{inHand.pathcd, inHand.fname, inHand.ftype, picdate_->date(), shown_.recno};
    file.notPicture = !shown_.picture;
    LinkDone done = linkToFill(s, target_.fill, file, QDateTime::currentDateTime());
    if (done.outcome == LinkDone::NotPicture) {
        // A refused link has written nothing, so saying no can simply return, and saying yes can
        // start over with the same file.
        if (!photostore::linkAnyway(prompter()))
            return;
        file.linkAnyway = true;
        done = linkToFill(s, target_.fill, file, QDateTime::currentDateTime());
    }
    // Covers both tries: the second can still be refused for another reason, such as
    // AlreadyLinked.
    if (!done.linked()) {
        tellRefusal(prompter(), done.outcome);
        return;
    }
    // Set anew after each link, so the caller gets the photo linked last.
    ContainerPhotoAdderContract::Result result;
    result.puNewRecno = done.picno;
    setResults(result);
    goOnToNext(done.newPhoto);
}

void ContainerPhotoAdderScreen::openLink()
{
    const int row = chosenLink(linkList_);
    // Container lines have no editor; web and error lines open nothing.
    const LinkEdit edit = linkEdit(session(), shown_.picno, links_.lines, row);
    // Only garden area and plant links go on to the editor.
    if (edit.opening.kind != photostore::LinkOpening::GardenArea &&
        edit.opening.kind != photostore::LinkOpening::Plant)
        return;
    // Noted before the editor opens, as one above the current index, so that relistOn can come
    // back to the same file.
    const int fileRow = files_->currentRow() + 1;
    // A copy, so putting the link lines in it leaves shown_ as it was.
    photostore::ShownPhoto shown = shown_;
    shown.links = links_.lines;
    // The mb:: is needed: plain LinkEdit in this namespace is the type linkEdit returned above,
    // not the result of editPhotoLink.
    const mb::LinkEdit done =
        editPhotoLink(*this, shown, edit.line, {.gardenNotice = false, .grno = grno_, .gnareacd = gnareacd_});
    // No relisting when the edit was stopped or the opened editor is quitting; in other cases the
    // files are read again, even if no editor opened.
    if (done.stopped || (done.opened && done.quitting))
        return;
    relistOn(fileRow);
}

} // namespace mb::containerphotos
