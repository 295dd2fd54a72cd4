/*
 * Builds pages from named objects measured in millimetres from the printable area's top-left. A
 * Report holds these pages and fills in their page numbers. Each add call appends to the layout's
 * object list, and the set calls later find an object by name to change it. Objects keep the order
 * they were added, which is the order they are painted. The page-number marks are replaced in
 * place, so a page holding them is numbered by copying the template and then calling setPageNumber
 * on the copy.
 */
#include "core/report/report.h"

#include <algorithm>
#include <cmath>

// The marks are matched exactly, brackets and capitals included.
const QString kPageNumberMark = QStringLiteral("[PAGINA]");
const QString kPageCountMark = QStringLiteral("[PAGINE]");
const QString kPageNumberTexts = QStringLiteral("Pagina [PAGINA] di [PAGINE]");

// Zero-padded day and month and a four-digit year.
QString printedOnText(const QDate& day)
{
    return QStringLiteral("Stampa eseguita in data ") + day.toString(QStringLiteral("dd/MM/yyyy"));
}

// The time uses the 24-hour clock, so an afternoon moment prints as, for example, "15:07:09".
QString printedAtText(const QDateTime& moment)
{
    return printedOnText(moment.date()) + QStringLiteral(" alle ore ") +
           moment.time().toString(QStringLiteral("HH:mm:ss"));
}

// The default QMarginsF argument gives zero margins.
PageLayout::PageLayout() : PageLayout(QPageSize::A4, QPageLayout::Portrait) {}

PageLayout::PageLayout(QPageSize::PageSizeId size, QPageLayout::Orientation orientation, const QMarginsF& marginsMm)
    : m_size(size), m_orientation(orientation), m_margins(marginsMm)
{
}

// QPageSize gives portrait sizes, so landscape swaps them: A4 210×297 becomes 297×210.
QSizeF PageLayout::paperSizeMm() const
{
    const QSizeF portrait = m_size.size(QPageSize::Millimeter);
    return m_orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

// The rectangle's top-left is (left margin, top margin), which is the origin every object's rectMm
// is measured from.
QRectF PageLayout::printableRectMm() const
{
    return QRectF(QPointF(0, 0), paperSizeMm()).marginsRemoved(m_margins);
}

// The device keeps the full paper, and the renderer moves each object by the layout's own margins
// instead.
QPageLayout PageLayout::devicePageLayout() const
{
    return QPageLayout(m_size, m_orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// The reference points into the QList, and the next append may reallocate it, so the reference is
// only valid until the next add.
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
    // The line keeps its ends as the corners of a rectangle, so a rising or right-to-left line
    // gets a negative height or width and its direction is kept.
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

// This is a linear search, and with duplicate names only the first object is found.
ReportObject* PageLayout::find(const QString& name)
{
    auto found = std::find_if(m_objects.begin(), m_objects.end(), [&](const auto& o) { return o.name == name; });
    return found == m_objects.end() ? nullptr : &*found;
}

const ReportObject* PageLayout::find(const QString& name) const
{
    // Reuses the non-const search and gives back a pointer to const.
    return const_cast<PageLayout*>(this)->find(name);
}

namespace {

// A missing name changes nothing and returns false, so a caller can tell when a template has no
// such object.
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
        // The '[' test skips texts without marks. Because the replacement is in place, a second
        // call finds no marks left: "Pagina [PAGINA] di [PAGINE]" numbered (3, 12) becomes "Pagina
        // 3 di 12" and then stays that way.
        if (object.kind == ObjectKind::Text && object.text.contains(u'[')) {
            object.text.replace(kPageNumberMark, QString::number(page));
            object.text.replace(kPageCountMark, QString::number(pages));
        }
    }
}

// A title left empty gives an empty print job and PDF name.
Report::Report(const PageLayout& page, const QString& title) : m_title(title), m_pages{page} {}
