#pragma once

#include "mainwindow/screens/MainWindow.h"

#include <QString>

// The plant commands of the main window: each takes its plant from the
// active page's selected line (or the toolbar channel), opens its screen and
// waits, then brings the window back.
//
// The screens get their parameters as named arguments: ZK100S33 "mode"
// ("MY"); ZK100S58 "page" ("G", "P", "S", "B"); ZK100S18 "caller"
// ("ZK604S01"); ZK604S23 "allowCOLOR", "allowPLTYP", "allowDIV", "allowPBR",
// "allowAGM", "allowSYMBOL"; ZK100S30 "screen" ("CG", "PC", "PD") and
// "caller" ("ZK641S01"); ZK604S20 "gnareacd" (a buy-list area, 0 none);
// ZK100S51 "plants" (the Plants list's plant lines, each a map of "text" and
// "plantno"); ZK629S02 "plants" (the plant numbers of the window's current
// list); ZK100S01 "genus" and "plantno"; ZK100S00 "mode" ("A"); ZK100S40
// "adding" and "PLANTduping"; ZK100S23 "adding", "grindx", "areaindx", "page".
// ZK604S20 hands back "suppno": the buy-list area (of gardener 3) of the
// supplier last worked on, 0 none. The adding screens hand back the new plant
// in the session's nPubVar1.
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
