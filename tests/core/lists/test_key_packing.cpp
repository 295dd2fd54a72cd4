/*
 * Checks that KeyPacking::pack rewrites rows of RadixSort words in place so that the rewritten
 * rows sort and tie exactly like the originals. Rows come from a fixed seed, so every run sees the
 * same data. Each data row sets how many distinct values each word takes and the word count pack
 * must report. The test then compares pack's result, the zeroed trailing words and the stable
 * index orders of both copies.
 */
#include "core/lists/keypacking.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// Each row's four words drawn from `valuesPerWord[w]` values, the values spread over every byte of the word so
// that their ranks and the words themselves order differently from their low bits.
std::vector<RadixSort::Words> drawnWords(const QList<int>& valuesPerWord, int rows)
{
    QRandomGenerator random(20261213);
    std::vector<RadixSort::Words> words(static_cast<size_t>(rows));
    for (RadixSort::Words& row : words) {
        for (int w = 0; w < RadixSort::kWords; ++w) {
            const quint64 value = random.bounded(valuesPerWord.at(w));
            // Zero stays zero. Any other draw is multiplied by an odd constant and has its low bit
            // set, which scatters it over all 64 bits; the result is odd, so a nonzero draw never
            // becomes zero.
            row[size_t(w)] = value == 0 ? 0 : value * 0x9E3779B97F4A7C15ull | 1;
        }
    }
    return words;
}

std::vector<size_t> orderOf(const std::vector<RadixSort::Words>& words)
{
    std::vector<size_t> order(words.size());
    std::iota(order.begin(), order.end(), 0);
    // stable_sort keeps equal rows in index order, so two copies that tie in the same places yield
    // identical vectors.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return words[a] < words[b]; });
    return order;
}

} // namespace

// Packed keys must order and tie exactly as the words they stand for.
class TestKeyPacking : public QObject
{
    Q_OBJECT

private slots:
    void ordersAndTiesAsTheWords_data();
    void ordersAndTiesAsTheWords();
};

void TestKeyPacking::ordersAndTiesAsTheWords_data()
{
    QTest::addColumn<QList<int>>("valuesPerWord");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("packedWords");
    // The expected count is 0 when every row is equal (or there is only one row), and 1 when all
    // words together take few enough values for a single word. It is 4 when pack keeps the words
    // apart.
    QTest::newRow("every word the same") << QList<int>{1, 1, 1, 1} << 500 << 0;
    QTest::newRow("few values, one packed word") << QList<int>{300, 2, 1, 17} << 5000 << 1;
    QTest::newRow("as many values as are ranked") << QList<int>{4096, 4096, 4096, 4096} << 60000 << 1;
    QTest::newRow("many values in the middle") << QList<int>{7, 1000000, 3, 1000000} << 20000 << 4;
    QTest::newRow("a word found to have many late") << QList<int>{5, 4097, 5, 5} << 60000 << 4;
    QTest::newRow("many values first: left as they are") << QList<int>{4097, 5, 5, 5} << 60000 << 4;
    QTest::newRow("one word of many values after the same ones") << QList<int>{1, 1, 1, 1000000} << 6000 << 1;
    QTest::newRow("many values everywhere") << QList<int>{1000000, 1000000, 1000000, 1000000} << 8000 << 4;
    QTest::newRow("one row") << QList<int>{9, 9, 9, 9} << 1 << 0;
}

void TestKeyPacking::ordersAndTiesAsTheWords()
{
    QFETCH(QList<int>, valuesPerWord);
    QFETCH(int, rows);
    QFETCH(int, packedWords);
    const std::vector<RadixSort::Words> words = drawnWords(valuesPerWord, rows);
    std::vector<RadixSort::Words> packed = words;
    // pack works on the rows in place through a pointer and a count, and returns how many leading
    // words now carry the ordering.
    QCOMPARE(KeyPacking::pack(packed.data(), packed.size()), packedWords);
    // With the first word holding more than 4096 values, pack must leave every word untouched. The
    // {5, 4097, ...} row also reports 4 but is not held to this.
    if (packedWords == RadixSort::kWords && valuesPerWord.first() > 4096)
        QVERIFY(packed == words);
    for (const RadixSort::Words& row : packed) {
        // Words past the reported count must be zero, so ordering rests only on the first
        // packedWords words.
        for (int w = packedWords; w < RadixSort::kWords; ++w)
            QCOMPARE(row[size_t(w)], quint64(0));
    }
    const std::vector<size_t> order = orderOf(words);
    QVERIFY(orderOf(packed) == order);
    // Neighbours in the sorted order must be equal after packing exactly when they were equal
    // before: packing neither merges distinct rows nor splits equal ones.
    for (size_t i = 1; i < order.size(); ++i)
        QCOMPARE(packed[order[i]] == packed[order[i - 1]], words[order[i]] == words[order[i - 1]]);
}

QTEST_GUILESS_MAIN(TestKeyPacking)
#include "test_key_packing.moc"
