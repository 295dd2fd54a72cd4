/*
 * Builds note records for the list and export tests. record() copies a Note's text fields into a
 * TRecRicevuta and adds a fixed pick-up time and shop line, and archiveBytes() joins the records
 * in list order into the bytes of an archive.
 */
#pragma once

#include "core/store/archivio.h"
#include "core/store/records.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Notes for the list and export tests, and a year's archive written in the program folder.
namespace NoteSamples {

struct Note
{
    QString number;
    QString customer;
    QString service;
    QString total;
    QString due;        // pick-up date
    // Stored as text through setText, so a test can put any flag value into the record.
    QString paid = kNo; // the stored flag
    QString issued = QStringLiteral("03/05/2015");
};

inline TRecRicevuta record(const Note& note)
{
    TRecRicevuta record;
    record.setText(TRecRicevuta::NumRic, note.number);
    record.setText(TRecRicevuta::Data, note.issued);
    record.setText(TRecRicevuta::DataRitiro, note.due);
    record.setText(TRecRicevuta::OraRitiro, QStringLiteral("17:30"));
    record.setText(TRecRicevuta::LavRigo01, QStringLiteral("Lavanderia Stella"));
    record.setText(TRecRicevuta::CliRigo01, note.customer);
    record.setText(TRecRicevuta::Descrizione(1), note.service);
    // The one service amount is also the total, so a note's lines and total always agree.
    record.setText(TRecRicevuta::Importo(1), note.total);
    record.setText(TRecRicevuta::Totale, note.total);
    record.setText(TRecRicevuta::DaSaldare, note.paid);
    return record;
}

inline QByteArray archiveBytes(const QList<Note>& notes)
{
    QByteArray bytes;
    for (const Note& note : notes)
        bytes += record(note).bytes();
    return bytes;
}

} // namespace NoteSamples
