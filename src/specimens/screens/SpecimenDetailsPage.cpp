// The specimen profile's first page: the specimen's details, its place and
// source, its accession number and the commands that start from it (Use
// Last, Split, a new cultivar). Its seasons rows are in SpecimenSeasonRows.

#include "specimens/screens/SpecimenProfileScreen.h"

#include "events/screens/OriginsContract.h"
#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpContract.h"
#include "frame/screens/NamedWidgets.h"
#include "frame/screens/PopupList.h"
#include "plantdata/Months.h"
#include "platform/db/Database.h"
#include "platform/prompter/Prompter.h"
#include "specimens/Batches.h"
#include "specimens/SpecimenRecord.h"
#include "specimens/screens/AccessionStyleContract.h"
#include "specimens/screens/BatchSplitContract.h"
#include "specimens/screens/NewCultivarContract.h"
#include "specimens/screens/SpecimenProfileWidgets.h"
#include "specimens/screens/SpecimenSplitContract.h"

#include <QComboBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

namespace mb::specimens {

// Builds the details page on p in four steps: the widgets, the grid that places them, the popup
// list that floats over them, and the connections. The connections come last, so the setup itself
// triggers none of the handlers.
void SpecimenProfileScreen::buildDetails(QWidget* p)
{
    plantName_ = shownBox(p, QStringLiteral("PlantName"), {});
    plantNum_ = shownBox(p, QStringLiteral("cPlantNum"), {});
    modemsg_ = shownBox(p, QStringLiteral("modemsg"), {});

    gardref_ = entryBox(p, QStringLiteral("GARDREF"));
    gardref_->setMaxLength(kAccessionWidth);
    sugGardref_ = pushButton(p, QStringLiteral("SugGARDREF"), QStringLiteral("*"),
                             QStringLiteral("Auto refresh Accession No"));
    auto* getStyle = pushButton(p, QStringLiteral("cmdGetStyle"), QStringLiteral("Style Options"),
                                QStringLiteral("Choose a style for Accession Numbers"));
    lblAcqNo_ = namedLabel(p, QStringLiteral("lblAcqNo"), QStringLiteral("Acquisition No"));
    acqNo_ = entryBox(p, QStringLiteral("AcqNo"));
    acqNo_->setValidator(new QIntValidator(0, 9999, acqNo_));
    lblSeqCd_ = namedLabel(p, QStringLiteral("lblSmnSeqCd"), QStringLiteral("Acqn.ID"));
    seqCd_ = entryBox(p, QStringLiteral("smnSeqCd"));
    seqCd_->setMaxLength(1);
    lblSeqNo_ = namedLabel(p, QStringLiteral("lblSmnSeqNo"), QStringLiteral("Smn.No"));
    seqNo_ = entryBox(p, QStringLiteral("smnSeqNo"));
    seqNo_->setValidator(new QIntValidator(0, 999, seqNo_));
    // Stays out of the layout and hidden; getgardref writes the year of the obtained date into it.
    smnYear_ = entryBox(p, QStringLiteral("smnYear"));
    smnYear_->hide();

    // Both dates may be left blank, so code that reads them has to test for an invalid date.
    purchaseDT_ = new DateBox(p, QStringLiteral("purchaseDT"), session().datefmt);
    purchaseDT_->setBlankAllowed(true);
    auto* todayPuD = pushButton(p, QStringLiteral("cmdTodayPuD"), QStringLiteral("Today"));
    auto* clearPD = pushButton(p, QStringLiteral("cmdClearPD"), QStringLiteral("X"));
    plantedDT_ = new DateBox(p, QStringLiteral("PlantedDT"), session().datefmt);
    plantedDT_->setBlankAllowed(true);
    auto* todayPltd = pushButton(p, QStringLiteral("cmdTodayPltd"), QStringLiteral("Today"));
    auto* clearPltd = pushButton(p, QStringLiteral("Command4"), QStringLiteral("X"));

    qty_ = ui::count(p, QStringLiteral("smnsqty"));
    cost_ = ui::amount(p, QStringLiteral("Cost"));
    costQty_ = ui::count(p, QStringLiteral("CostQTY"));
    sellPrice_ = ui::amount(p, QStringLiteral("sellprice"));
    sellQty_ = ui::count(p, QStringLiteral("SellQTY"));
    lblCostQty_ = namedLabel(p, QStringLiteral("lblcostqty"), QStringLiteral("per quantity of"));
    totCost_ = namedLabel(p, QStringLiteral("lbltotcost"), QStringLiteral("Total cost"));
    totSell_ = namedLabel(p, QStringLiteral("lblTotSell"), QStringLiteral("Total Sale Value"));
    orderCd_ = entryBox(p, QStringLiteral("OrderCD"));
    orderCd_->setMaxLength(10);
    // Hidden, yet still filled: useLast copies the order code of the last specimen into it.
    orderCd_->hide();

    param1_ = namedLabel(p, QStringLiteral("param1"), QStringLiteral("Who has it?"));
    param2_ = namedLabel(p, QStringLiteral("param2"), QStringLiteral("Where is it?"));
    grname_ = shownBox(p, QStringLiteral("grname"), {});
    areaname_ = shownBox(p, QStringLiteral("Areaname"), {});
    auto* getGr = pushButton(p, QStringLiteral("GETgr"), QStringLiteral("Get"));
    auto* clearGr = pushButton(p, QStringLiteral("Cleargr"), QStringLiteral("X"));
    suppName_ = shownBox(p, QStringLiteral("SUPPname"), {});
    auto* getSo = pushButton(p, QStringLiteral("GETso"), QStringLiteral("Get"));
    auto* clearSo = pushButton(p, QStringLiteral("ClearSO"), QStringLiteral("X"));

    origsx_ = pickBox(p, QStringLiteral("ORIGSx"));
    auto* addOrig = pushButton(p, QStringLiteral("cmdAddOrig"), QStringLiteral("New"));
    auto* editOrig = pushButton(p, QStringLiteral("cmdEditOrig"), QStringLiteral("Edit"));
    auto* helpMeths = pushButton(p, QStringLiteral("cmdHelpMeths"), QStringLiteral("Help"));
    lblSeedSown_ = namedLabel(p, QStringLiteral("lblSeedSown"), QStringLiteral("Qty Seed Sown"));
    seedsown_ = ui::count(p, QStringLiteral("seedsown"));
    lblSeed_ = namedLabel(p, QStringLiteral("lblSeed"), QStringLiteral("seed"));
    lblStyle_ = namedLabel(p, QStringLiteral("lblStyle"), QStringLiteral("Bonsai Style"));
    stylsx_ = pickBox(p, QStringLiteral("STYLSx"));
    clearStyle_ = pushButton(p, QStringLiteral("clearBonStyl"), QStringLiteral("X"));
    height_ = entryBox(p, QStringLiteral("smnHeight"));
    spread_ = entryBox(p, QStringLiteral("smnspread"));
    name_ = entryBox(p, QStringLiteral("specimende"));
    name_->setMaxLength(40);

    lblBatchRef_ = namedLabel(p, QStringLiteral("lblBatchRef"), QStringLiteral("Batch Reference"));
    batchRef_ = entryBox(p, QStringLiteral("BatchRef"));
    batchRef_->setMaxLength(kBatchRefWidth);
    batchRef_->installEventFilter(this);
    batchnoMsg_ = shownBox(p, QStringLiteral("BatchnoMsg"), {});
    sugBatchRef_ = pushButton(p, QStringLiteral("SugBatchRef"), QStringLiteral("Suggest"));
    lblBatchOptMsg_ =
        namedLabel(p, QStringLiteral("lblBatchOptMsg"), QStringLiteral("Optional:- Read HELP --->"));

    findGA_ = entryBox(p, QStringLiteral("FindGA"));
    findGA_->setPlaceholderText(QStringLiteral("Find location"));
    findSO_ = entryBox(p, QStringLiteral("FindSo"));
    findSO_->setPlaceholderText(QStringLiteral("Find source (supplier)"));
    for (QLineEdit* b : {findGA_, findSO_})
        b->installEventFilter(this);
    auto* useLastButton = pushButton(p, QStringLiteral("UseLast"), QStringLiteral("Use Last"));
    split_ = pushButton(p, QStringLiteral("SPLIT"), QStringLiteral("Split"));
    auto* newPlant = pushButton(p, QStringLiteral("cmdNewPlant"), QStringLiteral("Make a new Cultivar"));

    auto* g = new QGridLayout;
    // As r++ ends a grid row, a widget added to a row has to come before the call that contains
    // it.
    int r = 0;
    g->addWidget(plantName_, r, 0, 1, 6);
    g->addWidget(plantNum_, r++, 6, 1, 2);
    g->addWidget(modemsg_, r++, 0, 1, 8);
    g->addWidget(new QLabel(QStringLiteral("Accession No"), p), r, 0);
    g->addWidget(gardref_, r, 1, 1, 2);
    g->addWidget(sugGardref_, r, 3);
    g->addWidget(getStyle, r, 4);
    g->addWidget(lblAcqNo_, r, 5);
    g->addWidget(acqNo_, r, 6);
    g->addLayout(ui::row({lblSeqCd_, seqCd_, lblSeqNo_, seqNo_}), r++, 7);
    g->addWidget(new QLabel(QStringLiteral("Specimen Name"), p), r, 0);
    g->addWidget(name_, r, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("(Optional)"), p), r, 4);
    g->addWidget(lblBatchRef_, r, 5);
    g->addLayout(ui::row({batchRef_, sugBatchRef_, lblBatchOptMsg_, batchnoMsg_}), r++, 6, 1, 2);
    g->addWidget(param1_, r, 0);
    g->addWidget(grname_, r, 1, 1, 3);
    g->addWidget(getGr, r, 4);
    g->addWidget(clearGr, r, 5);
    g->addWidget(findGA_, r++, 6, 1, 2);
    g->addWidget(param2_, r, 0);
    g->addWidget(areaname_, r++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Source"), p), r, 0);
    g->addWidget(suppName_, r, 1, 1, 3);
    g->addWidget(getSo, r, 4);
    g->addWidget(clearSo, r, 5);
    g->addWidget(findSO_, r++, 6, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Date obtained"), p), r, 0);
    g->addWidget(purchaseDT_, r, 1);
    g->addWidget(todayPuD, r, 2);
    g->addWidget(clearPD, r, 3);
    g->addWidget(new QLabel(QStringLiteral("Planted Date"), p), r, 4);
    g->addWidget(plantedDT_, r, 5);
    g->addWidget(todayPltd, r, 6);
    g->addWidget(clearPltd, r++, 7);
    g->addWidget(new QLabel(QStringLiteral("Specimens Quantity"), p), r, 0);
    g->addWidget(qty_, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Cost Price"), p), r, 2);
    g->addWidget(cost_, r, 3);
    g->addWidget(lblCostQty_, r, 4);
    g->addWidget(costQty_, r, 5);
    g->addWidget(totCost_, r++, 6, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Sell Price"), p), r, 2);
    g->addWidget(sellPrice_, r, 3);
    g->addWidget(new QLabel(QStringLiteral("per quantity of"), p), r, 4);
    g->addWidget(sellQty_, r, 5);
    g->addWidget(totSell_, r++, 6, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Origin"), p), r, 0);
    g->addWidget(origsx_, r, 1, 1, 2);
    g->addWidget(addOrig, r, 3);
    g->addWidget(editOrig, r, 4);
    g->addWidget(helpMeths, r, 5);
    g->addLayout(ui::row({lblSeedSown_, seedsown_, lblSeed_}), r++, 6, 1, 2);
    g->addWidget(lblStyle_, r, 0);
    g->addWidget(stylsx_, r, 1, 1, 2);
    g->addWidget(clearStyle_, r, 3);
    g->addWidget(new QLabel(QStringLiteral("Specimen Height "), p), r, 4);
    g->addWidget(height_, r, 5);
    g->addWidget(new QLabel(QStringLiteral("Specimen Spread"), p), r, 6);
    g->addWidget(spread_, r++, 7);
    // The seasons rows start at r, and the returned value is the row where the command buttons go.
    r = buildSeasons(p, g, r);
    QHBoxLayout* commands = ui::row({useLastButton, split_, newPlant});
    commands->addStretch(1);
    g->addLayout(commands, r++, 0, 1, 8);
    // The grid is nested in a vertical layout with a stretch below it, so spare height collects at
    // the bottom instead of spreading the rows.
    auto* v = new QVBoxLayout(p);
    v->addLayout(g);
    v->addStretch(1);

    // One list serves accession matches, location finds and source finds in turn. It is in no
    // layout, which lets showPopup place it under whichever box is in use.
    arx_ = namedList(p, QStringLiteral("arx"));
    arx_->hide();
    arx_->installEventFilter(this);
    actAsPopup(*arx_);

    // Accession number.
    connect(gardref_, &QLineEdit::textEdited, this, &SpecimenProfileScreen::accessionTyped);
    // setText does not emit textEdited, so a suggestion has to signal the change itself.
    connect(sugGardref_, &QPushButton::clicked, this, [this] {
        suggestAccession();
        signalChange();
    });
    connect(getStyle, &QPushButton::clicked, this, &SpecimenProfileScreen::styleOptions);
    for (QLineEdit* b : {acqNo_, seqCd_, seqNo_}) {
        connect(b, &QLineEdit::textEdited, this, &SpecimenProfileScreen::numberTyped);
        // editingFinished fires on Enter and again when focus leaves, typed or not. typed_ is
        // taken and cleared in one step, so a number is derived once per edit and merely tabbing
        // through the field changes nothing.
        connect(b, &QLineEdit::editingFinished, this, [this] {
            if (!std::exchange(typed_, false))
                return;
            getgardref(false);
        });
    }
    // Dates.
    connect(purchaseDT_, &QLineEdit::textEdited, this, &SpecimenProfileScreen::numberTyped);
    // Uses the same typed_ flag as the number fields, so passing through an untouched date does
    // not bring up the question about the accession year.
    connect(purchaseDT_, &QLineEdit::editingFinished, this, [this] {
        if (std::exchange(typed_, false))
            purchaseLeft();
    });
    wireDateButtons(purchaseDT_, todayPuD, clearPD, &SpecimenProfileScreen::purchaseLeft);
    connect(plantedDT_, &QLineEdit::textEdited, this, &SpecimenProfileScreen::signalChange);
    // Needs no typed_ test: plantedLeft just passes the date on and asks nothing.
    connect(plantedDT_, &QLineEdit::editingFinished, this, &SpecimenProfileScreen::plantedLeft);
    wireDateButtons(plantedDT_, todayPltd, clearPltd, &SpecimenProfileScreen::plantedLeft);
    // Quantities and prices.
    const auto priced = [this] {
        signalChange();
        calctotals();
    };
    // These signals fire for setValue too, so priced also runs while a record is being filled in;
    // calctotals has its own test for that.
    for (QSpinBox* b : {qty_, costQty_, sellQty_, seedsown_})
        connect(b, &QSpinBox::valueChanged, this, priced);
    for (QDoubleSpinBox* b : {cost_, sellPrice_})
        connect(b, &QDoubleSpinBox::valueChanged, this, priced);
    for (QLineEdit* b : {height_, spread_, name_, orderCd_})
        connect(b, &QLineEdit::textEdited, this, &SpecimenProfileScreen::signalChange);
    // Location and source.
    connect(getGr, &QPushButton::clicked, this, &SpecimenProfileScreen::locationButton);
    // Gardener and area form one place and are cleared together. Zero stands for no place, which
    // split refuses.
    connect(clearGr, &QPushButton::clicked, this, [this] {
        newGrno_ = 0;
        newArea_ = 0;
        grname_->clear();
        areaname_->clear();
        signalChange();
    });
    connect(getSo, &QPushButton::clicked, this, [this] { showPage(4); });
    // Zero stands for no source, as in the stored supplier code that useLast tests.
    connect(clearSo, &QPushButton::clicked, this, [this] {
        suppliercd_ = 0;
        suppName_->clear();
        signalChange();
    });
    // Origin and style.
    connect(origsx_, &QComboBox::activated, this, [this] {
        // activated comes only from the user's choice; code that sets the index has to call
        // originChosen itself, as chooseOrigin does.
        originChosen();
        signalChange();
    });
    connect(addOrig, &QPushButton::clicked, this, [this] { editOrigin(true); });
    connect(editOrig, &QPushButton::clicked, this, [this] { editOrigin(false); });
    connect(helpMeths, &QPushButton::clicked, this,
            [this] { openChild<HelpContract>(QStringLiteral("XXXX"), {QStringLiteral("ZK604S0201")}); });
    connect(stylsx_, &QComboBox::activated, this, &SpecimenProfileScreen::signalChange);
    connect(clearStyle_, &QPushButton::clicked, this, [this] {
        stylsx_->setCurrentIndex(-1);
        signalChange();
    });
    // Batch reference.
    connect(batchRef_, &QLineEdit::textEdited, this, &SpecimenProfileScreen::signalChange);
    // When there is no suggestion the box keeps its text and no change is signalled.
    connect(sugBatchRef_, &QPushButton::clicked, this, [this] {
        if (const auto ref =
                suggestBatchRef(session().data(), plantno_, session().today, batchRef_->text())) {
            batchRef_->setText(*ref);
            signalChange();
        }
    });
    // Finders and commands.
    connect(findGA_, &QLineEdit::textEdited, this, [this](const QString& text) {
        showFinds(findGA_, PopupUse::FindGA, findLocation(session().data(), text, newGrno_));
    });
    connect(findSO_, &QLineEdit::textEdited, this, [this](const QString& text) {
        showFinds(findSO_, PopupUse::FindSO, findSource(session().data(), text));
    });
    connect(arx_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { popupPicked(arx_->row(item)); });
    connect(useLastButton, &QPushButton::clicked, this, &SpecimenProfileScreen::useLast);
    connect(split_, &QPushButton::clicked, this, &SpecimenProfileScreen::split);
    connect(newPlant, &QPushButton::clicked, this, &SpecimenProfileScreen::newCultivar);
}

// Connects the Today and X buttons of one date box. left is the member function normally run when
// the user leaves that box; Today sets the date without typing, so it calls left directly, after
// the date is in place. X clears the box and signals the change.
void SpecimenProfileScreen::wireDateButtons(DateBox* date, QPushButton* today, QPushButton* clear,
                                            void (SpecimenProfileScreen::*left)())
{
    connect(today, &QPushButton::clicked, this, [this, date, left] {
        date->setDate(session().today);
        signalChange();
        (this->*left)();
    });
    connect(clear, &QPushButton::clicked, this, [this, date] {
        date->clear();
        signalChange();
    });
}

// Marks that the next editingFinished has work to do. The number fields and the obtained date
// share the flag, and whichever handler runs first clears it.
void SpecimenProfileScreen::numberTyped()
{
    typed_ = true;
    signalChange();
}

// ---- details page

void SpecimenProfileScreen::calctotals()
{
    // While a new specimen is being filled, the totals would be worked out from half-set values,
    // so they are skipped; useLast calls this method once after its fill.
    if (loading_ && adding_)
        return;
    const auto cost = lineValue(qty_->value(), cost_->value(), costQty_->value());
    // Without a value the label is hidden, so an earlier total does not stay beside figures it no
    // longer matches.
    totCost_->setVisible(cost.has_value());
    if (cost)
        totCost_->setText(
            totalLine(QStringLiteral("Total Cost= "), qty_->value(), cost_->value(), costQty_->value()));
    // The sale total uses the same specimen quantity as the cost total, with its own price and
    // per-quantity.
    const auto sell = lineValue(qty_->value(), sellPrice_->value(), sellQty_->value());
    totSell_->setVisible(sell.has_value());
    if (sell)
        totSell_->setText(totalLine(QStringLiteral("Total Sell Price= "), qty_->value(), sellPrice_->value(),
                                    sellQty_->value()));
}

// Reads the accession style into style_ and shows the fields it uses. Style 2 shows the
// acquisition number and just one of the two specimen parts: with alphasmncd set, seqCd_ appears
// and seqNo_ is hidden, otherwise the reverse. The other styles hide all three.
void SpecimenProfileScreen::setvizstyle()
{
    style_ = readAccessionStyle(session().data());
    const bool two = style_.accstyleno == 2;
    ui::setShown({lblAcqNo_, acqNo_}, two);
    ui::setShown({lblSeqCd_, seqCd_}, two && style_.alphasmncd);
    ui::setShown({lblSeqNo_, seqNo_}, two && !style_.alphasmncd);
}

// Derives an accession number from the year of the obtained date and the stored style. With
// forSplit the result goes to newAccession_ and the accession box keeps its text; otherwise the
// boxes on the page are rewritten. A style other than 1 or 2 yields no number here.
void SpecimenProfileScreen::getgardref(bool forSplit)
{
    Session& s = session();
    const bool changing = !adding_ && !forSplit;
    const QString before = gardref_->text();
    if (changing)
        signalChange();
    const QDate obtained = dateIn(purchaseDT_);
    // Styles 1 and 2 both start from the year, so without a valid date nothing can be derived.
    if (!obtained.isValid()) {
        warning(QStringLiteral("Enter Obtained Date to begin"));
        return;
    }
    const int year = obtained.year();
    smnYear_->setText(QString::number(year));
    const AccessionStyle st = readAccessionStyle(s.data());
    if (st.accstyleno == 1) {
        // The call returns the whole number as text and passes its sequence part back through seq,
        // which fills seqNo_.
        int seq = 0;
        const QString n = suggestYearPlant(s.data(), year, plantno_, &seq);
        if (forSplit) {
            newAccession_ = n;
        } else {
            gardref_->setText(n);
            seqNo_->setText(QString::number(seq));
        }
    } else if (st.accstyleno == 2) {
        // f takes the current fields in and brings the suggestion out. Empty text becomes 0
        // through toInt.
        AccessionFields f{gardref_->text(), year, acqNo_->text().toInt(), seqCd_->text(),
                          seqNo_->text().toInt()};
        suggestYearAcquisition(s.data(), st, year, f);
        if (forSplit) {
            newAccession_ = f.gardref;
        } else {
            gardref_->setText(f.gardref);
            acqNo_->setText(QString::number(f.acqno));
            if (st.alphasmncd)
                seqCd_->setText(f.smnseqcd);
        }
    }
    // The notice appears just for an existing specimen whose number really differs; adding and
    // splitting give none.
    if (changing && gardref_->text() != before)
        warning(QStringLiteral("Accession No. has been automatically changed"));
}

// Suggests a number from the plant and its chosen place. accessionTyped is called by hand because
// setText emits no textEdited; the matches then pop up as if the number had been typed.
void SpecimenProfileScreen::freeStyleSuggestion()
{
    if (const auto n = suggestFreeStyle(session().data(), plantno_, newGrno_, newArea_)) {
        gardref_->setText(*n);
        accessionTyped(*n);
    }
}

// Style 3 has no year-based number, so it takes the free suggestion; getgardref handles the rest.
void SpecimenProfileScreen::suggestAccession()
{
    if (style_.accstyleno == 3)
        freeStyleSuggestion();
    else
        getgardref(false);
}

// Offers the stored numbers that match the text. texts and keys are filled in the same order, so
// one row number serves both.
void SpecimenProfileScreen::accessionTyped(const QString& text)
{
    signalChange();
    const AccessionMatches m = accessionMatches(session().data(), text);
    QStringList texts;
    QVector<qint64> keys;
    for (const AccessionMatch& r : m.rows) {
        texts << r.gardref;
        keys << r.recno;
    }
    // Kept as a property of the screen because the mode is needed later, when popupPicked works
    // out the number that follows the picked one.
    setProperty("numberMode", m.numberMode);
    showPopup(gardref_, PopupUse::Accession, texts, keys);
}

// Shows arx_ below the given box and records what it is being used for. The use and the keys are
// replaced together, so popupPicked cannot combine a row with the keys of an earlier search. An
// empty result hides the list and leaves that record as it was.
void SpecimenProfileScreen::showPopup(QLineEdit* under, PopupUse use, const QStringList& texts,
                                      const QVector<qint64>& keys)
{
    if (texts.isEmpty()) {
        arx_->hide();
        return;
    }
    ctrlInUse_ = use;
    popupKeys_ = keys;
    arx_->clear();
    arx_->addItems(texts);
    // The lower left corner of the box is converted to the coordinates of the first page. The list
    // is at least 260 wide: a box of 120 gives 260, a box of 300 gives 300.
    const QPoint at = under->mapTo(pages_->widget(0), QPoint(0, under->height()));
    arx_->setGeometry(at.x(), at.y(), qMax(under->width(), 260), 160);
    // The list overlaps its sibling widgets, so it has to be raised above them.
    arx_->raise();
    arx_->show();
}

// Keeps the full rows beside the popup, because a picked place or source needs codes that the key
// alone does not carry.
void SpecimenProfileScreen::showFinds(QLineEdit* under, PopupUse use, QVector<FindRow> rows)
{
    findRows_ = std::move(rows);
    QStringList texts;
    QVector<qint64> keys;
    for (const FindRow& f : findRows_) {
        texts << f.text;
        keys << f.recno;
    }
    showPopup(under, use, texts, keys);
}

// Carries out a click in the popup according to the use recorded by showPopup. For the two finders
// the same row number also indexes findRows_.
void SpecimenProfileScreen::popupPicked(int row)
{
    if (row < 0 || row >= popupKeys_.size())
        return;
    const PopupUse use = ctrlInUse_;
    const QString picked = arx_->item(row)->text();
    arx_->hide();
    Session& s = session();
    if (use == PopupUse::Accession) {
        // The box receives the number that follows the picked one, not the picked one itself. If
        // there is none, the typed text stays.
        if (const auto next =
                nextAfterPick(s.data(), picked, property("numberMode").toBool(), s.today.year()))
            gardref_->setText(*next);
    } else if (use == PopupUse::FindGA) {
        // Record number 0 marks a row that stands for no record and cannot be chosen.
        if (row >= findRows_.size() || findRows_[row].recno == 0)
            return;
        const FindRow f = findRows_[row];
        const int grRow = rowOf(s.gr, QVariant(f.grno));
        if (grRow == 0)
            return;
        // The gardener is chosen before the area is looked up, the same order as in useLast.
        gardenerChosen(grRow, false);
        // The two codes change together: an area that is not found leaves
        // the place as it was.
        if (!showArea(f.gnareacd))
            return;
        newGrno_ = f.grno;
        newArea_ = f.gnareacd;
        grname_->setText(textAt(s.gr, grRow));
        areaClicked(false);
    } else if (use == PopupUse::FindSO) {
        if (row >= findRows_.size() || findRows_[row].recno == 0)
            return;
        // In source rows grno carries the supplier code. It is taken over only after chooseSource
        // has accepted it.
        if (chooseSource(findRows_[row].grno)) {
            suppliercd_ = findRows_[row].grno;
        } else {
            warning(QStringLiteral("ERROR: cannot set to this selection"));
            return;
        }
    }
    // A failed place or source pick has returned before this point, so it does not mark the
    // specimen as changed.
    signalChange();
}

// Runs when the obtained date has been edited. The date goes to firstSeasonFrom under every style;
// the accession number is reconsidered just for styles 1 and 2, which contain the year. A new
// specimen gets its number without a question, a stored one after a confirmation.
void SpecimenProfileScreen::purchaseLeft()
{
    const QDate d = dateIn(purchaseDT_);
    firstSeasonFrom(d);
    if (style_.accstyleno != 1 && style_.accstyleno != 2)
        return;
    if (adding_) {
        getgardref(false);
        return;
    }
    // A missing date counts as year 0. Going from May 2019 to November 2019 asks nothing, while
    // 2019 to 2020, or a first date on a specimen stored without one, brings up the question.
    const int storedYear = storedPurchase_.isValid() ? storedPurchase_.year() : 0;
    const int newYear = d.isValid() ? d.year() : 0;
    if (newYear != storedYear &&
        prompter().askYesNo(
            QStringLiteral("Accession Year has changed\n\nDo you wish to make a corrective change "
                           "to Accession Number?"),
            QStringLiteral("Confirmation required")))
        getgardref(false);
}

void SpecimenProfileScreen::plantedLeft()
{
    firstSeasonFrom(dateIn(plantedDT_));
}

// Refills the box from origs_ in the same order, because the box index is later used to index
// origs_. A negative code leaves nothing selected and skips originChosen, so the caller must run
// it if the seed fields are to follow.
void SpecimenProfileScreen::fillorigs(int code)
{
    origsx_->clear();
    for (const OriginRow& r : origs_)
        origsx_->addItem(r.text);
    origsx_->setCurrentIndex(-1);
    if (code >= 0)
        chooseOrigin(code);
}

// A code that is not in the list leaves the selection as it is, which is why callers set the index
// to -1 first. originChosen runs either way, so the seed fields match the selection.
void SpecimenProfileScreen::chooseOrigin(int code)
{
    for (int i = 0; i < origs_.size(); ++i)
        if (origs_[i].code == code) {
            origsx_->setCurrentIndex(i);
            break;
        }
    originChosen();
}

void SpecimenProfileScreen::originChosen()
{
    // With nothing selected the index is -1 and the origin counts as not seed, which hides the
    // seed fields and restores the ordinary cost label.
    const int i = origsx_->currentIndex();
    const bool seed = i >= 0 && i < origs_.size() && origs_[i].seeditem;
    ui::setShown({lblSeedSown_, seedsown_, lblSeed_}, seed);
    lblCostQty_->setText(seed ? QStringLiteral("per packet of") : QStringLiteral("per quantity of"));
}

// Copies values from the specimen added last. The accession number, prices and planted date are
// filled only where still empty; the order code, quantity, obtained date, place and origin are
// overwritten.
void SpecimenProfileScreen::useLast()
{
    Session& s = session();
    const db::Database& db = s.data();
    const auto last = lastAddedSpecimen(db);
    if (!last)
        return;
    const auto row = readSpecimen(db, *last);
    if (!row)
        return;
    // Marks the writes below as a fill; the former value is put back afterwards.
    const bool wasLoading = std::exchange(loading_, true);
    if (gardref_->text().trimmed().isEmpty()) {
        gardref_->setText(row->gardref);
        ui::setTexts(headerRef_, row->gardref);
    }
    // A price of 0 counts as not entered. Its per-quantity is copied with it, since the price
    // means nothing without it.
    if (cost_->value() == 0) {
        cost_->setValue(row->cost);
        costQty_->setValue(row->costqty);
    }
    if (sellPrice_->value() == 0) {
        sellPrice_->setValue(row->sellprice);
        sellQty_->setValue(row->sellqty);
    }
    if (plantedDT_->isBlank() && row->planteddt.isValid())
        plantedDT_->setDate(row->planteddt);
    orderCd_->setText(row->ordercd);
    qty_->setValue(row->smnsqty);
    showDate(purchaseDT_, row->purchasedt);
    // Supplier code 0 means that the last specimen had no source, and the source on the page
    // stays.
    if (row->suppliercd != 0) {
        if (chooseSource(row->suppliercd))
            suppliercd_ = row->suppliercd;
        else
            suppName_->setText(ui::kDetailsMissing);
    }
    // The place as a pair: both codes or neither.
    grxx_->setCurrentRow(-1);
    grname_->clear();
    areaname_->clear();
    newGrno_ = 0;
    newArea_ = 0;
    // No gardener, an unknown gardener or an area that cannot be shown leaves the place cleared
    // above, with both codes at 0.
    if (const int grRow = rowOf(s.gr, QVariant(row->grno)); row->grno != 0 && grRow > 0) {
        gardenerChosen(grRow, false);
        areaxx_->setCurrentRow(-1);
        if (showArea(row->gnareacd)) {
            grname_->setText(textAt(s.gr, grRow));
            newGrno_ = row->grno;
            newArea_ = row->gnareacd;
        }
    }
    loading_ = wasLoading;
    // Cleared first so that an origin code missing from the list ends as no selection, not as the
    // earlier one.
    origsx_->setCurrentIndex(-1);
    chooseOrigin(row->origincd);
    if (origsx_->currentIndex() >= 0)
        signalChange();
    // Needed because calctotals returned early during the fill when a specimen is being added.
    calctotals();
}

// Divides the specimen through a child screen. It requires that nothing is unsaved, that the
// quantity is at least 2, that gardener and area are set, and that both can still be found. A
// specimen without a batch goes to the specimen split, one with a batch to the batch split.
void SpecimenProfileScreen::split()
{
    Session& s = session();
    const auto tip = [this](const QString& text) {
        prompter().message(text, QStringLiteral("Tip"), Icon::Question);
    };
    if (changesPending()) {
        prompter().message(ui::kNotSaved, QStringLiteral("Operation cancelled"), Icon::Question);
        return;
    }
    if (qty_->value() <= 1) {
        tip(QStringLiteral("Specimen Quantity must be more than 1 for a Split"));
        return;
    }
    if (newGrno_ == 0 || newArea_ == 0) {
        tip(QStringLiteral("A Gardener and Garden Area are required before doing a Split"));
        return;
    }
    const int grRow = rowOf(s.gr, QVariant(ogrno_));
    if (grRow == 0) {
        tip(QStringLiteral("ERROR: Gardener Record not found"));
        return;
    }
    gardenerChosen(grRow, false);
    const int areaRow = rowOf(areas_, QVariant(ognareacd_));
    if (areaRow == 0) {
        tip(QStringLiteral("ERROR: Garden Area Record not found"));
        return;
    }
    // Leaves the suggested number in newAccession_ for the child screen without touching the
    // number shown here.
    getgardref(true);
    const QString batchref = batchRef_->text().trimmed();
    // Both a reference and a batch record are needed for the batch split; a reference alone is not
    // enough.
    if (batchref.isEmpty() || oBatchrecno_ == 0) {
        const auto r =
            openChild<SpecimenSplitContract>(QStringLiteral("XXXX"), {pna_, newAccession_, hrecno_});
        if (r.quitting)
            return;
        // A record number above 0 is passed on as this screen's result and the profile closes.
        // Otherwise the profile stays open and is read again below.
        if (r.splitRecno > 0) {
            wf_.splitRecno = r.splitRecno;
            setResults(wf_);
            closeQuietly();
            return;
        }
    } else {
        const auto r = openChild<BatchSplitContract>(
            QStringLiteral("XXXX"),
            {ogrno_, ognareacd_, qty_->value(), hrecno_, pna_, batchRef_->text(), batchQty_->value()});
        if (r.quitting)
            return;
    }
    // The profile is read again after the child screen. The batch test comes second, so it uses
    // what the reload left, and a failed reload does not open the batch page.
    if (getprofile(hrecno_) && oBatchrecno_ != 0)
        batchButton();
}

// Starts a new cultivar from this specimen. The child screen receives record numbers, so a
// specimen still being added or with unsaved changes is refused. Any return other than a quit
// closes the profile.
void SpecimenProfileScreen::newCultivar()
{
    if (adding_ || changesPending()) {
        prompter().message(ui::kNotSaved, QStringLiteral("Operation cancelled"), Icon::Question);
        return;
    }
    const auto r = openChild<NewCultivarContract>(QStringLiteral("XXXX"),
                                                  {plantRecno_, hrecno_, ogrno_, ognareacd_, plantno_});
    if (r.quitting)
        return;
    closeQuietly();
}

// Opens the style choice and then brings the page into line with it. The flag in wf_ is cleared
// first, so that an earlier change is not reported again.
void SpecimenProfileScreen::styleOptions()
{
    wf_.stylechgd = false;
    const auto r = openChild<AccessionStyleContract>(QStringLiteral("XXXX"));
    if (r.quitting)
        return;
    // Runs before the changed test, so the visible fields follow the stored style in either case.
    setvizstyle();
    if (!r.stylechgd)
        return;
    wf_.stylechgd = true;
    setResults(wf_);
    // A new specimen has no stored number to protect, so it gets a fresh one without a question.
    if (adding_) {
        suggestAccession();
        return;
    }
    // Style 3 derives nothing from the year, so the existing number stays and the user is just
    // told.
    if (style_.accstyleno == 3) {
        prompter().message(QStringLiteral("You have gone FreeStyle"), QStringLiteral("Information"),
                           Icon::Information);
        return;
    }
    if (prompter().askYesNo(
            QStringLiteral("Allow program to derive a new Accession Number for this specimen?"),
            QStringLiteral("Confirmation required"))) {
        getgardref(false);
        signalChange();
    }
}

// Opens the origins screen, either to add an origin, with code 0, or to edit the selected one.
// Afterwards the list is read again and the selection follows what was done there.
void SpecimenProfileScreen::editOrigin(bool adding)
{
    Session& s = session();
    int code = 0;
    if (!adding) {
        const int i = origsx_->currentIndex();
        if (i < 0 || i >= origs_.size()) {
            warning(QStringLiteral("Select an Origin for editing and try again"));
            return;
        }
        code = origs_[i].code;
        // Code 0 is also what is passed when adding, so an origin with that code cannot be edited.
        if (code == 0) {
            warning(QStringLiteral("Cannot edit"));
            return;
        }
        bool known = false;
        // origs_ was read earlier and may be out of date, so the code is looked up in freshly read
        // rows before the editor opens.
        for (const OriginRow& r : originRows(s.data()))
            known = known || r.code == code;
        if (!known) {
            warning(QStringLiteral("Cannot edit. Not found in ORIGINS"));
            return;
        }
    }
    // A return to the main window from the origins screen is not taken here:
    // the profile stays open; a quit closes it.
    setShade(true);
    setOffdoing(QStringLiteral("XXXX"));
    const auto r = openPlain<OriginsContract>({adding, code});
    // The shade and the text are undone before the quit test, so both ways out leave them reset.
    setShade(false);
    setOffdoing({});
    if (quitting() == QuitChain::program) {
        // Set before close, so that code run by the closing can already see it.
        setProperty("leaving", true);
        close();
        return;
    }
    endHomeChain();
    // Read again whatever the outcome, before the cases below use it to refill the box.
    origs_ = originRows(s.data());
    switch (r.optPicked) {
    case OriginsContract::Result::Added:
        // The new origin is selected, and a change signalled, only if its code is among the rows
        // just read.
        for (const OriginRow& o : origs_)
            if (o.code == r.newOrigcd) {
                fillorigs(r.newOrigcd);
                signalChange();
            }
        break;
    case OriginsContract::Result::Changed:
        // Selects the edited origin again under its possibly new text; if its code is gone nothing
        // is selected and no change is signalled.
        fillorigs(code);
        if (origsx_->currentIndex() >= 0)
            signalChange();
        break;
    case OriginsContract::Result::Deleted:
        // With -1 the refill does not reach originChosen, so it is called here to hide the seed
        // fields of the deleted origin.
        fillorigs(-1);
        originChosen();
        break;
    default:
        break;
    }
}

} // namespace mb::specimens
