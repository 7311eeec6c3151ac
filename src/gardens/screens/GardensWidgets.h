#pragma once

#include "frame/Session.h"
#include "platform/links/Links.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QVBoxLayout;
class QListWidget;
class QPushButton;
class QWidget;

namespace mb {
class Prompter;
struct ProgramServices;
} // namespace mb

// Small pieces the garden, supplier and browser screens share.
namespace mb::gardens {

// Fills a list with `texts` and selects `row` (from 1; 0 none; beyond the
// end the last line).
void fillLines(QListWidget* list, const QStringList& texts, int row);
void fillDropDown(QComboBox* box, const PickList& rows, int row);
// The line chosen, from 1; 0 when none is.
int chosenRow(const QListWidget* list);
int chosenRow(const QComboBox* box);

// The "Nudge" column beside a list: its up and down buttons centred.
QVBoxLayout* nudgeColumn(QWidget* parent, QPushButton* up, QPushButton* down);

// A view button highlighted (bold, larger, blue) or plain.
void highlight(QPushButton* button, bool on);

// The caption of the garden screens: the titled one when defacnfg is on.
QString gardenCaption(const Session& s, const QString& titled, const QString& bare);

// Hands a stored address to the desktop through the links layer (only web
// pages and mail addresses open): an empty one shows `whenEmpty` (question
// icon, "Information"), a refused one why.
void openStoredAddress(const ProgramServices& services, Prompter& prompter, const QString& address,
                       const QString& whenEmpty);

} // namespace mb::gardens
