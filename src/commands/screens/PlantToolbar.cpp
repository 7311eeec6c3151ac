/*
 * Shows a column of clickable labels over one plant and hands the code of the clicked one back to
 * its opener; the work behind the code is not done here. The constructor joins two tables, one
 * with captions and codes, the other with the order on screen. A click and Do Last both leave a
 * code in the results and then close the window. Shrinking cuts the window down to its button
 * rows, and the session keeps that wish, so the next toolbar opens shrunk too. The normal size is
 * kept aside meanwhile and put back before closing.
 */
#include "commands/screens/PlantToolbar.h"

#include "frame/Session.h"
#include "frame/WindowMemory.h"
#include "frame/screens/Controls.h"
#include "platform/prompter/Prompter.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb {

// ------------------------------------------------------------ the plant toolbar

namespace {

QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Groups of entries as they are shown, top to bottom.
const QVector<QStringList>& groups()
{
    // The constructor looks these codes up in entries(): a code without an entry there shows
    // nothing, and an entry named in no group gets no label. A new entry therefore needs a place
    // in both tables.
    static const QVector<QStringList> g{
        {"PHOTOS", "SELPIC", "GENUS"},
        {"PROFIL", "EDIT40", "ALDATA", "WWDIVS", "DUPLIC", "ADDTOG"},
        {"GLOBCG", "GLOBPC", "GLOBPD"},
        {"GOOGLE", "RHS", "WHOSEL", "WHOHAS", "CATLOG"},
        {"GOWEB", "ADDWEB"},
        {"PRINT", "PRTLBS", "PRTBRO"},
    };
    return g;
}

} // namespace

const QVector<PlantToolbar::Entry>& PlantToolbar::entries()
{
    static const QVector<Entry> e{
        {"Photos", "PHOTOS", true},
        {"Plants in this Genus", "GENUS", false},
        {"Google", "GOOGLE", false},
        {"Who Sells This", "WHOSEL", false},
        {"Who Has This", "WHOHAS", false},
        {"Duplicate this", "DUPLIC", false},
        {"Classifications", "WWDIVS", false},
        {"Add to Garden", "ADDTOG", false},
        {"Properties/Culture", "GLOBCG", true},
        {"Care", "GLOBPC", true},
        {"Sizes", "GLOBPD", true},
        {"Photos This Selection", "SELPIC", true},
        {"Edit (plant profile)", "PROFIL", true},
        {"All data", "ALDATA", true},
        {"Supplier Catalogs", "CATLOG", true},
        {"Edit (ZK100S40)", "EDIT40", true},
        {"Print", "PRINT", true},
        {"Print labels", "PRTLBS", true},
        {"Print label (Brother)", "PRTBRO", true},
        {"Go to favourite Web Page", "GOWEB", true},
        {"Add favourite web page", "ADDWEB", true},
        {"RHS", "RHS", false},
    };
    return e;
}

// The code must be unique among the entries, since it is what tells the labels apart: "PHOTOS"
// gives "lblPHOTOS".
QString PlantToolbar::entryName(const QString& code)
{
    return QStringLiteral("lbl") + code;
}

PlantToolbar::PlantToolbar(ScreenContext& context, qint64 plantRecno, int dockTop, int dockLeft,
                           QWidget* parent)
    : ToolbarWindow(context, kName, parent), plantRecno_(plantRecno), dockTop_(dockTop), dockleft_(dockLeft)
{
    setWindowTitle(QStringLiteral("ZK100S70- Toolbar"));

    auto* closeButton = pushButton(this, QStringLiteral("cmdClose"), QStringLiteral("Close"));
    wireCloseButton(closeButton);
    shrinkButton_ = pushButton(this, QStringLiteral("cmdShrink"), QStringLiteral("Shrink"));
    connect(shrinkButton_, &QPushButton::clicked, this, &PlantToolbar::shrink);
    auto* normalButton = pushButton(this, QStringLiteral("cmdNormal"), QStringLiteral("Normal"));
    connect(normalButton, &QPushButton::clicked, this, &PlantToolbar::normal);
    auto* doLastButton = pushButton(this, QStringLiteral("cmdDoLast"), QStringLiteral("Do Last"),
                                    QStringLiteral("Repeat last selection"));
    connect(doLastButton, &QPushButton::clicked, this, &PlantToolbar::doLast);

    // The strip that stays when the toolbar is shrunk.
    auto* strip = new QVBoxLayout;
    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(closeButton);
    firstRow->addWidget(doLastButton);
    firstRow->addStretch();
    firstRow->addWidget(flag());
    auto* secondRow = new QHBoxLayout;
    secondRow->addWidget(shrinkButton_);
    secondRow->addWidget(normalButton);
    secondRow->addStretch();
    strip->addLayout(firstRow);
    strip->addLayout(secondRow);

    layout_ = new QVBoxLayout(this);
    // Qt's default constraint would hold the window to the layout's minimum height, and shrink()
    // could not make it shorter than its contents.
    layout_->setSizeConstraint(QLayout::SetNoConstraint);
    layout_->setContentsMargins(6, 4, 6, 6);
    layout_->setSpacing(2);
    layout_->addLayout(strip);

    for (const QStringList& group : groups()) {
        layout_->addWidget(separator(this));
        // The group is known by its first code, so GLOBCG must stay first in it, or the heading
        // and the indent of its entries are lost.
        if (group.first() == QLatin1String("GLOBCG")) {
            auto* heading = new EntryLabel(QStringLiteral("lb_Global"), QStringLiteral("Global:-"), this);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            heading->setCursor(Qt::WhatsThisCursor);
            // The heading looks like an entry but has no code: a click on it gives a hint and
            // leaves the toolbar open.
            connect(heading, &EntryLabel::clicked, this, [this] {
                prompter().notice(QStringLiteral("Click on one of the Global items below"),
                                  QStringLiteral("Tip"), Icon::Information, 1000);
            });
            layout_->addWidget(heading);
        }
        for (const QString& code : group) {
            for (const Entry& entry : entries()) {
                if (entry.code != code)
                    continue;
                auto* label = new EntryLabel(entryName(code), entry.caption, this);
                if (group.first() == QLatin1String("GLOBCG"))
                    label->setIndent(12);
                connect(label, &EntryLabel::clicked, this, [this, entry] { choose(entry); });
                layout_->addWidget(label);
            }
        }
    }
    layout_->addStretch();

    // At least 190 wide, with the height the contents ask for: a hint of 150 by 600 gives 190 by
    // 600.
    resize(sizeHint().expandedTo(QSize(190, 0)));
    // First values only. The size can still change below, and activated() takes it again when the
    // toolbar is shown.
    Normwidth_ = width();
    NormHeight_ = height();
    finishInit();
    // A larger font may need more room than the designed size.
    resize(size().expandedTo(layout_->sizeHint()));
    // With no place kept for the user it opens beside the list, at the
    // docking point, rather than over the middle of the window.
    if (!testAttribute(Qt::WA_Moved) && dockleft_ > 0)
        move(dockleft_ - width(), dockTop_);
}

// A normal close goes through done(), which has already cleared shrunk_; this serves a toolbar
// destroyed while still on the screen.
PlantToolbar::~PlantToolbar()
{
    // The size saved when it goes is the normal one.
    if (shrunk_ && isVisible()) {
        resize(Normwidth_, NormHeight_);
        shrunk_ = false;
    }
}

ScreenFactory PlantToolbar::factory()
{
    return [](ScreenContext& context, const QVariantMap& args, QWidget* parent) -> std::unique_ptr<Screen> {
        const PlantToolbarContract::Args a = PlantToolbarContract::Args::fromMap(args);
        return std::make_unique<PlantToolbar>(context, a.recno, a.dockTop, a.dockLeft, parent);
    };
}

void PlantToolbar::choose(const Entry& entry)
{
    // An entry that is not remembered leaves the earlier code standing: Print, then Google, then
    // Do Last gives PRINT again.
    if (entry.remembered)
        session().puDunLst70 = entry.code;
    PlantToolbarContract::Result chosen;
    chosen.PLToption = entry.code;
    setResults(chosen);
    accept();
}

void PlantToolbar::doLast()
{
    // The stored code comes from the session, so it can stem from an earlier toolbar, opened over
    // another plant.
    PlantToolbarContract::Result chosen;
    chosen.PLToption = session().puDunLst70;
    setResults(chosen);
    accept();
}

void PlantToolbar::takeNormalSize()
{
    Normwidth_ = width();
    NormHeight_ = height();
}

// Reached from both showEvent() and a window activation, often twice in a row, so it must bear
// repeating: once shrunk it returns at once, otherwise it just measures again.
void PlantToolbar::activated()
{
    // A shrunk toolbar keeps the normal size it had and stays where the
    // user put it when it becomes active again.
    if (shrunk_)
        return;
    takeNormalSize();
    if (session().puShrink70)
        shrink();
}

// May be called when already shrunk: the size is not taken again, which would record the short
// height as the normal one, but the window is cut and docked anew.
void PlantToolbar::shrink()
{
    session().puShrink70 = true;
    if (!shrunk_) {
        takeNormalSize();
        // Settles the positions of the controls first, since they are frozen as they stand once
        // the layout is disabled.
        layout_->activate();
        // The controls keep their places; the window only gets shorter.
        layout_->setEnabled(false);
        shrunk_ = true;
    }
    // The lower edge of the Shrink button in window coordinates. It sits in the second button row,
    // so both rows stay visible.
    const int bottom = shrinkButton_->mapTo(this, QPoint(0, shrinkButton_->height())).y();
    resize(width(), bottom);
    // dockleft_ is where the right edge goes: with 500 and a width of 190 the window moves to x =
    // 310.
    if (session().puShrinkDock)
        move(dockleft_ - width(), dockTop_);
}

void PlantToolbar::normal()
{
    // Cleared even when the toolbar is not shrunk, so that the next activation does not shrink it.
    session().puShrink70 = false;
    if (!shrunk_)
        return;
    shrunk_ = false;
    resize(Normwidth_, NormHeight_);
    layout_->setEnabled(true);
    layout_->activate();
}

void PlantToolbar::done(int result)
{
    // Restores the size before the base class closes the window. puShrink70 is left alone, so the
    // wish to shrink outlives this toolbar.
    if (shrunk_) {
        resize(Normwidth_, NormHeight_);
        layout_->setEnabled(true);
        shrunk_ = false;
    }
    ToolbarWindow::done(result);
}

bool PlantToolbar::event(QEvent* e)
{
    // The base class handles the event first, and its answer is returned unchanged; activated()
    // only adds to it.
    const bool handled = ToolbarWindow::event(e);
    if (e->type() == QEvent::WindowActivate)
        activated();
    return handled;
}

void PlantToolbar::showEvent(QShowEvent* e)
{
    ToolbarWindow::showEvent(e);
    // Not every platform activates a window as it shows.
    activated();
}

void PlantToolbar::dragged()
{
    // The position is the current one, but a shrunk toolbar saves its normal size with it, or the
    // short height would be kept as the user's.
    savePosition(session(), kName, QRect(pos(), shrunk_ ? normalSize() : size()), devicePixelRatioF());
}

} // namespace mb
