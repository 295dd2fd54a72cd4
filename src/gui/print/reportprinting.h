#pragma once

#include "core/report/pagesource.h"

#include <QString>

#include <functional>

class QWidget;

// Printing and PDF export of reports (report/report.h). Failures never stop the program: they show an error
// message and return false.

// Shown when the printer cannot take the document.
extern const QString kPrintFailureMessage;
// Shown when the user stops a long print with Escape.
extern const QString kPrintStoppedMessage;
// Shown when the PDF file cannot be written.
extern const QString kPdfFailureMessage;

// Runs the printer dialog (Dialogs::print, default printer, `copies` preset) and prints every page on the
// report's own paper and orientation, once per copy asked for, each page built just before it is painted. False when
// the user cancels (no message) or the printing fails (error message). A long print shows the busy cursor and its
// progress through `showProgress` (when given) and stops at Escape: the job is then cancelled, so nothing is printed
// and no PDF file is left behind.
bool printReport(QWidget* parent, const PageSource& pages, int copies = 1,
                 const std::function<void(const QString&)>& showProgress = {});

// Writes the report to `path` as a PDF with that title and subject, replacing any file of that name.
// False, after an error message, when the file cannot be written.
bool exportReportPdf(const PageSource& pages, const QString& path, const QString& title, const QString& subject);
