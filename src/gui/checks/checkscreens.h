#pragma once

#include "gui/checks/checkdialog.h"

// The four identifier check screens opened from the customer card, each with its static
// `open(parent, text)` (see CheckScreen).

class TfrmCodFisc : public CheckScreen<TfrmCodFisc>
{
    Q_OBJECT
public:
    explicit TfrmCodFisc(QWidget* parent = nullptr);

    // The customer card's fiscal code field: digits only (a company's VAT number) open the VAT number
    // check, anything else (also an empty field) the fiscal code check.
    static void openForFiscalCodeField(QWidget* parent, const QString& text);
};

class TfrmPartitaIva : public CheckScreen<TfrmPartitaIva>
{
    Q_OBJECT
public:
    explicit TfrmPartitaIva(QWidget* parent = nullptr);
};

class TfrmCarta : public CheckScreen<TfrmCarta>
{
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* parent = nullptr);
};

class TfrmIban : public CheckScreen<TfrmIban>
{
    Q_OBJECT
public:
    explicit TfrmIban(QWidget* parent = nullptr);
};
