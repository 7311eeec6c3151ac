/*
 * Runs one modal dialog in four variants, chosen by Kind, each of which shows a piece of text for
 * one plant and can hand it to the caller. The constructor builds the widgets and then loads them,
 * so load() can rely on the boxes its kind needs being there. Picking packs the box's text into a
 * LabelPick and closes the dialog, while saving writes the text to the plant and leaves the dialog
 * open. The common name lives in line_ and the other kinds use text_; boxText() tells them apart
 * by which pointer is set. loading_ marks text put in by code, so that it does not count as an
 * edit.
 */
#include "labels/screens/LabelPickerScreen.h"

#include "frame/FieldWidths.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/FieldBinding.h"
#include "frame/screens/LinkTextBox.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/ScreenFoot.h"
#include "labels/LabelPlant.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::labels {

namespace {

// Previous leaves the switch by its break and takes the final return, so there is a value on every
// path while the switch still names each kind.
const char* captionOf(LabelPickerScreen::Kind kind)
{
    switch (kind) {
    case LabelPickerScreen::Kind::CommonName:
        return "ZK648S04 - Common Name";
    case LabelPickerScreen::Kind::LabelData:
        return "ZK648S05 - Label Data (General) ";
    case LabelPickerScreen::Kind::Colour:
        return "ZK648S06 - Colour";
    case LabelPickerScreen::Kind::Previous:
        break;
    }
    return "ZK648S07 - Previous Labels for this plant";
}

// Drops white space at the front and keeps it at the end: "  Red rose " becomes "Red rose ". For a
// text of nothing but spaces, i runs up to the size and mid() gives an empty string.
QString leftTrimmed(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return text.mid(i);
}

} // namespace

// Static because the constructor calls it in its initialiser list, before there is an object to
// ask, to give the base Screen its name.
QString LabelPickerScreen::nameOf(Kind kind)
{
    switch (kind) {
    case Kind::CommonName:
        return QString::fromLatin1(CommonNamePickerContract::name);
    case Kind::LabelData:
        return QString::fromLatin1(LabelDataPickerContract::name);
    case Kind::Colour:
        return QString::fromLatin1(ColourPickerContract::name);
    case Kind::Previous:
        break;
    }
    return QString::fromLatin1(PreviousLabelsContract::name);
}

LabelPickerScreen::LabelPickerScreen(ScreenContext& context, Kind kind, const LabelPickerArgs& args,
                                     LinkOpener* links, QWidget* parent)
    : Screen(context, nameOf(kind), parent), kind_(kind), links_(links), plantno_(args.plantno)
{
    setModal(true);
    setWindowTitle(QString::fromLatin1(captionOf(kind)));
    // build() has to come first: load() writes through the box pointers that build() sets, and
    // which of them are set depends on kind_.
    build();
    load();
    finishInit();
}

ScreenFactory LabelPickerScreen::factory(Kind kind, LinkOpener* links)
{
    // links is captured as a bare pointer and passed to each screen made here, so the opener must
    // outlive the factory and its screens.
    return [kind, links](ScreenContext& context, const QVariantMap& args,
                         QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<LabelPickerScreen>(context, kind, LabelPickerArgs::fromMap(args), links,
                                                   parent);
    };
}

void LabelPickerScreen::build()
{
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("Plant Name"), this));
    name_ = shownBox(this, QStringLiteral("PLname"), {});
    top->addWidget(name_);

    auto* buttons = new QHBoxLayout;
    // Returns the button so that the caller can keep it, as is done for save_ below.
    const auto add = [&](const QString& name, const QString& caption, auto action) {
        QPushButton* b = pushButton(this, name, caption);
        connect(b, &QPushButton::clicked, this, action);
        buttons->addWidget(b);
        return b;
    };
    const QString note = QStringLiteral("You can copy data here and paste into your label");
    switch (kind_) {
    case Kind::CommonName:
        top->addWidget(new QLabel(QStringLiteral("Common Name"), this));
        line_ = entryBox(this, QStringLiteral("Comname"));
        bindToField(line_, QStringLiteral("plants"), QStringLiteral("comname"));
        // textEdited comes from the user's typing and not from setText(), so load() and save() can
        // fill the line without enabling the button. save_ is still null when this is connected,
        // but it is created before build() ends and so before anyone can type.
        connect(line_, &QLineEdit::textEdited, this, [this] { save_->setEnabled(true); });
        connect(line_, &QLineEdit::editingFinished, this, [this] {
            // setText() clears the modified flag, so a stored name is left as it is until the user
            // edits it, and leaving the box twice trims once.
            if (line_->isModified())
                line_->setText(leftTrimmed(line_->text()));
        });
        top->addWidget(line_);
        top->addWidget(new QLabel(note, this));
        top->addWidget(
            new QLabel(QStringLiteral("You can also save any changes you make to the Common Name"), this));
        break;
    case Kind::LabelData:
        top->addWidget(new QLabel(QStringLiteral("GENERAL Label Data"), this));
        text_ = LinkTextBox::make(this, QStringLiteral("Labeldata"), links_);
        top->addWidget(text_);
        top->addWidget(new QLabel(note, this));
        top->addWidget(new QLabel(
            QStringLiteral("You can edit and  save any changes you make to the GENERAL Label Data"), this));
        top->addWidget(
            new QLabel(QStringLiteral("The GENERAL label data is used in label printing elsewhere"), this));
        break;
    case Kind::Colour:
        top->addWidget(new QLabel(QStringLiteral("Colour"), this));
        text_ = LinkTextBox::make(this, QStringLiteral("Colour"), links_);
        top->addWidget(text_);
        top->addWidget(new QLabel(note, this));
        top->addWidget(
            new QLabel(QStringLiteral("You can also save any changes you make to the Colour"), this));
        break;
    case Kind::Previous:
        top->addWidget(new QLabel(QStringLiteral("Previous Label Data"), this));
        top->addWidget(new QLabel(QStringLiteral("Previous labels for this plant"), this));
        list_ = namedList(this, QStringLiteral("OLindx"));
        // showPrevious() writes to text_, which is made just below. The list has no rows until
        // load(), so the signal cannot arrive before the box exists.
        connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { showPrevious(row); });
        top->addWidget(list_);
        text_ = LinkTextBox::make(this, QStringLiteral("Labeldata"), links_);
        top->addWidget(text_);
        break;
    }
    // Previous is left out because it gets no Save Changes button; the handler would reach a null
    // save_.
    if (text_ && kind_ != Kind::Previous)
        connect(text_, &QPlainTextEdit::textChanged, this, [this] {
            if (loading_)
                return;
            if (kind_ == Kind::Colour) {
                // The colour box holds no more than its field.
                const int width = fields::layout(QStringLiteral("plants"), QStringLiteral("colour")).width;
                const QString t = text_->toPlainText();
                // A width of 0 or less means no limit. With a width of 50, pasting until the box
                // holds 60 characters keeps the first 50. Setting the text fires textChanged again
                // from inside this handler, so loading_ is raised to make that inner call return
                // at once. The cursor is moved because setPlainText() puts it back at the start.
                if (width > 0 && t.size() > width) {
                    loading_ = true;
                    text_->setPlainText(t.left(width));
                    text_->moveCursor(QTextCursor::End);
                    loading_ = false;
                }
            }
            save_->setEnabled(true);
        });

    // The two kinds that add to a label offer a place: 1 for the start, 2 for the end, which
    // LabelPrintScreen::insert() reads back. The other two replace the whole label, where the
    // number plays no part.
    if (kind_ == Kind::CommonName || kind_ == Kind::Colour) {
        buttons->addWidget(new QLabel(QStringLiteral("Auto Insert"), this));
        add(QStringLiteral("cmdStart"), QStringLiteral("START of Label Text"), [this] { choose(1); });
        add(QStringLiteral("cmdEnd"), QStringLiteral("END of label text"), [this] { choose(2); });
    } else {
        add(QStringLiteral("cmdUse"), QStringLiteral("Use this label data"), [this] { choose(1); });
    }
    if (kind_ == Kind::LabelData)
        add(QStringLiteral("cmdRefresh"), QStringLiteral("Refresh Label"), [this] { refresh(); });
    if (kind_ != Kind::Previous) {
        save_ = add(QStringLiteral("cmdSave"), QStringLiteral("Save Changes"), [this] { save(); });
        save_->setEnabled(false);
    }
    if (kind_ == Kind::Colour)
        add(QStringLiteral("cmdBack"), QStringLiteral("Back - (Do nothing)"), [this] { close(); });
    else
        add(QStringLiteral("cmdClose"), QStringLiteral("Close"), [this] { close(); });
    buttons->addWidget(tutorialButton(*this, AfterTutorial::Stays, QStringLiteral("cmdTutorial")));
    top->addLayout(buttons);
}

void LabelPickerScreen::load()
{
    const Session& s = session();
    name_->setText(labelPlantName(s, plantno_, false));
    const auto plant = readLabelPlant(s, plantno_);
    // Without this flag, filling the label data or colour box would look like an edit and enable
    // Save Changes on a dialog that has just opened.
    loading_ = true;
    switch (kind_) {
    case Kind::CommonName:
        line_->setText(plant ? plant->text("comname") : QString());
        break;
    case Kind::LabelData:
        setBoxText(plant ? plant->text("labeldata") : QString());
        break;
    case Kind::Colour:
        setBoxText(plant ? plant->text("colour") : QString());
        break;
    case Kind::Previous: {
        previous_ = previousLabels(s.data(), plantno_);
        if (previous_.kindMissing)
            prompter().message(QStringLiteral("Label details not found in LABELS"), QStringLiteral("Warning"),
                               Icon::Question);
        // Keeps setCurrentRow() from reaching showPrevious() through the signal, so the direct
        // call below is the one that fills the box.
        const QSignalBlocker quiet(list_);
        if (previous_.rows.isEmpty())
            list_->addItem(QStringLiteral("No other labels"));
        for (const PreviousLabel& r : previous_.rows)
            list_->addItem(r.row);
        list_->setCurrentRow(0);
        // When there are no previous labels, row 0 is the "No other labels" line and
        // previous_.rows is empty; showPrevious() finds 0 >= 0 and clears the box.
        showPrevious(0);
        break;
    }
    }
    loading_ = false;
}

// line_ is set for the common name alone, so it decides the source. The multi-line box goes
// through storedText() on the way out and shownText() on the way in; the single line is used as
// typed.
QString LabelPickerScreen::boxText() const
{
    return line_ ? line_->text() : storedText(text_->toPlainText());
}

void LabelPickerScreen::setBoxText(const QString& text)
{
    // Puts back the earlier value rather than false, because load() calls this with the flag
    // already up and still needs it afterwards.
    const bool was = loading_;
    loading_ = true;
    text_->setPlainText(shownText(text));
    loading_ = was;
}

// Hands the text over without saving it to the plant, so an edit can be used for one label only.
// The result is set before accept() closes the dialog. White space is trimmed at both ends, and an
// empty box gives an empty instext, which LabelPrintScreen takes as nothing to insert.
void LabelPickerScreen::choose(int inscode)
{
    LabelPick pick;
    pick.inscode = inscode;
    pick.instext = boxText().trimmed();
    setResults(pick);
    accept();
}

void LabelPickerScreen::save()
{
    Session& s = session();
    QString text = boxText();
    // Colour is the starting value, and the two other kinds that have a save button override it.
    PlantText field = PlantText::Colour;
    if (kind_ == Kind::CommonName) {
        field = PlantText::CommonName;
        text = leftTrimmed(text);
        // Writes the trimmed name back so that the line shows exactly what is being saved.
        line_->setText(text);
    } else if (kind_ == Kind::LabelData) {
        field = PlantText::LabelData;
    }
    // If the save does not go through, the button stays enabled and the user can try again.
    if (savePlantText(s, prompter(), plantno_, field, text))
        save_->setEnabled(false);
}

// Reads the plant again and replaces what is in the box, unsaved edits included. The stored label
// data wins, and a default text is made only when that is empty. If the plant can no longer be
// read, the box stays as it was.
void LabelPickerScreen::refresh()
{
    const Session& s = session();
    const auto plant = readLabelPlant(s, plantno_);
    if (!plant)
        return;
    const QString stored = plant->text("labeldata");
    setBoxText(stored.isEmpty() ? defaultLabelText(s, *plant, name_->text()) : stored);
    // setBoxText() silences the textChanged handler, so the button has to be enabled by hand here.
    save_->setEnabled(true);
}

// Qt reports row -1 when the list has no current row, so both ends of the range are checked before
// the row is used as an index.
void LabelPickerScreen::showPrevious(int row)
{
    if (row < 0 || row >= previous_.rows.size()) {
        setBoxText({});
        return;
    }
    setBoxText(previous_.rows.at(row).text);
}

} // namespace mb::labels
