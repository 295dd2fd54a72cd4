#pragma once

#include "core/store/records.h"

#include <QFile>
#include <QString>

#include <initializer_list>

// A note as the report tests need it: number, issue date, first customer line, first service and total.
struct NoteFixture
{
    QString number;
    QString date;
    QString total;
    QString customer = QStringLiteral("Mario Rossi");
    QString service = QStringLiteral("Camicia");

    QByteArray bytes() const
    {
        TRecRicevuta note;
        note.setText(TRecRicevuta::NumRic, number);
        note.setText(TRecRicevuta::Data, date);
        note.setText(TRecRicevuta::CliRigo01, customer);
        note.setText(TRecRicevuta::Descrizione(1), service);
        note.setText(TRecRicevuta::Totale, total);
        note.setYesNo(TRecRicevuta::DaSaldare, true);
        return note.bytes();
    }
};

// The notes as a whole archive's bytes, followed by `tail` (a damaged last record, for instance).
inline QByteArray notesBytes(std::initializer_list<NoteFixture> notes, const QByteArray& tail = {})
{
    QByteArray bytes;
    for (const NoteFixture& note : notes)
        bytes += note.bytes();
    return bytes + tail;
}

// Writes the notes as a whole archive file, followed by `tail`.
inline void writeNotes(const QString& path, std::initializer_list<NoteFixture> notes, const QByteArray& tail = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(notesBytes(notes, tail));
}
