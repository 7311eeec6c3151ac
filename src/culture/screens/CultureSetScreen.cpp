/*
 * Runs the window that holds the three culture pages in one stack over a single shared CultureSet.
 * The constructor builds the set before the pages, then starts one page. Later switches go through
 * showPage, which brings a page forward and lets it take the focus on the set's current line.
 * Pages call back through the host interface to refresh each other, keep the position or close
 * everything. Closing runs once, guarded by a flag.
 */
#include "culture/screens/CultureSetScreen.h"

#include "culture/screens/CultureGradesScreen.h"
#include "culture/screens/PlantCareScreen.h"
#include "culture/screens/PlantDimensionsScreen.h"
#include "frame/Session.h"
#include "frame/screens/ScreenStyle.h"

#include <QKeyEvent>
#include <QStackedLayout>

namespace mb::culture {

CultureSetScreen::CultureSetScreen(ScreenContext& context, const CultureSetContract::Args& args,
                                   std::shared_ptr<bool> usehide, QWidget* parent)
    : Screen(context, kName, parent), usehide_(std::move(usehide))
{
    // The three screens register each under its own name; the set keeps one
    // position, saved by Done alone.
    setInFormList(false);
    setSavesPosition(false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    set_ = std::make_unique<CultureSet>(session(), args.caller, args.genuscd, args.plantno);
    // Copies the choice left by an earlier opening, before a page exists that could build its
    // lines from the set.
    set_->usehide = *usehide_;
    set_->callerGrno = args.grno;
    set_->callerGnareacd = args.gnareacd;

    grades_ = new CultureGradesScreen(context, *this);
    care_ = new PlantCareScreen(context, *this);
    dimensions_ = new PlantDimensionsScreen(context, *this);
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->addWidget(grades_);
    stack_->addWidget(care_);
    stack_->addWidget(dimensions_);
    resize(1040, 720);
    resizform(*this, kName, QStringLiteral("I"), session(), prompter());
    // An unrecognised screen code in the arguments opens the grades page.
    start(cultureScreenOf(args.screen).value_or(CultureScreen::Grades));
}

CultureSetScreen::~CultureSetScreen() = default;

ScreenFactory CultureSetScreen::factory()
{
    // The lambda holds this pointer, so every window the factory makes shares one flag; it begins
    // as false.
    auto usehide = std::make_shared<bool>(false);
    return [usehide](ScreenContext& context, const QVariantMap& args,
                     QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<CultureSetScreen>(context, CultureSetContract::Args::fromMap(args), usehide,
                                                  parent);
    };
}

CulturePage& CultureSetScreen::page(CultureScreen which) const
{
    switch (which) {
    case CultureScreen::Care:
        return *care_;
    case CultureScreen::Dimensions:
        return *dimensions_;
    case CultureScreen::Grades:
        break;
    }
    return *grades_;
}

void CultureSetScreen::start(CultureScreen first)
{
    set_->filled(first) = true;
    page(first).startUp();
    front(first);
}

void CultureSetScreen::front(CultureScreen which)
{
    shown_ = which;
    stack_->setCurrentWidget(&page(which));
    setWindowTitle(page(which).caption());
}

void CultureSetScreen::showPage(CultureScreen which)
{
    // Once closing has begun, no page is brought forward or given the focus.
    if (closing_)
        return;
    front(which);
    CulturePage& p = page(which);
    p.takeFocus();
    p.gotFocus();
}

void CultureSetScreen::showOrder()
{
    for (CultureScreen s : {CultureScreen::Grades, CultureScreen::Care, CultureScreen::Dimensions})
        page(s).showOrder();
}

void CultureSetScreen::afterProfile()
{
    for (CultureScreen s : {CultureScreen::Grades, CultureScreen::Care, CultureScreen::Dimensions}) {
        page(s).showGenus();
        page(s).showUndo();
    }
}

void CultureSetScreen::keepPosition(CultureScreen from)
{
    set_->formID = from;
    resizform(*this, kName + cultureScreenCode(from), QStringLiteral("C"), session(), prompter());
}

void CultureSetScreen::closeSet()
{
    if (closing_)
        return;
    // Set before done(), so a page that asks for the close again while it shuts down returns at
    // the check above.
    closing_ = true;
    // Calls done() directly, because reject() is overridden here to do nothing.
    done(QDialog::Rejected);
}

void CultureSetScreen::chooseHiding(bool usehide)
{
    // The open set and the factory's shared flag must both change: the first serves this window,
    // the second the next opening.
    set_->usehide = usehide;
    *usehide_ = usehide;
}

void CultureSetScreen::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // Escape stops here and does not reach the base class's handling.
        e->ignore();
        return;
    }
    Screen::keyPressEvent(e);
}

void CultureSetScreen::reject()
{
    // Only Done and the quit chain close the set, through its screens.
}

} // namespace mb::culture
