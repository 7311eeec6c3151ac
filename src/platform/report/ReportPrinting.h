#pragma once

#include "platform/report/Report.h"

#include <memory>

class QPrinter;
class QProgressDialog;
class QWidget;

// The screens side of the report writer: printers, the print dialog, the
// preview window and the progress of long reports.
namespace mb {

class Prompter;

// Shows the progress the report model reports, in a window over `parent`
// with a Cancel button that stops the work. The window comes up only when
// the work lasts longer than `showAfterMs`.
class ReportProgressWindow {
public:
    ReportProgressWindow(QWidget* parent, const QString& title, int showAfterMs = 500);
    ~ReportProgressWindow();
    ReportProgressWindow(const ReportProgressWindow&) = delete;
    ReportProgressWindow& operator=(const ReportProgressWindow&) = delete;

    // The callback to hand to the model.
    ReportProgress progress();
    QProgressDialog* dialog() const { return dialog_.get(); }

private:
    std::unique_ptr<QProgressDialog> dialog_;
};

// Prints on a printer the caller has set up (or chosen through the prompter).
// A printer without a document name takes the report's file name, which is
// also the file the print dialog offers for printing to a file.
bool print(const Report& report, QPrinter& printer, const ReportProgress& progress = {});
// Labels are placed from the paper's edges: the printer prints the whole page.
bool print(const LabelSheet& sheet, QPrinter& printer);

// The print preview window, modal over `parent`; the user can print from it.
void preview(const Report& report, QWidget* parent);
void preview(const LabelSheet& sheet, QWidget* parent);

enum class Printed { Yes, Cancelled, Failed };
// The print dialog through the prompter, then the printing; progress is shown
// over `parent`.
Printed printWithDialog(const Report& report, Prompter& prompter, QWidget* parent = nullptr);
Printed printWithDialog(const LabelSheet& sheet, Prompter& prompter);

// Writes the report as a PDF file with its progress shown over `parent`.
bool printToPdf(const Report& report, const QString& file, QWidget* parent, QString* error = nullptr);

} // namespace mb
