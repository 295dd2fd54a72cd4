/*
 * Builds the printed page of one price-list item. layoutTemplate places the title bar, one row per
 * card field with a box, a label and an empty value object named as the card's control, the column
 * line and the footer. rows derives each row's label and worded value from the card texts. build
 * takes a fresh template and fills each value object and the footer by name, so it depends on the
 * template having created every object it names; report wraps that page with the job title.
 */
#include "core/pricelist/itemsheet.h"

#include "core/pricelist/pricecard.h"
#include "core/store/shorttext.h"

namespace {

using F = TRecServizio::Field;

const QColor kLightSteelBlue(0xB0, 0xC4, 0xDE);
const QColor kGold(0xFF, 0xD7, 0x00);
constexpr double kLeftMm = 1;
constexpr double kWidthMm = 188;
constexpr double kBarHeightMm = 5.8;
constexpr double kFirstRowMm = 7;
// A pitch of 5 mm against a height of 4,6 mm leaves 0,4 mm between row boxes.
constexpr double kRowPitchMm = 5;
constexpr double kRowHeightMm = 4.6;
constexpr double kTextOffsetMm = 0.5; // a row's texts sit this far below the row's top
constexpr double kTextHeightMm = 3.5;
constexpr double kColumnLineMm = 48;
constexpr double kFooterTopMm = 84;

QString rowName(const char* prefix, int row)
{
    // Row 3 with prefix "boxRiga" gives "boxRiga03"; the row number is zero-padded to two digits.
    return QLatin1String(prefix) + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
}

double rowTop(int row)
{
    // Row 1 starts at 7 mm and row 15 at 7 + 5 x 14 = 77 mm, so its box ends at 81,6 mm, above the
    // footer at 84 mm.
    return kFirstRowMm + kRowPitchMm * (row - 1);
}

TextStyle textStyle(double pointSize, Qt::Alignment horizontal)
{
    TextStyle style;
    style.pointSize = pointSize;
    style.alignment = horizontal | Qt::AlignVCenter;
    return style;
}

} // namespace

namespace ItemSheet {

const QString kTitle = QStringLiteral("Scheda prodotto o servizio");

QString label(TRecServizio::Field field)
{
    switch (field) {
    case F::Prezzo:
        return QStringLiteral("Importo in euro:");
    case F::Sottoscorta:
        return QStringLiteral("Sottoscorta:");
    case F::Costo:
        return QStringLiteral("Costo in euro:");
    default:
        // The other rows name their field as the card does.
        return PriceCard::caption(field);
    }
}

PageLayout layoutTemplate()
{
    PageLayout page(QPageSize::A4, QPageLayout::Portrait);
    page.addBox(QStringLiteral("boxTitolo"), QRectF(kLeftMm, 1, kWidthMm, kBarHeightMm),
                BoxStyle{kLightSteelBlue, Qt::black});
    page.addText(QStringLiteral("titArcataSup"), QRectF(2, 2, 185.8, 4.2), QStringLiteral("SCHEDA PRODOTTO O SERVIZIO"),
                 textStyle(9, Qt::AlignHCenter));

    const TextStyle rowStyle = textStyle(7, Qt::AlignLeft);
    // Rows are counted from 1 while fields are indexed from 0, hence field row - 1 for each row.
    for (int row = 1; row <= kRows; ++row) {
        const double top = rowTop(row);
        page.addBox(rowName("boxRiga", row), QRectF(kLeftMm, top, kWidthMm, kRowHeightMm), BoxStyle{{}, Qt::black});
        // The label spans 2..46,8 mm, left of the column line at 48 mm; the value starts at 50 mm.
        page.addText(rowName("titRiga", row), QRectF(2, top + kTextOffsetMm, 44.8, kTextHeightMm),
                     label(TRecServizio::Field(row - 1)), rowStyle);
        page.addText(PriceCard::controlName(row - 1), QRectF(50, top + kTextOffsetMm, 138, kTextHeightMm), QString(),
                     rowStyle);
    }
    // 74,6 mm is fourteen pitches plus one row height, so the line ends at the bottom of a
    // fifteenth row box.
    page.addLine(QStringLiteral("linColonna"), QPointF(kColumnLineMm, kFirstRowMm),
                 QPointF(kColumnLineMm, kFirstRowMm + 74.6));

    page.addBox(QStringLiteral("boxCalce"), QRectF(kLeftMm, kFooterTopMm, kWidthMm, kBarHeightMm),
                BoxStyle{kGold, Qt::black});
    page.addText(QStringLiteral("txtCalce"), QRectF(2, kFooterTopMm + 1, 185.8, 4.2), QString(),
                 textStyle(8, Qt::AlignHCenter));
    return page;
}

std::array<Row, kRows> rows(const CardTexts& card)
{
    std::array<Row, kRows> filled;
    for (int field = 0; field < kRows; ++field) {
        Row& row = filled[size_t(field)];
        row.objectName = PriceCard::controlName(field);
        row.label = label(TRecServizio::Field(field));
        // Values are taken from the card by field index and trimmed before any wording is added.
        row.value = ShortText::trimmed(card[size_t(field)]);
    }
    Row& stock = filled[F::Giacenza];
    // The trimmed count is wrapped in words: "5" becomes "N. 5 pezzi disponibili"; an empty value
    // is still wrapped.
    stock.value = QStringLiteral("N. ") + stock.value + QStringLiteral(" pezzi disponibili");
    Row& threshold = filled[F::Sottoscorta];
    threshold.value = QStringLiteral("Avviso a n. ") + threshold.value + QStringLiteral(" pezzi rimasti");
    return filled;
}

PageLayout build(const CardTexts& card, const QDateTime& moment)
{
    PageLayout page = layoutTemplate();
    page.setOrientation(QPageLayout::Portrait);
    for (const Row& row : rows(card))
        page.setText(row.objectName, row.value);
    // The footer is the only object filled from `moment`.
    page.setText(QStringLiteral("txtCalce"), printedAtText(moment));
    return page;
}

Report report(const CardTexts& card, const QDateTime& moment)
{
    return Report(build(card, moment), kTitle);
}

} // namespace ItemSheet
