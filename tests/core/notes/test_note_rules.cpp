/*
 * Checks the rules used while a note is filled in. These cover proposing the next note number from
 * a start setting and the count of notes, normalising typed starts and amounts, and totalling the
 * fourteen amount lines. They also cover finding the first required field left empty and the first
 * free line, and building, reading back and loading price-list items. Most slots are data-driven,
 * with each *_data table feeding rows to its test. The price-list load test writes a service
 * archive with TArchivio before reading it through PriceListItems::load.
 */
#include "core/notes/notenumbering.h"
#include "core/notes/noterules.h"
#include "core/notes/pricelistitems.h"
#include "core/numbers/numbers.h"
#include "core/store/archivio.h"
#include "core/store/records.h"
#include "support/testfolder.h"

#include <QTest>

class TestNoteRules : public QObject
{
    Q_OBJECT

private slots:
    void proposedNumber_data();
    void proposedNumber();
    void normaliseStart_data();
    void normaliseStart();
    void noteAmount_data();
    void noteAmount();
    void noteTotal_data();
    void noteTotal();
    void requiredFieldsInOrder();
    void firstFreeLine_data();
    void firstFreeLine();
    void priceListItemText();
    void priceListLoadSkipsEmptyAndSorts();
    void priceListLoadOnUnreadableFolder();
    void yearPathAndLength();
};

void TestNoteRules::proposedNumber_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("expected"); // empty: no number

    // Without a start setting, numbering behaves as if it started at 1, so two notes give 3. With
    // a start, the start is the first note's number, so five notes after 100 give 105.
    QTest::newRow("no setting, empty archive") << QString() << qint64(0) << "1";
    QTest::newRow("no setting, blanks") << QStringLiteral("   ") << qint64(2) << "3";
    QTest::newRow("start 100, five notes") << QStringLiteral("100") << qint64(5) << "105";
    QTest::newRow("start 50, three notes") << QStringLiteral("50") << qint64(3) << "53";
    QTest::newRow("start 0") << QStringLiteral("0") << qint64(0) << "0";
    QTest::newRow("trimmed") << QStringLiteral(" 7 ") << qint64(1) << "8";
    // A start that is not a plain whole number, or that is as large as twenty nines, gives no
    // proposal at all.
    QTest::newRow("decimal start") << QStringLiteral("1,5") << qint64(0) << QString();
    QTest::newRow("letters") << QStringLiteral("12a") << qint64(0) << QString();
    QTest::newRow("lone sign") << QStringLiteral("-") << qint64(0) << QString();
    QTest::newRow("beyond any numbering") << QStringLiteral("99999999999999999999") << qint64(0) << QString();
}

void TestNoteRules::proposedNumber()
{
    QFETCH(QString, start);
    QFETCH(qint64, count);
    QFETCH(QString, expected);
    const auto number = NoteNumbering::proposedNumber(start, count);
    if (expected.isEmpty())
        QVERIFY(!number);
    else
        QCOMPARE(number.value_or(QStringLiteral("<none>")), expected);
}

void TestNoteRules::normaliseStart_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // normaliseStart always returns text. Blank or letter-bearing input falls back to "1", a comma
    // decimal is rounded ("2,5" gives "3", a lone "," gives "0"), and "1.5" gives "1".
    QTest::newRow("empty") << QString() << "1";
    QTest::newRow("blanks") << QStringLiteral("  ") << "1";
    QTest::newRow("leading zeros") << QStringLiteral("007") << "7";
    QTest::newRow("zero") << QStringLiteral("0") << "0";
    QTest::newRow("fifty") << QStringLiteral("50") << "50";
    QTest::newRow("pasted decimal rounds") << QStringLiteral("2,5") << "3";
    QTest::newRow("pasted comma") << QStringLiteral(",") << "0";
    QTest::newRow("pasted letters") << QStringLiteral("12a") << "1";
    QTest::newRow("pasted point") << QStringLiteral("1.5") << "1";
    QTest::newRow("too large for the field") << QStringLiteral("9E99") << "1";
    QTest::newRow("largest five digits") << QStringLiteral("99999") << "99999";
}

void TestNoteRules::normaliseStart()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The second argument, 5, lets the five-digit "99999" through unchanged.
    QCOMPARE(NoteNumbering::normaliseStart(text, 5), expected);
}

void TestNoteRules::noteAmount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");

    // NormaliseNoteAmount always leaves two decimals after a comma and strips leading zeros.
    // Malformed text, such as two commas or a point, gives "0,00", while blank text gives an empty
    // string.
    QTest::newRow("whole") << QStringLiteral("12") << "12,00";
    QTest::newRow("one decimal") << QStringLiteral("12,5") << "12,50";
    QTest::newRow("rounded up") << QStringLiteral("12,345") << "12,35";
    QTest::newRow("leading zeros") << QStringLiteral("007,1") << "7,10";
    QTest::newRow("two commas") << QStringLiteral("3,,4") << "0,00";
    QTest::newRow("leading comma") << QStringLiteral(",5") << "0,50";
    // These two rows fix the treatment of halves: "2,675" rounds down to 2,67 while "0,125" rounds
    // up to 0,13. Any change to the rounding must keep both.
    QTest::newRow("2,675 stays below") << QStringLiteral("2,675") << "2,67";
    QTest::newRow("0,125 goes up") << QStringLiteral("0,125") << "0,13";
    QTest::newRow("pasted point") << QStringLiteral("1.5") << "0,00";
    QTest::newRow("blank") << QStringLiteral("   ") << "";
}

void TestNoteRules::noteAmount()
{
    QFETCH(QString, typed);
    QFETCH(QString, left);
    QCOMPARE(Numbers::NormaliseNoteAmount(typed), left);
}

void TestNoteRules::noteTotal_data()
{
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QString>("total");

    // Every list has fourteen entries, one per amount line of a note, and empty entries add
    // nothing.
    QStringList lines(14);
    lines[0] = QStringLiteral("10,00");
    lines[2] = QStringLiteral("2,50");
    QTest::newRow("lines 1 and 3") << lines << "12,50";
    QTest::newRow("fourteen tenths") << QStringList(14, QStringLiteral("0,10")) << "1,40";
    QTest::newRow("all empty") << QStringList(14) << "0,00";
    QStringList unreadable(14);
    unreadable[5] = QStringLiteral("1.5");
    QTest::newRow("unreadable amount") << unreadable << "0,00";
    QStringList fromPriceList(14);
    fromPriceList[0] = QStringLiteral("3,5");
    // Amounts taken straight from the price list may be padded or have one decimal. NoteTotalText
    // reads them as they are: 3,5 plus 2 gives 5,50.
    fromPriceList[1] = QStringLiteral(" 2 ");
    QTest::newRow("not yet normalised") << fromPriceList << "5,50";
}

void TestNoteRules::noteTotal()
{
    QFETCH(QStringList, amounts);
    QFETCH(QString, total);
    QCOMPARE(Numbers::NoteTotalText(amounts), total);
}

void TestNoteRules::requiredFieldsInOrder()
{
    // firstMissing checks fields in this order and reports the earliest one still empty. The loop
    // fills them one at a time, expects each next field in turn, and expects nothing missing once
    // all are filled.
    const QList<TRecRicevuta::Field> expectedOrder{TRecRicevuta::NumRic,
                                                   TRecRicevuta::Data,
                                                   TRecRicevuta::LavRigo01,
                                                   TRecRicevuta::CliRigo01,
                                                   TRecRicevuta::Field(TRecRicevuta::Descrizione(1)),
                                                   TRecRicevuta::DataRitiro,
                                                   TRecRicevuta::OraRitiro};
    QHash<int, QString> texts;
    // textOf returns an empty string for any field not yet in the hash, which is how an unfilled
    // field looks to firstMissing.
    auto textOf = [&texts](TRecRicevuta::Field field) { return texts.value(field); };
    for (TRecRicevuta::Field field : expectedOrder) {
        const auto missing = NoteRules::firstMissing(textOf);
        QVERIFY(missing);
        QCOMPARE(missing->field, field);
        texts[field] = QStringLiteral("x");
    }
    QVERIFY(!NoteRules::firstMissing(textOf));

    // Whitespace alone counts as missing, and the reported warning names the customer field.
    texts[TRecRicevuta::CliRigo01] = QStringLiteral(" \t ");
    QCOMPARE(NoteRules::firstMissing(textOf)->warning,
             QStringLiteral("Attenzione: per salvare la nota di tintoria \u00E8 necessario indicare il nome del "
                            "cliente."));
}

void TestNoteRules::firstFreeLine_data()
{
    QTest::addColumn<QStringList>("descriptions");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<int>("line");

    // firstFreeLine returns a line number counting from 1, or 0 when all fourteen lines are used.
    // A line is used if either its description or its amount holds more than blanks.
    QTest::newRow("empty note") << QStringList(14) << QStringList(14) << 1;
    QStringList descriptions(14);
    QStringList amounts(14);
    descriptions[0] = QStringLiteral("Camicia");
    descriptions[1] = QStringLiteral("Giacca");
    amounts[2] = QStringLiteral("3,00");
    QTest::newRow("a line with only an amount counts as used") << descriptions << amounts << 4;
    QStringList blanks(14, QStringLiteral("  "));
    QTest::newRow("blank lines are free") << blanks << blanks << 1;
    QTest::newRow("all used") << QStringList(14, QStringLiteral("x")) << QStringList(14) << 0;
}

void TestNoteRules::firstFreeLine()
{
    QFETCH(QStringList, descriptions);
    QFETCH(QStringList, amounts);
    QFETCH(int, line);
    QCOMPARE(NoteRules::firstFreeLine(descriptions, amounts), line);
}

void TestNoteRules::priceListItemText()
{
    // itemText trims both parts, pads the description to 40 characters, adds the four-character
    // euro separator and pads the price to 12. Every item is therefore 56 characters wide, and
    // descriptionOf and priceOf return the trimmed parts.
    const QString item = PriceListItems::itemText(QStringLiteral("  Camicia "), QStringLiteral(" 3,50"));
    QCOMPARE(item, QStringLiteral("Camicia").leftJustified(40) + QStringLiteral("  \u20AC ") +
                       QStringLiteral("3,50").leftJustified(12));
    QCOMPARE(item.size(), 56);
    QCOMPARE(PriceListItems::descriptionOf(item), QStringLiteral("Camicia"));
    QCOMPARE(PriceListItems::priceOf(item), QStringLiteral("3,50"));

    // Longer parts are cut to their column: a 45-character description keeps 40 characters and a
    // 13-character price keeps 12.
    const QString longItem = PriceListItems::itemText(QString(45, u'D'), QStringLiteral("1234567890123"));
    QCOMPARE(PriceListItems::descriptionOf(longItem), QString(40, u'D'));
    QCOMPARE(PriceListItems::priceOf(longItem), QStringLiteral("123456789012"));

    // A blank description produces no item at all.
    QVERIFY(PriceListItems::itemText(QStringLiteral("   "), QStringLiteral("3,00")).isEmpty());
}

void TestNoteRules::priceListLoadSkipsEmptyAndSorts()
{
    TestFolder folder;
    // Each appended record is TRecServizio::Size bytes, holding a description and a price.
    TArchivio archive(ArchivePaths::priceList(), TRecServizio::Size);
    archive.OpenOrCreate();
    const QList<QPair<QString, QString>> items{{QStringLiteral("stiratura"), QStringLiteral("2,00")},
                                               {QString(), QStringLiteral("9,00")},
                                               {QStringLiteral("Camicia"), QStringLiteral("3,50")},
                                               {QStringLiteral("Abito"), QStringLiteral("12,00")},
                                               {QStringLiteral("\u00C9lite"), QStringLiteral("30,00")},
                                               {QStringLiteral("\u20AC buono"), QStringLiteral("10,00")}};
    for (const auto& [description, price] : items) {
        TRecServizio record;
        record.setText(TRecServizio::Descrizione, description);
        record.setText(TRecServizio::Prezzo, price);
        archive.Append(record.bytes());
    }
    // The archive is closed before PriceListItems::load opens the same path.
    archive.Close();

    const QStringList lines = PriceListItems::load(ArchivePaths::priceList());
    // Six records are written and the one with an empty description is skipped, leaving five lines
    // sorted by description.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(PriceListItems::descriptionOf(lines[0]), QStringLiteral("Abito"));
    QCOMPARE(PriceListItems::descriptionOf(lines[1]), QStringLiteral("Camicia"));
    QCOMPARE(PriceListItems::descriptionOf(lines[2]), QStringLiteral("stiratura"));
    // The euro sign is byte 0x80 in the archive, before the accented letters.
    QCOMPARE(PriceListItems::descriptionOf(lines[3]), QStringLiteral("\u20AC buono"));
    QCOMPARE(PriceListItems::descriptionOf(lines[4]), QStringLiteral("\u00C9lite"));
}

void TestNoteRules::priceListLoadOnUnreadableFolder()
{
    // A path inside a folder that does not exist yields an empty list rather than an error.
    QVERIFY(PriceListItems::load(QStringLiteral("/nonexistent-folder/Magazzino.pro")).isEmpty());
}

void TestNoteRules::yearPathAndLength()
{
    TestFolder folder;
    // A year archive is the year followed by .ric, inside the folder that TestFolder provides.
    QCOMPARE(NoteRules::archivePathOfYear(QStringLiteral("2016")), folder.file(QStringLiteral("2016.ric")));
    // isFourCharacterYear checks the length alone: "0000" is accepted, while three or five
    // characters are not.
    QVERIFY(NoteRules::isFourCharacterYear(QStringLiteral("0000")));
    QVERIFY(!NoteRules::isFourCharacterYear(QStringLiteral("201")));
    QVERIFY(!NoteRules::isFourCharacterYear(QStringLiteral("20160")));
    // Dates are written day/month/year, with two-digit day and month.
    QCOMPARE(NoteRules::dateText(QDate(2015, 5, 3)), QStringLiteral("03/05/2015"));
}

QTEST_GUILESS_MAIN(TestNoteRules)
#include "test_note_rules.moc"
