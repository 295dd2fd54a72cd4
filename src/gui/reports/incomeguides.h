#pragma once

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

// Add each guide to the general guide.
void contributeStatistics();
void contributeSummary();

void showStatistics(QWidget* parent);
void showSummary(QWidget* parent);

} // namespace IncomeGuides
