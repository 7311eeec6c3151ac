/*
 * Shows the plants and notes of two species side by side and lets the user build one text of notes
 * out of both. The constructor reads a single view of the data and fills the widgets from it;
 * after that the handlers work only on the two notes boxes and on started_. Beginning, End and
 * Reset each replace the whole text of the new notes. Accept puts that text into the result and
 * closes, while Abort closes with no result set.
 */
#include "taxonomy/screens/SpeciesMergeScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/ScreenFoot.h"
#include "notes/screens/NoLinks.h"
#include "notes/screens/NotesBox.h"
#include "taxonomy/SpeciesMerge.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::taxonomy {

// The arguments and the view are used only while the constructor runs. The button handlers run
// later, so they capture just this and reach what they need through oldNotes_, newNotes_ and
// started_; a new handler must not capture args, view or s by reference.
SpeciesMergeScreen::SpeciesMergeScreen(ScreenContext& context, const SpeciesMergeContract::Args& args,
                                       LinkOpener* links, QWidget* parent)
    : Screen(context, kName, parent)
{
    setWindowTitle(kCaption);
    // No close box: the screen ends through its two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    const Session& s = session();
    SpeciesMergeRequest r;
    r.ngenuscd = args.ngenuscd;
    r.nspeciescd = args.nspeciescd;
    r.newName = args.newName;
    r.newSpecies = args.newSpecies;
    r.plantno = args.plantno;
    r.genuscd = args.genuscd;
    r.speciescd = args.speciescd;
    r.genus = args.genus.trimmed();
    // Both plant lists, both notes and the genus shown come from this one read. Nothing later in
    // the screen reads the data again, so the lists stay as they were at opening.
    const SpeciesMergeView view = speciesMergeView(s.data(), r);

    auto* genus = new QLineEdit(view.genus, this);
    genus->setObjectName(QStringLiteral("Genus"));
    genus->setReadOnly(true);
    auto* pts1 = new QListWidget(this);
    pts1->setObjectName(QStringLiteral("pts1x"));
    pts1->addItems(view.oldPlants);
    auto* pts2 = new QListWidget(this);
    pts2->setObjectName(QStringLiteral("pts2x"));
    pts2->addItems(view.newPlants);
    oldNotes_ = new NotesBox(this);
    oldNotes_->setObjectName(QStringLiteral("spknowledg1"));
    oldNotes_->setStoredText(view.oldNotes);
    newNotes_ = new NotesBox(this);
    newNotes_->setObjectName(QStringLiteral("spknowledg2"));
    newNotes_->setStoredText(view.newNotes);
    // Without an opener of the program's, a clicked link opens nothing.
    static NoLinks none;
    // Links are clicked long after the constructor has returned, so the opener must outlive the
    // screen. That holds for the fallback because it is static; for links it is up to whoever made
    // the factory.
    for (NotesBox* box : {oldNotes_, newNotes_})
        box->setLinkOpener(links ? *links : static_cast<LinkOpener&>(none));
    // Kept apart from the box, whose text changes with each insertion, so that Reset can return to
    // it however many insertions came before.
    started_ = view.newNotes;

    auto* beginning = pushButton(this, QStringLiteral("cmdAddBeg"), QStringLiteral("Beginning"));
    auto* end = pushButton(this, QStringLiteral("cmdAddEnd"), QStringLiteral("End"));
    auto* reset = pushButton(this, QStringLiteral("Command1"), QStringLiteral("Reset"));
    auto* save =
        pushButton(this, QStringLiteral("savechgs"), QStringLiteral("Accept/Save Changes and Continue"));
    auto* abort = pushButton(this, QStringLiteral("ESCAPE"), QStringLiteral("Abort all changes"));
    auto* tutorial = tutorialButton(*this);
    auto* help = helpButton(this, QStringLiteral("Command3"), QStringLiteral("Help"));
    // Both texts are taken from the boxes at the click, so a second click works on the result of
    // the first and not on the notes as found. The number passed along is 0 here, while End and
    // Reset pass the full length of the text.
    connect(beginning, &QPushButton::clicked, this, [this] {
        const QString text = notesAtBeginning(oldNotes_->storedText(), newNotes_->storedText());
        newNotes_->replaceStoredText(text, 0);
    });
    connect(end, &QPushButton::clicked, this, [this] {
        const QString text = notesAtEnd(oldNotes_->storedText(), newNotes_->storedText());
        newNotes_->replaceStoredText(text, int(text.size()));
    });
    connect(reset, &QPushButton::clicked, this,
            [this] { newNotes_->replaceStoredText(started_, int(started_.size())); });
    // The result has to be set before accept(), which ends the dialog. The notes are read in
    // stored form, the same form in which setStoredText was given them.
    connect(save, &QPushButton::clicked, this, [this] {
        SpeciesMergeContract::Result result;
        result.notes = newNotes_->storedText();
        result.goon = true;
        setResults(result);
        accept();
    });
    connect(abort, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Genus"), this), 0, 0);
    grid->addWidget(genus, 0, 1);
    grid->addWidget(flag(), 0, 3);
    grid->addWidget(
        new QLabel(QStringLiteral("Plants in the original Species (Including plant being changed)"), this), 1,
        0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Plants in the new Species"), this), 1, 2, 1, 2);
    grid->addWidget(pts1, 2, 0, 1, 2);
    grid->addWidget(pts2, 2, 2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Species data for the original Species"), this), 3, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Species data for the NEW Species"), this), 3, 2, 1, 2);
    grid->addWidget(oldNotes_, 4, 0, 1, 2);
    grid->addWidget(newNotes_, 4, 2, 1, 2);
    auto* inserts = new QHBoxLayout;
    inserts->addWidget(new QLabel(QStringLiteral("Insert text at  beginning"), this));
    inserts->addWidget(beginning);
    inserts->addWidget(new QLabel(QStringLiteral("Insert text at  end"), this));
    inserts->addWidget(end);
    inserts->addWidget(reset);
    inserts->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addWidget(tutorial);
    buttons->addStretch(1);
    buttons->addWidget(save);
    buttons->addWidget(abort);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Do you wish to copy or move data from the OLD species to the NEW species ?"), this));
    // The stretch of 1 gives spare height to the grid with the lists and notes; the rows of
    // buttons keep their own height.
    layout->addLayout(grid, 1);
    layout->addLayout(inserts);
    layout->addLayout(buttons);
    resize(900, 600);
    finishInit();
    new HelpDrop(*this, help, {}); // it can be dragged; no control of this screen answers its drop
}

ScreenFactory SpeciesMergeScreen::factory(LinkOpener* links)
{
    // The lambda keeps a copy of the pointer, which may be null but otherwise must stay valid for
    // as long as the factory is used and its screens live. The screen has a Qt parent as well as
    // the unique_ptr: destroying it through the unique_ptr first takes it off the parent, so the
    // parent must not go first.
    return
        [links](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
            return std::make_unique<SpeciesMergeScreen>(context, SpeciesMergeContract::Args::fromMap(args),
                                                        links, parent);
        };
}

} // namespace mb::taxonomy
