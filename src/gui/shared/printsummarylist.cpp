#include "gui/shared/printsummarylist.h"

#include "gui/platform/reportprinting.h"
#include "lists/summaryreport.h"

bool PrintSummaryList(QWidget* parent, const QString& title, const QStringList& lines)
{
    return printReport(parent, SummaryReport::build(title, lines));
}
