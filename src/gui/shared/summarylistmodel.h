#pragma once

#include "core/lists/listrows.h"

#include <QAbstractListModel>
#include <QSize>

// The rows of a summary list for a list view: one row per line, all of one size, so a view of a million
// lines needs no per-line widget and no per-line measuring. Only the rows the view asks for get their
// text built (ListRows keeps no string per line).
class SummaryListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit SummaryListModel(LineOrder order, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Takes the rows of a filling (sorted by the filling when the list is sorted).
    void setRows(ListRows rows);
    // Replaces every line by whole texts, without records behind them (sorted once for a sorted list).
    void setLines(const QStringList& lines);
    void clear();

    const ListRows& rows() const { return m_rows; }
    // Empty for a row out of range.
    QString lineAt(int row) const;
    // The longest line, in characters.
    qsizetype longestLine() const { return m_rows.longestLine(); }

    // The size of every row, as the view draws it.
    void setRowSize(const QSize& size);

private:
    LineOrder m_order;
    ListRows m_rows;
    QSize m_rowSize;
};
