#pragma once

#include "frame/Session.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

// How the profile screens fill their pick lists.
namespace mb::profile::ui {

// The rows of a pick list as a drop-down's lines.
inline void fillCombo(QComboBox* box, const PickList& rows)
{
    const QSignalBlocker quiet(box);
    box->clear();
    for (const PickRow& r : rows)
        box->addItem(r.text, r.key);
}

// The texts of a list's lines, its row chosen again within its new length.
inline void fillList(QListWidget* list, const PickList& rows, int row = 0)
{
    const QSignalBlocker quiet(list);
    list->clear();
    for (const PickRow& r : rows)
        list->addItem(r.text);
    if (list->count() > 0)
        list->setCurrentRow(std::clamp(row, 0, list->count() - 1));
}

} // namespace mb::profile::ui
