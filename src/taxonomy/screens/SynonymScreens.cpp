/*
 * Runs the two screens for a plant's synonym links: one lists and edits the links, the other
 * builds a synonym that exists only as a name. The first reads the stored links into a state
 * object, sets its controls from that, and reads again after a change, so the table and not the
 * check boxes decides what is shown. Ticking a box writes nothing; it only brings out the button
 * that can make the matching link. The name screen shares one popup list among its four search
 * boxes, so the box last typed in and the current hits must stay in step with the list. It writes
 * the link itself and reports back only that one was added, upon which the first screen reads
 * again.
 */
#include "taxonomy/screens/SynonymScreens.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/PopupList.h"
#include "frame/screens/ShortcutMenu.h"
#include "plantadd/screens/PlantFinderContract.h"
#include "plantdata/CurrentPlant.h"
#include "platform/links/Links.h"
#include "platform/prompter/Prompter.h"
#include "taxonomy/RenameSave.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace mb::taxonomy {

namespace {

const QString kHelp = QStringLiteral("Help");

// The finder starts on the genus of the plant whose synonyms are shown,
// whatever plant is in hand.
PlantFinderContract::Args finderOnGenusOf(const db::Database& db, qint64 plantno)
{
    // A plant number without a record gives an empty genus rather than stopping the search.
    const auto plant = plantdata::plantRecord(db, plantno);
    PlantFinderContract::Args a{QStringLiteral("S"),
                                plant ? plant->value(QStringLiteral("genus")).toString() : QString()};
    // A species added on the way takes this plant's sizes, not the plant in hand's.
    a.sizesPlantno = plantno;
    return a;
}

} // namespace

// ---------------------------------------------------------------- ZK604S25

SynonymsScreen::SynonymsScreen(ScreenContext& context, const SynonymsContract::Args& args, ShortcutMenu* menu,
                               LinkOpener* links, QWidget* parent)
    : Screen(context, kName, parent), prefs_(plantdata::NamePreferences::from(context.session)),
      types_(plantdata::SubspeciesTypes::load(context.session.data())), menu_(menu), links_(links)
{
    setWindowTitle(kCaption);
    Session& s = session();
    s.objThisform = this;
    // Without a menu from the caller the screen makes its own. ownMenu_ holds that one for the
    // life of the screen, while menu_ is a plain pointer in both cases, so a menu handed in must
    // outlive the screen.
    if (!menu_) {
        ownMenu_ = std::make_unique<PopupShortcutMenu>(this);
        menu_ = ownMenu_.get();
    }
    plantno_ = args.plantno;

    // The heading uses every part of the name except the colour, under the same preferences and
    // subspecies types that fill() uses for the lines of the list.
    plantdata::NameSwitches sw = plantdata::NameSwitches::all();
    sw.colour = false;
    auto* name = new QLineEdit(plantdata::getPlname(s.data(), plantno_, sw, prefs_, types_).trimmed(), this);
    name->setObjectName(QStringLiteral("plName"));
    name->setReadOnly(true);
    has_ = new QCheckBox(QStringLiteral("Has a Synonym"), this);
    has_->setObjectName(QStringLiteral("chkHasSyn"));
    is_ = new QCheckBox(QStringLiteral("Is a Synonym"), this);
    is_->setObjectName(QStringLiteral("chkIsSyn"));
    neither_ = new QCheckBox(QStringLiteral("Is neither "), this);
    neither_->setObjectName(QStringLiteral("chkNeither"));
    accepted_ = new QLabel(QStringLiteral("IS an Accepted name "), this);
    accepted_->setObjectName(QStringLiteral("lblAccepted"));
    listLabel_ = new QLabel(this);
    listLabel_->setObjectName(QStringLiteral("lblList"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("SYNSx"));
    addSyn_ = pushButton(this, QStringLiteral("cmdAddSyn"), QStringLiteral("Add a Synonym"));
    addAcc_ = pushButton(this, QStringLiteral("cmdAddAcc"), QStringLiteral("Add accepted name"));
    remSyn_ = pushButton(this, QStringLiteral("cmdRemSyn"), QStringLiteral("Remove Synonym"));
    remAcc_ = pushButton(this, QStringLiteral("cmdRemAcc"), QStringLiteral("Remove Accepted name"));
    hint_ = new QLabel(
        QStringLiteral("When you click this button:\n1. If the Synonym exists in your database, use the "
                       "Find option\n2. If the synonym does NOT exist in your database\n - AND -\n"
                       "you do not wish to add the synonym to your database, then use the Type option"),
        this);
    hint_->setObjectName(QStringLiteral("hintbox"));
    hint_->hide();
    auto* help = new QTextBrowser(this);
    help->setObjectName(QStringLiteral("helpbox"));
    help->setReadOnly(false);
    // With link opening off, the browser keeps showing this text and only signals the click; the
    // handler below then does the opening.
    help->setOpenLinks(false);
    help->setHtml(
        QStringLiteral("Useful resources for Synonyms:-<br><a href=\"%1\">%1</a>").arg(kReferenceSite));
    connect(help, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // The desktop opener is the fallback when no opener was handed over. It lives only for
        // this call, so nothing may keep a reference to it.
        DesktopLinkOpener desktop;
        LinkOpener& l = links_ ? *links_ : static_cast<LinkOpener&>(desktop);
        const mb::LinkResult r = openLink(l, url);
        // A link that fails to open without an error text is passed over silently.
        if (!r.opened && !r.error.isEmpty())
            prompter().message(r.error, QStringLiteral("Warning"), Icon::Exclamation);
    });
    auto* ok = pushButton(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    // The result goes in before accept(), so that it is in place when the screen closes. goon is
    // set to true only on this path.
    connect(ok, &QPushButton::clicked, this, [this] {
        SynonymsContract::Result r;
        r.goon = true;
        setResults(r);
        accept();
    });
    wireCloseButton(close);
    // These use clicked and not toggled: clicked comes only from the user's action, so the
    // setChecked() calls in setviz() and in the handlers themselves do not set off the handlers
    // again.
    connect(has_, &QCheckBox::clicked, this, &SynonymsScreen::hasClicked);
    connect(is_, &QCheckBox::clicked, this, &SynonymsScreen::isClicked);
    connect(neither_, &QCheckBox::clicked, this, &SynonymsScreen::neitherClicked);
    connect(addSyn_, &QPushButton::clicked, this, &SynonymsScreen::addSynonym);
    connect(addAcc_, &QPushButton::clicked, this, &SynonymsScreen::addAcceptedName);
    connect(remSyn_, &QPushButton::clicked, this, [this] { removeLink(true); });
    connect(remAcc_, &QPushButton::clicked, this, [this] { removeLink(false); });
    // eventFilter() needs this to see the mouse enter and leave the button, which shows and hides
    // the hint.
    addSyn_->installEventFilter(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("This plant:"), this));
    top->addWidget(name, 1);
    top->addWidget(flag());
    auto* boxes = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(has_), static_cast<QWidget*>(is_),
                       static_cast<QWidget*>(neither_), static_cast<QWidget*>(accepted_)})
        boxes->addWidget(w);
    auto* adds = new QHBoxLayout;
    for (QPushButton* b : {addSyn_, addAcc_, remSyn_, remAcc_})
        adds->addWidget(b);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(ok);
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(boxes);
    layout->addWidget(listLabel_);
    layout->addWidget(list_, 1);
    layout->addLayout(adds);
    layout->addWidget(hint_);
    layout->addWidget(help);
    layout->addLayout(bottom);
    resize(640, 520);

    // fill() must come first, since it loads the state_ tested next. For an incomplete definition
    // the lines below then override what setviz() has just set: "Is a Synonym" is ticked and the
    // Add accepted name button, which setviz() leaves disabled or hidden, is made usable.
    fill();
    if (state_.incomplete) {
        is_->setChecked(true);
        has_->setChecked(false);
        neither_->setChecked(false);
        addAcc_->show();
        addAcc_->setEnabled(true);
        info(QStringLiteral("Click the Add Accepted Name button\n\nDefinition is incomplete"));
    }
    finishInit();
}

// Defined here and not in the header because ownMenu_ is a unique_ptr to a class the header only
// forward-declares; destroying it needs the full type.
SynonymsScreen::~SynonymsScreen() = default;

ScreenFactory SynonymsScreen::factory(ShortcutMenu* menu, LinkOpener* links)
{
    // The menu and link opener are captured as plain pointers, so both must outlive the factory
    // and every screen it makes.
    return [menu, links](ScreenContext& context, const QVariantMap& args,
                         QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<SynonymsScreen>(context, SynonymsContract::Args::fromMap(args), menu, links,
                                                parent);
    };
}

void SynonymsScreen::info(const QString& text, const QString& title)
{
    prompter().message(text, title, Icon::Information);
}

// Replaces state_ and redraws in one step. Callers that have changed a link come through here,
// which keeps the rows of list_ matched to state_.lines.
void SynonymsScreen::fill()
{
    state_ = synonymState(session().data(), plantno_, SynonymNaming{prefs_, types_});
    setviz();
}

// Puts the controls back to the stored state and drops any tick the user has made since. The click
// handlers rely on this to undo a tick that is refused, so it must not read the check boxes.
void SynonymsScreen::setviz()
{
    using Kind = SynonymState::Kind;
    const Kind k = state_.kind;
    has_->setChecked(k == Kind::HasSynonyms);
    is_->setChecked(k == Kind::IsSynonym);
    neither_->setChecked(k == Kind::Neither);
    accepted_->setVisible(k == Kind::HasSynonyms);
    listLabel_->setVisible(k != Kind::Neither);
    listLabel_->setText(k == Kind::HasSynonyms ? QStringLiteral("Synonyms for this plant")
                                               : QStringLiteral("Accepted name for this plant"));
    list_->clear();
    // One item is added for each line, in the same order, so a list row can be used directly as an
    // index into state_.lines, as removeLink() does.
    for (const SynonymLine& l : state_.lines)
        list_->addItem(l.text);
    // Selects the first line so that Remove works without a click; on an empty list the current
    // row stays at -1.
    list_->setCurrentRow(0);
    list_->setVisible(k != Kind::Neither);
    if (k == Kind::Neither) {
        addSyn_->hide();
        addAcc_->hide();
    } else {
        // Only the enabled state is set here, not the visibility. Coming from Neither, both
        // buttons were hidden; ticking "Has a Synonym" showed addSyn_, and once the link is made
        // it stays visible and enabled while addAcc_ stays hidden.
        addSyn_->setEnabled(k == Kind::HasSynonyms);
        addAcc_->setEnabled(false);
    }
    remSyn_->setVisible(k == Kind::HasSynonyms);
    remAcc_->setVisible(k == Kind::IsSynonym);
}

// The box has already changed when this runs, and `ticked` is its new value. Example: with stored
// state Neither, a tick clears the other two boxes and shows Add a Synonym; clicking again brings
// `ticked` false, no message appears, and setviz() ticks Neither and hides the button again.
void SynonymsScreen::hasClicked(bool ticked)
{
    using Kind = SynonymState::Kind;
    if (!ticked) {
        if (state_.kind == Kind::HasSynonyms)
            info(QStringLiteral(
                "Not permitted\n\nClick the Remove Synonym button\nWhen Synonyms are removed, this "
                "checkbox will be un-checked automatically"));
        setviz();
    } else if (state_.kind == Kind::IsSynonym) {
        setviz();
        info(QStringLiteral(
            "Not permitted\n\nClick the Remove Accepted Name button\nWhen Accepted Name is removed, "
            "this checkbox can be checked"));
    } else {
        is_->setChecked(false);
        neither_->setChecked(false);
        addAcc_->hide();
        addSyn_->show();
        addSyn_->setEnabled(true);
    }
}

// The mirror of hasClicked(), for the accepted name. A plant with synonyms of its own cannot be
// ticked as a synonym until those links are removed, so the tick is explained and taken back.
void SynonymsScreen::isClicked(bool ticked)
{
    using Kind = SynonymState::Kind;
    if (!ticked) {
        if (state_.kind == Kind::IsSynonym)
            info(QStringLiteral(
                "Not permitted\n\nClick the Remove Accepted Name button\nWhen Accepted Name is "
                "removed, this checkbox will be automatically un-checked"));
        // Runs for a refused untick and for a mere change of mind alike, since in both cases the
        // stored state is what should show.
        setviz();
    } else if (state_.kind == Kind::HasSynonyms) {
        info(QStringLiteral(
            "Not permitted\n\nClick the Remove Synonym button\nWhen Synonyms are removed, this "
            "checkbox can be checked"));
        setviz();
    } else {
        has_->setChecked(false);
        neither_->setChecked(false);
        addAcc_->show();
        addAcc_->setEnabled(true);
        addSyn_->hide();
    }
}

// This box cannot be cleared by itself: with no links stored, setviz() ticks it again, and the way
// out is to tick one of the other two. With links stored the tick is refused, because only
// removing the links makes the plant neither.
void SynonymsScreen::neitherClicked(bool ticked)
{
    using Kind = SynonymState::Kind;
    if (!ticked) {
        setviz();
    } else if (state_.kind == Kind::HasSynonyms) {
        info(QStringLiteral(
            "Click the Remove Synonym button\n\nWhen Synonyms are removed, this checkbox will be "
            "checked automatically"));
        setviz();
    } else if (state_.kind == Kind::IsSynonym) {
        info(QStringLiteral(
            "Click the Remove Accepted Name button\n\nWhen Accepted Name is removed, this checkbox "
            "will be checked automatically"));
        setviz();
    } else {
        // Nothing is stored yet, so this only takes back a tick on one of the other boxes and the
        // add button it brought out.
        addSyn_->hide();
        addAcc_->hide();
        has_->setChecked(false);
        is_->setChecked(false);
    }
}

// Turns the outcome of a link attempt into a message. Outcomes not named here say nothing, so
// callers can pass each result through without testing for success first.
void SynonymsScreen::refused(LinkResult r)
{
    switch (r) {
    case LinkResult::ReadOnly:
        tellReadOnly(prompter());
        break;
    case LinkResult::SelfLink:
        prompter().message(QStringLiteral("A plant cannot be a synonym of itself"), QStringLiteral("Warning"),
                           Icon::Exclamation);
        break;
    case LinkResult::AlreadyLinked:
        prompter().message(QStringLiteral("These two plants are linked already"), QStringLiteral("Warning"),
                           Icon::Exclamation);
        break;
    default:
        break;
    }
}

void SynonymsScreen::addSynonym()
{
    // The hint shows while the mouse is over the button; it is put away here so that it does not
    // stay up behind the menu and the screens opened from it.
    hint_->hide();
    // The answers count the separator as a line: 1 is Find, 2 the separator and 3 Type a Synonym
    // name. Adding or moving an entry means changing the tests below.
    const int line = menu_->showMenu({QStringLiteral("Find in MY Database or Master Database"),
                                      kMenuSeparator, QStringLiteral("Type a Synonym name")});
    if (line == 1) {
        const PlantFinderContract::Result r =
            openPlain<PlantFinderContract>(finderOnGenusOf(session().data(), plantno_));
        // Only the last plant handed back is linked, even if the finder returns several. An empty
        // list or a number of 0 or less counts as no choice.
        if (!r.tempPlants.isEmpty() && r.tempPlants.last() > 0) {
            refused(addSynonymPlant(session().data(), plantno_, r.tempPlants.last()));
            fill();
        }
    } else if (line == 3) {
        // Checked before the name screen opens, so the user does not build a name for a plant that
        // can no longer take the link.
        if (!plantLive(session().data(), plantno_)) {
            prompter().message(QStringLiteral("Not found in PLANTS"), QStringLiteral("Warning"),
                               Icon::Question);
            return;
        }
        // The name screen has written the link by the time it returns, so all that is left here is
        // to read the table again.
        if (openPlain<SynonymNameContract>({plantno_}).added)
            fill();
    }
    quitsWithProgram();
}

void SynonymsScreen::addAcceptedName()
{
    const PlantFinderContract::Result r =
        openPlain<PlantFinderContract>(finderOnGenusOf(session().data(), plantno_));
    const qint64 accepted = r.tempPlants.isEmpty() ? 0 : r.tempPlants.last();
    if (accepted > 0) {
        // The namespace is spelled out because this method has the same name as the free function
        // and would otherwise hide it.
        refused(taxonomy::addAcceptedName(session().data(), plantno_, accepted));
        fill();
    }
    quitsWithProgram();
}

// `synonym` chooses the wording only. What gets removed is the link record of the selected line,
// in the same way for both buttons.
void SynonymsScreen::removeLink(bool synonym)
{
    const int row = list_->currentRow();
    // currentRow() is -1 when no line is selected, so this test also guards the indexing below.
    if (row < 0 || row >= state_.lines.size()) {
        info(synonym ? QStringLiteral("Click on a line and try again")
                     : QStringLiteral("click on a line and try again"),
             kHelp);
        return;
    }
    // A line with recno 0 has no link record that could be removed.
    if (state_.lines[row].recno == 0) {
        info(QStringLiteral("Cannot Remove the selected line. Try again"), kHelp);
        return;
    }
    // Tested before the question, so that nobody is asked to confirm a removal that cannot be
    // made.
    if (session().data().isReadOnly()) {
        refused(LinkResult::ReadOnly);
        return;
    }
    if (prompter().ask(synonym ? QStringLiteral("Remove the selected Synonym ?")
                               : QStringLiteral("Remove this Accepted Name?"),
                       QStringLiteral("Confirmation required"), Icon::Question, Buttons::YesNo,
                       Answer::No) != Answer::Yes)
        return;
    removeSynonymLink(session().data(), state_.lines[row].recno);
    fill();
}

// Only watches: each event still goes on to Screen, so the button keeps its normal behaviour.
bool SynonymsScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == addSyn_) {
        if (e->type() == QEvent::Enter)
            hint_->show();
        else if (e->type() == QEvent::Leave)
            hint_->hide();
    }
    return Screen::eventFilter(watched, e);
}

// ---------------------------------------------------------------- ZK604S26

SynonymNameScreen::SynonymNameScreen(ScreenContext& context, const SynonymNameContract::Args& args,
                                     QWidget* parent)
    : Screen(context, kName, parent)
{
    setWindowTitle(kCaption);
    Session& s = session();
    plantno_ = args.plantno;
    // Settled once at opening and used by both showList() and pick(), so that a record number
    // found in one schema is not looked up in another.
    schema_ = s.puMasterOpen ? QStringLiteral("master") : QString();

    auto makeBox = [this](const char* name, int width) {
        QLineEdit* b = entryBox(this, QString::fromLatin1(name));
        b->setMaxLength(width);
        return b;
    };
    name_ = makeBox("PLname", 133);
    // The name starts with the genus of the accepted plant, and the picks then build on that text.
    name_->setText(plantGenus(s.data(), plantno_));
    genus_ = makeBox("Genus", 30);
    bindToField(genus_, QStringLiteral("gendata"), QStringLiteral("genus"));
    species_ = makeBox("Species", 30);
    bindToField(species_, QStringLiteral("specdata"), QStringLiteral("species"));
    subspecies_ = makeBox("subSpecies", 40);
    cultivar_ = makeBox("Cultivar", 40);
    markG_ = makeBox("cHybridG", 1);
    markG_->setReadOnly(true);
    markG_->hide();
    markSP_ = makeBox("cHybridSP", 1);
    markSP_->setReadOnly(true);
    markSP_->hide();
    arx_ = new QListWidget(this);
    arx_->setObjectName(QStringLiteral("arx"));
    arx_->hide();
    // Lets eventFilter() see the list lose focus, which is what hides it.
    arx_->installEventFilter(this);
    actAsPopup(*arx_);
    connect(arx_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { pick(arx_->row(item)); });
    // textEdited reports the user's typing only. typed() may rewrite the box with setText(), which
    // would call it again if this were textChanged.
    connect(genus_, &QLineEdit::textEdited, this, [this] { typed(genus_, NameSource::Genus); });
    connect(species_, &QLineEdit::textEdited, this, [this] { typed(species_, NameSource::Species); });
    connect(subspecies_, &QLineEdit::textEdited, this,
            [this] { typed(subspecies_, NameSource::Subspecies); });
    connect(cultivar_, &QLineEdit::textEdited, this, [this] { typed(cultivar_, NameSource::Cultivar); });

    auto* useIt = pushButton(this, QStringLiteral("cmdUse"), QStringLiteral("Use this name"));
    giveAccessKey(*useIt, QLatin1Char('U'));
    connect(useIt, &QPushButton::clicked, this, &SynonymNameScreen::use);
    done_ = pushButton(this, QStringLiteral("cmdDone"), QStringLiteral("Done"));
    giveAccessKey(*done_, QLatin1Char('D'));
    // Connected ahead of wireCloseButton() because Qt runs slots in the order they were connected:
    // leaving_ has to be true before closing starts, or mayClose() would ask about unsaved
    // changes.
    connect(done_, &QPushButton::clicked, this, [this] { leaving_ = true; });
    wireCloseButton(done_);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Synonym"), this), 0, 0);
    grid->addWidget(name_, 0, 1, 1, 2);
    grid->addWidget(flag(), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Click to use"), this), 1, 1);
    grid->addWidget(useIt, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Search Tools for adding a synonym"), this), 2, 0, 1, 3);
    // Rows 0 to 2 are taken above, so the four search boxes fill rows 3 to 6. Boxes without a mark
    // carry a null pointer, cast so that all four tuples have the same type.
    int row = 3;
    for (const auto& [label, box, mark] :
         {std::tuple{"Genus", genus_, markG_}, std::tuple{"Species", species_, markSP_},
          std::tuple{"SubSpecies", subspecies_, static_cast<QLineEdit*>(nullptr)},
          std::tuple{"Cultivar", cultivar_, static_cast<QLineEdit*>(nullptr)}}) {
        grid->addWidget(new QLabel(QString::fromLatin1(label), this), row, 0);
        grid->addWidget(box, row, 1);
        if (mark)
            grid->addWidget(mark, row, 2);
        ++row;
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(done_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch(1);
    layout->addLayout(buttons);
    resize(620, 420);
    finishInit();
}

ScreenFactory SynonymNameScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<SynonymNameScreen>(context, SynonymNameContract::Args::fromMap(args), parent);
    };
}

void SynonymNameScreen::typed(QLineEdit* box, NameSource source)
{
    const QString before = box->text();
    const SearchTyping t = tidySearchBox(source, before, box->cursorPosition());
    // The popup list serves all four boxes, so pick() needs to know which one its hits belong to.
    source_ = source;
    // setText() moves the cursor to the end, so the tidied position is put back; otherwise typing
    // in the middle of a word would jump. Text that needed no tidying is left alone.
    if (t.text != before) {
        box->setText(t.text);
        box->setCursorPosition(t.cursor);
    }
    // Only genus and species have a mark box. For the other two this is null, which also leaves
    // out the pick by blank below.
    QLineEdit* mark = source == NameSource::Genus     ? markG_
                      : source == NameSource::Species ? markSP_
                                                      : nullptr;
    if (mark) {
        // Emptying the box drops its mark. Text that yields no mark leaves an earlier one showing,
        // so the mark lasts while the user types on.
        if (t.text.isEmpty()) {
            mark->clear();
            mark->hide();
        } else if (!t.mark.isEmpty()) {
            mark->setText(t.mark);
            mark->show();
        }
        // A blank typed after the letters takes the first line of the list.
        if (t.cursor > 0 && t.text.at(t.cursor - 1) == QLatin1Char(' ') && arx_->isVisible()) {
            // For "Rosa " with the cursor at 5, character 4 is the blank, so row 0 is taken. The
            // hits are still those of the keystroke before, and returning here keeps showList()
            // from opening the list again.
            pick(0);
            return;
        }
    }
    showList(box, source);
}

void SynonymNameScreen::showList(QLineEdit* box, NameSource source)
{
    // hits_ and the rows of arx_ are always filled together, since pick() uses the clicked row as
    // an index into hits_. With no hits the list is just hidden, without a closing line.
    hits_ = synonymNameHits(session().data(), source, box->text(), schema_);
    if (hits_.isEmpty()) {
        arx_->hide();
        return;
    }
    arx_->clear();
    for (const NameHit& h : hits_)
        arx_->addItem(h.name.trimmed());
    // The closing line gets an entry of its own with recno 0, by which pick() knows it. With three
    // hits, rows 0 to 2 are names and row 3 closes the list.
    hits_.append(NameHit{QString(), 0});
    arx_->addItem(source == NameSource::Subspecies ? QStringLiteral(" (Click to close this window)")
                                                   : QStringLiteral("   ( Click to close this window )"));
    dropListUnder(*arx_, *box, 170);
}

// Takes a row from a click or from a blank typed in the genus or species box. The list is hidden
// first, whatever the row turns out to be.
void SynonymNameScreen::pick(int row)
{
    arx_->hide();
    if (row < 0 || row >= hits_.size() || hits_[row].recno == 0)
        return; // the close line
    // The present text goes in along with the pick, so each choice builds on the earlier ones and
    // on anything typed into the name by hand. The search box itself is left as it was.
    name_->setText(nameAfterPick(session().data(), source_, hits_[row].recno, name_->text(), schema_));
}

void SynonymNameScreen::use()
{
    // Trimming serves the blank test only; the name is handed on exactly as it stands in the box.
    const QString name = name_->text();
    if (name.trimmed().isEmpty()) {
        prompter().message(QStringLiteral("Synonym name cannot be blank"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    // On a read-only refusal the screen stays open with the name intact, and no result is set.
    if (addTypedSynonym(session().data(), plantno_, name) == LinkResult::ReadOnly) {
        tellReadOnly(prompter());
        return;
    }
    SynonymNameContract::Result r;
    r.added = true;
    setResults(r);
    // Set before accept(), so that closing after a saved name does not bring up the question about
    // unsaved changes.
    leaving_ = true;
    accept();
}

// Both ways of closing, closeEvent() and reject(), ask here. The question comes even if nothing
// was typed, and its default answer is No, which keeps the screen.
bool SynonymNameScreen::mayClose()
{
    if (leaving_)
        return true;
    if (prompter().ask(
            QStringLiteral("Your changes have not been saved\n\nDo you wish to continue (changes will not "
                           "be saved)"),
            QStringLiteral("Warning"), Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes)
        return true;
    cancelQuitChain();
    return false;
}

void SynonymNameScreen::closeEvent(QCloseEvent* e)
{
    if (!mayClose()) {
        e->ignore();
        return;
    }
    // Set before the base class runs, because a dialog's close event goes on to call reject(), and
    // that would ask the same question a second time.
    leaving_ = true;
    Screen::closeEvent(e);
}

// Escape in a dialog ends up here without a close event, so this path needs the question as well.
void SynonymNameScreen::reject()
{
    if (!mayClose())
        return;
    leaving_ = true;
    Screen::reject();
}

bool SynonymNameScreen::eventFilter(QObject* watched, QEvent* e)
{
    // Done's right-click and wheel close at once, as its click does.
    if (watched == done_ &&
        (e->type() == QEvent::Wheel || (e->type() == QEvent::MouseButtonPress &&
                                        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton)))
        leaving_ = true;
    if (watched == arx_ && e->type() == QEvent::FocusOut)
        arx_->hide();
    // The list takes the focus when the mouse enters it; without the focus it would get no
    // FocusOut, and the test above could not hide it when the user moves elsewhere.
    if (watched == arx_ && e->type() == QEvent::Enter)
        arx_->setFocus();
    return Screen::eventFilter(watched, e);
}

} // namespace mb::taxonomy
