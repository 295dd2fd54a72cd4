#pragma once

#include "core/report/report.h"

#include <QString>

#include <functional>

// The pages of a print, each built when it is asked for. A Report holds all its pages; a long list's
// printout makes each page from the lines that fall on it, so the printer, the PDF writer and the preview
// hold one page at a time however many pages the list fills.
class PageSource
{
public:
    // Builds page `index` (0-based).
    using PageMaker = std::function<PageLayout(int index)>;

    PageSource() = default;
    // The pages of a built report (a report prints as it is).
    PageSource(const Report& report);
    // `pageCount` pages on the paper of `paper` (size, orientation and margins; its objects are not looked
    // at), page `index` made by `make` when asked for.
    PageSource(const QString& title, int pageCount, const PageLayout& paper, PageMaker make);

    QString title() const { return m_title; } // the print job's and the PDF's name
    int pageCount() const { return m_pageCount; }
    bool isEmpty() const { return m_pageCount == 0; }
    // Page `index`, built now.
    PageLayout page(int index) const;
    // The paper of page `index` (size, orientation, margins), known without building the page.
    PageLayout paper(int index) const;

private:
    QString m_title;
    int m_pageCount = 0;
    PageMaker m_make;
    PageMaker m_paper; // gives the paper of a page, without its objects where it can
};

// Reads line `index` of a growing band.
using BandLineReader = std::function<QString(qsizetype index)>;

// The pages Report::withGrowingBand gives for `lineCount` lines (the band's own lines are not looked at),
// each made when asked for from the lines that fall on it, read through `line`.
PageSource growingBandPages(const PageLayout& pageTemplate, const GrowingTextBand& band, qsizetype lineCount,
                            const BandLineReader& line, const QString& title = {});
