/*
 * Enlarges forms and their controls for a display wider than the design size, and places forms on
 * the display or against a parent. The scaling functions resize the form, then pass its direct
 * child widgets through a Run, which scales geometry and fonts and goes one level further into tab
 * pages and groups. The placing functions scale first and read the form's size for the position
 * afterwards, because scaling changes it.
 */
#include "frame/screens/Scaling.h"

#include "frame/screens/ScreenStyle.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>

#include <cmath>

namespace mb {

namespace {

QList<QWidget*> direct(QWidget& parent)
{
    QList<QWidget*> out;
    for (QObject* o : parent.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Windows keep their own size although the form is their parent; lbImage is left out
        // together with its children.
        if (!w || w->isWindow() || w->objectName() == QStringLiteral("lbImage"))
            continue;
        out << w;
    }
    return out;
}

class Run {
public:
    Run(double wr, double hr, int add) : wr_(wr), hr_(hr), add_(add) {}

    // Place, size and font of one control (steps shared by both helpers).
    void common(QWidget& c, bool moves = true)
    {
        if (moves) {
            // At ratios 2 and 1.5, a control at (10, 20) sized 100 by 30 goes to (20, 30) and 200
            // by 45.
            const QRect g = c.geometry();
            c.setGeometry(int(std::lround(g.left() * wr_)), int(std::lround(g.top() * hr_)),
                          int(std::lround(g.width() * wr_)), int(std::lround(g.height() * hr_)));
        }
        if (auto* grid = qobject_cast<QTableView*>(&c)) {
            // The grid keeps its column widths through the font change.
            QVector<int> widths;
            for (int i = 0; grid->model() && i < grid->model()->columnCount(); ++i)
                widths << grid->columnWidth(i);
            QFont f = grid->font();
            // Table fonts are multiplied and rounded down, 9 at 1.5 giving 13; other fonts grow by
            // a fixed number of points.
            f.setPointSize(int(std::floor(pointSize(f) * wr_)));
            grid->setFont(f);
            for (int i = 0; i < widths.size(); ++i)
                grid->setColumnWidth(i, widths[i]);
        } else if (hasOwnFont(&c)) {
            QFont f = c.font();
            f.setPointSize(pointSize(f) + add_);
            c.setFont(f);
        }
    }

    void control(QWidget& c)
    {
        // Must run first: the branches below read the new size and the column widths it has put
        // back.
        common(c);
        if (auto* tabs = qobject_cast<QTabWidget*>(&c)) {
            QFont f = tabs->tabBar()->font();
            f.setPointSize(pointSize(f) + add_);
            tabs->tabBar()->setFont(f);
            for (int i = 0; i < tabs->count(); ++i)
                for (QWidget* pc : direct(*tabs->widget(i)))
                    common(*pc);
        } else if (auto* grid = qobject_cast<QTableView*>(&c)) {
            grid->verticalHeader()->setDefaultSectionSize(
                int(std::lround(grid->verticalHeader()->defaultSectionSize() * hr_)));
            grid->horizontalHeader()->setFixedHeight(
                int(std::lround(grid->horizontalHeader()->height() * hr_)));
            for (int i = 0; grid->model() && i < grid->model()->columnCount(); ++i)
                grid->setColumnWidth(i, int(std::lround(grid->columnWidth(i) * wr_)));
        } else if (auto* tree = qobject_cast<QTreeView*>(&c)) {
            // A list with columns: one column takes the new width, more are scaled.
            const int n = tree->model() ? tree->model()->columnCount() : 0;
            // A single column, or a tree without a model, takes this branch; width() is already
            // the scaled one.
            if (n < 2)
                tree->setColumnWidth(0, tree->width());
            else
                for (int i = 0; i < n; ++i)
                    tree->setColumnWidth(i, int(std::lround(tree->columnWidth(i) * wr_)));
        } else if (isButtonGroup(&c) || !hasOwnFont(&c)) {
            for (QWidget* inner : direct(c))
                common(*inner);
        }
    }

private:
    // pointSize() is -1 for a font set in pixels; 9 is used for it.
    static int pointSize(const QFont& f) { return f.pointSize() > 0 ? f.pointSize() : 9; }
    double wr_, hr_;
    int add_;
};

} // namespace

// The ratios apply to the current size, so calls multiply: 1.5 twice makes 2.25.
void scaleBy(QWidget& form, double widthRatio, double heightRatio, std::optional<int> addtofont)
{
    form.resize(int(std::lround(form.width() * widthRatio)), int(std::lround(form.height() * heightRatio)));
    Run run(widthRatio, heightRatio, addtofont.value_or(1));
    for (QWidget* c : direct(form))
        run.control(*c);
}

void scaleToDisplay(QWidget& form, int scrWidth, int scrHeight, std::optional<int> addtofont)
{
    // Both sizes are divisors below.
    if (form.width() <= 0 || form.height() <= 0)
        return;
    const double wr = double(scrWidth) / form.width();
    const double hr = double(scrHeight) / form.height();
    // The width alone decides. Once the form has the display's width, wr is 1 and a repeated call
    // does nothing.
    if (!(wr > 1))
        return;
    form.move(0, 0);
    form.resize(scrWidth, scrHeight);
    Run run(wr, hr, addtofont.value_or(1));
    for (QWidget* c : direct(form))
        run.control(*c);
}

bool scaleFromDesign(QWidget& form, int scrWidth, int scrHeight, std::optional<int> addtofont)
{
    const double wr = double(scrWidth) / kDesignWidth;
    const double hr = double(scrHeight) / kDesignHeight;
    // wr comes from the display and the design size, not from the form, so a repeated call
    // enlarges the form again. hr is not tested and may be below 1, which lowers the height.
    if (!(wr > 1))
        return false;
    scaleBy(form, wr, hr, addtofont);
    return true;
}

void setTOPandLEFT(const QWidget& parent, QWidget& child, int scrWidth, int scrHeight)
{
    // A form that was not scaled stays where it is. Otherwise it goes to the parent's lower right
    // corner: a parent at x 100, 800 wide, and a child 300 wide give x 595.
    if (scaleFromDesign(child, scrWidth, scrHeight))
        child.move(parent.x() + parent.width() - child.width() - 5,
                   parent.y() + parent.height() - child.height() - 5);
}

void setCentreofParent(const QWidget& parent, QWidget& child, int scrWidth, int scrHeight)
{
    // Compared before scaling, since the child may outgrow the parent through it.
    const bool smaller = child.width() < parent.width() && child.height() < parent.height();
    scaleFromDesign(child, scrWidth, scrHeight);
    if (smaller)
        child.move((parent.width() - child.width()) / 2, (parent.height() - child.height()) / 2);
    else
        child.move((scrWidth - child.width()) / 2, (scrHeight - child.height()) / 2);
}

void setCentre(QWidget& form, int scrWidth, int scrHeight)
{
    // The return value is not needed: the form is centred whether or not it was enlarged.
    scaleFromDesign(form, scrWidth, scrHeight);
    form.move((scrWidth - form.width()) / 2, (scrHeight - form.height()) / 2);
}

void setAbsTopandleft(QWidget& form, int scrWidth, int scrHeight)
{
    if (!scaleFromDesign(form, scrWidth, scrHeight))
        return;
    const int left = scrWidth - form.width() - 5;
    const int top = scrHeight - form.height() - 5;
    // Each axis is judged alone: a form 1000 wide on a display of 1920 goes to x 915, while one
    // too tall keeps its y.
    if (left >= 0)
        form.move(left, form.y());
    if (top >= 0)
        form.move(form.x(), top);
}

} // namespace mb
