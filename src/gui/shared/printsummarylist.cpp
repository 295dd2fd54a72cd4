/*
 * Hands the pages that SummaryReport builds from the title and the lines to printReport, and
 * returns its result.
 */
#include "gui/shared/printsummarylist.h"

#include "gui/print/reportprinting.h"

bool PrintSummaryList(QWidget* parent, const QString& title, const SummaryReport::PrintedLines& lines,
                      const std::function<void(const QString&)>& showProgress)
{
    return printReport(parent, SummaryReport::pages(title, lines), 1, showProgress);
}
