#pragma once

#include "commands/screens/PlantToolbarContract.h"
#include "commands/screens/ToolbarWindow.h"

#include <QSize>
#include <QVector>

class QPushButton;
class QVBoxLayout;

namespace mb {

// ZK100S70: the plant toolbar (PlantToolbarContract), over the plant of a
// clicked line. A click on an entry leaves the entry's code and closes it;
// Close, or a click outside it, leaves none.
class PlantToolbar : public ToolbarWindow {
    Q_OBJECT
public:
    static inline const QString kName = QString::fromLatin1(PlantToolbarContract::name);

    struct Entry {
        QString caption;
        QString code;
        bool remembered; // Do Last repeats it
    };
    // The entries, in the order the table of codes lists them.
    static const QVector<Entry>& entries();
    // Object name of an entry's label.
    static QString entryName(const QString& code);

    PlantToolbar(ScreenContext& context, qint64 plantRecno, int dockTop, int dockLeft,
                 QWidget* parent = nullptr);
    ~PlantToolbar() override;

    static ScreenFactory factory();

    qint64 plantRecno() const { return plantRecno_; }
    QSize normalSize() const { return QSize(Normwidth_, NormHeight_); }
    bool isShrunk() const { return shrunk_; }

    void shrink();
    void normal();
    void done(int result) override;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void dragged() override;

private:
    void choose(const Entry& entry);
    void doLast();
    void activated();
    void takeNormalSize();

    qint64 plantRecno_ = 0;
    int dockTop_ = 0;
    int dockleft_ = 0;
    int NormHeight_ = 0;
    int Normwidth_ = 0;
    bool shrunk_ = false;
    QVBoxLayout* layout_ = nullptr;
    QPushButton* shrinkButton_ = nullptr;
};

} // namespace mb
