/*
 * Shows a report's pages in a scrollable, zoomable dialog that can also print them. ReportPreview
 * holds the toolbar and a scroll area. Inside the scroll area, a ReportPageView stacks the pages
 * at the current zoom and renders a page's image only when that page is painted. Rendered images
 * are kept in a cache bounded by byte size. Every zoom change goes through ReportPreview::setZoom,
 * which passes it to the view and then updates the percentage label. The first time the dialog is
 * shown, it may swap the starting 100% for a zoom that fits the page.
 */
#include "gui/print/reportpreview.h"

#include "core/report/reportrenderer.h"
#include "gui/platform/dialogs.h"
#include "gui/print/reportprinting.h"

#include <QCache>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// The zoom runs from 25% to 400%, and each step multiplies or divides by 1.25: from 100%, one
// zoom-in gives 125% and a second gives about 156%.
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 4.0;
constexpr double kZoomStep = 1.25;
// This gap, in pixels, is left above, below and beside the pages and between them.
constexpr int kGap = 16;
const QColor kBackground(0x80, 0x80, 0x80); // around and between the pages

} // namespace

// The pages one below the other, each rendered as an image at the current zoom when it comes into view.
class ReportPageView : public QWidget
{
public:
    ReportPageView(const PageSource& pages, QWidget* parent) : QWidget(parent), m_pages(pages)
    {
        // Each entry's cost is its image's byte size, so this keeps the cached page images under
        // 256 MiB in all.
        m_cache.setMaxCost(256 * 1024 * 1024);
        // paintEvent fills the whole exposed rectangle itself, so Qt need not clear the background
        // first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    double zoom() const { return m_zoom; }
    void setZoom(double zoom)
    {
        // Cached images were rendered at the old scale, so the cache is emptied. The pages are
        // placed again before resize, so that sizeHint reports the new content size.
        m_zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
        m_cache.clear();
        placePages();
        resize(sizeHint());
        update();
    }

    // The page's size on screen at a zoom.
    QSizeF pageSize(int index, double zoom) const
    {
        // Millimetres are turned into inches by dividing by 25.4, then into pixels at the screen's
        // dpi and the zoom. For example, 210 mm at 96 dpi and zoom 1 gives about 794 px.
        return m_pages.paper(index).paperSizeMm() * screenDpi() * zoom / 25.4;
    }

    QSize sizeHint() const override { return m_contentSize; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), kBackground);
        // The first page that reaches down into the painted area, then on while the pages start above its end.
        const auto firstShown = std::lower_bound(m_pageRects.begin(), m_pageRects.end(), event->rect().top(),
                                                 [](const QRect& page, int top) { return page.bottom() < top; });
        for (auto page = firstShown; page != m_pageRects.end() && page->top() <= event->rect().bottom(); ++page) {
            // placePages puts every left edge at 0, so each page is centred here in the view's
            // current width.
            const QRect rect = page->translated((width() - page->width()) / 2, 0);
            // The translucent shadow is offset by 3 px and drawn first, so the page covers all of
            // it except the right and bottom edges.
            painter.fillRect(rect.translated(3, 3), QColor(0, 0, 0, 90));
            painter.drawImage(rect, pageImage(int(page - m_pageRects.begin())));
        }
    }

private:
    // If the logical dpi is 0 or less, 96 is used instead, so page sizes never come out as zero.
    double screenDpi() const { return logicalDpiX() > 0 ? logicalDpiX() : 96.0; }

    // Each page's place at the current zoom, one below the other (left edges at 0: painting centres them),
    // and the size of them all.
    void placePages()
    {
        m_pageRects.clear();
        m_pageRects.reserve(size_t(m_pages.pageCount()));
        // For example, two pages 1123 px tall give tops of 16 and 1155, and a content height of
        // 1155 + 1123 + 16 = 2294.
        int top = kGap;
        int widest = 0;
        for (int i = 0; i < m_pages.pageCount(); ++i) {
            const QSizeF size = pageSize(i, m_zoom);
            m_pageRects.emplace_back(QPoint(0, top), size.toSize());
            top += qRound(size.height()) + kGap;
            // The width is rounded up, so the widest page is never cut off by a pixel.
            widest = std::max(widest, qCeil(size.width()));
        }
        // The width adds one gap on each side of the widest page.
        m_contentSize = QSize(widest + 2 * kGap, top);
    }

    const QImage& pageImage(int index)
    {
        // A cache hit reuses the image rendered at the current zoom; setZoom empties the cache, so
        // every image in it matches the current zoom.
        if (QImage* cached = m_cache.object(index))
            return *cached;
        const double ratio = devicePixelRatioF();
        // The image is rendered at physical-pixel resolution (dpi × zoom × device ratio). Setting
        // the ratio back on the image makes drawImage fit it to the logical page rectangle.
        auto* image = new QImage(ReportRenderer::pageImage(m_pages.page(index), screenDpi() * m_zoom * ratio));
        image->setDevicePixelRatio(ratio);
        const int cost = int(image->sizeInBytes());
        m_cache.insert(index, image, cost);
        // A page larger than the whole cache is not kept: render it once more next time.
        if (QImage* kept = m_cache.object(index))
            return *kept;
        m_uncached = *image;
        return m_uncached;
    }

    // The view holds the page source by reference, so the source must outlive the view.
    const PageSource& m_pages;
    double m_zoom = 1.0;
    std::vector<QRect> m_pageRects;
    QSize m_contentSize;
    QCache<int, QImage> m_cache;
    QImage m_uncached;
};

ReportPreview::ReportPreview(const PageSource& pages, QWidget* parent) : QDialog(parent), m_pages(pages)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(QStringLiteral(" Anteprima"));
    // The title bar shows only the title and a maximize button. The dialog closes through
    // btnChiudi or Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);

    m_view = new ReportPageView(m_pages, this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrPagine"));
    // A view narrower than the viewport stays centred, with its top edge at the top.
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The scroll area paints the Dark role in the page-gap colour, so the area around a small view
    // matches the gaps between pages.
    m_scroll->setBackgroundRole(QPalette::Dark);
    QPalette background = m_scroll->palette();
    background.setColor(QPalette::Dark, kBackground);
    m_scroll->setPalette(background);
    m_scroll->setWidget(m_view);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createToolBar());
    layout->addWidget(m_scroll, 1);

    // The shortcuts act like the matching toolbar buttons. They are parented to the dialog, which
    // owns them.
    new QShortcut(QKeySequence::ZoomIn, this, this, &ReportPreview::zoomIn);
    new QShortcut(QKeySequence::ZoomOut, this, this, &ReportPreview::zoomOut);
    new QShortcut(QKeySequence::Print, this, this, &ReportPreview::printPages);

    // The dialog takes 85% of the primary screen's available area; with no screen it keeps its
    // default size.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 0.85);
    // This first call lays out the pages and fills in the zoom label. showEvent may replace the
    // zoom before the dialog appears.
    setZoom(1.0);
}

ReportPreview::~ReportPreview() = default;

QWidget* ReportPreview::createToolBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("panComandi"));
    bar->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 4, 6, 4);

    // Each button is connected to a member slot passed as a pointer, so one helper builds all the
    // toolbar buttons.
    auto addButton = [&](const char* name, const QString& icon, const QString& tip, void (ReportPreview::*slot)()) {
        auto* button = new QToolButton(bar);
        button->setObjectName(QLatin1String(name));
        button->setIcon(QIcon(icon));
        button->setIconSize(QSize(28, 28));
        button->setToolTip(tip);
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QToolButton::clicked, this, slot);
        row->addWidget(button);
        return button;
    };
    addButton("btnStampa", QStringLiteral(":/icons/print.svg"), QStringLiteral("Stampa il documento"),
              &ReportPreview::printPages);
    row->addSpacing(12);
    addButton("btnIngrandisci", QStringLiteral(":/preview/zoomin.svg"), QStringLiteral("Ingrandisci"),
              &ReportPreview::zoomIn);
    addButton("btnRiduci", QStringLiteral(":/preview/zoomout.svg"), QStringLiteral("Riduci"), &ReportPreview::zoomOut);
    addButton("btnAdatta", QStringLiteral(":/preview/fitpage.svg"), QStringLiteral("Adatta la pagina alla finestra"),
              &ReportPreview::fitPage);
    m_zoomLabel = new QLabel(bar);
    m_zoomLabel->setObjectName(QStringLiteral("lblZoom"));
    m_zoomLabel->setMinimumWidth(60);
    m_zoomLabel->setAlignment(Qt::AlignCenter);
    row->addWidget(m_zoomLabel);
    row->addSpacing(12);
    addButton("btnSchermoIntero", QStringLiteral(":/preview/fullscreen.svg"),
              QStringLiteral("Schermo intero (attiva o disattiva)"), &ReportPreview::toggleFullScreen);
    row->addStretch(1);
    // "1 pagina" is used for a single page, and "N pagine" otherwise, including zero pages.
    auto* pages = new QLabel(m_pages.pageCount() == 1 ? QStringLiteral("1 pagina")
                                                      : QStringLiteral("%1 pagine").arg(m_pages.pageCount()),
                             bar);
    pages->setObjectName(QStringLiteral("lblPagine"));
    row->addWidget(pages);
    row->addSpacing(12);
    // The close button rejects the dialog, just as Esc does outside full screen.
    addButton("btnChiudi", QStringLiteral(":/icons/exit.svg"), QStringLiteral("Chiudi l'anteprima"),
              &ReportPreview::reject);
    return bar;
}

void ReportPreview::run(QWidget* parent, const PageSource& pages, const QString& caption)
{
    ReportPreview preview(pages, parent);
    preview.setWindowTitle(caption);
    // The dialog runs modally and lives on the stack, so the caller's pages stay alive for as long
    // as it is shown.
    Dialogs::exec(&preview);
}

double ReportPreview::zoom() const
{
    return m_view->zoom();
}

void ReportPreview::setZoom(double zoom)
{
    m_view->setZoom(zoom);
    updateZoomLabel();
}

void ReportPreview::zoomIn()
{
    setZoom(zoom() * kZoomStep);
}

void ReportPreview::zoomOut()
{
    setZoom(zoom() / kZoomStep);
}

void ReportPreview::fitPage()
{
    // With no pages there is no first page to measure.
    if (m_pages.isEmpty())
        return;
    setZoom(fittingZoom());
}

// The zoom that shows the whole first page in the window, measured without scroll bars (they go once the
// page fits).
double ReportPreview::fittingZoom() const
{
    // The zoom is the smaller of the width and height ratios at zoom 1, so the page fits both
    // ways. For example, a 794×1123 page in a 1000×800 area gives min(1.26, 0.71) = 0.71, shown as
    // 71%.
    const QSizeF page = m_view->pageSize(0, 1.0);
    // maximumViewportSize is the viewport size without scroll bars. The gaps on each side are
    // taken off it.
    const QSize room = m_scroll->maximumViewportSize() - QSize(2 * kGap, 2 * kGap);
    return std::min(room.width() / page.width(), room.height() / page.height());
}

void ReportPreview::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Fitting happens on the first show only; later show events keep whatever zoom the user has
    // chosen.
    if (m_shownBefore || m_pages.isEmpty())
        return;
    m_shownBefore = true;
    // A page larger than the window (a landscape sheet or a portrait card on a small screen) opens fitted
    // to it, whole; a page that fits keeps its real size.
    const double fitting = fittingZoom();
    // If the window is too small, the area can be zero or negative. The zoom must be above zero,
    // so in that case the starting 100% is kept.
    if (fitting > 0 && fitting < 1.0)
        setZoom(fitting);
}

// Esc leaves full screen first, then closes the preview as its close button does.
void ReportPreview::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        // The key is accepted and the method returns, so QDialog's Esc handling does not also
        // reject the dialog.
        event->accept();
        toggleFullScreen();
        return;
    }
    // Other keys, and Esc outside full screen, reach QDialog, where Esc rejects the dialog.
    QDialog::keyPressEvent(event);
}

void ReportPreview::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

// Every page of the source goes to the printer, whatever the zoom or the part on screen.
void ReportPreview::printPages()
{
    ::printReport(this, m_pages, 1);
}

void ReportPreview::updateZoomLabel()
{
    // For example, a zoom of 0.7114 shows as "71%".
    m_zoomLabel->setText(QStringLiteral("%1%").arg(qRound(zoom() * 100)));
}
