#include "commands/screens/PlantCommands.h"

// Placeholder bodies: replaced by the plant commands.
namespace mb::commands {

bool setpointer(MainWindow&) { return false; }
qint64 getplantno(MainWindow&, MainWindow::Page) { return 0; }
void mugoogle(MainWindow&) {}
void murhs(MainWindow&) {}
void muwhohas(MainWindow&) {}
void muwhosells(MainWindow&) {}
void mubrother(MainWindow&) {}
void mudymo(MainWindow&) {}
void muprintlabels(MainWindow&) {}
void muprint(MainWindow&, const QString&) {}
void mutasksevents(MainWindow&) {}
void mudivs(MainWindow&) {}
void mualldata(MainWindow&) {}
void muglobal(MainWindow&) {}
void musuppcats(MainWindow&) {}
void muaddplant(MainWindow&) {}
void muduplicate(MainWindow&) {}

} // namespace mb::commands
