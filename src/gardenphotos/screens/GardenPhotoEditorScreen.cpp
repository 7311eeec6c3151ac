#include "gardenphotos/screens/GardenPhotoEditorScreen.h"

#include "frame/Session.h"
#include "frame/screens/Balloon.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/ScreenHelpWiring.h"
#include "frame/screens/ShortcutMenu.h"
#include "frame/screens/TutorialContract.h"
#include "gardenphotos/PhotoUnlink.h"
#include "photostore/PhotoRecord.h"
#include "photostore/PhotoSearch.h"
#include "photostore/screens/RectangleMarking.h"
#include "photostore/screens/RectanglePhoto.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace mb {

GardenPhotoEditorScreen::GardenPhotoEditorScreen(ScreenContext& context,
                                                 const GardenPhotoEditorContract::Args& args,
                                                 std::shared_ptr<const volumes::DriveTable> drives,
                                                 ShortcutMenu* menu, LinkOpener* links, QWidget* parent)
    : Screen(context, kName, parent),
      drives_(drives ? std::move(drives) : std::make_shared<volumes::DriveTable>()), menu_(menu),
      guide_(plantdata::startDrives(drives_), links), links_(links), args_(args), names_(context.session)
{
    if (!menu_) {
        ownMenu_ = std::make_unique<PopupShortcutMenu>(this);
        menu_ = ownMenu_.get();
    }
    setWindowTitle(QStringLiteral("Garden Area Photos- ZK605S04"));
    setWindowFlags(kCloseBoxOnly);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    auto* common = new QHBoxLayout;
    auto* unlinkButton = pushButton(this, QStringLiteral("Unlink"), QStringLiteral("Unlink"));
    auto* help = pushButton(this, QStringLiteral("cmdDragHelp"), QStringLiteral("?"));
    help->setToolTip(QStringLiteral("Help"));
    const ScreenHelp guide = wireScreenHelp(
        *this, QStringLiteral("UG605S0401"), QStringLiteral("UG605S0401"),
        [this](const QString& code, const QString& where) {
            guide_.showGuide(session(), prompter(), code, where);
        },
        false);
    lblWratio_ = new QLineEdit(this);
    lblWratio_->setObjectName(QStringLiteral("lblWratio"));
    lblWratio_->setReadOnly(true);
    lblWratio_->setFocusPolicy(Qt::NoFocus);
    lblWratio_->setVisible(false);
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);
    auto* tutorial = pushButton(this, QStringLiteral("TUT"), QStringLiteral("Tutorial"));
    tutorial->setVisible(session().tutison);
    connect(tutorial, &QPushButton::clicked, this, [this] { openPlain<TutorialContract>({formName()}); });
    common->addWidget(unlinkButton);
    common->addWidget(tutorial);
    common->addStretch();
    common->addWidget(lblWratio_);
    common->addWidget(guide.balloons);
    common->addWidget(guide.uglink);
    common->addWidget(help);
    common->addWidget(close);
    outer->addLayout(common);

    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("PageFrame1"));
    auto* page1 = new QWidget(pages_);
    page1->setObjectName(QStringLiteral("Page1"));
    auto* page2 = new QWidget(pages_);
    page2->setObjectName(QStringLiteral("Page2"));
    pages_->addWidget(page1);
    pages_->addWidget(page2);
    outer->addWidget(pages_, 1);
    buildPage1(page1);
    buildPage2(page2);

    watchBalloon(*this, plxyindx_, QStringLiteral("BL605S0402"), QStringLiteral("TRT"));
    new HelpDrop(*this, help, {{QStringLiteral("Image1"), QStringLiteral("ZK005S0401")}});
    connect(unlinkButton, &QPushButton::clicked, this, &GardenPhotoEditorScreen::unlink);

    Session& s = session();
    startNotes();
    setvalues();
    fillar12();
    startArea();
    if (args_.startpage == 2) {
        plxydisp_ = gardenphotos::PlantsShown::InArea;
        inArea_->setChecked(true);
        fillplxy();
        initonep();
        showPage(2);
    } else {
        chooseOption(args_.plantoption == 1 ? gardenphotos::PlantsShown::InArea
                                            : gardenphotos::PlantsShown::WithRectangles);
        int row = 0;
        for (int i = 0; args_.plantno > 0 && i < plxy_.size(); ++i)
            if (plxy_[i].isPlant && plxy_[i].plantno == args_.plantno) {
                row = i;
                break;
            }
        plxyindx_->setCurrentRow(row);
        showPage(1);
        choosePlant();
    }
    (void)s;
    resize(kDesignWidth + 2 * kMargin, 860);
    // Back from another program: the chosen plant is chosen again, unless a
    // rectangle is being drawn or waits to be added.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && QApplication::activeModalWidget() == this &&
            pages_->currentIndex() == 0 && !marking_->drawing() &&
            marking_->drawnStored() == photostore::StoredRect{})
            choosePlant();
    });
    finishInit();
}

GardenPhotoEditorScreen::~GardenPhotoEditorScreen() = default;

void GardenPhotoEditorScreen::resizeEvent(QResizeEvent* e)
{
    Screen::resizeEvent(e);
    if (!lblWratio_ || !photo_)
        return;
    lblWratio_->setVisible(session().hollisfernguy);
    auto figure = [](double v) { return QString::number(v, 'f', 2).rightJustified(10); };
    lblWratio_->setText(figure(photo_->ratio()) + figure(kDesignWidth) + figure(photo_->width()));
}

void GardenPhotoEditorScreen::showPage(int page)
{
    pages_->setCurrentIndex(page == 2 ? 1 : 0);
}

void GardenPhotoEditorScreen::setvalues()
{
    Session& s = session();
    const std::optional<photostore::PhotoRecord> record = photostore::readPhoto(s, s.picno);
    if (!record)
        return;
    fileName_->setText(record->picfname.trimmed() + QLatin1Char('.') + record->picftype.trimmed());
    const photostore::EditorPicture shown =
        photostore::editorPicture(s, prompter(), drives_, *record, QSize(kDesignWidth, kDesignHeight) * 2);
    photo_->setPicture(shown.picture);
    pathDesc_->setText(shown.pathText);
    if (shown.file.found())
        s.pathxname = shown.file.stored;
}

void GardenPhotoEditorScreen::fillar12()
{
    ar1_ = gardenphotos::photoAreaLines(session().data(), session().picno);
    const QSignalBlocker block(ar1x_);
    ar1x_->clear();
    for (const gardenphotos::AreaLine& l : std::as_const(ar1_))
        ar1x_->addItem(l.text);
    ar1x_->setCurrentRow(-1);
}

void GardenPhotoEditorScreen::startArea()
{
    Session& s = session();
    int row = gardenphotos::areaLineOf(ar1_, s.grno, s.gnareacd);
    if (row >= 0) {
        gnAreaDesc_ = ar1_[row].text;
    } else if ((row = gardenphotos::firstAreaLine(ar1_)) >= 0) {
        s.grno = ar1_[row].grno;
        s.gnareacd = ar1_[row].gnareacd;
    }
    if (row >= 0)
        ar1x_->setCurrentRow(row);
}

bool GardenPhotoEditorScreen::askDiscard()
{
    showPage(2);
    if (prompter().ask(
            QStringLiteral("You have worked with the area,Title or Photo desc\n\nThis work has not "
                           "been saved\n\nDiscard changes?"),
            QStringLiteral("WARNING"), Icon::Stop, Buttons::YesNo, Answer::No) == Answer::Yes)
        return true;
    save_->setFocus();
    return false;
}

void GardenPhotoEditorScreen::reject()
{
    Session& s = session();
    if (!closing_ && !s.getoutprog && !s.goscreen1 && save_->isEnabled() && !askDiscard()) {
        s.getoutprog = false;
        s.goscreen1 = false;
        return;
    }
    Screen::reject();
}

void GardenPhotoEditorScreen::unlink()
{
    switch (gardenphotos::unlinkGardenPhoto(session().data(), prompter(), names_, session().picno, ar1_)) {
    case gardenphotos::UnlinkEnd::Close:
        closing_ = true;
        close();
        return;
    case gardenphotos::UnlinkEnd::Refresh: {
        fillar12();
        const int row = ar1_.size() > 1 && ar1_[1].kind == gardenphotos::AreaLine::Area ? 1 : 0;
        ar1x_->setCurrentRow(row);
        chooseArea(row);
        return;
    }
    case gardenphotos::UnlinkEnd::StayOpen:
    case gardenphotos::UnlinkEnd::Cancelled:
        return;
    }
}

ScreenFactory GardenPhotoEditorScreen::factory(std::shared_ptr<const volumes::DriveTable> drives,
                                               ShortcutMenu* menu, LinkOpener* links)
{
    return [drives, menu, links](ScreenContext& context, const QVariantMap& args,
                                 QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<GardenPhotoEditorScreen>(
            context, GardenPhotoEditorContract::Args::fromMap(args), drives, menu, links, parent);
    };
}

} // namespace mb
