#pragma once

#include <QWidget>

namespace mb::specimenwindow {

class SpecimenWindowHost;

// The window's foot: the Tutorial button (only while a tutorial runs) and
// the "User Guide (for this screen)" link with its shortcut menu.
class SpecimenFoot : public QWidget {
    Q_OBJECT
public:
    SpecimenFoot(SpecimenWindowHost& host, QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void tutorial();
    void guide(const QString& where);
    void guideMenu();

    SpecimenWindowHost& host_;
};

} // namespace mb::specimenwindow
