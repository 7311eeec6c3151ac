#pragma once

#include "frame/screens/ScreenContract.h"
#include "mainwindow/screens/PlantLinesPage.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

namespace mb {

class Screen;

// The letter index that stands on the window outside the pages: the letter
// buttons "A" to "Z", "All", the four step buttons and the "Total Plants"
// count. It lists on the Plants page whatever page is showing.
class LetterIndex : public QWidget {
    Q_OBJECT
public:
    explicit LetterIndex(QWidget* parent = nullptr);
    // The button of a listing code ("A" to "Z", "*ALL"); null for any other.
    QPushButton* buttonOf(const QString& nowshowing) const;
    QLineEdit* totalBox() const { return total_; }

private:
    QLineEdit* total_ = nullptr;
};

// The Plants page (PgP): the plants of one listing (a letter, every plant or
// one genus) in mypltsx over myPLTS, the clicked plant's specimens under its
// line, genus stepping and the season year of the Gardens page.
class PlantsPage : public QWidget, public PlantLinesPage {
    Q_OBJECT
public:
    PlantsPage(WindowHost& host, QWidget* parent = nullptr);
    ~PlantsPage() override;

    // The letter index; the window places it (it belongs to the window).
    LetterIndex* letterIndex() const { return index_; }

    // ---- Listings (Part of the letter index).
    // Fills the list for the listing shown (fillmyplts): first line chosen, no click.
    void fillPlantsList();
    // Lists `nowshowing` with its letter button marked (the mark moves from
    // the listing shown): fillPlantsList, first line chosen, no click.
    void listPlants(const QString& nowshowing);
    // A list the Search page put in the state: line 1 chosen (and clicked
    // with `click`), "Plants listed" counted; with `unmark` no letter stays marked.
    void showFound(bool click, bool unmark);
    // A letter button, the All button, ">" "<" ">>" "<<".
    void letterClicked(const QString& letter);
    void allClicked();
    void stepLetter(bool forward);
    // The next or previous letter listed when the plant steps run off the
    // list (getnextalpha, getprevalpha).
    void getnextalpha();
    void getprevalpha();
    // Lists the last Plants listing again (clickLastShowing).
    void clickLastShowing();
    // Marks the button of the listing shown (setalpha), or unmarks every
    // letter button (alphasoff).
    void setalpha(bool bold, int pointSize, int blue);
    void alphasoff();
    // Counts the database's plants into "Total Plants" (calctotplts), at
    // once; the window's start leaves it until the window has painted.
    void countLivePlants();
    // Counts the list's plant lines into "Plants listed" (doptscount, PTScount).
    void doptscount();

    // ---- The list.
    void rightClickLine();
    // Builds the specimen lines of the plant line at `row` again and puts
    // them under it in place of the ones shown (a specimen was edited, added
    // or deleted); the other lines stay, nothing is selected or clicked.
    void reshowSpecimens(int row);
    // NextPlant / PrevPlant while this page is active.
    void stepPlant(bool forward);

    // ---- Genus stepping (gendata in genus-name order).
    void stepGenus(bool next);

    // ---- Season years: NextYear / PrevYear of this page, and what the
    // Gardens page shows here.
    void stepYear(bool newer);
    void setYearText(const QString& text);
    void setYearButtons(bool nextEnabled, bool prevEnabled);

protected:
    // The list keeps the keyboard after a click.
    void clicked() override;

private:
    void build();
    void wire();
    // Hands `command` to the command set; without one, its screen C opens here.
    template <ScreenContract C>
    void runCommand(const QString& command, const typename C::Args& args = {});

    Screen& screen_;
    LetterIndex* index_ = nullptr;
    QLineEdit* count_ = nullptr;
    QLineEdit* yearText_ = nullptr;
    QPushButton* nextYear_ = nullptr;
    QPushButton* prevYear_ = nullptr;
};

} // namespace mb
