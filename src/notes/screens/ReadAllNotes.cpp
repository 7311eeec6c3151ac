/*
 * Shows a finished text in a read-only notes box with a reduced set of note tools. The constructor
 * does all the work: it fills the box, switches off the tools that would need editing or
 * searching, and tells the print tool where to fetch its row. No results are set, and closing
 * needs no question because nothing can be changed.
 */
#include "notes/screens/ReadAllNotes.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/ScreenFoot.h"
#include "notes/screens/NoLinks.h"
#include "notes/screens/NoteToolsPanel.h"
#include "notes/screens/NotesBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

namespace {
const QString kHeading = QStringLiteral("Full Genus notes, Species notes and PLANT notes.");
}

// The base class gets kFormName while the title shows kName; the two differ, so they must not be
// swapped.
ReadAllNotes::ReadAllNotes(ScreenContext& context, const ReadAllNotesContract::Args& args, LinkOpener& links,
                           QWidget* parent)
    : Screen(context, kFormName, parent)
{
    setWindowTitle(kName);
    // No close box: "Done" closes it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* plname = new QLineEdit(args.plname, this);
    plname->setObjectName(QStringLiteral("PLNAME"));
    plname->setReadOnly(true);
    auto* datamode = new QLineEdit(kHeading, this);
    datamode->setObjectName(QStringLiteral("DATAMODE"));
    datamode->setReadOnly(true);
    widenFor(*datamode, kHeading);
    info_ = new NotesBox(this);
    info_->setObjectName(QStringLiteral("INFO"));
    info_->setStoredText(args.artnotes);
    // Read-only bars the user's typing, pastes and drops but not calls from code, so the text
    // could still be set by setStoredText.
    info_->setReadOnly(true);

    // Without the links box the links are always live. The refusal text is empty, so printing is
    // never refused, and changed and setChanged can keep their do-nothing defaults.
    tools_ = new NoteTools(*this, *info_, links,
                           {.sourceBox = false,
                            .files = false,
                            .find = false,
                            .surfboard = false,
                            .linksBox = false,
                            .printDialog = true,
                            .printLayout = QStringLiteral("ZK022R01"),
                            .printRefusal = {},
                            .fontsSourceBox = false});
    // The two line edits are captured as plain pointers, which holds because they are children of
    // this screen. The colour is passed empty, as this screen has no such field.
    tools_->printRow = [plname, datamode, this] {
        return notes::NotesPrintRow::of(plname->text(), datamode->text(), {}, info_->storedText());
    };

    auto* done = pushButton(this, QStringLiteral("QUIT"), QStringLiteral("Done"));
    wireCloseButton(done);
    auto* tutorial = tutorialButton(*this);
    auto* help = helpButton(this, QStringLiteral("HELP30PD"));

    auto* top = new QHBoxLayout;
    top->addWidget(plname, 2);
    top->addWidget(datamode, 1);
    top->addWidget(flag());
    auto* tools = new QHBoxLayout;
    // The source and address panels are still laid out although their options are off: "Show" and
    // the web address remain in them. The find panel is left out altogether.
    tools->addWidget(tools_->sourcePanel());
    tools->addWidget(tools_->addressPanel(), 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help);
    bottom->addWidget(tutorial);
    bottom->addWidget(tools_->fontPanel());
    bottom->addStretch(1);
    bottom->addWidget(tools_->printButton());
    bottom->addWidget(done);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(info_, 1);
    layout->addLayout(tools);
    layout->addLayout(bottom);
    resize(900, 640);
    finishInit();

    HelpTargets targets = tools_->helpTargets();
    targets.append({QStringLiteral("INFO"), QStringLiteral("ZK100S0904")});
    new HelpDrop(*this, help, targets);
}

ScreenFactory ReadAllNotes::factory(LinkOpener* links)
{
    return
        [links](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
            // Static because the note tools keep a reference to the opener after this call has
            // returned.
            static NoLinks none;
            return std::make_unique<ReadAllNotes>(context, ReadAllNotesContract::Args::fromMap(args),
                                                  links ? *links : static_cast<LinkOpener&>(none), parent);
        };
}

} // namespace mb
