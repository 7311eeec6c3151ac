/*
 * Links one handed-over photo file to a plant and, if chosen, to one of its specimens. The
 * constructor builds two pages, looks the file up, then fills the plant's fields through plantdets
 * and the photo's through showphoto. A plant picked from the match list or in a child screen goes
 * through choosePlant, which changes oplantno_ and has plantdets drop the old specimen. link
 * gathers the plant, specimen, file and entered texts into one request, and closes the screen once
 * a link is made.
 */
#include "photolink/screens/PlantLinkScreen.h"

#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "frame/screens/WebPhotoSearchContract.h"
#include "photolink/screens/SelectPlantContract.h"
#include "photostore/GardenPictures.h"
#include "photostore/PhotoFinder.h"
#include "photostore/PicDate.h"
#include "photostore/PictureCheck.h"
#include "photostore/screens/ClickPicture.h"
#include "photostore/screens/PhotoPickersBox.h"
#include "plantadd/screens/PlantFinderContract.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/MatchLookup.h"
#include "plantdata/PlantNames.h"
#include "plantphotos/screens/LargeViewerContract.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mb {

namespace {

// The cultivar rows read at a keystroke, and at each scroll to the list's end.
constexpr int kFirstMatches = 100;

} // namespace

// The order of the steps matters. Both pages must be built before plantdets, which writes to
// widgets on each of them. showphoto comes after the file's date is set, so that the date of an
// existing photo record can replace it.
PlantLinkScreen::PlantLinkScreen(ScreenContext& context, const PlantLinkContract::Args& args,
                                 std::shared_ptr<const volumes::DriveTable> drives, QWidget* parent)
    : Screen(context, kName, parent),
      drives_(drives ? std::move(drives) : std::make_shared<volumes::DriveTable>()), file_(args.file)
{
    setWindowTitle(QStringLiteral("Linking a Photo to a Plant - ZK630S03"));
    setWindowFlags(kCloseBoxOnly);
    Session& s = session();
    // A plant that is not live counts as none, so the screen opens with oplantno_ at 0 instead of
    // a number that leads nowhere.
    oplantno_ =
        args.plantno != 0 && photolink::livePlantRecno(s.data(), args.plantno) != 0 ? args.plantno : 0;

    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    auto* details = new QWidget;
    details->setObjectName(QStringLiteral("Page1"));
    auto* specimens = new QWidget;
    specimens->setObjectName(QStringLiteral("Page2"));
    pages_->addTab(details, QStringLiteral("Photo Details"));
    pages_->addTab(specimens, QStringLiteral("Specimens"));
    buildDetailsPage(details);
    buildSpecimensPage(specimens);

    const Foot foot = screenFoot(*this, {.helpName = QStringLiteral("cmdHelp"),
                                         .helpTip = QStringLiteral("Help"),
                                         .homeAndMenu = true,
                                         .closeCaption = QStringLiteral("Back"),
                                         .escapeCloses = true});
    auto* box = new QVBoxLayout(this);
    box->addWidget(pages_);
    box->addLayout(footRow({foot.tutorial, foot.help}, {foot.home, foot.menu, foot.close}));
    // Dragged, it shows the no-drop pointer over both pages: no control here gives help.
    new HelpDrop(*this, foot.help, {});

    // The date: the photo's own, else the file's.
    const photostore::PhotoFinder finder(drives_, s.drvs, s.pths, s.photodrive);
    // The screen opens even when the file is not found; the date, the picture check and the
    // preview then get an empty path.
    const photostore::PhotoFile file = finder.find(file_.picpathcd, file_.picfname, file_.picftype);
    const photostore::DateTaken taken = photostore::dateTaken(file.found() ? file.local : QString());
    // Kept for link, which sends the opposite as notPicture.
    picture_ = photostore::showsAsPicture(s, file.found() ? file.local : QString(), file_.picftype);
    picmethod_ = taken.picmethod;
    pickers_->start(args.picowner, args.locationno);
    pickers_->setDate(taken.date);
    plantdets();
    pages_->setCurrentIndex(0);
    photo_->showFile(file.found() ? file.local : QString(), photo_->minimumSize());
    showphoto();
    resize(820, 680);
    finishInit();
}

// Makes the widgets the other methods reach through members, so it has to run before them. Of the
// photo it fills in just the file name; plantdets and showphoto supply the rest.
void PlantLinkScreen::buildDetailsPage(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    auto* photo = new ClickPicture(page);
    photo->setObjectName(QStringLiteral("Image1"));
    photo->setMinimumSize(240, 180);
    photo->setAlignment(Qt::AlignCenter);
    // The viewer gets the full path as the caller handed it over, not the local path the finder
    // gave for the preview.
    photo->clicked = [this] { openPlain<LargeViewerContract>({.pathxname = file_.pathxname}); };
    photo_ = photo;
    plantName_ = readOnlyBox(page, QStringLiteral("plname"));
    gen_ = new QLineEdit(page);
    gen_->setObjectName(QStringLiteral("GEN"));
    ts_ = new QLineEdit(page);
    ts_->setObjectName(QStringLiteral("TS"));
    tc_ = new QLineEdit(page);
    tc_->setObjectName(QStringLiteral("TC"));
    auto* getPlant = pushButton(page, QStringLiteral("cmdGetPlant"), QStringLiteral("Get another Plant"),
                                QStringLiteral("Use this button if plant exists in your database"));
    auto* newPlant =
        pushButton(page, QStringLiteral("cmdNewPlant"), QStringLiteral("Add a NEW Plant"),
                   QStringLiteral("Use this button if you need to add a new plant to your database"));
    auto* google = pushButton(page, QStringLiteral("cmdGoogle"), QStringLiteral("Google"),
                              QStringLiteral("Search Google for info on this plant"));
    auto* fileName = readOnlyBox(page, QStringLiteral("picfname"), file_.picfname);
    title_ = new QLineEdit(page);
    title_->setObjectName(QStringLiteral("phototitle"));
    bindToField(title_, QStringLiteral("picheads"), QStringLiteral("phototitle"));
    description_ = new QPlainTextEdit(page);
    description_->setObjectName(QStringLiteral("photodesc"));
    specimenBox_ = readOnlyBox(page, QStringLiteral("specimenDE"));
    photoCount_ = new QLabel(page);
    photoCount_->setObjectName(QStringLiteral("lblPhotoCount"));
    auto* linkButton = pushButton(page, QStringLiteral("ADD"), QStringLiteral("Link"));
    PhotoPickerOptions options;
    options.insertBeginning = QStringLiteral("ComposeDe");
    options.insertBottom = QStringLiteral("Command5");
    pickers_ = new PhotoPickersBox(*this, options, page);
    pickers_->setDescription(description_);

    grid->addWidget(photo_, 0, 0, 5, 2);
    grid->addWidget(new QLabel(QStringLiteral("Photo will be linked to this Plant"), page), 0, 2);
    grid->addWidget(plantName_, 0, 3, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Find another plant"), page), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Genus"), page), 2, 2);
    grid->addWidget(gen_, 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("Species"), page), 3, 2);
    grid->addWidget(ts_, 3, 3);
    grid->addWidget(new QLabel(QStringLiteral("Cultivar"), page), 4, 2);
    grid->addWidget(tc_, 4, 3);
    grid->addWidget(getPlant, 2, 4);
    grid->addWidget(newPlant, 3, 4);
    grid->addWidget(google, 4, 4);
    grid->addWidget(photoCount_, 5, 2, 1, 3);
    grid->addWidget(specimenBox_, 6, 2, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("File Name"), page), 7, 0);
    grid->addWidget(fileName, 7, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Title for this Photo"), page), 8, 0);
    grid->addWidget(title_, 8, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Title Suggestions"), page), 9, 0);
    auto* suggestions = new QHBoxLayout;
    // The list's element type is deduced from the first entry, which is why that one spells out
    // std::pair. The entry "Foliage" makes a button named cmdFoliage, and a click on it replaces
    // the whole title with its sentence.
    for (const auto& [name, text] : {std::pair{"Single", "Close up of single flower"},
                                     {"Multi", "View showing a number of flower heads"},
                                     {"General", "General view of plant"},
                                     {"Foliage", "View of the Foliage"}}) {
        auto* b =
            pushButton(page, QStringLiteral("cmd") + QString::fromLatin1(name), QString::fromLatin1(name));
        // The click comes long after the loop has ended, so the lambda keeps its own copy of the
        // text.
        const QString t = QString::fromLatin1(text);
        connect(b, &QPushButton::clicked, this, [this, t] { title_->setText(t); });
        suggestions->addWidget(b);
    }
    grid->addLayout(suggestions, 9, 1, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Description for this Photo"), page), 10, 0);
    grid->addWidget(description_, 10, 1, 2, 4);
    grid->addWidget(pickers_, 12, 0, 1, 5);
    grid->addWidget(linkButton, 13, 0);

    for (QWidget* box : {gen_, ts_, tc_})
        pickers_->followPointer(box);
    // textEdited is sent for the user's typing and not for changes made by code, so clearing these
    // boxes after a pick does not start another look-up.
    connect(gen_, &QLineEdit::textEdited, this, [this] { lookUp(gen_, 'G'); });
    connect(ts_, &QLineEdit::textEdited, this, [this] { lookUp(ts_, 'S'); });
    connect(tc_, &QLineEdit::textEdited, this, [this] { lookUp(tc_, 'C'); });
    connect(pickers_, &PhotoPickersBox::photographerPicked, this, [this] { tc_->clear(); });
    connect(getPlant, &QPushButton::clicked, this, [this] { findPlant(QStringLiteral("S")); });
    connect(newPlant, &QPushButton::clicked, this, [this] { findPlant(QStringLiteral("A")); });
    connect(google, &QPushButton::clicked, this, [this] {
        // takeUp runs again here so that the plant searched for becomes the screen's result, even
        // when it is the one the screen was opened on. It also catches a plant whose record has
        // gone since.
        if (oplantno_ == 0 || !takeUp(oplantno_)) {
            prompter().message(QStringLiteral("Select a plant and try again"), QStringLiteral("Information"),
                               Icon::Information);
            return;
        }
        openChild<WebPhotoSearchContract>(QStringLiteral("XXXX"), {QStringLiteral("MY"), oplantno_});
    });
    connect(linkButton, &QPushButton::clicked, this, &PlantLinkScreen::link);
}

void PlantLinkScreen::buildSpecimensPage(QWidget* page)
{
    specimenPage_ = SpecimenChoicePage::build(page, QStringLiteral("plname2"),
                                              QStringLiteral("Click on  a line, then click Select button"));
    connect(specimenPage_.select, &QPushButton::clicked, this, &PlantLinkScreen::selectSpecimen);
}

// Fills the photo's fields in one of two ways: a file that already has a record brings its title,
// description and perhaps its date, while a new one gets its file name as title. record_ stays set
// afterwards, because link sends its number.
void PlantLinkScreen::showphoto()
{
    Session& s = session();
    record_ = photostore::fileRecord(s.data(), file_.picpathcd, file_.picfname, file_.picftype);
    const QString info = QStringLiteral("Information only");
    if (record_.recno != 0) {
        title_->setText(record_.title);
        pickers_->setStoredDescription(record_.description);
        // A record without a valid date leaves the date set by the constructor in place.
        if (record_.date.isValid())
            pickers_->setDate(record_.date);
        prompter().message(
            QStringLiteral("This photo in this folder has already been linked\n\nYou may also link "
                           "this plant to this photo but the\ntitle and description must be shared"),
            info, Icon::Exclamation);
        return;
    }
    // The same file name is on record in another folder. The notice is shown unless the session's
    // switch is set to false; an unset switch counts as on. The file is still treated as new.
    if (record_.otherPathcd != 0 && s.picdupwarn.value_or(true)) {
        // A row of 0 or less means the session's paths do not hold that folder code, and a fixed
        // text stands in for its name.
        const int row = recordRowOf(s, s.pths, record_.otherPathcd);
        const QString folder =
            row > 0 ? textAt(s.pths, row).trimmed() : QStringLiteral("Path name not found in PATHS file");
        prompter().message(photostore::duplicateNameNotice(folder), info, Icon::Exclamation);
    }
    title_->setText(file_.picfname);
}

// Redraws what depends on oplantno_ and must follow each change to it. With 0 the name is left
// empty.
void PlantLinkScreen::plantdets()
{
    Session& s = session();
    plantdata::NameSwitches sw;
    sw.colour = sw.full = sw.division = true;
    const QString name =
        oplantno_ == 0 ? QString()
                       : plantdata::getPlname(s.data(), oplantno_, sw, plantdata::NamePreferences::from(s),
                                              plantdata::SubspeciesTypes::load(s.data()));
    plantName_->setText(name);
    // A specimen belongs to one plant. Without this reset, link would send the old plant's
    // specimen together with the new plant.
    specimenNo_ = 0;
    // smns_ and the lines on the page must be set together, since selectSpecimen looks up the
    // page's current row in smns_.
    smns_ = photolink::specimenLines(s, oplantno_);
    specimenPage_.show(name, smns_);
    // Index 1 is the Specimens page, which cannot be entered when the plant has none.
    pages_->setTabEnabled(1, !smns_.empty());
    specimenBox_->setText(smns_.empty() ? QStringLiteral("Specimens not defined")
                                        : QStringLiteral("SPECIMEN:- Not identified"));
    photoCount_->setText(QString::number(photolink::plantPhotoCount(s.data(), oplantno_)) +
                         QStringLiteral(" photos are already linked to this plant"));
}

// takeUp comes before the change of oplantno_, so a number without a record leaves the plant, its
// specimen and the result as they were. A plantno of 0, as from a child screen where nothing was
// chosen, returns at once.
void PlantLinkScreen::choosePlant(qint64 plantno)
{
    if (plantno <= 0 || !takeUp(plantno))
        return; // nothing chosen: the plant on show stays
    oplantno_ = plantno;
    plantdets();
}

// Makes the plant the screen's result and remembers its genus for findPlant, without showing it;
// choosePlant does that. When the plant has no record it returns false and changes nothing.
bool PlantLinkScreen::takeUp(qint64 plantno)
{
    const std::optional<QVariantMap> plant = plantdata::plantRecord(session().data(), plantno);
    if (!plant)
        return false;
    takenGenus_ = plant->value(QStringLiteral("genus")).toString();
    setResult(QStringLiteral("plantno"), plantno);
    return true;
}

// Runs at each edit of a match box; kind is 'G' for genus, 'S' for species and 'C' for cultivar.
// It ends by showing a new list, hiding the old one or picking a row.
void PlantLinkScreen::lookUp(QLineEdit* box, char kind)
{
    const db::Database& db = session().data();
    const QString typed = box->text();
    // A blank typed after a name picks the first row on show.
    if (kind != 'C' && typed.endsWith(QLatin1Char(' ')) && !typed.trimmed().isEmpty() &&
        pickers_->matchList()->isVisible() && pickers_->matchList()->count() > 0) {
        // setCurrentRow does not send itemClicked, so the signal is sent by hand and the pick
        // takes the same path as a mouse click. In the cultivar box a blank is ordinary text and
        // does not pick.
        pickers_->matchList()->setCurrentRow(0);
        emit pickers_->matchList()->itemClicked(pickers_->matchList()->item(0));
        return;
    }
    const QString key = matchKey(typed);
    // The length is that of the key, not of the typed text. Hiding the list also removes matches
    // left from a longer entry.
    if (key.size() < kMatchMinLength) {
        pickers_->hideMatches();
        return;
    }
    if (kind == 'C' || kind == 'S') {
        // A page of cultivars or species at a keystroke; the rest as the list is scrolled.
        std::shared_ptr<MatchFeed> feed;
        if (kind == 'C')
            feed = std::make_shared<CultivarMatches>(db, key, MatchSource::Mine, session().hasSSPindx);
        else
            feed = std::make_shared<SpeciesMatches>(db, key, MatchSource::Mine);
        // The callbacks below run after this method has returned, so they share ownership of the
        // feed and the record numbers. Each page appends its numbers in the order of its texts,
        // which keeps row n of the list at position n here: after a first page of 100 rows, the
        // next page starts at row 100.
        auto recnos = std::make_shared<QVector<qint64>>();
        auto page = [feed, recnos](int count) {
            QStringList texts;
            for (const MatchRow& r : feed->next(count)) {
                texts << r.text;
                *recnos << r.recno;
            }
            return texts;
        };
        // The first page is read before the list is shown, so that a key without matches hides the
        // list instead of showing an empty one.
        const QStringList first = page(kFirstMatches);
        if (first.isEmpty()) {
            pickers_->hideMatches();
            return;
        }
        pickers_->showMatches(
            box, first, 400,
            [this, kind, recnos](int row) {
                if (row < recnos->size())
                    picked(kind, recnos->at(row));
            },
            [page] { return page(kFirstMatches); });
        return;
    }
    // Genus matches are read in one go with no further pages, so the callback can hold a plain
    // copy of the numbers.
    QStringList texts;
    QVector<qint64> recnos;
    for (const photolink::TaxonMatch& m : photolink::genusMatches(db, typed)) {
        texts << m.text;
        recnos << m.recno;
    }
    if (texts.isEmpty()) {
        pickers_->hideMatches();
        return;
    }
    pickers_->showMatches(box, texts, 200, [this, kind, recnos](int row) {
        if (row < recnos.size())
            picked(kind, recnos[row]);
    });
}

// recno is the record behind the chosen row, and kind says how to read it: a cultivar row leads
// straight to one plant, while a genus or species may cover several and goes to taxonPicked. The
// list is hidden first because a child screen may open next.
void PlantLinkScreen::picked(char kind, qint64 recno)
{
    const db::Database& db = session().data();
    pickers_->hideMatches();
    if (kind == 'G') {
        gen_->clear();
        if (const std::optional<photolink::GenusPick> g = photolink::genusOfRecord(db, recno)) {
            // findPlant prefers this genus to that of the plant taken up last. A species or
            // cultivar pick does not change it.
            pickedGenus_ = g->genus;
            taxonPicked(g->genuscd, std::nullopt, QStringLiteral("G"));
        }
    } else if (kind == 'S') {
        ts_->clear();
        if (const std::optional<photolink::SpeciesPick> sp = photolink::speciesOfRecord(db, recno))
            taxonPicked(sp->genuscd, sp->speciescd, QStringLiteral("S"));
    } else {
        tc_->clear();
        choosePlant(photolink::plantOfRecord(db, recno));
    }
}

// Narrows a genus, or one species of it, to a single plant. With a count of 1 that plant is taken
// without asking; with 0, 2 or more the selection screen opens. No speciescd means the whole genus
// and is passed on as 0.
void PlantLinkScreen::taxonPicked(qint64 genuscd, std::optional<qint64> speciescd, const QString& mode)
{
    const photolink::TaxonCount plants = photolink::countPlants(session().data(), genuscd, speciescd);
    if (plants.count == 1) {
        choosePlant(plants.plantno);
        return;
    }
    const auto r =
        openChild<SelectPlantContract>(QStringLiteral("XXXX"), {mode, genuscd, speciescd.value_or(0)});
    if (r.quitting)
        return;
    choosePlant(r.plantno);
}

// Mode "S" looks for a plant already in the database and "A" adds a new one; the mode also decides
// the first argument openChild gets.
void PlantLinkScreen::findPlant(const QString& mode)
{
    // The finder starts on the genus picked here last, else the genus of the
    // plant taken up last, else the current plant's.
    PlantFinderContract::Args args = PlantFinderContract::Args::onCurrentGenus(session(), mode);
    // The later assignment wins, so a genus picked here overrides this one. takenGenus_ is tested
    // for being set, not for having text: a plant taken up with a blank genus still replaces the
    // current plant's.
    if (takenGenus_)
        args.genus = *takenGenus_;
    if (!pickedGenus_.isEmpty())
        args.genus = pickedGenus_;
    const auto r = openChild<PlantFinderContract>(
        mode == QLatin1String("S") ? QStringLiteral("GETAPLANT") : QStringLiteral("XXXX"), args);
    if (r.quitting)
        return;
    choosePlant(r.newplantno);
}

void PlantLinkScreen::selectSpecimen()
{
    // currentRow is -1 when no line is current, and chosenSpecimen gets that number as it is. If
    // it returns no line, the earlier choice stays.
    const auto line =
        photolink::chosenSpecimen(session(), prompter(), smns_, specimenPage_.lines->currentRow());
    if (!line)
        return;
    specimenNo_ = line->specimenno;
    specimenBox_->setText(QStringLiteral("SPECIMEN:-") + line->shortText);
    pages_->setCurrentIndex(0);
}

// Sends what the screen holds as one request. The result's plant is not set here but in takeUp, so
// linking to the plant the screen was opened on, without choosing it again or searching the web
// for it, leaves plantno at 0.
void PlantLinkScreen::link()
{
    // When the date does not pass, nothing is linked and the screen stays open.
    if (!pickers_->dateChecked())
        return;
    Session& s = session();
    photolink::PlantLinkRequest r;
    r.plantno = oplantno_;
    r.specimenNo = specimenNo_;
    r.pathcd = file_.picpathcd;
    r.fname = file_.picfname;
    r.ftype = file_.picftype;
    r.title = title_->text();
    r.description = pickers_->storedDescription();
    r.date = pickers_->date();
    r.picmethod = picmethod_;
    // Photographer and location are filled in only when chosen; otherwise the request keeps its
    // own defaults for them.
    if (pickers_->photographerChosen())
        r.picowner = pickers_->photographerNumber();
    if (pickers_->locationChosen())
        r.locationno = pickers_->locationNumber();
    // The number showphoto found, or 0 when the file had no record at that time.
    r.picHeadsRecno = record_.recno;
    r.notPicture = !picture_;
    const photolink::PlantLinked done = photolink::linkFileToPlant(s, prompter(), r);
    // A picno of 0 means no link was made. The entries stay as they are and the user is put back
    // on the title.
    if (done.picno == 0) {
        title_->setFocus();
        return;
    }
    photostore::tellPhotoLinked(prompter(), done.newPhoto, true);
    accept();
}

// The drive table is bound when the factory is made, the arguments when a screen is opened, so one
// factory serves many photo files.
ScreenFactory PlantLinkScreen::factory(std::shared_ptr<const volumes::DriveTable> drives)
{
    return [drives](ScreenContext& context, const QVariantMap& args,
                    QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PlantLinkScreen>(context, PlantLinkContract::Args::fromMap(args), drives,
                                                 parent);
    };
}

} // namespace mb
