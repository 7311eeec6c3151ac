/*
 * Builds the tools that go with a notes box and carries out their work: quoting sources, finding
 * and opening addresses, searching, printing and changing the font. The options decide which
 * controls exist, and the handlers of optional controls are connected only together with them.
 * Positions and selections are taken from the box's stored text and handed back to it in the same
 * terms, so the two must not be mixed with positions in the text as displayed. The address tools
 * share a visible address and a separate target for the web button. A source reference reaches the
 * notes by being dragged out of its own small box.
 */
#include "notes/screens/NoteToolsPanel.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/Screen.h"
#include "frame/screens/SurfboardContract.h"
#include "gardens/screens/DocumentViewerContract.h"
#include "gardens/screens/TextSearchContract.h"
#include "notes/Sources.h"
#include "notes/TextTrim.h"
#include "notes/screens/NotesBox.h"
#include "notes/screens/SourcePickerContract.h"
#include "platform/links/Links.h"
#include "platform/prompter/Prompter.h"
#include "platform/report/ReportPrinting.h"

#include <QApplication>
#include <QCheckBox>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>

namespace mb {

namespace {

const QString kXXXX = QStringLiteral("XXXX");
const QString kHint = QStringLiteral("Hint");

// Passing the panel to the layout's constructor installs the layout on it, so each panel may go
// through here once. The zero margins let panels line up with their neighbours.
QHBoxLayout* row(QWidget* panel)
{
    auto* l = new QHBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
}

} // namespace

// ------------------------------------------------------------- source box

SourceBox::SourceBox(QWidget* parent)
    : QLineEdit(parent), run_([](QDrag& drag) { drag.exec(Qt::CopyAction); })
{
    // Qt's built-in text drag would run without reaching dragAll(), and dragEnded would never be
    // sent for it.
    setDragEnabled(false); // the box starts its own drags, so it knows when one ends
}

// Drags the complete text, whatever was selected before. It is called from a mouse move and also
// straight from NoteTools after it fills the box. An empty box starts no drag and sends no signal.
void SourceBox::dragAll()
{
    selectAll();
    if (text().isEmpty())
        return;
    auto* data = new QMimeData;
    data->setText(text());
    QDrag drag(this);
    // The drag takes ownership of the mime data, so it is not deleted here.
    drag.setMimeData(data);
    // The default run_ calls exec(), which returns only when the drag is over; that is what lets
    // dragEnded follow directly. The signal carries no outcome, so it is also sent when the drag
    // was dropped nowhere.
    run_(drag);
    emit dragEnded();
}

void SourceBox::mousePressEvent(QMouseEvent* e)
{
    // Only a left press arms a drag. The event still goes to the line edit, so clicking places the
    // cursor as usual.
    pressed_ = e->button() == Qt::LeftButton;
    pressAt_ = e->pos();
    QLineEdit::mousePressEvent(e);
}

void SourceBox::mouseMoveEvent(QMouseEvent* e)
{
    // A small tremor of the hand must not start a drag. With a start distance of 10, a move of 6
    // across and 5 down adds up to 11 and starts one, while 4 and 5 make 9 and do not.
    if (pressed_ && (e->pos() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
        // Disarmed before the drag, because the release that ends a drag goes to the drag and not
        // to this box. Left armed, the next move could start another one.
        pressed_ = false;
        dragAll();
        return;
    }
    QLineEdit::mouseMoveEvent(e);
}

void SourceBox::mouseReleaseEvent(QMouseEvent* e)
{
    pressed_ = false;
    QLineEdit::mouseReleaseEvent(e);
}

// ------------------------------------------------------------- the tools

NoteTools::NoteTools(Screen& screen, NotesBox& notes, LinkOpener& links, NoteToolsOptions options)
    : QObject(&screen), screen_(screen), notes_(notes), linkOpener_(links), options_(std::move(options))
{
    // Links in the notes and the web page button share one opener.
    notes_.setLinkOpener(links);
    build();
}

QPushButton* NoteTools::button(QWidget* parent, const QString& name, const QString& caption)
{
    return pushButton(parent, name, caption);
}

// Creates the controls as children of the screen, which owns them from then on. The panels are not
// placed in a layout of the screen here. Controls that depend on an option are made only when it
// is set, so code reached without that option has to test their pointers.
void NoteTools::build()
{
    QWidget* host = &screen_;

    sourcePanel_ = new QWidget(host);
    QHBoxLayout* s = row(sourcePanel_);
    s->addWidget(new QLabel(QStringLiteral("Source"), sourcePanel_));
    if (options_.sourceBox) {
        source_ = new SourceBox(sourcePanel_);
        source_->setObjectName(QStringLiteral("Text1"));
        s->addWidget(source_, 1);
        // Text dropped from the source box changes the notes, so the end of a drag marks them as
        // changed.
        connect(source_, &SourceBox::dragEnded, this, [this] { setChanged(); });
    }
    connect(button(sourcePanel_, QStringLiteral("ShowSource"), QStringLiteral("Show")), &QPushButton::clicked,
            this, &NoteTools::showSource);
    // Looks up the button made just above by its object name, which works because it was created
    // as a child of this panel. Renaming it means changing both strings.
    s->addWidget(sourcePanel_->findChild<QPushButton*>(QStringLiteral("ShowSource")));
    if (options_.sourceBox) {
        auto* get = button(sourcePanel_, QStringLiteral("GetSource"), QStringLiteral("Get"));
        auto* last = button(sourcePanel_, QStringLiteral("GetLast"), QStringLiteral("Last"));
        connect(get, &QPushButton::clicked, this, &NoteTools::getSource);
        connect(last, &QPushButton::clicked, this, &NoteTools::lastSource);
        s->addWidget(get);
        s->addWidget(last);
    }

    addressPanel_ = new QWidget(host);
    QHBoxLayout* a = row(addressPanel_);
    webAddr_ = new QLineEdit(addressPanel_);
    webAddr_->setObjectName(QStringLiteral("WebAddr"));
    webAddr_->setReadOnly(true);
    webAddr_->setFocusPolicy(Qt::ClickFocus); // skipped by the tab key
    goTo_ = button(addressPanel_, QStringLiteral("hyperbutWP"), QStringLiteral("Go to Web Page"));
    // Flat, blue and underlined, the button looks like a link in a page.
    goTo_->setFlat(true);
    goTo_->setStyleSheet(QStringLiteral("color: #0000ee; text-decoration: underline;"));
    goTo_->setEnabled(false); // no address yet
    auto* find = button(addressPanel_, QStringLiteral("GetWebAddr"), QStringLiteral("Web Address"));
    a->addWidget(webAddr_, 1);
    a->addWidget(goTo_);
    a->addWidget(find);
    connect(goTo_, &QPushButton::clicked, this, &NoteTools::goToWebPage);
    connect(find, &QPushButton::clicked, this, &NoteTools::webAddress);
    if (options_.files) {
        auto* get = button(addressPanel_, QStringLiteral("GetHTML"), QStringLiteral("GET"));
        auto* view = button(addressPanel_, QStringLiteral("ViewDOCS"), QStringLiteral("VIEW"));
        auto* paste = button(addressPanel_, QStringLiteral("PASTEADDR"), QStringLiteral("Paste"));
        a->addWidget(get);
        a->addWidget(view);
        a->addWidget(paste);
        connect(get, &QPushButton::clicked, this, &NoteTools::getFile);
        connect(view, &QPushButton::clicked, this, &NoteTools::viewDocument);
        connect(paste, &QPushButton::clicked, this, &NoteTools::pasteAddress);
        // Right clicks act on the address box and the document viewer, so they are connected only
        // when the file tools are there.
        connect(&notes_, &NotesBox::rightClicked, this, &NoteTools::pickUp);
    }

    findPanel_ = new QWidget(host);
    QHBoxLayout* f = row(findPanel_);
    if (options_.find) {
        find_ = new QLineEdit(findPanel_);
        find_->setObjectName(QStringLiteral("txtFind"));
        find_->setMaxLength(50);
        auto* fwd = button(findPanel_, QStringLiteral("cmdFINDfwd"), QStringLiteral(">Find "));
        auto* back = button(findPanel_, QStringLiteral("cmdFINDbak"), QStringLiteral("Find<"));
        auto* google = button(findPanel_, QStringLiteral("cmdGoogle"), QStringLiteral("Google"));
        auto* paste = button(findPanel_, QStringLiteral("cmdPasteFind"), QStringLiteral("Paste"));
        f->addWidget(find_, 1);
        f->addWidget(fwd);
        f->addWidget(back);
        f->addWidget(google);
        f->addWidget(paste);
        // textEdited is sent for typing but not for setText(), so a search text filled in by
        // findForward() or pasteFind() does not mark the screen as changed.
        connect(find_, &QLineEdit::textEdited, this, [this] { setChanged(); });
        connect(fwd, &QPushButton::clicked, this, &NoteTools::findForward);
        connect(back, &QPushButton::clicked, this, &NoteTools::findBackward);
        connect(google, &QPushButton::clicked, this, &NoteTools::google);
        connect(paste, &QPushButton::clicked, this, &NoteTools::pasteFind);
    } else {
        findPanel_->hide();
    }

    fontPanel_ = new QWidget(host);
    QHBoxLayout* fo = row(fontPanel_);
    fo->addWidget(new QLabel(QStringLiteral("Font Size Options"), fontPanel_));
    // The size is part of the object name, giving mkFont8 to mkFont14, and each lambda keeps its
    // own copy of it.
    for (int points : {8, 10, 12, 14}) {
        auto* b = button(fontPanel_, QStringLiteral("mkFont%1").arg(points), QString::number(points));
        b->setMaximumWidth(36);
        fo->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, points] { setFontSize(points); });
    }
    bold_ = button(fontPanel_, QStringLiteral("mkFontBold"), QStringLiteral("B"));
    bold_->setMaximumWidth(36);
    fo->addWidget(bold_);
    connect(bold_, &QPushButton::clicked, this, &NoteTools::switchBold);

    if (options_.linksBox) {
        links_ = new QCheckBox(QStringLiteral("Links Enabled"), host);
        links_->setObjectName(QStringLiteral("chkLinks"));
        links_->setToolTip(QStringLiteral("TIP: Uncheck if you wish to edit links in this document"));
        links_->setChecked(true);
        // Connected after the box is ticked, so that first tick does not reach the notes. The call
        // further down turns links on whether or not there is a box.
        connect(links_, &QCheckBox::toggled, &notes_, &NotesBox::setLinksShown);
    }
    notes_.setLinksShown(true);
    if (options_.surfboard) {
        surfboard_ = button(host, QStringLiteral("cmdSurfBord"), QStringLiteral("Surf Board"));
        connect(surfboard_, &QPushButton::clicked, this,
                [this] { screen_.openChild<SurfboardContract>(kXXXX); });
    }
    print_ = button(host, QStringLiteral("PrintInfo"), QStringLiteral("Print"));
    connect(print_, &QPushButton::clicked, this, &NoteTools::printNotes);
}

// Pairs object names with help codes. The option blocks mirror those in build(), so no target
// names a control that was not made; a control moved to another option there has to move here too.
HelpTargets NoteTools::helpTargets() const
{
    HelpTargets t{{QStringLiteral("ShowSource"), QStringLiteral("ZK100S0903")},
                  {QStringLiteral("GetWebAddr"), QStringLiteral("ZK007S1102")},
                  {QStringLiteral("hyperbutWP"), QStringLiteral("ZK007S1103")}};
    if (options_.sourceBox)
        t += {{QStringLiteral("GetSource"), QStringLiteral("ZK100S0902")},
              {QStringLiteral("GetLast"), QStringLiteral("ZK100S0901")},
              {QStringLiteral("Text1"), QStringLiteral("ZK100S0905")}};
    if (options_.files)
        t += {{QStringLiteral("GetHTML"), QStringLiteral("ZK007S1104")},
              {QStringLiteral("ViewDOCS"), QStringLiteral("ZK007S1105")},
              {QStringLiteral("PASTEADDR"), QStringLiteral("ZK007S1106")}};
    if (options_.find)
        t += {{QStringLiteral("cmdFINDbak"), QStringLiteral("ZK007S1107")},
              {QStringLiteral("cmdFINDfwd"), QStringLiteral("ZK007S1108")},
              {QStringLiteral("cmdPasteFind"), QStringLiteral("ZK007S1109")},
              {QStringLiteral("cmdGoogle"), QStringLiteral("ZK007S1110")},
              {QStringLiteral("txtFind"), QStringLiteral("ZK007S1111")}};
    return t;
}

// ------------------------------------------------------ source references

void NoteTools::showSource()
{
    const notes::SourceShown r = notes::showSource(screen_.session().data(), notes_.selectedStoredText());
    screen_.prompter().message(r.text, r.title, Icon::Exclamation);
    if (r.reference.isEmpty() || !source_)
        return;
    source_->setText(r.reference);
    lastsrce_ = r.reference;
}

void NoteTools::getSource()
{
    const SourcePickerContract::Result r = screen_.openChild<SourcePickerContract>(kXXXX);
    // Quit picks nothing, so nothing is quoted.
    if (r.quitting || !r.picked)
        return;
    // Remembered before the drag starts, so Last can offer the same reference again even if this
    // drag comes to nothing.
    lastsrce_ = notes::referenceText(QString::number(r.bookmagno));
    source_->setText(lastsrce_);
    source_->dragAll();
}

// Offers the latest reference again, from either Show or Get. Before there is one, the box is
// simply emptied and dragAll() returns without a drag.
void NoteTools::lastSource()
{
    source_->setText(lastsrce_);
    source_->dragAll();
}

// ------------------------------------------------- web addresses and files

void NoteTools::setTarget(const QString& address)
{
    target_ = address;
    goTo_->setEnabled(true);
}

// Looks for an address starting from the cursor, shows it and selects it in the notes. Because the
// found span is selected, the next click starts from that span's beginning and not from the old
// cursor.
void NoteTools::webAddress()
{
    notes_.setFocus();
    const QString text = notes_.storedText();
    int insertion = notes_.storedSelection().start;
    // A cursor at the very start is treated as one at the end. In a text of 120 characters,
    // position 0 is replaced by 120 before the search.
    if (insertion == 0) {
        insertion = int(text.size());
        notes_.setStoredCursor(insertion);
    }
    const notes::AddressFound f = notes::findWebAddress(text, insertion);
    // Wrapping and finding are separate answers: a search can wrap and still find nothing, in
    // which case both messages appear.
    if (f.wrapped) {
        screen_.prompter().notice(QStringLiteral("WRAPPING to end of document"), QStringLiteral("Warning"),
                                  Icon::Question, 1000);
        notes_.setStoredCursor(int(text.size()));
    }
    if (!f.span) {
        screen_.prompter().message(QStringLiteral("Web Page not found"), QStringLiteral("Information"),
                                   Icon::Exclamation);
        // target_ keeps its former value, and disabling the button is what stops that stale
        // address from being opened.
        goTo_->setEnabled(false);
        webAddr_->clear();
        return;
    }
    webAddr_->setText(f.address);
    setTarget(f.address);
    notes_.selectStored(*f.span);
}

// Takes the selection as an address without checking that it is one. With nothing selected, the
// earlier address and target stay as they are.
void NoteTools::pasteAddress()
{
    const QString selected = notes_.selectedStoredText();
    if (selected.isEmpty())
        return;
    webAddr_->setText(notes::withoutLineBreaks(selected));
    // Read back from the box, so the target is exactly the text the user sees there.
    setTarget(webAddr_->text());
}

// Works in two clicks. With no selection, the first selects the word at the cursor and shows it.
// The second finds that selection, takes it over as the address and opens it in the document
// viewer.
void NoteTools::pickUp()
{
    const notes::Span sel = notes_.storedSelection();
    if (sel.length == 0) {
        // The first right-click only picks the word up: nothing is opened.
        const std::optional<notes::Span> word = notes::wordAt(notes_.storedText(), sel.start);
        if (!word)
            return;
        notes_.selectStored(*word);
        // Only the visible address changes here, not target_, so the web button still leads to the
        // former page. A word at start 10 with length 9 is copied from positions 10 to 18.
        webAddr_->setText(notes_.storedText().mid(word->start, word->length));
        return;
    }
    pasteAddress();
    viewDocument();
}

// Opens target_, not the text in the address box, and the two can differ after pickUp(). A link
// that fails without an error text is passed over silently.
void NoteTools::goToWebPage()
{
    if (target_.isEmpty())
        return;
    const LinkResult r = openLink(linkOpener_, target_.trimmed());
    if (!r.opened && !r.error.isEmpty())
        screen_.prompter().message(r.error, QStringLiteral("Warning"), Icon::Exclamation);
}

void NoteTools::getFile()
{
    const std::optional<QString> file =
        screen_.prompter().openFile(QStringLiteral("Select a File Name for inclusion in this Document"),
                                    QString(), QStringLiteral("All files (*)"));
    if (file) {
        // The insertion works on a copy of the whole text and returns it with a new cursor
        // position, so both have to be put back together.
        const notes::Inserted r =
            notes::insertFileName(notes_.storedText(), notes_.storedSelection().start, *file);
        notes_.replaceStoredText(r.text, r.cursor);
    }
    setChanged();
}

// Uses the address box as it stands, not target_, so it also opens a word that pickUp() has only
// shown. An address of nothing but spaces counts as none.
void NoteTools::viewDocument()
{
    const QString address = notes::trimSpaces(webAddr_->text());
    if (address.isEmpty())
        return;
    screen_.openModeless<DocumentViewerContract>(kXXXX, {address});
}

// ------------------------------------------------------------------- find

void NoteTools::findForward()
{
    notes_.setFocus();
    const QString wanted = notes::trimSpaces(find_->text());
    find_->setText(wanted);
    const std::optional<notes::Span> f =
        notes::findForward(notes_.storedText(), notes_.storedSelection(), wanted);
    if (!f) {
        screen_.prompter().notice(QStringLiteral("Not found scanning FORWARD"), QStringLiteral("Result..."),
                                  Icon::Question, 400);
        return;
    }
    notes_.selectStored(*f);
}

// Searches from the start of the selection, which keeps the present hit out of the starting point.
// The search text is used as typed, spaces included.
void NoteTools::findBackward()
{
    notes_.setFocus();
    const std::optional<notes::Span> f =
        notes::findBackward(notes_.storedText(), notes_.storedSelection().start, find_->text());
    if (!f) {
        screen_.prompter().notice(QStringLiteral("Not found going BACK"), QStringLiteral("Result..."),
                                  Icon::Question, 400);
        return;
    }
    notes_.selectStored(*f);
}

void NoteTools::pasteFind()
{
    const QString selected = notes_.selectedStoredText();
    if (selected.isEmpty()) {
        screen_.prompter().notice(QStringLiteral("Select some text from your document"), kHint,
                                  Icon::Question, 1000);
        return;
    }
    // The find field is a single line, so line breaks in the selection are taken out first.
    find_->setText(notes::withoutLineBreaks(selected));
}

// Hands the trimmed text to the search screen and leaves the field itself unchanged, unlike
// findForward().
void NoteTools::google()
{
    const QString wanted = notes::trimSpaces(find_->text());
    if (wanted.isEmpty()) {
        screen_.prompter().notice(QStringLiteral("Enter some text in the FIND field below"), kHint,
                                  Icon::Question, 1000);
        return;
    }
    screen_.openModeless<TextSearchContract>(kXXXX, {wanted});
}

// ---------------------------------------------------------- print and font

void NoteTools::printNotes()
{
    if (!options_.printRefusal.isEmpty() && changed()) {
        screen_.prompter().message(QStringLiteral("Changes have not been saved\n\n") + options_.printRefusal,
                                   QStringLiteral("Warning"), Icon::Exclamation);
        return;
    }
    // The screen can supply a full row through printRow. Without it the first three values stay
    // empty and just the text of the notes is printed.
    const notes::NotesPrintRow row =
        printRow ? printRow() : notes::NotesPrintRow::of({}, {}, {}, notes_.storedText());
    const Report report = notes::notesReport(options_.printLayout, row);
    bool printed = true;
    if (options_.printDialog) {
        // Any result other than Failed counts as success here, so closing the dialog without
        // printing brings no warning. printerSetup is used only on the path without a dialog.
        printed = printWithDialog(report, screen_.prompter(), &screen_) != Printed::Failed;
    } else {
        QPrinter printer(QPrinter::HighResolution);
        if (printerSetup)
            printerSetup(printer);
        printed = print(report, printer);
    }
    if (!printed)
        screen_.prompter().message(QStringLiteral("The notes could not be printed.\n\n"
                                                  "Check that a printer is set up as the default printer."),
                                   QStringLiteral("Warning"), Icon::Exclamation);
}

void NoteTools::setFontSize(int points)
{
    // Changing a copy of the present font keeps its family and boldness. The source box gets its
    // own copy for the same reason, and only where the options let it follow the notes.
    QFont f = notes_.font();
    f.setPointSize(points);
    notes_.setFont(f);
    if (source_ && options_.fontsSourceBox) {
        QFont s = source_->font();
        s.setPointSize(points);
        source_->setFont(s);
    }
}

void NoteTools::switchBold()
{
    // The notes box alone decides the new state, and the others are set to it instead of each
    // being toggled, so they cannot drift apart. If the notes are bold, all of them become normal.
    const bool bold = !notes_.font().bold();
    // The casts give the list a single element type, which the loop needs. The source entry is
    // null when it should not follow or was not made, and is then skipped.
    for (QWidget* w : {static_cast<QWidget*>(&notes_), static_cast<QWidget*>(bold_),
                       options_.fontsSourceBox ? static_cast<QWidget*>(source_) : nullptr}) {
        if (!w)
            continue;
        QFont f = w->font();
        f.setBold(bold);
        w->setFont(f);
    }
}

} // namespace mb
