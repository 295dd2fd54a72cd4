#include "gui/shared/summarylistmodel.h"

#include <algorithm>

SummaryListModel::SummaryListModel(LineOrder order, QObject* parent) : QAbstractListModel(parent), m_lines(order) {}

int SummaryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant SummaryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_lines.at(index.row());
    if (role == Qt::SizeHintRole && m_rowSize.isValid())
        return m_rowSize;
    return {};
}

void SummaryListModel::setLines(const QStringList& lines)
{
    beginResetModel();
    m_lines.assign(lines);
    m_longest = 0;
    for (const QString& line : lines)
        m_longest = std::max(m_longest, line.size());
    endResetModel();
}

void SummaryListModel::clear()
{
    beginResetModel();
    m_lines.clear();
    m_longest = 0;
    endResetModel();
}

QString SummaryListModel::lineAt(int row) const
{
    return row >= 0 && row < m_lines.size() ? m_lines.at(row) : QString();
}

void SummaryListModel::setRowSize(const QSize& size)
{
    if (size == m_rowSize)
        return;
    m_rowSize = size;
    if (!m_lines.isEmpty())
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::SizeHintRole});
}
