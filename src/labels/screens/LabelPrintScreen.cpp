/*
 * Composes the text of one plant's label and prints it, either on tape of a chosen size and design
 * or on a single small label. The text box is the centre: the source buttons open child screens
 * and put what comes back into it, and save() and print() both read from it. On tape, a change of
 * size rebuilds the design list, and each change of design looks for a text saved under that
 * plant, size and design. Whether there are unsaved changes is held in one place, the visibility
 * of the Save button. Code that fills the box must go through setLabelText(), which keeps the fill
 * from counting as an edit.
 */
#include "labels/screens/LabelPrintScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/LinkTextBox.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "frame/screens/SurfboardContract.h"
#include "frame/screens/WebPhotoSearchContract.h"
#include "labels/LabelPlant.h"
#include "labels/LabelPrints.h"
#include "labels/SavedLabels.h"
#include "labels/screens/LabelPickerContracts.h"
#include "notes/screens/NotesEditorContract.h"
#include "plantdata/PlantNames.h"
#include "platform/prompter/Prompter.h"
#include "platform/report/ReportPrinting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace mb::labels {

namespace {

const QString kXXXX = QStringLiteral("XXXX");
const QString kChooseTape = QStringLiteral("Select a Tape size and Label design and try again");

void warn(Prompter& p, const QString& text)
{
    p.message(text, QStringLiteral("Warning"), Icon::Question);
}

// The number of copies, always shown in two digits.
class TwoDigitSpinBox : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

protected:
    // Changes the display only: 7 is shown as "07" and 12 as "12", while value() still gives the
    // plain number.
    QString textFromValue(int value) const override
    {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    }
};

} // namespace

LabelPrintScreen::LabelPrintScreen(ScreenContext& context, Printer printer, qint64 plantno, LinkOpener* links,
                                   QWidget* parent)
    : Screen(context,
             QString::fromLatin1(printer == Printer::Tape ? BrotherLabelContract::name
                                                          : DymoLabelContract::name),
             parent),
      printer_(printer), links_(links), plantno_(plantno)
{
    setModal(true);
    setWindowTitle(printer == Printer::Tape
                       ? QStringLiteral("ZK100S67 - Print Labels on a Brother PT2730 printer")
                       : QStringLiteral("ZK100S79 - Print Labels on a Dymo printer"));
    build();
    fullName_->setText(labelPlantName(session(), plantno_, true));
    if (printer_ == Printer::Tape) {
        // The 9 mm tape at its 50 mm design; a text saved for it comes at once.
        const QSignalBlocker quiet(tapes_);
        tapes_->setCurrentIndex(0);
        // setCurrentIndex() does not emit activated, the signal the tape box is connected to, so
        // the design list has to be filled by this direct call.
        tapeChanged(QStringLiteral("9-50-A"));
    }
    // A text that was loaded for the first design is already stored, so the screen opens with
    // nothing to save.
    setChanged(false);
    finishInit();
}

ScreenFactory LabelPrintScreen::factory(Printer printer, LinkOpener* links)
{
    // The returned function keeps the bare links pointer, so the opener must outlive the screens
    // it makes.
    return [printer, links](ScreenContext& context, const QVariantMap& args,
                            QWidget* parent) -> std::unique_ptr<Screen> {
        // Both printers' contracts name the plant alike.
        const qint64 plantno = printer == Printer::Tape ? BrotherLabelContract::Args::fromMap(args).plantno
                                                        : DymoLabelContract::Args::fromMap(args).plantno;
        return std::make_unique<LabelPrintScreen>(context, printer, plantno, links, parent);
    };
}

// isHidden() reports the button's own state. isVisible() would also be false while the whole
// window is not on screen, and changes would then seem saved.
bool LabelPrintScreen::hasUnsavedChanges() const
{
    return !save_->isHidden();
}

// Not trimmed: print() uses the text as it stands, while save(), insert() and putNameFirst() trim
// it themselves.
QString LabelPrintScreen::labelText() const
{
    return storedText(text_->toPlainText());
}

// On the small label buildTapeChoice() is not called and designs_ stays null. That case and a list
// with nothing selected both give an empty string, which the callers treat as no design chosen.
QString LabelPrintScreen::tapeDesign() const
{
    return designs_ && designs_->currentIndex() >= 0 ? designs_->currentData().toString() : QString();
}

// 0 stands for no tape chosen, and also for the small label, where tapes_ is null.
int LabelPrintScreen::tape() const
{
    return tapes_ && tapes_->currentIndex() >= 0 ? tapes_->currentData().toInt() : 0;
}

// ------------------------------------------------------------------ set-up

void LabelPrintScreen::build()
{
    auto* top = new QVBoxLayout(this);
    // tapes_, designs_ and quantity_ exist for the tape printer alone, so code that touches them
    // directly must first check printer_ or be reachable only from the tape controls.
    if (printer_ == Printer::Tape)
        top->addWidget(buildTapeChoice());

    top->addWidget(new QLabel(QStringLiteral("FULL plant name - Use this for copy and paste"), this));
    auto* nameRow = new QHBoxLayout;
    fullName_ = shownBox(this, QStringLiteral("FullName"), {});
    auto* arrow = pushButton(this, QStringLiteral("cmdNameArrow"), QStringLiteral("v"));
    connect(arrow, &QPushButton::clicked, this, [this] { putNameFirst(); });
    nameRow->addWidget(fullName_);
    nameRow->addWidget(arrow);
    top->addLayout(nameRow);

    top->addWidget(new QLabel(QStringLiteral("Text to be printed on Label "), this));
    text_ = LinkTextBox::make(this, QStringLiteral("Labeldata"), links_);
    connect(text_, &QPlainTextEdit::textChanged, this, [this] {
        // setLabelText() sets this property while it works, so typing marks the label as changed
        // and a fill by code does not.
        if (text_->property("loading").toBool())
            return;
        setChanged(true);
    });
    top->addWidget(text_);

    auto* sources = new QGridLayout;
    sources->addWidget(new QLabel(QStringLiteral("Sources for Text"), this), 0, 0, 1, 4);
    int at = 0;
    const auto source = [&](const QString& name, const QString& caption, auto action) {
        auto* b = pushButton(this, name, caption);
        connect(b, &QPushButton::clicked, this, action);
        // Four buttons to a row, below the heading in row 0. The sixth button has at = 5 and lands
        // in row 1 + 5 / 4 = 2, column 5 % 4 = 1.
        sources->addWidget(b, 1 + at / 4, at % 4);
        ++at;
    };
    source(QStringLiteral("cmdPlantData"), QStringLiteral("Plant Data"), [this] { plantData(); });
    source(QStringLiteral("cmdGoogle"), QStringLiteral("Google Search"), [this] { google(); });
    source(QStringLiteral("cmdSurfboard"), QStringLiteral("Surf Board"),
           [this] { openChild<SurfboardContract>(kXXXX); });
    source(QStringLiteral("cmdLabelData"), QStringLiteral("Label Data"), [this] {
        // The plant is checked before the picker opens, so a plant that cannot be read gives one
        // warning here and no dialog. The other pickers below follow the same pattern.
        if (plantInHand())
            takeWhole(openChild<LabelDataPickerContract>(kXXXX, {plantno_}));
    });
    source(QStringLiteral("cmdComname"), QStringLiteral("Common Name"), [this] {
        if (plantInHand())
            insert(openChild<CommonNamePickerContract>(kXXXX, {plantno_}), QStringLiteral("Common Name: "));
    });
    source(QStringLiteral("cmdColour"), QStringLiteral("Colour"), [this] {
        if (plantInHand())
            insert(openChild<ColourPickerContract>(kXXXX, {plantno_}), QStringLiteral("Colour: "));
    });
    source(QStringLiteral("cmdPrevLabels"), QStringLiteral("Previous Labels"), [this] {
        if (plantInHand())
            takeWhole(openChild<PreviousLabelsContract>(kXXXX, {plantno_}));
    });
    top->addLayout(sources);

    auto* buttons = new QHBoxLayout;
    save_ = pushButton(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));
    connect(save_, &QPushButton::clicked, this, [this] { save(); });
    buttons->addWidget(save_);
    if (printer_ == Printer::Tape) {
        buttons->addWidget(new QLabel(QStringLiteral("Quantity"), this));
        quantity_ = new TwoDigitSpinBox(this);
        quantity_->setObjectName(QStringLiteral("Quantity"));
        quantity_->setRange(1, 99);
        quantity_->setValue(1);
        buttons->addWidget(quantity_);
    }
    preview_ = tickBox(this, QStringLiteral("chkPreview"), QStringLiteral("Preview"));
    preview_->setChecked(true);
    buttons->addWidget(preview_);
    auto* print = pushButton(this, QStringLiteral("cmdPrint"), QStringLiteral("Print"));
    // Needs this-> because the local button is also called print and would hide the method.
    connect(print, &QPushButton::clicked, this, [this] { this->print(); });
    buttons->addWidget(print);
    buttons->addWidget(tutorialButton(*this, AfterTutorial::Stays, QStringLiteral("cmdTutorial")));
    done_ = pushButton(this, QStringLiteral("cmdDone"), QStringLiteral("Done"));
    connect(done_, &QPushButton::clicked, this, [this] { finish(0); });
    setEscapeButton(done_);
    // Lets eventFilter() see right clicks and the wheel on this button, neither of which produces
    // a clicked signal.
    done_->installEventFilter(this);
    buttons->addWidget(done_);
    top->addLayout(buttons);
}

QWidget* LabelPrintScreen::buildTapeChoice()
{
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    tapes_ = pickBox(box, QStringLiteral("tapehts"));
    // The tape number rides along as item data, and tape() reads it from there, so captions can
    // change freely. The design list does the same with its codes.
    for (const TapeSize& t : tapeSizes())
        tapes_->addItem(t.caption, t.tape);
    designs_ = pickBox(box, QStringLiteral("Tlengths"));
    // The activated signal comes when the user picks an entry, even the one already shown. The
    // design to carry over is read from the "chosen" property, which designChanged() writes.
    connect(tapes_, &QComboBox::activated, this,
            [this] { tapeChanged(designs_->property("chosen").toString()); });
    connect(designs_, &QComboBox::activated, this, [this] { designChanged(); });
    const auto step = [&](const QString& name, const QString& caption, auto action) {
        auto* b = pushButton(box, name, caption);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    grid->addWidget(new QLabel(QStringLiteral("Tape size"), box), 0, 0);
    grid->addWidget(step(QStringLiteral("cmdTapePrev"), QStringLiteral("<"), [this] { stepTape(-1); }), 0, 1);
    grid->addWidget(tapes_, 0, 2);
    grid->addWidget(step(QStringLiteral("cmdTapeNext"), QStringLiteral(">"), [this] { stepTape(1); }), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Label Design"), box), 1, 0);
    grid->addWidget(step(QStringLiteral("cmdDesignPrev"), QStringLiteral("<"), [this] { stepDesign(-1); }), 1,
                    1);
    grid->addWidget(designs_, 1, 2);
    grid->addWidget(step(QStringLiteral("cmdDesignNext"), QStringLiteral(">"), [this] { stepDesign(1); }), 1,
                    3);
    return box;
}

// The button's visibility is itself the record of unsaved changes that hasUnsavedChanges() reads,
// so showing or hiding it elsewhere would change what finish() asks.
void LabelPrintScreen::setChanged(bool on)
{
    save_->setVisible(on);
}

// Fills the box without marking the label as changed. Callers that compose new text call
// setChanged(true) afterwards; designChanged() does not, because its text comes from the store.
// The cursor goes to the end so that typing carries on after the text.
void LabelPrintScreen::setLabelText(const QString& text)
{
    text_->setProperty("loading", true);
    text_->setPlainText(shownText(text));
    text_->moveCursor(QTextCursor::End);
    text_->setProperty("loading", false);
}

// --------------------------------------------------------- tape and design

void LabelPrintScreen::stepTape(int by)
{
    // Stops at both ends instead of wrapping round: with three tapes and the last one shown, a
    // step of 1 gives row 3 and nothing happens.
    const int row = tapes_->currentIndex() + by;
    if (row < 0 || row >= tapes_->count())
        return;
    // Must be read before the tape changes, since tapeChanged() clears the design list it comes
    // from.
    const QString previous = tapeDesign();
    tapes_->setCurrentIndex(row);
    tapeChanged(previous);
}

void LabelPrintScreen::stepDesign(int by)
{
    // With an empty list the current index is -1, so a step of 1 gives row 0, which is not below a
    // count of 0, and the method returns.
    const int row = designs_->currentIndex() + by;
    if (row < 0 || row >= designs_->count())
        return;
    designs_->setCurrentIndex(row);
    designChanged();
}

// Rebuilds the design list for the new tape and tries to keep a design that matches the previous
// one. It ends in designChanged(), so a change of tape also looks up the saved text.
void LabelPrintScreen::tapeChanged(const QString& previousDesign)
{
    const QString chosen = designAfterTapeChange(previousDesign, tape());
    {
        const QSignalBlocker quiet(designs_);
        designs_->clear();
        for (const TapeDesign& d : designsOf(tape()))
            designs_->addItem(d.caption, d.code);
        // findData() gives -1 when the new tape lacks the wanted design, and max() turns that into
        // the first entry. If the tape has no designs at all, the box stays without a selection
        // and designChanged() warns.
        designs_->setCurrentIndex(std::max(0, designs_->findData(chosen)));
    }
    designChanged();
}

void LabelPrintScreen::designChanged()
{
    // The list keeps the design it showed, for the next tape change.
    designs_->setProperty("chosen", tapeDesign());
    if (tape() == 0 || tapeDesign().isEmpty()) {
        warn(prompter(), kChooseTape);
        return;
    }
    LabelKey key;
    key.plantno = plantno_;
    key.tapesize = tape();
    key.designCd = tapeDesign();
    // A design with no saved text leaves the box alone, so text already typed can be carried from
    // one design to another.
    const QString saved = savedLabel(session().data(), key);
    if (saved.isEmpty())
        return;
    // An empty box is filled without a question. Anything in it, even a single space, leads to the
    // question below, so typed text is not replaced unless the user agrees.
    if (text_->toPlainText().isEmpty()) {
        setLabelText(saved);
        return;
    }
    const QString cr = QStringLiteral("\n");
    if (prompter().ask(QStringLiteral("Last used Label data") + cr +
                           QStringLiteral("(for this Tape size and Label Design)") + cr + cr +
                           shownText(saved) + cr + cr + QStringLiteral("Use this data?"),
                       QStringLiteral("Label data is available for this Tape design"), Icon::Information,
                       Buttons::YesNo, Answer::Yes) == Answer::Yes)
        setLabelText(saved);
}

// ----------------------------------------------------------------- sources

void LabelPrintScreen::putNameFirst()
{
    const QString old = labelText().trimmed();
    QString text = fullName_->text().trimmed();
    // The name goes first and the old text follows after a carriage return; an empty box gets the
    // name alone, with no separator. Each press adds the name again, because the old text is not
    // searched for it.
    if (!old.isEmpty())
        text += QLatin1Char('\r') + old;
    setLabelText(text);
    setChanged(true);
}

// Reads the plant afresh at each call, so a plant that has gone since the screen opened is noticed
// before a picker is opened for it.
bool LabelPrintScreen::plantInHand()
{
    if (readLabelPlant(session(), plantno_))
        return true;
    warn(prompter(), QStringLiteral("ERROR: Not found in PLANTS"));
    return false;
}

void LabelPrintScreen::plantData()
{
    const auto plant = readLabelPlant(session(), plantno_);
    if (!plant) {
        warn(prompter(), QStringLiteral("ERROR: Not found in PLANTS"));
        return;
    }
    // The names and the genus mark are this plant's; no species mark goes over.
    NotesEditorContract::Args args = NotesEditorContract::Args::withPlant(
        plant->fields, {QStringLiteral("Cultivar"),
                        {},
                        QStringLiteral("Specific Notes for this Plant/Cultivar"),
                        plant->text("pknowledg")});
    args.plantno = plantno_;
    args.hybridg = plantdata::genusHybridMark(session().data(), plantno_);
    const NotesEditorContract::Result r = openChild<NotesEditorContract>(kXXXX, args);
    // The editor's text is saved to the plant's notes when the user accepted it. The label box is
    // not touched by this source.
    if (r.acceptchg)
        savePlantNotes(session(), prompter(), plantno_, r.info);
}

void LabelPrintScreen::google()
{
    const auto r = openChild<WebPhotoSearchContract>(kXXXX, {QStringLiteral("MY"), plantno_});
    if (!r.quitting)
        quitsWithChild();
}

// Replaces the whole label. An empty pick is ignored, so a picker that brings back no text cannot
// wipe what is in the box.
void LabelPrintScreen::takeWhole(const LabelPick& pick)
{
    if (pick.instext.isEmpty())
        return;
    setLabelText(pick.instext);
    setChanged(true);
}

void LabelPrintScreen::insert(const LabelPick& pick, const QString& prefix)
{
    // Tested before the prefix is added; otherwise an empty pick would leave a bare "Colour: " on
    // the label.
    if (pick.instext.isEmpty())
        return;
    const QString old = labelText().trimmed();
    const QString piece = prefix + pick.instext;
    QString text;
    // With "Full sun" in the box and "Red" picked as a colour, code 1 gives "Colour: Red" followed
    // by "Full sun", and any other code gives them the other way round. If the box is empty, the
    // piece stands alone without a carriage return.
    if (pick.inscode == 1)
        text = old.isEmpty() ? piece : piece + QLatin1Char('\r') + old;
    else
        text = old.isEmpty() ? piece : old + QLatin1Char('\r') + piece;
    setLabelText(text);
    setChanged(true);
}

// --------------------------------------------------------- save and print

void LabelPrintScreen::save()
{
    const QString text = labelText().trimmed();
    if (text.isEmpty()) {
        warn(prompter(), QStringLiteral("Enter some Label text and try again"));
        return;
    }
    // For the small label the tape size and design keep the defaults of LabelKey. On tape both
    // must be chosen, because designChanged() finds the text again by the same three values.
    LabelKey key;
    key.plantno = plantno_;
    if (printer_ == Printer::Tape) {
        if (tape() == 0 || tapeDesign().isEmpty()) {
            warn(prompter(), kChooseTape);
            return;
        }
        key.tapesize = tape();
        key.designCd = tapeDesign();
    }
    // When saving does not succeed, the Save button stays visible and the label still counts as
    // changed.
    if (!saveLabel(session(), prompter(), key, text, fullName_->text()))
        return;
    setChanged(false);
    if (printer_ == Printer::Small)
        prompter().notice(QStringLiteral("Label data has been saved for this Tape size and Label Design"),
                          QStringLiteral("Information"), Icon::Information, 1000);
}

void LabelPrintScreen::print()
{
    LabelSheet sheet;
    if (printer_ == Printer::Tape) {
        if (tape() == 0 || tapeDesign().isEmpty())
            return;
        sheet = tapeLabels(tapeDesign(), labelText(), quantity_->value());
    } else {
        sheet = smallLabel(labelText());
    }
    // The question is put only if cutLabels() reports something; a label that fits goes straight
    // on. Answering no returns to the screen with the text untouched.
    if (!cutLabels(sheet).isEmpty() &&
        !prompter().askYesNo((printer_ == Printer::Tape
                                  ? QStringLiteral("The label text does not fit on the tape")
                                  : QStringLiteral("The label text does not fit on the label")) +
                                 QStringLiteral(" and will be cut\n\nPrint it anyway?"),
                             QStringLiteral("Confirmation required")))
        return;
    // The labels are made in memory from the box as it stands, saved or not.
    if (preview_->isChecked())
        preview(sheet, this);
    else
        printWithDialog(sheet, prompter());
}

// ----------------------------------------------------------------- closing

void LabelPrintScreen::finish(int how)
{
    // Ways 0 and 1 ask before dropping unsaved changes, with No as the default answer; way 2 goes
    // home without asking. If the user decides to stay, the focus moves to Save, which is visible
    // whenever this question comes up.
    if (how != 2 && hasUnsavedChanges() &&
        prompter().ask(
            QStringLiteral(
                "Changes have not been saved\n\nDo you wish to continue (Changes will NOT be saved)"),
            QStringLiteral("Warning"), Icon::Question, Buttons::YesNo, Answer::No) != Answer::Yes) {
        save_->setFocus();
        return;
    }
    quitChain(how == 1 ? QuitChain::program : how == 2 ? QuitChain::home : QuitChain::none);
}

// Right press and wheel on Done are shortcuts for the two wider ways out. Returning true consumes
// the event, so the button does not handle it as well; a left press falls through and arrives as
// an ordinary click.
bool LabelPrintScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == done_) {
        if (e->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            finish(1);
            return true;
        }
        if (e->type() == QEvent::Wheel) {
            finish(2);
            return true;
        }
    }
    return Screen::eventFilter(watched, e);
}

} // namespace mb::labels
