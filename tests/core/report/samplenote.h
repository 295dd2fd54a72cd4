/*
 * Builds one fixed NoteSheetData that the note sheet, barcode and PDF tests fill their layouts
 * from, so their expected texts follow these values.
 */
#pragma once

#include "core/report/notesheet.h"

// A note with three service lines, untrimmed here and there, as the note editor could hand it over.
inline NoteSheetData sampleNote()
{
    NoteSheetData note;
    // Spaces around the number and around the pick-up date and time let the tests check that the
    // sheet trims each field.
    note.numRic = QStringLiteral(" 125 ");
    note.data = QStringLiteral("03/02/2025");
    note.dataRitiro = QStringLiteral("07/02/2025 ");
    note.oraRitiro = QStringLiteral(" 17:30");
    note.totale = QStringLiteral("27,50");
    note.lavRighe = {QStringLiteral("Lavanderia Brisella"), QStringLiteral("Via Roma 12"),
                     QStringLiteral("20100 Milano (MI)"), QStringLiteral("Tel. 02 1234567"),
                     QStringLiteral("P. IVA 01234567890")};
    note.cliRighe = {QStringLiteral("Rossi [Mario]"), QStringLiteral("Via Verdi 3"), QStringLiteral("Milano"),
                     QStringLiteral("333 1234567"), QStringLiteral("RSSMRA80A01F205X")};
    // Only the first three description and amount slots are set, so every later service line of
    // the sheet stays empty.
    note.descrizioni[0] = QStringLiteral("Giacca lavaggio a secco");
    note.descrizioni[1] = QStringLiteral("Pantalone stiratura");
    note.descrizioni[2] = QStringLiteral("Camicia");
    note.importi[0] = QStringLiteral("15,00");
    note.importi[1] = QStringLiteral("7,50");
    note.importi[2] = QStringLiteral("5,00");
    return note;
}
