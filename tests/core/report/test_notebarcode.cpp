/*
 * Checks the Code 128 barcode on the note sheet: the bars made for the year-number code, a real
 * decoder reading that code from both copies in the PDF and in a rendered image, that the barcode
 * only adds four objects, where it sits in the customer box, the cases that leave it out, and the
 * setting that turns it off. Reading back needs zbarimg, and for the PDF also pdftoppm and
 * pdftotext.
 */
#include "core/report/barcode.h"
#include "core/report/notesheet.h"
#include "core/report/reportrenderer.h"
#include "core/store/settings.h"

#include "barcodereader.h"
#include "pdftext.h"
#include "samplenote.h"
#include "support/testfolder.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Year 2026 with the sample number " 125 ", trimmed, gives the expected code "2026-125".
NoteSheetData noteOf2026()
{
    NoteSheetData note = sampleNote();
    note.year = QStringLiteral("2026");
    return note;
}

QImage plainLogo()
{
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    return logo;
}

QStringList namesOf(const PageLayout& page)
{
    QStringList names;
    for (const ReportObject& object : page.objects())
        names.append(object.name);
    return names;
}

// What a scanner reads on each copy of the sheet: the left half (customer's copy), then the right half.
// (zbar reports identical symbols of one image once, so each copy is read on its own.)
QStringList decodedCopies(const QImage& sheet, const QTemporaryDir& dir)
{
    QStringList codes;
    // Integer halving: on an odd width the last pixel column belongs to neither copy.
    const int half = sheet.width() / 2;
    for (int copy = 0; copy < 2; ++copy) {
        const QString path = dir.filePath(QStringLiteral("copy%1.png").arg(copy));
        // A failed save returns an empty list, which then fails the comparison with kBothCopies
        // rather than passing unnoticed.
        if (!sheet.copy(copy * half, 0, half, sheet.height()).save(path))
            return {};
        codes += decodedBarcodes(path);
    }
    return codes;
}

// One identical Code 128 read per copy, customer copy first, in zbarimg's symbology:data form.
const QStringList kBothCopies{QStringLiteral("CODE-128:2026-125"), QStringLiteral("CODE-128:2026-125")};

} // namespace

class TestNoteBarcode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void code128ComesFromZint();
    void printedPdfDecodes_data();
    void printedPdfDecodes();
    void renderedImageDecodes_data();
    void renderedImageDecodes();
    void sheetIsOtherwiseUnchanged();
    void barcodeSitsInFreeSpaceOfTheSecondCustomerBox();
    void leftOut_data();
    void leftOut();
    void settingLeavesItOut_data();
    void settingLeavesItOut();
};

void TestNoteBarcode::initTestCase()
{
    // Failing here stops the run at once instead of each decoding test failing on its own.
    QVERIFY2(hasBarcodeReader(), "zbarimg (zbar-tools) is needed to read the printed barcodes back");
}

void TestNoteBarcode::code128ComesFromZint()
{
    const BarcodeBars bars = Barcode::code128(QStringLiteral("2026-125"));
    QVERIFY(!bars.isEmpty());
    // Code 128 starts with a bar two modules wide and ends with its stop pattern's final two-module bar.
    QCOMPARE(bars.bars.first(), (BarcodeBars::Bar{0, 2}));
    // The last bar must end exactly at the symbol's full width in modules.
    QCOMPARE(bars.bars.last().start + bars.bars.last().width, bars.modules);
    // For k symbols of 11 modules plus a 13-module stop the width is 11·k + 13, which leaves 2
    // after dividing by 11.
    QCOMPARE(bars.modules % 11, 2); // symbols of 11 modules, the stop pattern 13
    // An empty text and a text with a euro sign both give no bars.
    QVERIFY(Barcode::code128(QString()).isEmpty());
    QVERIFY(Barcode::code128(QStringLiteral("2026-\u20AC")).isEmpty());
}

void TestNoteBarcode::printedPdfDecodes_data()
{
    QTest::addColumn<int>("dpi");
    QTest::newRow("300 dpi") << 300;
    QTest::newRow("600 dpi") << 600;
}

// The PDF written for a note, rasterised by poppler as a printer would (each copy, the left and the right
// half of the sheet, on its own), and read back by zbar.
void TestNoteBarcode::printedPdfDecodes()
{
    QFETCH(int, dpi);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("nota.pdf"));
    QVERIFY(ReportRenderer::writePdf(NoteSheet::report(noteOf2026(), plainLogo()), pdf, QStringLiteral("Nota"),
                                     QStringLiteral("Nota di tintoria")));
    // The code is also printed as readable text, so pdftotext finds it.
    QVERIFY(pdfText(pdf).contains(QStringLiteral("2026-125")));
    // A4 landscape is 297 × 210 mm; at 300 dpi half the width is 148.5 / 25.4 × 300 ≈ 1754 px and
    // the height 210 / 25.4 × 300 ≈ 2480 px.
    const int halfWidth = qRound(297.0 / 2 / 25.4 * dpi);
    const int height = qRound(210.0 / 25.4 * dpi);
    QStringList codes;
    for (int copy = 0; copy < 2; ++copy) {
        const QString stem = dir.filePath(QStringLiteral("copy%1").arg(copy));
        QProcess raster;
        // -x, -y, -W and -H crop the render to one half of the sheet; -singlefile writes stem.png
        // with no page suffix.
        raster.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-x"),
                      QString::number(copy * halfWidth), QStringLiteral("-y"), QStringLiteral("0"),
                      QStringLiteral("-W"), QString::number(halfWidth), QStringLiteral("-H"), QString::number(height),
                      QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
        QVERIFY(raster.waitForFinished(60000) && raster.exitCode() == 0);
        codes += decodedBarcodes(stem + QStringLiteral(".png"));
    }
    QCOMPARE(codes, kBothCopies);
}

void TestNoteBarcode::renderedImageDecodes_data()
{
    QTest::addColumn<double>("dpi");
    QTest::newRow("300 dpi") << 300.0;
    QTest::newRow("600 dpi") << 600.0;
}

void TestNoteBarcode::renderedImageDecodes()
{
    QFETCH(double, dpi);
    QTemporaryDir dir;
    QCOMPARE(decodedCopies(ReportRenderer::pageImage(NoteSheet::build(noteOf2026(), plainLogo()), dpi), dir),
             kBothCopies);
}

void TestNoteBarcode::sheetIsOtherwiseUnchanged()
{
    const PageLayout with = NoteSheet::build(noteOf2026(), plainLogo());
    // The Omitted choice builds the same note without the barcode, the baseline for comparison.
    const PageLayout without = NoteSheet::build(noteOf2026(), plainLogo(), NoteSheet::BarcodeChoice::Omitted);
    QStringList added = namesOf(with);
    // removeOne fails if the barcode sheet lacks any object of the plain one; what remains is
    // exactly what the barcode adds.
    for (const QString& name : namesOf(without))
        QVERIFY(added.removeOne(name));
    added.sort();
    QCOMPARE(added, (QStringList{"barCodice_A", "barCodice_B", "txtCodice_A", "txtCodice_B"}));
    // Each shared object keeps its place and text, so adding the barcode moves nothing.
    for (const ReportObject& object : without.objects()) {
        const ReportObject* same = with.find(object.name);
        QCOMPARE(same->rectMm, object.rectMm);
        QCOMPARE(same->text, object.text);
    }
    QCOMPARE(with.find("txtCodice_A")->text, QStringLiteral("2026-125"));
    QCOMPARE(with.find("txtCodice_B")->text, QStringLiteral("2026-125"));
    // Copy B's bars are copy A's moved 140 mm right, like every other object of copy B.
    QCOMPARE(with.find("barCodice_B")->rectMm, with.find("barCodice_A")->rectMm.translated(140, 0));
}

// The bars and their quiet zones stay inside the white box that holds the telephone and fiscal code, clear
// of the printed texts there.
void TestNoteBarcode::barcodeSitsInFreeSpaceOfTheSecondCustomerBox()
{
    const PageLayout page = NoteSheet::build(noteOf2026(), plainLogo());
    const QRectF box = page.find("shpCliente2_A")->rectMm;
    const ReportObject* bars = page.find("barCodice_A");
    // Each module is 25.4 / 120 mm wide, so the quiet zone is kQuietModules such widths on each
    // side of the bars.
    const double quiet = Barcode::kQuietModules * 25.4 / 120;
    const QRectF withQuietZones = bars->rectMm.adjusted(-quiet, 0, quiet, 0);
    QVERIFY(box.contains(withQuietZones));
    QVERIFY(box.contains(page.find("txtCodice_A")->rectMm));
    for (const char* line : {"txtCliRigo04_A", "txtCliRigo05_A"}) {
        const ReportObject* text = page.find(line);
        // The right edge of the ink is the box's left plus padding plus the measured text width,
        // not the box's own right edge.
        const double inkRight =
            text->rectMm.left() + text->style.paddingMm + ReportRenderer::textWidthMm(text->text, text->style);
        QVERIFY2(inkRight < withQuietZones.left(), line);
    }
    // At least 6 mm of bar, for hand scanners.
    QVERIFY(bars->rectMm.height() >= 6);
}

void TestNoteBarcode::leftOut_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("fifthLine");
    const QString fiscalCode = QStringLiteral("RSSMRA80A01F205X");
    // The first three rows give no usable code (a letter in the number, a blank number, a
    // two-digit year); the last keeps a valid code but a fifth customer line long enough to run
    // under the bars.
    QTest::newRow("number with a letter") << "2026"
                                          << "125/B" << fiscalCode;
    QTest::newRow("no number yet") << "2026"
                                   << " " << fiscalCode;
    QTest::newRow("year not four digits") << "26"
                                          << "125" << fiscalCode;
    QTest::newRow("a line running under it")
        << "2026"
        << "125" << QStringLiteral("Codice fiscale RSSMRA80A01F205X, partita IVA 01234567890");
}

// A sheet without a code that a scan could find, or whose customer line needs the room, prints as the
// layout alone.
void TestNoteBarcode::leftOut()
{
    QFETCH(QString, year);
    QFETCH(QString, number);
    QFETCH(QString, fifthLine);
    NoteSheetData note = noteOf2026();
    note.year = year;
    note.numRic = number;
    note.cliRighe[4] = fifthLine;
    const PageLayout page = NoteSheet::build(note, plainLogo());
    // Checking copy A's bars and copy B's text covers both kinds of object across both copies.
    QCOMPARE(page.find("barCodice_A"), nullptr);
    QCOMPARE(page.find("txtCodice_B"), nullptr);
    // The fifth customer line still prints, trimmed, whether or not the barcode is left out.
    QCOMPARE(page.find("txtCliRigo05_A")->text, fifthLine.trimmed());
}

void TestNoteBarcode::settingLeavesItOut_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("printed");
    // With no settings file the barcode prints.
    QTest::newRow("no settings file") << QByteArray() << true;
    QTest::newRow("No") << QByteArray("[Stampa]\r\nCodiceABarre=No\r\n") << false;
    // The section and key match in any case, and spaces around the value are ignored.
    QTest::newRow("no, spaced, other case") << QByteArray("[stampa]\r\ncodiceabarre=  no \r\n") << false;
    // Any value other than no, here one non-ASCII byte, keeps the barcode.
    QTest::newRow("S\u00EC") << QByteArray("[Stampa]\r\nCodiceABarre=S\xEC\r\n") << true;
    QTest::newRow("other sections only") << QByteArray("[Numerazione Note]\r\nInizio=100\r\n") << true;
}

void TestNoteBarcode::settingLeavesItOut()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, printed);
    TestFolder folder;
    // An empty array writes no Lavanderia.ini at all.
    if (!settings.isEmpty())
        folder.write(QStringLiteral("Lavanderia.ini"), settings);
    QCOMPARE(Settings::printsNoteBarcode(), printed);
}

QTEST_MAIN(TestNoteBarcode)
#include "test_notebarcode.moc"
