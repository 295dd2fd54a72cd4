// A growing text band over as many pages as its lines need: where each page's share of the lines falls, and
// each page built from its share alone.

#include "core/report/pagesource.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A page of the template with the objects of one placement only.
PageLayout pageWith(const PageLayout& pageTemplate, std::initializer_list<Placement> placements)
{
    PageLayout page = pageTemplate;
    page.objects().removeIf([&](const ReportObject& object) {
        return std::find(placements.begin(), placements.end(), object.placement) == placements.end();
    });
    return page;
}

// How many lines fit between top and bottom; at least one, so a band always moves on.
qsizetype linesBetween(double topMm, double bottomMm, double lineHeightMm)
{
    const double room = std::floor((bottomMm - topMm) / lineHeightMm + 1e-9);
    return std::max<qsizetype>(1, qsizetype(room));
}

double trailerHeight(const PageLayout& pageTemplate)
{
    double bottom = 0;
    bool any = false;
    for (const ReportObject& object : pageTemplate.objects()) {
        if (object.placement == Placement::AfterBand) {
            bottom = std::max(bottom, object.rectMm.bottom());
            any = true;
        }
    }
    return any ? bottom : -1;
}

// The template without a placeholder of the band's own name, which gives way to the band.
PageLayout withoutBandPlaceholder(const PageLayout& layout, const GrowingTextBand& band)
{
    PageLayout pageTemplate = layout;
    pageTemplate.objects().removeIf([&](const ReportObject& object) { return object.name == band.name; });
    return pageTemplate;
}

// Where the band's lines fall: the first page holds as many as fit under its top, every next page as many
// as fit under the next pages' top, the last one what remains; the objects printed after the band go under
// its end, or on a page of their own when they do not fit there.
class BandPlan
{
public:
    BandPlan(const PageLayout& pageTemplate, const GrowingTextBand& band, qsizetype lineCount)
        : m_band(band), m_lineCount(lineCount),
          m_firstCapacity(linesBetween(band.topMm, band.bottomMm, band.lineHeightMm)),
          m_nextCapacity(linesBetween(band.nextPagesTopMm, band.bottomMm, band.lineHeightMm))
    {
        Q_ASSERT(band.lineHeightMm > 0);
        const qsizetype beyondFirst = std::max<qsizetype>(0, lineCount - m_firstCapacity);
        m_bandPages = 1 + int((beyondFirst + m_nextCapacity - 1) / m_nextCapacity);
        const int last = m_bandPages - 1;
        m_endMm = topOf(last) + share(last) * band.lineHeightMm + band.bottomPaddingMm;
        const double trailer = trailerHeight(pageTemplate);
        const double lowest = std::min(band.bottomMm, pageTemplate.printableRectMm().height());
        m_trailerOnNewPage = trailer >= 0 && m_endMm + trailer > lowest + 1e-9;
    }

    int bandPages() const { return m_bandPages; }
    int pageCount() const { return m_bandPages + (m_trailerOnNewPage ? 1 : 0); }
    // The first of the lines on a page that carries the band, and how many it holds.
    qsizetype firstLine(int page) const { return page == 0 ? 0 : m_firstCapacity + (page - 1) * m_nextCapacity; }
    qsizetype share(int page) const
    {
        const qsizetype capacity = page == 0 ? m_firstCapacity : m_nextCapacity;
        return std::min(capacity, m_lineCount - firstLine(page));
    }
    double topOf(int page) const { return page == 0 ? m_band.topMm : m_band.nextPagesTopMm; }
    // Where the objects printed after the band go on the last page.
    double trailerTop() const { return m_trailerOnNewPage ? m_band.nextPagesTopMm : m_endMm; }

private:
    GrowingTextBand m_band;
    qsizetype m_lineCount;
    qsizetype m_firstCapacity;
    qsizetype m_nextCapacity;
    int m_bandPages = 1;
    double m_endMm = 0;
    bool m_trailerOnNewPage = false;
};

// Makes each page of a growing band from the lines that fall on it.
class GrowingBandPages
{
public:
    GrowingBandPages(const PageLayout& layout, const GrowingTextBand& band, qsizetype lineCount,
                     const BandLineReader& line)
        : m_band(band), m_pageTemplate(withoutBandPlaceholder(layout, band)), m_plan(m_pageTemplate, band, lineCount),
          m_firstPage(pageWith(m_pageTemplate, {Placement::EveryPage, Placement::FirstPage})),
          m_nextPage(pageWith(m_pageTemplate, {Placement::EveryPage})),
          m_trailer(pageWith(m_pageTemplate, {Placement::AfterBand})), m_line(line)
    {
        m_band.lines.clear();
    }

    int pageCount() const { return m_plan.pageCount(); }
    const PageLayout& paper() const { return m_pageTemplate; }

    PageLayout page(int index) const
    {
        PageLayout page = index == 0 ? m_firstPage : m_nextPage;
        if (index < m_plan.bandPages())
            addBandShare(page, index);
        if (index == pageCount() - 1)
            addTrailer(page);
        page.setPageNumber(index + 1, pageCount());
        return page;
    }

private:
    void addBandShare(PageLayout& page, int index) const
    {
        const qsizetype first = m_plan.firstLine(index);
        const qsizetype share = m_plan.share(index);
        QString text;
        for (qsizetype line = first; line < first + share; ++line) {
            if (line > first)
                text += QLatin1Char('\n');
            text += m_line(line);
        }
        TextStyle style = m_band.style;
        style.lineSpacingMm = m_band.lineHeightMm;
        style.wordWrap = false;
        const bool last = index == m_plan.bandPages() - 1;
        const double height = share * m_band.lineHeightMm + (last ? m_band.bottomPaddingMm : 0);
        page.addText(m_band.name, QRectF(m_band.xMm, m_plan.topOf(index), m_band.widthMm, height), text, style,
                     m_band.box);
    }

    void addTrailer(PageLayout& page) const
    {
        for (ReportObject object : m_trailer.objects()) {
            object.rectMm.translate(0, m_plan.trailerTop());
            page.objects().append(object);
        }
    }

    GrowingTextBand m_band;
    PageLayout m_pageTemplate;
    BandPlan m_plan;
    PageLayout m_firstPage;
    PageLayout m_nextPage;
    PageLayout m_trailer;
    BandLineReader m_line;
};

} // namespace

PageSource growingBandPages(const PageLayout& pageTemplate, const GrowingTextBand& band, qsizetype lineCount,
                            const BandLineReader& line, const QString& title)
{
    auto pages = std::make_shared<const GrowingBandPages>(pageTemplate, band, lineCount, line);
    return PageSource(title, pages->pageCount(), pages->paper(), [pages](int index) { return pages->page(index); });
}

int Report::growingBandPageCount(const PageLayout& layout, const GrowingTextBand& band, qsizetype lineCount)
{
    return BandPlan(withoutBandPlaceholder(layout, band), band, lineCount).pageCount();
}

Report Report::withGrowingBand(const PageLayout& layout, const GrowingTextBand& band, const QString& title)
{
    const QStringList& lines = band.lines;
    const PageSource source = growingBandPages(
        layout, band, lines.size(), [&lines](qsizetype index) { return lines.at(index); }, title);
    Report report;
    report.m_title = title;
    report.m_pages.reserve(source.pageCount());
    for (int i = 0; i < source.pageCount(); ++i)
        report.m_pages.append(source.page(i));
    return report;
}
