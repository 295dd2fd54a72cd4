#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Prints a summary list on the layout "Riepilogo dati": the title, the lines in the list's order,
// over as many landscape pages as they need, after the printer dialog. Prints even an empty list
// (title and footer only). False when the user cancels the dialog, stops a long print with Escape (nothing
// is then printed) or the printing fails. A long print shows its progress through `showProgress`.
bool PrintSummaryList(QWidget* parent, const QString& title, const QStringList& lines,
                      const std::function<void(const QString&)>& showProgress = {});
