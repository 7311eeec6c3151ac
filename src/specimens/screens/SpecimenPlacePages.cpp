// The specimen profile's location, notes and supplier pages: where the
// specimen is, what is noted of it and where it came from.

#include "specimens/screens/SpecimenProfileScreen.h"

#include "frame/PickKeys.h"
#include "frame/Session.h"
#include "frame/screens/MemoEditorText.h"
#include "frame/screens/NamedWidgets.h"
#include "gardens/screens/AreaEditorContract.h"
#include "gardens/screens/GardensAreasContract.h"
#include "gardens/screens/ProfileEditorContract.h"
#include "plantdata/PickLists.h"
#include "platform/prompter/Prompter.h"
#include "specimens/screens/SpecimenProfileWidgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace mb::specimens {

// The page must already be in the stack, because pageHeader(2) looks it up there by number. Rows
// in the two lists count from 0, while the pick-row helpers and gardenerChosen count from 1, hence
// the +1 and -1 throughout this page.
void SpecimenProfileScreen::buildLocation(QWidget* p)
{
    grxx_ = namedList(p, QStringLiteral("Grxx"));
    areaxx_ = namedList(p, QStringLiteral("areaxx"));
    areadets_ = ui::browser(p, QStringLiteral("areadets"));
    auto* apply = pushButton(p, QStringLiteral("applyGR"), QStringLiteral("Select"));
    auto* editGardens = pushButton(p, QStringLiteral("wwGardener"), QStringLiteral("Edit"));
    auto* editArea = pushButton(p, QStringLiteral("EditArea"), QStringLiteral("Edit"));
    auto* back = pushButton(p, QStringLiteral("cmdBack"), QStringLiteral("Back"));
    auto* g = new QGridLayout(p);
    g->addWidget(pageHeader(2), 0, 0, 1, 2);
    g->addWidget(namedLabel(p, QStringLiteral("param1"), session().param1()), 1, 0);
    g->addWidget(namedLabel(p, QStringLiteral("param2"), session().param2()), 1, 1);
    g->addWidget(grxx_, 2, 0);
    g->addWidget(areaxx_, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Notes about Selected Area"), p), 3, 0, 1, 2);
    g->addWidget(areadets_, 4, 0, 1, 2);
    g->addLayout(ui::row({apply, editGardens, editArea, back}), 5, 0, 1, 2);
    // gardenerChosen has to come first: it relists the areas and makes the first one current, and
    // areaClicked then reads both current rows to show that area's notes.
    connect(grxx_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        gardenerChosen(grxx_->row(item) + 1, true);
        areaClicked(true);
    });
    connect(areaxx_, &QListWidget::itemClicked, this, [this] { areaClicked(true); });
    connect(apply, &QPushButton::clicked, this, &SpecimenProfileScreen::applyLocation);
    connect(editGardens, &QPushButton::clicked, this, &SpecimenProfileScreen::editGardens);
    connect(editArea, &QPushButton::clicked, this, &SpecimenProfileScreen::editArea);
    connect(back, &QPushButton::clicked, this, [this] { showPage(1); });
}

void SpecimenProfileScreen::buildNotes(QWidget* p)
{
    remarks_ = memo(p, QStringLiteral("remarks"));
    auto* v = new QVBoxLayout(p);
    v->addWidget(pageHeader(3));
    v->addWidget(new QLabel(QStringLiteral("Notes about this Specimen"), p));
    v->addWidget(remarks_, 1);
    // The text also changes when getprofile loads a record. The focus test lets only a change made
    // while the user is in the box offer a save.
    connect(remarks_, &QPlainTextEdit::textChanged, this, [this] {
        if (remarks_->hasFocus())
            signalChange();
    });
}

MemoText* SpecimenProfileScreen::memo(QWidget* parent, const QString& name)
{
    auto* m = new MemoText(parent);
    m->setObjectName(name);
    // The link opener is optional; without one the memo is built just the same and simply gets no
    // opener.
    if (services_.links)
        m->setLinkOpener(*services_.links);
    return m;
}

void SpecimenProfileScreen::buildSupplier(QWidget* p)
{
    srcsx_ = namedList(p, QStringLiteral("srcsx"));
    suppProfile_ = ui::browser(p, QStringLiteral("suppProfile"));
    lblProfileTitle_ = namedLabel(p, QStringLiteral("lblProfileTitle"), QStringLiteral("Profile Title"));
    auto* apply = pushButton(p, QStringLiteral("applySO"), QStringLiteral("Select"));
    filterAll_ = pushButton(p, QStringLiteral("cmdALL"), QStringLiteral("ALL"));
    filterGardeners_ = pushButton(p, QStringLiteral("cmdGardeners"), QStringLiteral("Gardeners"));
    filterSuppliers_ = pushButton(p, QStringLiteral("cmdSuppliers"), QStringLiteral("Suppliers"));
    addGardener_ = pushButton(p, QStringLiteral("wwGardener"), QStringLiteral("Add a Gardener"));
    addSupplier_ = pushButton(p, QStringLiteral("wwSupplier"), QStringLiteral("Add a Supplier"));
    auto* editProfile = pushButton(p, QStringLiteral("EditGR"), QStringLiteral("Edit"));
    auto* g = new QGridLayout(p);
    g->addWidget(pageHeader(4), 0, 0, 1, 2);
    // The source list spans two grid rows so that the profile title and the profile text can stack
    // beside it.
    g->addWidget(srcsx_, 1, 0, 2, 1);
    g->addWidget(lblProfileTitle_, 1, 1);
    g->addWidget(suppProfile_, 2, 1);
    g->addLayout(ui::row({apply, filterAll_, filterGardeners_, filterSuppliers_, addGardener_, addSupplier_,
                          editProfile}),
                 3, 0, 1, 2);
    connect(srcsx_, &QListWidget::itemClicked, this, [this] { sourceClicked(true); });
    connect(apply, &QPushButton::clicked, this, &SpecimenProfileScreen::applySource);
    // Each filter offers the adds of what it lists.
    const struct {
        QPushButton* button;
        char filter;
        bool gardeners;
        bool suppliers;
    } filters[] = {{filterAll_, 'A', true, true},
                   {filterGardeners_, 'G', true, false},
                   {filterSuppliers_, 'P', false, true}};
    // Each connection captures its entry f by value, since the array is a local that is gone by
    // the time a button is clicked. Choosing Gardeners, for example, lists with 'G', enables the
    // gardener add and disables the supplier add.
    for (const auto& f : filters)
        connect(f.button, &QPushButton::clicked, this, [this, f] {
            fillsrcs(QLatin1Char(f.filter));
            addGardener_->setEnabled(f.gardeners);
            addSupplier_->setEnabled(f.suppliers);
        });
    connect(addGardener_, &QPushButton::clicked, this, [this] { addProfile(QStringLiteral("G")); });
    connect(addSupplier_, &QPushButton::clicked, this, [this] { addProfile(QStringLiteral("P")); });
    connect(editProfile, &QPushButton::clicked, this, &SpecimenProfileScreen::editProfile);
}

// The click check runs with warnings on, so opening the page with no gardener chosen tells the
// user to select one. start() can open page 2 through showPage alone, which skips this check.
void SpecimenProfileScreen::locationButton()
{
    showPage(2);
    areaClicked(true);
}

// Searches the areas already listed, so gardenerChosen must have run for the right gardener first.
// rowOf gives 0 for a code that is not listed; then nothing is touched and the caller learns it
// from the false result.
bool SpecimenProfileScreen::showArea(qint64 gnareacd)
{
    const int areaRow = rowOf(areas_, QVariant(gnareacd));
    if (areaRow == 0)
        return false;
    areaxx_->setCurrentRow(areaRow - 1);
    areaname_->setText(textAt(areas_, areaRow));
    return true;
}

void SpecimenProfileScreen::fillGardeners()
{
    grxx_->clear();
    for (const PickRow& r : session().gr)
        grxx_->addItem(r.text);
}

// Takes a row counted from 1 and does nothing when it is outside the gardener list. It leaves the
// first area current, so a caller that wants to keep another area must set the row again
// afterwards.
void SpecimenProfileScreen::gardenerChosen(int row, bool focusAreas)
{
    Session& s = session();
    if (row < 1 || row > s.gr.size())
        return;
    grxx_->setCurrentRow(row - 1);
    // The areas are read again only when another gardener is shown or none are held. A caller that
    // has changed the areas of the same gardener sets areaGrRow_ to -1 beforehand, which matches
    // no row and so forces the read.
    if (areaGrRow_ != row || areas_.isEmpty()) {
        areas_ = plantdata::gardenerAreas(s, keyAt(s.gr, row).value_or(0), QStringLiteral("None"));
        areaGrRow_ = row;
    }
    fillAreas();
    areaxx_->setCurrentRow(0);
    if (focusAreas)
        areaxx_->setFocus();
}

void SpecimenProfileScreen::fillAreas()
{
    areaxx_->clear();
    for (const PickRow& r : areas_)
        areaxx_->addItem(r.text);
}

// Shows the notes of the current area. With tell false the same checks run but fail silently,
// which suits calls made while loading or after an edit. A refused selection leaves the notes box
// as it was.
void SpecimenProfileScreen::areaClicked(bool tell)
{
    Session& s = session();
    // With nothing current the list gives -1, which becomes 0 here and fails the range test below.
    const int grRow = grxx_->currentRow() + 1;
    const int areaRow = areaxx_->currentRow() + 1;
    auto warn = [&](const QString& text) {
        if (tell)
            warning(text);
    };
    // A row the list made current when it took the focus, whose areas are
    // not listed, is no gardener chosen.
    if (grRow < 1 || grRow != areaGrRow_) {
        warn(QStringLiteral("Select a Gardener"));
        grxx_->setFocus();
        return;
    }
    if (areaRow < 1 || areaRow > areas_.size()) {
        warn(QStringLiteral("Invalid selection"));
        return;
    }
    const std::optional<qint64> grno = recordAt(s, s.gr, grRow);
    if (!grno) {
        warn(QStringLiteral("Invalid Gardener selection"));
        grxx_->setFocus();
        return;
    }
    const std::optional<qint64> area = recordAt(s, areas_, areaRow);
    if (!area) {
        warn(QStringLiteral("Invalid selection"));
        return;
    }
    if (const auto text = areaDetails(s.data(), *grno, *area))
        areadets_->setPlainText(*text);
}

void SpecimenProfileScreen::applyLocation()
{
    Session& s = session();
    const int grRow = grxx_->currentRow() + 1;
    // The area list follows the gardener shown, so a pair is always one gardener's.
    if (grRow >= 1 && areaGrRow_ != grRow) {
        // gardenerChosen moves the area list to its first row, so the user's row is held here and
        // put back after the relisting.
        const int keep = areaxx_->currentRow();
        gardenerChosen(grRow, false);
        areaxx_->setCurrentRow(keep);
    }
    const int areaRow = areaxx_->currentRow() + 1;
    const auto invalid = [this] { warning(QStringLiteral("Invalid selection")); };
    const std::optional<qint64> grno = recordAt(s, s.gr, grRow);
    if (!grno || !recordAt(s, areas_, areaRow)) {
        invalid();
        return;
    }
    const PickRow& area = *pickRowAt(areas_, areaRow);
    // The second extra value of an area row marks a garden divider, which cannot hold a specimen.
    // The size test comes first because a row may carry fewer extras. The check stands before the
    // fields are set, so a refused divider leaves the earlier place intact.
    if (area.more.size() > 1 && area.more[1].toBool()) {
        warning(QStringLiteral("Invalid selection\nYou have selected a Garden Divider\n\nYou must select "
                               "a Garden AREA"));
        return;
    }
    // form() saves these two numbers and not the list rows, so clicking about on this page changes
    // nothing until Select gets here. Both are set together to keep gardener and area a matching
    // pair.
    newGrno_ = *grno;
    newArea_ = area.key.toLongLong();
    grname_->setText(textAt(s.gr, grRow));
    areaname_->setText(area.text);
    showPage(1);
    signalChange();
}

void SpecimenProfileScreen::editGardens()
{
    Session& s = session();
    const int keepArea = areaxx_->currentRow();
    const int grRow = grxx_->currentRow() + 1;
    // The gardener is remembered by number, because the list is refilled after the child screen
    // and his row may have moved. The area is remembered by its row only.
    const qint64 grno = keyAt(s.gr, grRow).value_or(0);
    const auto r = openChild<GardensAreasContract>(QStringLiteral("XXXX"), {grno});
    if (r.quitting)
        return;
    plantdata::fillGardenerList(s);
    fillGardeners();
    // A gardener no longer in the list gives row 0, and the first row is taken instead.
    int row = rowOf(s.gr, QVariant(grno));
    if (row == 0)
        row = 1;
    // Even the same row must have its areas read again, as the child screen may have changed them.
    areaGrRow_ = -1;
    gardenerChosen(row, true);
    // Keeps the row within the new list: with row 5 held and four areas left, row 3 becomes
    // current. An empty list gives -1, which is no current row.
    areaxx_->setCurrentRow(qMin(keepArea, areaxx_->count() - 1));
}

void SpecimenProfileScreen::editArea()
{
    Session& s = session();
    const int grRow = grxx_->currentRow() + 1;
    const std::optional<qint64> gardener = recordAt(s, s.gr, grRow);
    if (!gardener) {
        warning(QStringLiteral("Invalid selection"));
        return;
    }
    const int areaRow = areaxx_->currentRow() + 1;
    const std::optional<qint64> area = recordAt(s, areas_, areaRow);
    if (!area)
        return;
    const qint64 grno = *gardener;
    const qint64 code = *area;
    // Both look-ups serve only as a test that the records still exist before the editor is opened
    // on them; their text is dropped.
    if (!profileText(s.data(), grno)) {
        warning(QStringLiteral("ERROR: Not found in GARDENER"));
        return;
    }
    if (!areaDetails(s.data(), grno, code)) {
        warning(QStringLiteral("Profile not found in GNAREAS"));
        return;
    }
    const auto r = openChild<AreaEditorContract>(QStringLiteral("XXXX"), {false, grno, code});
    if (r.quitting)
        return;
    // Forces the areas to be read again for the unchanged gardener row. The old area row is then
    // restored, cut back to the last row if the list got shorter, and its notes are shown afresh
    // without warnings.
    areaGrRow_ = -1;
    gardenerChosen(grRow, false);
    areaxx_->setCurrentRow(qMin(areaRow - 1, areaxx_->count() - 1));
    areaClicked(false);
}

// Opens the profile editor for a new entry of the given code, then relists the sources under the
// same filter. The source that was current stays current; the new one is not selected.
void SpecimenProfileScreen::addProfile(const QString& code)
{
    const int row = srcsx_->currentRow();
    // Falls back to the first source when none is current, and to 0 when the list is empty.
    const qint64 keep =
        row >= 0 && row < srcs_.size() ? srcs_[row].grno : (srcs_.isEmpty() ? 0 : srcs_[0].grno);
    const auto r = openChild<ProfileEditorContract>(QStringLiteral("XXXX"), {true, code, 0});
    if (r.quitting)
        return;
    fillsrcs(showflag_);
    // If the remembered source is no longer listed, row 0 is taken.
    int again = 0;
    for (int i = 0; i < srcs_.size(); ++i)
        if (srcs_[i].grno == keep)
            again = i;
    srcsx_->setCurrentRow(srcs_.isEmpty() ? -1 : again);
}

void SpecimenProfileScreen::editProfile()
{
    Session& s = session();
    const int row = srcsx_->currentRow();
    if (row < 0 || row >= srcs_.size() || s.isNoRecord(srcs_[row].grno)) {
        warning(QStringLiteral("Invalid Selection"));
        return;
    }
    if (!profileText(s.data(), srcs_[row].grno)) {
        warning(QStringLiteral("Profile not found in GARDENER"));
        return;
    }
    const auto r = openChild<ProfileEditorContract>(QStringLiteral("XXXX"),
                                                    {false, srcs_[row].profilecd, srcs_[row].grno});
    if (r.quitting)
        return;
    fillsrcs(showflag_);
    if (!srcs_.isEmpty()) {
        // Goes back by position: if row 4 was edited and only four sources remain, row 3 becomes
        // current. sourceClicked(false) then refreshes the profile text, since the relisting left
        // no row current.
        srcsx_->setCurrentRow(qMin(row, int(srcs_.size()) - 1));
        sourceClicked(false);
    }
}

// Keeps the filter in showflag_ so that a relisting after an edit shows the same kind of source.
// The list widget and srcs_ are filled in the same order, and the other methods rely on row i of
// one being entry i of the other.
void SpecimenProfileScreen::fillsrcs(QChar filter)
{
    showflag_ = filter;
    for (auto [b, f] :
         {std::pair{filterAll_, QLatin1Char('A')}, std::pair{filterGardeners_, QLatin1Char('G')},
          std::pair{filterSuppliers_, QLatin1Char('P')}})
        ui::markChosen(b, f == filter);
    srcs_ = sourceRows(session(), filter);
    srcsx_->clear();
    for (const SourceRow& r : srcs_)
        srcsx_->addItem(r.text);
}

// Searches srcs_ as last filled, so fillsrcs must have run. It shows the source and its name but
// does not set suppliercd_; that is left to the caller.
bool SpecimenProfileScreen::chooseSource(qint64 grno)
{
    for (int i = 0; i < srcs_.size(); ++i)
        if (srcs_[i].grno == grno && !session().isNoRecord(srcs_[i].grno)) {
            srcsx_->setCurrentRow(i);
            sourceClicked(false);
            suppName_->setText(srcs_[i].text);
            return true;
        }
    return false;
}

// The checks run from no row, to a row beyond srcs_, to a placeholder row, to a missing profile.
// Each one returns before the text or title is changed, so the two on display belong together.
void SpecimenProfileScreen::sourceClicked(bool tell)
{
    const int row = srcsx_->currentRow();
    auto warn = [&](const QString& text) {
        if (tell)
            warning(text);
    };
    if (row < 0) {
        warn(QStringLiteral("Invalid selection"));
        return;
    }
    if (row >= srcs_.size()) {
        warn(QStringLiteral("Make a selection"));
        return;
    }
    if (session().isNoRecord(srcs_[row].grno)) {
        warn(QStringLiteral("Invalid selection"));
        return;
    }
    const auto text = profileText(session().data(), srcs_[row].grno);
    if (!text) {
        warn(QStringLiteral("Profile not found in GARDENER"));
        return;
    }
    suppProfile_->setPlainText(*text);
    lblProfileTitle_->setText(isGardenerProfile(session().data(), srcs_[row].grno)
                                  ? QStringLiteral("Profile for selected GARDENER")
                                  : QStringLiteral("Profile for selected SUPPLIER"));
}

void SpecimenProfileScreen::applySource()
{
    const int row = srcsx_->currentRow();
    if (row < 0 || session().isNoRecord(row < srcs_.size() ? QVariant(srcs_[row].grno) : QVariant())) {
        warning(QStringLiteral("Invalid selection"));
        return;
    }
    if (row >= srcs_.size()) {
        warning(QStringLiteral("Make a selection"));
        return;
    }
    // Only here does the chosen row become the specimen's supplier; form() reads suppliercd_ and
    // takes no notice of the list.
    suppliercd_ = srcs_[row].grno;
    suppName_->setText(srcs_[row].text);
    showPage(1);
    signalChange();
}

} // namespace mb::specimens
