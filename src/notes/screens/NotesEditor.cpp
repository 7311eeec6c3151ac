/*
 * Runs an editing session on one text handed over by a caller. The constructor works out the
 * heading and name line, fills the notes box and puts the unchanged text in the results; an edit
 * then raises changed_, which reveals the save button. Saving replaces the text in the results and
 * accepts the dialog. The other ways out ask first while there are unsaved changes, with saving_
 * and close_ telling closeEvent when no further question is needed.
 */
#include "notes/screens/NotesEditor.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "notes/EditorModes.h"
#include "notes/screens/GuardedClose.h"
#include "notes/screens/NoLinks.h"
#include "notes/screens/NoteToolsPanel.h"
#include "notes/screens/NotesBox.h"
#include "plantdata/PlantNames.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

NotesEditor::NotesEditor(ScreenContext& context, const NotesEditorContract::Args& args, LinkOpener& links,
                         QWidget* parent)
    : Screen(context, kName, parent)
{
    setWindowTitle(kName);
    setWindowFlags(kCloseBoxOnly);
    const Session& s = session();

    notes::EditorNames names;
    names.GRname = args.grname;
    names.areadesc = args.areadesc;
    names.genus = args.genus;
    names.hybridG = args.hybridg;
    names.species = args.species;
    names.hybridSP = args.hybridsp;
    names.divdesc = args.divdesc;
    names.family = args.family;
    names.conddesc = args.conddesc;
    names.comname = args.comname;
    names.colour = args.colour;
    // Looking up the plant needs the session's data; without it the name line is built from the
    // caller's arguments alone.
    if (s.hasData())
        names.readPlant(s.data(), plantdata::NamePreferences::from(s), args.mode, args.plantno,
                        args.specimenno);
    const notes::EditorView view = notes::editorView(args.mode, args.datamode, names);
    // The mode's own heading goes back to the caller; the text stays as handed
    // over until the user saves.
    NotesEditorContract::Result shown;
    shown.datamode = view.headingReplaced ? view.heading : args.datamode;
    shown.info = args.info;
    // The results are filled before the user can act, so leaving without saving returns the text
    // as it came, with acceptchg at its default of false. save() later overwrites acceptchg and
    // info and leaves datamode as set here.
    setResults(shown);

    plname_ = readOnlyBox(this, QStringLiteral("PLNAME"));
    plname_->setText(view.nameLine);
    datamode_ = readOnlyBox(this, QStringLiteral("DATAMODE"));
    datamode_->setText(view.heading);
    colour_ = readOnlyBox(this, QStringLiteral("COLOUR"));
    colour_->setText(view.colour);
    auto* colourLabel = new QLabel(QStringLiteral("Colour"), this);
    colourLabel->setObjectName(QStringLiteral("lblColour"));
    colour_->setVisible(view.colourShown);
    colourLabel->setVisible(view.colourShown);

    info_ = new NotesBox(this);
    info_->setObjectName(QStringLiteral("INFO"));
    info_->setStoredText(args.info);

    tools_ =
        new NoteTools(*this, *info_, links,
                      {.printRefusal = QStringLiteral("PRINT not permitted until changes have been saved")});
    // The tools keep no change flag of their own: they read this editor's flag and raise it
    // through setChanged(), so the refusal to print and the save button follow the same state.
    tools_->changed = [this] { return changed_; };
    tools_->setChanged = [this] { setChanged(); };
    // Evaluated when called, not now, so the row carries the text and heading as they stand at
    // that moment.
    tools_->printRow = [this] {
        return notes::NotesPrintRow::of(plname_->text(), datamode_->text(), colour_->text(),
                                        info_->storedText());
    };
    // Connected after the box has been filled. setStoredText does not emit edited() in any case,
    // so a freshly opened editor counts as unchanged.
    connect(info_, &NotesBox::edited, this, &NotesEditor::setChanged);

    change_ = pushButton(this, QStringLiteral("CHANGE"), QStringLiteral("Save Changes"));
    change_->hide();
    connect(change_, &QPushButton::clicked, this, &NotesEditor::save);
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    // The Close button, also set as the escape button, goes through mayDiscard(). closeEvent()
    // looks at close_->approved() so that a user who agreed there is not asked again.
    close_ = new GuardedClose(*this, closeButton, [this] { return mayDiscard(); });
    setEscapeButton(closeButton);
    auto* tutorial = tutorialButton(*this);
    auto* help = helpButton(this, QStringLiteral("HELP30PD"));

    auto* top = new QGridLayout;
    top->addWidget(plname_, 0, 0, 1, 3);
    top->addWidget(flag(), 0, 3);
    top->addWidget(datamode_, 1, 0);
    top->addWidget(colourLabel, 1, 1);
    top->addWidget(colour_, 1, 2, 1, 2);
    top->setColumnStretch(0, 3);
    top->setColumnStretch(2, 1);
    auto* tools = new QGridLayout;
    tools->addWidget(tools_->sourcePanel(), 0, 0);
    tools->addWidget(tools_->addressPanel(), 0, 1);
    tools->addWidget(tools_->fontPanel(), 1, 0);
    tools->addWidget(tools_->findPanel(), 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(help);
    buttons->addWidget(tutorial);
    buttons->addWidget(tools_->linksBox());
    buttons->addWidget(tools_->surfboardButton());
    buttons->addWidget(tools_->printButton());
    buttons->addStretch(1);
    buttons->addWidget(change_);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(info_, 1);
    layout->addLayout(tools);
    layout->addLayout(buttons);
    resize(900, 620);
    finishInit();

    HelpTargets help30 = tools_->helpTargets();
    help30.append({QStringLiteral("INFO"), QStringLiteral("ZK100S0904")});
    new HelpDrop(*this, help, help30);
    info_->setFocus();
}

ScreenFactory NotesEditor::factory(LinkOpener* links)
{
    return
        [links](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
            static NoLinks none;
            return std::make_unique<NotesEditor>(context, NotesEditorContract::Args::fromMap(args),
                                                 links ? *links : static_cast<LinkOpener&>(none), parent);
        };
}

void NotesEditor::setChanged()
{
    // Once set it stays until the editor closes.
    changed_ = true;
    // Runs on each edit; showing a button that is already visible changes nothing.
    change_->show();
}

// The order matters: the results are in place before accept() ends the dialog, and saving_ is set
// so that a close event on the way out does not ask about changes just handed over.
void NotesEditor::save()
{
    setResult(QStringLiteral("acceptchg"), true);
    setResult(QStringLiteral("info"), info_->storedText());
    saving_ = true;
    accept();
}

bool NotesEditor::mayDiscard()
{
    // With no changes the prompt is skipped. Otherwise only a clear Yes discards; any other answer
    // keeps the editor open.
    return !changed_ || prompter().ask(QStringLiteral("Discard changes?"), QStringLiteral("Warning"),
                                       Icon::Question, Buttons::YesNo, Answer::No) == Answer::Yes;
}

void NotesEditor::closeEvent(QCloseEvent* e)
{
    // Asks only when a change is neither being saved nor already given up through the Close
    // button, for instance when the window's close box is used.
    if (changed_ && !saving_ && !close_->approved()) {
        const bool go =
            prompter().askYesNo(QStringLiteral("Your changes have not been saved\n\n"
                                               "Do you wish to continue (changes will not be saved)"));
        if (!go) {
            // A chain of closing screens stops here.
            cancelQuitChain();
            // Ignoring the event and returning before the base class sees it keeps the window open
            // with its text.
            e->ignore();
            return;
        }
    }
    Screen::closeEvent(e);
}

} // namespace mb
