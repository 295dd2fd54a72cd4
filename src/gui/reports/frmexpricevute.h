#pragma once

#include "gui/shared/spreadsheetexportscreen.h"

// The notes export: every note of the year open in the note editor in a grid, written on request to
// Riepilogo_Note_Tintoria.xls in the program folder as the worksheet "Riepilogo Note Tintoria".
class TfrmExpRicevute : public SpreadsheetExportScreen
{
    Q_OBJECT

public:
    explicit TfrmExpRicevute(const QString& archivePath, QWidget* parent = nullptr);
};
