#include "commands/screens/SpreesPage.h"

#include "mainwindow/screens/MainWindow.h"

// Placeholder: replaced by the Sprees page.
namespace mb {

SpreesPage::SpreesPage(MainWindow& window, QWidget* parent) : QWidget(parent), window_(window) {}
void SpreesPage::fillspre() {}
void SpreesPage::muspreeadd() {}
int SpreesPage::selectedRow() const { return -1; }
void SpreesPage::selectRow(int) {}
void SpreesPage::clickSelected() {}

} // namespace mb
