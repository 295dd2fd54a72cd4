/*
 * Checks the note sheet built by NoteSheet: the bare template's paper, the place and font of each
 * object in both copies and how the two copies differ, then the sheet filled from sampleNote, and
 * the PDF written from it as read back by pdftotext and pdfinfo. Objects are looked up by name,
 * with _A ending the customer copy's names and _B the laundry copy's.
 */
#include "core/report/notesheet.h"
#include "core/report/reportrenderer.h"

#include "pdftext.h"
#include "samplenote.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A solid logo, so the filled sheet can be compared with the very same image.
QImage logoOfColour(const QColor& colour)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestNoteSheet : public QObject
{
    Q_OBJECT

private slots:
    void pageIsA4LandscapeWithoutMargins();
    void objectsSitAtTheirPlaceInBothCopies_data();
    void objectsSitAtTheirPlaceInBothCopies();
    void copiesDifferOnlyInTitleAndTint();
    void filledSheetCarriesTheNoteTrimmed();
    void unusedLinesAndEmptyPickUpPrintEmpty();
    void printedTextHasBothCopiesAndNoDesignText();
};

void TestNoteSheet::pageIsA4LandscapeWithoutMargins()
{
    const PageLayout page = NoteSheet::layoutTemplate();
    QCOMPARE(page.orientation(), QPageLayout::Landscape);
    QCOMPARE(page.pageSize().id(), QPageSize::A4);
    QCOMPARE(page.paperSizeMm(), QSizeF(297, 210));
    // The printable area is the whole paper, so object rectangles are millimetres from the paper's
    // corner.
    QCOMPARE(page.printableRectMm(), QRectF(0, 0, 297, 210));
}

void TestNoteSheet::objectsSitAtTheirPlaceInBothCopies_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRectF>("rect"); // from the copy frame's corner
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("alignment");

    const int leftTop = Qt::AlignLeft | Qt::AlignTop;
    const int leftMiddle = Qt::AlignLeft | Qt::AlignVCenter;
    const int rightMiddle = Qt::AlignRight | Qt::AlignVCenter;
    // For example, the number at (66, 3) in the copy frame lands at (76, 13) on the paper in copy
    // A and at (216, 13) in copy B.
    QTest::newRow("number") << "txtNumRic" << QRectF(66, 3, 65, 4) << 9.0 << true << leftTop;
    QTest::newRow("date") << "txtData" << QRectF(66, 7.8, 65, 4) << 9.0 << false << leftTop;
    QTest::newRow("customer 1") << "txtCliRigo01" << QRectF(66, 20, 65, 4.8) << 8.0 << false << leftMiddle;
    QTest::newRow("customer 3") << "txtCliRigo03" << QRectF(66, 30, 65, 4.8) << 8.0 << false << leftMiddle;
    QTest::newRow("customer 4") << "txtCliRigo04" << QRectF(66, 38.3, 65, 4.8) << 7.0 << false << leftMiddle;
    QTest::newRow("customer 5") << "txtCliRigo05" << QRectF(66, 44.2, 65, 4.4) << 7.0 << false << leftMiddle;
    QTest::newRow("laundry 1") << "txtLavRigo01" << QRectF(2, 41, 60, 4.8) << 8.0 << false << leftMiddle;
    QTest::newRow("laundry 5") << "txtLavRigo05" << QRectF(2, 61, 60, 4.8) << 8.0 << false << leftMiddle;
    QTest::newRow("description 1") << "txtDescrizione01" << QRectF(3, 76, 106.2, 4.8) << 8.0 << false << leftMiddle;
    QTest::newRow("description 14") << "txtDescrizione14" << QRectF(3, 161.8, 106.2, 4.8) << 8.0 << false << leftMiddle;
    QTest::newRow("amount 1") << "txtImporto01" << QRectF(112, 76, 19.8, 4.8) << 8.0 << false << rightMiddle;
    QTest::newRow("amount 14") << "txtImporto14" << QRectF(112, 161.8, 19.8, 4.8) << 8.0 << false << rightMiddle;
    QTest::newRow("pick-up") << "txtDataRitiro" << QRectF(3, 179, 62, 5.8) << 9.0 << true << int(Qt::AlignCenter);
    QTest::newRow("total") << "txtTotale" << QRectF(69, 178.2, 62.5, 7.2) << 12.0 << true << rightMiddle;
}

void TestNoteSheet::objectsSitAtTheirPlaceInBothCopies()
{
    QFETCH(QString, name);
    QFETCH(QRectF, rect);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(int, alignment);

    const PageLayout page = NoteSheet::layoutTemplate();
    // The copy frames start 10 mm and 150 mm from the left edge, 140 mm apart.
    const QList<std::pair<QString, QPointF>> copies{{"_A", QPointF(10, 10)}, {"_B", QPointF(150, 10)}};
    for (const auto& [suffix, frame] : copies) {
        const ReportObject* object = page.find(name + suffix);
        QVERIFY2(object, qPrintable(name + suffix));
        QCOMPARE(object->kind, ObjectKind::Text);
        QCOMPARE(object->rectMm, rect.translated(frame));
        QCOMPARE(object->style.family, QStringLiteral("Arial"));
        QCOMPARE(object->style.pointSize, points);
        QCOMPARE(object->style.bold, bold);
        QCOMPARE(int(object->style.alignment), alignment);
        // No object wraps, so a long text stays on one line.
        QVERIFY(!object->style.wordWrap);
        QCOMPARE(object->style.color, QColor(Qt::black));
    }
    const ReportObject* logo = page.find(QStringLiteral("imgLogo_B"));
    QVERIFY(logo);
    QCOMPARE(logo->kind, ObjectKind::Picture);
    // The logo is a picture, not text, so it is checked apart, at its absolute place in copy B.
    QCOMPARE(logo->rectMm, QRectF(152, 12, 60, 38));
}

void TestNoteSheet::copiesDifferOnlyInTitleAndTint()
{
    const PageLayout page = NoteSheet::layoutTemplate();
    // The titles and the box tints are what tell the two copies apart.
    QCOMPARE(page.find("titCopia_A")->text, QStringLiteral("COPIA PER IL CLIENTE"));
    QCOMPARE(page.find("titCopia_B")->text, QStringLiteral("COPIA PER LA LAVANDERIA"));
    QCOMPARE(page.find("shpNumero_A")->box.fill, QColor(0xF0, 0xF8, 0xFF));
    QCOMPARE(page.find("shpTotale_B")->box.fill, QColor(0xF5, 0xF5, 0xDC));

    // Object for object, copy B is copy A moved 140 mm to the right.
    int copyA = 0;
    for (const ReportObject& a : page.objects()) {
        if (!a.name.endsWith("_A"))
            continue;
        ++copyA;
        // chopped(2) drops "_A" so "_B" can be appended to form the matching copy B name.
        const ReportObject* b = page.find(a.name.chopped(2) + "_B");
        QVERIFY2(b, qPrintable(a.name));
        QCOMPARE(b->rectMm, a.rectMm.translated(140, 0));
        QCOMPARE(b->kind, a.kind);
        // The copy title is the only text that differs between copies.
        if (a.name != "titCopia_A")
            QCOMPARE(b->text, a.text);
    }
    // With n objects ending in _A the page must hold exactly 2n, so no object exists outside the
    // paired copies.
    QCOMPARE(page.objects().size(), 2 * copyA);
}

void TestNoteSheet::filledSheetCarriesTheNoteTrimmed()
{
    const QImage logo = logoOfColour(Qt::red);
    const PageLayout page = NoteSheet::build(sampleNote(), logo);
    for (const QString suffix : {"_A", "_B"}) {
        // The number is trimmed from " 125 " and placed after the heading text.
        QCOMPARE(page.find("txtNumRic" + suffix)->text, QStringLiteral("NOTA DI TINTORIA N. 125"));
        // The label and the date are separated by two spaces.
        QCOMPARE(page.find("txtData" + suffix)->text, QStringLiteral("Data emissione:  03/02/2025"));
        QCOMPARE(page.find("txtCliRigo01" + suffix)->text, QStringLiteral("Rossi [Mario]"));
        QCOMPARE(page.find("txtCliRigo05" + suffix)->text, QStringLiteral("RSSMRA80A01F205X"));
        QCOMPARE(page.find("txtLavRigo01" + suffix)->text, QStringLiteral("Lavanderia Brisella"));
        QCOMPARE(page.find("txtDescrizione02" + suffix)->text, QStringLiteral("Pantalone stiratura"));
        QCOMPARE(page.find("txtImporto02" + suffix)->text, QStringLiteral("7,50"));
        QCOMPARE(page.find("txtTotale" + suffix)->text, QStringLiteral("27,50"));
        // The pick-up date and time, each trimmed, are joined by " alle ore ".
        QCOMPARE(page.find("txtDataRitiro" + suffix)->text, QStringLiteral("07/02/2025 alle ore 17:30"));
        QCOMPARE(page.find("imgLogo" + suffix)->picture, logo);
    }
}

void TestNoteSheet::unusedLinesAndEmptyPickUpPrintEmpty()
{
    NoteSheetData note = sampleNote();
    note.dataRitiro.clear();
    note.oraRitiro = QStringLiteral("   ");
    // A null logo is accepted when building the sheet.
    const PageLayout page = NoteSheet::build(note, QImage());
    for (const QString suffix : {"_A", "_B"}) {
        for (int line = 4; line <= 14; ++line) {
            const QString number = QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
            QCOMPARE(page.find("txtDescrizione" + number + suffix)->text, QString());
            QCOMPARE(page.find("txtImporto" + number + suffix)->text, QString());
        }
        // An empty date and a blank time still print the joining words, the time trimmed to
        // nothing.
        QCOMPARE(page.find("txtDataRitiro" + suffix)->text, QStringLiteral(" alle ore "));
    }
}

void TestNoteSheet::printedTextHasBothCopiesAndNoDesignText()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("nota.pdf");
    QVERIFY(ReportRenderer::writePdf(NoteSheet::report(sampleNote(), logoOfColour(Qt::blue)), pdf, "Nota di tintoria",
                                     "Nota"));
    const QString text = pdfText(pdf);
    QVERIFY2(!text.isEmpty(), "pdftotext gave nothing");
    // Each note text appears once in each copy, so twice in the whole page.
    QCOMPARE(text.count("NOTA DI TINTORIA N. 125"), 2);
    // pdftotext folds the two spaces after the label; the sheet's own text is checked above.
    QCOMPARE(text.count(QRegularExpression("Data emissione: +03/02/2025")), 2);
    QCOMPARE(text.count("07/02/2025 alle ore 17:30"), 2);
    QCOMPARE(text.count("Rossi [Mario]"), 2);
    QCOMPARE(text.count("Giacca lavaggio a secco"), 2);
    QCOMPARE(text.count("27,50"), 2);
    // Each copy title appears only once, in its own copy.
    QCOMPARE(text.count("COPIA PER IL CLIENTE"), 1);
    QCOMPARE(text.count("COPIA PER LA LAVANDERIA"), 1);
    QCOMPARE(text.count("LA PRESENTE NOTA DEVE ESSERE ESIBITA DAL CLIENTE AL MOMENTO DEL RITIRO DEI CAPI."), 2);
    // None of the template's placeholder texts survive filling.
    for (const QString design : {"Descrizione", "0,00", "GG/MM/AAAA", "CliRigo", "LavRigo"})
        QVERIFY2(!text.contains(design), qPrintable(design));
    const QString info = pdfInfo(pdf);
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    // 842 × 595 points is A4 landscape at 72 points an inch.
    QVERIFY(info.contains(QRegularExpression("Page size:\\s+842 x 595 pts \\(A4\\)")));
}

QTEST_MAIN(TestNoteSheet)
#include "test_notesheet.moc"
