#pragma once

#include "core/lists/summarylines.h"

#include <QAbstractListModel>
#include <QSize>

// The lines of a summary list for a list view: one row per line, all of one size, so a view of
// 100,000 lines needs no per-line widget and no per-line measuring.
class SummaryListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit SummaryListModel(LineOrder order, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Replaces every line (sorted once for a sorted list).
    void setLines(const QStringList& lines);
    void clear();

    const SummaryLines& lines() const { return m_lines; }
    QString lineAt(int row) const;
    // The longest line, in characters.
    qsizetype longestLine() const { return m_longest; }

    // The size of every row, as the view draws it.
    void setRowSize(const QSize& size);

private:
    SummaryLines m_lines;
    QSize m_rowSize;
    qsizetype m_longest = 0;
};
