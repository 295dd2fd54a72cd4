#include "core/report/report.h"

#include <algorithm>
#include <cmath>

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

ReportObject& PageLayout::addBars(const QString& name, const QRectF& rectMm, const QList<QRectF>& barsMm,
                                  const BoxStyle& box)
{
    ReportObject object = objectOf(name, ObjectKind::Bars, rectMm);
    object.barsMm = barsMm;
    object.box = box;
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

Report Report::withGrowingBand(const PageLayout& layout, const GrowingTextBand& band, const QString& title)
{
    Q_ASSERT(band.lineHeightMm > 0);
    // A placeholder of the band's own name in the layout gives way to the band.
    PageLayout pageTemplate = layout;
    pageTemplate.objects().removeIf([&](const ReportObject& object) { return object.name == band.name; });
    Report report;
    report.m_title = title;
    const double pageBottom = pageTemplate.printableRectMm().height();

    PageLayout page = pageWith(pageTemplate, {Placement::EveryPage, Placement::FirstPage});
    double top = band.topMm;
    qsizetype next = 0;
    do {
        const qsizetype room = linesBetween(top, band.bottomMm, band.lineHeightMm);
        const QStringList share = band.lines.mid(next, room);
        next += share.size();
        const bool last = next >= band.lines.size();
        addBandShare(page, band, top, share, last ? band.bottomPaddingMm : 0);
        if (!last) {
            report.m_pages.append(page);
            page = pageWith(pageTemplate, {Placement::EveryPage});
            top = band.nextPagesTopMm;
        } else {
            top += share.size() * band.lineHeightMm + band.bottomPaddingMm;
        }
    } while (next < band.lines.size());

    const PageLayout trailer = pageWith(pageTemplate, {Placement::AfterBand});
    double trailerBottom = 0;
    for (const ReportObject& object : trailer.objects())
        trailerBottom = std::max(trailerBottom, object.rectMm.bottom());
    if (!trailer.objects().isEmpty() && top + trailerBottom > pageBottom + 1e-9) {
        report.m_pages.append(page);
        page = pageWith(pageTemplate, {Placement::EveryPage});
        top = band.nextPagesTopMm;
    }
    for (ReportObject object : trailer.objects()) {
        object.rectMm.translate(0, top);
        page.objects().append(object);
    }
    report.m_pages.append(page);
    return report;
}
