/*
 * Turns what is typed in a search box into rows of the window's one match list, and the row picked
 * there into a listing on the Plants page. Each box carries its match mode as a property; lookup
 * hands that mode to the list along with the rows, and the list's picked signal brings it back to
 * pick, which chooses the handler by it. The handlers read the picked record by its recno, bring
 * the Plants page forward and fill the shared window state before they ask the window to show the
 * result. Search Within bypasses the match list and goes straight to the window.
 */
#include "mainwindow/screens/SearchPage.h"

#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/Screen.h"
#include "mainwindow/ListPreferences.h"
#include "mainwindow/PlantsList.h"
#include "mainwindow/screens/WindowHost.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStringBuilder>
#include <QTimer>
#include <QVBoxLayout>

namespace mb {

namespace {

// Dynamic property that ties a box to its mode: addBox writes it, modeOf reads it back.
constexpr char kModeProperty[] = "matchMode";

} // namespace

SearchPage::SearchPage(WindowHost& host, QWidget* parent)
    : QWidget(parent), host_(host), screen_(host.hostScreen())
{
    auto* top = new QVBoxLayout(this);
    top->addWidget(headingLabel(this, QStringLiteral("Search for plants")));
    auto* grid = new QGridLayout;
    top->addLayout(grid);
    int row = 0;
    // Puts a box with its label on the next grid row. `row` is captured by reference, so the order
    // of the calls is the order on the page.
    auto place = [&](QLineEdit* box, const QString& label) {
        auto* l = new QLabel(label, this);
        l->setBuddy(box);
        grid->addWidget(l, row, 0);
        grid->addWidget(box, row, 1);
        ++row;
    };
    genus_ = addBox("Abrname", QStringLiteral("Genus"), kMatchSearchGenus);
    place(genus_, QStringLiteral("Genus"));
    species_ = addBox("TS", QStringLiteral("Species"), kMatchSearchSpecies);
    place(species_, QStringLiteral("Species"));
    cultivar_ = addBox("TC", QStringLiteral("Cultivar"), kMatchSearchCultivar);
    place(cultivar_, QStringLiteral("Cultivar"));
    common_ = addBox("COMN", QStringLiteral("Common"), kMatchSearchCommon);
    place(common_, QStringLiteral("Common"));
    plantno_ = addBox("PlantNum", QStringLiteral("Plantno"), kMatchSearchPlantno);
    // The pattern takes zero to seven digits, so emptying the box is an accepted edit and any
    // number typed fits the qint64 that lookup converts it to.
    plantno_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,7}")), plantno_));
    place(plantno_, QStringLiteral("Plantno"));
    accession_ = addBox("Accession", QStringLiteral("Specimen Accession No. "), kMatchSearchAccession);
    place(accession_, QStringLiteral("Specimen Accession No. "));

    top->addWidget(headingLabel(this, QStringLiteral("Search Within")));
    within_ = new QLineEdit(this);
    within_->setObjectName(QStringLiteral("WithinTxt"));
    auto* og2 = new QGroupBox(this);
    og2->setObjectName(QStringLiteral("OG2"));
    auto* og2Layout = new QHBoxLayout(og2);
    scope_ = new QButtonGroup(og2);
    const QString scopes[] = {QStringLiteral("Database"), QStringLiteral("Genus")};
    // The button ids are i + 1, so "Database" is Option1 with id 1 and "Genus" is Option2 with id
    // 2; searchWithin tests for that 2.
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(scopes[i], og2);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        scope_->addButton(option, i + 1);
        og2Layout->addWidget(option);
    }
    // With one option checked from the start, checkedId() gives 1 or 2, not the -1 of a group
    // without a choice.
    scope_->button(1)->setChecked(true);
    auto* go = new QPushButton(QStringLiteral("Go"), this);
    go->setObjectName(QStringLiteral("cmdGoWithin"));
    // Keeps Enter in a text box from pressing Go when the page stands inside a dialog.
    go->setAutoDefault(false);
    connect(go, &QPushButton::clicked, this, guarded([this] { searchWithin(); }));
    auto* withinRow = new QHBoxLayout;
    withinRow->addWidget(within_, 1);
    withinRow->addWidget(og2);
    withinRow->addWidget(go);
    top->addLayout(withinRow);
    top->addStretch(1);

    // The list is shared by the window's pages, so picks made in another page's mode arrive here
    // too; pick() drops them.
    connect(&matchList(), &MatchList::picked, this,
            guarded([this](const QString& mode, int r) { pick(mode, r); }));
}

QLineEdit* SearchPage::addBox(const char* name, const QString& label, const char* mode)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(label.trimmed());
    box->setProperty(kModeProperty, QString::fromLatin1(mode));
    box->installEventFilter(this);
    // textEdited comes from the user's typing only, so the clear() calls in pick() start no new
    // look-up.
    connect(box, &QLineEdit::textEdited, this, guarded([this, box](const QString&) { lookup(box); }));
    return box;
}

QString SearchPage::modeOf(const QLineEdit* box) const
{
    return box->property(kModeProperty).toString();
}

MatchList& SearchPage::matchList() const
{
    return host_.matchList();
}

// Ends in one of three ways: a blank typed after a name picks the first row, a long enough key in
// a box with many matches gets a feed, and the rest is looked up at once and shown, or the list
// hidden when nothing is found.
void SearchPage::lookup(QLineEdit* box)
{
    Session& s = screen_.session();
    MatchList& list = matchList();
    const QString mode = modeOf(box);
    host_.state().setCtrlInUse(mode);

    // A blank typed after a name picks the first match, in the boxes of whole words.
    if (box == genus_ || box == species_ || box == common_) {
        // Only the text left of the cursor counts: "Rosa " with the cursor at its end picks row 0,
        // while a lone blank does not. The list must be visible and in this box's mode, since its
        // rows may belong to another box.
        const QString upto = box->text().left(box->cursorPosition());
        if (!upto.isEmpty() && upto.endsWith(QLatin1Char(' ')) && !upto.trimmed().isEmpty() &&
            list.isVisible() && list.mode() == mode && !list.rows().isEmpty()) {
            list.pick(0);
            return;
        }
    }

    const QString key = matchKey(box->text());
    // A key shorter than kMatchMinLength falls through with no rows, so the list is emptied and
    // hidden below.
    if ((box == species_ || box == cultivar_ || box == common_ || box == accession_) &&
        key.size() >= kMatchMinLength) {
        // Species, cultivars, common names and accessions are many: the first
        // page now, the rest while the window is idle.
        std::unique_ptr<MatchFeed> feed;
        if (box == species_)
            feed = std::make_unique<SpeciesMatches>(s.data(), key, MatchSource::Mine);
        else if (box == cultivar_)
            feed = std::make_unique<CultivarMatches>(s.data(), key, MatchSource::Mine, s.hasSSPindx);
        else if (box == common_)
            feed = std::make_unique<CommonNameMatches>(s.data(), key);
        else
            feed = std::make_unique<mainwindow::AccessionMatches>(s, key);
        // The list takes over the feed, which is null here after the move; whether anything
        // matched is therefore asked of the list's rows.
        list.setFeed(mode, std::move(feed));
        if (!list.rows().isEmpty())
            list.showAt(box, false, 300);
        return;
    }
    MatchRows rows;
    if (box == plantno_) {
        bool ok = false;
        // Plant numbers have no minimum length, so "7" is looked up. An empty box fails the
        // conversion, leaves the rows empty and hides the list.
        const qint64 number = key.toLongLong(&ok);
        if (ok)
            rows = mainwindow::lookupPlantNumber(s, number);
    } else if (key.size() >= kMatchMinLength) {
        const db::Database& db = s.data();
        if (box == genus_)
            rows = mainwindow::lookupGenera(db, key);
    }
    // Taken before the rows are moved into the list, as their content cannot be relied on
    // afterwards.
    const bool found = !rows.isEmpty();
    list.setRows(mode, std::move(rows));
    if (found)
        list.showAt(box, false, box == genus_ ? 150 : 300);
    else
        list.hide();
}

// Only watches: the event goes on to the base class, so the box still handles it itself.
bool SearchPage::eventFilter(QObject* watched, QEvent* e)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // When the mouse leaves a box while matches are showing, the list gets the keyboard.
    if (box && e->type() == QEvent::Leave) {
        MatchList& list = matchList();
        if (list.isVisible())
            list.setFocus(Qt::MouseFocusReason);
    } else if (box == genus_ && e->type() == QEvent::FocusIn) {
        // Runs after the current event is done; selecting at once would be undone by the mouse
        // press that gave the focus. With the box as context, nothing runs if it is destroyed
        // first.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    return QWidget::eventFilter(watched, e);
}

// The modes are this page's six; the box is cleared before its handler runs. Plant number,
// accession and cultivar picks share one handler and listing code, while a common name has its own
// code.
void SearchPage::pick(const QString& mode, int row)
{
    MatchList& list = matchList();
    if (row < 0 || row >= list.rows().size())
        return;
    // Copied out first, so the handlers need nothing more from the list's rows.
    const qint64 recno = list.rows().at(row).recno;
    if (mode == QLatin1String(kMatchSearchGenus)) {
        genus_->clear();
        pickGenus(recno);
    } else if (mode == QLatin1String(kMatchSearchSpecies)) {
        species_->clear();
        pickSpecies(recno);
    } else if (mode == QLatin1String(kMatchSearchCultivar)) {
        cultivar_->clear();
        pickPlant(recno, QLatin1String(mainwindow::kShowCultivar));
    } else if (mode == QLatin1String(kMatchSearchPlantno)) {
        plantno_->clear();
        pickPlant(recno, QLatin1String(mainwindow::kShowCultivar));
    } else if (mode == QLatin1String(kMatchSearchAccession)) {
        accession_->clear();
        pickPlant(recno, QLatin1String(mainwindow::kShowCultivar));
    } else if (mode == QLatin1String(kMatchSearchCommon)) {
        common_->clear();
        pickPlant(recno, QLatin1String(mainwindow::kShowCommon));
    } else {
        return; // another page's mode
    }
    // Reached even when the handler found no record and listed nothing, so the list closes after
    // every pick in a mode of this page.
    host_.setcolors();
    list.hide();
}

void SearchPage::showPlantsPage()
{
    // Shown, not clicked: the tab's relisting of the last listing does not run.
    host_.bringForward(WindowHost::PgP);
}

void SearchPage::pickGenus(qint64 recno)
{
    Session& s = screen_.session();
    const std::optional<mainwindow::GenusPick> genus = mainwindow::genusOfRecord(s.data(), recno);
    if (!genus)
        return;
    s.setPlant(QStringLiteral("genus"), genus->genus);
    s.setPlant(QStringLiteral("genuscd"), genus->genuscd);
    // Must come before listPlants, which is given only the listing code and not which genus to
    // list.
    host_.state().listGenus(genus->genuscd);

    showPlantsPage();
    host_.listPlants(QLatin1String(mainwindow::kShowGenus));
    warnAboutFilters();
}

// Tells the user which filters may shorten the genus listing, and stays silent when none of the
// four flags is set. Of the removed, dead and no-specimens flags the first one set is named; the
// garden flag is independent. With deadP and pthisGP set, the text names the perished view and
// then the garden filter as "ALSO active"; with pthisGP alone, only the garden filter.
void SearchPage::warnAboutFilters()
{
    const mainwindow::FilterFlags& f = host_.state().listOptions().prefs.filters;
    QString view;
    if (f.removedP)
        view = QStringLiteral("Show a list of plants which were removed");
    else if (f.deadP)
        view = QStringLiteral("Show a list of plants which have perished");
    else if (f.noSmnsP)
        view = QStringLiteral("Show a list of plants which do not have Specimens");
    if (view.isEmpty() && !f.pthisGP)
        return;
    // pick() hides the list only after the handler returns, so it would otherwise still be up
    // while the message shows.
    matchList().hide();
    const QString garden = QStringLiteral("\"Show only plants which are in the selected garden\"");
    QString text = QStringLiteral("WARNING:  Search results may be limited by FILTER(S)\n\n");
    if (!view.isEmpty()) {
        text += QLatin1Char('"') % view % QLatin1Char('"');
        if (f.pthisGP)
            text += QLatin1String("\n\nThis filter is ALSO active:\n") % garden;
    } else {
        text += QLatin1String("This filter is active:\n") % garden;
    }
    screen_.prompter().message(text, QStringLiteral("Warning"), Icon::Question);
}

// Lists the plants of one species. A record that cannot be read leaves the state and the page as
// they were.
void SearchPage::pickSpecies(qint64 recno)
{
    Session& s = screen_.session();
    mainwindow::WindowState& st = host_.state();
    const std::optional<mainwindow::SpeciesPick> species = mainwindow::speciesOfRecord(s.data(), recno);
    if (!species)
        return;
    const qint64 genuscd = species->genuscd;
    const qint64 speciescd = species->speciescd;
    st.setLstgenuscd(genuscd);
    s.setPlant(QStringLiteral("genuscd"), genuscd);
    s.setPlant(QStringLiteral("speciescd"), speciescd);

    showPlantsPage();
    // Walks the genus under the current list options and keeps the plants whose genus and species
    // codes both match.
    st.showFound(
        mainwindow::plantsOfGenus(s, st.listOptions(), genuscd, [&](const plantdata::PlantNameParts& p) {
            return p.genuscd == genuscd && p.speciescd == speciescd;
        }));
    st.setNowshowing(QLatin1String(mainwindow::kShowGenus));
    host_.showFoundPlants(true, false);
}

// Lists a single plant: its genus is walked under the current list options and only the line with
// its plantno is kept. `nowshowing` is the listing code to record.
void SearchPage::pickPlant(qint64 recno, const QString& nowshowing)
{
    Session& s = screen_.session();
    mainwindow::WindowState& st = host_.state();
    const std::optional<mainwindow::PlantPick> plant = mainwindow::plantOfRecord(s.data(), recno);
    if (!plant)
        return;
    const qint64 plantno = plant->plantno;
    st.setLstgenuscd(plant->genuscd);

    showPlantsPage();
    st.showFound(
        mainwindow::plantsOfGenus(s, st.listOptions(), plant->genuscd,
                                  [&](const plantdata::PlantNameParts& p) { return p.plantno == plantno; }));
    st.setNowshowing(nowshowing);
    host_.showFoundPlants(true, true);
}

void SearchPage::searchWithin()
{
    showPlantsPage();
    // The text is passed on untrimmed, even when empty; true limits the search to the genus.
    host_.findWithin(within_->text(), scope_->checkedId() == 2);
    host_.setcolors();
}

} // namespace mb
