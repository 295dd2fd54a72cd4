#pragma once

#include <QString>
#include <QStringList>

// The settings file Lavanderia.ini in the program folder: the numbering start of the notes and the
// laundry's five header lines. Nothing is cached: every call reads or writes the file.
namespace Settings {

constexpr int kLaundryLineCount = 5;

QString filePath();

// [Numerazione Note] Inizio as stored (trimmed), empty when missing; readers treat empty as 1.
QString numberingStart();
bool setNumberingStart(const QString& text);

// [Dati Lavanderia] "Rigo 1".."Rigo 5"; `line` runs from 1 to 5. Empty when missing.
QString laundryLine(int line);
bool setLaundryLine(int line, const QString& text);

// All five lines, 1 to 5, in one rewrite of the file; missing items are written empty.
QStringList laundryLines();
bool setLaundryLines(const QStringList& lines);

// [Stampa] CodiceABarre, a setting of our own: the printed note carries its barcode unless it says "No"
// (case and surrounding spaces ignored). A missing file, section or key prints it.
bool printsNoteBarcode();

} // namespace Settings
