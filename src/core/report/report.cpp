#include "core/report/report.h"

#include <algorithm>
#include <cmath>

const QString kPageNumberMark = QStringLiteral("[PAGINA]");
const QString kPageCountMark = QStringLiteral("[PAGINE]");
const QString kPageNumberTexts = QStringLiteral("Pagina [PAGINA] di [PAGINE]");

QString printedOnText(const QDate& day)
{
    return QStringLiteral("Stampa eseguita in data ") + day.toString(QStringLiteral("dd/MM/yyyy"));
}

QString printedAtText(const QDateTime& moment)
{
    return printedOnText(moment.date()) + QStringLiteral(" alle ore ") +
           moment.time().toString(QStringLiteral("HH:mm:ss"));
}

PageLayout::PageLayout() : PageLayout(QPageSize::A4, QPageLayout::Portrait) {}

PageLayout::PageLayout(QPageSize::PageSizeId size, QPageLayout::Orientation orientation, const QMarginsF& marginsMm)
    : m_size(size), m_orientation(orientation), m_margins(marginsMm)
{
}

QSizeF PageLayout::paperSizeMm() const
{
    const QSizeF portrait = m_size.size(QPageSize::Millimeter);
    return m_orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

QRectF PageLayout::printableRectMm() const
{
    return QRectF(QPointF(0, 0), paperSizeMm()).marginsRemoved(m_margins);
}

QPageLayout PageLayout::devicePageLayout() const
{
    return QPageLayout(m_size, m_orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

ReportObject& PageLayout::add(ReportObject object)
{
    m_objects.append(std::move(object));
    return m_objects.last();
}

namespace {

ReportObject objectOf(const QString& name, ObjectKind kind, const QRectF& rectMm)
{
    ReportObject object;
    object.name = name;
    object.kind = kind;
    object.rectMm = rectMm;
    return object;
}

} // namespace

ReportObject& PageLayout::addText(const QString& name, const QRectF& rectMm, const QString& text,
                                  const TextStyle& style, const BoxStyle& box)
{
    ReportObject object = objectOf(name, ObjectKind::Text, rectMm);
    object.text = text;
    object.style = style;
    object.box = box;
    return add(std::move(object));
}

ReportObject& PageLayout::addBox(const QString& name, const QRectF& rectMm, const BoxStyle& box)
{
    ReportObject object = objectOf(name, ObjectKind::Box, rectMm);
    object.box = box;
    return add(std::move(object));
}

ReportObject& PageLayout::addLine(const QString& name, const QPointF& fromMm, const QPointF& toMm, const QColor& color,
                                  double widthMm)
{
    ReportObject object = objectOf(name, ObjectKind::Line, QRectF(fromMm, toMm));
    object.box.frame = color;
    object.box.frameWidthMm = widthMm;
    return add(std::move(object));
}

ReportObject& PageLayout::addPicture(const QString& name, const QRectF& rectMm, const QImage& picture, PictureFit fit)
{
    ReportObject object = objectOf(name, ObjectKind::Picture, rectMm);
    object.picture = picture;
    object.fit = fit;
    return add(std::move(object));
}

ReportObject* PageLayout::find(const QString& name)
{
    auto found = std::find_if(m_objects.begin(), m_objects.end(), [&](const auto& o) { return o.name == name; });
    return found == m_objects.end() ? nullptr : &*found;
}

const ReportObject* PageLayout::find(const QString& name) const
{
    return const_cast<PageLayout*>(this)->find(name);
}

namespace {

template <typename Change> bool changeObject(PageLayout& page, const QString& name, Change change)
{
    ReportObject* object = page.find(name);
    if (!object)
        return false;
    change(*object);
    return true;
}

} // namespace

bool PageLayout::setText(const QString& name, const QString& text)
{
    return changeObject(*this, name, [&](ReportObject& object) { object.text = text; });
}

bool PageLayout::setPicture(const QString& name, const QImage& picture)
{
    return changeObject(*this, name, [&](ReportObject& object) { object.picture = picture; });
}

bool PageLayout::setVisible(const QString& name, bool visible)
{
    return changeObject(*this, name, [&](ReportObject& object) { object.visible = visible; });
}

bool PageLayout::setHeight(const QString& name, double heightMm)
{
    return changeObject(*this, name, [&](ReportObject& object) { object.rectMm.setHeight(heightMm); });
}

void PageLayout::setPageNumber(int page, int pages)
{
    for (ReportObject& object : m_objects) {
        if (object.kind == ObjectKind::Text && object.text.contains(u'[')) {
            object.text.replace(kPageNumberMark, QString::number(page));
            object.text.replace(kPageCountMark, QString::number(pages));
        }
    }
}

Report::Report(const PageLayout& page, const QString& title) : m_title(title), m_pages{page} {}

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

void addBandShare(PageLayout& page, const GrowingTextBand& band, double topMm, const QStringList& share,
                  double paddingMm)
{
    TextStyle style = band.style;
    style.lineSpacingMm = band.lineHeightMm;
    style.wordWrap = false;
    const double height = share.size() * band.lineHeightMm + paddingMm;
    page.addText(band.name, QRectF(band.xMm, topMm, band.widthMm, height), share.join(QLatin1Char('\n')), style,
                 band.box);
}

} // namespace

namespace {

// Where the band's lines fall: how many on each page, where the band ends on the last of them, and whether
// the objects printed after the band need a page of their own.
struct BandPlan
{
    QList<qsizetype> shares; // lines on each page that carries the band
    double endMm = 0;        // the band's end (padding included) on its last page
    bool trailerOnNewPage = false;
};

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

BandPlan planBand(const PageLayout& pageTemplate, const GrowingTextBand& band, qsizetype lineCount)
{
    Q_ASSERT(band.lineHeightMm > 0);
    BandPlan plan;
    double top = band.topMm;
    qsizetype placed = 0;
    do {
        const qsizetype share = std::min(linesBetween(top, band.bottomMm, band.lineHeightMm), lineCount - placed);
        plan.shares.append(share);
        placed += share;
        if (placed < lineCount)
            top = band.nextPagesTopMm;
        else
            plan.endMm = top + share * band.lineHeightMm + band.bottomPaddingMm;
    } while (placed < lineCount);
    const double trailer = trailerHeight(pageTemplate);
    const double lowest = std::min(band.bottomMm, pageTemplate.printableRectMm().height());
    plan.trailerOnNewPage = trailer >= 0 && plan.endMm + trailer > lowest + 1e-9;
    return plan;
}

// The template without a placeholder of the band's own name, which gives way to the band.
PageLayout withoutBandPlaceholder(const PageLayout& layout, const GrowingTextBand& band)
{
    PageLayout pageTemplate = layout;
    pageTemplate.objects().removeIf([&](const ReportObject& object) { return object.name == band.name; });
    return pageTemplate;
}

} // namespace

int Report::growingBandPageCount(const PageLayout& layout, const GrowingTextBand& band, qsizetype lineCount)
{
    const BandPlan plan = planBand(withoutBandPlaceholder(layout, band), band, lineCount);
    return int(plan.shares.size()) + (plan.trailerOnNewPage ? 1 : 0);
}

Report Report::withGrowingBand(const PageLayout& layout, const GrowingTextBand& band, const QString& title)
{
    const PageLayout pageTemplate = withoutBandPlaceholder(layout, band);
    const BandPlan plan = planBand(pageTemplate, band, band.lines.size());
    Report report;
    report.m_title = title;

    PageLayout page = pageWith(pageTemplate, {Placement::EveryPage, Placement::FirstPage});
    double top = band.topMm;
    qsizetype next = 0;
    for (qsizetype i = 0; i < plan.shares.size(); ++i) {
        const bool last = i + 1 == plan.shares.size();
        addBandShare(page, band, top, band.lines.mid(next, plan.shares.at(i)), last ? band.bottomPaddingMm : 0);
        next += plan.shares.at(i);
        if (!last) {
            report.m_pages.append(page);
            page = pageWith(pageTemplate, {Placement::EveryPage});
            top = band.nextPagesTopMm;
        }
    }
    top = plan.endMm;
    if (plan.trailerOnNewPage) {
        report.m_pages.append(page);
        page = pageWith(pageTemplate, {Placement::EveryPage});
        top = band.nextPagesTopMm;
    }
    const PageLayout trailer = pageWith(pageTemplate, {Placement::AfterBand});
    for (ReportObject object : trailer.objects()) {
        object.rectMm.translate(0, top);
        page.objects().append(object);
    }
    report.m_pages.append(page);
    for (int i = 0; i < report.pageCount(); ++i)
        report.m_pages[i].setPageNumber(i + 1, report.pageCount());
    return report;
}
