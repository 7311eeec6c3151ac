/*
 * Converts between the rows counted from 1 that the screens keep and Qt's indexes counted from 0,
 * and holds the highlighting, caption choice and address opening they share. Filling a list or
 * drop-down emits no signals from it, so the caller must run its own follow-up afterwards.
 */
#include "gardens/screens/GardensWidgets.h"

#include "frame/screens/ProgramServices.h"
#include "platform/prompter/Prompter.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace mb::gardens {

QVBoxLayout* nudgeColumn(QWidget* parent, QPushButton* up, QPushButton* down)
{
    auto* column = new QVBoxLayout;
    column->addStretch(1);
    column->addWidget(new QLabel(QStringLiteral("Nudge"), parent));
    column->addWidget(up);
    column->addWidget(down);
    column->addStretch(1);
    return column;
}

void fillLines(QListWidget* list, const QStringList& texts, int row)
{
    // Without the blocker, clear() and setCurrentRow() would report row changes while the list is
    // half filled.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(texts);
    if (row <= 0 || texts.isEmpty())
        list->setCurrentRow(-1);
    else
        list->setCurrentRow(std::min(row, int(texts.size())) - 1);
}

void fillDropDown(QComboBox* box, const PickList& rows, int row)
{
    const QSignalBlocker quiet(box);
    box->clear();
    for (const PickRow& r : rows)
        box->addItem(r.text);
    // Unlike fillLines, a row past the end selects nothing: with 3 rows, row 3 gives index 2 and
    // row 4 gives -1.
    box->setCurrentIndex(row >= 1 && row <= rows.size() ? row - 1 : -1);
}

int chosenRow(const QListWidget* list)
{
    // Qt reports -1 when nothing is current, which makes 0 here.
    return list->currentRow() + 1;
}

int chosenRow(const QComboBox* box)
{
    return box->currentIndex() + 1;
}

void highlight(QPushButton* button, bool on)
{
    QFont f = button->font();
    f.setBold(on);
    f.setPointSize(on ? 10 : 8);
    button->setFont(f);
    button->setStyleSheet(on ? QStringLiteral("color: rgb(0, 0, 255)") : QString());
}

QString gardenCaption(const Session& s, const QString& titled, const QString& bare)
{
    return s.configValue(QStringLiteral("defacnfg")).toBool() ? titled : bare;
}

void openStoredAddress(const ProgramServices& services, Prompter& prompter, const QString& address,
                       const QString& whenEmpty)
{
    const QString a = address.trimmed();
    if (a.isEmpty()) {
        prompter.message(whenEmpty, QStringLiteral("Information"), Icon::Question);
        return;
    }
    DesktopLinkOpener desktop;
    // `desktop` must outlive the openLink call, since `links` may refer to it.
    LinkOpener& links = services.links ? *services.links : static_cast<LinkOpener&>(desktop);
    const LinkResult r = openLink(links, a);
    if (!r.opened && !r.error.isEmpty())
        prompter.message(r.error, QStringLiteral("Warning"), Icon::Exclamation);
}

} // namespace mb::gardens
