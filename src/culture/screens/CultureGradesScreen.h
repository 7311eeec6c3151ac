#pragma once

#include "culture/GradeChanges.h"
#include "culture/GradeLines.h"
#include "culture/screens/CulturePage.h"

#include <array>

class QListWidget;
class QTreeWidget;

namespace mb::culture {

// ZK100S30CG "Culture Grades": every plant of the genus on a line with the
// grades of one group's classes, seven to a page; a grade applied to or
// removed from the genus, the highlighted lines' species or the plants, each
// action undone in turn; the notes of the plant, species, division, genus and
// group.
class CultureGradesScreen : public CulturePage {
    Q_OBJECT
public:
    CultureGradesScreen(ScreenContext& context, CultureSetHost& host);

    // The current choice, for tests and the set.
    QString condcd() const;
    const QString& coclcd() const { return coclcd_; }
    const ClassPage& classPage() const { return page_; }
    const QVector<GradeLine>& gradeLines() const { return glines_; }

protected:
    void rebuildLines() override;
    // The set opened on this screen: the caller's group and its first class.
    void firstLines() override;
    void refill() override;
    void lineClick() override;
    qint64 plantAt(int line) const override;
    int changeno() const override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void fillGroups();
    int groupRow() const;
    bool groupIsPlaceholder() const;
    void chooseGroup();
    void chooseClass(int n);
    void movePage(bool next);
    void showClassPage();
    void chooseGrade();
    void stepGroup(int by);
    void runGradeButton(GradeOp op);
    void undo();
    void hideGroups();

    QListWidget* groups_ = nullptr;    // GCNDSindx
    QListWidget* gradeList_ = nullptr; // PRFSindx
    QTreeWidget* list_ = nullptr;      // DLINSindx
    std::array<QLineEdit*, kClassesPerPage> parms_{};
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QLineEdit* wwPARM_ = nullptr;
    QLineEdit* wwPARMful_ = nullptr;
    QLineEdit* queryText_ = nullptr;

    PickList gcnds_; // the groups offered
    QVector<ClassColumn> classes_;
    ClassPage page_;
    QString coclcd_;
    int coclcx_ = 1;
    QVector<GradeChoice> grades_;
    QVector<GradeLine> glines_;
};

} // namespace mb::culture
