#pragma once

#include <QWidget>

class QLineEdit;

namespace mb::specimenwindow {

class SpecimenWindowHost;

// "Search": the genus, species, cultivar and common-name boxes. Two letters
// list the matches in the window's match list under (or over) the box; a
// pick lists the genus, the species or the one plant in the genus plant view.
class SearchBoxes : public QWidget {
    Q_OBJECT
public:
    SearchBoxes(SpecimenWindowHost& host, QWidget* parent);

    QLineEdit* genusBox() const { return genus_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QLineEdit* addBox(const char* name, const char* mode);
    void lookup(QLineEdit* box);
    void pick(const QString& mode, int row);
    QLineEdit* boxOf(const QString& mode) const;

    SpecimenWindowHost& host_;
    QLineEdit* genus_ = nullptr;
    QLineEdit* species_ = nullptr;
    QLineEdit* cultivar_ = nullptr;
    QLineEdit* common_ = nullptr;
};

} // namespace mb::specimenwindow
