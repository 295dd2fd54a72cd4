/*
 * Defines the notes export's columns once and reads a note's values in that same order. Each
 * column pairs a grid and file entry with the note field it shows. The entry is named "col" plus
 * the field's layout name, has the same header in the grid and the file, and has separate widths
 * for each.
 */
#include "core/notes/noteexport.h"

#include "core/store/records.h"

namespace {

using F = TRecRicevuta::Field;

// The grid shows the exported header; only the widths differ from the file's.
NoteExport::Column column(int field, const QString& header, int gridWidth, int fileWidth, bool readOnly)
{
    const QString name = QStringLiteral("col") + QLatin1String(TRecRicevuta::Layout().field(field).name);
    return {{name, header, gridWidth, header, fileWidth, readOnly}, field};
}

QList<NoteExport::Column> buildColumns()
{
    QList<NoteExport::Column> list = {
        column(F::NumRic, QStringLiteral("Nota n."), 90, 200, true),
        column(F::Data, QStringLiteral("Data emissione"), 110, 200, false),
    };
    // The five customer lines are taken as consecutive field numbers from CliRigo01. The first
    // four are marked read-only and the fifth is not.
    for (int k = 1; k <= 5; ++k) {
        const int field = F::CliRigo01 + k - 1;
        list.append(column(field, QStringLiteral("Dati cliente (rigo %1)").arg(k), 200, 300, k <= 4));
    }
    // Likewise, only the first four service descriptions are marked read-only.
    for (int k = 1; k <= TRecRicevuta::ServiceLines; ++k) {
        list.append(
            column(TRecRicevuta::Descrizione(k), QStringLiteral("Servizio fornito %1").arg(k), 200, 300, k <= 4));
    }
    list.append(column(F::Totale, QStringLiteral("Totale ricevuta"), 110, 250, false));
    list.append(column(F::DataRitiro, QStringLiteral("Data ritiro"), 100, 200, false));
    list.append(column(F::OraRitiro, QStringLiteral("Ora ritiro"), 80, 200, false));
    list.append(column(F::DaSaldare, QStringLiteral("Saldato"), 70, 180, false));
    return list;
}

} // namespace

namespace NoteExport {

const QString kFileName = QStringLiteral("Riepilogo_Note_Tintoria.xls");
const QString kWorksheetName = QStringLiteral("Riepilogo Note Tintoria");

const QList<Column>& columns()
{
    // Built on first use and then shared, so values() always follows the same column order.
    static const QList<Column> list = buildColumns();
    return list;
}

QStringList values(const char* record)
{
    QStringList row;
    row.reserve(columns().size());
    for (const Column& column : columns())
        row.append(TRecRicevuta::Layout().text(record, column.field));
    return row;
}

} // namespace NoteExport
