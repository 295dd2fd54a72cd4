#pragma once

#include "gui/shared/spreadsheetexportscreen.h"

class Picture;
class QLabel;

// The customers export: the whole customer archive in a grid, written on request to Clienti.xls in the
// program folder as the worksheet "Riepilogo Clienti".
class TfrmExpClienti : public SpreadsheetExportScreen
{
    Q_OBJECT

public:
    explicit TfrmExpClienti(QWidget* parent = nullptr);

private:
    QLabel* icoHand;
    Picture* imgLogo;
};
