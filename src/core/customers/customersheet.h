#pragma once

#include "core/report/report.h"
#include "core/store/records.h"

#include <QDateTime>
#include <QString>

#include <array>

// The printed customer card: one A4 portrait page with the title, 24 rows of a caption and a value,
// and a footer with the moment of printing. It shows the card's fields as they are on screen.
namespace CustomerSheet {

// The texts of the card's 29 text fields, indexed by TRecCliente::Field (Cliente .. Note).
constexpr int kCardTextFields = TRecCliente::Ricontatta;
using CardTexts = std::array<QString, kCardTextFields>;

constexpr int kRows = 24;

// The PDF file in the program folder, and its document title and subject.
QString pdfPath();
extern const QString kPdfTitle;

// The empty layout, holding its design texts.
PageLayout layoutTemplate();

// The caption and value of each row, values trimmed and joined as the card print shows them.
struct Row
{
    QString caption;
    QString value;
};
std::array<Row, kRows> rows(const CardTexts& card);

// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss".
QString footer(const QDateTime& moment);

// The layout filled from the card, printed at `moment`.
PageLayout build(const CardTexts& card, const QDateTime& moment);
Report report(const CardTexts& card, const QDateTime& moment);

} // namespace CustomerSheet
