#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class QPagedPaintDevice;
class QPrinter;
class QTextDocument;
class QWidget;

namespace mb {

// Rows printed through a named layout. The layouts themselves are not ours:
// every name gets the same plain one (title, column headings repeated on
// each page, the rows, the layout name and page numbers at the foot).
struct Report {
    QString layout;
    QString title;
    QStringList columns;
    QVector<QStringList> rows;
};

// The report as a document: the title, then a table with its headings row.
std::unique_ptr<QTextDocument> reportDocument(const Report& report);

// Paints the report on a printer or PDF writer; gives the number of pages,
// 0 when the device could not be opened.
int render(const Report& report, QPagedPaintDevice& device);

// Writes the report as a PDF file; false (with a reason) when it cannot.
bool printToPdf(const Report& report, const QString& file, QString* error = nullptr);
// Prints on a printer the caller has set up (or chosen through the prompter).
bool print(const Report& report, QPrinter& printer);
// The print preview window, modal over `parent`; the user can print from it.
void preview(const Report& report, QWidget* parent);

} // namespace mb
