/*
 * Serves a ListRows as a flat list model. rowCount and data read the rows directly, so a line's
 * text is built only when a view asks for that row. Once a size is set, every row reports that
 * same size hint. Replacing or clearing the rows goes through a model reset.
 */
#include "gui/shared/summarylistmodel.h"

SummaryListModel::SummaryListModel(LineOrder order, QObject* parent)
    : QAbstractListModel(parent), m_order(order), m_rows(order)
{
}

int SummaryListModel::rowCount(const QModelIndex& parent) const
{
    // Any valid parent gets no children, so the list stays flat.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SummaryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_rows.line(index.row());
    // Until setRowSize receives a valid size, no size hint is returned and the view measures the
    // rows itself.
    if (role == Qt::SizeHintRole && m_rowSize.isValid())
        return m_rowSize;
    return {};
}

void SummaryListModel::setRows(ListRows rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void SummaryListModel::setLines(const QStringList& lines)
{
    ListRows rows(m_order);
    rows.reserve(lines.size());
    for (const QString& line : lines)
        rows.appendLine(0, line);
    rows.sort();
    setRows(std::move(rows));
}

void SummaryListModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

QString SummaryListModel::lineAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.line(row) : QString();
}

void SummaryListModel::setRowSize(const QSize& size)
{
    // Setting the same size again emits nothing, and an empty list has no rows to announce.
    if (size == m_rowSize)
        return;
    m_rowSize = size;
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::SizeHintRole});
}
