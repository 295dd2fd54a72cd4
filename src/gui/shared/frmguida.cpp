/*
 * Builds the guide window and turns guide texts into HTML for its read-only text area. A single
 * guide arrives as one text whose paragraphs are separated by a blank line (CRLF CRLF). The
 * general guide arrives in GeneralGuide parts: its opening paragraphs, a heading and paragraphs
 * for each application section, then a closing heading and closing paragraphs. Both setters also
 * keep the plain text in m_text; for the general guide, the paragraphs are joined with the same
 * blank-line separator.
 */
#include "gui/shared/frmguida.h"

#include "core/store/programfolder.h"
#include "gui/platform/tmisc.h"
#include "gui/shared/guide.h"
#include "gui/widgets/picture.h"
#include "gui/widgets/screenparts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

TfrmGuida::TfrmGuida(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmGuida"));
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(720, 560);

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setWordWrap(true);
    QFont titleFont = lblTitolo->font();
    // The title is bold and five points larger than the label's default font.
    titleFont.setPointSize(titleFont.pointSize() + 5);
    titleFont.setBold(true);
    lblTitolo->setFont(titleFont);

    txtGuida = new QTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setReadOnly(true);
    QFont text = txtGuida->font();
    text.setPointSize(11);
    // The document's default font makes the generated HTML text 11 points.
    txtGuida->document()->setDefaultFont(text);

    imgPDF = new Picture(QStringLiteral("imgPDF"), QStringLiteral(":/icons/pdf.svg"), QSize(32, 32), this);
    lnkWeb = new LinkLabel(QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"), this);
    btnChiudi = makeCloseButton(this);

    // The link row gets openUserGuide as its action, and the close button is added after it.
    QHBoxLayout* bottom = makeLinkRow(imgPDF, lnkWeb, [this] { openUserGuide(); });
    bottom->addWidget(btnChiudi);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(12);
    layout->addWidget(lblTitolo);
    layout->addWidget(txtGuida, 1);
    layout->addLayout(bottom);
}

QString TfrmGuida::paragraphsHtml(const QStringList& paragraphs)
{
    QString html;
    for (const QString& paragraph : paragraphs)
        html += QStringLiteral("<p style=\"margin-bottom: 10px; line-height: 125%;\" align=\"justify\">%1</p>")
                    .arg(paragraph.toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>")));
    return html;
}

void TfrmGuida::setGuide(const QString& title, const QString& text)
{
    m_text = text;
    lblTitolo->setText(title);
    // "A\r\n\r\nB" gives two paragraphs, while a single CRLF stays inside its paragraph as a <br>.
    txtGuida->setHtml(paragraphsHtml(text.split(QStringLiteral("\r\n\r\n"))));
}

void TfrmGuida::setGeneralGuide(const GeneralGuide& guide)
{
    m_text = guide.paragraphs().join(QStringLiteral("\r\n\r\n"));
    lblTitolo->setText(guide.title);
    QString html = paragraphsHtml(guide.opening);
    for (const GuideSection& section : guide.applications) {
        // Section headings are escaped too, so a heading text never adds markup.
        html += QStringLiteral("<h3 style=\"color: #0d47a1; margin-top: 14px;\">%1</h3>")
                    .arg(section.heading().toHtmlEscaped());
        html += paragraphsHtml(section.paragraphs);
    }
    html += QStringLiteral("<h3 style=\"color: #0d47a1; margin-top: 14px;\">%1</h3>")
                .arg(guide.closingHeading.toHtmlEscaped());
    html += paragraphsHtml(guide.closing);
    txtGuida->setHtml(html);
}

void TfrmGuida::openUserGuide()
{
    TMisc::Open(u'"' + ProgramFolder::file(QStringLiteral("Guida.pdf")) + u'"');
}
