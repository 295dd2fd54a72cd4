/*
 * Tests how summary lines are built from record layouts, how SummaryLines orders them, how
 * QuickFind steps through matches, and how CriteriaSearch picks records. LineLayout joins labelled
 * columns: PadColumn pads or cuts each one to its width, and LastColumn trims the final one.
 * SummaryLines keeps lines either in insertion order or sorted by code-page code, with a-z folded
 * to A-Z. QuickFind keeps its last key between calls, so repeating a key moves past the selected
 * row and wraps. CriteriaSearch accepts a record only when each non-blank criterion occurs in its
 * field.
 */
#include "core/lists/criteria.h"
#include "core/lists/quickfind.h"
#include "core/lists/summaryline.h"
#include "core/lists/summarylines.h"
#include "core/store/cp1252.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"

#include <QRandomGenerator>

#include <QTest>

class TestSummaryLines : public QObject
{
    Q_OBJECT

private slots:
    void padColumn_data();
    void padColumn();
    void noteLineLinesUpItsColumns();
    void customerLineCutsLongNames();
    void lineFromRawBytesShowsEachFieldsText();
    void sortedOrder_data();
    void sortedOrder();
    void fileOrderKeepsInsertionOrder();
    void insertKeepsSortedOrder();
    void sortKeysKeepTheCharacterOrder_data();
    void sortKeysKeepTheCharacterOrder();
    void quickFindCyclesThroughMatches();
    void quickFindOnEmptyList();
    void quickFindWithoutMatchKeepsSelection();
    void quickFindFoldsOnlyAsciiLetters();
    void quickFindRestartsAfterClickedLine();
    void quickFindNewKeyStartsFromTop();
    void criterionOccurs_data();
    void criterionOccurs();
    void criteriaSearchCombinesGivenCriteria_data();
    void criteriaSearchCombinesGivenCriteria();
};

void TestSummaryLines::padColumn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("column");
    QTest::newRow("padded") << "7" << 5 << "7    ";
    QTest::newRow("cut") << "Mario Rossi" << 5 << "Mario";
    QTest::newRow("exact") << "12345" << 5 << "12345";
    // Trimming comes before padding. " \t Rossi \r" becomes "Rossi", 5 characters, then 2 spaces
    // bring it to width 7.
    QTest::newRow("trimmed first") << " \t Rossi \r" << 7 << "Rossi  ";
    QTest::newRow("empty") << "" << 3 << "   ";
    // The newline between the letters is kept as a space, not removed, so "a b" is 3 wide and
    // takes one space of padding.
    QTest::newRow("control inside shows as space") << "a\nb" << 4 << "a b ";
}

void TestSummaryLines::padColumn()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, column);
    QCOMPARE(PadColumn(text, width), column);
}

void TestSummaryLines::noteLineLinesUpItsColumns()
{
    // Each piece is a label, a field and a width. kLastValue marks the final piece, whose value is
    // not padded to a width.
    const LineLayout layout(TRecRicevuta::Layout(),
                            {
                                {"Nota n. ", TRecRicevuta::NumRic, 14},
                                {"  Scad. ", TRecRicevuta::DataRitiro, 10},
                                {"  Cliente: ", TRecRicevuta::CliRigo01, 30},
                                {"  Servizio: ", TRecRicevuta::Descrizione(1), 38},
                                {"  Totale: \u20AC ", TRecRicevuta::Totale, LinePiece::kLastValue},
                            });
    TRecRicevuta note;
    note.setText(TRecRicevuta::NumRic, "7");
    note.setText(TRecRicevuta::DataRitiro, "12/05/2015");
    note.setText(TRecRicevuta::CliRigo01, "Mario Rossi");
    note.setText(TRecRicevuta::Descrizione(1), "Lavaggio giacca");
    note.setText(TRecRicevuta::Totale, "12,50");
    // "7" fills 1 of 14 columns, leaving 13 spaces. "Mario Rossi" fills 11 of 30, leaving 19.
    // "Lavaggio giacca" fills 15 of 38, leaving 23. The date fills its 10 exactly.
    const QString expected = "Nota n. 7" + QString(13, ' ') + "  Scad. 12/05/2015  Cliente: Mario Rossi" +
                             QString(19, ' ') + "  Servizio: Lavaggio giacca" + QString(23, ' ') +
                             "  Totale: \u20AC 12,50";
    QCOMPARE(layout.build(note), expected);
}

void TestSummaryLines::customerLineCutsLongNames()
{
    const LineLayout layout(TRecCliente::Layout(), {
                                                       {"", TRecCliente::Cliente, 26},
                                                       {"  Tel. ", TRecCliente::Recapito, 15},
                                                       {"  ", TRecCliente::Note, LinePiece::kLastValue},
                                                   });
    TRecCliente customer;
    customer.setText(TRecCliente::Cliente, "Bartolomeo Ferdinando Maria Rossi");
    customer.setText(TRecCliente::Recapito, "06 1234567");
    customer.setText(TRecCliente::Note, "  cliente storico ");
    // The 33-character name is cut to its first 26. The 10-character phone gets 5 spaces to reach
    // 15, then the two-space label. The note is trimmed and shown whole.
    QCOMPARE(layout.build(customer), "Bartolomeo Ferdinando Mari  Tel. 06 1234567       cliente storico");
}

// Lines are built straight from the record's bytes; whatever the bytes (controls, high bytes, a length
// byte beyond the capacity), each column shows the field's text as PadColumn and LastColumn show it.
void TestSummaryLines::lineFromRawBytesShowsEachFieldsText()
{
    const RecordLayout& record = TRecCliente::Layout();
    const LineLayout layout(record, {
                                        {"", TRecCliente::Cliente, 26},
                                        {" | ", TRecCliente::Recapito, 15},
                                        {" | ", TRecCliente::Note, LinePiece::kLastValue},
                                    });
    // Values cover empty, blank, controls, bytes above 0x7F, one longer than some capacities and
    // one with leading padding.
    const QList<QByteArray> values{"",
                                   " \t ",
                                   "  Rossi\x01Mario \r\n",
                                   "\x80\x9F\xFF caff\xE8",
                                   QByteArray(40, 'x'),
                                   QByteArray(20, ' ') + "padded"};
    for (const QByteArray& value : values) {
        // -1 writes the true stored length; 255 writes the largest length a byte can hold,
        // whatever the field's capacity.
        for (int lengthByte : {-1, 255}) {
            // Each field is a length byte at its offset followed by its bytes. Everything else in
            // the record stays zero.
            QByteArray bytes(record.size(), '\0');
            for (int field : {int(TRecCliente::Cliente), int(TRecCliente::Recapito), int(TRecCliente::Note)}) {
                const FieldSpec& slot = record.field(field);
                // left() cuts any value longer than the field's capacity, so the copy never spills
                // into the next field.
                const QByteArray stored = value.left(slot.capacity);
                bytes[slot.offset] = char(lengthByte < 0 ? stored.size() : lengthByte);
                bytes.replace(slot.offset + 1, stored.size(), stored);
            }
            const char* raw = bytes.constData();
            // The expected text comes from record.text and the column helpers, so the test pins
            // build to the same reading and padding rules, not to a fixed string.
            const QString expected = PadColumn(record.text(raw, TRecCliente::Cliente), 26) + " | " +
                                     PadColumn(record.text(raw, TRecCliente::Recapito), 15) + " | " +
                                     LastColumn(record.text(raw, TRecCliente::Note));
            QCOMPARE(layout.build(raw), expected);
        }
    }
}

void TestSummaryLines::sortedOrder_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("sorted");
    // Digits compare as characters: space sorts before '0', so "1 " comes before "10", and "10"
    // before "2 " because '1' is below '2'.
    QTest::newRow("numbers sort as text") << QStringList{"Nota n. 2 ", "Nota n. 10", "Nota n. 1 "}
                                          << QStringList{"Nota n. 1 ", "Nota n. 10", "Nota n. 2 "};
    // Folding case makes "rossi" tie in every row. The next character, A, b or c, decides.
    QTest::newRow("letters of either case are equal")
        << QStringList{"rossi b", "ROSSI A", "Rossi c"} << QStringList{"ROSSI A", "rossi b", "Rossi c"};
    // Small letters count as capitals, so the characters between Z and a come after every letter.
    QTest::newRow("a-z taken as A-Z") << QStringList{"_x", "b", "Z"} << QStringList{"b", "Z", "_x"};
    // "abc" is shorter and ends first. "ABC " and "abc d" share "ABC " (folded), and the shorter
    // one comes first.
    QTest::newRow("prefix first") << QStringList{"abc d", "abc", "ABC "} << QStringList{"abc", "ABC ", "abc d"};
    // Only a-z are folded, so È and è keep codes above z, and È's code is below è's.
    QTest::newRow("accented letters by code")
        << QStringList{"\u00E8", "\u00C8", "e", "z"} << QStringList{"e", "z", "\u00C8", "\u00E8"};
    // The archive's code page puts the curly apostrophe (0x92) and the euro sign (0x80) before the
    // accented capitals and the pound sign, although their Unicode values are far higher.
    QTest::newRow("curly apostrophe by its stored byte")
        << QStringList{"D\u00C9BORA", "D\u2019Angelo", "DZ"} << QStringList{"DZ", "D\u2019Angelo", "D\u00C9BORA"};
    QTest::newRow("euro sign by its stored byte")
        << QStringList{"\u00A3 5", "\u20AC 5", "~"} << QStringList{"~", "\u20AC 5", "\u00A3 5"};
    // ™ has a code-page byte below ÿ's. Ł, absent from the code page, comes after both.
    QTest::newRow("outside the code page last")
        << QStringList{"\u0141odz", "\u00FFes", "\u2122"} << QStringList{"\u2122", "\u00FFes", "\u0141odz"};
}

void TestSummaryLines::sortedOrder()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, sorted);
    SummaryLines list(LineOrder::Sorted);
    list.assign(lines);
    QCOMPARE(list.texts(), sorted);
    // The outermost pair must also satisfy comesBefore, so the public comparison agrees with the
    // order assign produced.
    QVERIFY(SummaryLines::comesBefore(sorted.first(), sorted.last()));
}

void TestSummaryLines::fileOrderKeepsInsertionOrder()
{
    SummaryLines list(LineOrder::File);
    list.assign({"c", "a", "b"});
    // In file order, insert appends and returns the new row's index, 3.
    QCOMPARE(list.insert("0"), 3);
    QCOMPARE(list.texts(), (QStringList{"c", "a", "b", "0"}));
}

void TestSummaryLines::insertKeepsSortedOrder()
{
    SummaryLines list(LineOrder::Sorted);
    list.assign({"Bianchi", "Verdi"});
    // "rossi" lands between Bianchi and Verdi regardless of case. "ALBERTI" then takes row 0,
    // shifting the others down.
    QCOMPARE(list.insert("rossi"), 1);
    QCOMPARE(list.insert("ALBERTI"), 0);
    QCOMPARE(list.texts(), (QStringList{"ALBERTI", "Bianchi", "rossi", "Verdi"}));
}

// The keys made once per line order lines exactly as comparing them character by character by code
// does, whatever they hold: letters of either case, bytes above 0x7F and zeros, characters the code
// page lacks, lines that begin one another or are equal but for the case of a-z.
void TestSummaryLines::sortKeysKeepTheCharacterOrder_data()
{
    QTest::addColumn<QString>("alphabet");
    // The alphabet mixes both cases, a space and the underscore between Z and a, accented letters,
    // euro and curly apostrophe, a zero character and 0xFF.
    QTest::newRow("code page") << QString::fromUtf8("aAbB zZ_9\u00E8\u00C8\u20AC\u2019") + QChar(0) + QChar(0xFF);
    QTest::newRow("and beyond") << QString::fromUtf8("aAb \u00E8\u20AC\u4E2D");
}

void TestSummaryLines::sortKeysKeepTheCharacterOrder()
{
    QFETCH(QString, alphabet);
    QRandomGenerator random(1252);
    QStringList lines;
    for (int i = 0; i < 3000; ++i) {
        // Two lines in three start with the same name, so many share a long prefix; the rest start
        // empty. Each then gets 0 to 19 random characters.
        QString line = i % 3 ? QStringLiteral("Rossi Mario") : QString();
        for (int length = random.bounded(20); length > 0; --length)
            line += alphabet.at(random.bounded(int(alphabet.size())));
        lines.append(line);
    }
    // The reference order folds only a-z to capitals and then compares by code-page code.
    // stable_sort keeps equal lines in input order, which SummaryLines must reproduce.
    const auto byCode = [](const QString& a, const QString& b) {
        return Cp1252::lessByCode(ShortText::upperAscii(a), ShortText::upperAscii(b));
    };
    QStringList expected = lines;
    std::stable_sort(expected.begin(), expected.end(), byCode);
    SummaryLines list(LineOrder::Sorted);
    list.assign(lines);
    QCOMPARE(list.texts(), expected);
    for (int i = 0; i < 50; ++i) {
        const QString& line = lines.at(random.bounded(int(lines.size())));
        // rowFor must point just past every line equal to the given one, where upper_bound lands,
        // so an inserted line goes after its equals.
        const auto after = std::upper_bound(expected.begin(), expected.end(), line, byCode);
        QCOMPARE(list.rowFor(line), qsizetype(after - expected.begin()));
    }
}

void TestSummaryLines::quickFindCyclesThroughMatches()
{
    SummaryLines list;
    list.assign({"Nota n. 1  Cliente: Rossi", "Nota n. 2  Cliente: Bianchi", "Nota n. 3  Cliente: ROSSI"});
    QuickFind find;
    qsizetype selected = -1;
    // Rows 0 and 2 match regardless of case. Feeding each result back as the selection steps to
    // the next match and wraps to the first.
    for (const qsizetype expected : {0, 2, 0, 2}) {
        const QuickFind::Result result = find.find(list, selected, "rossi");
        QCOMPARE(result.status, QuickFind::Status::Found);
        QCOMPARE(result.row, expected);
        selected = result.row;
    }
    // The key is remembered as given, so the next call can tell a repeat from a new key.
    QCOMPARE(find.lastKey(), "rossi");
}

void TestSummaryLines::quickFindOnEmptyList()
{
    SummaryLines list;
    QuickFind find;
    const QuickFind::Result result = find.find(list, -1, "rossi");
    QCOMPARE(result.status, QuickFind::Status::EmptyList);
    // On an empty list, row is -1 whatever the selection.
    QCOMPARE(result.row, -1);
}

void TestSummaryLines::quickFindWithoutMatchKeepsSelection()
{
    SummaryLines list;
    list.assign({"Rossi", "Bianchi", "Verdi"});
    QuickFind find;
    QCOMPARE(find.find(list, -1, "neri").row, 0); // nothing selected before: line 0
    const QuickFind::Result result = find.find(list, 2, "neri");
    QCOMPARE(result.status, QuickFind::Status::NotFound);
    QCOMPARE(result.row, 2);
    // The empty key also gets NotFound even with a line selected.
    QCOMPARE(find.find(list, 1, "").status, QuickFind::Status::NotFound); // an empty key matches nothing
}

void TestSummaryLines::quickFindFoldsOnlyAsciiLetters()
{
    SummaryLines list;
    list.assign({"CAFF\u00C8", "caff\u00E8"});
    QuickFind find;
    QCOMPARE(find.find(list, -1, "caff\u00E8").row, 1);
    // È and è differ, so each key matches only its own line. From row 1 the search wraps, rejects
    // row 0 and ends on row 1 again.
    QCOMPARE(find.find(list, 1, "caff\u00E8").row, 1); // line 0 holds a capital È: not a match
    QCOMPARE(find.find(list, 1, "CAFF\u00C8").row, 0);
}

void TestSummaryLines::quickFindRestartsAfterClickedLine()
{
    SummaryLines list;
    list.assign({"Rossi 1", "Rossi 2", "Bianchi", "Rossi 3", "Rossi 4"});
    QuickFind find;
    QCOMPARE(find.find(list, -1, "rossi").row, 0);
    // The user clicks line 3 between two searches: the next one starts after it.
    QCOMPARE(find.find(list, 3, "rossi").row, 4);
    // From the last match at row 4, the search wraps to row 0.
    QCOMPARE(find.find(list, 4, "rossi").row, 0);
    // The key is kept as typed, not trimmed: a trailing space is part of it.
    QCOMPARE(find.find(list, 0, "rossi ").row, 0);
    QCOMPARE(find.find(list, 0, "rossi ").row, 1);
}

void TestSummaryLines::quickFindNewKeyStartsFromTop()
{
    SummaryLines list;
    list.assign({"Bianchi", "Rossi", "Bianchi bis"});
    QuickFind find;
    QCOMPARE(find.find(list, -1, "bianchi").row, 0);
    QCOMPARE(find.find(list, 0, "bianchi").row, 2);
    QCOMPARE(find.find(list, 2, "BIANCHI").row, 0); // a key differing only in case is the same key
    QCOMPARE(find.find(list, 0, "bianch").row, 0);  // a new key tests line 0 first
    find.reset();
    QCOMPARE(find.find(list, 2, "bianch").row, 0);
}

void TestSummaryLines::criterionOccurs_data()
{
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("occurs");
    QTest::newRow("case of A-Z ignored") << "rossi"
                                         << "ROSSINI ANNA" << true;
    QTest::newRow("accents compared as they are") << "\u00E8"
                                                  << "\u00C8" << false;
    // "rossi " needs something after the surname. In "Mario Rossi" the surname ends the field, so
    // the space has nothing to match.
    QTest::newRow("trailing space must occur") << "rossi "
                                               << "Mario Rossi" << false;
    QTest::newRow("trailing space occurs") << "rossi "
                                           << "Rossi Mario" << true;
    // An empty criterion never occurs, even though the empty string is inside every text.
    QTest::newRow("empty never occurs") << ""
                                        << "anything" << false;
}

void TestSummaryLines::criterionOccurs()
{
    QFETCH(QString, criterion);
    QFETCH(QString, field);
    QFETCH(bool, occurs);
    QCOMPARE(CriteriaSearch::occurs(criterion, field), occurs);
}

void TestSummaryLines::criteriaSearchCombinesGivenCriteria_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("town");
    QTest::addColumn<int>("given");
    QTest::addColumn<bool>("listed");
    // The record: Cliente "Mario Rossi", ComuneRes "San Giovanni Rotondo".
    QTest::newRow("no criterion lists everything") << ""
                                                   << "" << 0 << true;
    QTest::newRow("one given, occurs") << "rossi"
                                       << "" << 1 << true;
    QTest::newRow("both given, both occur") << "ROSSI"
                                            << "giovanni" << 2 << true;
    QTest::newRow("both given, one occurs") << "rossi"
                                            << "roma" << 2 << false;
    QTest::newRow("trailing space must occur") << "rossi "
                                               << "" << 1 << false;
    QTest::newRow("spaces only are not given") << "   "
                                               << "" << 0 << true;
    // A criterion of spaces only is not in use: its match in a field holding a space must not make up
    // for the given criterion that does not occur.
    QTest::newRow("spaces-only criterion is not tested") << "milano"
                                                         << " " << 1 << false;
    QTest::newRow("spaces-only beside a matching one") << "rossi"
                                                       << "  " << 1 << true;
}

void TestSummaryLines::criteriaSearchCombinesGivenCriteria()
{
    QFETCH(QString, name);
    QFETCH(QString, town);
    QFETCH(int, given);
    QFETCH(bool, listed);
    TRecCliente customer;
    customer.setText(TRecCliente::Cliente, "Mario Rossi");
    customer.setText(TRecCliente::ComuneRes, "San Giovanni Rotondo");
    // Each criterion is paired with the field it is searched in. givenCount counts only the
    // criteria that are neither empty nor blank.
    const CriteriaSearch search(TRecCliente::Layout(), {{name, TRecCliente::Cliente}, {town, TRecCliente::ComuneRes}});
    QCOMPARE(search.givenCount(), given);
    // accepts reads the raw record bytes. It requires every given criterion to occur, and with
    // none given it accepts the record.
    QCOMPARE(search.accepts(customer.bytes().constData()), listed);
}

QTEST_GUILESS_MAIN(TestSummaryLines)
#include "test_summary_lines.moc"
