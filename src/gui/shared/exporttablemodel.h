#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The preview grid of an export screen: column 0 numbers the rows (1, 2, ...), the other columns hold
// one record each row. Cells of the columns that are not read-only can be edited; an edit changes
// only what is exported.
class ExportTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    struct Column
    {
        QString header;
        bool readOnly;
    };

    // `columns` come after the number column "N.".
    explicit ExportTableModel(const QList<Column>& columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    void setRows(std::vector<QStringList> rows);
    // The cells of row `row` after the number column, one per column, as the grid holds them.
    const QStringList& values(int row) const { return m_rows[size_t(row)]; }

private:
    // Every row holds exactly one cell per column.
    void fitToColumns(QStringList& values) const;

    QList<Column> m_columns;
    std::vector<QStringList> m_rows;
};
