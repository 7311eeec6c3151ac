/*
 * Lists one line for each plant the caller passes in, lets the user include, exclude and count
 * labels, and prints them on sheets. SheetLinesModel owns the lines, and edits go through its
 * change(), after which changed() brings the total up to date. The right-hand side edits the
 * stored label data of one plant, remembered in chosen_ apart from the list's current row.
 * Printing takes its texts from the lines and the session's data, so text in the editor has to be
 * saved first to appear on a label.
 */
#include "labels/screens/LabelSheetsScreen.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "labels/LabelPlant.h"
#include "labels/LabelText.h"
#include "platform/prompter/Prompter.h"
#include "platform/report/ReportPrinting.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace mb::labels {

// The lines as the list shows them, each made when it is drawn, so a list of
// a whole database opens at once.
class SheetLinesModel : public QAbstractListModel {
public:
    explicit SheetLinesModel(QVector<SheetLine> lines) : lines_(std::move(lines)) {}
    int rowCount(const QModelIndex& parent = {}) const override
    {
        // The list is flat: a valid parent is one of its own rows, and Qt expects such a row to
        // have no children.
        return parent.isValid() ? 0 : int(lines_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Other roles, such as colours and fonts, get an empty value, which leaves the view to its
        // defaults.
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= lines_.size())
            return {};
        return sheetLineText(lines_.at(index.row()));
    }
    const QVector<SheetLine>& lines() const { return lines_; }
    // Changes the lines and redraws the rows that changed.
    template <class Change>
    void change(Change c)
    {
        // The change may alter lines but must not add or remove any: the view is told only that
        // data changed, not that the number of rows did.
        c(lines_);
        // An empty list has no first or last row to report, so no signal is sent for it.
        if (!lines_.isEmpty())
            emit dataChanged(index(0), index(int(lines_.size()) - 1), {Qt::DisplayRole});
    }

private:
    QVector<SheetLine> lines_;
};

namespace {

QVector<SheetLine> linesOf(const QVariantMap& args)
{
    QVector<SheetLine> lines;
    const auto a = LabelSheetsContract::Args::fromMap(args);
    lines.reserve(a.plants.size());
    // Each line starts out included, so printing straight away covers the whole list the caller
    // passed.
    for (const auto& p : a.plants)
        lines.append({p.text, p.plantno, true, 1});
    return lines;
}

} // namespace

// The model is made in the initialiser list because build() hands it to the view. changed() needs
// the total label that build() creates, so it comes after.
LabelSheetsScreen::LabelSheetsScreen(ScreenContext& context, const QVariantMap& args, QWidget* parent)
    : Screen(context, kName, parent), model_(std::make_unique<SheetLinesModel>(linesOf(args)))
{
    setWindowTitle(QStringLiteral("Plant Labels - ZK100S51"));
    build();
    changed();
    finishInit();
}

// Defined here, where SheetLinesModel is a complete type, because the unique_ptr has to be able to
// delete it.
LabelSheetsScreen::~LabelSheetsScreen() = default;

ScreenFactory LabelSheetsScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<LabelSheetsScreen>(context, args, parent);
    };
}

const QVector<SheetLine>& LabelSheetsScreen::lines() const
{
    return model_->lines();
}

void LabelSheetsScreen::build()
{
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* headings = new QHBoxLayout;
    for (const char* h : {"Print Label", "Qty", "Plant Name"})
        headings->addWidget(new QLabel(QString::fromLatin1(h), this));
    left->addLayout(headings);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("LABS"));
    // The view does not take ownership of the model; model_ keeps it.
    list_->setModel(model_.get());
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lets the view measure one row and use that size for all. Otherwise it would ask for the text
    // of every line to lay out the list, which would undo the gain of making lines as they are
    // drawn.
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Mouse events of an item view arrive at its viewport, so a filter on the list itself would
    // miss the right clicks.
    list_->viewport()->installEventFilter(this);
    // The first click of a double click comes here too, so double-clicking a line also loads its
    // plant into the editor.
    connect(list_, &QListView::clicked, this, [this] { editLabel(); });
    connect(list_, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!index.isValid())
            return;
        model_->change([&](QVector<SheetLine>& lines) { toggleIncluded(lines[index.row()]); });
        changed();
    });
    left->addWidget(list_);
    left->addWidget(
        new QLabel(QStringLiteral("Double Click to INCLUDE           Right Click to EXCLUDE"), this));
    auto* counts = new QGridLayout;
    total_ = namedLabel(this, QStringLiteral("TotLabels"), QString());
    counts->addWidget(new QLabel(QStringLiteral("Total Labels"), this), 0, 0);
    counts->addWidget(total_, 0, 1);
    quantity_ = new QSpinBox(this);
    quantity_->setObjectName(QStringLiteral("LabelQty"));
    quantity_->setRange(0, kMostLabels);
    // Just a starting value for the box: the number reaches the lines when Apply is pressed.
    quantity_->setValue(2);
    counts->addWidget(new QLabel(QStringLiteral("Label Quantity"), this), 1, 0);
    counts->addWidget(quantity_, 1, 1);
    auto* apply = pushButton(this, QStringLiteral("cmdApply"), QStringLiteral("Apply"));
    // Needs this-> because the local button named apply hides the method.
    connect(apply, &QPushButton::clicked, this, [this] { this->apply(); });
    counts->addWidget(apply, 1, 2);
    left->addLayout(counts);
    top->addLayout(left, 2);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Plant Label Data for"), this));
    plantName_ = namedLabel(this, QStringLiteral("lblPlantName"), QStringLiteral("(Plant Name)"));
    right->addWidget(plantName_);
    editor_ = textBox(this, QStringLiteral("Labeldata"));
    right->addWidget(editor_);
    const auto button = [&](const QString& name, const QString& caption, auto action) {
        auto* b = pushButton(this, name, caption);
        connect(b, &QPushButton::clicked, this, action);
        right->addWidget(b);
    };
    button(QStringLiteral("cmdEdit"), QStringLiteral("Edit Label text"), [this] { editLabel(); });
    button(QStringLiteral("cmdAutoRefresh"), QStringLiteral("Auto Refresh Label"), [this] { autoRefresh(); });
    button(QStringLiteral("cmdSave"), QStringLiteral("Save Changes"), [this] { save(); });
    auto* printRow = new QHBoxLayout;
    printer_ = tickBox(this, QStringLiteral("chkPrinter"), QStringLiteral("Printer"));
    preview_ = tickBox(this, QStringLiteral("chkPreview"), QStringLiteral("Preview"));
    preview_->setChecked(true);
    printRow->addWidget(new QLabel(QStringLiteral("Avery - A4 2x7"), this));
    printRow->addWidget(printer_);
    printRow->addWidget(preview_);
    right->addLayout(printRow);
    button(QStringLiteral("cmdPrint"), QStringLiteral("Print"), [this] { print(); });
    button(QStringLiteral("cmdClose"), QStringLiteral("Close"), [this] { close(); });
    top->addLayout(right, 1);
}

// The total is not connected to the model's signals, so this has to follow every change to the
// lines.
void LabelSheetsScreen::changed()
{
    total_->setText(QString::number(totalLabels(lines())));
}

// The rows come in the order the selection model gives, which need not be from top to bottom.
QVector<int> LabelSheetsScreen::selectedRows() const
{
    QVector<int> rows;
    for (const QModelIndex& i : list_->selectionModel()->selectedIndexes())
        rows << i.row();
    return rows;
}

void LabelSheetsScreen::apply()
{
    if (lines().isEmpty())
        return;
    // Selection and quantity are read before the change starts. Inside the lambda, lines is the
    // model's own vector and hides the method of the same name.
    const QVector<int> rows = selectedRows();
    const int q = quantity_->value();
    model_->change([&](QVector<SheetLine>& lines) { applyQuantity(lines, rows, q); });
    changed();
}

// Loads the current line's plant into the editor, replacing what is there. It serves both a click
// in the list and the Edit button, and the button can be pressed with no current line, hence the
// message.
void LabelSheetsScreen::editLabel()
{
    if (lines().isEmpty())
        return;
    const QModelIndex current = list_->currentIndex();
    if (!current.isValid()) {
        prompter().message(QStringLiteral("Select a plant"), QStringLiteral("HELP message"), Icon::Question);
        return;
    }
    Session& s = session();
    const qint64 plantno = lines().at(current.row()).plantno;
    const auto plant = readLabelPlant(s, plantno);
    if (!plant) {
        prompter().message(QStringLiteral("ERROR: Not found in PLANTS"), QStringLiteral("Warning"),
                           Icon::Question);
        return;
    }
    // Set only once the plant has been read, together with the text and the name, so that after a
    // failed read the editor and chosen_ still belong to the same plant.
    chosen_ = plantno;
    editor_->setPlainText(shownText(plant->text("labeldata")));
    plantName_->setText(labelPlantName(s, plantno, false));
}

// Puts the default text in the editor even if the plant has label data of its own, unlike the
// refresh in LabelPickerScreen. Nothing is stored until save(). A chosen_ of 0 means no plant has
// been loaded yet.
void LabelSheetsScreen::autoRefresh()
{
    if (chosen_ == 0)
        return;
    const auto plant = readLabelPlant(session(), chosen_);
    if (plant)
        editor_->setPlainText(shownText(defaultLabelText(session(), *plant, plantName_->text())));
}

// Saves to the plant in chosen_, not to the current line. The two can differ, since a right click
// moves the current line without loading its plant.
void LabelSheetsScreen::save()
{
    if (chosen_ != 0)
        savePlantText(session(), prompter(), chosen_, PlantText::LabelData,
                      storedText(editor_->toPlainText()));
}

void LabelSheetsScreen::print()
{
    // Filled alongside the texts: lineOf.at(i) is the index of the line that label i came from,
    // which leads from a cut label back to its plant.
    QVector<int> lineOf;
    const QStringList texts = sheetLabels(session().data(), lines(), &lineOf);
    if (texts.isEmpty()) {
        prompter().message(QStringLiteral("No labels to print"), QStringLiteral("Information"),
                           Icon::Question);
        return;
    }
    // The sheets are made in memory; nothing is written to the folder.
    const LabelSheet sheet = labelSheet(texts);
    int empty = 0;
    // Labels of nothing but white space count as empty here; the number goes into the warning
    // beside the total.
    for (const QString& t : texts)
        if (t.trimmed().isEmpty())
            ++empty;
    QStringList cut;
    for (const int i : cutLabels(sheet)) {
        const QString plant = lines().at(lineOf.at(i)).text.trimmed();
        if (!cut.contains(plant))
            cut << plant;
    }
    const QString warning = sheetWarning(empty, int(texts.size()), cut);
    // With nothing to warn about, the text is empty and printing goes on without a question.
    if (!warning.isEmpty() && !prompter().askYesNo(warning, QStringLiteral("Confirmation required")))
        return;
    // The two boxes are independent: with both ticked the sheet goes to the print dialog and then
    // to the preview, and with neither ticked nothing comes out.
    if (printer_->isChecked())
        printWithDialog(sheet, prompter());
    if (preview_->isChecked())
        preview(sheet, this);
}

bool LabelSheetsScreen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == list_->viewport() && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        // The event's position is relative to the viewport, which is what indexAt() expects.
        const QModelIndex at = list_->indexAt(static_cast<QMouseEvent*>(e)->position().toPoint());
        if (at.isValid()) {
            list_->setCurrentIndex(at);
            // Sets the flag instead of toggling it, so a second right click on the same line
            // leaves it excluded.
            model_->change([&](QVector<SheetLine>& lines) { lines[at.row()].included = false; });
            changed();
        }
        // Consumes right presses on the empty area as well, so the view does not act on them
        // itself.
        return true;
    }
    return Screen::eventFilter(watched, e);
}

} // namespace mb::labels
