#pragma once

#include "culture/CareChanges.h"
#include "culture/CareLines.h"
#include "culture/screens/CulturePage.h"

class QListWidget;

namespace mb::culture {

// ZK100S30PC "Plant Care": for one care activity, every plant of the genus
// with its months and the level they come from; months applied to the genus,
// the selected lines' species or the selected plants, keeping or overwriting
// narrower ones, or one level's months removed; each action undone in turn.
class PlantCareScreen : public CulturePage {
    Q_OBJECT
public:
    PlantCareScreen(ScreenContext& context, CultureSetHost& host);

    QString culturecd() const; // the chosen activity; empty for none
    const QVector<CareLine>& careLines() const { return clines_; }

protected:
    void rebuildLines() override;
    // The set opened on this screen: the caller's activity.
    void firstLines() override;
    void lineClick() override;
    qint64 plantAt(int line) const override;
    int changeno() const override;
    NoteChecks noteChecks(NoteKind kind) const override;

private:
    void chooseActivity();
    void showSummary();
    QVector<int> userMonths() const;
    void runCareButton(CareOp op);
    void undo();

    QListWidget* activities_ = nullptr; // CNDSindx
    QListWidget* months_ = nullptr;     // MTHSindx
    QListWidget* list_ = nullptr;       // LINSindx
    QLineEdit* summary_ = nullptr;      // NewParm1
    QRadioButton* keep_ = nullptr;
    QRadioButton* overwrite_ = nullptr;

    QVector<CareActivity> cnds_;
    QVector<CareLine> clines_;
};

} // namespace mb::culture
