#pragma once

#include <QAbstractTableModel>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The preview grid of an export screen: column 0 numbers the rows (1, 2, ...), the other columns hold
// one record each row. Cells of the columns that are not read-only can be edited; an edit changes
// only what is exported. The cells are kept as the lists keep their values: one buffer shared by every
// row (each cell's UTF-8 bytes after its length) and eight bytes a row, so a grid of a million notes
// holds no string per cell; only the rows the user edited keep their texts.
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

    // Empties the grid and takes its rows one by one, appended in order, until endFilling.
    void beginFilling();
    // Adds a row: one value per column (missing ones empty, extra ones dropped).
    void appendRow(const QStringList& values);
    void endFilling();
    // The cells of row `row` after the number column, one per column, as the grid holds them.
    QStringList values(int row) const;

private:
    QString cell(int row, int column) const;

    QList<Column> m_columns;
    QByteArray m_cells;
    std::vector<qint64> m_rowStarts; // where each row's cells begin in m_cells
    QHash<int, QStringList> m_edited;
};
