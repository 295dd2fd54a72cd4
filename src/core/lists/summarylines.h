#pragma once

#include <QString>
#include <QStringList>

// How a list keeps its lines: as the records stand in the archive, or sorted by their whole text.
enum class LineOrder { File, Sorted };

// The lines of a summary list in display order. Sorted lists compare lines character by character
// by their Windows-1252 code with a-z taken as A-Z (no other character folded), a line that begins a
// longer one first. A sort reads each line's key only as deep as it must, eight bytes at a time held as one
// number, and compares numbers only.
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

    qsizetype size() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    const QString& at(qsizetype row) const { return m_lines.at(row); }
    const QStringList& texts() const { return m_lines; }

    // True when line a comes before line b in a sorted list.
    static bool comesBefore(const QString& a, const QString& b);

private:
    void sortLines();

    LineOrder m_order;
    QStringList m_lines;
};
