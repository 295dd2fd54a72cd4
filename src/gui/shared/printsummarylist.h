#pragma once

#include "core/lists/summaryreport.h"

#include <QString>

#include <functional>

class QWidget;

// Prints a summary list on the layout "Riepilogo dati": the title, the lines in the list's order,
// over as many landscape pages as they need, after the printer dialog. Each page is built from its own
// lines just before it is painted, so a list of a million lines never has its whole text in memory; the
// rows must not change until the print returns. Prints even an empty list (title and footer only). False
// when the user cancels the dialog, stops a long print with Escape (nothing is then printed) or the printing
// fails. A long print shows its progress through `showProgress`.
bool PrintSummaryList(QWidget* parent, const QString& title, const SummaryReport::PrintedLines& lines,
                      const std::function<void(const QString&)>& showProgress = {});
