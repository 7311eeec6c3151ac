/*
 * Turns a specimen into the first one of a new cultivar, taking an event date, a cultivar name and
 * a garden place. The constructor preselects the specimen's stored place, and choosing another
 * gardener reloads the area box. area_ and that box are filled together by fillAreas, so a box
 * index plus one is the row number the list helpers expect. addAndOverwrite() tests the entries
 * and hands them to makeNewCultivar, while done() reports and stores the chosen place when the
 * screen ends. A right click on the area box opens the notes of that area.
 */
#include "specimens/screens/NewCultivarScreen.h"

#include "frame/PickKeys.h"
#include "frame/ReadOnly.h"
#include "frame/screens/Controls.h"
#include "frame/screens/DateBox.h"
#include "gardens/Placements.h"
#include "notes/screens/NotesEditorContract.h"
#include "plantdata/PickLists.h"
#include "plantdata/PlantNames.h"
#include "platform/prompter/Prompter.h"
#include "specimens/NewCultivar.h"
#include "specimens/ProfileLists.h"
#include "specimens/SpecimenRecord.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace mb::specimens {

namespace {

// True for a Division, which cannot hold plants. A row with fewer than two extra values counts as
// an Area, and the size test keeps the index in range.
bool isHeading(const PickRow& r)
{
    return r.more.size() > 1 && r.more[1].toBool();
}

} // namespace

NewCultivarScreen::NewCultivarScreen(ScreenContext& context, const NewCultivarContract::Args& args,
                                     QWidget* parent)
    : Screen(context, kName, parent), args_(args)
{
    Session& s = session();
    setWindowTitle(kName);
    setWindowFlags(kCloseBoxOnly);
    const qint64 plantno = args.plantno;
    // A record number of 0 means the plant was not found, and the name lookup is then skipped. The
    // resulting text serves the title here and goes into the request in addAndOverwrite().
    plainName_ = plantRecord(s.data(), plantno) == 0
                     ? QStringLiteral("ERROR: Not found in PLANTS")
                     : plantdata::getPlname(s.data(), plantno, plantdata::NameSwitches{},
                                            plantdata::NamePreferences::from(s),
                                            plantdata::SubspeciesTypes::load(s.data()))
                           .trimmed();
    auto* title = new QLabel(QStringLiteral("Making a NEW Cultivar from:"), this);
    title->setObjectName(QStringLiteral("lb_Title1"));
    auto* plname = new QLabel(plainName_, this);
    plname->setObjectName(QStringLiteral("lb_plname"));
    date_ = new DateBox(this, QStringLiteral("EventDt"), s.datefmt);
    date_->setDate(s.today);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("CultName"));
    gr_ = pickBox(this, QStringLiteral("Grindx"));
    for (const PickRow& r : s.gr)
        gr_->addItem(r.text);
    areas_ = pickBox(this, QStringLiteral("Areaindx"));
    // The combo box receives its own context menu event, so this screen has to filter it to open
    // the notes instead.
    areas_->installEventFilter(this);
    auto* help = new QPlainTextEdit(this);
    help->setObjectName(QStringLiteral("showMsg"));
    help->setReadOnly(true);
    help->setPlainText(
        QStringLiteral("Use this screen if you have developed a new Cultivar from a Batch. Marrowby "
                       "will add a NEW plant with the Cultivar name you enter.\nThe SAME Specimen "
                       "Accession No. will be connected to this new cultivar"));
    QPushButton* overwrite =
        pushButton(this, QStringLiteral("cmdOverWrite"), QStringLiteral("Add and Overwrite"));
    QPushButton* closeButton = pushButton(this, QStringLiteral("Close"), QStringLiteral("Close"));

    auto* g = new QGridLayout(this);
    g->addWidget(title, 0, 0);
    g->addWidget(plname, 0, 1);
    g->addWidget(flag(), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Select a date for this event"), this), 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Event Date"), this), 2, 0);
    g->addWidget(date_, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Type the NEW Cultivar name"), this), 3, 0);
    g->addWidget(name_, 3, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Location for this new Cultivar"), this), 4, 0);
    g->addWidget(new QLabel(QStringLiteral("Garden"), this), 5, 0);
    g->addWidget(gr_, 5, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Garden Area"), this), 6, 0);
    g->addWidget(areas_, 6, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Help on using this screen"), this), 7, 0);
    g->addWidget(help, 8, 0, 1, 3);
    g->addWidget(overwrite, 9, 0);
    g->addWidget(closeButton, 9, 2);

    // The specimen's place comes up chosen; the area list is always the
    // chosen gardener's own.
    const int grRow = recordRowOf(s, s.gr, args.grno);
    gr_->setCurrentIndex(grRow - 1);
    fillAreas(grRow > 0 ? args.grno : 0);
    // Drops the default that fillAreas selects. If the stored area is not in the list, the box
    // stays empty and addAndOverwrite() asks for a choice, where a default would quietly put the
    // cultivar in some other area.
    areas_->setCurrentIndex(-1);
    for (int i = 0; i < area_.size(); ++i)
        if (grRow > 0 && area_[i].key.toLongLong() == args.gnareacd && !s.isNoRecord(area_[i].key))
            areas_->setCurrentIndex(i);

    connect(gr_, &QComboBox::activated, this, [this](int i) { gardenerChosen(i + 1); });
    connect(name_, &QLineEdit::textEdited, this, &NewCultivarScreen::nameTyped);
    connect(overwrite, &QPushButton::clicked, this, &NewCultivarScreen::addAndOverwrite);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    resize(520, 380);
    finishInit();
}

NewCultivarScreen::~NewCultivarScreen() = default;

ScreenFactory NewCultivarScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<NewCultivarScreen>(context, NewCultivarContract::Args::fromMap(args), parent);
    };
}

// accept() ends here as well, so the chosen place is reported and the positions saved whether or
// not a cultivar was made. A box with nothing selected has index -1, which becomes row 0 and is
// reported as 0. The results are set before the base class finishes the dialog.
void NewCultivarScreen::done(int result)
{
    Session& s = session();
    const int grRow = gr_->currentIndex() + 1;
    const int areaRow = areas_->currentIndex() + 1;
    NewCultivarContract::Result chosen;
    chosen.grno = keyAt(s.gr, grRow).value_or(0);
    chosen.gnareacd = keyAt(area_, areaRow).value_or(0);
    setResults(chosen);
    saveCultivarPositions(s, grRow, areaRow);
    Screen::done(result);
}

// Returning true ends the handling of the event, so the box shows no menu of its own; other events
// go on to the base class.
bool NewCultivarScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == areas_ && e->type() == QEvent::ContextMenu) {
        areaNotes();
        return true;
    }
    return Screen::eventFilter(watched, e);
}

// Replaces area_ and the box contents together, which keeps their indexes in step. `first` comes
// back as the row to preselect, counted from 1, so a new gardener starts with that area chosen.
void NewCultivarScreen::fillAreas(qint64 grno)
{
    int first = 1;
    area_ = plantdata::gardenerAreas(session(), grno, QStringLiteral("None"), &first);
    areas_->clear();
    for (const PickRow& r : area_)
        areas_->addItem(r.text);
    areas_->setCurrentIndex(first - 1);
}

// A row without a gardener record loads the list for number 0, so no areas of the former gardener
// remain on offer.
void NewCultivarScreen::gardenerChosen(int row)
{
    Session& s = session();
    const std::optional<qint64> grno = recordAt(s, s.gr, row);
    if (!grno) {
        fillAreas(0);
        return;
    }
    fillAreas(*grno);
}

// Passes each edit through cultivarTyping and puts the result back in the box. typing_ keeps the
// method from running inside itself while it changes the text.
void NewCultivarScreen::nameTyped()
{
    if (typing_)
        return;
    typing_ = true;
    int cursor = name_->cursorPosition();
    const QString text = cultivarTyping(name_->text(), cursor);
    // setText moves the cursor to the end, so its position is put back for someone typing in the
    // middle of a name. Unchanged text is left alone, which also keeps the undo history of the
    // box.
    if (text != name_->text()) {
        name_->setText(text);
        name_->setCursorPosition(cursor);
    }
    typing_ = false;
}

void NewCultivarScreen::areaNotes()
{
    Session& s = session();
    const int grRow = gr_->currentIndex() + 1;
    const int areaRow = areas_->currentIndex() + 1;
    // Notes need a real gardener row and area row; an empty box or a row that stands for no record
    // does nothing. The upper bound is tested before area_ is indexed.
    if (grRow < 1 || areaRow < 1 || areaRow > area_.size() || s.isNoRecord(area_[areaRow - 1].key))
        return;
    const auto notes = gardens::areaNotesOf(s, prompter(), s.gr, grRow, area_, areaRow);
    if (!notes)
        return;
    const auto r =
        openChild<NotesEditorContract>(QStringLiteral("XXXX"), {QStringLiteral("G_AREA_NOTES"), notes->grname,
                                                                notes->datamode, notes->info});
    if (r.quitting)
        return;
    // Saved only when the editor reports an accepted change, and under the gardener and area
    // numbers that came with the notes, not under the current box rows.
    if (r.acceptchg)
        gardens::saveAreaNotes(s, prompter(), notes->grno, notes->gnareacd, r.info);
}

// Tests run in the order read-only, date, name, gardener, area, and the first failure ends the
// attempt with the screen still open. Nothing is handed to makeNewCultivar until all have passed.
void NewCultivarScreen::addAndOverwrite()
{
    Session& s = session();
    const int grRow = gr_->currentIndex() + 1;
    const int areaRow = areas_->currentIndex() + 1;
    if (refuseReadOnly(s, prompter()))
        return;
    if (!date_->check(prompter()))
        return;
    // Tested against the source plant's record, because a name counts as taken within the genus.
    // An empty name and a taken one get different messages, and both return the focus to the name.
    const CultivarResult check = checkCultivarName(s.data(), args_.plantRecno, name_->text());
    if (check.refused == CultivarResult::EmptyName) {
        prompter().message(QStringLiteral("Enter a Name for this New Cultivar"), QStringLiteral("WARNING"),
                           Icon::Exclamation);
        name_->setFocus();
        return;
    }
    if (check.refused == CultivarResult::NameTaken) {
        prompter().message(
            QStringLiteral("A cultivar of this name already exists in the Genus: %1\n\nChoose another "
                           "name for this NEW cultivar")
                .arg(check.genus),
            QStringLiteral("Warning"), Icon::Question);
        name_->setFocus();
        return;
    }
    auto refuse = [this](const QString& text, QWidget* focus) {
        prompter().message(text, QStringLiteral("WARNING"), Icon::Exclamation);
        focus->setFocus();
    };
    if (grRow < 1)
        return refuse(QStringLiteral("Gardener is Invalid\n\nMake a selection and try again"), gr_);
    if (grRow > s.gr.size())
        return refuse(QStringLiteral("Select a Gardener"), gr_);
    const std::optional<qint64> grno = recordAt(s, s.gr, grRow);
    if (!grno)
        return refuse(QStringLiteral("Cannot add\n\nGardener not defined"), gr_);
    if (areaRow < 1)
        return refuse(QStringLiteral("Garden Area is Invalid\n\nMake a selection and try again"), areas_);
    // Together with the test for row 0 above, this keeps the index into area_ on the next line in
    // range.
    if (areaRow > area_.size())
        return refuse(QStringLiteral("Select a Garden Area"), areas_);
    const PickRow& area = area_[areaRow - 1];
    if (s.isNoRecord(area.key))
        return refuse(QStringLiteral("Cannot add\n\nGarden area is not defined"), areas_);
    if (isHeading(area))
        return refuse(
            QStringLiteral("Cannot add plants to a Garden DIVISION\n\nSelect a Garden AREA and try again"),
            areas_);
    // The place comes from the boxes and may differ from the one in args_; plant and specimen are
    // still the records the screen was opened with.
    NewCultivar c;
    c.plantRecno = args_.plantRecno;
    c.specimenRecno = args_.specimenRecno;
    c.name = name_->text();
    c.grno = *grno;
    c.gnareacd = area.key.toLongLong();
    c.eventDate = date_->date();
    c.plainName = plainName_;
    c.dateFormat = s.datefmt;
    const CultivarResult r = makeNewCultivar(s, c);
    // The name can be refused here even though the earlier check passed, so the message is
    // repeated with the genus from this result, and the user can try another name.
    if (r.refused == CultivarResult::NameTaken) {
        prompter().message(
            QStringLiteral("A cultivar of this name already exists in the Genus: %1\n\nChoose another "
                           "name for this NEW cultivar")
                .arg(r.genus),
            QStringLiteral("Warning"), Icon::Question);
        return;
    }
    // A refusal other than a taken name is reported as a specimen that is gone. The screen stays
    // open, and accept() is reached only after success.
    if (r.refused != CultivarResult::None) {
        prompter().warn(QStringLiteral("This specimen is no longer in the database"));
        return;
    }
    accept();
}

} // namespace mb::specimens
