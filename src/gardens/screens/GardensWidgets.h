#pragma once

#include "frame/Session.h"
#include "platform/links/Links.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class QComboBox;
class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace mb {
class Prompter;
class Screen;
struct ProgramServices;
} // namespace mb

// Small pieces the garden, supplier and browser screens share.
namespace mb::gardens {

// A read-only one-line box named for its control.
QLineEdit* readOnlyBox(QWidget* parent, const QString& name, const QString& text = {});
// A label named for its control.
QLabel* namedLabel(QWidget* parent, const QString& name, const QString& text);
// A list and a drop-down list named for their controls.
QListWidget* lineList(QWidget* parent, const QString& name);
QComboBox* dropDown(QWidget* parent, const QString& name, int visibleLines);

// Fills a list with `texts` and selects `row` (from 1; 0 none; beyond the
// end the last line).
void fillLines(QListWidget* list, const QStringList& texts, int row);
void fillDropDown(QComboBox* box, const PickList& rows, int row);
// The line chosen, from 1; 0 when none is.
int chosenRow(const QListWidget* list);
int chosenRow(const QComboBox* box);

// A row of buttons: `left` at the left, `right` at the right.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right);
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

// The Tutorial button: the tutorial step without shade; afterwards the screen
// closes on the program's quit chain, and on the chain back home too when
// `onGoscreen1` (else that chain ends here).
void runTutorial(Screen& screen, bool onGoscreen1);

} // namespace mb::gardens
