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
    QString year;                        // the year of the editor's archive, for the barcode
};

namespace NoteSheet {

constexpr int kServiceLines = 14;

// The empty template, holding its design texts in the data objects.
PageLayout layoutTemplate();

// Whether the sheet carries the note's barcode ([Stampa] CodiceABarre in the settings).
enum class BarcodeChoice { Printed, Omitted };

// What the barcode says: "<year>-<number>" (e.g. "2026-125"), or empty when the year is not four digits or
// the number, trimmed, not all digits (a code that no scan could find).
QString barcodeText(const QString& year, const QString& numRic);

// The template filled with the note (every text trimmed, nothing reformatted) and the logo in both copies.
// With the barcode printed, each copy carries the Code 128 of barcodeText() with that text in small print
// under it, at the right of the second customer box (barCodice and txtCodice); it is left out when the code
// is empty or when a text of that box is long enough to run under it.
PageLayout build(const NoteSheetData& note, const QImage& logo, BarcodeChoice barcode = BarcodeChoice::Printed);

// The one-page report ready to print or preview.
Report report(const NoteSheetData& note, const QImage& logo, BarcodeChoice barcode = BarcodeChoice::Printed);

} // namespace NoteSheet
