#pragma once

#include "frame/screens/Screen.h"
#include "frame/screens/ScreenOpener.h"
#include "webprojects/WebHeader.h"
#include "webprojects/screens/WebProjectListContract.h"

#include <QVector>

#include <memory>

class QListWidget;

namespace mb {

class Launcher;

// ZK100S73: the web projects by their prefixes; the photo screens choose
// the project they place photos into, and projects are added and edited in
// the builder.
class WebProjectListScreen : public Screen {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(WebProjectListContract::name);

    WebProjectListScreen(ScreenContext& context, const WebProjectListContract::Args& args,
                         std::shared_ptr<const volumes::DriveTable> drives, Launcher* launcher,
                         QWidget* parent = nullptr);
    static ScreenFactory factory(std::shared_ptr<const volumes::DriveTable> drives, Launcher* launcher);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void fill();
    const webprojects::ListedProject* selected() const;
    void openBuilder(qint64 projno, bool keepPlace);
    void view();
    void select();

    std::shared_ptr<const volumes::DriveTable> drives_;
    Launcher* launcher_;
    qint64 grno_ = 0, gnareacd_ = 0; // the caller's place, where the builder opens
    QVector<webprojects::ListedProject> projects_;
    QListWidget* list_ = nullptr;
    QPushButton* close_ = nullptr;
};

} // namespace mb
