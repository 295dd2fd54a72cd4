/*
 * Tests the price list's text views and its printable item sheet. These cover the low-stock
 * selection and the fixed-width lines built from raw TRecServizio bytes, and the scan that lists
 * readable records and names the unreadable ones. They also cover the export columns and the sheet
 * itself. Helpers in the anonymous namespace build records in memory, and the archive test writes
 * their bytes one after another into a file before collectReadableLines reads it back. The sheet
 * is checked through the objects and positions that ItemSheet::build places, and through the text
 * of the PDF that ReportRenderer writes.
 */
#include "../report/pdftext.h"
#include "core/lists/archivelines.h"
#include "core/pricelist/itemsheet.h"
#include "core/pricelist/pricelistexport.h"
#include "core/pricelist/pricelistlines.h"
#include "core/report/reportrenderer.h"
#include "core/store/records.h"
#include "support/testfolder.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using F = TRecServizio::Field;

// Fields left unnamed keep whatever a default-constructed TRecServizio holds.
TRecServizio item(std::initializer_list<std::pair<F, QString>> fields)
{
    TRecServizio record;
    for (const auto& [field, text] : fields)
        record.setText(field, text);
    return record;
}

// Sets only the fields the low-stock scan reads, plus a description and brand derived from the
// name, so each record can be recognised in the output.
TRecServizio stocked(const QString& brand, const QString& stock, const QString& threshold)
{
    return item(
        {{F::Descrizione, "Articolo " + brand}, {F::Marca, brand}, {F::Giacenza, stock}, {F::Sottoscorta, threshold}});
}

// Every field on the sheet is filled. The description has blanks at both ends to show that the
// sheet trims them.
ItemSheet::CardTexts sampleCard()
{
    ItemSheet::CardTexts card;
    card[F::Descrizione] = "  Camicia lavaggio e stiratura ";
    card[F::Prezzo] = "3,50";
    card[F::Tipologia] = "Lavaggio";
    card[F::Tempi] = "24 ore";
    card[F::Supplementi] = "Amido 0,50";
    card[F::Personale] = "Anna";
    card[F::Note] = "Solo cotone";
    card[F::Marca] = "Dash Professional";
    card[F::Collocazione] = "Scaffale B2";
    card[F::Giacenza] = "12";
    card[F::Sottoscorta] = "3";
    card[F::Costo] = "1,2500";
    card[F::Valore] = "15,00";
    card[F::Fornitore] = "Detersivi Srl";
    card[F::Ordine] = "Telefono";
    return card;
}

} // namespace

class TestPriceListViews : public QObject
{
    Q_OBJECT

private slots:
    void lowStockSelection_data();
    void lowStockSelection();
    void lowStockLineLinesUpColumns();
    void searchLineCutsAndPads();
    void unreadableStockSkipsOnlyThatRecord();
    void unreadableNoticeNamesTheRecords();
    void exportColumnsAndValues();
    void sheetRowsWordStockAndThreshold();
    void sheetPlacesItsObjects();
    void sheetPrintsEveryLabelAndValue();
};

void TestPriceListViews::lowStockSelection_data()
{
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("threshold");
    QTest::addColumn<int>("expected"); // 1 low, 0 not low, -1 unreadable

    QTest::newRow("0 and 0") << "0"
                             << "0" << 1;
    QTest::newRow("5 and 5") << "5"
                             << "5" << 1;
    QTest::newRow("5 and 4") << "5"
                             << "4" << 0;
    QTest::newRow("6 and 5") << "6"
                             << "5" << 0;
    QTest::newRow("negative stock") << "-3"
                                    << "0" << 1;
    // A decimal comma is read, so 1,5 is above a threshold of 1. A decimal point makes the field
    // unreadable, as an empty stock does.
    QTest::newRow("decimal comma") << "1,5"
                                   << "1" << 0;
    QTest::newRow("stock not a number") << "dieci"
                                        << "2" << -1;
    QTest::newRow("threshold not a number") << "1"
                                            << "2 pezzi" << -1;
    QTest::newRow("empty stock") << ""
                                 << "0" << -1;
    QTest::newRow("decimal point") << "1.5"
                                   << "3" << -1;
}

void TestPriceListViews::lowStockSelection()
{
    QFETCH(QString, stock);
    QFETCH(QString, threshold);
    QFETCH(int, expected);
    const TRecServizio record = stocked("X", stock, threshold);
    // The selection works on raw stored bytes, so the record is serialised first.
    const Selection selection = PriceListLines::lowStockSelection(record.bytes().constData());
    // The -1, 0 and 1 of the table map to Unreadable, Skipped and Listed.
    QCOMPARE(selection, expected < 0 ? Selection::Unreadable : expected ? Selection::Listed : Selection::Skipped);
}

void TestPriceListViews::lowStockLineLinesUpColumns()
{
    const TRecServizio record = item({{F::Descrizione, " Detersivo liquido "},
                                      {F::Marca, "  Dash  "},
                                      {F::Fornitore, "Detersivi Srl"},
                                      {F::Costo, "1,2500"},
                                      {F::Giacenza, "-2"},
                                      {F::Note, " riordinare subito "}});
    // Each column is a label followed by its value, trimmed and then cut or padded to a fixed
    // width, with two blanks between columns. The last column, Note, is not padded.
    QCOMPARE(PriceListLines::lowStockLine().build(record),
             "Detersivo liquido                    Marca: Dash                          Fornitore: Detersivi Srl    "
             "             Costo: € 1,2500      Giacenza: -2            Note: riordinare subito");

    // A service without brand is still told apart by its description, which comes first.
    const TRecServizio longBrand = item({{F::Descrizione, "Trattamento antimacchia speciale per capi delicati"},
                                         {F::Marca, "Marca lunghissima di prova con modello X1"}});
    const QString line = PriceListLines::lowStockLine().build(longBrand);
    QVERIFY(line.startsWith("Trattamento antimacchia speciale pe  Marca: Marca lunghissima di prova c  Fornitore: "));
    // The description takes 35 characters and "  Marca: " nine more, so with a brand column 28
    // wide the next label starts at 35 + 9 + 28 = 72.
    QCOMPARE(line.indexOf("  Fornitore: "), 35 + 9 + 28);
    QVERIFY(line.endsWith("  Note: "));
}

// The search line uses the same column scheme, with type, price and stock in place of brand,
// supplier and cost.
void TestPriceListViews::searchLineCutsAndPads()
{
    const TRecServizio record = item({{F::Descrizione, "Piumone matrimoniale lavaggio completo con igienizzazione"},
                                      {F::Tipologia, "Lavaggio"},
                                      {F::Prezzo, "12,50"},
                                      {F::Giacenza, "0"},
                                      {F::Note, "su prenotazione"}});
    QCOMPARE(PriceListLines::searchLine().build(record),
             "Piumone matrimoniale lavaggio compl  Tipo: Lavaggio                   Importo: € 12,50     "
             "  Giacenza: 0             Note: su prenotazione");
}

// Six records and a trailing 100-byte fragment are written back to back. The expected lines keep
// file order and hold only low-stock records; the record with 50 over 5 is skipped silently. The
// records at positions 2 and 5, counted from 1, are reported as unreadable. The fragment, shorter
// than a record, is neither listed nor reported, and it does not set failed.
void TestPriceListViews::unreadableStockSkipsOnlyThatRecord()
{
    TestFolder folder;
    QByteArray bytes = stocked("Zeta", "0", "0").bytes();
    bytes += stocked("Guasta", "tre", "5").bytes();
    bytes += stocked("Alfa", "2", "5").bytes();
    bytes += stocked("Piena", "50", "5").bytes();
    QByteArray controls = stocked("Beta", "1", "1").bytes();
    // Puts a control byte right after the threshold's first character, so the field reads as 1
    // followed by that byte, which the selection treats as unreadable.
    controls[TRecServizio::Layout().field(F::Sottoscorta).offset + 1] = '\x07';
    bytes += controls;
    bytes += stocked("Gamma", "4", "4").bytes();
    bytes += QByteArray(100, '\x01'); // a partial record at the end
    folder.write("Magazzino.pro", bytes);

    const ReadableLines collected =
        collectReadableLines(ArchivePaths::priceList(), TRecServizio::Size, PriceListLines::lowStockSelection,
                             [](const char* record) { return TRecServizio::Layout().text(record, F::Marca); });
    QCOMPARE(collected.lines, QStringList({"Zeta", "Alfa", "Gamma"}));
    QCOMPARE(collected.unreadable, QList<qint64>({2, 5}));
    QVERIFY(!collected.failed);
}

void TestPriceListViews::unreadableNoticeNamesTheRecords()
{
    // The notice picks singular or plural wording and joins positions with commas and a final "e".
    // Beyond ten positions it lists the first ten followed by the count of the rest, as in "e
    // altre 15" for twenty-five positions.
    QCOMPARE(PriceListLines::unreadableNotice({7}),
             "Attenzione: la scheda n. 7 del listino non contiene un numero leggibile nella giacenza o nell'avviso "
             "sottoscorta e non compare nell'elenco.\n\r\n\rL'elenco mostra tutti gli altri prodotti in esaurimento.");
    QVERIFY(PriceListLines::unreadableNotice({2, 5, 9}).startsWith(
        "Attenzione: le schede n. 2, 5 e 9 del listino non contengono un numero leggibile nella giacenza o "
        "nell'avviso sottoscorta e non compaiono nell'elenco."));
    QList<qint64> many;
    for (qint64 position = 1; position <= 25; ++position)
        many.append(position);
    QVERIFY(PriceListLines::unreadableNotice(many).startsWith(
        "Attenzione: le schede n. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 e altre 15 del listino"));
}

// Fourteen columns each carry a file header, a file width and a grid header, and only the price
// and note columns are editable. values reads raw record bytes, trims the texts and returns one
// entry per column, so fields outside the columns, here Sottoscorta and File01, do not appear.
void TestPriceListViews::exportColumnsAndValues()
{
    const QList<PriceListExport::Column>& columns = PriceListExport::columns();
    QCOMPARE(columns.size(), 14);
    QStringList headers, editable;
    QList<int> widths;
    for (const PriceListExport::Column& column : columns) {
        headers.append(column.fileHeader);
        widths.append(column.fileWidth);
        if (!column.readOnly)
            editable.append(column.name);
    }
    QCOMPARE(headers, QStringList({"Descrizione prodotto o servizio", "Importo", "Tipologia",
                                   "Tempi e orari di erogazione:", "Supplementi", "Personale addetto", "Note",
                                   "Marca e modello", "Collocazione in magazzino", "Giacenza", "Costo",
                                   "Valore (costo x giacenza)", "Fornitore", "Modalità ordine merce"}));
    QCOMPARE(widths, QList<int>({300, 200, 250, 300, 300, 300, 300, 250, 250, 200, 200, 220, 250, 300}));
    QCOMPARE(editable, QStringList({"colPrezzo", "colNote"}));
    QCOMPARE(columns.at(1).gridHeader, "Prezzo");
    QCOMPARE(columns.at(3).gridHeader, "Tempi e orari di erogazione");

    TRecServizio record = item({{F::Descrizione, " Tappeto "},
                                {F::Prezzo, "30,00"},
                                {F::Valore, "45,00"},
                                {F::Sottoscorta, "99"},
                                {F::Ordine, "E-mail"},
                                {F::File01, "foto.jpg"}});
    const QStringList values = PriceListExport::values(record.bytes().constData());
    QCOMPARE(values.size(), 14);
    QCOMPARE(values.at(0), "Tappeto");
    QCOMPARE(values.at(1), "30,00");
    QCOMPARE(values.at(11), "45,00");
    QCOMPARE(values.at(13), "E-mail");
    QVERIFY(!values.contains("99"));
    QVERIFY(!values.contains("foto.jpg"));
}

void TestPriceListViews::sheetRowsWordStockAndThreshold()
{
    // Stock and threshold are wrapped in wording, a negative stock included. The description is
    // trimmed, and a blank type becomes an empty value.
    ItemSheet::CardTexts card = sampleCard();
    auto rows = ItemSheet::rows(card);
    QCOMPARE(rows[F::Giacenza].value, "N. 12 pezzi disponibili");
    QCOMPARE(rows[F::Sottoscorta].value, "Avviso a n. 3 pezzi rimasti");
    QCOMPARE(rows[F::Descrizione].value, "Camicia lavaggio e stiratura");
    QCOMPARE(rows[F::Prezzo].label, "Importo in euro:");
    QCOMPARE(rows[F::Ordine].label, "Modalità di ordine merce:");

    card[F::Giacenza] = "-2";
    card[F::Tipologia] = "   ";
    rows = ItemSheet::rows(card);
    QCOMPARE(rows[F::Giacenza].value, "N. -2 pezzi disponibili");
    QCOMPARE(rows[F::Tipologia].value, QString());
}

// The sheet is an A4 portrait page with no margins. Rows are 3,5 mm tall on a 5 mm pitch, so row 1
// sits at 7,5 and row 15 at 7,5 + 14 x 5 = 77,5. Each row is framed by a box that starts half a
// millimetre higher and is 4,6 mm tall. The column line runs from 7 to 81,6, the bottom of the
// fifteenth box (77 + 4,6).
void TestPriceListViews::sheetPlacesItsObjects()
{
    const QDateTime moment(QDate(2025, 3, 4), QTime(17, 5, 9));
    const PageLayout page = ItemSheet::build(sampleCard(), moment);
    QCOMPARE(page.orientation(), QPageLayout::Portrait);
    QCOMPARE(page.paperSizeMm(), QSizeF(210, 297));
    QCOMPARE(page.marginsMm(), QMarginsF());
    QCOMPARE(page.find("titArcataSup")->text, "SCHEDA PRODOTTO O SERVIZIO");
    QCOMPARE(page.find("titArcataSup")->rectMm, QRectF(2, 2, 185.8, 4.2));
    QCOMPARE(page.find("boxTitolo")->box.fill, QColor(0xB0, 0xC4, 0xDE));
    QCOMPARE(page.find("txtDescrizione")->rectMm, QRectF(50, 7.5, 138, 3.5));
    QCOMPARE(page.find("txtOrdine")->rectMm, QRectF(50, 77.5, 138, 3.5));
    QCOMPARE(page.find("titRiga15")->rectMm, QRectF(2, 77.5, 44.8, 3.5));
    QCOMPARE(page.find("boxRiga15")->rectMm, QRectF(1, 77, 188, 4.6));
    QCOMPARE(page.find("txtOrdine")->style.pointSize, 7.0);
    QCOMPARE(page.find("linColonna")->rectMm, QRectF(QPointF(48, 7), QPointF(48, 81.6)));
    QCOMPARE(page.find("boxCalce")->box.fill, QColor(0xFF, 0xD7, 0x00));
    // The footer prints the given moment as day/month/year and 24-hour time, so the test passes
    // its own fixed moment rather than the clock.
    QCOMPARE(page.find("txtCalce")->text, "Stampa eseguita in data 04/03/2025 alle ore 17:05:09");
    QCOMPARE(page.find("txtCalce")->style.pointSize, 8.0);
    QCOMPARE(page.find("txtGiacenza")->text, "N. 12 pezzi disponibili");
    QCOMPARE(page.find("txtCosto")->text, "1,2500");
    // The whole card fits on one page.
    QCOMPARE(ItemSheet::report(sampleCard(), moment).pageCount(), 1);
}

void TestPriceListViews::sheetPrintsEveryLabelAndValue()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("scheda.pdf");
    const QDateTime moment(QDate(2025, 3, 4), QTime(17, 5, 9));
    QVERIFY(
        ReportRenderer::writePdf(ItemSheet::report(sampleCard(), moment), pdf, ItemSheet::kTitle, ItemSheet::kTitle));
    // pdfText and pdfInfo read the written PDF back. 595 x 842 points is A4 at 72 points per inch.
    const QString text = pdfText(pdf);
    QVERIFY2(!text.isEmpty(), "pdftotext gave nothing");
    QVERIFY(text.contains("SCHEDA PRODOTTO O SERVIZIO"));
    for (const ItemSheet::Row& row : ItemSheet::rows(sampleCard())) {
        // pdftotext may fold the space between a label and its value; each is looked for on its own line.
        QVERIFY2(text.contains(QRegularExpression(QRegularExpression::escape(row.label) + " +" +
                                                  QRegularExpression::escape(row.value))),
                 qPrintable(row.label + " / " + row.value));
    }
    QVERIFY(text.contains("Stampa eseguita in data 04/03/2025 alle ore 17:05:09"));
    const QString info = pdfInfo(pdf);
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    QVERIFY(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842(\\.\\d+)? pts \\(A4\\)")));

    const QString empty = dir.filePath("vuota.pdf");
    // An empty card still prints every label, and the stock row keeps its wording around an empty
    // number.
    QVERIFY(ReportRenderer::writePdf(ItemSheet::report({}, moment), empty, ItemSheet::kTitle, ItemSheet::kTitle));
    const QString emptyText = pdfText(empty);
    for (const ItemSheet::Row& row : ItemSheet::rows({}))
        QVERIFY2(emptyText.contains(row.label), qPrintable(row.label));
    QVERIFY(emptyText.contains("N. pezzi disponibili"));
}

// QTEST_MAIN creates a GUI application, which rendering the sheet with fonts and colours into a
// PDF needs.
QTEST_MAIN(TestPriceListViews)
#include "test_price_list_views.moc"
