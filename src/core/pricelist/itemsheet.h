#pragma once

#include "core/report/report.h"
#include "core/store/records.h"

#include <QDateTime>
#include <QString>

#include <array>

// The printed price-list item: one A4 portrait page with a title bar, fifteen rows of a label and a
// value, and a footer with the moment of printing. It shows the card's fields as they are on screen.
namespace ItemSheet {

// The texts of the card's 15 fields, indexed by TRecServizio::Field (Descrizione .. Ordine).
constexpr int kCardTextFields = TRecServizio::File01;
using CardTexts = std::array<QString, kCardTextFields>;

constexpr int kRows = kCardTextFields;

// The print job's name.
extern const QString kTitle;

// The label of a field's row: the card's caption, but "Importo in euro:", "Sottoscorta:" and "Costo in euro:".
QString label(TRecServizio::Field field);

// The empty layout: bars, row boxes, labels and the column line, with empty value objects named like the
// card's controls (txtDescrizione .. txtOrdine) and the footer txtCalce.
PageLayout layoutTemplate();

// The label and value of each row, values trimmed and worded as the print shows them.
struct Row
{
    QString objectName; // the value object, e.g. "txtGiacenza"
    QString label;
    QString value;
};
std::array<Row, kRows> rows(const CardTexts& card);

// The layout filled from the card, printed at `moment`.
PageLayout build(const CardTexts& card, const QDateTime& moment);
Report report(const CardTexts& card, const QDateTime& moment);

} // namespace ItemSheet
