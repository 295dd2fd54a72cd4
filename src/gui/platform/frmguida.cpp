/*
 * The help dialog. The constructor builds a title label, a read-only text area, a link that opens
 * Guida.pdf from the program folder, and a close button. setGuide then fills in the label and
 * converts the plain text into justified HTML paragraphs.
 */
#include "gui/platform/frmguida.h"

#include "core/store/programfolder.h"
#include "gui/platform/tmisc.h"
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
    // Only a title bar and a close button; the window gets no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(720, 560);

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setWordWrap(true);
    QFont titleFont = lblTitolo->font();
    titleFont.setPointSize(titleFont.pointSize() + 5);
    titleFont.setBold(true);
    lblTitolo->setFont(titleFont);

    txtGuida = new QTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setReadOnly(true);
    QFont text = txtGuida->font();
    text.setPointSize(11);
    // The font is set on the document, so the HTML that setGuide writes inherits the 11-point
    // size.
    txtGuida->document()->setDefaultFont(text);

    imgPDF = new Picture(QStringLiteral("imgPDF"), QStringLiteral(":/icons/pdf.svg"), QSize(32, 32), this);
    lnkWeb = new LinkLabel(QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"), this);
    btnChiudi = makeCloseButton(this);

    QHBoxLayout* bottom = makeLinkRow(imgPDF, lnkWeb, [this] { openUserGuide(); });
    bottom->addWidget(btnChiudi);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 14);
    layout->setSpacing(12);
    layout->addWidget(lblTitolo);
    // Stretch factor 1 gives the text area all the extra height.
    layout->addWidget(txtGuida, 1);
    layout->addLayout(bottom);
}

void TfrmGuida::setGuide(const QString& title, const QString& text)
{
    // The raw text is kept for guideText().
    m_text = text;
    lblTitolo->setText(title);
    QString html;
    // Each paragraph is escaped before its single line breaks become <br>; in the other order the
    // inserted tags would be escaped too. A text with no separators becomes a single paragraph.
    for (const QString& paragraph : text.split(QStringLiteral("\r\n\r\n")))
        html += QStringLiteral("<p style=\"margin-bottom: 10px; line-height: 125%;\" align=\"justify\">%1</p>")
                    .arg(paragraph.toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>")));
    txtGuida->setHtml(html);
}

void TfrmGuida::openUserGuide()
{
    TMisc::Open(u'"' + ProgramFolder::file(QStringLiteral("Guida.pdf")) + u'"');
}
