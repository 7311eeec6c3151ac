#pragma once

#include "mainwindow/screens/MatchList.h"

#include <QString>
#include <QWidget>

class QButtonGroup;
class QLineEdit;

namespace mb {

class MainWindow;
class Session;

namespace db {
class Database;
}

// Modes of the match list (ctrlInUse) that the Search page fills.
inline constexpr char kMatchSearchGenus[] = "G";     // Abrname: rows of gendata
inline constexpr char kMatchSearchSpecies[] = "S";   // TS: rows of specdata
inline constexpr char kMatchSearchCultivar[] = "C";  // TC: rows of plants
inline constexpr char kMatchSearchCommon[] = "M";    // COMN: rows of plants
inline constexpr char kMatchSearchPlantno[] = "U";   // PlantNum: rows of plants
inline constexpr char kMatchSearchAccession[] = "A"; // Accession: rows of plants, by specimen

// The Search page's look-ups; `key` is the box's text trimmed and upper-cased
// (matchKey). Each reads one stretch of an upper-case name index from the
// first key at or after `key` while the key begins with it; none scans a table.

// Genera whose name begins with `key`, each name once, in index order.
MatchRows lookupGenera(const db::Database& db, const QString& key);
// Plants whose common name begins with `key`: "name (in genus)", or the name
// alone for a plant without genus; a text listed once; sorted on name, blank, genus.
MatchRows lookupCommonNames(const db::Database& db, const QString& key);
// Specimens whose accession number begins with `key`: the accession number
// and its plant's name with colour; the record number is the plant's. Sorted
// on the accession number.
MatchRows lookupAccessions(const Session& s, const QString& key);
// The plants numbered exactly `plantno`: the number right-aligned in seven
// places, a blank, the name with colour.
MatchRows lookupPlantNumber(const Session& s, qint64 plantno);

// The Search page (PgS): type-ahead boxes that offer the matching genera,
// species, cultivars and trade names, common names, plant numbers and
// accession numbers in the window's match list, whose pick fills the Plants
// list; and "Search Within", a text looked for inside the names of every
// plant or of the genus last listed.
class SearchPage : public QWidget {
    Q_OBJECT
public:
    SearchPage(MainWindow& window, QWidget* parent = nullptr);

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

    MainWindow& window_;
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
