/*
 * Turns two size boxes, or free text, into a height, spread or flower size for a species or for
 * selected plants. The working state sits in the shared CultureSet: entry holds the raw input with
 * its unit, size the range worked out from it, sizemode the dimension being edited. Edits of
 * boxes, units or quarters end in convert(), which refreshes entry, size and the text preview;
 * apply() then checks and writes that size or the text. Code that changes the size boxes sets
 * quiet_ meanwhile, or the change would count as the user's. List rows match zlines_, with line
 * numbers from 1.
 */
#include "culture/screens/PlantDimensionsScreen.h"

#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/NamedWidgets.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace mb::culture {

namespace {

// Flower leaves the switch by break and shares the final return, so a caption comes back for any
// value. convert() builds the text prefix from this caption, so HEIGHT becomes "HEIGHT:- ".
QString modeCaption(Dimension d)
{
    switch (d) {
    case Dimension::Height:
        return QStringLiteral("HEIGHT");
    case Dimension::Spread:
        return QStringLiteral("SPREAD");
    case Dimension::Flower:
        break;
    }
    return QStringLiteral("Flower Sizes");
}

} // namespace

PlantDimensionsScreen::PlantDimensionsScreen(ScreenContext& context, CultureSetHost& host)
    : CulturePage(context, host, CultureScreen::Dimensions)
{
    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("xLINSindx"));
    list_->setColumnCount(4);
    list_->setHeaderLabels({QStringLiteral("Plant"), QStringLiteral("Height"), QStringLiteral("Spread"),
                            QStringLiteral("Flower size")});
    list_->setRootIsDecorated(false);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setColumnWidth(0, 420);
    setLines(list_);

    const char* tabNames[] = {"HEIGHTS", "SPREAD", "FLSIZES"};
    const char* tabCaptions[] = {"HEIGHTS", "SPREAD", "FLOWER SIZES"};
    for (int i = 0; i < 3; ++i) {
        tabs_[size_t(i)] =
            shownBox(this, QString::fromLatin1(tabNames[i]), QString::fromLatin1(tabCaptions[i]));
        // QLineEdit has no clicked signal, so eventFilter() watches for mouse presses on these
        // three headings. Their order has to match kDimensions, which is read with the same index.
        tabs_[size_t(i)]->installEventFilter(this);
    }
    modemsg_ = shownBox(this, QStringLiteral("modemsg"), {});
    auto spin = [this](const char* name) {
        auto* box = new QDoubleSpinBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setRange(0, 999999);
        // With tracking on, valueChanged comes at every keystroke, so the changed flags are raised
        // during typing, while the conversion waits for editingFinished.
        box->setKeyboardTracking(true);
        return box;
    };
    size1_ = spin("Size1");
    size2_ = spin("Size2");

    imperialUnits_ = new QGroupBox(this);
    imperialUnits_->setObjectName(QStringLiteral("UOMI"));
    feet_ = optionButton(imperialUnits_, QStringLiteral("UOMIfeet"), QStringLiteral("Feet"));
    inches_ = optionButton(imperialUnits_, QStringLiteral("UOMIinches"), QStringLiteral("Inches"));
    auto* imperialRow = new QHBoxLayout(imperialUnits_);
    imperialRow->addWidget(feet_);
    imperialRow->addWidget(inches_);
    metricUnits_ = new QGroupBox(this);
    metricUnits_->setObjectName(QStringLiteral("UOMM"));
    metres_ = optionButton(metricUnits_, QStringLiteral("UOMMmetres"), QStringLiteral("Metres"));
    centimetres_ =
        optionButton(metricUnits_, QStringLiteral("UOMMcentimetres"), QStringLiteral("Centimetres"));
    millimetres_ =
        optionButton(metricUnits_, QStringLiteral("UOMMmillimetres"), QStringLiteral("Millimetres"));
    auto* metricRow = new QHBoxLayout(metricUnits_);
    metricRow->addWidget(metres_);
    metricRow->addWidget(centimetres_);
    metricRow->addWidget(millimetres_);
    auto* entryKind = new QGroupBox(this);
    entryKind->setObjectName(QStringLiteral("DorF"));
    decimals_ = optionButton(entryKind, QStringLiteral("DorFdecimals"), QStringLiteral("Decimals"));
    fractions_ = optionButton(entryKind, QStringLiteral("DorFfractions"), QStringLiteral("Fractions"));
    auto* kindRow = new QHBoxLayout(entryKind);
    kindRow->addWidget(decimals_);
    kindRow->addWidget(fractions_);
    const QString signs[] = {QString::fromUtf8("¼"), QString::fromUtf8("½"), QString::fromUtf8("¾")};
    // The number in each name is the count of quarters: FQ1 is ¼ and FQ3 is ¾ on the From row, and
    // TQ does the same for To.
    for (int i = 0; i < 3; ++i) {
        fromQuarters_[size_t(i)] = new QCheckBox(signs[i], this);
        fromQuarters_[size_t(i)]->setObjectName(QStringLiteral("FQ%1").arg(i + 1));
        toQuarters_[size_t(i)] = new QCheckBox(signs[i], this);
        toQuarters_[size_t(i)]->setObjectName(QStringLiteral("TQ%1").arg(i + 1));
    }
    sizes_ = new QCheckBox(QStringLiteral("Sizes"), this);
    sizes_->setObjectName(QStringLiteral("SIZES"));
    text_ = new QCheckBox(QStringLiteral("Text"), this);
    text_->setObjectName(QStringLiteral("SizeText"));
    flsize_ = new QLineEdit(this);
    flsize_->setObjectName(QStringLiteral("flsize"));
    csize_ = new QLineEdit(this);
    csize_->setObjectName(QStringLiteral("csize"));
    csize_->hide();

    applySpecies_ = speciesButton(QStringLiteral("ApplySP"));
    QPushButton* applyPlants = plantsButton(QStringLiteral("ApplyPL"));
    removeSpecies_ = speciesButton(QStringLiteral("RemSpecies"));
    QPushButton* removePlants = plantsButton(QStringLiteral("RemPLant"));
    makeNotesButtons(QStringLiteral("Propag. Notes"));
    QPushButton* profile = button(QStringLiteral("PROFILE"), QStringLiteral("Profile"));
    QPushButton* culture = button(QStringLiteral("Command4"), QStringLiteral("Culture"));
    QPushButton* care = button(QStringLiteral("Command5"), QStringLiteral("Care"));
    help_ =
        button(QStringLiteral("HELP30PD"), QStringLiteral("?"), QStringLiteral("Click and Drag for Help"));
    QPushButton* quit = button(QStringLiteral("QUIT"), QStringLiteral("Done"));

    auto* entry = new QGridLayout;
    auto* tabRow = new QHBoxLayout;
    for (QLineEdit* t : tabs_)
        tabRow->addWidget(t);
    entry->addLayout(tabRow, 0, 0, 1, 5);
    entry->addWidget(modemsg_, 1, 0, 1, 5);
    entry->addWidget(new QLabel(QStringLiteral("From"), this), 2, 0);
    entry->addWidget(size1_, 2, 1);
    for (int i = 0; i < 3; ++i)
        entry->addWidget(fromQuarters_[size_t(i)], 2, 2 + i);
    entry->addWidget(new QLabel(QStringLiteral("To"), this), 3, 0);
    entry->addWidget(size2_, 3, 1);
    for (int i = 0; i < 3; ++i)
        entry->addWidget(toQuarters_[size_t(i)], 3, 2 + i);
    entry->addWidget(imperialUnits_, 4, 0, 1, 5);
    entry->addWidget(metricUnits_, 5, 0, 1, 5);
    entry->addWidget(entryKind, 6, 0, 1, 5);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(sizes_);
    kinds->addWidget(text_);
    entry->addLayout(kinds, 7, 0, 1, 5);
    entry->addWidget(flsize_, 8, 0, 1, 5);
    auto* left = new QVBoxLayout;
    left->addLayout(entry);
    layOut(left, new QVBoxLayout,
           {{applySpecies_, applyPlants},
            {removeSpecies_, removePlants},
            QStringLiteral("<----- Filter Buttons ----->"),
            {profile, tutorial_, culture, care, help_},
            quit});
    left->addStretch(1);

    addHelp("HEIGHTS=ZK100S3061 SPREAD=ZK100S3062 FLSIZES=ZK100S3063 ApplySP=ZK100S3064 "
            "ApplyPL=ZK100S3065 RemSpecies=ZK100S3066 RemPLant=ZK100S3067 UNDO=ZK100S3068 "
            "xLINSindx=ZK100S3071");
    for (int i = 1; i <= 3; ++i) {
        helpCodes_.append({QStringLiteral("FQ%1").arg(i), QStringLiteral("ZK100S3070")});
        helpCodes_.append({QStringLiteral("TQ%1").arg(i), QStringLiteral("ZK100S3070")});
    }

    connect(list_, &QTreeWidget::itemClicked, this, [this] { lineClick(); });
    // quiet_ is true while code sets the values, so such changes do not raise the flags. Once
    // raised, a flag stays up until sizeLeft() lowers it.
    connect(size1_, &QDoubleSpinBox::valueChanged, this, [this] { changed1_ = changed1_ || !quiet_; });
    connect(size2_, &QDoubleSpinBox::valueChanged, this, [this] { changed2_ = changed2_ || !quiet_; });
    connect(size1_, &QDoubleSpinBox::editingFinished, this, [this] { sizeLeft(true); });
    connect(size2_, &QDoubleSpinBox::editingFinished, this, [this] { sizeLeft(false); });
    connect(feet_, &QRadioButton::clicked, this, [this] { setUnit(QStringLiteral("F")); });
    connect(inches_, &QRadioButton::clicked, this, [this] { setUnit(QStringLiteral("I")); });
    connect(metres_, &QRadioButton::clicked, this, [this] { setUnit(QStringLiteral("M")); });
    connect(centimetres_, &QRadioButton::clicked, this, [this] { setUnit(QStringLiteral("C")); });
    connect(millimetres_, &QRadioButton::clicked, this, [this] { setUnit(QStringLiteral("m")); });
    connect(decimals_, &QRadioButton::clicked, this, [this] { setEntry(QStringLiteral("D")); });
    connect(fractions_, &QRadioButton::clicked, this, [this] { setEntry(QStringLiteral("Q")); });
    for (int i = 0; i < 3; ++i) {
        connect(fromQuarters_[size_t(i)], &QCheckBox::clicked, this, [this, i] { markQuarter(0, i + 1); });
        connect(toQuarters_[size_t(i)], &QCheckBox::clicked, this, [this, i] { markQuarter(1, i + 1); });
    }
    // setChecked() does not raise clicked, so useText() can set both boxes without looping back
    // here. The two are opposites: unticking Sizes means text, but only ticking Text asks for the
    // prefix to be dropped.
    connect(text_, &QCheckBox::clicked, this, [this](bool on) { useText(on, on, true); });
    connect(sizes_, &QCheckBox::clicked, this, [this](bool on) { useText(!on, false, true); });
    connect(applySpecies_, &QPushButton::clicked, this, [this] { apply(true); });
    connect(applyPlants, &QPushButton::clicked, this, [this] { apply(false); });
    connect(removeSpecies_, &QPushButton::clicked, this, [this] { remove(true); });
    connect(removePlants, &QPushButton::clicked, this, [this] { remove(false); });
    connect(undo_, &QPushButton::clicked, this, &PlantDimensionsScreen::undo);
    connect(profile, &QPushButton::clicked, this, &PlantDimensionsScreen::openProfile);
    connect(culture, &QPushButton::clicked, this, [this] { this->host().showPage(CultureScreen::Grades); });
    connect(care, &QPushButton::clicked, this, [this] { this->host().showPage(CultureScreen::Care); });

    // Preparing: the entry of the user's unit system, on heights, nothing converted.
    CultureSet& cs = set();
    const QString system = session().uomsystem;
    // Unit and entry kind must be in place before showDecimals() and convert() read them. Imperial
    // starts in inches with quarters, metric in centimetres with decimals, and each hides the
    // other system's units. With any other value both unit groups remain visible and entry is left
    // alone.
    if (system == QLatin1String("I")) {
        cs.entry.uom = QStringLiteral("I");
        cs.entry.DorQ = QStringLiteral("Q");
        inches_->setChecked(true);
        fractions_->setChecked(true);
        metricUnits_->hide();
        showDecimals();
    } else if (system == QLatin1String("M")) {
        cs.entry.uom = QStringLiteral("C");
        cs.entry.DorQ = QStringLiteral("D");
        centimetres_->setChecked(true);
        decimals_->setChecked(true);
        imperialUnits_->hide();
        fractions_->hide();
        setEntry(QStringLiteral("D"));
    }
    chooseDimension(Dimension::Height);
    // chooseDimension() has run convert(), which filled size from the boxes; it is emptied again
    // so that the page opens without a size.
    cs.size = {};
    finishPage();
}

int PlantDimensionsScreen::changeno() const
{
    return set().dimensionLog.changeno();
}

CulturePage::NoteChecks PlantDimensionsScreen::noteChecks(NoteKind kind) const
{
    if (kind == NoteKind::Species)
        return {"Select a plant to yield a species", "Plant record is invalid"};
    if (kind == NoteKind::Plant)
        return {"Select a plant", "Plant record is invalid"};
    return {nullptr, "Not a Plant"};
}

qint64 PlantDimensionsScreen::plantAt(int line) const
{
    return plantOf(zlines_, line);
}

void PlantDimensionsScreen::rebuildLines()
{
    // The selection is read before clear(), which deletes the old items, and restored after the
    // new ones are in. The tree owns the items once they are added. Their order must follow
    // zlines_, because line n reads zlines_[n - 1].
    const Selection keep = selection();
    zlines_ = culture::sizeLines(set().db(), set().ogenuscd, set().plants(), set().hasDivisions(),
                                 session().uomsystem);
    list_->clear();
    QList<QTreeWidgetItem*> items;
    for (const SizeLine& l : zlines_)
        items.append(new QTreeWidgetItem({l.name, l.shown[0], l.shown[1], l.shown[2]}));
    list_->addTopLevelItems(items);
    restore(keep);
}

void PlantDimensionsScreen::lineClick()
{
    if (!beginLineClick()) {
        status_->clear();
        return;
    }
    const SizeLine& line = zlines_[set().lineindx - 1];
    showDivisionPlace(line.plant.plantno);
    // The dimension's numeric value indexes texts and levels, so the enumerators must stay in the
    // order of those arrays.
    const size_t d = size_t(set().sizemode);
    // The line's text shows for editing; its sizes never fill the boxes.
    if (!line.texts[d].isEmpty()) {
        // useText() comes first, as it sets the size boxes to 0 and switches the field on; the
        // line's text then replaces whatever the field held, so no prefix has to be dropped.
        useText(true, false, false);
        flsize_->setText(line.texts[d]);
    } else {
        useText(false, false, false);
    }
    status_->setText(sizeLineStatus(line.levels[d], set().sizemode));
}

bool PlantDimensionsScreen::eventFilter(QObject* watched, QEvent* e)
{
    // A left press on a heading is consumed here; everything else goes on to the base class. The
    // type is tested first because the cast to QMouseEvent is valid only for mouse events.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        for (size_t i = 0; i < tabs_.size(); ++i)
            if (watched == tabs_[i]) {
                chooseDimension(kDimensions[i]);
                return true;
            }
    return CulturePage::eventFilter(watched, e);
}

// ------------------------------------------------------------ the entry

void PlantDimensionsScreen::chooseDimension(Dimension d)
{
    for (size_t i = 0; i < tabs_.size(); ++i)
        paintHeading(tabs_[i], kDimensions[i] == d);
    set().sizemode = d;
    // The caption and sizemode must be set before the two calls that follow: convert() takes the
    // prefix from the caption, and lineClick() picks the line's text by sizemode.
    modemsg_->setText(modeCaption(d));
    convert();
    lineClick();
    size1_->setFocus();
}

void PlantDimensionsScreen::convert()
{
    // The size is computed first, since the preview below shows cs.size. The prefix is stored in
    // the set so that useText() can later strip exactly the characters added here.
    computeSize();
    CultureSet& cs = set();
    cs.flsizeprefix = modemsg_->text().trimmed() + QStringLiteral(":- ");
    flsize_->setText(cs.flsizeprefix + plantdata::sizeRangeText(session(), double(cs.size.sz1),
                                                                double(cs.size.sz2), cs.size.csz));
}

void PlantDimensionsScreen::computeSize()
{
    CultureSet& cs = set();
    cs.entry.size1 = size1_->value();
    cs.entry.size2 = size2_->value();
    // Zero means no quarter is ticked. A ticked ½ gives 2, so From 3 with ½ reaches
    // sizeFromEntry() as size1 = 3 and quarter1 = 2. Were two boxes of a row ticked, the higher
    // would win, but markQuarter() leaves at most one.
    cs.entry.quarter1 = cs.entry.quarter2 = 0;
    for (int i = 0; i < 3; ++i) {
        if (fromQuarters_[size_t(i)]->isChecked())
            cs.entry.quarter1 = i + 1;
        if (toQuarters_[size_t(i)]->isChecked())
            cs.entry.quarter2 = i + 1;
    }
    cs.size = plantdata::sizeFromEntry(cs.entry, cs.size);
    csize_->setText(cs.size.csz);
}

void PlantDimensionsScreen::showDecimals()
{
    // One decimal place is offered only for decimal entry in a unit other than millimetres;
    // otherwise the boxes take whole numbers.
    const bool inDecimals = set().entry.DorQ == QLatin1String("D") && set().entry.uom != QLatin1String("m");
    quiet_ = true;
    for (QDoubleSpinBox* box : {size1_, size2_}) {
        // The value is read before setDecimals(), which rounds the box itself. A box at 2.7
        // switched to whole numbers would become 3, while trunc() on the saved value gives 2.
        const double v = box->value();
        box->setDecimals(inDecimals ? 1 : 0);
        box->setValue(inDecimals ? std::round(v * 10) / 10 : std::trunc(v));
    }
    quiet_ = false;
}

void PlantDimensionsScreen::setUnit(const QString& uom)
{
    // Feet and inches read the numbers as they stand; the metric units round
    // them to their places.
    set().entry.uom = uom;
    if (uom != QLatin1String("F") && uom != QLatin1String("I"))
        showDecimals();
    convert();
    size1_->setFocus();
}

void PlantDimensionsScreen::setEntry(const QString& DorQ)
{
    set().entry.DorQ = DorQ;
    const bool quarters = DorQ == QLatin1String("Q");
    for (size_t i = 0; i < 3; ++i) {
        fromQuarters_[i]->setVisible(quarters);
        toQuarters_[i]->setVisible(quarters);
        if (quarters) {
            fromQuarters_[i]->setChecked(false);
            toQuarters_[i]->setChecked(false);
        }
    }
    showDecimals();
    convert();
}

void PlantDimensionsScreen::markQuarter(int row, int quarter)
{
    const auto& boxes = row == 0 ? fromQuarters_ : toQuarters_;
    // The clicked box has already changed state when this runs. If it is now ticked, the loop
    // unticks the other two; if it was just unticked, all three end up clear. Clicking ½ and then
    // ¾ leaves only ¾, which computeSize() reads as 3.
    const bool on = boxes[size_t(quarter - 1)]->isChecked();
    for (size_t i = 0; i < 3; ++i)
        boxes[i]->setChecked(on && int(i) == quarter - 1);
    convert();
    if (row == 0)
        size2_->setFocus();
}

void PlantDimensionsScreen::sizeLeft(bool first)
{
    bool& changed = first ? changed1_ : changed2_;
    // editingFinished also comes on Enter or loss of focus without an edit; such calls end here.
    // Because the flag is lowered at once, moving the focus at the end does not run the conversion
    // a second time.
    if (!changed)
        return;
    changed = false;
    quiet_ = true;
    // The box just left wins and pulls the other along, so that From is not above To: leaving From
    // at 5 with To at 3 makes both 5, while leaving To at 3 with From at 5 makes both 3.
    if (first && size2_->value() < size1_->value())
        size2_->setValue(size1_->value());
    if (!first && size1_->value() > size2_->value())
        size1_->setValue(size2_->value());
    quiet_ = false;
    convert();
    if (first)
        size2_->setFocus();
}

bool PlantDimensionsScreen::textEntry() const
{
    return text_->isChecked();
}

void PlantDimensionsScreen::useText(bool text, bool dropPrefix, bool moveFocus)
{
    text_->setChecked(text);
    sizes_->setChecked(!text);
    size1_->setEnabled(!text);
    size2_->setEnabled(!text);
    flsize_->setEnabled(text);
    if (text) {
        // The prefix is cut only where it starts the text, so other wording is kept whole: with
        // the spread prefix stored, "SPREAD:- wide" becomes "wide".
        if (dropPrefix && flsize_->text().startsWith(set().flsizeprefix))
            flsize_->setText(flsize_->text().mid(set().flsizeprefix.size()));
        quiet_ = true;
        size1_->setValue(0);
        size2_->setValue(0);
        quiet_ = false;
        // The boxes show 0: so is the range they stand for.
        computeSize();
    }
    if (moveFocus)
        (text ? static_cast<QWidget*>(flsize_) : static_cast<QWidget*>(size1_))->setFocus();
}

// --------------------------------------------------------------- actions

bool PlantDimensionsScreen::speciesLineOk()
{
    // Two failures get their own message: no current line (0) or one past the end, then a line
    // without a plant. write() indexes zlines_ by the current line, so the species form of apply()
    // and remove() must pass here first.
    if (currentLine() == 0 || currentLine() > lineCount()) {
        prompter().message(QStringLiteral("Invalid selection."), QStringLiteral("Warning"),
                           Icon::Exclamation);
        return false;
    }
    if (plantAt(currentLine()) == 0) {
        prompter().message(QStringLiteral("Invalid Plant"), QStringLiteral("Warning"), Icon::Exclamation);
        return false;
    }
    return true;
}

QVector<qint64> PlantDimensionsScreen::chosenPlants() const
{
    // Selected lines whose plant number is 0 are left out, so the result can be shorter than the
    // selection, or empty.
    QVector<qint64> plants;
    for (int line : selectedLines())
        if (plantAt(line) != 0)
            plants.append(plantAt(line));
    return plants;
}

void PlantDimensionsScreen::write(bool species, const SizeValue& value)
{
    CultureSet& cs = set();
    // The species form takes its code from the current line alone, the plant form from all
    // selected lines. Both get the same log and the current sizemode, and their result tells
    // afterChange() whether anything changed.
    const bool changed =
        species ? setSpeciesDimension(cs.db(), cs.dimensionLog, cs.ogenuscd,
                                      zlines_[currentLine() - 1].plant.speciescd, cs.sizemode, value)
                : setPlantsDimension(cs.db(), cs.dimensionLog, chosenPlants(), cs.sizemode, value);
    afterChange(changed);
}

void PlantDimensionsScreen::apply(bool species)
{
    if (refuseReadOnly(session(), prompter()))
        return;
    const QString hint = QStringLiteral("Hint");
    const bool text = textEntry();
    CultureSet& cs = set();
    // This test is for sizes only: in text mode useText() has set the boxes to 0, and that must
    // not block the text. It stands before the species check, so a missing size is reported first.
    if (!text && cs.size.sz1 == 0) {
        prompter().message(sizeCheckMessage(SizeCheck::NoFirstSize), hint, Icon::Exclamation);
        size1_->setFocus();
        return;
    }
    if (species && !speciesLineOk())
        return;
    const SizeCheck check = checkSizeEntry(cs.sizemode, text, cs.size, flsize_->text());
    if (check != SizeCheck::Ok) {
        prompter().message(sizeCheckMessage(check), hint, Icon::Exclamation);
        (check == SizeCheck::EmptyText        ? static_cast<QWidget*>(flsize_)
         : check == SizeCheck::SecondTooLarge ? static_cast<QWidget*>(size2_)
                                              : static_cast<QWidget*>(size1_))
            ->setFocus();
        return;
    }
    write(species, text ? textValue(flsize_->text()) : rangeValue(cs.size));
}

void PlantDimensionsScreen::remove(bool species)
{
    if (refuseReadOnly(session(), prompter()))
        return;
    const QString question = species
                                 ? QStringLiteral("Do you wish to remove dimensions for selected species?")
                                 : QStringLiteral("Do you wish to remove dimensions for selected plant(s)?");
    if (!confirmed(question, QStringLiteral("Remove operation cancelled")))
        return;
    if (species && !speciesLineOk())
        return;
    // The empty SizeValue takes the same route as a value from apply(), with the same log, so one
    // write path serves both.
    write(species, {});
}

void PlantDimensionsScreen::undo()
{
    DimensionLog& log = set().dimensionLog;
    // The first argument is true only when the change number is above 0 and some entry in plants()
    // carries it. The lambda holds the log by reference, so it works on the set's own log, and
    // undoDimensions() is given the genus code as well.
    const int n = log.changeno();
    runUndo(n > 0 && std::any_of(log.plants().begin(), log.plants().end(),
                                 [n](const PlantDimensionEntry& e) { return e.changeno == n; }),
            [this, &log] { return undoDimensions(set().db(), log, set().ogenuscd).notices; });
}

} // namespace mb::culture
