#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

// Printed pages described as named objects placed in millimetres: texts, boxes, lines and pictures.
// A PageLayout is one page (the note sheet, a card); a Report is the list of pages that prints, built from
// one layout or from a layout plus a GrowingTextBand that splits its lines over as many pages as needed.
// ReportRenderer (reportrenderer.h) paints them on a printer, a PDF file or an image.

// Report units of page designers are pixels at 96 per inch.
constexpr double pixelsToMm(double pixels96)
{
    return pixels96 * 25.4 / 96.0;
}

// Page numbers: a text holding these marks shows, on each page of a report, that page's number and the
// number of pages ("Pagina [PAGINA] di [PAGINE]" prints "Pagina 3 di 1786").
extern const QString kPageNumberMark;  // "[PAGINA]"
extern const QString kPageCountMark;   // "[PAGINE]"
extern const QString kPageNumberTexts; // "Pagina [PAGINA] di [PAGINE]"

// The footers' "Stampa eseguita in data dd/mm/yyyy".
QString printedOnText(const QDate& day);
// The printed cards' "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss".
QString printedAtText(const QDateTime& moment);

// The look of a text object. Fonts are in points, so they keep their size on any device.
struct TextStyle
{
    QString family = QStringLiteral("Arial");
    bool fixedPitch = false; // where the family is missing, another fixed-pitch one stands in (columns stay lined up)
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;    // without it, each text line stays on one line and is cut at the box edge
    double paddingMm = 0.5;   // inner margin on the left and the right
    double lineSpacingMm = 0; // fixed distance between the text's lines; 0 keeps the font's own
};

// Fill and frame of a box, or the pen of a line. An invalid colour draws nothing.
struct BoxStyle
{
    QColor fill;
    QColor frame;
    double frameWidthMm = 0.25;
};

enum class ObjectKind { Text, Box, Line, Picture };

// Where an object prints when the report runs over several pages.
enum class Placement {
    EveryPage, // on every page at its place: page headers and footers, frames
    FirstPage, // on the first page only: the report title
    AfterBand, // once, below the end of the growing band; its y is the distance from that end
};

enum class PictureFit {
    KeepAspect, // as large as the box allows, centred, undistorted
    Stretch,    // fills the box exactly
};

struct ReportObject
{
    QString name;
    ObjectKind kind = ObjectKind::Text;
    QRectF rectMm; // from the top-left of the printable area; a line runs from topLeft() to bottomRight()
    QString text;
    TextStyle style; // texts only
    BoxStyle box;    // a text's background and frame, a box's fill and frame, a line's pen (frame)
    QImage picture;
    PictureFit fit = PictureFit::KeepAspect;
    bool visible = true;
    Placement placement = Placement::EveryPage;
};

// One page: paper size, orientation, margins and its objects, painted in the order they were added.
class PageLayout
{
public:
    // A4 portrait without margins.
    PageLayout();
    PageLayout(QPageSize::PageSizeId size, QPageLayout::Orientation orientation, const QMarginsF& marginsMm = {});

    QPageSize pageSize() const { return m_size; }
    QPageLayout::Orientation orientation() const { return m_orientation; }
    void setOrientation(QPageLayout::Orientation orientation) { m_orientation = orientation; }
    QMarginsF marginsMm() const { return m_margins; }
    QSizeF paperSizeMm() const;     // width and height as oriented
    QRectF printableRectMm() const; // the paper less the margins, in paper coordinates
    // For a printer or PDF writer: the paper and orientation, with zero margins (the layout places its own).
    QPageLayout devicePageLayout() const;

    // Each returns the new object, valid until the next object is added.
    ReportObject& addText(const QString& name, const QRectF& rectMm, const QString& text, const TextStyle& style = {},
                          const BoxStyle& box = {});
    ReportObject& addBox(const QString& name, const QRectF& rectMm, const BoxStyle& box);
    ReportObject& addLine(const QString& name, const QPointF& fromMm, const QPointF& toMm,
                          const QColor& color = Qt::black, double widthMm = 0.25);
    ReportObject& addPicture(const QString& name, const QRectF& rectMm, const QImage& picture = {},
                             PictureFit fit = PictureFit::KeepAspect);

    // The first object of that name, or nullptr.
    ReportObject* find(const QString& name);
    const ReportObject* find(const QString& name) const;
    // Each returns false when no object has that name.
    bool setText(const QString& name, const QString& text);
    bool setPicture(const QString& name, const QImage& picture);
    bool setVisible(const QString& name, bool visible);
    bool setHeight(const QString& name, double heightMm);
    // Puts the page's number (1-based) and the report's number of pages in place of their marks.
    void setPageNumber(int page, int pages);

    const QList<ReportObject>& objects() const { return m_objects; }
    QList<ReportObject>& objects() { return m_objects; }

private:
    ReportObject& add(ReportObject object);

    QPageSize m_size;
    QPageLayout::Orientation m_orientation;
    QMarginsF m_margins;
    QList<ReportObject> m_objects;
};

// A text that grows with its lines and runs over as many pages as it needs: one text line per line, at a fixed
// pitch, so a page holds a known number of them. Positions are in millimetres from the printable area.
struct GrowingTextBand
{
    QString name; // the text object that receives each page's share of the lines
    double xMm = 0;
    double widthMm = 0;
    double topMm = 0;           // where the band starts on the first page
    double nextPagesTopMm = 0;  // where it goes on from the second page on
    double bottomMm = 0;        // the lowest point the band may reach on a page (room for page footers below)
    double lineHeightMm = 0;    // distance between two lines (must be > 0)
    double bottomPaddingMm = 0; // room after the last line, before the objects placed AfterBand
    TextStyle style;
    BoxStyle box;
    QStringList lines;
};

// The pages that print, in order.
class Report
{
public:
    Report() = default;
    // A report of that one page.
    explicit Report(const PageLayout& page, const QString& title = {});
    // The template repeated on as many pages as the band's lines need: objects placed EveryPage on each page,
    // FirstPage on the first, the band's lines split in page-sized shares, then the AfterBand objects below
    // the band's end (on a page of their own when they do not fit under it, or under band.bottomMm). No lines
    // gives one page. The pages are numbered (setPageNumber).
    static Report withGrowingBand(const PageLayout& pageTemplate, const GrowingTextBand& band,
                                  const QString& title = {});
    // How many pages withGrowingBand gives for `lineCount` lines (the band's own lines are not looked at), so
    // that a report printed page by page knows its number of pages before it has read its lines.
    static int growingBandPageCount(const PageLayout& pageTemplate, const GrowingTextBand& band, qsizetype lineCount);

    QString title() const { return m_title; } // the print job's and the PDF's name
    void setTitle(const QString& title) { m_title = title; }
    const QList<PageLayout>& pages() const { return m_pages; }
    QList<PageLayout>& pages() { return m_pages; }
    int pageCount() const { return int(m_pages.size()); }
    bool isEmpty() const { return m_pages.isEmpty(); }

private:
    QString m_title;
    QList<PageLayout> m_pages;
};
