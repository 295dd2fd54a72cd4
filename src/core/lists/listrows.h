#pragma once

#include "core/lists/radixsort.h"
#include "core/lists/summaryline.h"
#include "core/lists/summarylines.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The rows of a summary list, kept small: per row the record's 1-based position and the values of its
// line (trimmed, cut to their column, in the code page) in one buffer shared by all rows. The labels and
// the padding are the line layout's, so the text of a line is put together only when it is asked for: a
// list of a million notes holds about fifty bytes per note, where one string per line held three hundred.
//
// A sorted list orders its rows as the texts of their lines would sort (SummaryLines), comparing the
// values in place; a list in file order keeps the order of appending.
class ListRows
{
public:
    // How a sorted list takes the letters: A-Z and a-z alike, as capitals (the summary lists) or as small
    // letters (the note editor's price-list box); every other character by its code.
    enum class Fold { ToCapitals, ToSmall };

    // Rows whose lines follow `layout` (which outlives the rows).
    ListRows(const LineLayout& layout, LineOrder order, Fold fold = Fold::ToCapitals);
    // Rows whose lines are whole texts handed in by appendLine.
    explicit ListRows(LineOrder order, Fold fold = Fold::ToCapitals);

    LineOrder order() const { return m_order; }

    // Adds the line of a record of the layout (`record` points at the whole record).
    void append(qint64 position, const char* record);
    // Adds a whole line (rows without layout). A character the code page lacks is kept as "?".
    void appendLine(qint64 position, const QString& line);
    // Puts the rows of a sorted list in order, once the filling is done; equal lines keep their order.
    void sort();
    void clear();
    // Room for that many rows, so a large list does not grow its table step by step.
    void reserve(qsizetype rows);

    qsizetype size() const { return qsizetype(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    // The 1-based position in the archive of the record behind a row.
    qint64 position(qsizetype row) const { return qint64(m_rows[size_t(row)].position); }
    QString line(qsizetype row) const;
    // The line's bytes in the code page, put in `out` (replacing what it held).
    void lineBytes(qsizetype row, QByteArray& out) const;
    // Every line in the list's order (small lists and tests; the screens never ask for them all).
    QStringList lines() const;
    // The longest line, in characters.
    qsizetype longestLine() const { return m_longest; }

    // The row's line holds `capitals` (code-page bytes, a-z already turned into A-Z) with a-z of the line
    // taken as A-Z. `scratch` is any buffer the caller keeps between calls.
    bool lineHolds(qsizetype row, const QByteArray& capitals, QByteArray& scratch) const;

    // The bytes the rows take (their table and their values), for the memory figures.
    qsizetype bytesUsed() const;

private:
    struct Column
    {
        QByteArray label; // in the code page
        int width;        // LinePiece::kLastValue for a value trimmed only
        int fieldOffset;
        int fieldCapacity;
        bool wordPastField; // the record goes on at least a word past the field
    };
    // Eight bytes a row: a list's values stay far below 4 GB (fifty bytes a note, a hundred million notes),
    // and an archive holds fewer than four billion records.
    struct Row
    {
        quint32 position;
        quint32 offset; // of its values in m_values
    };
    void addRow(qint64 position);

    // The values of every row, one after the other, in memory of its own: a large list grows it in place
    // (realloc), where a copy would briefly hold the values twice.
    class Values
    {
    public:
        // Large pages suit memory a list keeps: it takes them in few page faults. Memory held only for a moment
        // (the sort's tables) is quicker to take in small pages, which the system has at hand.
        enum class Pages { Large, Small };
        explicit Values(Pages pages = Pages::Large) : m_pages(pages) {}
        Values(Values&& other) noexcept;
        Values& operator=(Values&& other) noexcept;
        ~Values();
        const char* data() const { return m_data; }
        qsizetype size() const { return m_size; }
        qsizetype capacity() const { return m_capacity; }
        // Room for `extra` more bytes after the end; returns where they go.
        char* room(qsizetype extra);
        void grow(qsizetype extra) { m_size += extra; }
        void release();

    private:
        char* m_data = nullptr;
        qsizetype m_size = 0;
        qsizetype m_capacity = 0;
        Pages m_pages;
    };

    char* appendValue(char* out, const char* bytes, qsizetype length, bool wordPastValue);
    const char* valuesOf(size_t row) const { return m_values.data() + m_rows[row].offset; }
    // `count` words of a row's key bytes from `from` on, folded, as big-endian numbers (zeros past the key's
    // end).
    void keyWords(const char* values, qsizetype from, quint64* words, int count) const;
    struct Run
    {
        RadixSort::Item* begin;
        RadixSort::Item* end;
    };
    // What sorting the runs still equal at one depth uses: the runs, and the next key words of their items.
    struct DeeperTables
    {
        std::vector<Run> runs; // of more than two items
        std::vector<Run> pairs;
        std::vector<RadixSort::Words> words;
    };
    void sortEqualRuns(RadixSort::Item* begin, RadixSort::Item* end, const RadixSort::Words* words, int depth,
                       RadixSort::Item* scratch, std::vector<DeeperTables>& deeper) const;
    void orderPairsAhead(const std::vector<Run>& pairs, qsizetype from) const;
    bool keyAfter(size_t row, size_t other, qsizetype from) const;
    void takeWordsAhead(const std::vector<Run>& runs, qsizetype from, RadixSort::Words* words) const;
    static std::vector<RadixSort::Item*> itemsOf(const std::vector<Run>& runs);
    void askAhead(const std::vector<RadixSort::Item*>& items, size_t at) const;

    QList<Column> m_columns;
    qsizetype m_labelsAndWidths = 0; // the line's length less its last value
    qsizetype m_largestRow = 0;      // the most bytes one row's values can take
    LineOrder m_order;
    ListRows::Fold m_foldKind;
    Values m_values;
    std::vector<Row> m_rows;
    qsizetype m_longest = 0;
};
