/*
 * Lists the groups of culture requirements and lets the user mark them hidden or shown. HIDE and
 * SHOW act on the selected rows, a double click flips one row, and each change goes to the
 * database at once, after which the list is read again. The two Use buttons change no marks; they
 * only hand a choice back to the caller and close the screen. Rows of the list and entries of
 * groups_ share the same index, which fill() keeps true.
 */
#include "culture/screens/HideGroupsScreen.h"

#include "culture/screens/CulturePage.h"
#include "frame/ReadOnly.h"
#include "frame/Session.h"
#include "frame/screens/Controls.h"
#include "frame/screens/HelpDrop.h"
#include "frame/screens/ScreenFoot.h"
#include "platform/prompter/Prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace mb::culture {

HideGroupsScreen::HideGroupsScreen(ScreenContext& context, QWidget* parent) : Screen(context, kName, parent)
{
    setWindowTitle(QStringLiteral("ZK100S29 - Hide Cultural Requirements/Properties"));
    setWindowFlags(kCloseBoxOnly);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("CNDindx"));
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QPushButton* hide = pushButton(this, QStringLiteral("HIDEcnds"), QStringLiteral("HIDE"));
    QPushButton* show = pushButton(this, QStringLiteral("ShowAGAIN"), QStringLiteral("SHOW"));
    QPushButton* useHideButton = pushButton(this, QStringLiteral("UseHIDE"), QStringLiteral("Use Hide"));
    QPushButton* useAllButton = pushButton(this, QStringLiteral("UseALL"), QStringLiteral("Use ALL"));
    QPushButton* tutorial = tutorialButton(*this, AfterTutorial::ClosesOnQuit);
    QPushButton* help = helpButton(this, QStringLiteral("Command3"), QStringLiteral("Help"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Cultural Requirements/Properties"), this), 1);
    top->addWidget(flag());
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {hide, show, useHideButton, useAllButton, tutorial, help})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("Click on a line to select (You may multiselect)"), this));
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);

    connect(hide, &QPushButton::clicked, this, [this] { mark(true); });
    connect(show, &QPushButton::clicked, this, [this] { mark(false); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const int row = list_->row(item);
        // The row is checked first, so the read-only refusal comes up only for a row that has a
        // group.
        if (row < 0 || row >= groups_.size() || refuseReadOnly(session(), prompter()))
            return;
        // Flips the stored mark, whichever way it stood, unlike the buttons, which set one fixed
        // state.
        toggleGroupHidden(session().data(), groups_[row].recno);
        fill();
    });
    // The result is set before accept() closes the screen. Closing in another way skips this, so
    // the caller finds usehide empty, which differs from false.
    auto handBack = [this](bool usehide) {
        HideGroupsContract::Result r;
        r.usehide = usehide;
        setResults(r);
        accept();
    };
    connect(useHideButton, &QPushButton::clicked, this, [handBack] { handBack(true); });
    connect(useAllButton, &QPushButton::clicked, this, [handBack] { handBack(false); });

    fill();
    resize(460, 420);
    finishInit();
    // The help button drags, but no control here answers a drop.
    helpDrop_ = new HelpDrop(*this, help, {});
}

// Child widgets are deleted by the base class after this body has run, so the help button still
// exists here.
HideGroupsScreen::~HideGroupsScreen()
{
    // The help drop watches the help button: it goes before the button does.
    delete helpDrop_;
}

ScreenFactory HideGroupsScreen::factory()
{
    return [](ScreenContext& context, const QVariantMap&, QWidget* parent) -> std::unique_ptr<Screen> {
        return std::make_unique<HideGroupsScreen>(context, parent);
    };
}

// Reloads groups_ and the list together, in the same order. Clearing the list deletes its items
// and drops the selection, so item pointers and row numbers taken earlier must not be used
// afterwards.
void HideGroupsScreen::fill()
{
    groups_ = groupLines(session().data());
    list_->clear();
    for (const GroupLine& g : groups_)
        list_->addItem(g.text);
}

void HideGroupsScreen::mark(bool hidden)
{
    // Record numbers are collected before anything is written; with rows 0 and 2 selected, the
    // records of groups_[0] and groups_[2] are passed on in one call.
    QVector<qint64> recnos;
    for (int row = 0; row < list_->count(); ++row)
        if (list_->item(row)->isSelected() && row < groups_.size())
            recnos.append(groups_[row].recno);
    // With nothing selected the method ends quietly, before the read-only check is made.
    if (recnos.isEmpty() || refuseReadOnly(session(), prompter()))
        return;
    setGroupsHidden(session().data(), recnos, hidden);
    fill();
}

} // namespace mb::culture
