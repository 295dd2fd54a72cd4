/*
 * Generates the 2015 dry-cleaning notes that the note benchmarks write into their archive, one
 * receipt record per call. Every field that varies is drawn from the caller's generator, so a
 * fixed seed and the same order of calls give the same archive. The helpers sit in an unnamed
 * namespace, so each benchmark that includes this header gets its own copy.
 */
#pragma once

#include "benchsupport.h"
#include "core/store/records.h"

#include <QDate>
#include <QRandomGenerator>

// Generated notes of 2015 for the benchmarks: a few customers and services, one to four service lines, every
// third note unpaid.
namespace {

const char* const kCustomers[] = {"Rossi Mario",   "Bianchi Anna", "Esposito Luca", "Romano Giulia",
                                  "Colombo Paolo", "Ricci Sara",   "Marino Elena",  "Greco Marco"};
const char* const kServices[] = {"Lavaggio a secco", "Stiratura camicie",     "Smacchiatura",
                                 "Lavaggio piumoni", "Tintura capi in pelle", "Pulizia tappeti"};

QByteArray generatedNote(QRandomGenerator& random, int number)
{
    TRecRicevuta note;
    // `bounded(365)` gives 0 to 364 days, which covers every day of 2015. The collection date
    // three days later can fall in January 2016.
    const QDate issued = QDate(2015, 1, 1).addDays(random.bounded(365));
    note.setText(TRecRicevuta::NumRic, QString::number(number));
    note.setText(TRecRicevuta::Data, issued.toString(QStringLiteral("dd/MM/yyyy")));
    note.setText(TRecRicevuta::DataRitiro, issued.addDays(3).toString(QStringLiteral("dd/MM/yyyy")));
    note.setText(TRecRicevuta::OraRitiro, QStringLiteral("17:30"));
    note.setText(TRecRicevuta::LavRigo01, QStringLiteral("Lavanderia Stella"));
    note.setText(TRecRicevuta::CliRigo01, QLatin1String(pick(random, kCustomers)));
    note.setText(TRecRicevuta::CliRigo02, QStringLiteral("Via Roma 1"));
    // Each note has one to four service lines.
    const int lines = 1 + random.bounded(4);
    int cents = 0;
    for (int line = 1; line <= lines; ++line) {
        // Each line costs 200 to 3199 cents. Summing in whole cents keeps the total exactly equal
        // to the sum of the lines.
        const int amount = 200 + random.bounded(3000);
        cents += amount;
        note.setText(TRecRicevuta::Descrizione(line), QLatin1String(pick(random, kServices)));
        // The amount is written as euros and two-digit cents, so 307 cents gives "3,07".
        note.setText(TRecRicevuta::Importo(line),
                     QStringLiteral("%1,%2").arg(amount / 100).arg(amount % 100, 2, 10, QLatin1Char('0')));
    }
    note.setText(TRecRicevuta::Totale,
                 QStringLiteral("%1,%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0')));
    // Notes 3, 6, 9 and so on are marked as still to be paid.
    note.setYesNo(TRecRicevuta::DaSaldare, number % 3 == 0);
    return note.bytes();
}

} // namespace
