#pragma once

#include "gui/shared/spreadsheetexportscreen.h"

class Picture;

// The price-list export: every item in a grid (price and notes can be corrected there), written on request to
// Listino_Prezzi.xls in the program folder as the worksheet "Listino Prezzi".
class TfrmExpServizi : public SpreadsheetExportScreen
{
    Q_OBJECT

public:
    explicit TfrmExpServizi(QWidget* parent = nullptr);

private:
    Picture* imgListino;
};
