#pragma once

#include "core/report/report.h"

#include <QImage>
#include <QString>

#include <array>

// The printed dry-cleaning note: one A4 landscape sheet with two identical copies, "_A" for the customer on the
// left and "_B" for the laundry on the right.

// The note as the editor shows it; each text is taken from its field as on screen (saved or not).
struct NoteSheetData
{
    QString numRic;                      // txtNumRic
    QString data;                        // txtData, issue date
    QString dataRitiro;                  // txtDataRitiro
    QString oraRitiro;                   // txtOraRitiro
    QString totale;                      // the total label txtTotale, as shown
    std::array<QString, 5> lavRighe;     // txtLavRigo01..05, the laundry's heading lines
    std::array<QString, 5> cliRighe;     // txtCliRigo01..05
    std::array<QString, 14> descrizioni; // txtDescrizione01..14
    std::array<QString, 14> importi;     // txtImporto01..14
};

namespace NoteSheet {

constexpr int kServiceLines = 14;

// The empty template, holding its design texts in the data objects.
PageLayout layoutTemplate();

// The template filled with the note (every text trimmed, nothing reformatted) and the logo in both copies.
PageLayout build(const NoteSheetData& note, const QImage& logo);

// The one-page report ready to print or preview.
Report report(const NoteSheetData& note, const QImage& logo);

} // namespace NoteSheet
