/*
 * Finds a plant from the first letters of its genus, species or cultivar and hands back its
 * plantno. A keystroke fills the suggestion list; a genus or species chosen there fills the plant
 * list below, while a cultivar already stands for one plant and ends the screen at once. entries_
 * and plants_ hold the rows of the two lists in the same order, so a clicked row is an index into
 * them. ctrlInUse_ remembers the box typed in, and with it how a suggestion is to be used. more_
 * holds the reader of suggestions still to come and is null when there are none.
 */
#include "taxonomy/screens/PlantPicker.h"

#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/PopupList.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::taxonomy {

namespace {

// Used both to size the suggestion list and to test whether it fits below the box.
constexpr int kListHeight = 170;
// Species and cultivar suggestions shown at a keystroke, and read on at each idle moment.
constexpr int kFirstPage = 100;
// With full pages, 950 suggestions arrive as 100 at the keystroke and then 400, 400 and 50.
constexpr int kLaterPage = 400;

} // namespace

PlantPicker::PlantPicker(ScreenContext& context, QWidget* parent)
    : Screen(context, kName, parent), prefs_(plantdata::NamePreferences::from(context.session)),
      types_(plantdata::SubspeciesTypes::load(context.session.data())),
      moreTimer_(context.clock.timer([this] { readMore(); }))
{
    setWindowTitle(kName);
    auto makeBox = [this](const char* name) {
        QLineEdit* b = entryBox(this, QString::fromLatin1(name));
        // eventFilter needs the Enter and Leave events of the boxes to move the focus with the
        // mouse.
        b->installEventFilter(this);
        return b;
    };
    genus_ = makeBox("TG");
    species_ = makeBox("TS");
    cultivar_ = makeBox("TC");
    // textEdited reports typing only, not setText, so putting a chosen suggestion into its box
    // does not start a new search.
    connect(genus_, &QLineEdit::textEdited, this, [this] { typed(genus_, QLatin1Char('G')); });
    connect(species_, &QLineEdit::textEdited, this, [this] { typed(species_, QLatin1Char('S')); });
    connect(cultivar_, &QLineEdit::textEdited, this, [this] { typed(cultivar_, QLatin1Char('C')); });

    // The suggestion list drops out of the box typed in; it is in no layout.
    arx_ = new QListWidget(this);
    arx_->setObjectName(QStringLiteral("arx"));
    arx_->hide();
    arx_->setMouseTracking(true);
    arx_->installEventFilter(this);
    actAsPopup(*arx_);
    connect(arx_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { suggestionChosen(arx_->row(item)); });

    plantList_ = new QListWidget(this);
    plantList_->setObjectName(QStringLiteral("myPLTSx"));
    plantList_->hide();
    connect(plantList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { plantClicked(plantList_->row(item)); });
    clickLabel_ = new QLabel(QStringLiteral("Click to select"), this);
    clickLabel_->setObjectName(QStringLiteral("lblClick"));
    clickLabel_->hide();
    auto* close = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(close);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Key Genus name"), this), 0, 0);
    grid->addWidget(genus_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Key Species name"), this), 1, 0);
    grid->addWidget(species_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Key cultivar name"), this), 2, 0);
    grid->addWidget(cultivar_, 2, 1);
    grid->addWidget(flag(), 0, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(clickLabel_);
    layout->addWidget(plantList_, 1);
    layout->addLayout(buttons);
    resize(560, 520);
    finishInit();
}

ScreenFactory PlantPicker::factory()
{
    return [](ScreenContext& context, const QVariantMap&, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<PlantPicker>(context, parent);
    };
}

// Starts afresh at each edit: the plants of an earlier choice are hidden, since they no longer
// belong to the text in the box.
void PlantPicker::typed(QLineEdit* box, QChar ctrl)
{
    ctrlInUse_ = ctrl;
    plantList_->hide();
    clickLabel_->hide();
    const db::Database& db = session().data();
    const QString text = box->text();
    // The rest of the previous text's suggestions is dropped first; otherwise a later tick would
    // add its rows to the new list.
    moreTimer_->stop();
    more_.reset();
    if (ctrl == QLatin1Char('G')) {
        entries_ = genusSuggestions(db, text);
    } else {
        // Species and cultivars are many: the first page now, the rest while the screen is idle.
        std::unique_ptr<SuggestionPages> pages;
        if (ctrl == QLatin1Char('S'))
            pages = std::make_unique<SpeciesSuggestionPages>(db, text);
        else
            pages = std::make_unique<CultivarSuggestionPages>(db, text);
        entries_ = pages->next(kFirstPage);
        if (!pages->atEnd()) {
            more_ = std::move(pages);
            moreTimer_->start(0);
        }
    }
    if (entries_.isEmpty()) {
        hideSuggestions();
        return;
    }
    showSuggestions(box);
}

void PlantPicker::showSuggestions(QLineEdit* box)
{
    arx_->clear();
    for (const Suggestion& s : entries_)
        arx_->addItem(s.text);
    // In a screen 520 high, a box at y 340 that is 24 high gives 364, and 364 + 170 = 534 does not
    // fit, so the list goes to 340 - 170 = 170.
    int top = box->y() + box->height();
    if (top + kListHeight > height())
        top = box->y() - kListHeight; // no room below: above the box
    arx_->setGeometry(box->x(), top, box->width(), kListHeight);
    arx_->show();
    // The list overlaps the widgets around it, so it has to be brought to the front.
    arx_->raise();
}

// Ends the reading as well, so that no page is added to a hidden list. entries_ keeps its rows
// until the next keystroke.
void PlantPicker::hideSuggestions()
{
    moreTimer_->stop();
    more_.reset();
    arx_->hide();
}

// Reads one page for each tick and starts the timer again, so that typing and clicks get their
// turn between pages.
void PlantPicker::readMore()
{
    if (!more_)
        return;
    for (const Suggestion& s : more_->next(kLaterPage)) {
        // Both are extended together, which keeps a row of arx_ equal to its index in entries_.
        entries_.append(s);
        arx_->addItem(s.text);
    }
    if (more_->atEnd())
        more_.reset();
    else
        moreTimer_->start(0);
}

void PlantPicker::suggestionChosen(int row)
{
    if (row < 0 || row >= entries_.size())
        return;
    const Suggestion s = entries_[row];
    hideSuggestions();
    if (ctrlInUse_ == QLatin1Char('G')) {
        genus_->setText(s.text);
        // Species 0 asks for the plants of the whole genus.
        buildPlants(s.genuscd, 0);
    } else if (ctrlInUse_ == QLatin1Char('S')) {
        species_->setText(s.text);
        buildPlants(s.genuscd, s.speciescd);
    } else {
        cultivar_->setText(s.text);
        pick(s.plantno);
    }
}

void PlantPicker::buildPlants(qint64 genuscd, qint64 speciescd)
{
    plants_ = pickerPlants(session().data(), genuscd, speciescd, prefs_, types_, session().initno);
    plantList_->clear();
    for (const PickLine& l : plants_)
        plantList_->addItem(l.text);
    // This only highlights the first line; a plant is picked by a click, even when it is the only
    // one.
    plantList_->setCurrentRow(0);
    plantList_->show();
    clickLabel_->show();
}

void PlantPicker::plantClicked(int row)
{
    // The "None" line carries initno as its plantno, and a click on it must not end the screen
    // with that number.
    if (row < 0 || row >= plants_.size() || session().isNoRecord(plants_[row].plantno))
        return;
    pick(plants_[row].plantno);
}

void PlantPicker::pick(qint64 plantno)
{
    PlantPickerContract::Result chosen;
    chosen.plantno = plantno;
    // The result is set before accept ends the screen, so that it is in place for the caller.
    setResults(chosen);
    accept();
}

// Lets the focus follow the mouse between the boxes and the suggestion list. The events are only
// watched: each one still goes on to the base class.
bool PlantPicker::eventFilter(QObject* watched, QEvent* e)
{
    const bool box = watched == genus_ || watched == species_ || watched == cultivar_;
    if (box && e->type() == QEvent::Enter) {
        static_cast<QWidget*>(watched)->setFocus();
    } else if (box && e->type() == QEvent::Leave && arx_->isVisible()) {
        // Once the list has the focus, moving on to another box takes it away again, and the
        // FocusOut branch below closes the list.
        arx_->setFocus();
    } else if (watched == arx_ && e->type() == QEvent::Enter) {
        arx_->setFocus();
    } else if (watched == arx_ && e->type() == QEvent::FocusOut) {
        // Only the list's own loss of focus closes it here. While the user types, the focus is in
        // the box and the list stays open.
        hideSuggestions();
    }
    return Screen::eventFilter(watched, e);
}

void PlantPicker::mousePressEvent(QMouseEvent* e)
{
    hideSuggestions(); // a click on the background
    Screen::mousePressEvent(e);
}

} // namespace mb::taxonomy
