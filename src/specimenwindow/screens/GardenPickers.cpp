/*
 * Builds the specimens window's row of gardener and area boxes with their step buttons, and opens
 * the notes behind either box on a right click. Choices and steps go to the host's WindowState and
 * do not touch the boxes here; refill copies the session's lists and positions back into them.
 * Positions are 1-based in the session and state but 0-based in the boxes, so each crossing adds
 * or takes one.
 */
#include "specimenwindow/screens/GardenPickers.h"

#include "containers/GardenerSite.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Application.h"
#include "frame/screens/Controls.h"
#include "frame/screens/Screen.h"
#include "gardens/Placements.h"
#include "notes/screens/NotesEditorContract.h"
#include "plantdata/Settings.h"
#include "platform/prompter/Prompter.h"
#include "specimenwindow/BuyList.h"
#include "specimenwindow/screens/SpecimenWindowHost.h"
#include "specimenwindow/screens/WindowButtons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace mb::specimenwindow {

GardenPickers::GardenPickers(SpecimenWindowHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The handlers below hold on to this reference, so the host's state must outlive the widget.
    WindowState& st = host_.state();
    param1_ = new QLabel(this);
    param1_->setObjectName(QStringLiteral("param1"));
    gr_ = pickBox(this, QStringLiteral("Grindx"));
    gr_->setMaxVisibleItems(25);
    param2_ = new QLabel(this);
    param2_->setObjectName(QStringLiteral("param2"));
    area_ = pickBox(this, QStringLiteral("Areaindx"));
    area_->setMaxVisibleItems(25);
    // A heading centred in dashes: shown from its start, as the Gardens page shows it.
    divider_ = shownBox(this, QStringLiteral("selarname"), QString());
    // Right clicks on the boxes reach eventFilter through these two filters.
    gr_->installEventFilter(this);
    area_->installEventFilter(this);
    // The signal activated comes from a user's choice, not from setCurrentIndex. The first row
    // arrives as 0 and is passed on as 1.
    connect(gr_, &QComboBox::activated, this, guarded([this, &st](int i) {
                if (!filling_)
                    st.chooseGardener(i + 1);
            }));
    connect(area_, &QComboBox::activated, this, guarded([this, &st](int i) {
                if (!filling_)
                    st.chooseArea(i + 1);
            }));
    // The gardener and area steps are minus and plus pictures (no caption).
    struct Step {
        const char* name;
        const char* caption;
        // -1 or 1 selects a picture button, and 0 a button with the caption.
        int picture;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"PrevGr", "", -1, [&st] { st.stepGardener(-1); }},
        {"NextGr", "", 1, [&st] { st.stepGardener(1); }},
        {"PrevArea", "", -1, [&st] { st.stepArea(-1); }},
        {"NextArea", "", 1, [&st] { st.stepArea(1); }},
        {"GoHOLD", "Go to Holding Bed", 0, [&st] { st.goHoldingBed(); }},
        {"Prev", "<", 0, [&st] { st.stepGenus(-1); }},
        {"Next", ">", 0, [&st] { st.stepGenus(1); }},
    };
    // Keyed by name so that the row below can place the buttons between the boxes and labels, in
    // an order other than that of the table. A name used there must be spelled as in steps,
    // because value() returns a null pointer for an unknown key.
    QHash<QString, QWidget*> made;
    for (const Step& step : steps) {
        QPushButton* b = step.picture ? stepButton(this, QLatin1String(step.name), step.picture)
                                      : windowButton(this, step.name, QString::fromLatin1(step.caption));
        connect(b, &QPushButton::clicked, this, guarded(step.run));
        made.insert(QString::fromLatin1(step.name), b);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{
             param1_, made.value("PrevGr"), gr_, made.value("NextGr"), param2_, made.value("PrevArea"), area_,
             made.value("NextArea"), divider_, made.value("GoHOLD"), made.value("Prev"), made.value("Next")})
        row->addWidget(w);
}

void GardenPickers::refill()
{
    const Session& s = host_.hostScreen().session();
    // While the lists are rebuilt the box positions are passing values, which must not reach the
    // state as choices. The flag stops the handlers above, and the blockers hold back the boxes'
    // own signals.
    filling_ = true;
    {
        const QSignalBlocker a(gr_), b(area_);
        gr_->clear();
        for (const PickRow& r : s.gr)
            gr_->addItem(r.text);
        // A grindx of 1 selects row 0, while 0 becomes -1, which leaves the box with no selection.
        // The rows must be added first, as the index needs a row to point at.
        gr_->setCurrentIndex(s.grindx - 1);
        area_->clear();
        for (const PickRow& r : s.area)
            area_->addItem(r.text);
        area_->setCurrentIndex(s.areaindx - 1);
    }
    filling_ = false;
    divider_->setText(host_.state().divisionHeading());
    // The buy-list holder's "areas" are its suppliers.
    const bool suppliers = host_.state().grno() == kBuyListHolder;
    param1_->setText(suppliers ? QStringLiteral("SPECIAL") : s.param1().trimmed());
    param2_->setText(suppliers ? QStringLiteral("Plant/Seed Suppliers") : s.param2().trimmed());
}

void GardenPickers::focusPicker(bool gardener)
{
    (gardener ? gr_ : area_)->setFocus();
}

bool GardenPickers::eventFilter(QObject* watched, QEvent* e)
{
    // Only the release of the right button is taken, and returning true keeps it from the box.
    // Other events go on to the base class, so left clicks open the list as usual.
    if ((watched == gr_ || watched == area_) && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        const bool gardener = watched == gr_;
        // The wrapped call is run at once, giving the notes the same guard as the button handlers.
        guarded([this, gardener] { editNotes(gardener); })();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void GardenPickers::editNotes(bool gardener)
{
    Screen& w = host_.hostScreen();
    Session& s = w.session();
    // The notes editor opens without the shade and without offdoing.
    if (gardener) {
        // Zero means no gardener is chosen, so there are no notes to open and nothing is said.
        const qint64 grno = host_.state().grno();
        if (grno == 0)
            return;
        const std::optional<containers::GardenerSite> g = containers::readGardenerSite(s.data(), grno);
        if (!g) {
            w.prompter().message(QStringLiteral("Record not found in GARDENER"), QStringLiteral("WARNING"),
                                 Icon::Question);
            return;
        }
        const NotesEditorContract::Result r = w.openPlain<NotesEditorContract>(
            {QStringLiteral("G_AREA_NOTES"), g->name, g->heading, g->website});
        // The editor opens on a read-only database too, but a change accepted there is not saved.
        // The record number comes from the row read before editing.
        if (r.acceptchg && writable(s))
            containers::saveGardenerSite(s, g->recno, r.info);
        return;
    }
    // Takes the lists and positions from the session, and the prompter for its messages; without a
    // result the editor is not opened.
    const std::optional<gardens::AreaNotes> notes =
        gardens::areaNotesOf(s, w.prompter(), s.gr, s.grindx, s.area, s.areaindx);
    if (!notes)
        return;
    const NotesEditorContract::Result r = w.openPlain<NotesEditorContract>(
        {QStringLiteral("G_AREA_NOTES"), notes->grname, notes->datamode, notes->info});
    // The save uses the gardener and area numbers that came with the notes, not the boxes' present
    // positions, so the text returns to the area it was read from.
    if (r.acceptchg && writable(s))
        gardens::saveAreaNotes(s, w.prompter(), notes->grno, notes->gnareacd, r.info);
}

} // namespace mb::specimenwindow
