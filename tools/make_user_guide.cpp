// Writes the user guide document Guida.pdf: the program's general guide, made of the guide paragraphs
// that every application screen contributes when start-up creates it.
// Usage: brisella_user_guide <path of Guida.pdf>
#include "gui/app/startup.h"
#include "gui/platform/guide.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

namespace {

QImage logo()
{
    QImage image(240, 240, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/app/logo.svg"));
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QString guideHtml()
{
    QString html = QStringLiteral("<table width=\"100%\"><tr><td width=\"70\"><img src=\"logo\" width=\"60\" "
                                  "height=\"60\"></td><td valign=\"middle\"><h1 style=\"color:#0d47a1;\">Brisella</h1>"
                                  "<p style=\"color:#37474f;\">Guida all'utilizzo del software</p></td></tr></table>");
    html += QStringLiteral("<h2 style=\"color:#0d47a1;\">%1</h2>").arg(GuideTexts::generalTitle().toHtmlEscaped());
    for (const QString& paragraph : GuideTexts::general())
        html +=
            QStringLiteral("<p align=\"justify\" style=\"margin-bottom:8px;\">%1</p>").arg(paragraph.toHtmlEscaped());
    return html;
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
    const ApplicationScreens screens;

    const QString path = QFile::decodeName(argv[1]);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter); // the document adds its own 2 cm
    pdf.setTitle(QStringLiteral("Brisella - Guida all'utilizzo del software"));
    pdf.setCreator(QStringLiteral("Brisella"));

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"), 11);
    document.setDefaultFont(font);
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo")), logo());
    document.setHtml(guideHtml());
    document.print(&pdf);
    return QFileInfo(path).size() > 0 ? 0 : 1;
}
