/*
 * Opens the rename screen for one plant and fills it. The constructor creates the widgets, places
 * them, connects them and only then reads the plant into old_, so showOldName() can rely on every
 * box being there. That method copies old_ to both sides of the screen and sets the working state
 * (hybridG_, hybridSP_, ngenuscd_, nspeciescd_) that the editing methods go on to change. From
 * then on the signals and the event filter set up in wire() drive the screen, while old_ stays as
 * read for comparison at save.
 */
#include "taxonomy/screens/PlantRename.h"

#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "plantdata/Media.h"
#include "plantdata/PlantIdentity.h"
#include "platform/links/Links.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace mb::taxonomy {

// Builds usage_ ahead of the body because showOldName() already fills the usage list through it.
// found_ turns true only once the plant has been read; save() and remove() return at once while it
// is false, so a plant number without a row can change nothing.
PlantRename::PlantRename(ScreenContext& context, const PlantRenameContract::Args& args, QWidget* parent)
    : Screen(context, kName, parent),
      usage_(std::make_unique<UsageList>(context.session.data(), context.session.initno))
{
    setWindowTitle(kName);
    Session& s = session();
    const qint64 plantno = args.plantno;
    buildControls();
    layOut();
    wire();
    if (const auto p = readRenamePlant(s.data(), plantno)) {
        old_ = *p;
        found_ = true;
        // Runs before showOldName(), which copies old_.divDesc to the Division box, so the box
        // shows old_ as this call leaves it.
        clearGoneDivision(s.data(), old_);
        showOldName();
    } else {
        prompter().message(QStringLiteral("Not found in PLANTS"), QStringLiteral("Warning"), Icon::Question);
        // The constructor is still running here, so rejecting directly would come before the
        // dialog is shown. The zero timer puts the reject off until the event loop runs.
        QTimer::singleShot(0, this, &QDialog::reject);
    }
    finishInit();
}

PlantRename::~PlantRename() = default;

// The caller hands over a plain variant map; it is turned into typed arguments here, so whoever
// opens the screen needs no knowledge of this class.
ScreenFactory PlantRename::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PlantRename>(context, PlantRenameContract::Args::fromMap(args), parent);
    };
}

// The names given to the widgets are more than labels: save() looks up the box to focus with
// findChild() and the name the save returns, so a renamed box would no longer get the focus.
void PlantRename::buildControls()
{
    oGenus_ = readOnlyBox(this, QStringLiteral("Genus"));
    oSpecies_ = readOnlyBox(this, QStringLiteral("Species"));
    oSubspecies_ = readOnlyBox(this, QStringLiteral("Subspecies"));
    oCultivar_ = readOnlyBox(this, QStringLiteral("Cultivar"));
    oComname_ = readOnlyBox(this, QStringLiteral("Comname"));
    oColour_ = readOnlyBox(this, QStringLiteral("Colour"));
    oGroup_ = readOnlyBox(this, QStringLiteral("group"));
    oFamily_ = readOnlyBox(this, QStringLiteral("Family"));
    oDivision_ = readOnlyBox(this, QStringLiteral("DivDesc"));
    oHybridG_ = readOnlyBox(this, QStringLiteral("ocHybridG"));
    oHybridSP_ = readOnlyBox(this, QStringLiteral("ocHybridSP"));
    oCollector_ = readOnlyBox(this, QStringLiteral("collector"));

    family_ = entryBox(this, QStringLiteral("nFamily"));
    bindToField(family_, QStringLiteral("families"), QStringLiteral("family"));
    genus_ = entryBox(this, QStringLiteral("nGenus"));
    bindToField(genus_, QStringLiteral("plants"), QStringLiteral("genus"));
    suggest_ = readOnlyBox(this, QStringLiteral("Text2"));
    suggest_->setFocusPolicy(Qt::ClickFocus); // moved into by the mouse only
    useLabel_ = new QLabel(QStringLiteral("Click to use Family"), this);
    useLabel_->setObjectName(QStringLiteral("lblUse"));
    familyLabel_ = new QLabel(QStringLiteral("Family"), this);
    familyLabel_->setObjectName(QStringLiteral("lblFamily"));
    wwSpecies_ = pushButton(this, QStringLiteral("wwSpecies"), QStringLiteral("Work With Species"));
    species_ = entryBox(this, QStringLiteral("nSpecies"));
    bindToField(species_, QStringLiteral("plants"), QStringLiteral("species"));
    hybridGx_ = tickBox(this, QStringLiteral("LHybridGx"), QStringLiteral("Intergeneric Hybrid(x)"));
    hybridGP_ = tickBox(this, QStringLiteral("LHybridGP"), QStringLiteral("Graft Hybrid(+)"));
    hybridSPBox_ = tickBox(this, QStringLiteral("LHybridSP"), QStringLiteral("Hybrid Species"));
    markG_ = readOnlyBox(this, QStringLiteral("cHybridG"));
    markSP_ = readOnlyBox(this, QStringLiteral("chybridSP"));
    ssp_ = pickBox(this, QStringLiteral("sspx"));
    // Rows go in unsorted and without gaps, because showOldName() gets a combo index by
    // subtracting one from the row rowOfCode() finds in the same session list. Skipping or sorting
    // rows here would select the wrong type.
    for (const PickRow& r : session().ssp)
        ssp_->addItem(r.text, r.key);
    subspecies_ = entryBox(this, QStringLiteral("nSubSpecies"));
    bindToField(subspecies_, QStringLiteral("plants"), QStringLiteral("subspecies"));
    cultivar_ = entryBox(this, QStringLiteral("nCultivar")); // the stored 40 between apostrophes
    cultivar_->setMaxLength(42);
    proper_ = tickBox(this, QStringLiteral("CUproper"), QStringLiteral("Proper"));
    comname_ = entryBox(this, QStringLiteral("nComname"));
    bindToField(comname_, QStringLiteral("plants"), QStringLiteral("comname"));
    colour_ = entryBox(this, QStringLiteral("nColour")); // entry screens take 40 of the 50 stored
    colour_->setMaxLength(40);
    groups_ = pickBox(this, QStringLiteral("Grpsindx"));
    // The same match of list row and combo index holds here; workWithSpecies() relies on it too
    // when it selects the default type of a species.
    for (const PickRow& r : session().grps)
        groups_->addItem(r.text, r.key);
    collector_ = entryBox(this, QStringLiteral("nCollector"));
    bindToField(collector_, QStringLiteral("plants"), QStringLiteral("collector"));
    coauflag_ = entryBox(this, QStringLiteral("nCOAUflag"));
    bindToField(coauflag_, QStringLiteral("plants"), QStringLiteral("coauflag"));
    coauMeaning_ = new QLabel(this);
    coauMeaning_->setObjectName(QStringLiteral("lblCOAU"));
    coauFrame_ = new QFrame(this);
    coauFrame_->setObjectName(QStringLiteral("shpCOAU"));
    coauFrame_->setFrameShape(QFrame::Box);
    oddName_ = tickBox(this, QStringLiteral("editOddName"), QStringLiteral("Complex Name"));
    fullName_ = entryBox(this, QStringLiteral("NewName"));
    fullName_->setMaxLength(150);
    shortName_ = entryBox(this, QStringLiteral("NewShortName"));
    shortName_->setMaxLength(150);
    shortLabel_ = new QLabel(QStringLiteral("Short Name"), this);
    shortLabel_->setObjectName(QStringLiteral("lblShortName"));
    usageList_ = new QListWidget(this);
    usageList_->setObjectName(QStringLiteral("usagindx"));
    usageList_->setSelectionMode(QAbstractItemView::NoSelection);
    opmode_ = entryBox(this, QStringLiteral("opmode"));
    oname_ = entryBox(this, QStringLiteral("oname"));
    changemsg_ = entryBox(this, QStringLiteral("changemsg"));
    // The order is fixed by index: fillcodes() writes boxes 0 to 3 and showOldName() writes 4 to
    // 6. A name added or moved here needs those indexes and the size of dev_ changed with it.
    const char* devNames[] = {"ogenuscd", "ongenuscd", "oSpeciescd", "onSpeciescd",
                              "oogc",     "oosc",      "noofplts"};
    for (int i = 0; i < 7; ++i)
        dev_[i] = readOnlyBox(this, QString::fromLatin1(devNames[i]));
}

void PlantRename::layOut()
{
    auto* grid = new QGridLayout;
    int row = 0;
    // Adds one labelled row, old value in column 1 and new value in column 2, and then steps row
    // on. Extras for the same row therefore use row - 1: the first call fills row 0 and leaves row
    // at 1, so the family box and its label go to 1 - 1 = 0.
    auto line = [&](const QString& label, QWidget* left, QWidget* right) {
        grid->addWidget(new QLabel(label, this), row, 0);
        if (left)
            grid->addWidget(left, row, 1);
        if (right)
            grid->addWidget(right, row, 2);
        ++row;
    };
    line(QStringLiteral("Family"), oFamily_, nullptr);
    grid->addWidget(familyLabel_, row - 1, 3);
    grid->addWidget(family_, row - 1, 2);
    line(QStringLiteral("Genus"), oGenus_, genus_);
    // The suggestion has a row to itself straight under the genus box. It is placed without
    // line(), so row still points at the free row and has to be stepped on by hand.
    grid->addWidget(suggest_, row, 2);
    grid->addWidget(useLabel_, row, 3);
    ++row;
    auto* marksG = new QHBoxLayout;
    marksG->addWidget(oHybridG_);
    marksG->addWidget(markG_);
    marksG->addWidget(hybridGx_);
    marksG->addWidget(hybridGP_);
    // The marks of old and new name share one cell spanning columns 1 to 3. The postfix step uses
    // the present row and leaves row at the next free one.
    grid->addLayout(marksG, row++, 1, 1, 3);
    line(QStringLiteral("Species"), oSpecies_, species_);
    grid->addWidget(wwSpecies_, row - 1, 3);
    auto* marksSP = new QHBoxLayout;
    marksSP->addWidget(oHybridSP_);
    marksSP->addWidget(markSP_);
    marksSP->addWidget(hybridSPBox_);
    grid->addLayout(marksSP, row++, 1, 1, 3);
    line(QStringLiteral("Sub Species"), oSubspecies_, subspecies_);
    grid->addWidget(ssp_, row - 1, 3);
    line(QStringLiteral("Cultivar"), oCultivar_, cultivar_);
    grid->addWidget(proper_, row - 1, 3);
    line(QStringLiteral("Common Name"), oComname_, comname_);
    line(QStringLiteral("Colour"), oColour_, colour_);
    auto* plusColour = pushButton(this, QStringLiteral("plusColour"), QStringLiteral("..."));
    connect(plusColour, &QPushButton::clicked, this, &PlantRename::editColour);
    grid->addWidget(plusColour, row - 1, 3);
    line(QStringLiteral("Plant Type"), oGroup_, groups_);
    line(QStringLiteral("Division"), oDivision_, nullptr);
    line(QStringLiteral("Collector/Author"), oCollector_, collector_);
    auto* flagBox = new QHBoxLayout;
    flagBox->addWidget(new QLabel(QStringLiteral("C,A,B,L"), this));
    flagBox->addWidget(coauflag_);
    // Giving the frame this layout makes the label a child of the frame, so hiding coauFrame_
    // hides the meaning with it.
    auto* meaning = new QHBoxLayout(coauFrame_);
    meaning->addWidget(coauMeaning_);
    flagBox->addWidget(coauFrame_);
    grid->addLayout(flagBox, row - 1, 3);
    grid->addWidget(oddName_, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("New Plant Name "), this), row, 0);
    ++row;
    grid->addWidget(fullName_, row++, 0, 1, 4);
    grid->addWidget(shortLabel_, row, 0);
    grid->addWidget(shortName_, row++, 1, 1, 3);

    auto* usageButtons = new QHBoxLayout;
    for (const auto& [name, caption, fill] : {std::tuple{"ALL", "All", &UsageList::fillAll},
                                              std::tuple{"wherUSED", "Garden Areas", &UsageList::fillGardens},
                                              std::tuple{"Photos", "Photos", &UsageList::fillPhotos},
                                              std::tuple{"MAGS", "Articles", &UsageList::fillArticles}}) {
        auto* b = pushButton(this, QString::fromLatin1(name), QString::fromLatin1(caption));
        // fill is a structured binding, which a lambda cannot capture before C++20, hence the
        // plain copy. It is captured by value because the loop variable is gone by the time the
        // button is clicked.
        auto f = fill;
        connect(b, &QPushButton::clicked, this, [this, f] { showUsage(f); });
        usageButtons->addWidget(b);
    }
    auto* change = pushButton(this, QStringLiteral("Change"), QStringLiteral("Save Changes"));
    auto* del = pushButton(this, QStringLiteral("cmdDELETE"), QStringLiteral("Delete"));
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    connect(change, &QPushButton::clicked, this, &PlantRename::save);
    connect(del, &QPushButton::clicked, this, &PlantRename::remove);
    wireCloseButton(close);
    auto* tutorial = tutorialButton(*this);
    auto* balloons = tickBox(this, QStringLiteral("chkBalloons"), QStringLiteral("Show Help Balloons"));
    balloons->setChecked(session().pShowBalloons);
    auto* guide = pushButton(this, QStringLiteral("UGlink"), QStringLiteral("User Guide (for this screen)"));
    connect(guide, &QPushButton::clicked, this, [this] {
        DesktopLinkOpener links;
        plantdata::showUGpage(session(), prompter(), links, QStringLiteral("UG100S0202"),
                              session().puUserGuid, nullptr);
    });

    auto* devBox = new QHBoxLayout;
    for (QLineEdit* d : dev_)
        devBox->addWidget(d);

    auto* top = new QHBoxLayout;
    top->addWidget(opmode_, 1);
    top->addWidget(flag());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(balloons);
    buttons->addWidget(guide);
    buttons->addWidget(tutorial);
    buttons->addStretch(1);
    buttons->addWidget(change);
    buttons->addWidget(del);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(oname_);
    layout->addLayout(grid);
    layout->addLayout(usageButtons);
    layout->addWidget(usageList_, 1);
    layout->addWidget(changemsg_);
    layout->addLayout(devBox);
    layout->addLayout(buttons);
    resize(980, 760);
}

void PlantRename::wire()
{
    // textEdited reports the user's typing but not setText(). The handlers can therefore write
    // tidied text back without calling themselves, and filling the boxes at opening does not set
    // genusEdited_.
    connect(genus_, &QLineEdit::textEdited, this, &PlantRename::genusTyped);
    connect(family_, &QLineEdit::textEdited, this, &PlantRename::familyTyped);
    connect(species_, &QLineEdit::textEdited, this, &PlantRename::speciesTyped);
    for (QLineEdit* b : {subspecies_, comname_, colour_, cultivar_, collector_})
        connect(b, &QLineEdit::textEdited, this, &PlantRename::composeName);
    // Trimming waits until the box is left. Done at each keystroke it would remove the space typed
    // between two words before the second word could follow.
    for (QLineEdit* b : {subspecies_, comname_})
        connect(b, &QLineEdit::editingFinished, this, [b] { b->setText(b->text().trimmed()); });
    connect(species_, &QLineEdit::editingFinished, this,
            [this] { species_->setText(species_->text().trimmed()); });
    connect(cultivar_, &QLineEdit::editingFinished, this, &PlantRename::cultivarLeft);
    connect(collector_, &QLineEdit::editingFinished, this, &PlantRename::collectorLeft);
    connect(coauflag_, &QLineEdit::editingFinished, this, &PlantRename::flagLeft);
    connect(wwSpecies_, &QPushButton::clicked, this, &PlantRename::workWithSpecies);
    connect(oddName_, &QCheckBox::clicked, this, &PlantRename::complexNameToggled);
    // Both genus ticks write the one field hybridG_, so the marks exclude each other: ticking the
    // graft box while the intergeneric one is on replaces the mark, and hybridfields() then
    // unticks the other. clicked is used because setChecked() does not emit it, so that refresh
    // does not come back here.
    connect(hybridGx_, &QCheckBox::clicked, this, [this](bool on) {
        hybridG_ = on ? QString(plantdata::kIntergenericMark) : QString();
        hybridfields();
        composeName();
    });
    connect(hybridGP_, &QCheckBox::clicked, this, [this](bool on) {
        hybridG_ = on ? QString(plantdata::kGraftMark) : QString();
        hybridfields();
        composeName();
    });
    // The species mark uses the same character as the intergeneric one but is kept in hybridSP_,
    // so a plant can carry a mark on its genus and on its species at once.
    connect(hybridSPBox_, &QCheckBox::clicked, this, [this](bool on) {
        hybridSP_ = on ? QString(plantdata::kIntergenericMark) : QString();
        hybridfields();
        composeName();
    });
    // activated comes from a choice by the user and not from setCurrentIndex(), so resetting the
    // box to -1 does not run this again. The test on both position and code keeps a "z" elsewhere
    // in the list selectable; newName() leaves out the code "z" in any row.
    connect(ssp_, &QComboBox::activated, this, [this](int row) {
        if (row == ssp_->count() - 1 && ssp_->itemData(row).toString() == QLatin1String("z"))
            ssp_->setCurrentIndex(-1); // "None of these" leaves no type chosen
        composeName();
    });
    for (QLineEdit* display : {opmode_, oname_, changemsg_})
        connect(display, &QLineEdit::editingFinished, this,
                [display] { display->setText(display->text().toUpper()); });
    // eventFilter() tells these widgets apart by pointer, so a widget it tests for must be in this
    // list or its branch is not reached. The casts give the braced list a single element type.
    for (QWidget* w : {static_cast<QWidget*>(genus_), static_cast<QWidget*>(family_),
                       static_cast<QWidget*>(suggest_), static_cast<QWidget*>(species_),
                       static_cast<QWidget*>(subspecies_), static_cast<QWidget*>(wwSpecies_)})
        w->installEventFilter(this);
}

// Fills the boxes and marks before it calls composeName(), which reads them through newParts(). As
// everything is set by program, genusEdited_ stays false and a plant whose genus is left alone is
// saved without a genus check.
void PlantRename::showOldName()
{
    Session& s = session();
    oGenus_->setText(old_.genus);
    oSpecies_->setText(old_.species);
    // The subspecies type: the last ssp row of the code.
    const int sspRow = rowOfCode(s.ssp, old_.sspcode.trimmed(), Ties::Last);
    // rowOfCode() counts from 1 and gives 0 when the code is not in the list. Row 3 selects index
    // 2, while 0 gives -1, which leaves the box without a choice.
    ssp_->setCurrentIndex(sspRow - 1);
    oSubspecies_->setText(sspRow > 0 ? textAt(s.ssp, sspRow) + QLatin1Char(' ') + old_.subspecies
                                     : old_.subspecies);
    // The name is stored bare and shown between apostrophes, so Red Star appears as 'Red Star'. A
    // blank name must give an empty box and not a pair of apostrophes, since the new cultivar box
    // starts from this text.
    oCultivar_->setText(old_.cultivar.trimmed().isEmpty()
                            ? QString()
                            : QLatin1Char('\'') + old_.cultivar.trimmed() + QLatin1Char('\''));
    oComname_->setText(old_.comname);
    oColour_->setText(old_.colour);
    opmode_->setText(QStringLiteral("Working with an existing plant profile"));

    // The destination codes start as the plant's own. Unless the genus check, a suggestion or the
    // species picker changes them, newName() hands the save the same genus and species the plant
    // has now.
    ngenuscd_ = old_.genuscd;
    nspeciescd_ = old_.speciescd;
    genus_->setText(old_.genus);
    species_->setText(old_.species);
    subspecies_->setText(old_.subspecies);
    comname_->setText(old_.comname);
    colour_->setText(old_.colour);
    cultivar_->setText(oCultivar_->text());
    oDivision_->setText(old_.divDesc);

    const int groupRow = rowOfCode(s.grps, old_.group.trimmed());
    // Unlike the subspecies type, a group code that is not in the list falls back to the first row
    // instead of to no choice.
    groups_->setCurrentIndex(groupRow > 0 ? groupRow - 1 : 0);
    oGroup_->setText(textAt(s.grps, groupRow));

    // Must come before the user can press Delete, as remove() passes on usage_->flags().
    showUsage(&UsageList::fillAll);

    // The genus mark counts only when a genus row was found; without one the screen starts with no
    // mark. The species mark is taken from old_ in either case.
    hybridG_ = old_.hasGenusRow ? old_.hybridG : QString();
    hybridSP_ = old_.hybridSP;
    oHybridG_->setText(hybridG_);
    oHybridG_->setVisible(!hybridG_.isEmpty());
    // The blank separates the mark from the species name on screen only; hybridSP_ itself stays
    // without it, because it goes into the composed name and the save.
    oHybridSP_->setText(hybridSP_.isEmpty() ? QString() : hybridSP_ + QLatin1Char(' '));
    oHybridSP_->setVisible(!hybridSP_.isEmpty());
    // The species cannot be typed at first, only chosen with Work With Species. runGenusCheck()
    // opens both controls when its result says the species is to be typed.
    hybridSPBox_->setEnabled(false);
    species_->setEnabled(false);

    proper_->setChecked(true);
    oddName_->setChecked(false);
    fullName_->setEnabled(false);
    coauflag_->setText(old_.coauflag);
    oCollector_->setText(old_.collector);
    collector_->setText(old_.collector);
    // A flag says what the collector entry means, so without a collector there is no meaning to
    // show; flagLeft() keeps the same rule.
    if (old_.collector.trimmed().isEmpty()) {
        coauMeaning_->clear();
        coauFrame_->hide();
    } else {
        showCoauMeaning(old_.coauflag);
    }
    const OddName odd = splitOddName(old_.oddname);
    if (old_.oddname.trimmed().isEmpty()) {
        shortName_->clear();
        shortName_->hide();
        shortLabel_->hide();
    } else {
        // The tick has to be set before composeName() below, which overwrites the full name while
        // the box is unticked and would replace the stored complex name. setChecked() does not
        // emit clicked, so complexNameToggled() does not run and the box is enabled by hand.
        oddName_->setChecked(true);
        fullName_->setEnabled(true);
        fullName_->setText(odd.full);
        shortName_->setText(odd.shortName);
    }
    composeName();

    // The cultivar goes in bare, as stored, whereas newParts() passes the box text with its
    // apostrophes. originalName() and composeName() thus start from different forms of the same
    // name.
    NameParts was;
    was.genus = old_.genus;
    was.hybridG = hybridG_;
    was.hybridSP = hybridSP_;
    was.species = old_.species;
    was.subspecies = old_.subspecies;
    was.cultivar = old_.cultivar;
    was.collector = old_.collector;
    was.colour = old_.colour;
    oname_->setText(originalName(was));
    hybridfields();

    oFamily_->setText(old_.family);
    family_->setText(old_.family);
    // Hiding the family boxes does not empty them: family_ keeps the plant's family, and newName()
    // still reads it and passes it on unchanged.
    if (!s.wwfamilies) {
        for (QWidget* w : {static_cast<QWidget*>(oFamily_), static_cast<QWidget*>(family_),
                           static_cast<QWidget*>(familyLabel_), static_cast<QWidget*>(useLabel_)})
            w->hide();
    }
    fillcodes();
    // These three come from old_ alone and stay as they are while the screen is open, so they are
    // written once; the four codes before them are refreshed by fillcodes().
    dev_[4]->setText(old_.oneOldGC ? QStringLiteral("Yes") : QStringLiteral("No"));
    dev_[5]->setText(old_.oneOldSC ? QStringLiteral("Yes") : QStringLiteral("No"));
    dev_[6]->setText(QString::number(old_.plantcount));
    for (QLineEdit* d : dev_)
        d->setVisible(s.devmode);
}

// Takes the fill method as a member pointer so that the opening and the four buttons share one
// path. The list always describes the plant as stored, not the name being typed, and each call
// replaces the rows shown before.
void PlantRename::showUsage(void (UsageList::*fill)(const UsagePlant&))
{
    (usage_.get()->*fill)(UsagePlant{old_.plantno, old_.genus, old_.comname});
    usageList_->clear();
    for (const UsageRow& r : usage_->rows())
        usageList_->addItem(r.text);
}

} // namespace mb::taxonomy
