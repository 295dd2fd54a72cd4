/*
 * Builds the dry-cleaning note as one A4 landscape page holding two matching copies, one for the
 * customer and one for the laundry. Each copy is a frame of boxes, lines and placeholder texts
 * placed from its own corner. layoutTemplate lays out both copies, with every object name ending
 * in the copy's suffix. build then fills the same note into both copies by name and, when asked,
 * adds a barcode. The barcode has to come after filling, because it measures the texts filled into
 * the second customer box.
 */
#include "core/report/notesheet.h"

#include "core/report/barcode.h"
#include "core/report/reportrenderer.h"
#include "core/store/shorttext.h"

#include <algorithm>

namespace {

// Frame size in millimetres. With copies at x 10 and 150, they end at 145 and 285, inside the 297
// width. The closing line under the frame ends at 10 + 188.4 + 4.8 = 203.2, inside the 210 height.
constexpr double kFrameWidth = 135;
constexpr double kFrameHeight = 188;
constexpr double kServiceFirstY = 76;
constexpr double kServicePitch = 6.6;

// The barcode sits at the right of the second customer box (64, 37, 69 x 13), where the telephone and the
// fiscal code leave white space: bars of 1/120 inch per module (five dots of a 600 dpi printer), its quiet
// zones inside the box, its text under it.
constexpr double kModuleMm = 25.4 / 120;
// Ten modules of about 0.212 mm each, roughly 2.12 mm in all.
constexpr double kQuietMm = Barcode::kQuietModules * kModuleMm;
// The box's right edge is at 64 + 69 = 133. Take away 0.3 for its border and the quiet zone, and
// the bars end at about 130.58.
constexpr double kBarsRight = 64 + 69 - 0.3 - kQuietMm;
// The bars run from 38 to 45.2 and the caption from 45.5 to 48.7, all within the second box's span
// of 37 to 50.
constexpr double kBarsTop = 38;
constexpr double kBarsHeight = 7.2;
constexpr double kCodeTextTop = 45.5;
constexpr double kCodeTextHeight = 3.2;
constexpr double kSecondBoxTextLeft = 66;

// What tells the two copies apart.
struct Copy
{
    // Appended to every object name, so each name occurs once per copy.
    QString suffix;
    QPointF origin; // the frame's top-left corner on the paper
    QColor tint;
    QString title;
};

const Copy kCustomerCopy{QStringLiteral("_A"), QPointF(10, 10), QColor(0xF0, 0xF8, 0xFF),
                         QStringLiteral("COPIA PER IL CLIENTE")};
const Copy kLaundryCopy{QStringLiteral("_B"), QPointF(150, 10), QColor(0xF5, 0xF5, 0xDC),
                        QStringLiteral("COPIA PER LA LAVANDERIA")};

QString numbered(const QString& stem, int line)
{
    return stem + QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
}

TextStyle arial(double points, bool bold, Qt::Alignment alignment)
{
    TextStyle style;
    style.family = QStringLiteral("Arial");
    style.pointSize = points;
    style.bold = bold;
    style.alignment = alignment;
    return style;
}

constexpr Qt::Alignment kLeftTop = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment kLeftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentreTop = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kCentreMiddle = Qt::AlignCenter;
constexpr Qt::Alignment kRightMiddle = Qt::AlignRight | Qt::AlignVCenter;

// Adds one copy's objects, placed from its frame's corner.
class CopyBuilder
{
public:
    // Holds references, so the page and the copy must outlive the builder.
    CopyBuilder(PageLayout& page, const Copy& copy) : m_page(page), m_copy(copy) {}

    void text(const QString& name, double x, double y, double w, double h, const QString& text, double points,
              bool bold, Qt::Alignment alignment)
    {
        m_page.addText(name + m_copy.suffix, at(x, y, w, h), text, arial(points, bold, alignment));
    }
    void tintedBox(const QString& name, double x, double y, double w, double h)
    {
        m_page.addBox(name + m_copy.suffix, at(x, y, w, h), BoxStyle{m_copy.tint, Qt::black});
    }
    void whiteBox(const QString& name, double x, double y, double w, double h)
    {
        m_page.addBox(name + m_copy.suffix, at(x, y, w, h), BoxStyle{Qt::white, Qt::black});
    }
    void framedBox(const QString& name, double x, double y, double w, double h)
    {
        m_page.addBox(name + m_copy.suffix, at(x, y, w, h), BoxStyle{QColor(), Qt::black});
    }
    void bar(const QString& name, double x, double y, double w, double h)
    {
        // Fill and border are both in the tint, so the strip shows no black outline.
        m_page.addBox(name + m_copy.suffix, at(x, y, w, h), BoxStyle{m_copy.tint, m_copy.tint});
    }
    void line(const QString& name, double x1, double y1, double x2, double y2)
    {
        m_page.addLine(name + m_copy.suffix, m_copy.origin + QPointF(x1, y1), m_copy.origin + QPointF(x2, y2));
    }
    void picture(const QString& name, double x, double y, double w, double h)
    {
        m_page.addPicture(name + m_copy.suffix, at(x, y, w, h));
    }
    const Copy& copy() const { return m_copy; }

private:
    // Coordinates are millimetres relative to the frame; the copy's origin moves them onto the
    // paper.
    QRectF at(double x, double y, double w, double h) const
    {
        return QRectF(m_copy.origin + QPointF(x, y), QSizeF(w, h));
    }

    PageLayout& m_page;
    const Copy& m_copy;
};

void addFrame(CopyBuilder& b)
{
    b.line(QStringLiteral("linCorniceSup"), 0, 0, kFrameWidth, 0);
    b.line(QStringLiteral("linCorniceInf"), 0, kFrameHeight, kFrameWidth, kFrameHeight);
    b.line(QStringLiteral("linCorniceSx"), 0, 0, 0, kFrameHeight);
    b.line(QStringLiteral("linCorniceDx"), kFrameWidth, 0, kFrameWidth, kFrameHeight);
}

void addHeading(CopyBuilder& b)
{
    b.picture(QStringLiteral("imgLogo"), 2, 2, 60, 38);
    b.tintedBox(QStringLiteral("shpNumero"), 64, 2, 69, 11);
    // fillCopy replaces the number and date texts whole, repeating these labels in front of the
    // values.
    b.text(QStringLiteral("txtNumRic"), 66, 3, 65, 4, QStringLiteral("NOTA DI TINTORIA N."), 9, true, kLeftTop);
    b.text(QStringLiteral("txtData"), 66, 7.8, 65, 4, QStringLiteral("Data emissione:"), 9, false, kLeftTop);
    b.framedBox(QStringLiteral("shpCliente"), 64, 15, 69, 21);
    b.text(QStringLiteral("titSpettabile"), 64.5, 16, 65, 3.2, QStringLiteral("Spettabile"), 7, false, kLeftTop);
    for (int line = 1; line <= 3; ++line)
        b.text(numbered(QStringLiteral("txtCliRigo"), line), 66, 20 + 5 * (line - 1), 65, 4.8,
               numbered(QStringLiteral("CliRigo"), line), 8, false, kLeftMiddle);
    b.whiteBox(QStringLiteral("shpCliente2"), 64, 37, 69, 13);
    b.text(QStringLiteral("txtCliRigo04"), 66, 38.3, 65, 4.8, QStringLiteral("CliRigo04"), 7, false, kLeftMiddle);
    b.text(QStringLiteral("txtCliRigo05"), 66, 44.2, 65, 4.4, QStringLiteral("CliRigo05"), 7, false, kLeftMiddle);
    for (int line = 1; line <= 5; ++line)
        b.text(numbered(QStringLiteral("txtLavRigo"), line), 2, 41 + 5 * (line - 1), 60, 4.8,
               numbered(QStringLiteral("LavRigo"), line), 8, false, kLeftMiddle);
    b.bar(QStringLiteral("shpBarra"), 64, 54, 69, 2);
    b.tintedBox(QStringLiteral("shpCopia"), 64, 60, 69, 6);
    b.text(QStringLiteral("titCopia"), 65, 61, 67.1, 3.8, b.copy().title, 8, true, kCentreTop);
}

void addServices(CopyBuilder& b)
{
    b.tintedBox(QStringLiteral("shpIntestazione"), 2, 69, 131, 5);
    b.text(QStringLiteral("titProdotti"), 3, 70, 106.2, 3.2, QStringLiteral("PRODOTTI E SERVIZI FORNITI"), 7, false,
           kCentreTop);
    b.text(QStringLiteral("titImporto"), 112, 70, 19.8, 3.2, QStringLiteral("IMPORTO"), 7, false, kCentreTop);
    b.whiteBox(QStringLiteral("shpTabella"), 2, 74, 130.8, 94);
    // The column line runs from the heading's top at 69 down to 167.8, just above the table box's
    // bottom at 168.
    b.line(QStringLiteral("linColonna"), 110.5, 69, 110.5, 69 + 98.8);
    for (int line = 1; line <= NoteSheet::kServiceLines; ++line) {
        const double y = kServiceFirstY + kServicePitch * (line - 1);
        b.text(numbered(QStringLiteral("txtDescrizione"), line), 3, y, 106.2, 4.8, QStringLiteral("Descrizione"), 8,
               false, kLeftMiddle);
        b.text(numbered(QStringLiteral("txtImporto"), line), 112, y, 19.8, 4.8, QStringLiteral("0,00"), 8, false,
               kRightMiddle);
    }
}

void addFooting(CopyBuilder& b)
{
    b.tintedBox(QStringLiteral("shpRitiroTitolo"), 2, 170, 64, 7);
    b.text(QStringLiteral("titRitiro"), 3, 170.8, 61.8, 5.2, QStringLiteral("Data prevista per il ritiro:"), 10, true,
           kCentreTop);
    b.whiteBox(QStringLiteral("shpRitiro"), 2, 177, 64, 9);
    b.text(QStringLiteral("txtDataRitiro"), 3, 179, 62, 5.8, QStringLiteral("GG/MM/AAAA ALLE ORE AA:MM"), 9, true,
           kCentreMiddle);
    b.tintedBox(QStringLiteral("shpTotale"), 68, 170, 65, 16);
    b.text(QStringLiteral("titTotale"), 69, 170.8, 63, 5.2, QStringLiteral("IMPORTO TOTALE"), 9, true, kCentreMiddle);
    b.line(QStringLiteral("linTotale"), 68, 177, 68 + 65, 177);
    b.text(QStringLiteral("txtTotale"), 69, 178.2, 62.5, 7.2, QStringLiteral("0,00"), 12, true, kRightMiddle);
    // At y 188.4 the closing text sits just below the frame's bottom line at 188.
    b.text(QStringLiteral("titChiusura"), 0, 188.4, 135, 4.8,
           QStringLiteral("LA PRESENTE NOTA DEVE ESSERE ESIBITA DAL CLIENTE AL MOMENTO DEL RITIRO DEI CAPI."), 7, false,
           kLeftTop);
}

void addCopy(PageLayout& page, const Copy& copy)
{
    CopyBuilder builder(page, copy);
    addFrame(builder);
    addHeading(builder);
    addServices(builder);
    addFooting(builder);
}

template <std::size_t N>
void fillLines(PageLayout& page, const QString& stem, const std::array<QString, N>& values, const QString& suffix)
{
    // Value i goes, trimmed, to the name stem + two-digit (i + 1) in the copy with that suffix, so
    // value 0 goes to stem01.
    for (std::size_t i = 0; i < N; ++i)
        page.setText(numbered(stem, int(i) + 1) + suffix, ShortText::trimmed(values[i]));
}

void fillCopy(PageLayout& page, const NoteSheetData& note, const QImage& logo, const QString& suffix)
{
    const auto trimmed = ShortText::trimmed;
    page.setPicture(QStringLiteral("imgLogo") + suffix, logo);
    page.setText(QStringLiteral("txtNumRic") + suffix, QStringLiteral("NOTA DI TINTORIA N. ") + trimmed(note.numRic));
    page.setText(QStringLiteral("txtData") + suffix, QStringLiteral("Data emissione:  ") + trimmed(note.data));
    fillLines(page, QStringLiteral("txtLavRigo"), note.lavRighe, suffix);
    fillLines(page, QStringLiteral("txtCliRigo"), note.cliRighe, suffix);
    fillLines(page, QStringLiteral("txtDescrizione"), note.descrizioni, suffix);
    fillLines(page, QStringLiteral("txtImporto"), note.importi, suffix);
    page.setText(QStringLiteral("txtTotale") + suffix, trimmed(note.totale));
    // Pickup date and time are joined as "date alle ore time". The joining words stay even when
    // both values are blank.
    page.setText(QStringLiteral("txtDataRitiro") + suffix,
                 trimmed(note.dataRitiro) + QStringLiteral(" alle ore ") + trimmed(note.oraRitiro));
}

const QStringList kSecondBoxLines{QStringLiteral("txtCliRigo04"), QStringLiteral("txtCliRigo05")};

// Both copies' barcode and its text, unless a line of the second customer box would run under them.
void addBarcode(PageLayout& page, const QString& code)
{
    // An empty code from barcodeText gives empty bars, and then no barcode is added at all.
    const BarcodeBars bars = Barcode::code128(code);
    if (bars.isEmpty())
        return;
    const double width = bars.modules * kModuleMm;
    // The bars keep their right edge fixed and grow to the left. For example, 100 modules are
    // 21.17 mm wide and start at about 109.41.
    const double left = kBarsRight - width;
    for (const QString& line : kSecondBoxLines) {
        // Only the customer copy is measured, because fillCopy puts the same note's texts into
        // both copies.
        const ReportObject* text = page.find(line + kCustomerCopy.suffix);
        const double textRight =
            kSecondBoxTextLeft + text->style.paddingMm + ReportRenderer::textWidthMm(text->text, text->style);
        // Any text reaching into the left quiet zone drops the barcode from both copies. In the
        // 100-module example, the text must end before about 107.3 mm, leaving it and its padding
        // roughly 41.3 mm from its start at 66.
        if (textRight > left - kQuietMm)
            return;
    }
    for (const Copy& copy : {kCustomerCopy, kLaundryCopy}) {
        const QPointF origin = copy.origin;
        page.addBars(QStringLiteral("barCodice") + copy.suffix,
                     QRectF(origin + QPointF(left, kBarsTop), QSizeF(width, kBarsHeight)),
                     bars.rects(kModuleMm, kBarsHeight));
        // The caption's box spans the bars and both quiet zones, so the code is centred under the
        // bars.
        page.addText(
            QStringLiteral("txtCodice") + copy.suffix,
            QRectF(origin + QPointF(left - kQuietMm, kCodeTextTop), QSizeF(width + 2 * kQuietMm, kCodeTextHeight)),
            code, arial(6, false, kCentreTop));
    }
}

bool allDigits(const QString& text)
{
    // Only the ASCII digits 0 to 9 pass, and an empty text fails.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

namespace NoteSheet {

QString barcodeText(const QString& year, const QString& numRic)
{
    const QString number = ShortText::trimmed(numRic);
    const QString trimmedYear = ShortText::trimmed(year);
    // For example, year " 2024 " and number "00153 " give "2024-00153", keeping the leading zeros.
    // A three-digit year, or a number containing a letter, gives an empty text, which prints no
    // barcode.
    if (trimmedYear.size() != 4 || !allDigits(trimmedYear) || !allDigits(number))
        return QString();
    return trimmedYear + QLatin1Char('-') + number;
}

PageLayout layoutTemplate()
{
    // The customer copy is added first, at the left, and the laundry copy follows at the right.
    PageLayout page(QPageSize::A4, QPageLayout::Landscape);
    addCopy(page, kCustomerCopy);
    addCopy(page, kLaundryCopy);
    return page;
}

PageLayout build(const NoteSheetData& note, const QImage& logo, BarcodeChoice barcode)
{
    // Placeholders come first; the note's values then replace them by name in each copy.
    PageLayout page = layoutTemplate();
    fillCopy(page, note, logo, kCustomerCopy.suffix);
    fillCopy(page, note, logo, kLaundryCopy.suffix);
    // The barcode is left out unless the choice is Printed. It is also left out when the code is
    // invalid or a second-box line runs too far.
    if (barcode == BarcodeChoice::Printed)
        addBarcode(page, barcodeText(note.year, note.numRic));
    return page;
}

Report report(const NoteSheetData& note, const QImage& logo, BarcodeChoice barcode)
{
    // The report title carries the note's trimmed number.
    return Report(build(note, logo, barcode), QStringLiteral("Nota di tintoria n. ") + ShortText::trimmed(note.numRic));
}

} // namespace NoteSheet
