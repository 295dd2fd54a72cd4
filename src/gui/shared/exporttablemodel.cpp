/*
 * Backs a preview grid with one packed byte buffer. appendRow writes each cell as a
 * variable-length size followed by its UTF-8 bytes and records the offset where the row starts.
 * cell and values walk the buffer from that offset. Edits never touch the buffer: setData stores a
 * full copy of the row in m_edited, and every reader checks m_edited first. Filling must run
 * beginFilling, then the appendRow calls, then endFilling; the pair brackets the work in one model
 * reset, so views reload only once.
 */
#include "gui/shared/exporttablemodel.h"

namespace {

// A cell's length before its bytes: seven bits a byte, the high bit set on every byte but the last.
void appendLength(QByteArray& out, qsizetype length)
{
    // For example, 300 is written as 0xAC (0x80 | 300 & 0x7F = 0x80 | 0x2C), then 300 >> 7 = 2 as
    // 0x02. Any length under 128 takes one byte.
    while (length >= 0x80) {
        out.append(char(0x80 | (length & 0x7F)));
        length >>= 7;
    }
    out.append(char(length));
}

qsizetype readLength(const char*& p)
{
    qsizetype length = 0;
    int shift = 0;
    unsigned char byte;
    do {
        // Leaves p on the cell's first byte, and the caller adds the returned length to skip the
        // cell. The bytes 0xAC 0x02 read back as 0x2C | 2 << 7 = 300.
        byte = static_cast<unsigned char>(*p++);
        length |= qsizetype(byte & 0x7F) << shift;
        shift += 7;
    } while (byte & 0x80);
    return length;
}

} // namespace

ExportTableModel::ExportTableModel(const QList<Column>& columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(columns)
{
}

int ExportTableModel::rowCount(const QModelIndex& parent) const
{
    // Child indexes get no rows, which keeps the model a flat table.
    return parent.isValid() ? 0 : int(m_rowStarts.size());
}

int ExportTableModel::columnCount(const QModelIndex& parent) const
{
    // One more than the configured columns, for the number column.
    return parent.isValid() ? 0 : int(m_columns.size()) + 1;
}

QString ExportTableModel::cell(int row, int column) const
{
    // Here column already excludes the number column, matching the layout of the copy kept in
    // m_edited.
    if (const auto edited = m_edited.constFind(row); edited != m_edited.cend())
        return edited->at(column);
    const char* p = m_cells.constData() + m_rowStarts[size_t(row)];
    // Cells have no fixed width, so reaching column c means decoding and skipping the c cells
    // before it.
    for (int skipped = 0; skipped < column; ++skipped) {
        const qsizetype length = readLength(p);
        p += length;
    }
    const qsizetype length = readLength(p);
    return QString::fromUtf8(p, length);
}

QStringList ExportTableModel::values(int row) const
{
    if (const auto edited = m_edited.constFind(row); edited != m_edited.cend())
        return *edited;
    QStringList values;
    values.reserve(m_columns.size());
    const char* p = m_cells.constData() + m_rowStarts[size_t(row)];
    for (qsizetype column = 0; column < m_columns.size(); ++column) {
        const qsizetype length = readLength(p);
        values.append(QString::fromUtf8(p, length));
        p += length;
    }
    return values;
}

QVariant ExportTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // The number is computed from the row and never stored, so row 0 shows "1".
    if (index.column() == 0)
        return QString::number(index.row() + 1);
    return cell(index.row(), index.column() - 1);
}

QVariant ExportTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    // A section past the last column gets the empty header of a default Column.
    return section == 0 ? QStringLiteral("N.") : m_columns.value(section - 1).header;
}

Qt::ItemFlags ExportTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The number column is never editable.
    const bool editable = index.column() > 0 && !m_columns.at(index.column() - 1).readOnly;
    return editable ? flags | Qt::ItemIsEditable : flags;
}

bool ExportTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // The first edit copies the whole row. From then on, every read of that row comes from
    // m_edited, and each further edit starts from that copy.
    QStringList edited = values(index.row());
    edited[index.column() - 1] = value.toString();
    m_edited.insert(index.row(), edited);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

void ExportTableModel::beginFilling()
{
    beginResetModel();
    m_cells.clear();
    m_rowStarts.clear();
    // Edits are keyed by row number, so they are dropped together with the rows they belonged to.
    m_edited.clear();
}

void ExportTableModel::appendRow(const QStringList& values)
{
    m_rowStarts.push_back(m_cells.size());
    for (qsizetype column = 0; column < m_columns.size(); ++column) {
        // A missing value is stored as a zero length with no bytes.
        const QByteArray bytes = column < values.size() ? values.at(column).toUtf8() : QByteArray();
        appendLength(m_cells, bytes.size());
        m_cells.append(bytes);
    }
}

void ExportTableModel::endFilling()
{
    // Gives back the spare capacity the buffer grew while rows were appended.
    m_cells.squeeze();
    endResetModel();
}
