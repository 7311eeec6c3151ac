#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "webprojects/WebHeader.h"
#include "webprojects/screens/ProjectLinkContract.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace mb {

class HelpPane;
class LinkOpener;

// ZK642S04 and ZK642S05: one link of a web project, the main web site or
// the page to go to after the site, its address and its text both set or
// both empty.
class ProjectLinkScreen : public Screen {
    Q_OBJECT
public:
    ProjectLinkScreen(ScreenContext& context, webprojects::ProjectLink which, const ProjectArgs& args,
                      LinkOpener* links, QWidget* parent = nullptr);
    static ScreenFactory factory(webprojects::ProjectLink which, LinkOpener* links);

private:
    void trimLinkText();
    void save();
    void goToPage();

    webprojects::ProjectLink which_;
    LinkOpener* links_;
    qint64 recno_ = 0;
    QString target_;
    QPlainTextEdit* address_ = nullptr;
    QLineEdit* text_ = nullptr;
    HelpPane* help_ = nullptr;
};

} // namespace mb
