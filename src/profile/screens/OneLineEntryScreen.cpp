/*
 * Adds or edits one plant in a dialog whose name can be typed as a single line or part by part.
 * parts_ holds the name between the two: typing in the line splits it into parts_, typing in a
 * part box changes parts_ and rebuilds the line. The constructor builds the controls, then
 * startAdd() or startEdit() fills them; a successful add goes straight on into startEdit().
 * Whether the Save button is hidden records whether there are unsaved edits, and released_ records
 * that the window may close without asking again.
 */
#include "profile/screens/OneLineEntryScreen.h"

#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/MemoEditorContract.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/SurfboardContract.h"
#include "frame/screens/WebPhotoSearchContract.h"
#include "gardens/screens/BbcFinderContract.h"
#include "gardens/screens/RhsFinderContract.h"
#include "photostore/PhotoRecord.h"
#include "photostore/PhotoSearch.h"
#include "plantdata/CurrentPlant.h"
#include "plantdata/Months.h"
#include "plantphotos/screens/PhotoViewerContract.h"
#include "plantphotos/screens/PlantPhotosContract.h"
#include "platform/imaging/ShownPicture.h"
#include "platform/prompter/Prompter.h"
#include "platform/volumes/DriveTable.h"
#include "profile/ProfileLoad.h"
#include "profile/ProfileNotes.h"
#include "profile/screens/ProfileLists.h"
#include "profile/screens/ProfilePrintContract.h"
#include "profile/screens/SizeBlockWidget.h"
#include "taxonomy/screens/PlantRenameContract.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mb::profile {

namespace {

const QString kXXXX = QStringLiteral("XXXX");
const QString kPad30 = QString(kPartWidth, QLatin1Char(' '));
const QString kPad40 = QString(kCultivarWidth, QLatin1Char(' '));

// The result has exactly `width` characters: " Rosa " at width 30 becomes "Rosa" and 26 blanks,
// and a longer text is cut at 30.
QString padded(const QString& text, int width)
{
    return text.trimmed().left(width).leftJustified(width, QLatin1Char(' '));
}

// Each word with a capital first letter, as the common name is kept.
QString capitalised(const QString& text)
{
    // Splitting at single blanks keeps the empty pieces, so a double blank inside the name
    // survives the join. "red-hot POKER" becomes "Red-hot Poker", as a hyphen does not start a new
    // word.
    QStringList words = text.trimmed().split(QLatin1Char(' '));
    for (QString& w : words)
        if (!w.isEmpty())
            w = w.left(1).toUpper() + w.mid(1).toLower();
    return words.join(QLatin1Char(' '));
}

// Sets a box's text and caret without its user-change signals.
void setBox(QLineEdit* box, const QString& text, std::optional<int> caret = {})
{
    // setText() leaves the caret at the end of the text, so a box that is rewritten while the user
    // types in it needs its caret put back. The clamp covers a caret worked out for a longer text
    // than the one now set.
    const QSignalBlocker quiet(box);
    box->setText(text);
    if (caret)
        box->setCursorPosition(std::clamp(*caret, 0, int(text.size())));
}

} // namespace

// sizes_ has to exist before build(), which creates the size widget on it, and build() has to run
// before startAdd() or startEdit(), which fill the controls it makes.
OneLineEntryScreen::OneLineEntryScreen(ScreenContext& context, const QVariantMap& args, DriveSource drives,
                                       QWidget* parent)
    : Screen(context, kName, parent), drives_(std::move(drives)),
      types_(plantdata::SubspeciesTypes::load(context.session.data())), sizes_(context.session.uomsystem)
{
    setModal(true);
    setWindowTitle(QStringLiteral("ZK100S40 - Working with a Plant Profile"));
    const OneLineEditContract::Args a = OneLineEditContract::Args::fromMap(args);
    adding_ = a.adding;
    plantno_ = a.plantno;
    grno_ = a.grno;
    gnareacd_ = a.gnareacd;
    build();
    if (adding_)
        startAdd();
    else
        startEdit();
    finishInit();
}

OneLineEntryScreen::~OneLineEntryScreen() = default;

ScreenFactory OneLineEntryScreen::factory(DriveSource drives)
{
    // The lambda keeps its own copy of the drive source, so the factory can make screens long
    // after this call has returned. The source is not run here but in finder(), when a screen
    // first needs a photo file.
    return [drives](ScreenContext& context, const QVariantMap& args,
                    QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<OneLineEntryScreen>(context, args, drives, parent);
    };
}

bool OneLineEntryScreen::hasUnsavedChanges() const
{
    // The Save button is itself the flag: markChanged() shows it, and startAdd(), startEdit() and
    // a successful save() hide it. isHidden() is asked rather than isVisible(), which would also
    // be false while the window itself is not on show.
    return !save_->isHidden();
}

// ------------------------------------------------------------------ set-up

void OneLineEntryScreen::build()
{
    const Session& s = session();
    auto* top = new QVBoxLayout(this);
    opmode_ = shownBox(this, QStringLiteral("opmode"), {});
    top->addWidget(opmode_);

    auto* grid = new QGridLayout;
    line_ = entryBox(this, QStringLiteral("PLname"));
    line_->setMaxLength(kLineWidth);
    // textEdited comes from the user's typing and not from setText(), so compose() can rewrite
    // this line without setting off another split.
    connect(line_, &QLineEdit::textEdited, this, [this] { lineEdited(); });
    line_->installEventFilter(this);
    autotext1_ = shownBox(this, QStringLiteral("autotext1"), {});
    autotext1_->installEventFilter(this);
    grid->addWidget(new QLabel(QStringLiteral("Plant Name"), this), 0, 0);
    grid->addWidget(line_, 0, 1, 1, 3);
    grid->addWidget(namedLabel(this, QStringLiteral("lblautotext1"), QStringLiteral("Click to use")), 0, 4);
    grid->addWidget(autotext1_, 0, 5);

    comname_ = entryBox(this, QStringLiteral("Comname"));
    bindToField(comname_, QStringLiteral("plants"), QStringLiteral("comname"));
    connect(comname_, &QLineEdit::editingFinished, this, [this] {
        // isModified() is true only after typing, so tabbing through the box leaves a stored name
        // in the capitals it was loaded with.
        if (comname_->isModified()) {
            comname_->setText(capitalised(comname_->text()));
            comname_->setModified(false);
        }
    });
    colour_ = entryBox(this, QStringLiteral("Colour"));
    bindToField(colour_, QStringLiteral("plants"), QStringLiteral("colour"));
    for (QLineEdit* e : {comname_, colour_})
        connect(e, &QLineEdit::textEdited, this, [this] { markChanged(); });
    auto* plusColour = pushButton(this, QStringLiteral("plusColour"), QStringLiteral("+"));
    connect(plusColour, &QPushButton::clicked, this, [this] { editColour(); });
    grid->addWidget(new QLabel(QStringLiteral("Common Name"), this), 1, 0);
    grid->addWidget(comname_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Colour"), this), 1, 2);
    grid->addWidget(colour_, 1, 3);
    grid->addWidget(plusColour, 1, 4);

    grps_ = pickBox(this, QStringLiteral("Grpsindx"));
    ui::fillCombo(grps_, s.grps);
    grps_->setMaxVisibleItems(25);
    // activated is sent for a user's pick, not for setCurrentIndex(), so filling the list in
    // startEdit() does not count as an edit.
    connect(grps_, &QComboBox::activated, this, [this] { markChanged(); });
    grpsLabel_ = namedLabel(this, QStringLiteral("lblGrps"), QStringLiteral("Plant Type"));
    grid->addWidget(grpsLabel_, 2, 0);
    grid->addWidget(grps_, 2, 1);

    // The flowering months and the three tick boxes share one parent widget, so
    // setModeVisibility() can show or hide the whole row at once.
    months_ = new QWidget(this);
    auto* monthRow = new QHBoxLayout(months_);
    monthRow->setContentsMargins(0, 0, 0, 0);
    flowering_ = std::make_unique<MonthPair>(months_, s.mths, MonthPair::Clear::AlwaysChanges,
                                             [this] { markChanged(); });
    fmth_ = flowering_->from();
    tmth_ = flowering_->to();
    dwarf_ = tickBox(months_, QStringLiteral("Dwarf"), QStringLiteral("Dwarf"));
    cutflower_ = tickBox(months_, QStringLiteral("CutFlower"), QStringLiteral("Cut Flower"));
    fragrant_ = tickBox(months_, QStringLiteral("FRAGRANT"), QStringLiteral("Fragrant"));
    for (QCheckBox* c : {dwarf_, cutflower_, fragrant_})
        connect(c, &QCheckBox::clicked, this, [this] { markChanged(); });
    monthRow->addWidget(new QLabel(QStringLiteral("Flowers from"), months_));
    monthRow->addWidget(fmth_);
    monthRow->addWidget(new QLabel(QStringLiteral("to"), months_));
    monthRow->addWidget(tmth_);
    monthRow->addWidget(flowering_->clear());
    monthRow->addWidget(dwarf_);
    monthRow->addWidget(cutflower_);
    monthRow->addWidget(fragrant_);
    grid->addWidget(months_, 2, 2, 1, 4);
    top->addLayout(grid);

    // The widget works on sizes_, the same object save() passes to saveOneLine(), so the size
    // entries are not copied into OneLineEdits there.
    sizeBlock_ = new SizeBlockWidget(sizes_, this);
    connect(sizeBlock_, &SizeBlockWidget::edited, this, [this] { markChanged(); });
    top->addWidget(sizeBlock_);

    pf_ = new QTabWidget(this);
    pf_->setObjectName(QStringLiteral("PF"));
    pf_->addTab(buildPhotoPage(), QStringLiteral("Photo"));
    pf_->addTab(buildNamePage(), QStringLiteral("Botanical Structure"));
    top->addWidget(pf_);

    top->addWidget(new QLabel(QStringLiteral("Plant Data (Applies to this plant ONLY)"), this));
    pknowledg_ = textBox(this, QStringLiteral("Pknowledg"));
    // Unlike textEdited, textChanged is also sent when the program sets the text. Loading the
    // notes therefore reaches markChanged(), and loading_ is what keeps that from showing the Save
    // button.
    connect(pknowledg_, &QPlainTextEdit::textChanged, this, [this] { markChanged(); });
    top->addWidget(pknowledg_);
    spLabel_ = namedLabel(
        this, QStringLiteral("lblspknowledg"),
        QStringLiteral("Species Data (Data entered here will apply to other plants of same Species)"));
    spknowledg_ = textBox(this, QStringLiteral("spknowledg"));
    connect(spknowledg_, &QPlainTextEdit::textChanged, this, [this] { markChanged(); });
    top->addWidget(spLabel_);
    top->addWidget(spknowledg_);

    auto* buttons = new QHBoxLayout;
    addButton_ = pushButton(this, QStringLiteral("ADDplant"), QStringLiteral("ADD"));
    connect(addButton_, &QPushButton::clicked, this, [this] { add(); });
    save_ = pushButton(this, QStringLiteral("SAVECHGS"), QStringLiteral("Save Changes"));
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    edit_ = pushButton(this, QStringLiteral("EDITPLANT"), QStringLiteral("Edit"));
    connect(edit_, &QPushButton::clicked, this, [this] { editName(); });
    print_ = pushButton(this, QStringLiteral("PRINT2"), QStringLiteral("Print"));
    connect(print_, &QPushButton::clicked, this, [this] { print(); });
    google_ = pushButton(this, QStringLiteral("google"), QStringLiteral("Google Search"));
    connect(google_, &QPushButton::clicked, this, [this] {
        openChild<WebPhotoSearchContract>(kXXXX, {QStringLiteral("MY"), plantno_});
        // The child may have been left by quitting rather than by a plain return, so this screen
        // checks on return whether it has to close too.
        closeOnQuit();
    });
    auto* rhs = pushButton(this, QStringLiteral("cmdRHS"), QStringLiteral("RHS"));
    connect(rhs, &QPushButton::clicked, this, [this] {
        openChild<RhsFinderContract>(kXXXX, {plantno_});
        closeOnQuit();
    });
    auto* bbc = pushButton(this, QStringLiteral("cmdBBC"), QStringLiteral("BBC"));
    connect(bbc, &QPushButton::clicked, this, [this] {
        openChild<BbcFinderContract>(kXXXX, {plantno_});
        closeOnQuit();
    });
    auto* surf = pushButton(this, QStringLiteral("cmdSurfBord"), QStringLiteral("Surf Board"));
    connect(surf, &QPushButton::clicked, this, [this] { openChild<SurfboardContract>(kXXXX); });
    done_ = pushButton(this, QStringLiteral("DONE"), QStringLiteral("Done"));
    // A button's clicked signal answers the left mouse button only; the right button and the wheel
    // on Done reach doneAsked() through eventFilter().
    done_->installEventFilter(this);
    connect(done_, &QPushButton::clicked, this, [this] { doneAsked(0); });
    setEscapeButton(done_);
    for (QPushButton* b : {addButton_, save_, edit_, print_, google_, rhs, bbc, surf, done_})
        buttons->addWidget(b);
    top->addLayout(buttons);
}

QWidget* OneLineEntryScreen::buildNamePage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    genus_ = entryBox(page, QStringLiteral("Genus"));
    species_ = entryBox(page, QStringLiteral("Species"));
    subspecies_ = entryBox(page, QStringLiteral("SubSpecies"));
    cultivar_ = entryBox(page, QStringLiteral("Cultivar"));
    for (QLineEdit* e : {genus_, species_, subspecies_})
        e->setMaxLength(kPartWidth);
    // This limit is separate from the stored width: a cultivar can be typed up to the box width,
    // and cultivarLeft() then trims it and tells the user if something was cut.
    cultivar_->setMaxLength(kCultivarBoxWidth);
    for (QLineEdit* e : {genus_, species_, subspecies_, cultivar_})
        e->installEventFilter(this);
    connect(genus_, &QLineEdit::textEdited, this, [this] { genusEdited(); });
    connect(species_, &QLineEdit::textEdited, this,
            [this] { lowerNameEdited(species_, &NameParts::species); });
    connect(subspecies_, &QLineEdit::textEdited, this,
            [this] { lowerNameEdited(subspecies_, &NameParts::subspecies); });
    connect(cultivar_, &QLineEdit::textEdited, this, [this] { cultivarEdited(); });
    sspx_ = pickBox(page, QStringLiteral("sspx"));
    ui::fillCombo(sspx_, session().ssp);
    // The blank row at the top stands for no kind and moves the list entries down by one. A row of
    // this box is therefore the entry's place counted from 1, which is how parts_.sspRow is kept.
    sspx_->insertItem(0, QString());
    connect(sspx_, &QComboBox::activated, this, [this](int row) { kindPicked(row); });
    hybridGx_ = tickBox(page, QStringLiteral("LHybridGx"), QStringLiteral("Intergeneric Hybrid(x)"));
    hybridGP_ = tickBox(page, QStringLiteral("LHybridGP"), QStringLiteral("Graft Hybrid(+)"));
    hybridSP_ = tickBox(page, QStringLiteral("LHybridSP"), QStringLiteral("Hybrid Species"));
    for (QCheckBox* c : {hybridGx_, hybridGP_, hybridSP_})
        connect(c, &QCheckBox::clicked, this, [this, c] { hybridTicked(c); });
    markG_ = shownBox(page, QStringLiteral("chybridG"), {});
    markSP_ = shownBox(page, QStringLiteral("chybridSP"), {});
    autotext2_ = shownBox(page, QStringLiteral("autotext2"), {});
    autotext2_->installEventFilter(this);
    int r = 0;
    grid->addWidget(new QLabel(QStringLiteral("Genus"), page), r, 0);
    grid->addWidget(markG_, r, 1);
    grid->addWidget(genus_, r, 2);
    grid->addWidget(hybridGx_, r, 3);
    grid->addWidget(hybridGP_, r, 4);
    ++r;
    grid->addWidget(new QLabel(QStringLiteral("Species"), page), r, 0);
    grid->addWidget(markSP_, r, 1);
    grid->addWidget(species_, r, 2);
    grid->addWidget(hybridSP_, r, 3);
    ++r;
    grid->addWidget(new QLabel(QStringLiteral("Sub Species"), page), r, 0);
    grid->addWidget(sspx_, r, 1);
    grid->addWidget(subspecies_, r, 2);
    ++r;
    grid->addWidget(new QLabel(QStringLiteral("Cultivar\n/Series"), page), r, 0);
    grid->addWidget(cultivar_, r, 2);
    ++r;
    grid->addWidget(namedLabel(page, QStringLiteral("lblautotext2"), QStringLiteral("Click to use")), r, 0);
    grid->addWidget(autotext2_, r, 2);
    return page;
}

QWidget* OneLineEntryScreen::buildPhotoPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    image_ = namedLabel(page, QStringLiteral("Image1"), QString());
    image_->setMinimumSize(320, 240);
    // showPhoto() fits the picture to the label's current size, so the minimum size above also
    // sets the least room a photo is scaled into.
    image_->setAlignment(Qt::AlignCenter);
    image_->installEventFilter(this);
    v->addWidget(image_, 1);
    v->addWidget(new QLabel(QStringLiteral("Right Click for Full Screen Photo"), page));
    photoNav_ = new QWidget(page);
    auto* nav = new QHBoxLayout(photoNav_);
    const struct {
        const char* name;
        const char* caption;
        int step; // -2 first, -1 previous, 1 next, 2 last
    } buttons[] = {
        {"cmdFirstPic", "|<", -2}, {"cmdPrevPic", "<", -1}, {"cmdNextPic", ">", 1}, {"cmdLastPic", ">|", 2}};
    for (const auto& b : buttons) {
        auto* button = pushButton(photoNav_, QLatin1String(b.name), QLatin1String(b.caption));
        // The step is captured by value because the button table is local to this function and is
        // gone by the time a button is clicked.
        connect(button, &QPushButton::clicked, this, [this, step = b.step] { stepPhoto(step); });
        nav->addWidget(button);
    }
    picid_ = namedLabel(photoNav_, QStringLiteral("PICID"), QString());
    nav->addWidget(picid_);
    auto* photos = pushButton(page, QStringLiteral("cmdPhotos"), QStringLiteral("Plant Photos"));
    connect(photos, &QPushButton::clicked, this, [this] {
        // The caller's place; while it handed none, the place in hand.
        const FlowState& flow = session().flow();
        // One non-zero value is enough to count as handed over, and then both come from the
        // caller. With gardener 7 and area 0 the photos open on 7 and 0, not on the session's
        // area. The session's place is read at the click, so it is the one current then.
        const bool handed = grno_ != 0 || gnareacd_ != 0;
        openChild<PlantPhotosContract>(
            kXXXX, {0, plantno_, handed ? grno_ : flow.grno, handed ? gnareacd_ : flow.gnareacd});
        closeOnQuit();
    });
    nav->addWidget(photos);
    v->addWidget(photoNav_);
    return page;
}

// ------------------------------------------------------------------- modes

void OneLineEntryScreen::startAdd()
{
    loading_ = true;
    opmode_->setText(QStringLiteral("Adding a new NEW PLANT"));
    parts_ = {};
    setBox(genus_, QString());
    setBox(species_, kPad30);
    setBox(subspecies_, kPad30);
    setBox(cultivar_, kPad40);
    // With Save hidden, and markChanged() ignoring edits while adding, a half-typed new plant does
    // not count as unsaved and Done closes without a question.
    save_->hide();
    edit_->hide();
    setModeVisibility(false);
    grps_->setCurrentIndex(-1);
    sizeBlock_->load({});
    loading_ = false;
    // Tab 1 holds the name parts; the photo tab, 0, has just been disabled because a new plant has
    // no photos to show.
    pf_->setCurrentIndex(1);
    line_->setFocus();
}

void OneLineEntryScreen::startEdit()
{
    const Session& s = session();
    const db::Database& db = s.data();
    // The filling below sets off change signals, from the notes boxes for one. loading_ stays on
    // until the last control is filled, so that none of them is taken for a user's edit.
    loading_ = true;
    // add() also comes here, with the flag still set from the constructor. Unless it is cleared,
    // markChanged() would go on ignoring edits to the plant just added.
    adding_ = false;
    // The plant is the screen's own: it is read here, never taken from the plant in hand.
    oplRecno_ = 0;
    // A plant that is not found gives an empty row, so the fields below come out blank or zero
    // instead of failing.
    const QVariantMap row = plantdata::plantRecord(db, plantno_, &oplRecno_).value_or(QVariantMap());
    opmode_->setText(QStringLiteral("Editing an existing plant profile"));
    addButton_->hide();
    edit_->show();
    setModeVisibility(true);
    const auto text = [&row](const char* f) { return row.value(QLatin1String(f)).toString(); };
    const qint64 genuscd = row.value(QStringLiteral("genuscd")).toLongLong();
    const qint64 speciescd = row.value(QStringLiteral("speciescd")).toLongLong();

    // The name, shown only.
    parts_ = {};
    parts_.genus = padded(text("genus"), kPartWidth);
    parts_.species = text("species").trimmed();
    parts_.subspecies = text("subspecies").trimmed();
    const QString cv = storedCultivar(text("cultivar"));
    // The cultivar is shown in single quotes, so a stored Peace appears as 'Peace', while an empty
    // one becomes plain blanks without quotes. save() passes the text through storedCultivar()
    // again before handing it on.
    parts_.cultivar = cv.trimmed().isEmpty() ? kPad40 : QLatin1Char('\'') + cv.trimmed() + QLatin1Char('\'');
    parts_.hybridG = genusMarkOf(db, genuscd);
    parts_.hybridSP = speciesMarkOf(db, genuscd, speciescd);
    const QString sspcode = text("sspcode").trimmed();
    // The row declared here is the kind's place in the list and hides the record of the same name
    // until the end of the if. A result of 0 means no kind matched and leaves sspRow at its
    // default.
    if (const int row = rowOfCode(s.ssp, sspcode, Ties::Last))
        parts_.sspRow = row;
    parts_.sspType = sspTypeOf(s.ssp, parts_.sspRow);
    showParts();
    // This name is put together from the database with division, awards and symbols, so it can
    // hold more than composeNameLine(parts_) would give. It is for display: the line is disabled
    // below and is not split back into parts.
    setBox(line_, plantdata::getPlname(
                      db, plantno_,
                      plantdata::NameSwitches{
                          .full = true, .division = true, .pbr = true, .awards = true, .symbols = true},
                      plantdata::NamePreferences::from(s), types_));
    for (QWidget* w :
         {static_cast<QWidget*>(line_), static_cast<QWidget*>(genus_), static_cast<QWidget*>(species_),
          static_cast<QWidget*>(subspecies_), static_cast<QWidget*>(cultivar_), static_cast<QWidget*>(sspx_),
          static_cast<QWidget*>(hybridGx_), static_cast<QWidget*>(hybridGP_),
          static_cast<QWidget*>(hybridSP_)}) {
        // An existing plant is renamed through the Edit button, not here. Nothing enables these
        // boxes again, which holds because startAdd() runs only from the constructor, before the
        // first startEdit().
        w->setEnabled(false);
        w->setFocusPolicy(Qt::NoFocus);
    }
    markG_->setVisible(!parts_.hybridG.isEmpty());
    markSP_->setVisible(!parts_.hybridSP.isEmpty());

    pknowledg_->setPlainText(shownText(text("pknowledg")));
    sizeBlock_->load(plantadd::PlantSizes::of(row));
    comname_->setText(text("comname"));
    colour_->setText(text("colour"));
    dwarf_->setChecked(row.value(QStringLiteral("dwarf")).toBool());
    cutflower_->setChecked(row.value(QStringLiteral("cutflower")).toBool());
    fragrant_->setChecked(row.value(QStringLiteral("fragrant")).toBool());
    fmth_->setCurrentIndex(
        plantdata::shiftMonthForHemisphere(s, row.value(QStringLiteral("flowerfrom")).toInt()));
    tmth_->setCurrentIndex(
        plantdata::shiftMonthForHemisphere(s, row.value(QStringLiteral("flowerto")).toInt()));
    // This list has no blank row at the top, so a place counted from 1 is lowered by one: 3
    // selects index 2, and 0 gives -1, which selects nothing.
    grps_->setCurrentIndex(groupRowOf(s.grps, text("group")) - 1);

    // Species code 1 is treated as having no species: the shared notes are hidden and sdatarec_ is
    // 0, so save() leaves the species data alone.
    const bool hasSpecies = speciescd != 1;
    spLabel_->setVisible(hasSpecies);
    spknowledg_->setVisible(hasSpecies);
    sdatarec_ = hasSpecies ? speciesRowOf(db, genuscd, speciescd) : 0;
    spknowledg_->setPlainText(sdatarec_ > 0 ? shownText(speciesNotesText(db, sdatarec_)) : QString());

    photos_ = diskPhotos(db, plantno_);
    photoNav_->setVisible(photos_.picnos.size() >= 2);
    // startEdit() runs again after a rename, and showPhoto() does not touch the label when it
    // finds no picture. The one shown before has to be removed here.
    image_->clear();
    if (photos_.current > 0)
        showPhoto();
    suggestion_.reset();
    showSuggestion();
    autotext1_->hide();
    autotext2_->hide();
    for (const char* l : {"lblautotext1", "lblautotext2"})
        if (QWidget* w = findChild<QWidget*>(QLatin1String(l)))
            w->hide();
    // Edits the user agreed to lose in editName() have now been overwritten by the stored values,
    // so the plant counts as unchanged again.
    save_->hide();
    loading_ = false;
    pf_->setCurrentIndex(0);
}

void OneLineEntryScreen::setModeVisibility(bool editing)
{
    for (QWidget* w : {static_cast<QWidget*>(autotext1_), static_cast<QWidget*>(autotext2_)})
        w->setVisible(!editing);
    for (const char* l : {"lblautotext1", "lblautotext2"})
        if (QWidget* w = findChild<QWidget*>(QLatin1String(l)))
            w->setVisible(!editing);
    pf_->setTabEnabled(0, editing);
    for (QWidget* w : {static_cast<QWidget*>(print_), static_cast<QWidget*>(google_),
                       static_cast<QWidget*>(grps_), static_cast<QWidget*>(grpsLabel_),
                       static_cast<QWidget*>(sizeBlock_), static_cast<QWidget*>(months_)})
        w->setVisible(editing);
    if (!editing) {
        // The species notes are only ever hidden here. When editing, startEdit() decides whether
        // they show, since that depends on the plant's species code.
        spLabel_->hide();
        spknowledg_->hide();
    }
}

void OneLineEntryScreen::markChanged()
{
    if (!loading_ && !adding_)
        save_->show();
}

// --------------------------------------------------------------- name page

void OneLineEntryScreen::lineEdited()
{
    // The earlier parts go in with the new text, so the split can build on what is already known
    // about the name. The line is rewritten only if the split altered it, and then with the caret
    // the split worked out, so that typing can go on in the middle of the line.
    const Split sp = splitNameLine(line_->text(), line_->cursorPosition(), parts_, session().ssp);
    parts_ = sp.parts;
    if (sp.lineChanged)
        setBox(line_, sp.line, sp.caret);
    showParts();
    suggest(sp.typing);
    chgs_ = true;
}

void OneLineEntryScreen::showParts()
{
    setBox(genus_, parts_.genus);
    setBox(species_, parts_.species);
    setBox(subspecies_, parts_.subspecies);
    setBox(cultivar_, parts_.cultivar);
    {
        const QSignalBlocker quiet(sspx_);
        sspx_->setCurrentIndex(parts_.sspRow);
    }
    // One mark serves two tick boxes: "+" ticks the graft hybrid and another non-empty mark ticks
    // the intergeneric one, so the two cannot both be ticked from here.
    hybridGx_->setChecked(!parts_.hybridG.isEmpty() && parts_.hybridG != QLatin1String("+"));
    hybridGP_->setChecked(parts_.hybridG == QLatin1String("+"));
    hybridSP_->setChecked(!parts_.hybridSP.isEmpty());
    markG_->setText(parts_.hybridG);
    markSP_->setText(parts_.hybridSP);
    markG_->setVisible(!parts_.hybridG.isEmpty());
    markSP_->setVisible(!parts_.hybridSP.isEmpty());
}

// The opposite direction to lineEdited(). Callers update parts_ first, because the line is rebuilt
// from it and not from the boxes.
void OneLineEntryScreen::compose()
{
    setBox(line_, composeNameLine(parts_));
}

void OneLineEntryScreen::suggest(Split::Typing typing)
{
    // When neither genus nor species is being typed, the suggestion on show stays as it is.
    // Otherwise a lookup replaces it, and the species lookup also needs the genus, so parts_ must
    // be up to date before this is called.
    if (typing == Split::Typing::None)
        return;
    const db::Database& db = session().data();
    suggested_ = typing;
    suggestion_ = typing == Split::Typing::Genus
                      ? genusSuggestion(db, parts_.genus.trimmed())
                      : speciesSuggestion(db, parts_.genus, parts_.species.trimmed());
    showSuggestion();
}

void OneLineEntryScreen::showSuggestion()
{
    // Both suggestion boxes get the same text, or are emptied when there is no suggestion. Code
    // that resets suggestion_ has to call this as well, or the old text would stay on show.
    QString text;
    if (suggestion_)
        text = suggested_ == Split::Typing::Genus ? suggestion_->genus : suggestion_->species;
    autotext1_->setText(text);
    autotext2_->setText(text);
}

void OneLineEntryScreen::autofill()
{
    if (!suggestion_ || autotext1_->text().isEmpty())
        return;
    useauto_ = false;
    // The suggestion is copied because the reset below destroys it, and its codes are still needed
    // for the hybrid marks.
    const Suggestion taken = *suggestion_;
    const db::Database& db = session().data();
    suggestion_.reset();
    showSuggestion();
    if (suggested_ == Split::Typing::Genus) {
        parts_.genus = tidyGenus(taken.genus);
        parts_.hybridG = genusMarkOf(db, taken.genuscd);
    } else {
        parts_.genus = tidyGenus(taken.genus);
        parts_.species = taken.species.trimmed();
        parts_.hybridSP = speciesMarkOf(db, taken.genuscd, taken.speciescd);
    }
    // The boxes are filled before the focus moves further down: leaving the genus box can run
    // genusLeft(), which reads the genus back from that box.
    showParts();
    compose();
    const int genusLength = int(parts_.genus.trimmed().size());
    // The genus is searched for in the finished line because a hybrid mark may stand before it;
    // its position is the length of whatever comes first.
    const int markLength = int(composeNameLine(parts_).indexOf(parts_.genus.trimmed()));
    // keying_ is the name box that last took the focus: 1 the line, 2 genus, 3 species, 4
    // subspecies. Typing goes on in the line, or moves from genus to species or from species to
    // subspecies; from 4 the focus is not moved.
    switch (keying_) {
    case 1:
        line_->setFocus();
        // The caret goes just past the blank after the part taken. For "Rosa" at the start of the
        // line that is 0 + 4 + 1 = 5; with the species "alba" it is 0 + 4 + 4 + 2 = 10, the 2
        // being the blanks before and after the species.
        line_->setCursorPosition(
            markLength + genusLength +
            (suggested_ == Split::Typing::Genus ? 1 : int(parts_.species.trimmed().size()) + 2));
        break;
    case 2:
        species_->setFocus();
        break;
    case 3:
        subspecies_->setFocus();
        break;
    default:
        break;
    }
}

void OneLineEntryScreen::genusEdited()
{
    // typeGenus() gives back the adjusted text with the caret to match. The box and parts_ are set
    // from it before suggest() and compose(), which both read parts_.
    const BoxText t = typeGenus(genus_->text(), genus_->cursorPosition());
    setBox(genus_, t.text, t.caret);
    parts_.genus = t.text;
    suggest(Split::Typing::Genus);
    compose();
    chgs_ = true;
}

// Serves both the species and the subspecies box; the member pointer says which part of the name
// to set. Suggestions are looked up for the species alone.
void OneLineEntryScreen::lowerNameEdited(QLineEdit* box, QString NameParts::*part)
{
    const BoxText t = typeLowerName(box->text(), box->cursorPosition());
    setBox(box, t.text, t.caret);
    parts_.*part = t.text;
    if (box == species_)
        suggest(Split::Typing::Species);
    compose();
    chgs_ = true;
}

void OneLineEntryScreen::cultivarEdited()
{
    const BoxText t = typeCultivar(cultivar_->text(), cultivar_->cursorPosition());
    setBox(cultivar_, t.text, t.caret);
    parts_.cultivar = t.text;
    compose();
    chgs_ = true;
}

void OneLineEntryScreen::cultivarLeft()
{
    if (!chgs_)
        return;
    // Cleared before the warning can open, so that a further loss of focus meanwhile finds nothing
    // left to do and the warning is not repeated.
    chgs_ = false;
    const CultivarLeft left = leaveCultivar(cultivar_->text());
    parts_.cultivar = left.text;
    setBox(cultivar_, left.text);
    if (left.cut)
        prompter().message(cultivarTooLongMessage(), QStringLiteral("WARNING"), Icon::Question);
    compose();
}

void OneLineEntryScreen::genusLeft()
{
    // A click on an empty suggestion box sets useauto_ without autofill() clearing it. The flag is
    // dropped here when there is no suggestion, so the typed genus still gets tidied.
    if (useauto_ && autotext2_->text().isEmpty())
        useauto_ = false;
    if (chgs_ && !useauto_) {
        parts_.genus = tidyGenus(genus_->text());
        setBox(genus_, parts_.genus);
        compose();
    }
    chgs_ = false;
}

void OneLineEntryScreen::hybridTicked(QCheckBox* box)
{
    const bool on = box->isChecked();
    if (box == hybridSP_) {
        parts_.hybridSP = on ? QStringLiteral("×") : QString();
    } else {
        const QString mark = box == hybridGP_ ? QStringLiteral("+") : QStringLiteral("×");
        // The new mark replaces the old one: ticking Graft Hybrid while the mark is "×" makes it
        // "+", and showParts() then unticks the intergeneric box. Setting the ticks there sends no
        // clicked signal, so this is not called again.
        parts_.hybridG = on ? mark : QString();
    }
    showParts();
    compose();
}

void OneLineEntryScreen::kindPicked(int row)
{
    const PickList& ssp = session().ssp;
    // Rows count from 1 here, so the last entry's row equals the list size: with 6 entries, rows 1
    // to 5 are kinds and row 6 is the closing entry.
    if (row >= int(ssp.size())) {
        // "None of these" puts the list back to no kind.
        parts_.sspRow = 0;
        parts_.sspType.clear();
    } else {
        parts_.sspRow = row;
        parts_.sspType = sspTypeOf(ssp, row);
    }
    showParts();
    compose();
}

QString OneLineEntryScreen::sspcodeOf(int row) const
{
    const PickRow* kind = pickRowAt(session().ssp, row);
    return kind ? kind->key.toString().trimmed() : QString();
}

// ------------------------------------------------------------------ buttons

void OneLineEntryScreen::add()
{
    NewPlant in;
    in.parts = parts_;
    in.parts.genus = genus_->text();
    in.sspcode = sspcodeOf(parts_.sspRow);
    in.comname = comname_->text();
    in.colour = colour_->text();
    in.pknowledg = storedText(pknowledg_->toPlainText());
    const AddOutcome out = addOneLinePlant(session(), prompter(), in);
    if (!out.added()) {
        // A refusal gives the object name of the control to go back to, so the names given in
        // build() must match those addOneLinePlant() and saveOneLine() use. What was typed stays
        // in place to be corrected.
        if (QWidget* w = findChild<QWidget*>(out.focus))
            w->setFocus();
        return;
    }
    AddedPlantResult handed;
    handed.added = out.plantno;
    handed.pubvar1 = true;
    // The result is set as soon as the plant exists, because the screen stays open for editing and
    // may be closed later in several ways.
    setResults(handed);
    plantno_ = out.plantno;
    oplRecno_ = out.recno;
    startEdit();
}

bool OneLineEntryScreen::save()
{
    OneLineEdits e;
    e.parts = parts_;
    e.parts.cultivar = storedCultivar(parts_.cultivar);
    e.comname = comname_->text();
    e.colour = colour_->text();
    // The group is left unset when nothing is selected or when the row picked is the list's
    // no-record entry.
    if (grps_->currentIndex() >= 0 && !session().isNoRecord(grps_->currentData()))
        e.group = grps_->currentData().toString();
    e.dwarf = dwarf_->isChecked();
    e.cutflower = cutflower_->isChecked();
    e.fragrant = fragrant_->isChecked();
    // A month box with nothing selected has index -1, which is passed on as 0.
    e.fromMonth = std::max(0, fmth_->currentIndex());
    e.toMonth = std::max(0, tmth_->currentIndex());
    e.pknowledg = storedText(pknowledg_->toPlainText());
    // The species notes go along only if they are on offer and have a record to go to. isHidden()
    // still answers correctly when the window as a whole is not on show.
    if (!spknowledg_->isHidden() && sdatarec_ > 0) {
        e.speciesRecno = sdatarec_;
        e.speciesNotes = storedText(spknowledg_->toPlainText());
    }
    const SaveOutcome out = saveOneLine(session(), prompter(), oplRecno_, e, sizes_);
    if (!out.saved()) {
        if (QWidget* w = findChild<QWidget*>(out.focus))
            w->setFocus();
        return false;
    }
    // Reached after a successful save only; a refused one leaves the button showing, so the edits
    // still count as unsaved.
    save_->hide();
    return true;
}

bool OneLineEntryScreen::mayDropChanges(const QString& question)
{
    // True means the caller may go on. The answer defaults to No, and a refusal puts the focus on
    // Save so that the edits can be kept with one key.
    if (!hasUnsavedChanges())
        return true;
    if (prompter().ask(QStringLiteral("Changes have not been saved\n\n") + question,
                       QStringLiteral("WARNING"), Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes)
        return true;
    save_->setFocus();
    return false;
}

void OneLineEntryScreen::editName()
{
    if (!mayDropChanges(QStringLiteral("Do you wish to continue (Editing will be LOST)")))
        return;
    const bool quitting = openChild<PlantRenameContract>(kXXXX, {plantno_}).quitting;
    // The plant may be gone once the rename screen returns. There is then nothing left to edit, so
    // the window closes without asking.
    if (!plantStands(session().data(), plantno_)) {
        released_ = true;
        close();
        return;
    }
    // The name and record are read again before the quit is looked at, since the rename may have
    // changed what is shown here.
    startEdit();
    if (quitting)
        closeOnQuit();
}

void OneLineEntryScreen::print()
{
    openModeless<ProfilePrintContract>(kXXXX, {plantno_});
}

void OneLineEntryScreen::editColour()
{
    const MemoEditorContract::Result r =
        openChild<MemoEditorContract>(kXXXX, {QStringLiteral("Colour"), colour_->text().trimmed(), plantno_});
    // No text back means the colour stays as it was, and so does leaving the editor by quitting.
    if (r.quitting || !r.text)
        return;
    colour_->setText(*r.text);
    // setText() does not send textEdited, so the edit has to be reported by hand.
    markChanged();
}

void OneLineEntryScreen::closeOnQuit()
{
    if (inQuitChain()) {
        // Set before close(), so that closeEvent() lets the window go instead of stopping the quit
        // with a question.
        released_ = true;
        close();
    }
}

void OneLineEntryScreen::doneAsked(int how)
{
    if (!mayDropChanges(QStringLiteral("Do you wish to continue (Changes will NOT be saved)")))
        return;
    // The question has just been answered; without this flag closeEvent() would put it a second
    // time.
    released_ = true;
    // `how` comes from the way Done was used: 0 is a click, which leaves this screen only, 1 the
    // right button, which leaves the program, and 2 the wheel, which goes back to the home screen.
    quitChain(how == 1 ? QuitChain::program : how == 2 ? QuitChain::home : QuitChain::none);
}

void OneLineEntryScreen::reject()
{
    // A dialog's own reject() hides it without a close event, so an unreleased window is sent
    // through close() to have its question asked. QDialog's close handling can call reject() in
    // turn; released_ is set by then, which ends the loop.
    if (released_) {
        Screen::reject();
        return;
    }
    close();
}

void OneLineEntryScreen::closeEvent(QCloseEvent* e)
{
    if (!released_ && hasUnsavedChanges() &&
        prompter().ask(
            QStringLiteral("Your changes have not been saved\n\nDo you wish to continue (changes will "
                           "not be saved)"),
            QStringLiteral("Warning"), Icon::Question, Buttons::YesNo, Answer::No) != Answer::Yes) {
        // The user wants to stay, so a quit passing through this screen is called off along with
        // the close event.
        cancelQuitChain();
        e->ignore();
        return;
    }
    // Must be set before the base class runs, since that can come back through reject(), which
    // would otherwise call close() again.
    released_ = true;
    Screen::closeEvent(e);
}

// ------------------------------------------------------------------- photos

photostore::PhotoFinder& OneLineEntryScreen::finder()
{
    // The drives are looked up on first need and the finder is then kept for the life of the
    // screen. With no drive source given it works on an empty drive table.
    if (!finder_) {
        auto drives =
            std::make_shared<const volumes::DriveTable>(drives_ ? drives_() : volumes::DriveTable());
        finder_ = photostore::PhotoFinder::fromSession(session(), drives);
    }
    photostore::followSession(finder_, session()); // a folder added in another screen
    return *finder_;
}

void OneLineEntryScreen::showPhoto()
{
    // photos_.current counts from 1, with 0 for no photo, while picnos is indexed from 0: photo 2
    // is picnos.at(1). The test keeps at() within the list.
    if (photos_.current <= 0 || photos_.current > photos_.picnos.size())
        return;
    const auto photo = photostore::readPhoto(session(), photos_.picnos.at(photos_.current - 1));
    if (!photo)
        return;
    picid_->setText(QStringLiteral("%1 of %2").arg(photos_.current).arg(photos_.picnos.size()));
    const photostore::PhotoFile file = photostore::findShowingDrives(finder(), prompter(), *photo);
    if (!file.found())
        return;
    const QPixmap picture = QPixmap::fromImage(imaging::readFitted(file.local, image_->size()));
    if (!picture.isNull())
        image_->setPixmap(picture);
}

void OneLineEntryScreen::stepPhoto(int to)
{
    const int count = int(photos_.picnos.size());
    const int at = photos_.current;
    const auto say = [this](const QString& text) {
        prompter().notice(text, QStringLiteral("Warning"), Icon::Question, 500);
    };
    // These two tests also cover an empty list, where both values are 0 and either direction stops
    // here. Past them, a step back starts from 2 or more and a step on from below the count, so
    // the new place stays within 1 to count.
    if (to < 0 && at <= 1) {
        say(to == -2 ? QStringLiteral("First Photo is already shown")
                     : QStringLiteral("First Photo is now showing"));
        return;
    }
    if (to > 0 && at >= count) {
        say(QStringLiteral("Last Photo is already shown"));
        return;
    }
    // With 5 photos and the third on show, -2 goes to 1, -1 to 2, 1 to 4 and 2 to 5.
    photos_.current = to == -2 ? 1 : to == 2 ? count : at + to;
    showPhoto();
}

void OneLineEntryScreen::fullScreenPhoto()
{
    // No current photo gives 0, which is answered with the same message as a photo whose record
    // cannot be read.
    const qint64 picno = photos_.current > 0 && photos_.current <= photos_.picnos.size()
                             ? photos_.picnos.at(photos_.current - 1)
                             : 0;
    if (picno == 0 || !photostore::readPhoto(session(), picno)) {
        prompter().message(QStringLiteral("Record not found in PICHEADS"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    openModeless<PhotoViewerContract>(kXXXX, {picno});
}

bool OneLineEntryScreen::eventFilter(QObject* watched, QEvent* e)
{
    const auto type = e->type();
    if (type == QEvent::FocusIn) {
        if (watched == line_)
            keying_ = 1;
        else if (watched == genus_)
            keying_ = 2;
        else if (watched == species_ || watched == subspecies_) {
            keying_ = watched == species_ ? 3 : 4;
            // Moving on to the species or subspecies ends the offer made for the box before, so a
            // later click cannot fill in a name that no longer fits.
            suggestion_.reset();
            showSuggestion();
        }
    } else if (type == QEvent::FocusOut) {
        if (watched == genus_)
            genusLeft();
        else if (watched == cultivar_)
            cultivarLeft();
        else if ((watched == species_ || watched == subspecies_) && chgs_) {
            auto* box = static_cast<QLineEdit*>(watched);
            // Only the box is padded; parts_ keeps the text as it was typed. An untouched box is
            // left alone because chgs_ is off.
            setBox(box, padded(box->text(), kPartWidth));
            chgs_ = false;
        }
    } else if (type == QEvent::MouseButtonPress) {
        const auto button = static_cast<QMouseEvent*>(e)->button();
        if (watched == autotext1_ || watched == autotext2_) {
            if (watched == autotext1_)
                useauto_ = true;
            // A press of either mouse button takes the suggestion; the boxes send no click signal
            // of their own, which is why the filter watches them.
            autofill();
            return true;
        }
        if (watched == image_ && button == Qt::RightButton) {
            fullScreenPhoto();
            return true;
        }
        if (watched == done_ && button == Qt::RightButton) {
            doneAsked(1);
            return true;
        }
    } else if (type == QEvent::Wheel && watched == done_) {
        // Turning the wheel over Done asks to go home, and the event is used up here rather than
        // passed on.
        doneAsked(2);
        return true;
    }
    // Focus events that were handled above still come through here, so the boxes go on to process
    // them as usual.
    return Screen::eventFilter(watched, e);
}

} // namespace mb::profile
