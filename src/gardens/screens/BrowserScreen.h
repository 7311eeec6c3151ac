#pragma once

#include "frame/screens/ProgramServices.h"
#include "frame/screens/Screen.h"

#include <functional>
#include <memory>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace mb {
class BrowserView;
}

namespace mb::gardens {

// The frame of the embedded-browser screens: the page, Back, Start Again,
// the address box that shows what the browser reports, "+" that puts the
// address on the surfboard, Surf Board, Close and Tutorial. Pages load only
// through the browser layer's browse() (http and https).
class BrowserScreen : public Screen {
    Q_OBJECT
public:
    struct Parts {
        bool addressBox = true;  // statmsg with its label
        QString loadedLabel;     // the label once a page has loaded
        bool startAgain = false; // the Start Again button
        bool surfboard = true;   // Surf Board and "+"
        bool tooltips = false;   // the tooltips of Back, Surf Board and "+"
        QString closeCaption = QStringLiteral("Close");
        bool maximised = false;
        bool minimiseButton = false;
    };

    ~BrowserScreen() override;

    BrowserView& view() { return *view_; }
    QString addressText() const;

protected:
    BrowserScreen(ScreenContext& context, const QString& name, const ProgramServices& services,
                  const Parts& parts, QWidget* parent);
    // Loads an address as the screens build it; a refused one says why.
    bool go(const QString& address);
    // Where a screen puts its own controls, above the page.
    QBoxLayout* controls() const { return controls_; }
    void onStartAgain(std::function<void()> run) { startAgain_ = std::move(run); }
    // Adds the page and the common buttons; ends with the frame's start.
    void finishBrowser();

    const ProgramServices& services() const { return services_; }

private:
    void addToSurfboard();

    ProgramServices services_;
    Parts parts_;
    std::unique_ptr<BrowserView> view_;
    std::function<void()> startAgain_;
    QLabel* statLabel_ = nullptr;
    QLineEdit* stat_ = nullptr;
    QBoxLayout* controls_ = nullptr;
    QBoxLayout* buttons_ = nullptr;
};

} // namespace mb::gardens
