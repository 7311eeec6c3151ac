/*
 * Opens browser windows that search the web for a plant or a text, or show one address, on top of
 * the shared BrowserScreen. A screen is made through its factory(), which unpacks the argument map
 * into the contract's Args. The constructor then picks a set of browser parts, works out what to
 * look for, adds any controls of its own, starts the first load and ends with finishBrowser().
 * Later loads come from buttons and the Start Again handler, which hand an address to go(). Plant
 * names are read once, at construction, so an open window does not follow later edits of the
 * plant.
 */
#include "gardens/screens/WebSearchScreens.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "gardens/LocalDocument.h"
#include "plantdata/Masters.h"
#include "plantdata/PlantNames.h"
#include "platform/launch/Launcher.h"
#include "platform/prompter/Prompter.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace mb::gardens {

namespace {

// Members not set here keep the defaults of BrowserScreen::Parts, so a changed default there
// reaches this screen too.
BrowserScreen::Parts photoParts()
{
    BrowserScreen::Parts p;
    p.loadedLabel = QStringLiteral("Completed");
    p.startAgain = true;
    p.tooltips = false;
    return p;
}

// Shared by ZK100S34 and ZK100S35. Both pass true and register an onStartAgain handler to go with
// it.
BrowserScreen::Parts pageParts(bool startAgain)
{
    BrowserScreen::Parts p;
    p.addressBox = false;
    p.startAgain = startAgain;
    p.surfboard = false;
    p.closeCaption = QStringLiteral("Done");
    p.maximised = true;
    return p;
}

// `maximised` settles the minimise button as well: the RHS screen passes true and gets both, the
// BBC screen passes false and gets neither.
BrowserScreen::Parts siteParts(const QString& close, bool maximised)
{
    BrowserScreen::Parts p;
    p.loadedLabel = QStringLiteral("URL of this web page");
    p.tooltips = true;
    p.closeCaption = close;
    p.maximised = maximised;
    p.minimiseButton = maximised;
    return p;
}

// Builds the name from the user's own plants, or from the attached master schema when `master` is
// set. The subspecies types are loaded from the same schema as the plant, so the two must be
// switched together.
QString plantName(const Session& s, qint64 plantno, bool master)
{
    const db::Database& db = s.data();
    const plantdata::NamePreferences prefs = plantdata::NamePreferences::from(s);
    if (!master)
        return plantdata::getPlname(db, plantno, {}, prefs, plantdata::SubspeciesTypes::load(db));
    // Tested before anything is read from the master schema. The caller then carries on with an
    // empty name in its title and its search.
    if (!plantdata::masterAttached(db))
        return {};
    return plantdata::getMPlname(db, plantdata::kMasterSchema, plantno, {}, prefs,
                                 plantdata::SubspeciesTypes::load(db, plantdata::kMasterSchema));
}

} // namespace

// ---------------------------------------------------------------- ZK100S33

WebPhotoSearch::WebPhotoSearch(ScreenContext& context, const WebPhotoSearchContract::Args& args,
                               const ProgramServices& services, QWidget* parent)
    : BrowserScreen(context, kName, services, photoParts(), parent)
{
    Session& s = session();
    // Only the exact text "MY" means the user's own plants. Any other mode, an empty one or "my"
    // included, looks the number up among the master plants.
    const bool master = args.mode != QLatin1String("MY");
    plantname_ = plantName(s, args.plantno, master);
    onStartAgain([this] { startAgain(); });
    // Without an engine table googx_ stays null, and startAgain() takes that as its sign to use
    // the fixed query.
    if (hasEngineTable(s.system())) {
        engines_ = loadEngines(s.system());
        googx_ = dropDown(this, QStringLiteral("googx"), 20);
        for (const SearchEngine& e : engines_.engines)
            googx_->addItem(e.name);
        // Setting the row from code does not emit activated(), so no search starts here; the first
        // one comes from the startAgain() call below.
        googx_->setCurrentIndex(engines_.defaultRow);
        auto* set = pushButton(this, QStringLiteral("cmdSetGoogle"), QStringLiteral("Set"),
                               QStringLiteral("Make this my default Search Engine setting"));
        // activated() also fires when the user picks the row already showing, so choosing the same
        // engine again repeats the search.
        connect(googx_, &QComboBox::activated, this, [this] { startAgain(); });
        connect(set, &QPushButton::clicked, this, &WebPhotoSearch::setDefault);
        controls()->addWidget(googx_);
        controls()->addWidget(set);
    }
    controls()->addStretch(1);
    // Must follow the filling of the combo box: before that googx_ is null and the fixed query
    // would be used instead of the default engine.
    startAgain();
    setWindowTitle(QStringLiteral("ZK100S33 - Searching the Internet for photos of ") + plantname_);
    finishBrowser();
}

ScreenFactory WebPhotoSearch::factory(const ProgramServices& services)
{
    // The lambda keeps its own copy of `services`, because the factory may be called after the
    // caller's reference has gone.
    return [services](ScreenContext& context, const QVariantMap& args,
                      QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<WebPhotoSearch>(context, WebPhotoSearchContract::Args::fromMap(args),
                                                services, parent);
    };
}

// Searches for plantname_ again with the engine now selected in the combo box, which need not be
// the saved default.
void WebPhotoSearch::startAgain()
{
    if (!googx_) {
        go(fixedQuery(SiteBases::from(session()), plantname_));
        return;
    }
    // Combo rows and engines_.engines share one order, as the constructor adds them in a single
    // pass. The row is -1 when the list is empty, and then nothing is loaded.
    const int row = googx_->currentIndex();
    if (row >= 0 && row < engines_.engines.size())
        go(engineSearch(engines_.engines.at(row), plantname_));
}

// Stores the selected engine as the default by its recno, not by its row. It starts no search, and
// a false result from the save is reported to the user with the read-only text.
void WebPhotoSearch::setDefault()
{
    const int row = googx_->currentIndex();
    if (row < 0 || row >= engines_.engines.size())
        return;
    if (!setDefaultEngine(session().system(), engines_.engines.at(row).recno))
        prompter().message(engineReadOnlyText(), QStringLiteral("Warning"), Icon::Question);
}

// ---------------------------------------------------------------- ZK100S34

DocumentViewer::DocumentViewer(ScreenContext& context, const DocumentViewerContract::Args& args,
                               const ProgramServices& services, QWidget* parent)
    : BrowserScreen(context, kName, services, pageParts(true), parent), webaddr_(args.address)
{
    setWindowTitle(webaddr_);
    local_ = isLocalAddress(webaddr_);
    onStartAgain([this] {
        if (local_)
            openLocal();
        else
            go(webaddr_);
    });
    // A web address starts loading now. A local document waits for showEvent(), as it is opened
    // outside this window.
    if (!local_)
        go(webaddr_);
    finishBrowser();
}

ScreenFactory DocumentViewer::factory(const ProgramServices& services)
{
    return [services](ScreenContext& context, const QVariantMap& args,
                      QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<DocumentViewer>(context, DocumentViewerContract::Args::fromMap(args),
                                                services, parent);
    };
}

// Hands a local document over when the screen is first shown, then closes the screen. For a web
// address only the base class's handling runs.
void DocumentViewer::showEvent(QShowEvent* e)
{
    BrowserScreen::showEvent(e);
    if (local_) {
        // Nothing of it shows here: it opens in the desktop's viewer and this screen goes.
        local_ = false;
        // local_ is already cleared at this point, so another show event, even one arriving while
        // openLocal() has a message up, does not open the document twice.
        openLocal();
        // The zero timer lets the show event finish before the dialog is rejected from the event
        // loop. With `this` as context the call is dropped if the screen is destroyed first. The
        // screen closes even when opening failed, once the message has been answered.
        QTimer::singleShot(0, this, &QDialog::reject);
    }
}

// Turns the address into a file path with the help of the configured drives and passes it to the
// launcher. A failure is shown with the error text that came back.
void DocumentViewer::openLocal()
{
    // Fallback for services that carry no launcher. It lives only until this method returns, so
    // the reference below must not be kept any longer.
    ProcessLauncher process;
    Launcher& launcher = services().launcher ? *services().launcher : static_cast<Launcher&>(process);
    const DocumentOpened r = openLocalDocument(launcher, localPathOf(webaddr_, services().drives.get()));
    if (!r.opened)
        prompter().message(r.error, QStringLiteral("Warning"), Icon::Exclamation);
}

// ---------------------------------------------------------------- ZK100S35

TextSearch::TextSearch(ScreenContext& context, const TextSearchContract::Args& args,
                       const ProgramServices& services, QWidget* parent)
    : BrowserScreen(context, kName, services, pageParts(true), parent)
{
    const QString text = args.text;
    setWindowTitle(QStringLiteral("ZK100S35 - Searching the Internet for: ") + text);
    // Built once and captured by value, since the handler outlives this constructor's locals.
    // Start Again therefore repeats the original search, wherever the user has browsed to since.
    const QString address = fixedQuery(SiteBases::from(session()), text);
    onStartAgain([this, address] { go(address); });
    go(address);
    finishBrowser();
}

ScreenFactory TextSearch::factory(const ProgramServices& services)
{
    return [services](ScreenContext& context, const QVariantMap& args,
                      QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<TextSearch>(context, TextSearchContract::Args::fromMap(args), services,
                                            parent);
    };
}

// ---------------------------------------------------------------- ZK100S61

RhsFinder::RhsFinder(ScreenContext& context, const RhsFinderContract::Args& args,
                     const ProgramServices& services, QWidget* parent)
    : BrowserScreen(context, kName, services, siteParts(QStringLiteral("Close"), true), parent),
      plant_(PlantWords::ofPlant(context.session.data(), args.plantno)),
      bases_(SiteBases::from(context.session))
{
    // The full name serves the window title only; the searches are built from the separate words
    // in plant_.
    const QString plantname = plantName(session(), args.plantno, false);
    setWindowTitle(QStringLiteral("ZK100S61 - Searching the RHS website for suppliers of ") + plantname);
    auto* label = namedLabel(this, QStringLiteral("lblSerchTerm"), QStringLiteral("Search Term"));
    label->setToolTip(QStringLiteral("You can edit the text (right) and do a search"));
    searchterm_ = new QLineEdit(this);
    searchterm_->setObjectName(QStringLiteral("searchterm"));
    controls()->addWidget(label);
    controls()->addWidget(searchterm_, 1);
    // One row for each name button. A further kind of search needs a row here and a case that
    // rhsSiteSearch() understands.
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
        RhsSearch which;
    } searches[] = {{"cmdGetGenue", "G", "Search on Genus name ONLY", RhsSearch::Genus},
                    {"cmdGetGandS", "G+S", "Search on Genus  and Species names", RhsSearch::GenusSpecies},
                    {"cmdGetGandC", "G+C", "Search on Genus and Cultivar names ", RhsSearch::GenusCultivar},
                    {"cmdGetAll", "G+S+SS+C", "Search on all elements of the plant name", RhsSearch::All}};
    for (const auto& b : searches) {
        auto* button = pushButton(this, QString::fromLatin1(b.name), QString::fromLatin1(b.caption),
                                  QString::fromLatin1(b.tip));
        // Copied so that the lambda captures a plain value: the table is local to the constructor,
        // and a reference into it would dangle by the time of a click.
        const RhsSearch which = b.which;
        connect(button, &QPushButton::clicked, this, [this, which] { siteSearch(which); });
        controls()->addWidget(button);
    }
    auto* search = pushButton(this, QStringLiteral("cmdNewSearch"), QStringLiteral("Go (Search)"),
                              QStringLiteral("Search on the text keyed in the Search Term field (left)"));
    // The box is read at the moment of the click, so what gets searched is the user's edited text
    // and not the words last filled in by siteSearch().
    connect(search, &QPushButton::clicked, this, [this] { go(rhsFinderQuery(bases_, searchterm_->text())); });
    auto* home =
        pushButton(this, QStringLiteral("cmdRHShome"), QStringLiteral("RHS Plant Finder (Home Page)"));
    connect(home, &QPushButton::clicked, this, [this] { go(rhsFinderHome(bases_)); });
    controls()->addWidget(search);
    controls()->addWidget(home);
    // Opens on the fullest form of the name. searchterm_ has to exist by now, because siteSearch()
    // writes to it.
    siteSearch(RhsSearch::All);
    finishBrowser();
}

ScreenFactory RhsFinder::factory(const ProgramServices& services)
{
    return [services](ScreenContext& context, const QVariantMap& args,
                      QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<RhsFinder>(context, RhsFinderContract::Args::fromMap(args), services, parent);
    };
}

// The box text and the address come from one call, so the box shows the words that belong to the
// search being loaded. Anything the user had typed there is replaced.
void RhsFinder::siteSearch(RhsSearch which)
{
    const SiteSearch r = rhsSiteSearch(bases_, plant_, which);
    searchterm_->setText(r.boxText);
    go(r.address);
}

// ---------------------------------------------------------------- ZK100S64

BbcFinder::BbcFinder(ScreenContext& context, const BbcFinderContract::Args& args,
                     const ProgramServices& services, QWidget* parent)
    : BrowserScreen(context, kName, services, siteParts(QStringLiteral("Done"), false), parent),
      plant_(PlantWords::ofPlant(context.session.data(), args.plantno)),
      bases_(SiteBases::from(context.session))
{
    setWindowTitle(QStringLiteral("Searching for information on the BBC website - ZK100S64"));
    term_ = new QLineEdit(this);
    term_->setObjectName(QStringLiteral("serchTerm"));
    auto* goButton = pushButton(this, QStringLiteral("cmdGoSearch"), QStringLiteral("Go"));
    auto* genus = pushButton(this, QStringLiteral("cmdGetGenus"), QStringLiteral("Search for Genus"),
                             QStringLiteral("Search on Genus name ONLY"));
    auto* home = pushButton(this, QStringLiteral("cmdRHShome"), QStringLiteral("BBC Gardening Home Page"));
    hiGenus_ = namedLabel(this, QStringLiteral("lblHiGenus"), QStringLiteral("Now Showing"));
    hiText_ = namedLabel(this, QStringLiteral("lblHiMyText"), QStringLiteral("Now Showing"));
    // Enter in the box clicks the Go button, so both ways run through findText() and its check for
    // blank text.
    connect(term_, &QLineEdit::returnPressed, goButton, &QPushButton::click);
    connect(goButton, &QPushButton::clicked, this, &BbcFinder::findText);
    connect(genus, &QPushButton::clicked, this, &BbcFinder::findGenus);
    // The home page is neither a genus search nor a text search, so both markers go off before it
    // loads.
    connect(home, &QPushButton::clicked, this, [this] {
        markers(false, false);
        BrowserScreen::go(bbcHome(bases_));
    });
    controls()->addWidget(namedLabel(this, QStringLiteral("lblserchterm"), QStringLiteral("Search for")));
    controls()->addWidget(term_, 1);
    controls()->addWidget(hiText_);
    controls()->addWidget(goButton);
    controls()->addWidget(hiGenus_);
    controls()->addWidget(genus);
    controls()->addWidget(home);

    // Both markers start hidden and appear only once a search has been accepted by go().
    markers(false, false);
    // Without a usable term the user is told, but the screen still opens with an empty box, and a
    // text can be typed and searched by hand.
    const std::optional<QString> term = bbcOpeningTerm(plant_);
    if (!term) {
        prompter().message(QStringLiteral("Unable to search for this plant name"), QStringLiteral("Warning"),
                           Icon::Question);
    } else {
        term_->setText(*term);
        // With neither species nor cultivar the opening term counts as a genus search. A plant
        // with only the genus "Rosa" lights the genus marker; adding the species "rugosa" lights
        // the text marker instead.
        const bool isGenus = plant_.cultivar.isEmpty() && plant_.species.isEmpty();
        if (BrowserScreen::go(bbcFinderQuery(bases_, *term)))
            markers(isGenus, !isGenus);
    }
    finishBrowser();
}

ScreenFactory BbcFinder::factory(const ProgramServices& services)
{
    return [services](ScreenContext& context, const QVariantMap& args,
                      QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<BbcFinder>(context, BbcFinderContract::Args::fromMap(args), services, parent);
    };
}

// Shows which kind of search the page belongs to. Callers light one marker or none, never both.
void BbcFinder::markers(bool genus, bool text)
{
    hiGenus_->setVisible(genus);
    hiText_->setVisible(text);
}

// Searches for the genus from the plant words read at opening, not from the box, and leaves the
// box as it is.
void BbcFinder::findGenus()
{
    const std::optional<QString> term = bbcGenusTerm(plant_);
    if (!term) {
        prompter().message(QStringLiteral("Genus name is blank. Unable to search"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    // The markers move only when go() returns true; otherwise they keep describing the search
    // before.
    if (BrowserScreen::go(bbcFinderQuery(bases_, *term)))
        markers(true, false);
}

// Searches for the text in the box. The trimmed text is written back, so the box shows exactly
// what was sent; a box of spaces counts as empty and leaves page and markers alone.
void BbcFinder::findText()
{
    const QString text = term_->text().trimmed();
    if (text.isEmpty()) {
        prompter().message(QStringLiteral("Enter some text for your search and try again"),
                           QStringLiteral("Information"), Icon::Information);
        return;
    }
    term_->setText(text);
    if (BrowserScreen::go(bbcFinderQuery(bases_, text)))
        markers(false, true);
}

} // namespace mb::gardens
