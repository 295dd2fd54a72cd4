/*
 * Checks the customer rules on TRecCliente records: the province codes, the fixed-width search and
 * recontact lines, the recontact test on raw record bytes, the ten-filter search, and the note,
 * export and printed-sheet texts. Each test builds records through the customer helper and passes
 * them to CustomerLines, CustomerExport or CustomerSheet, then compares the strings or layout
 * objects these return. Data-driven tests pair a _data method that adds rows with a method that
 * reads them through QFETCH.
 */
#include "core/customers/customerexport.h"
#include "core/customers/customerlines.h"
#include "core/customers/customersheet.h"
#include "core/customers/provinces.h"
#include "core/store/records.h"

#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

using F = TRecCliente::Field;

// Builds a record from field and text pairs. Ricontatta is set to false after the texts, so every
// record made here is unmarked for recontact, even if a pair wrote that field.
TRecCliente customer(std::initializer_list<std::pair<F, QString>> fields)
{
    TRecCliente record;
    for (const auto& [field, text] : fields)
        record.setText(field, text);
    record.setYesNo(F::Ricontatta, false);
    return record;
}

} // namespace

class TestCustomerRules : public QObject
{
    Q_OBJECT

private slots:
    void provincesAreTheHundredAndTwelveCodes();
    void searchLineLinesUpColumns();
    void recontactLineEndsWithOpenIssues();
    void longValuesAreCutToTheirColumn();
    void recontactNeedsExactlyYes_data();
    void recontactNeedsExactlyYes();
    void filters_data();
    void filters();
    void noteLinesKeepJoinedSpaces();
    void exportValuesJoinProvinces();
    void exportColumnsMatchTheGridTable();
    void sheetOfEmptyCardKeepsJoiners();
    void sheetFillsEveryObject();
};

// The list must hold 112 codes, sorted, with no duplicates. Sorting a copy and comparing it with
// the original proves the order, and the QSet size proves that no code appears twice.
void TestCustomerRules::provincesAreTheHundredAndTwelveCodes()
{
    const QStringList& codes = Provinces::codes();
    QCOMPARE(codes.size(), 112);
    QCOMPARE(codes.first(), "AG");
    QCOMPARE(codes.at(31), "EE");
    QCOMPARE(codes.at(85), "RM");
    QCOMPARE(codes.last(), "VV");
    QStringList sorted = codes;
    sorted.sort();
    QCOMPARE(sorted, codes);
    QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), 112);
}

void TestCustomerRules::searchLineLinesUpColumns()
{
    // Leading and trailing spaces around the name and the note must be trimmed before the values
    // are placed in their columns.
    const TRecCliente rossi = customer({{F::Cliente, "  Rossi Mario  "},
                                        {F::Recapito, "06 1234567"},
                                        {F::Servizi, "Lavaggio a secco"},
                                        {F::Tessera, "T-17"},
                                        {F::Note, "  paga in contanti  "},
                                        {F::Questioni, "bottone perso"}});
    // Each value is padded to its column width: the name to 26, the telephone to 15, the services
    // to 30 and the card to 15. The notes come last, trimmed and unpadded. For example, "Rossi
    // Mario" (11 characters) gets 15 spaces.
    QCOMPARE(CustomerLines::searchLine().build(rossi), QStringLiteral("Rossi Mario               "
                                                                      "  Tel. 06 1234567     "
                                                                      "  Servizi: Lavaggio a secco              "
                                                                      "  Tessera T-17           "
                                                                      "  paga in contanti"));
}

void TestCustomerRules::recontactLineEndsWithOpenIssues()
{
    const TRecCliente rossi = customer({{F::Cliente, "Rossi"}, {F::Note, "nota"}, {F::Questioni, "bottone perso"}});
    const QString line = CustomerLines::recontactLine().build(rossi);
    QVERIFY(line.endsWith("  bottone perso"));
    // The fixed columns and their joiners take 26 + 7 + 15 + 11 + 30 + 10 + 15 = 114 characters.
    // Adding 2 for the joiner and 13 for "bottone perso" gives exactly 129, so the note "nota"
    // takes no room in the recontact line.
    QCOMPARE(line.size(), 26 + 7 + 15 + 11 + 30 + 10 + 15 + 2 + 13);
    // With an empty last value, the search line still ends with its two-space joiner: 114 + 2 =
    // 116.
    QCOMPARE(CustomerLines::searchLine().build(customer({{F::Cliente, "Rossi"}})).size(),
             26 + 7 + 15 + 11 + 30 + 10 + 15 + 2);
}

void TestCustomerRules::longValuesAreCutToTheirColumn()
{
    const TRecCliente longName =
        customer({{F::Cliente, "Bianchi Giovanni Battista Maria"}, {F::Tessera, "1234567890123456789"}});
    const QString line = CustomerLines::searchLine().build(longName);
    // The 31-character name is cut to its 26-character column, "Bianchi Giovanni Battista " with
    // its trailing space. The joiner "  Tel. " follows, which leaves three spaces before "Tel.".
    QVERIFY(line.startsWith("Bianchi Giovanni Battista   Tel. "));
    // The 19-digit card is cut to its 15-character column.
    QVERIFY(line.contains("  Tessera 123456789012345  "));
}

void TestCustomerRules::recontactNeedsExactlyYes_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("listed");
    // Each row is a length byte followed by two text bytes. Only the exact uppercase text counts
    // as yes, while a lowercase first letter does not.
    QTest::newRow("yes") << QByteArray("\x02S\xEC", 3) << true;
    QTest::newRow("no") << QByteArray("\x02No", 3) << false;
    QTest::newRow("zeros") << QByteArray(3, '\0') << false;
    QTest::newRow("yes in other case") << QByteArray("\x02s\xEC", 3) << false;
    // A length byte of 255 is larger than the field, yet the row is still listed, so the stored
    // text is read up to the field's capacity.
    QTest::newRow("length beyond capacity") << QByteArray("\xFFS\xEC", 3) << true;
}

void TestCustomerRules::recontactNeedsExactlyYes()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, listed);
    // The row's three bytes go at offset 1973 of an otherwise zeroed record of TRecCliente::Size
    // bytes.
    QByteArray bytes(TRecCliente::Size, '\0');
    bytes.replace(1973, 3, stored);
    QCOMPARE(CustomerLines::needsRecontact(bytes.constData()), listed);
}

void TestCustomerRules::filters_data()
{
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QStringList>("listed");
    // Ten empty strings, one for each filter. An empty filter restricts nothing.
    const QStringList none(10);
    auto with = [&](std::initializer_list<std::pair<int, QString>> set) {
        QStringList filters = none;
        for (const auto& [index, text] : set)
            filters[index] = text;
        return filters;
    };
    // The filter index picks the field. Index 0 is the name and 1 the town. Index 2 takes "0123",
    // found only in the VAT number, and 3 takes "vrd", found only in the fiscal code. Index 4 is
    // the document, 5 the issuing office, 6 the services, 7 the card, 8 the issues and 9 the
    // notes.
    QTest::newRow("no filter lists everyone") << none << QStringList{"Mario Rossi", "ROSSINI ANNA", "Verdi Luca"};
    QTest::newRow("name in any case") << with({{0, "rossi"}}) << QStringList{"Mario Rossi", "ROSSINI ANNA"};
    QTest::newRow("name and town") << with({{0, "rossi"}, {1, "roma"}}) << QStringList{"Mario Rossi"};
    // The trailing space is part of the search text. "Mario Rossi" ends at "Rossi" and "ROSSINI
    // ANNA" has no space after "ROSSI", so nothing is listed.
    QTest::newRow("trailing space is searched") << with({{0, "rossi "}}) << QStringList{};
    // A single space is searched like any text, and all three names contain one.
    QTest::newRow("spaces only are not in use but may match")
        << with({{0, " "}}) << QStringList{"Mario Rossi", "ROSSINI ANNA", "Verdi Luca"};
    QTest::newRow("notes") << with({{9, "CONTANTI"}}) << QStringList{"Verdi Luca"};
    QTest::newRow("fiscal code and vat") << with({{2, "0123"}, {3, "vrd"}}) << QStringList{"Verdi Luca"};
    QTest::newRow("document, office, services, card, issues")
        << with({{4, "patente"}, {5, "motorizzazione"}, {6, "tende"}, {7, "42"}, {8, "macchia"}})
        << QStringList{"ROSSINI ANNA"};
}

void TestCustomerRules::filters()
{
    QFETCH(QStringList, filters);
    QFETCH(QStringList, listed);
    const QList<TRecCliente> archive = {
        customer({{F::Cliente, "Mario Rossi"}, {F::ComuneRes, "Roma"}}),
        customer({{F::Cliente, "ROSSINI ANNA"},
                  {F::ComuneRes, "Milano"},
                  {F::Documento, "Patente MI123"},
                  {F::EnteRil, "Motorizzazione"},
                  {F::Servizi, "Tende e tappeti"},
                  {F::Tessera, "0042"},
                  {F::Questioni, "Macchia sul cappotto"}}),
        customer({{F::Cliente, "Verdi Luca"},
                  {F::ComuneRes, "Romano di Lombardia"},
                  {F::PartitaIva, "01234567890"},
                  {F::CodFisc, "VRDLCU80A01H501U"},
                  {F::Note, "Paga in contanti"}}),
    };
    // The search is built once from the ten filters and then tested against each record's raw
    // bytes, so the order in which records are found follows the archive.
    const CriteriaSearch search = CustomerLines::search(filters);
    QStringList found;
    for (const TRecCliente& record : archive) {
        if (search.accepts(record.bytes().constData()))
            found.append(record.text(F::Cliente));
    }
    QCOMPARE(found, listed);
}

void TestCustomerRules::noteLinesKeepJoinedSpaces()
{
    const auto full = CustomerLines::noteLines(customer({{F::Cliente, "Rossi Mario"},
                                                         {F::IndirizzoRes, "Via Roma 1"},
                                                         {F::CapRes, "00100"},
                                                         {F::ComuneRes, "Roma"},
                                                         {F::ProvRes, "RM"},
                                                         {F::Recapito, "06 123"},
                                                         {F::CodFisc, "RSSMRA80A01H501U"}}));
    QCOMPARE(full[0], "Rossi Mario");
    QCOMPARE(full[1], "Via Roma 1");
    // The postcode, town and province are joined by single spaces on the third line.
    QCOMPARE(full[2], "00100 Roma RM");
    QCOMPARE(full[3], "Tel. 06 123");
    QCOMPARE(full[4], "Codice fiscale: RSSMRA80A01H501U");

    const auto empty = CustomerLines::noteLines(customer({{F::Cliente, "Bianchi"}}));
    // With every part empty, the joiners remain: two spaces, "Tel. " and the fiscal code caption.
    QCOMPARE(empty[2], "  ");
    QCOMPARE(empty[3], "Tel. ");
    QCOMPARE(empty[4], "Codice fiscale: ");
}

void TestCustomerRules::exportValuesJoinProvinces()
{
    const QStringList values = CustomerExport::values(customer({{F::Cliente, "Rossi"},
                                                                {F::ComuneNasc, "Napoli"},
                                                                {F::ComuneRes, "Roma"},
                                                                {F::ProvRes, "RM"},
                                                                {F::Sesso, "M"},
                                                                {F::CapRes, "00100"},
                                                                {F::Note, "fine"}}));
    // Twenty-five values, one for each export column. The birth town is joined with its empty
    // province, which gives "Napoli ", and the residence town with its province, which gives "Roma
    // RM".
    QCOMPARE(values.size(), 25);
    QCOMPARE(values.at(0), "Rossi");
    QCOMPARE(values.at(2), "Napoli ");
    QCOMPARE(values.at(5), "Roma RM");
    QCOMPARE(values.at(24), "fine");
    // No value is exactly "M" or "00100", so neither the sex nor the residence postcode is
    // exported as a value of its own.
    QVERIFY(!values.contains("M"));
    QVERIFY(!values.contains("00100"));
}

void TestCustomerRules::exportColumnsMatchTheGridTable()
{
    const QList<CustomerExport::Column>& columns = CustomerExport::columns();
    QCOMPARE(columns.size(), 25);
    QStringList editable;
    int fileWidths = 0;
    for (const CustomerExport::Column& column : columns) {
        if (!column.readOnly)
            editable.append(column.name);
        fileWidths += column.fileWidth;
    }
    // Only these nine columns may be edited, and they are listed in column order.
    QCOMPARE(editable, QStringList({"colComuneRes", "colPartitaIva", "colScadeCarta", "colIban", "colDocumento",
                                    "colDataRil", "colServizi", "colQuestioni", "colNote"}));
    // A column may carry a different header in the grid and in the file.
    QCOMPARE(columns.at(2).gridHeader, "Comune / Stato estero di nascita");
    QCOMPARE(columns.at(2).fileHeader, "Comune di nascita");
    // The widths that the columns give the exported file add up to 6430.
    QCOMPARE(fileWidths, 6430);
}

void TestCustomerRules::sheetOfEmptyCardKeepsJoiners()
{
    // A default CardTexts has every field empty, so each row shows only its caption and the fixed
    // joiners of its value.
    const auto rows = CustomerSheet::rows(CustomerSheet::CardTexts{});
    QCOMPARE(rows[0].caption, "Cognome e nome:");
    QCOMPARE(rows[0].value, "");
    // The third row joins two empty values with a single space.
    QCOMPARE(rows[2].value, " ");
    QCOMPARE(rows[15].caption, "Carta di credito:");
    // The card row keeps "N. ", the joiner "  -  " and "Scadenza: " around its two empty values.
    QCOMPARE(rows[15].value, "N.   -  Scadenza: ");
    QCOMPARE(rows[18].value, "  -  Data rilascio: ");
    QCOMPARE(rows[23].caption, "Note:");
}

namespace {

// The contrast ratio of two colours as the accessibility guidelines measure it (1 to 21).
double contrast(const QColor& a, const QColor& b)
{
    // Each sRGB channel in 0 to 1 is linearised: values up to 0.03928 are divided by 12.92, and
    // the rest are raised through the 2.4 power curve. The weighted sum is the relative luminance,
    // from 0 for black to 1 for white.
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double value) {
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    // Adding 0.05 to both keeps the ratio finite for black. For example, white against black gives
    // (1 + 0.05) / (0 + 0.05) = 21.
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace

void TestCustomerRules::sheetFillsEveryObject()
{
    // Only eight fields are filled, so the other rows must show their empty values with the fixed
    // joiners.
    CustomerSheet::CardTexts card;
    card[F::Cliente] = "  Rossi Mario  ";
    card[F::ComuneNasc] = "Napoli";
    card[F::ProvNasc] = "NA";
    card[F::Carta] = "4111111111111111";
    card[F::ScadeCarta] = "12/2030";
    card[F::EnteRil] = "Comune di Roma";
    card[F::DataRil] = "01/02/2020";
    card[F::CapRes] = "00100";
    // The print time is fixed so that the footer can be compared with an exact string.
    const PageLayout page = CustomerSheet::build(card, QDateTime(QDate(2015, 5, 3), QTime(9, 5, 7)));
    QCOMPARE(page.orientation(), QPageLayout::Portrait);
    QCOMPARE(page.marginsMm(), QMarginsF(10, 10, 10, 10));
    QCOMPARE(page.find("txtTitolo")->text, "SCHEDA ANAGRAFICA CLIENTE");
    // Objects are numbered from 1 while the rows are counted from 0, so txtCampo01 holds row 0 and
    // txtCampo16 holds row 15. The name is trimmed here as it is in the lines.
    QCOMPARE(page.find("txtCampo01")->text, "Rossi Mario");
    QCOMPARE(page.find("txtCampo03")->text, "Napoli NA");
    QCOMPARE(page.find("titCampo06")->text, "Indirizzo di residenza:");
    QCOMPARE(page.find("titCampo08")->text, "Modalit\u00E0 pagamento:");
    QCOMPARE(page.find("txtCampo16")->text, "N. 4111111111111111  -  Scadenza: 12/2030");
    QCOMPARE(page.find("txtCampo19")->text, "Comune di Roma  -  Data rilascio: 01/02/2020");
    // The footer writes the date as day/month/year and the time with two digits each, including
    // the seconds.
    QCOMPARE(page.find("txtCalce")->text, "Stampa eseguita in data 03/05/2015 alle ore 09:05:07");
    // The white texts stand out from their bands (contrast of at least 4.5 to 1, as for body text).
    for (const char* banded : {"txtTitolo", "titCampo01", "txtCalce"}) {
        const ReportObject* object = page.find(banded);
        QVERIFY2(contrast(object->style.color, object->box.fill) >= 4.5, banded);
    }
    // The last field's caption and value share the same top and height, 254 mm and 6 mm, and the
    // value must not wrap.
    QCOMPARE(page.find("titCampo24")->rectMm, QRectF(3, 254, 52, 6));
    QCOMPARE(page.find("txtCampo24")->rectMm, QRectF(60, 254, 128, 6));
    QVERIFY(!page.find("txtCampo24")->style.wordWrap);
    QVERIFY(!page.find("imgLogo")->picture.isNull());
    for (const ReportObject& object : page.objects())
        QVERIFY2(!object.text.contains("Campo") && object.text != "Termine scheda", qPrintable(object.name));
}

QTEST_GUILESS_MAIN(TestCustomerRules)
#include "test_customer_rules.moc"
