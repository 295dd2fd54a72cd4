/*
 * Shared helpers for the list tests: a three-column customer line, a RecordLine that builds it
 * from raw record bytes, a record maker and a writer that appends records to the customers
 * archive. The layout is built once and kept for the life of the program.
 */
#pragma once

#include "core/lists/archivelines.h"
#include "core/lists/summaryline.h"
#include "core/store/archivio.h"
#include "core/store/records.h"

#include <QList>
#include <QString>

// Customers for the list tests: a short line (name, telephone, notes) and an archive written in
// the program folder.
namespace ListFixture {

inline const LineLayout& customerLine()
{
    // The name is padded or cut to 26 characters and the telephone to 15, while the notes, the
    // last value, keep their own length.
    static const LineLayout layout(TRecCliente::Layout(), {
                                                              {"", TRecCliente::Cliente, 26},
                                                              {"  Tel. ", TRecCliente::Recapito, 15},
                                                              {"  ", TRecCliente::Note, LinePiece::kLastValue},
                                                          });
    return layout;
}

inline RecordLine lineOfCustomer()
{
    return [](const char* record) { return customerLine().build(record); };
}

// Only the name, telephone and note are set; every other field keeps the value of a newly built
// record.
inline TRecCliente namedCustomer(const QString& name, const QString& phone, const QString& note = {})
{
    TRecCliente record;
    record.setText(TRecCliente::Cliente, name);
    record.setText(TRecCliente::Recapito, phone);
    record.setText(TRecCliente::Note, note);
    return record;
}

inline void writeCustomers(const QList<TRecCliente>& customers)
{
    // The archive is opened or created at the program's customers path, and each record is
    // appended after any records already there. Closing the archive ends the write.
    TArchivio archive(ArchivePaths::customers(), TRecCliente::Size);
    archive.OpenOrCreate();
    for (const TRecCliente& record : customers)
        archive.Append(record.bytes());
    archive.Close();
}

} // namespace ListFixture
