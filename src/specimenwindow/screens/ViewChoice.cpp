/*
 * Builds the view buttons and the filter options and passes each choice to the shared WindowState.
 * The buttons ask the state for a view, and the filters set its options directly. Changes come
 * back the other way: the window calls markView() when the view changes and showOptions() after
 * the start, so the controls show what the state holds. The full or short name choice is kept in
 * the session instead, and setFullNames() re-runs the views it applies to.
 */
#include "specimenwindow/screens/ViewChoice.h"

#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/Controls.h"
#include "frame/screens/Screen.h"
#include "specimenwindow/screens/SpecimenWindowHost.h"
#include "specimenwindow/screens/WindowButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace mb::specimenwindow {

// The host's state must already exist, as buildFilters() takes a reference to it.
ViewChoice::ViewChoice(SpecimenWindowHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(buildViews());
    col->addWidget(buildFilters());
}

// Row 0 holds the two headings; the buttons below are placed by the table, plant views in column 0
// and specimen views in column 1.
QWidget* ViewChoice::buildViews()
{
    auto* box = new QGroupBox(QStringLiteral("Show"), this);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Plants in this database and Garden"), box), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Specimens in this Garden"), box), 0, 1);
    struct Def {
        View view;
        const char* name;
        const char* caption;
        int row, col;
    };
    const Def defs[] = {
        {View::PLxGe, "cmdGETplants", "This Genus", 1, 0},
        {View::PLxGA, "cmdRefresh", "This Garden Area", 2, 0},
        {View::SPxGe, "cmdSPxGenus", "This Genus", 1, 1},
        {View::SPxSp, "cmdSPxSp", "This Species", 2, 1},
        {View::SPxPl, "cmdSPxPl", "This Plant", 3, 1},
        {View::SPxGA, "cmdGetSpec", "This garden Area", 4, 1},
        {View::SPxGRDN, "cmdSPxGard", "This Garden", 5, 1},
    };
    for (const Def& d : defs) {
        QPushButton* b = windowButton(box, d.name, QString::fromLatin1(d.caption));
        // Copied out of the table because the click handler runs long after the local table is
        // gone.
        const View v = d.view;
        // The plant-based buttons end their click with the value box hidden;
        // a re-run of their view shows it again.
        const bool hidesValue = v == View::PLxGe || v == View::SPxGe || v == View::SPxSp || v == View::SPxPl;
        // The order counts: showing the view makes the window show its value box by rule, so
        // hiding it earlier would be undone. If showView() returns false, the box is left as it
        // is.
        connect(b, &QPushButton::clicked, this, guarded([this, v, hidesValue] {
                    if (host_.state().showView(v) && hidesValue)
                        host_.hideValue();
                }));
        // Kept by view so that markView() can find the button to mark.
        viewButtons_.insert(v, b);
        grid->addWidget(b, d.row, d.col);
    }
    return box;
}

// The handlers hold a reference to the state, which the window creates before this part and keeps
// for its own lifetime.
QWidget* ViewChoice::buildFilters()
{
    WindowState& st = host_.state();
    auto* box = new QGroupBox(QStringLiteral("Events Filter"), this);
    auto* col = new QVBoxLayout(box);
    showMode_ = new QButtonGroup(box);
    const char* modes[] = {"Show Last Done", "Show Next Task To Do", "Show ONLY with Tasks To Do"};
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(modes[i]), box);
        r->setObjectName(QStringLiteral("OG2_%1").arg(i + 1));
        // The ids run from 1 to 3, not from 0, because the id is cast straight to ShowMode and
        // showOptions() looks a button up by the mode's number. "Show Next Task To Do", the second
        // entry, has id 2.
        showMode_->addButton(r, i + 1);
        col->addWidget(r, 0, Qt::AlignLeft);
    }
    showMode_->button(1)->setChecked(true);
    // idClicked reports a user's click, not a setChecked() from code.
    connect(showMode_, &QButtonGroup::idClicked, this,
            guarded([&st](int id) { st.setShowMode(ShowMode(id)); }));
    thisYear_ = new QCheckBox(QStringLiteral("THIS year ONLY"), box);
    thisYear_->setObjectName(QStringLiteral("chkThisYear"));
    common_ = new QCheckBox(QStringLiteral("Include Common Names"), box);
    common_->setObjectName(QStringLiteral("chkCommon"));
    showDead_ = new QCheckBox(QStringLiteral("Show Dead Specimens"), box);
    showDead_->setObjectName(QStringLiteral("chkshowdead"));
    // toggled also fires when code changes a box, which is why showOptions() blocks the signals of
    // the boxes it sets.
    connect(thisYear_, &QCheckBox::toggled, this, guarded([&st](bool on) { st.setThisYear(on); }));
    connect(common_, &QCheckBox::toggled, this, guarded([&st](bool on) { st.setCommon(on); }));
    connect(showDead_, &QCheckBox::toggled, this, guarded([&st](bool on) { st.setShowDeads(on); }));
    col->addWidget(thisYear_, 0, Qt::AlignLeft);
    col->addWidget(common_, 0, Qt::AlignLeft);
    col->addWidget(showDead_, 0, Qt::AlignLeft);

    // A parent of its own makes Cost and Sell exclusive between themselves, apart from the other
    // radio buttons, and lets markView() hide both at once.
    costOptions_ = new QWidget(box);
    costOptions_->setObjectName(QStringLiteral("costoptions"));
    auto* costRow = new QHBoxLayout(costOptions_);
    costRow->setContentsMargins(0, 0, 0, 0);
    auto* cost = new QRadioButton(QStringLiteral("Cost"), costOptions_);
    cost->setObjectName(QStringLiteral("optCost"));
    auto* sell = new QRadioButton(QStringLiteral("Sell"), costOptions_);
    sell->setObjectName(QStringLiteral("optSell"));
    cost->setChecked(true);
    costRow->addWidget(cost);
    costRow->addWidget(sell);
    connect(cost, &QRadioButton::clicked, this, guarded([&st] { st.setSell(false); }));
    connect(sell, &QRadioButton::clicked, this, guarded([&st] { st.setSell(true); }));
    keepRoomWhenHidden({costOptions_});
    col->addWidget(costOptions_, 0, Qt::AlignLeft);

    auto* names = new QGroupBox(QStringLiteral("Plants with Trade Names"), box);
    names->setObjectName(QStringLiteral("FullorShort"));
    auto* nameRow = new QHBoxLayout(names);
    auto* full = new QRadioButton(QStringLiteral("Full"), names);
    full->setObjectName(QStringLiteral("optFull"));
    auto* shortNames = new QRadioButton(QStringLiteral("Short"), names);
    shortNames->setObjectName(QStringLiteral("optShort"));
    full->setChecked(true);
    // Puts the session in step with the button checked above, since setChecked() does not raise
    // clicked. This happens during the window's build, before its state is started.
    host_.hostScreen().session().pufullname = true;
    nameRow->addWidget(full);
    nameRow->addWidget(shortNames);
    connect(full, &QRadioButton::clicked, this, guarded([this] { setFullNames(true); }));
    connect(shortNames, &QRadioButton::clicked, this, guarded([this] { setFullNames(false); }));
    col->addWidget(names, 0, Qt::AlignLeft);
    return box;
}

// Only three views are re-run at once; in the others the new setting is stored and the lines on
// show stay as they are.
void ViewChoice::setFullNames(bool on)
{
    host_.hostScreen().session().pufullname = on;
    WindowState& st = host_.state();
    const View v = st.view();
    if (v == View::PLxGe || v == View::PLxGA || v == View::SPxGA) {
        // Read before the re-run, which may change the choice; the same row is then clicked again,
        // so the plant's tip and photo can follow.
        const int row = st.chosenLine();
        st.rerun();
        st.clickLine(row);
    }
}

// Copies the state's options into the controls without sending them back: unblocked, each changed
// box would call its setter on the state.
void ViewChoice::showOptions()
{
    const ViewOptions& o = host_.state().options();
    const QSignalBlocker a(thisYear_), b(common_);
    thisYear_->setChecked(o.thisYear);
    common_->setChecked(o.common);
    // button() gives null for an id not in the group, so a mode without a button leaves the
    // current choice standing.
    if (QAbstractButton* m = showMode_->button(int(o.mode))) {
        const QSignalBlocker c(showMode_);
        m->setChecked(true);
    }
}

// Goes through all the buttons, not just the new one, so the earlier mark is removed: bold goes
// off and the empty style sheet takes the blue away.
void ViewChoice::markView(View now)
{
    for (auto it = viewButtons_.cbegin(); it != viewButtons_.cend(); ++it) {
        QFont f = it.value()->font();
        f.setBold(it.key() == now);
        it.value()->setFont(f);
        it.value()->setStyleSheet(it.key() == now ? QStringLiteral("color: rgb(0, 0, 255);") : QString());
    }
    // Cost or Sell is offered only in specimen views.
    costOptions_->setVisible(!isPlantView(now));
}

} // namespace mb::specimenwindow
