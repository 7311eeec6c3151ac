#pragma once

#include "mainwindow/SearchLookups.h"
#include "mainwindow/screens/MatchList.h"

#include <QString>
#include <QWidget>

class QButtonGroup;
class QLineEdit;

namespace mb {

class Screen;
class Session;
class WindowHost;

using mainwindow::kMatchSearchAccession;
using mainwindow::kMatchSearchCommon;
using mainwindow::kMatchSearchCultivar;
using mainwindow::kMatchSearchGenus;
using mainwindow::kMatchSearchPlantno;
using mainwindow::kMatchSearchSpecies;

// The Search page (PgS): type-ahead boxes that offer the matching genera,
// species, cultivars and trade names, common names, plant numbers and
// accession numbers in the window's match list, whose pick fills the Plants
// list; and "Search Within", a text looked for inside the names of every
// plant or of the genus last listed.
class SearchPage : public QWidget {
    Q_OBJECT
public:
    SearchPage(WindowHost& host, QWidget* parent = nullptr);

    // The look-up of a box, as a change of its text runs it.
    void lookup(QLineEdit* box);
    // "Go": the search within on the Plants page.
    void searchWithin();
    // The match list's pick of row `row` (0-based) in one of this page's modes.
    void pick(const QString& mode, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLineEdit* addBox(const char* name, const QString& label, const char* mode);
    QString modeOf(const QLineEdit* box) const;
    MatchList& matchList() const;
    void pickGenus(qint64 recno);
    void pickSpecies(qint64 recno);
    void pickPlant(qint64 recno, const QString& nowshowing);
    void showPlantsPage();
    void warnAboutFilters();

    WindowHost& host_;
    Screen& screen_;
    QLineEdit* genus_ = nullptr;
    QLineEdit* species_ = nullptr;
    QLineEdit* cultivar_ = nullptr;
    QLineEdit* common_ = nullptr;
    QLineEdit* plantno_ = nullptr;
    QLineEdit* accession_ = nullptr;
    QLineEdit* within_ = nullptr;
    QButtonGroup* scope_ = nullptr;
};

} // namespace mb
