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
// in their results.
namespace mb::commands {

// setpointer: makes the selected line's plant current (the session's plant
// fields); false when no plant line is selected (told to the user).
bool setpointer(MainWindow& window);
// getplantno: the plant number of the selected line of `page`; 0 when none
// (told to the user).
qint64 getplantno(MainWindow& window, MainWindow::Page page);

// Searches the web for photos of the selected plant (mugoogle, ZK100S33).
void mugoogle(MainWindow& window);
// Looks the selected plant up at the horticultural society's finder (murhs, ZK100S61).
void murhs(MainWindow& window);
// Lists who grows the selected plant (muwhohas) or who sells it (muwhosells), ZK100S58.
void muwhohas(MainWindow& window);
void muwhosells(MainWindow& window);
// Prints a label of the selected plant on a Brother (mubrother) or Dymo (mudymo) printer.
void mubrother(MainWindow& window);
void mudymo(MainWindow& window);
// Prints sheets of labels of the Plants list's plants (muprintlabels, ZK100S51).
void muprintlabels(MainWindow& window);
// Prints the selected plant's knowledge report (ZK100S18) or profile (muprint).
void muprint(MainWindow& window, const QString& screen);
// The tasks and events report of the plants listed (mutasksevents, ZK629S02).
void mutasksevents(MainWindow& window);
// Places the selected plant in its genus' divisions (mudivs, ZK604S03).
void mudivs(MainWindow& window);
// Everything known of the selected plant's name (mualldata, ZK604S23).
void mualldata(MainWindow& window);
// The culture set (grades, care, sizes) of the toolbar's plant (muglobal, ZK100S30).
void muglobal(MainWindow& window);
// The suppliers' catalogues, then the buy list of the supplier worked on (musuppcats, ZK604S20).
void musuppcats(MainWindow& window);

// The Click of ADDaPlant: adds a plant by the user's adding preference and goes to it.
void muaddplant(MainWindow& window);
// Adds a plant by `method` (puAddPref for this one add: 1 every field keyed,
// 2 from the master, else one line) and goes to it.
void muaddplant(MainWindow& window, int method);
// Duplicates the selected plant as the start of a new one.
void muduplicate(MainWindow& window);

} // namespace mb::commands
