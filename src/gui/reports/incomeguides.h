#pragma once

#include "gui/shared/guide.h"

#include <QString>
#include <QStringList>

class QWidget;

// The guides of the income statistics and of the income summary, shown by their screens and included in
// the general guide.
namespace IncomeGuides {

QString statisticsTitle();
QStringList statisticsParagraphs();
QString summaryTitle();
QStringList summaryParagraphs();

// Each guide as a section of the general guide.
GuideSection statisticsSection();
GuideSection summarySection();

void showStatistics(QWidget* parent);
void showSummary(QWidget* parent);

} // namespace IncomeGuides
