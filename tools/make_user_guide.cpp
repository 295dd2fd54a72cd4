// Writes the user guide document Guida.pdf: the program's general guide, assembled from the guide section
// of each application as the main menu's guide window shows it, with a table of contents on its first page
// and each section's heading as a bookmark. No screen is built.
// Usage: brisella_user_guide <path of Guida.pdf>
#include "gui/app/generalguide.h"
#include "pdfoutline.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

#include <cstdio>

namespace {

const QString kTitle = QStringLiteral("Brisella - Guida all'utilizzo del software");
const QString kHeadingStyle = QStringLiteral("color:#0d47a1; margin-top:18px;");
constexpr qreal kMarginMm = 20;

QImage logo()
{
    QImage image(240, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/app/logo.svg"));
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QString paragraphsHtml(const QStringList& paragraphs)
{
    QString html;
    for (const QString& paragraph : paragraphs)
        html +=
            QStringLiteral("<p align=\"justify\" style=\"margin-bottom:8px;\">%1</p>").arg(paragraph.toHtmlEscaped());
    return html;
}

// The headings of the document, in order: the guide's title, each application's, the closing one.
QStringList headings(const GeneralGuide& guide)
{
    QStringList all{guide.title};
    for (const GuideSection& section : guide.applications)
        all.append(section.heading());
    all.append(guide.closingHeading);
    return all;
}

// The document, its table of contents giving each heading's page (1-based; blank until known).
QString guideHtml(const GeneralGuide& guide, const QList<int>& pages)
{
    QString html = QStringLiteral("<table width=\"100%\"><tr><td width=\"70\"><img src=\"logo\" width=\"60\" "
                                  "height=\"60\"></td><td valign=\"middle\"><h1 style=\"color:#0d47a1;\">Brisella</h1>"
                                  "<p style=\"color:#37474f;\">Guida all'utilizzo del software</p></td></tr></table>");
    html += QStringLiteral("<p style=\"color:#0d47a1; font-weight:bold; margin-top:14px;\">Indice</p>"
                           "<table width=\"100%\" cellspacing=\"2\">");
    const QStringList titles = headings(guide);
    for (int i = 0; i < titles.size(); ++i)
        html += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td></tr>")
                    .arg(titles.at(i).toHtmlEscaped(), i < pages.size() ? QString::number(pages.at(i)) : QString());
    html += QStringLiteral("</table>");

    const auto heading = [](const QString& text) {
        return QStringLiteral("<h2 style=\"%1\">%2</h2>").arg(kHeadingStyle, text.toHtmlEscaped());
    };
    html += heading(guide.title) + paragraphsHtml(guide.opening);
    for (const GuideSection& section : guide.applications)
        html += heading(section.heading()) + paragraphsHtml(section.paragraphs);
    html += heading(guide.closingHeading) + paragraphsHtml(guide.closing);
    return html;
}

// Where each second-level heading stands once the document is laid out in pages of `pageHeight`.
QList<PdfOutline::Entry> headingPlaces(QTextDocument& document, qreal pageHeight, qreal pointsPerUnit)
{
    QList<PdfOutline::Entry> places;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 2)
            continue;
        // The heading's first line, not the block's box: a heading moved to the next page keeps its box's top
        // (its margin) on the page before.
        const QTextLayout* layout = block.layout();
        const qreal top = document.documentLayout()->blockBoundingRect(block).top() +
                          (layout->lineCount() > 0 ? layout->lineAt(0).y() : 0);
        const int page = int(top / pageHeight);
        places.append({block.text(), page, (top - page * pageHeight) * pointsPerUnit});
    }
    return places;
}

// The document is laid out at 96 dots per inch on A4 pages with 2 cm margins on every page, and printed scaled
// to the PDF's resolution.
constexpr qreal kLayoutDpi = 96;

QImage layoutDevice()
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(kLayoutDpi / 0.0254));
    device.setDotsPerMeterY(qRound(kLayoutDpi / 0.0254));
    return device;
}

void paginate(QTextDocument& document, QPaintDevice* layoutOn, const QString& html)
{
    document.documentLayout()->setPaintDevice(layoutOn);
    document.setHtml(html);
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    document.setPageSize(a4 / 25.4 * kLayoutDpi);
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setMargin(kMarginMm / 25.4 * kLayoutDpi);
    document.rootFrame()->setFrameFormat(root);
}

void print(QTextDocument& document, QPdfWriter& pdf)
{
    QPainter painter(&pdf);
    painter.scale(pdf.resolution() / kLayoutDpi, pdf.resolution() / kLayoutDpi);
    const QSizeF page = document.pageSize();
    const qreal margin = kMarginMm / 25.4 * kLayoutDpi;
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0)
            pdf.newPage();
        painter.save();
        painter.translate(0, -index * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, index * page.height(), page.width(), page.height());
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        QFont numberFont(QStringLiteral("DejaVu Sans"));
        numberFont.setPixelSize(12); // 9 points at the layout's 96 dots per inch
        painter.setFont(numberFont);
        painter.setPen(QColor(0x37, 0x47, 0x4f));
        painter.drawText(QRectF(0, page.height() - margin, page.width(), margin * 0.6),
                         Qt::AlignHCenter | Qt::AlignVCenter, QString::number(index + 1));
    }
}

// Only real failures reach the build log, not the offscreen platform's notices.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <Guida.pdf>\n", argv[0]);
        return 2;
    }
    qInstallMessageHandler(quietMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const GeneralGuide guide = generalGuide();

    const QString path = QFile::decodeName(argv[1]);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QList<PdfOutline::Entry> places;
    {
        QPdfWriter pdf(path);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter); // the document keeps its own 2 cm
        pdf.setTitle(kTitle);
        pdf.setCreator(QStringLiteral("Brisella"));
        const qreal pointsPerUnit = 72.0 / kLayoutDpi;
        QImage layoutOn = layoutDevice();

        QTextDocument document;
        document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 11));
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo")), logo());
        // The contents' page numbers come from a layout of the guide; filling them in can move a heading that
        // stood at the foot of a page onto the next, so the guide is laid out again until the numbers hold.
        QList<int> pages;
        for (int pass = 0; pass < 4; ++pass) {
            paginate(document, &layoutOn, guideHtml(guide, pages));
            places = headingPlaces(document, document.pageSize().height(), pointsPerUnit);
            QList<int> found;
            for (const PdfOutline::Entry& place : places)
                found.append(place.page + 1);
            if (found == pages)
                break;
            pages = found;
        }
        print(document, pdf);
    }
    const QString problem = PdfOutline::append(path, places);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "Guida.pdf: %s\n", qPrintable(problem));
        return 1;
    }
    return 0;
}
