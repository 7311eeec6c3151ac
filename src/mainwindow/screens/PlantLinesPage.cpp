#include "mainwindow/screens/PlantLinesPage.h"

#include "frame/Session.h"
#include "frame/screens/Screen.h"
#include "mainwindow/screens/PlantLinesView.h"
#include "platform/prompter/Prompter.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace mb {

PlantLinesPage::PlantLinesPage(WindowHost& host, mainwindow::ListKind kind) : host_(host), kind_(kind) {}

Session& PlantLinesPage::session() const
{
    return host_.hostScreen().session();
}

int PlantLinesPage::selectedRow() const
{
    return list_->selectedRow();
}

void PlantLinesPage::selectRow(int row)
{
    list_->selectRow(row);
}

std::optional<ListPick> PlantLinesPage::selectedLine() const
{
    return list_->selectedLine();
}

void PlantLinesPage::clickLine()
{
    Session& s = session();
    const int row = selectedRow();
    if (!clickable(row))
        return;
    const auto line = host_.beginLineClick(kind_, row);
    if (!line)
        return;
    if (followsSpecimensTick() && !s.puShowSpmns) {
        host_.armPlantToolbar();
    } else if (line->ref == 0) {
        putSpecimensUnder(row);
        host_.armPlantToolbar();
    } else if (line->ref == s.initno) {
        addSpecimen();
        return;
    } else {
        host_.armSpecimenToolbar(line->ref, specimensPlant());
    }
    clicked();
}

void PlantLinesPage::putSpecimensUnder(int row)
{
    list_->showSpecimens(row);
}

qint64 PlantLinesPage::specimensPlant() const
{
    return state().editrecno();
}

void PlantLinesPage::addSpecimen()
{
    if (session().VQreadonly) {
        host_.hostScreen().prompter().notice(QStringLiteral("Cannot add. This database is read only"),
                                             QStringLiteral("Information"), Icon::Question, 1000);
        return;
    }
    host_.addSpecimen();
}

bool PlantLinesPage::clickPlant(qint64 plantno)
{
    const int at = mainwindow::rowOfPlant(list_->lines(), plantno, session().initno);
    if (at < 0)
        return false;
    selectRow(at);
    clickLine();
    return true;
}

bool PlantLinesPage::clickNext(int row, bool forward, const std::function<bool(int)>& take)
{
    // A streamed list is read on as far as the next line.
    const mainwindow::LinesView lines = list_->lines();
    for (int i = forward ? row + 1 : row - 1; i >= 0 && lines.reaches(i); i += forward ? 1 : -1)
        if (take(i)) {
            selectRow(i);
            clickLine();
            return true;
        }
    return false;
}

void PlantLinesPage::makeTicks(QWidget* page)
{
    specimens_ = new QCheckBox(QStringLiteral("Show specimens on click"), page);
    specimens_->setObjectName(QStringLiteral("chkSpecimens"));
    filtered_ = new QCheckBox(QStringLiteral("Filtered"), page);
    filtered_->setObjectName(QStringLiteral("chkFiltered"));
    QObject::connect(specimens_, &QCheckBox::clicked, page,
                     [this](bool on) { state().setShowSpecimens(on); });
    QObject::connect(&state(), &mainwindow::WindowState::showSpecimensChanged, page,
                     [this](bool on) { setSpecimensTick(on); });
}

void PlantLinesPage::setSpecimensTick(bool on)
{
    const QSignalBlocker quiet(specimens_);
    specimens_->setChecked(on);
}

void PlantLinesPage::setFiltered(bool on)
{
    const QSignalBlocker quiet(filtered_);
    filtered_->setChecked(on);
    filtered_->setEnabled(on);
    filtered_->setVisible(on);
}

} // namespace mb
