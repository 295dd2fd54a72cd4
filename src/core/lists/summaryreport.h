#pragma once

#include "core/report/report.h"

#include <QString>
#include <QStringList>

// The printout of a summary list, the layout "Riepilogo dati": landscape A4 pages headed by the title band,
// the list's lines in a fixed-width font (one printed line each) in a band that grows with them and
// runs over as many pages as it needs, after them the line with the date of printing, and at the foot of
// every page its number ("Pagina 3 di 1786").
namespace SummaryReport {

extern const QString kLayoutName; // "Riepilogo dati"

// One printed line of 8 pt Courier New, and the room left below the last one, in report units
// (pixels at 96 per inch).
constexpr double kLineUnits = 12.822;
constexpr double kBandPaddingUnits = 10;

// The template: txtTitolo (default "Riepilogo"), the band txtRiepilogo (empty), txtPagina and
// txtNumeroPagina.
PageLayout layoutTemplate();

// The band of the lines on a page made from the template, without lines.
GrowingTextBand band(const PageLayout& page);

// The pages for a list: `title` in txtTitolo, `lines` in the band, today's date in the footer.
Report build(const QString& title, const QStringList& lines);

// The number of pages `lineCount` lines print on, known before the lines are read.
int pageCount(qsizetype lineCount);

// The footer text for a day: "Stampa eseguita in data dd/mm/yyyy".
QString footerText(const QDate& day);

} // namespace SummaryReport
