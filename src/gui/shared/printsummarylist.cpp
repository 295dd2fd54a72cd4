#include "gui/shared/printsummarylist.h"

#include "core/lists/summaryreport.h"
#include "gui/print/reportprinting.h"

bool PrintSummaryList(QWidget* parent, const QString& title, const QStringList& lines,
                      const std::function<void(const QString&)>& showProgress)
{
    return printReport(parent, SummaryReport::build(title, lines), 1, showProgress);
}
