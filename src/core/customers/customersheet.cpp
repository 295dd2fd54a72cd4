/*
 * Lays out and fills the printed customer card. layoutTemplate() places a logo, a title box, 24
 * caption/value box pairs and a footer box on an A4 page, each box named so it can be found again.
 * build() starts from that template and replaces each box's design text with the card's rows from
 * rows() and with the moment of printing. report() wraps the filled page as a PDF report.
 */
#include "core/customers/customersheet.h"

#include "core/store/programfolder.h"
#include "core/store/shorttext.h"

#include <QPainter>
#include <QPainterPath>

namespace {

using F = TRecCliente::Field;

// A deep orange: white text on it reads as well as black text on white paper does in a printed form.
const QColor kDarkOrange(0xC4, 0x50, 0x00);
// The colour of the caption boxes and of the bars in the logo picture.
const QColor kTeal(0x00, 0x80, 0x80);
// Row n's boxes start at 24 + 10·(n-1) mm: row 1 at 24 and row 24 at 254, ending at 260, above the
// closing line at 265.
constexpr double kRowPitchMm = 10;
constexpr double kFirstRowMm = 24;

QString caption(int row)
{
    // Two digits with a leading zero, so row 3 is titCampo03. The template and build() both go
    // through this function, so the names always agree.
    return QStringLiteral("titCampo%1").arg(row, 2, 10, QLatin1Char('0'));
}

QString value(int row)
{
    return QStringLiteral("txtCampo%1").arg(row, 2, 10, QLatin1Char('0'));
}

// A contact card with a person on it, in the colours of the page.
QImage contactPicture()
{
    // 170×130 pixels, the same 17:13 ratio as the 17×13 box the picture is placed in.
    QImage image(170, 130, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kTeal.darker(130), 4));
    painter.setBrush(QColor(0xF4, 0xFB, 0xFB));
    painter.drawRoundedRect(QRectF(4, 6, 162, 118), 14, 14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDarkOrange);
    painter.drawEllipse(QPointF(50, 50), 18, 18);
    QPainterPath shoulders;
    shoulders.moveTo(20, 106);
    shoulders.cubicTo(20, 72, 80, 72, 80, 106);
    shoulders.closeSubpath();
    painter.drawPath(shoulders);
    painter.setBrush(kTeal);
    // Four bars 18 pixels apart, alternately 60 and 46 wide, drawn like lines of text on the card.
    for (int line = 0; line < 4; ++line)
        painter.drawRoundedRect(QRectF(94, 36 + 18 * line, line % 2 ? 46 : 60, 8), 4, 4);
    return image;
}

QString trimmedField(const CustomerSheet::CardTexts& card, F field)
{
    // The field's number indexes the array directly, so it must be below kCardTextFields.
    return ShortText::trimmed(card[size_t(field)]);
}

} // namespace

namespace CustomerSheet {

const QString kPdfTitle = QStringLiteral("Scheda informativa");

QString pdfPath()
{
    return ProgramFolder::file(QStringLiteral("Contatto.pdf"));
}

PageLayout layoutTemplate()
{
    PageLayout page(QPageSize::A4, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10));
    page.addPicture(QStringLiteral("imgLogo"), QRectF(3, 3, 17, 13), contactPicture());

    TextStyle title;
    title.pointSize = 16;
    title.color = Qt::white;
    title.alignment = Qt::AlignCenter;
    page.addText(QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9), QStringLiteral("Titolo Scheda"), title,
                 BoxStyle{kDarkOrange, {}, 0});
    page.addLine(QStringLiteral("linSepara01"), QPointF(23, 16), QPointF(188, 16));

    TextStyle captionStyle;
    captionStyle.pointSize = 9;
    captionStyle.color = Qt::white;
    captionStyle.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    captionStyle.paddingMm = 1;
    TextStyle valueStyle;
    valueStyle.pointSize = 10;
    valueStyle.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // Every row gets a caption box and a value box with the design text "Campo n"; build()
    // overwrites both.
    for (int row = 1; row <= kRows; ++row) {
        const double top = kFirstRowMm + kRowPitchMm * (row - 1);
        page.addText(caption(row), QRectF(3, top, 52, 6), QStringLiteral("Campo %1").arg(row), captionStyle,
                     BoxStyle{kTeal, {}, 0});
        page.addText(value(row), QRectF(60, top, 128, 6), QStringLiteral("Campo %1").arg(row), valueStyle);
    }

    page.addLine(QStringLiteral("linSepara02"), QPointF(3, 265), QPointF(188, 265));
    TextStyle footerStyle;
    footerStyle.color = Qt::white;
    footerStyle.bold = true;
    footerStyle.alignment = Qt::AlignCenter;
    page.addText(QStringLiteral("txtCalce"), QRectF(3, 269, 185, 6), QStringLiteral("Termine scheda"), footerStyle,
                 BoxStyle{kDarkOrange, {}, 0});
    return page;
}

std::array<Row, kRows> rows(const CardTexts& card)
{
    const auto t = [&card](F field) { return trimmedField(card, field); };
    // Entry i fills printed row i+1. Joined rows keep their separators when fields are blank: with
    // no card number and no expiry the row still prints "N.   -  Scadenza: ".
    return {{
        {QStringLiteral("Cognome e nome:"), t(F::Cliente)},
        {QStringLiteral("Data di nascita:"), t(F::DataNasc)},
        {QStringLiteral("Comune di nascita:"), t(F::ComuneNasc) + u' ' + t(F::ProvNasc)},
        {QStringLiteral("Sesso:"), t(F::Sesso)},
        {QStringLiteral("Telefono preferenziale:"), t(F::Recapito)},
        {QStringLiteral("Indirizzo di residenza:"), t(F::IndirizzoRes)},
        {QStringLiteral("Comune di residenza:"), t(F::ComuneRes) + u' ' + t(F::ProvRes)},
        {QStringLiteral("Modalità pagamento:"), t(F::Estremi)},
        {QStringLiteral("Tel. casa:"), t(F::TelCasa)},
        {QStringLiteral("Tel. ufficio:"), t(F::TelUff)},
        {QStringLiteral("Tel. cellulare:"), t(F::TelCel)},
        {QStringLiteral("Fax:"), t(F::Fax)},
        {QStringLiteral("E-mail:"), t(F::Email)},
        {QStringLiteral("Codice fiscale:"), t(F::CodFisc)},
        {QStringLiteral("Partita IVA:"), t(F::PartitaIva)},
        {QStringLiteral("Carta di credito:"),
         QStringLiteral("N. ") + t(F::Carta) + QStringLiteral("  -  Scadenza: ") + t(F::ScadeCarta)},
        {QStringLiteral("IBAN:"), t(F::Iban)},
        {QStringLiteral("Tipo e numero documento:"), t(F::Documento)},
        {QStringLiteral("Ente di rilascio:"), t(F::EnteRil) + QStringLiteral("  -  Data rilascio: ") + t(F::DataRil)},
        {QStringLiteral("Servizi abitualmente richiesti:"), t(F::Servizi)},
        {QStringLiteral("Tariffa applicata:"), t(F::Tariffa)},
        {QStringLiteral("Tessera n."), t(F::Tessera)},
        {QStringLiteral("Questioni in sospeso:"), t(F::Questioni)},
        {QStringLiteral("Note:"), t(F::Note)},
    }};
}

QString footer(const QDateTime& moment)
{
    return printedAtText(moment);
}

PageLayout build(const CardTexts& card, const QDateTime& moment)
{
    // Starts from a fresh template on each call, so texts from an earlier print never carry over.
    PageLayout page = layoutTemplate();
    page.setOrientation(QPageLayout::Portrait);
    page.setText(QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    const std::array<Row, kRows> filled = rows(card);
    for (int row = 1; row <= kRows; ++row) {
        page.setText(caption(row), filled[size_t(row - 1)].caption);
        // Both the caption and the value are replaced, so none of the template's placeholders
        // reach the page.
        page.setText(value(row), filled[size_t(row - 1)].value);
    }
    page.setText(QStringLiteral("txtCalce"), footer(moment));
    return page;
}

Report report(const CardTexts& card, const QDateTime& moment)
{
    return Report(build(card, moment), kPdfTitle);
}

} // namespace CustomerSheet
