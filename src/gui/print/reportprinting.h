#pragma once

#include <QString>

class QWidget;
class Report;

// Printing and PDF export of reports (report/report.h). Failures never stop the program: they show an error
// message and return false.

// Shown when the printer cannot take the document.
extern const QString kPrintFailureMessage;
// Shown when the PDF file cannot be written.
extern const QString kPdfFailureMessage;

// Runs the printer dialog (Dialogs::print, default printer, `copies` preset) and prints every page on the
// report's own paper and orientation, once per copy asked for. False when the user cancels (no message) or
// the printing fails (error message).
bool printReport(QWidget* parent, const Report& report, int copies = 1);

// Writes the report to `path` as a PDF with that title and subject, replacing any file of that name.
// False, after an error message, when the file cannot be written.
bool exportReportPdf(const Report& report, const QString& path, const QString& title, const QString& subject);
