#pragma once

#include "mainwindow/screens/MainWindow.h"

#include <QString>

// The plant commands of the main window: each takes its plant from the
// active page's selected line (or the toolbar channel), opens its screen and
// waits, then brings the window back.
namespace mb::commands {

// Positions on the selected line's plant (the session's plant fields); false
// when no plant line is selected (told to the user).
bool setpointer(MainWindow& window);
// The plant number of the selected line of `page` (gotPlantno); 0 when none.
qint64 getplantno(MainWindow& window, MainWindow::Page page);

void mugoogle(MainWindow& window);
void murhs(MainWindow& window);
void muwhohas(MainWindow& window);
void muwhosells(MainWindow& window);
void mubrother(MainWindow& window);
void mudymo(MainWindow& window);
void muprintlabels(MainWindow& window);
void muprint(MainWindow& window, const QString& screen);
void mutasksevents(MainWindow& window);
void mudivs(MainWindow& window);
void mualldata(MainWindow& window);
void muglobal(MainWindow& window);
void musuppcats(MainWindow& window);

// The Click of ADDaPlant: adds a plant by the user's adding preference and goes to it.
void muaddplant(MainWindow& window);
// Duplicates the selected plant as the start of a new one.
void muduplicate(MainWindow& window);

} // namespace mb::commands
