#pragma once

#include "mainwindow/ListLines.h"

#include <QWidget>

namespace mb {

class MainWindow;

// The Sprees page (PGSpre) of the main window: buying trips at venues and
// the specimens bought on them.
class SpreesPage : public QWidget {
    Q_OBJECT
public:
    SpreesPage(MainWindow& window, QWidget* parent = nullptr);

    // Builds the plant list of the chosen spree with its costs, total and
    // item count; selects and clicks its first line.
    void fillspre();
    // Shows the page with the channel's specimen (wfSMNrecno) in the pending box.
    void muspreeadd();

    // SPRE, the plant list of the chosen spree.
    const mainwindow::ListLines& lines() const { return spre_; }
    // The selected row of SPREx, -1 when none; selecting does not click.
    int selectedRow() const;
    void selectRow(int row);
    // The SPREx click of the selected line.
    void clickSelected();

private:
    MainWindow& window_;
    mainwindow::ListLines spre_;
};

} // namespace mb
