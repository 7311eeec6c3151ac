/*
 * Shows the details and a summary of one specimen in two read-only boxes, under a row of buttons
 * that each close the window. Most buttons pass a code through choose(), which leaves it in the
 * results for the opener to act on. The texts are fetched once in the constructor, then scanned so
 * that addresses in them look like links. A key filter on the details box answers attempts to type
 * with a message that points to the buttons.
 */
#include "commands/screens/SpecimenToolbar.h"

#include "commands/SpecimenDetails.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/MemoEditorText.h"
#include "platform/prompter/Prompter.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include <functional>

namespace mb {

namespace {

// Calls back on every key that would change the text of the box it watches.
class TypingGuard : public QObject {
public:
    // The parent owns the guard, so it goes when the box it watches goes.
    TypingGuard(QObject* parent, std::function<void()> refuse) : QObject(parent), refuse_(std::move(refuse))
    {
    }

protected:
    // Returning true swallows the key, so the box does not see it; other keys and events go on as
    // usual, which keeps moving, selecting and copying possible.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && changesText(*static_cast<QKeyEvent*>(e))) {
            refuse_();
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    static bool changesText(const QKeyEvent& k)
    {
        // Shortcuts are tested first because a key pressed with Ctrl need not carry printable
        // text, and the last test would let it pass.
        if (k.matches(QKeySequence::Paste) || k.matches(QKeySequence::Cut) || k.matches(QKeySequence::Undo) ||
            k.matches(QKeySequence::Redo) || k.matches(QKeySequence::Delete) ||
            k.matches(QKeySequence::DeleteStartOfWord) || k.matches(QKeySequence::DeleteEndOfWord))
            return true;
        // These keys carry control characters or no text at all, so they have to be named.
        switch (k.key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        default:
            break;
        }
        // A letter or a space is refused; an arrow key has no text and Tab is not printable, so
        // both pass.
        const QString text = k.text();
        return !text.isEmpty() && text.at(0).isPrint();
    }

    std::function<void()> refuse_;
};

// Web and mail addresses in a box look like links; the box opens them.
void markAddresses(MemoText& box)
{
    // Only colour and underline are set, and merging them leaves the rest of the text's format as
    // it was.
    QTextCharFormat link;
    link.setForeground(box.palette().color(QPalette::Link));
    link.setFontUnderline(true);
    static const QString trailing = QStringLiteral(".,;:!?)]'");
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        // A block's length counts its closing separator, so an empty line gives 0 and is skipped.
        const int length = b.length() - 1;
        int pos = 0;
        while (pos < length) {
            if (!box.addressAt(b.position() + pos).isValid()) {
                ++pos;
                continue;
            }
            int end = pos;
            while (end < length && box.addressAt(b.position() + end).isValid())
                ++end;
            // Closing punctuation is left out of the marking: a run of 20 characters ending in
            // ")." is underlined for 18.
            int shown = end;
            while (shown > pos && trailing.contains(b.text().at(shown - 1)))
                --shown;
            QTextCursor c(box.document());
            c.setPosition(b.position() + pos);
            c.setPosition(b.position() + shown, QTextCursor::KeepAnchor);
            c.mergeCharFormat(link);
            // Goes on from end, not from shown. The characters left out still count as part of the
            // address, so starting on them would trim the run to nothing and the loop would not
            // advance.
            pos = end;
        }
    }
}

MemoText* textBox(QWidget* parent, const QString& name, LinkOpener* links)
{
    auto* box = new MemoText(parent);
    box->setObjectName(name);
    // Qt's setReadOnly() resets the interaction flags, so the line that allows selecting by
    // keyboard has to follow it.
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (links)
        box->setLinkOpener(*links);
    return box;
}

} // namespace

SpecimenToolbar::SpecimenToolbar(ScreenContext& context, qint64 specimenRecno, LinkOpener* links,
                                 QWidget* parent)
    : ToolbarWindow(context, kName, parent), specimenRecno_(specimenRecno)
{
    setWindowTitle(QStringLiteral("ZK100S69- Toolbar and Specimen Details"));

    auto* events = pushButton(this, QStringLiteral("cmdEvents"), QStringLiteral("Events"));
    connect(events, &QPushButton::clicked, this, [this] { choose(QStringLiteral("EVENTS")); });
    auto* profile = pushButton(this, QStringLiteral("cmdProfile"), QStringLiteral("Edit Profile"));
    connect(profile, &QPushButton::clicked, this, [this] { choose(QStringLiteral("PROFIL")); });
    auto* notes = pushButton(this, QStringLiteral("cmdNotes"), QStringLiteral("Notes"));
    connect(notes, &QPushButton::clicked, this, [this] { choose(QStringLiteral("NOTES")); });
    auto* print = pushButton(this, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    connect(print, &QPushButton::clicked, this, [this] { choose(QStringLiteral("PRINTE")); });
    addToSpree_ = pushButton(this, QStringLiteral("cmdAddToSpree"), QStringLiteral("Add to spree"));
    connect(addToSpree_, &QPushButton::clicked, this, [this] {
        SpecimenToolbarContract::Result spree;
        spree.addtospree = QStringLiteral("Y");
        setResults(spree);
        choose(QStringLiteral("SPREE"));
    });
    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(closeButton);

    spreeMsg_ = new QLineEdit(this);
    spreeMsg_->setObjectName(QStringLiteral("spreeMsg"));
    spreeMsg_->setReadOnly(true);
    spreeMsg_->setFocusPolicy(Qt::NoFocus);

    fText_ = textBox(this, QStringLiteral("fText"), links);
    // The box already refuses changes by itself; the guard is there to tell the user why.
    fText_->installEventFilter(new TypingGuard(fText_, [this] { refuseTyping(); }));
    smnstext_ = textBox(this, QStringLiteral("smnstext"), links);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    for (QPushButton* b : {events, profile, notes, print, addToSpree_})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(flag());
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(spreeMsg_);
    layout->addWidget(fText_, 3);
    layout->addWidget(smnstext_, 2);

    // The tables are read once, as it opens.
    const Session& s = session();
    // Later changes to the specimen do not reach an open toolbar; it has to be opened again to
    // show them.
    fText_->setPlainText(commands::specimenDetails(s, specimenRecno_));
    smnstext_->setPlainText(commands::specimenSummary(s.data(), specimenRecno_, s.today.year()));
    // Either the spree line or the button is shown: a specimen that already has a line cannot be
    // added from here.
    if (const std::optional<QString> spree = commands::spreeLine(s, specimenRecno_)) {
        spreeMsg_->setText(*spree);
        addToSpree_->hide();
    } else {
        spreeMsg_->hide();
    }

    resize(480, 440);
    finishInit();
    // Must come after setPlainText(), which replaces the text together with its formats.
    markAddresses(*fText_);
    markAddresses(*smnstext_);
}

// The factory keeps the bare pointer and each new toolbar reads through it, so links must outlive
// the factory's use. Null is allowed: the boxes then get no opener from here.
ScreenFactory SpecimenToolbar::factory(LinkOpener* links)
{
    return
        [links](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
            return std::make_unique<SpecimenToolbar>(
                context, SpecimenToolbarContract::Args::fromMap(args).recno, links, parent);
        };
}

// The results are set before accept(), so they are in place when the window closes.
void SpecimenToolbar::choose(const QString& code)
{
    SpecimenToolbarContract::Result chosen;
    chosen.SMNoption = code;
    setResults(chosen);
    accept();
}

// Called from within the key filter, which drops the key once this returns.
void SpecimenToolbar::refuseTyping()
{
    prompter().message(QStringLiteral("This data is read only\n\nUse the buttons (top) to make changes"),
                       QStringLiteral("Info"), Icon::Information);
}

} // namespace mb
