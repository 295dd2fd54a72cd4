#pragma once

#include "core/report/pagesource.h"
#include "core/report/report.h"

#include <QString>
#include <QStringList>

class ListRows;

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

// The lines of a list's printout: the list's rows, with lines of the screen's own before them (a heading)
// and after them (totals).
struct PrintedLines
{
    QStringList before;
    const ListRows* rows = nullptr; // none: only the lines before and after
    QStringList after;

    qsizetype size() const;
    QString line(qsizetype index) const;
};

// The pages for a list: `title` in txtTitolo, `lines` in the band, today's date in the footer. Each page
// reads its own lines when it is built, so the rows must stay as they are while the pages are in use.
PageSource pages(const QString& title, const PrintedLines& lines);

// Every page at once, for lines already held as texts (short lists, tests).
Report build(const QString& title, const QStringList& lines);

// The number of pages `lineCount` lines print on, known before the lines are read.
int pageCount(qsizetype lineCount);

// The footer text for a day: "Stampa eseguita in data dd/mm/yyyy".
QString footerText(const QDate& day);

} // namespace SummaryReport
