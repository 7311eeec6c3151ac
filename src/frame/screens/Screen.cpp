/*
 * Carries a screen from set-up to closing: it joins the open-forms list when first shown, opens
 * child screens, and on regaining focus closes what was opened after it and acts on the code noted
 * in offdoing_. A quit chain travels upwards: a child's chain is joined to its caller's, and
 * closesWithChain() decides whether that caller closes as well. Focus may come from window
 * activation, a first show or a zero timer after a child, so gotFocus() relies on flags that the
 * opening and closing code sets. leave() does the closing work once per showing.
 */
#include "frame/screens/Screen.h"

#include "frame/Session.h"
#include "frame/screens/ScreenCaptions.h"
#include "frame/screens/ScreenFit.h"
#include "frame/screens/ScreenOpener.h"
#include "frame/screens/ScreenStyle.h"
#include "frame/screens/WindowShade.h"
#include "platform/prompter/Prompter.h"

#include <QAbstractButton>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace mb {

namespace {

// Screens that the host's keyboard shortcuts work on while they are in front.
bool tracksFront(const QString& name)
{
    static const QStringList names{"ZK604S15", "ZK605S01", "ZK605S04", "ZK100S11", "ZK629S03", "ZK629S05"};
    return names.contains(name);
}

// Screens that, like the main windows, close at their focus when the
// program's quit chain has reached them.
bool quitsAtFocus(const QString& name)
{
    static const QStringList names{"ZK605S02", "ZK605S04", "ZK605S06", "ZK100S26",
                                   "ZK100S90", "ZK629S03", "ZK629S04", "ZK629S05"};
    return names.contains(name);
}

// Searches nested layouts too. An item that holds a widget has no layout of its own, so the
// recursion ends at the null check below. Layouts belonging to child widgets are not entered.
bool layoutHolds(const QLayout* layout, const QWidget* w)
{
    if (!layout)
        return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w || layoutHolds(item->layout(), w))
            return true;
    }
    return false;
}

// Dynamic property that marks the buttons wired by wireCloseButton(), so that eventFilter() can
// tell them from other watched objects.
const char* kCloseRole = "mbCloseRole";

} // namespace

Screen::Screen(ScreenContext& context, const QString& formName, QWidget* parent)
    : QDialog(parent), context_(context), formName_(formName)
{
    setObjectName(formName);
}

Screen::~Screen()
{
    // Covers a screen destroyed without passing through done(); left_ keeps the closing work from
    // running twice, and a screen that was never shown has none to do.
    if (shown_ && !left_)
        leave();
    forgetScreen(context_.session, this);
    // The dialog hides as it goes, which takes the focus from a box: its
    // last signals would reach handlers whose screen is already gone.
    for (QObject* child : findChildren<QObject*>())
        child->blockSignals(true);
}

Session& Screen::session() const
{
    return context_.session;
}

Prompter& Screen::prompter() const
{
    return context_.prompter;
}

ScreenOpener& Screen::opener() const
{
    return context_.opener;
}

void Screen::finishInit()
{
    Session& s = session();
    rescale(*this, formName_, s);
    resizform(*this, formName_, QStringLiteral("I"), s, prompter());

    altlang_ = s.PA_altlang;
    QLabel* f = flag();
    if (!s.puShowflag || s.oflag == 0 || s.eflag == 0) {
        f->hide();
    } else {
        if (altlang_) {
            // switchLanguage() flips altlang_, so it is cleared first: true becomes false here and
            // true again in the call, which loads the other flag and the "o" captions on the way.
            altlang_ = false;
            switchLanguage();
        } else {
            showflag(*f, s, s.eflag);
        }
        f->show();
    }
    placeFlag();
}

QLabel* Screen::flag()
{
    if (!flag_) {
        flag_ = new QLabel(this);
        flag_->setObjectName(QStringLiteral("FLAG"));
        flag_->setFixedSize(24, 16);
        flag_->setAlignment(Qt::AlignCenter);
        flag_->setCursor(Qt::PointingHandCursor);
        // Clicks on the label reach switchLanguage() through eventFilter(), as a QLabel has no
        // clicked signal.
        flag_->installEventFilter(this);
        flag_->hide();
    }
    return flag_;
}

void Screen::placeFlag()
{
    // A flag that a subclass put into a layout or under another parent is left where it is; moving
    // it would work against that placement.
    if (!flag_ || layoutHolds(layout(), flag_) || flag_->parentWidget() != this)
        return;
    // Keeps 4 pixels from the top and right edges: on a screen 400 wide the 24 pixel flag goes to
    // x = 400 - 24 - 4 = 372. It must run again after each resize.
    flag_->move(width() - flag_->width() - 4, 4);
    flag_->raise();
}

void Screen::switchLanguage()
{
    Session& s = session();
    if (altlang_) {
        altlang_ = false;
        showflag(*flag(), s, s.eflag);
        getcaptions(*this, formName_, QStringLiteral("e"), s, context_.memory.captions);
    } else {
        altlang_ = true;
        showflag(*flag(), s, s.oflag);
        getcaptions(*this, formName_, QStringLiteral("o"), s, context_.memory.captions);
    }
}

void Screen::setShade(bool up)
{
    if (!session().windowshade)
        return;
    // The shade is made at the first call that raises it; lowering one that was never made does
    // nothing.
    if (!shade_) {
        if (!up)
            return;
        QString folder = session().progspath;
        folder.replace('\\', '/');
        const QString picture =
            folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("bmps/window_shade.png"));
        shade_ = new WindowShade(this, picture);
    }
    shade_->setUp(up);
}

bool Screen::shadeUp() const
{
    return shade_ && shade_->isUp();
}

ChildResult Screen::openChild(const QString& name, const QString& offdoingCode, const QVariantMap& args)
{
    setShade(true);
    offdoing_ = offdoingCode;
    // While this is above zero gotFocus() returns at once, so activations during the child's run
    // neither unwind the form list nor use up offdoing_. It is a counter because openings can
    // nest.
    ++childDepth_;
    ChildResult result = opener().open(name, args, *this);
    --childDepth_;

    joinChain(result.chain);
    if (closesWithChain()) {
        result.quitting = true;
        close();
        return result;
    }
    if (mainWindow_)
        endHomeChain();

    // The focus step follows once the caller has read the results.
    regainPending_ = true;
    // The timer has this screen as its context, so it is dropped if the screen is destroyed first.
    // If an activation ran gotFocus() earlier, or the screen has left, regainPending_ is already
    // false and the timer does nothing.
    QTimer::singleShot(0, this, [this] {
        if (regainPending_)
            gotFocus();
    });
    return result;
}

ChildResult Screen::openPlainChild(const QString& name, const QVariantMap& args)
{
    ChildResult result = opener().open(name, args, *this);
    joinChain(result.chain);
    return result;
}

Screen* Screen::openModeless(const QString& name, const QString& offdoingCode, const QVariantMap& args,
                             std::function<void(const ChildResult&)> closed)
{
    setShade(true);
    offdoing_ = offdoingCode;
    // The callback may run after this screen is destroyed, so it holds a guarded pointer that
    // turns null instead of a plain this.
    QPointer<Screen> self(this);
    Screen* child = opener().openModeless(name, args, *this, [self, closed](const ChildResult& r) {
        // The chain reaches the caller at once, as its focus may come first;
        // the rest is heard from the event loop, once the release that closed
        // the child has finished.
        if (self)
            self->joinChain(r.chain);
        if (self)
            QTimer::singleShot(0, self.data(), [self, r, closed] {
                if (self)
                    self->modelessClosed(r, closed);
            });
    });
    if (child)
        modeless_.append(child);
    return child;
}

QVector<Screen*> Screen::modelessChildren() const
{
    QVector<Screen*> out;
    // An entry may be null, for a destroyed child, or hidden, for one that has closed but not yet
    // been pruned by modelessClosed(); both are passed over.
    for (const QPointer<Screen>& c : modeless_)
        if (c && c->isVisible())
            out << c.data();
    return out;
}

void Screen::modelessClosed(ChildResult result, const std::function<void(const ChildResult&)>& closed)
{
    modeless_.removeIf([](const QPointer<Screen>& c) { return !c || !c->isVisible(); });
    // A caller that has closed meanwhile hears nothing.
    if (left_ || !isVisible())
        return;
    // Settled before the callback runs, which gets the result as const: a change to chain_ inside
    // `closed` no longer alters whether this screen closes below.
    result.quitting = closesWithChain();
    if (closed)
        closed(result);
    if (result.quitting)
        close();
    else if (mainWindow_)
        endHomeChain();
}

void Screen::joinChain(QuitChain how)
{
    // Depends on the order of the QuitChain values: program must compare greater than home, and
    // home greater than none. A screen at program that is joined by home stays at program.
    if (how > chain_)
        chain_ = how;
}

bool Screen::closesWithChain() const
{
    // With the chain at home, an ordinary screen closes and a main window stays; with program both
    // close; with none neither does.
    return chain_ == QuitChain::program || (chain_ == QuitChain::home && !mainWindow_);
}

void Screen::gotFocus()
{
    // Besides screens outside the form list or already closed, this turns away calls made from
    // within itself (inFocus_), during a modal child, and while another screen's undoformlist is
    // closing forms.
    if (!inFormList_ || left_ || inFocus_ || childDepth_ > 0 || context_.memory.unwinding || !isVisible())
        return;
    inFocus_ = true;
    regainPending_ = false;
    Session& s = session();
    if (formlogged_) {
        // The flag sits in the shared context, so screens activated while others close above them
        // skip their focus step until the unwinding is done.
        context_.memory.unwinding = true;
        undoformlist(s, prompter(), formName_, &context_.memory.formTrace);
        context_.memory.unwinding = false;
        setShade(false);
        if (mainWindow_ || tracksFront(formName_))
            s.objThisform = this;
    } else {
        // The first focus only registers the screen; from then on formlogged_ sends each focus
        // through the unwinding branch above.
        addtoformlist(s, this, formName_, &context_.memory.formTrace);
        formlogged_ = true;
    }
    if (offdoing_.isEmpty()) {
        inFocus_ = false;
        return;
    }
    if (mainWindow_ || quitsAtFocus(formName_)) {
        // Tested after the unwinding, because a modeless child closed there joins its chain to
        // this screen at once. On the program's chain the screen closes without acting on
        // offdoing_.
        if (chain_ == QuitChain::program) {
            inFocus_ = false;
            close();
            return;
        }
        endHomeChain();
    }
    // Cleared before acting, so a child opened by the action keeps its own code.
    const QString code = offdoing_;
    offdoing_.clear();
    // Released before the action, since onChildClosed() may open another child and need a focus
    // step of its own.
    inFocus_ = false;
    onChildClosed(code);
}

void Screen::onChildClosed(const QString&) {}

void Screen::wireCloseButton(QAbstractButton* button)
{
    // The first close button wired becomes the Escape button, unless setEscapeButton() named one
    // before; later wirings do not replace it.
    if (!escape_)
        escape_ = button;
    button->setProperty(kCloseRole, QStringLiteral("close"));
    connect(button, &QAbstractButton::clicked, this, &QWidget::close);
    button->installEventFilter(this);
}

void Screen::setEscapeButton(QAbstractButton* button)
{
    escape_ = button;
}

void Screen::wireQuitButton(QAbstractButton* button)
{
    button->setToolTip(QStringLiteral("Close Program. Show Menu"));
    connect(button, &QAbstractButton::clicked, this, &Screen::quitProgram);
}

void Screen::wireHomeButton(QAbstractButton* button)
{
    button->setToolTip(QStringLiteral("Go to initial screen of this program"));
    connect(button, &QAbstractButton::clicked, this, &Screen::goFirstScreen);
}

void Screen::quitChain(QuitChain how)
{
    // Joined before closing, because leave() hands chain_ on to the modeless children and the
    // opener reads it as the outcome.
    joinChain(how);
    close();
}

void Screen::cancelQuitChain()
{
    chain_ = QuitChain::none;
}

void Screen::endHomeChain()
{
    if (chain_ == QuitChain::home)
        chain_ = QuitChain::none;
}

void Screen::endProgramChain()
{
    if (chain_ == QuitChain::program)
        chain_ = QuitChain::none;
}

bool Screen::quitsWithChild()
{
    if (closesWithChain()) {
        close();
        return true;
    }
    endHomeChain();
    return false;
}

bool Screen::quitsWithProgram()
{
    if (chain_ == QuitChain::program) {
        close();
        return true;
    }
    endHomeChain();
    return false;
}

void Screen::done(int result)
{
    // Must come before the base call, which hides the dialog: the position is saved while the
    // window is still up.
    leave();
    QDialog::done(result);
}

void Screen::leave()
{
    if (left_)
        return;
    // Set before the children are closed, so that their late results find this screen gone in
    // modelessClosed() and a repeated leave() returns at once.
    left_ = true;
    regainPending_ = false;
    // Its modeless children go with it, in its quit chain. One the user
    // keeps, or one that ends the chain as it closes, stops it here too.
    for (const QPointer<Screen>& c : std::exchange(modeless_, {}))
        if (c) {
            // The list was emptied by the exchange, so the loop runs over a copy that closing
            // children cannot change. With chain_ at program, a child that cancels its chain while
            // closing reports none, and chain_ drops to none as well. The pointer is tested again
            // because close() may delete the child.
            c->joinChain(chain_);
            c->close();
            if (c && c->quitting() < chain_)
                chain_ = c->quitting();
        }
    Session& s = session();
    if (auto* box = findChild<QAbstractButton*>(QStringLiteral("chkBalloons")); box && box->isCheckable())
        s.pShowBalloons = box->isChecked();
    if (savesPosition_ && shown_)
        resizform(*this, formName_, QStringLiteral("C"), s, prompter());
}

bool Screen::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        gotFocus();
    const bool handled = QDialog::event(e);
    // Fitted before the window manager framed it, on a guess at its title
    // bar: once the real frame is known it is brought inside once more.
    if (e->type() == QEvent::Move && fitted_ && !framed_ && isVisible() && frameGeometry() != geometry()) {
        // Set before fitting, as the fit can move the window and bring another Move event here.
        framed_ = true;
        if (QScreen* scr = screen(); scr && !scr->availableGeometry().contains(frameRect(*this)))
            fitOnScreen(*this, scr->availableGeometry());
    }
    return handled;
}

void Screen::keyPressEvent(QKeyEvent* e)
{
    // A dialog's own Escape would reject it, passing by whatever its Close
    // asks first.
    if (e->matches(QKeySequence::Cancel)) {
        e->accept();
        if (escape_ && escape_->isVisible() && escape_->isEnabled())
            escape_->click();
        else
            close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void Screen::showEvent(QShowEvent* e)
{
    // Opened on a display smaller than its design, or at another scale, it
    // still opens whole on it.
    if (!fitted_ && !e->spontaneous()) {
        // Fitting happens at the first showing only; later ones keep the place the window has by
        // then.
        fitted_ = true;
        fitOnScreen(*this);
    }
    QDialog::showEvent(e);
    shown_ = true;
    // A dialog shown again after closing starts afresh, so its next close runs leave() in full.
    left_ = false;
    placeFlag();
    // Registered as it shows: not every platform activates a shown window.
    if (!formlogged_)
        gotFocus();
}

void Screen::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    placeFlag();
}

bool Screen::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == flag_ && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        switchLanguage();
        return true;
    }
    if (watched->property(kCloseRole).isValid()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
                quitProgram();
                return true;
            }
            break;
        case QEvent::ContextMenu:
            // Swallowed because the right press already quits the program's screens; no context
            // menu should follow it.
            return true;
        case QEvent::Wheel:
            goFirstScreen();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace mb
