/*
 * Shows three pairs of notes side by side and lets the user carry the old text of a pair into the
 * new one before a plant changes genus. The constructor reads both sets of notes once and fills
 * the boxes; each pair's buttons then build a new text from what the two boxes hold at the click.
 * Index k ties everything together: 0 is genusrem, 1 culture and 2 proponotes in the boxes, the
 * opening texts and the result. Only accepted() sets a result, so leaving through the abort button
 * hands back nothing from here.
 */
#include "notes/screens/GenusNotesMergeScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/ScreenFoot.h"
#include "notes/screens/NoLinks.h"
#include "notes/screens/NotesBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

namespace {

// A list whose lines are dragged as plain text, to drop into a notes box.
class TextDragList : public QListWidget {
public:
    explicit TextDragList(QWidget* parent) : QListWidget(parent)
    {
        // The list gives lines away but takes no drops, so its own order and content cannot be
        // changed by dragging.
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
    }

protected:
    // The base class packs the items in Qt's own item-model format, which a text box does not take
    // as text; this override supplies plain text instead. Lines are joined by a carriage return
    // alone, so items A and B would become A, CR, B. The caller owns the returned object.
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override
    {
        QStringList lines;
        for (const QListWidgetItem* i : items)
            lines << i->text();
        auto* data = new QMimeData;
        data->setText(lines.join(QLatin1Char('\r')));
        return data;
    }
};

} // namespace

GenusNotesMergeScreen::GenusNotesMergeScreen(ScreenContext& context,
                                             const GenusNotesMergeContract::Args& args, LinkOpener& links,
                                             QWidget* parent)
    : Screen(context, kName, parent)
{
    setWindowTitle(kCaption);
    // No close box: the dialog ends through its two buttons; it can be minimised.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    const notes::GenusMergeView view =
        notes::genusMergeView(session().data(), {args.genuscd, args.plantno, args.ngenuscd, args.newName});

    auto* pts1 = new TextDragList(this);
    pts1->setObjectName(QStringLiteral("pts1x"));
    pts1->addItems(view.oldPlants);
    pts1->setCurrentRow(0);
    auto* pts2 = new QListWidget(this);
    pts2->setObjectName(QStringLiteral("pts2x"));
    pts2->addItems(view.newPlants);
    pts2->setCurrentRow(0);

    // The order of these arrays must match accepted(), which reads new_[0], new_[1] and new_[2]
    // back into the same three fields. Swapping two entries here alone would save one kind of note
    // as another.
    const QString oldTexts[3] = {view.oldNotes.genusrem, view.oldNotes.culture, view.oldNotes.proponotes};
    const QString newTexts[3] = {view.newNotes.genusrem, view.newNotes.culture, view.newNotes.proponotes};
    const char* oldNames[3] = {"genusrem1", "culture1", "propnotes1"};
    const char* newNames[3] = {"genusrem2", "Culture2", "propnotes2"};
    const char* kinds[3] = {"Genus", "Culture", "Propogation"};
    const char* prefixes[3] = {"g", "c", "p"};

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("List of Plants using OLD data."), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("List of Plants using NEW data."), this), 0, 1);
    grid->addWidget(pts1, 1, 0);
    grid->addWidget(pts2, 1, 1);
    for (int k = 0; k < 3; ++k) {
        old_[k] = new NotesBox(this);
        old_[k]->setObjectName(QLatin1String(oldNames[k]));
        old_[k]->setLinkOpener(links);
        old_[k]->setStoredText(oldTexts[k]);
        new_[k] = new NotesBox(this);
        new_[k]->setObjectName(QLatin1String(newNames[k]));
        new_[k]->setLinkOpener(links);
        new_[k]->setStoredText(newTexts[k]);
        // Kept apart from the box because Reset must bring back this text after any number of
        // edits and additions.
        opening_[k] = newTexts[k];
        const QString prefix = QLatin1String(prefixes[k]);
        auto* end = pushButton(this, prefix + QStringLiteral("AddEnd"), QStringLiteral("End"));
        auto* beginning = pushButton(this, prefix + QStringLiteral("AddBeg"), QStringLiteral("Beginning"));
        auto* reset = pushButton(this, prefix + QStringLiteral("Reset"), QStringLiteral("Reset"));
        // The lambda copies k, since the loop variable is gone by the time a button is clicked.
        // Both boxes are read at the click, so text typed since opening is carried along.
        connect(end, &QPushButton::clicked, this, [this, k] {
            const QString text = notes::carriedAtEnd(old_[k]->storedText(), new_[k]->storedText());
            new_[k]->replaceStoredText(text, int(text.size()));
        });
        connect(beginning, &QPushButton::clicked, this, [this, k] {
            const QString text = notes::carriedAtBeginning(old_[k]->storedText(), new_[k]->storedText());
            new_[k]->replaceStoredText(text, 0);
        });
        connect(reset, &QPushButton::clicked, this,
                [this, k] { new_[k]->replaceStoredText(opening_[k], int(opening_[k].size())); });
        // Rows 0 and 1 hold the plant lists, and each kind of note takes three rows after them:
        // for k = 1, the labels are in row 5, the boxes in row 6 and the buttons in row 7.
        const int at = 2 + 3 * k;
        const QString kind = QLatin1String(kinds[k]);
        grid->addWidget(new QLabel(kind + QStringLiteral(" Notes (old data)"), this), at, 0);
        grid->addWidget(new QLabel(kind + QStringLiteral(" Notes (new data)"), this), at, 1);
        grid->addWidget(old_[k], at + 1, 0);
        grid->addWidget(new_[k], at + 1, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(new QLabel(QStringLiteral("Add old notes at:"), this));
        buttons->addWidget(end);
        buttons->addWidget(beginning);
        buttons->addWidget(reset);
        grid->addLayout(buttons, at + 2, 0, 1, 2);
    }

    auto* save =
        pushButton(this, QStringLiteral("savechgs"), QStringLiteral("Accept/Save Changes and Continue"));
    auto* abort = pushButton(this, QStringLiteral("ESCAPE"), QStringLiteral("Abort all changes"));
    auto* tutorial = tutorialButton(*this);
    auto* help = helpButton(this, QStringLiteral("HELP30PD"), QStringLiteral("Help"));
    connect(save, &QPushButton::clicked, this, &GenusNotesMergeScreen::accepted);
    connect(abort, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(help);
    bottom->addWidget(tutorial);
    bottom->addWidget(flag());
    bottom->addStretch(1);
    bottom->addWidget(save);
    bottom->addWidget(abort);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(bottom);
    resize(980, 760);
    finishInit();
    new HelpDrop(*this, help, {}); // it can be dragged; no control of this dialog answers its drop
}

ScreenFactory GenusNotesMergeScreen::factory(LinkOpener* links)
{
    return [links](ScreenContext& context, const QVariantMap& args,
                   QWidget* parent) -> std::unique_ptr<Screen> {
        static NoLinks none;
        return std::make_unique<GenusNotesMergeScreen>(context, GenusNotesMergeContract::Args::fromMap(args),
                                                       links ? *links : static_cast<LinkOpener&>(none),
                                                       parent);
    };
}

void GenusNotesMergeScreen::accepted()
{
    GenusNotesMergeContract::Result r;
    r.genusrem = new_[0]->storedText();
    r.culture = new_[1]->storedText();
    r.proponotes = new_[2]->storedText();
    r.goon = true;
    // The result has to be in place before accept() ends the dialog, as the caller takes goon and
    // the texts from it.
    setResults(r);
    accept();
}

} // namespace mb
