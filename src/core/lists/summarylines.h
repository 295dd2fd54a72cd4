#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// How a list keeps its lines: as the records stand in the archive, or sorted by their whole text.
enum class LineOrder { File, Sorted };

// The lines of a summary list in display order. Sorted lists compare lines character by character
// by their Windows-1252 code with a-z taken as A-Z (no other character folded), a line that begins a
// longer one first.
// Each line keeps that folded form, computed once, for the ordering and for the quick find.
class SummaryLines
{
public:
    explicit SummaryLines(LineOrder order = LineOrder::File);

    LineOrder order() const { return m_order; }

    // Replaces every line; a sorted list sorts them once.
    void assign(const QStringList& lines);
    // Adds one line where the order puts it and returns its row.
    qsizetype insert(const QString& line);
    // The row that insert() would give the line.
    qsizetype rowFor(const QString& line) const;
    void clear();

    qsizetype size() const { return qsizetype(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const QString& at(qsizetype row) const { return m_entries[size_t(row)].text; }
    // The line with a-z turned into A-Z.
    const QString& foldedAt(qsizetype row) const { return m_entries[size_t(row)].folded; }
    QStringList texts() const;

    // True when line a comes before line b in a sorted list.
    static bool comesBefore(const QString& a, const QString& b);

private:
    struct Entry
    {
        QString text;
        QString folded;
    };
    static Entry entryOf(const QString& line);

    LineOrder m_order;
    std::vector<Entry> m_entries;
};
