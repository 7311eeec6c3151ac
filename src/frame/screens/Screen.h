#pragma once

#include "frame/Captions.h"
#include "frame/FormList.h"
#include "frame/screens/ScreenContract.h"
#include "platform/clock/Clock.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <QVector>

#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;

namespace mb {

class Session;
class Prompter;
class ScreenOpener;
class WindowShade;

// Work of the running program that every screen shares: the English captions
// kept at the first switch of each screen, and the developer trace of the
// open-forms list.
struct FrameMemory {
    CaptionMemory captions;
    FormListTrace formTrace;
    bool unwinding = false; // undoformlist is closing screens: focus steps wait
};

// What every screen is given: the session, the one prompter, the way to open
// child screens, the clock its timers run on. One context lives as long as
// the program.
struct ScreenContext {
    Session& session;
    Prompter& prompter;
    ScreenOpener& opener;
    Clock& clock = systemClock();
    FrameMemory memory = {};
};

// The base of every screen of both programs. The protocol of every screen:
//   ctor:   formlogged false, offdoing empty (Load)
//   finishInit(), at the end of the subclass's set-up: user font and colours,
//           saved position (mode "I"), altlang, language flag and captions (Init)
//   first show: registers in pfrms; later activations, and the return from a
//           child once the caller has read its results: closes the screens
//           opened after it, takes the shade down, clears offdoing and acts on
//           it through onChildClosed() (GotFocus)
//   done()/destructor: chkBalloons into pShowBalloons, position saved (mode "C")
// The system's control names are the widgets' object names; the screen's own
// object name is its form name.
class Screen : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool formlogged READ formlogged WRITE setFormlogged)
    Q_PROPERTY(QString offdoing READ offdoing WRITE setOffdoing)
public:
    Screen(ScreenContext& context, const QString& formName, QWidget* parent = nullptr);
    ~Screen() override;

    ScreenContext& context() const { return context_; }
    Session& session() const;
    Prompter& prompter() const;
    ScreenOpener& opener() const;
    const QString& formName() const { return formName_; }

    // Form properties of the protocol.
    bool formlogged() const { return formlogged_; }
    void setFormlogged(bool on) { formlogged_ = on; }
    const QString& offdoing() const { return offdoing_; }
    void setOffdoing(const QString& code) { offdoing_ = code; }

    // Main windows end the chain back home and close only on the program's.
    bool isMainWindow() const { return mainWindow_; }
    void setMainWindow(bool on) { mainWindow_ = on; }

    // The language the screen shows now (true: the alternative language).
    bool altlang() const { return altlang_; }

    // Results handed to the caller (besides the session's hand-over variables).
    void setResult(const QString& key, const QVariant& value) { results_.insert(key, value); }
    // A contract's typed result, through its toMap(); keys it leaves out stay as they were.
    template <class R>
    void setResults(const R& result)
    {
        const QVariantMap values = result.toMap();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            results_.insert(it.key(), it.value());
    }
    const QVariantMap& results() const { return results_; }
    // The arguments the screen was opened with (set by the opener).
    const QVariantMap& arguments() const { return arguments_; }
    void setArguments(const QVariantMap& args) { arguments_ = args; }

    // Child screens open through their contracts only (a name alone does not
    // compile): its arguments and its typed result.
    //
    // Opens a child modally: shade up, offdoing = code ("XXXX" when the
    // return needs nothing), wait; then the quit chain. When
    // `result.quitting` is set this screen has been closed and the caller
    // must stop.
    template <ScreenContract C>
    typename C::Result openChild(const QString& offdoingCode, const typename C::Args& args = {})
    {
        return resultOf<C>(openChild(screenName<C>(), offdoingCode, args.toMap()), session());
    }
    // Opens a child without shade, offdoing or quit chain: the chain the
    // child ended with joins this screen's, and the caller acts on it itself
    // where it needs to (quitsWithChild, quitsWithProgram).
    template <ScreenContract C>
    typename C::Result openPlain(const typename C::Args& args = {})
    {
        return resultOf<C>(openPlainChild(screenName<C>(), args.toMap()), session());
    }
    // Opens a child modeless: shade up, offdoing = code, the child shown, and
    // the call returns at once. The child registers in pfrms as it shows, so
    // this screen's next focus releases it (undoformlist); closing this
    // screen closes it too. When the child closes while this screen stands,
    // `closed` hears its result from the event loop, and then the quit chain
    // runs: the program's chain, or the chain back home unless this is a
    // main window, closes this screen as well (`quitting` in the result).
    // Gives the child; null when there is no such screen.
    template <ScreenContract C>
    Screen* openModeless(const QString& offdoingCode, const typename C::Args& args = {},
                         std::function<void(const typename C::Result&)> closed = {})
    {
        std::function<void(const ChildResult&)> raw;
        if (closed)
            raw = [this, closed](const ChildResult& r) { closed(resultOf<C>(r, session())); };
        return openModeless(screenName<C>(), offdoingCode, args.toMap(), std::move(raw));
    }
    // The modeless children that are open now.
    QVector<Screen*> modelessChildren() const;

    // The focus step of the protocol; runs on window activation and after a
    // child closes. Public so a host or a test can run it deliberately.
    void gotFocus();

    // The window shade `lbImage` (nothing when the session's windowshade is off).
    void setShade(bool up);
    bool shadeUp() const;

    // Close button wiring: click closes, right-click quits the program's
    // screens, the wheel over it goes back to the main window. Escape
    // presses it too.
    void wireCloseButton(QAbstractButton* button);
    // The button Escape presses, for a screen that wires its Close itself:
    // Escape does what its Close does, a question included. While none is
    // named, or it is hidden or disabled, Escape closes the screen as its
    // window's close box does.
    void setEscapeButton(QAbstractButton* button);
    // "M" (the program) and "H" (back home) buttons.
    void wireQuitButton(QAbstractButton* button);
    void wireHomeButton(QAbstractButton* button);

    // The quit chain. A screen ends with a chain from its close buttons, and
    // closes as a link of it when a child's chain reaches it: openChild and
    // openModeless do that themselves; after openPlain the caller does it.
    //
    // Takes part in `how` and closes this screen.
    void quitChain(QuitChain how);
    void quitProgram() { quitChain(QuitChain::program); }
    void goFirstScreen() { quitChain(QuitChain::home); }
    // The chain this screen takes part in now; a closed screen hands it to
    // its caller in its outcome.
    QuitChain quitting() const { return chain_; }
    bool inQuitChain() const { return quitting() != QuitChain::none; }
    // A child's chain reaches this screen; a later link never weakens it.
    // The opener's children do this themselves; a screen that hosts screens
    // of its own calls it as one of them closes.
    void joinChain(QuitChain how);
    // The user kept the screen open: the chain stops here.
    void cancelQuitChain();
    // A chain back to the main window ends here; the program's goes on.
    void endHomeChain();
    // The program's chain ends here, as a window of its own closes.
    void endProgramChain();
    // After a child opened plain, the rule of openChild: the program's chain,
    // and the chain back home unless this is a main window, close this
    // screen. True when it closed.
    bool quitsWithChild();
    // After a child opened plain, the rule of the main windows: only the
    // program's chain closes this screen; a chain back home ends here.
    bool quitsWithProgram();

    // The language flag `FLAG`, made on first use; a subclass may place it in
    // its layout, otherwise finishInit() puts it in the top right corner.
    QLabel* flag();
    // The Click of FLAG: switches this screen's captions only.
    void switchLanguage();

    // The set ZK100S30 saves one position for its three screens: the others
    // turn the save off.
    void setSavesPosition(bool on) { savesPosition_ = on; }
    // The shutdown and tutorial screens stay out of the open-forms list.
    void setInFormList(bool on) { inFormList_ = on; }

    void done(int result) override;

protected:
    // Ends the subclass's set-up: rescale, resizform "I", altlang, flag, captions.
    void finishInit();
    // Acts on the code the screen noted before opening a child ("XXXX" included).
    virtual void onChildClosed(const QString& code);

    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Opening by name, under the contract templates above. Tests reach it
    // through OpenByName (tests/support/screen) to open names that no
    // contract holds.
    friend struct OpenByName;
    ChildResult openChild(const QString& name, const QString& offdoingCode, const QVariantMap& args = {});
    ChildResult openPlainChild(const QString& name, const QVariantMap& args = {});
    Screen* openModeless(const QString& name, const QString& offdoingCode, const QVariantMap& args = {},
                         std::function<void(const ChildResult&)> closed = {});

    void leave();
    void placeFlag();
    void modelessClosed(ChildResult result, const std::function<void(const ChildResult&)>& closed);
    // The rule after a modal or modeless child: true when the chain closes this screen.
    bool closesWithChain() const;

    ScreenContext& context_;
    QString formName_;
    QString offdoing_;
    QVariantMap results_;
    QVariantMap arguments_;
    QVector<QPointer<Screen>> modeless_;
    QPointer<QAbstractButton> escape_;
    QuitChain chain_ = QuitChain::none;
    WindowShade* shade_ = nullptr;
    QLabel* flag_ = nullptr;
    bool formlogged_ = false;
    bool mainWindow_ = false;
    bool altlang_ = false;
    bool left_ = false;
    bool regainPending_ = false;
    bool savesPosition_ = true;
    bool inFormList_ = true;
    bool shown_ = false;
    bool fitted_ = false; // brought onto its display at its first showing
    bool framed_ = false; // checked again once the window manager's frame is known
    bool inFocus_ = false;
    int childDepth_ = 0;
};

// Makes one screen; `parent` is the caller (null for a main window).
using ScreenFactory =
    std::function<std::unique_ptr<Screen>(ScreenContext& context, const QVariantMap& args, QWidget* parent)>;

} // namespace mb
