#pragma once

#include <QString>

// One exported column: how the export screen's preview grid shows it and how the file heads it.
struct ExportColumn
{
    QString name; // the grid column's name, e.g. "colCliente"
    QString gridHeader;
    int gridWidth;
    QString fileHeader;
    int fileWidth;
    bool readOnly; // in the preview grid
};
