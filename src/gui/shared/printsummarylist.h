#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Prints a summary list on the layout "Riepilogo dati": the title, the lines in the list's order,
// over as many landscape pages as they need, after the printer dialog. Prints even an empty list
// (title and footer only). False when the user cancels the dialog or the printing fails.
bool PrintSummaryList(QWidget* parent, const QString& title, const QStringList& lines);
