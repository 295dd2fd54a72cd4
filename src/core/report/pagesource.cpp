/*
 * Each PageSource keeps two makers with the same signature: one builds a whole page on demand, the
 * other gives only its paper, so a device can be set up before the page is built.
 */
#include "core/report/pagesource.h"

namespace {

// Called once, in the capture below, so each later paper call returns a copy holding no objects.
PageLayout withoutObjects(PageLayout page)
{
    page.objects().clear();
    return page;
}

} // namespace

// m_paper is a copy of m_make, which works because m_make is declared, and so initialised, before
// it; for a built report a page's paper is the whole page.
PageSource::PageSource(const Report& report)
    : m_title(report.title()), m_pageCount(report.pageCount()),
      m_make([report](int index) { return report.pages().at(index); }), m_paper(m_make)
{
}

PageSource::PageSource(const QString& title, int pageCount, const PageLayout& paper, PageMaker make)
    : m_title(title), m_pageCount(pageCount), m_make(std::move(make)),
      m_paper([bare = withoutObjects(paper)](int) { return bare; })
{
}

PageLayout PageSource::page(int index) const
{
    return m_make(index);
}

PageLayout PageSource::paper(int index) const
{
    return m_paper(index);
}
