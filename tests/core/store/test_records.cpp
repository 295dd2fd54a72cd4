/*
 * Checks the fixed byte layouts of the TRecRicevuta, TRecCliente and TRecServizio records and the
 * conversions that fill their fields. Each text field takes one length byte followed by its
 * capacity in bytes, so a field's offset is the previous field's offset plus its capacity plus
 * one. ShortText turns typed text into such a field by trimming it, encoding it to Windows-1252
 * with close substitutes and cutting it to the capacity, and FromShortText reads it back. Yes/no
 * fields are stored as short texts and read back as Yes, No or Other.
 */
#include "core/store/cp1252.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"

#include <QTest>

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    void offsets_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("capacity");
        // Receipt fields: Descrizione01 at 1259 with capacity 55 puts Importo01 at 1259 + 55 + 1 =
        // 1315.
        const int ric = TRecRicevuta::Size;
        QTest::newRow("NumRic") << ric << "NumRic" << 0 << 20;
        QTest::newRow("OraRitiro") << ric << "OraRitiro" << 43 << 5;
        QTest::newRow("LavRigo01") << ric << "LavRigo01" << 49 << 120;
        QTest::newRow("CliRigo05") << ric << "CliRigo05" << 1138 << 120;
        QTest::newRow("Descrizione01") << ric << "Descrizione01" << 1259 << 55;
        QTest::newRow("Importo01") << ric << "Importo01" << 1315 << 12;
        QTest::newRow("Descrizione07") << ric << "Descrizione07" << 1673 << 55;
        QTest::newRow("Importo14") << ric << "Importo14" << 2212 << 12;
        // Totale follows Importo14 at 2212 + 12 + 1 = 2225, and DaSaldare at 2241 with capacity 2
        // ends the record at 2244.
        QTest::newRow("Totale") << ric << "Totale" << 2225 << 15;
        QTest::newRow("DaSaldare") << ric << "DaSaldare" << 2241 << 2;
        const int cli = TRecCliente::Size;
        QTest::newRow("Sesso") << cli << "Sesso" << 136 << 1;
        QTest::newRow("CapRes") << cli << "CapRes" << 294 << 5;
        QTest::newRow("CodFisc") << cli << "CodFisc" << 726 << 16;
        QTest::newRow("Iban") << cli << "Iban" << 817 << 27;
        // Ricontatta takes 3 bytes from 1973, so File01 starts at 1976.
        QTest::newRow("Ricontatta") << cli << "Ricontatta" << 1973 << 2;
        QTest::newRow("File01") << cli << "File01" << 1976 << 250;
        QTest::newRow("Desc03") << cli << "Desc03" << 3231 << 250;
        const int ser = TRecServizio::Size;
        QTest::newRow("Prezzo") << ser << "Prezzo" << 56 << 10;
        QTest::newRow("Giacenza") << ser << "Giacenza" << 1294 << 15;
        QTest::newRow("Valore") << ser << "Valore" << 1342 << 15;
        QTest::newRow("Ordine") << ser << "Ordine" << 1609 << 250;
        // The row is named S.Desc03 to tell it from the client row; the field looked up is Desc03.
        QTest::newRow("S.Desc03") << ser << "Desc03" << 3115 << 250;
    }

    void offsets()
    {
        QFETCH(int, size);
        QFETCH(QString, field);
        QFETCH(int, offset);
        QFETCH(int, capacity);
        // The layout is picked by record size, so the three sizes must differ for each row to
        // reach its own layout.
        const RecordLayout& layout = size == TRecRicevuta::Size  ? TRecRicevuta::Layout()
                                     : size == TRecCliente::Size ? TRecCliente::Layout()
                                                                 : TRecServizio::Layout();
        QCOMPARE(layout.size(), size);
        // Field names are looked up as Latin-1 C strings; a negative index means the name was not
        // found.
        const int index = layout.indexOf(field.toLatin1().constData());
        QVERIFY(index >= 0);
        QCOMPARE(layout.field(index).offset, offset);
        QCOMPARE(layout.field(index).capacity, capacity);
    }

    void serviceLinesInterleave()
    {
        const RecordLayout& layout = TRecRicevuta::Layout();
        for (int k = 1; k <= TRecRicevuta::ServiceLines; ++k) {
            // Description and amount lines alternate, each pair taking 56 + 13 = 69 bytes with the
            // amount 56 bytes after its description; for k = 7, 1259 + 69 * 6 = 1673, matching
            // Descrizione07.
            QCOMPARE(layout.field(TRecRicevuta::Descrizione(k)).offset, 1259 + 69 * (k - 1));
            QCOMPARE(layout.field(TRecRicevuta::Importo(k)).offset, 1259 + 69 * (k - 1) + 56);
        }
    }

    void yesNoBytes()
    {
        TRecCliente customer;
        customer.setYesNo(TRecCliente::Ricontatta, true);
        // Ricontatta holds a length byte of 2 and two text bytes: three bytes from offset 1973.
        QCOMPARE(customer.bytes().mid(1973, 3), QByteArray("\x02\x53\xEC"));
        QCOMPARE(customer.yesNo(TRecCliente::Ricontatta), YesNo::Yes);
        customer.setYesNo(TRecCliente::Ricontatta, false);
        QCOMPARE(customer.bytes().mid(1973, 3), QByteArray("\x02\x4E\x6F"));
        QCOMPARE(customer.yesNo(TRecCliente::Ricontatta), YesNo::No);
        customer.clear();
        // After clear the bytes match neither answer, so yesNo reports Other.
        QCOMPARE(customer.yesNo(TRecCliente::Ricontatta), YesNo::Other);
    }

    void storedTexts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("shown");
        // Outer spaces and control characters are trimmed before storing.
        QTest::newRow("trimmed") << "  Rossi  " << 50 << QByteArray("\x05Rossi") << "Rossi";
        QTest::newRow("controls trimmed") << "\t\nRossi\r" << 50 << QByteArray("\x05Rossi") << "Rossi";
        // 130 characters into capacity 120: the length byte is 120 and the rest is cut.
        QTest::newRow("cut") << QString(130, u'x') << 120 << (QByteArray(1, char(120)) + QByteArray(120, 'x'))
                             << QString(120, u'x');
        // Characters inside Windows-1252 keep one byte each, the euro sign included.
        QTest::newRow("euro") << QString::fromUtf8("12 €") << 10
                              << QByteArray("\x04"
                                            "12 \x80")
                              << QString::fromUtf8("12 €");
        QTest::newRow("accent kept") << QString::fromUtf8("Città") << 10
                                     << QByteArray("\x05"
                                                   "Citt\xE0")
                                     << QString::fromUtf8("Città");
        // Letters outside the code page become close ones, losing the stroke and the double acute,
        // while ó, already in the page, is kept.
        QTest::newRow("best fit") << QString::fromUtf8("Łódź ő") << 10
                                  << QByteArray("\x06L\xF3"
                                                "dz o")
                                  << "L\u00F3dz o";
        QTest::newRow("transliterated") << QString::fromUtf8("Łukasz Đorđević") << 20
                                        << QByteArray("\x0FLukasz Dordevic") << "Lukasz Dordevic";
        QTest::newRow("other scripts") << QString::fromUtf8("Щука Ёлка") << 20
                                       << QByteArray("\x09"
                                                     "Suka \xCBlka")
                                       << "Suka \u00CBlka";
        // A combining accent joins its letter into one byte, and the dotless i becomes a plain i.
        QTest::newRow("combining accent") << QString::fromUtf8("Cafe\u0301 ı") << 10
                                          << QByteArray("\x06"
                                                        "Caf\xE9 i")
                                          << "Caf\u00E9 i";
        // The single character ĳ expands to the two bytes i and j, so with capacity 9 the cut
        // falls after expanding: abcdefgh plus i.
        QTest::newRow("cut after expanding") << QString::fromUtf8("abcdefgh\u0133k") << 9
                                             << QByteArray("\x09"
                                                           "abcdefghi")
                                             << "abcdefghi";
        // A character with no close substitute becomes one question mark, whether it is inside the
        // Basic Multilingual Plane or outside it, as in the next row.
        QTest::newRow("no fit") << QString::fromUtf8("a☺b") << 10
                                << QByteArray("\x03"
                                              "a?b")
                                << "a?b";
        QTest::newRow("astral") << QString::fromUtf8("a😀b") << 10
                                << QByteArray("\x03"
                                              "a?b")
                                << "a?b";
    }

    void storedTexts()
    {
        QFETCH(QString, typed);
        QFETCH(int, capacity);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        const QByteArray field = ShortText::ToShortText(typed, capacity);
        // Every field is capacity + 1 bytes whatever the text; bytes after the stored text are not
        // compared.
        QCOMPARE(field.size(), capacity + 1);
        QCOMPARE(field.left(stored.size()), stored);
        QCOMPARE(ShortText::FromShortText(field), shown);
    }

    // Converting only what a field keeps gives the same bytes as converting the whole text and cutting.
    void codePageCutMatchesWholeConversion()
    {
        // Cut points here fall inside a combining sequence, a two-byte expansion or a surrogate
        // pair.
        const QStringList texts{QString::fromUtf8("abcde\u0301fgh"), QString::fromUtf8("Łukasz Ωμέγα 😀 x"),
                                QString::fromUtf8("\u0301\u0301a"), QString::fromUtf8("ĳĳĳ€"), QString(12, u'x')};
        for (const QString& text : texts) {
            const QByteArray whole = Cp1252::encode(text);
            // Limits run from 0 to one past the full length, so a limit beyond the text must
            // return it whole.
            for (int limit = 0; limit <= whole.size() + 1; ++limit)
                QCOMPARE(Cp1252::encode(text, limit), whole.left(limit));
        }
    }

    void lengthByteBeyondCapacityReadsAsCapacity()
    {
        QByteArray field(6, 'a');
        field[0] = char(200);
        // A length byte of 200 in a 6-byte field is capped at the 5 bytes that follow it.
        QCOMPARE(ShortText::FromShortText(field), QString("aaaaa"));
    }

    void codePageRoundTrip()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        // All 256 byte values decode and encode back to themselves, including those Windows-1252
        // leaves unassigned.
        QCOMPARE(Cp1252::encode(Cp1252::decode(all)), all);
    }

    void recordsStartAtMultiplesOfTheirSize()
    {
        TRecRicevuta note;
        note.setText(TRecRicevuta::NumRic, "125");
        note.setYesNo(TRecRicevuta::DaSaldare, true);
        // 2244 is DaSaldare's offset 2241 plus its length byte and capacity 2.
        QCOMPARE(note.bytes().size(), 2244);
        // The record starts with NumRic's length byte, 3 for "125", at byte 0.
        QCOMPARE(note.bytes().left(4), QByteArray("\x03"
                                                  "125"));
        QCOMPARE(note.bytes().mid(2241, 3), QByteArray("\x02\x53\xEC"));
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "test_records.moc"
