/*
 * Defines the field layouts of the three record types and the paths of their archive files. Each
 * Layout() builds its RecordLayout once, on first call, as a function-local static, and both
 * constructors of each record class hand it to Record. The field order here must therefore match
 * the Field enum in records.h one for one; the asserts check only total sizes and field counts,
 * not names or order.
 */
#include "core/store/records.h"

#include "core/store/programfolder.h"

#include <QString>

// The widths add up to 2200 and there are 44 fields, so the asserted Size of 2244 is the widths
// plus one byte per field. Changing a width means changing Size too, and Q_ASSERT only runs in
// debug builds.
const RecordLayout& TRecRicevuta::Layout()
{
    // clang-format off
    static const RecordLayout layout = {
        {"NumRic", 20}, {"Data", 10}, {"DataRitiro", 10}, {"OraRitiro", 5},
        {"LavRigo01", 120}, {"LavRigo02", 120}, {"LavRigo03", 120}, {"LavRigo04", 120}, {"LavRigo05", 120},
        {"CliRigo01", 120}, {"CliRigo02", 120}, {"CliRigo03", 120}, {"CliRigo04", 120}, {"CliRigo05", 120},
        {"Descrizione01", 55}, {"Importo01", 12}, {"Descrizione02", 55}, {"Importo02", 12},
        {"Descrizione03", 55}, {"Importo03", 12}, {"Descrizione04", 55}, {"Importo04", 12},
        {"Descrizione05", 55}, {"Importo05", 12}, {"Descrizione06", 55}, {"Importo06", 12},
        {"Descrizione07", 55}, {"Importo07", 12}, {"Descrizione08", 55}, {"Importo08", 12},
        {"Descrizione09", 55}, {"Importo09", 12}, {"Descrizione10", 55}, {"Importo10", 12},
        {"Descrizione11", 55}, {"Importo11", 12}, {"Descrizione12", 55}, {"Importo12", 12},
        {"Descrizione13", 55}, {"Importo13", 12}, {"Descrizione14", 55}, {"Importo14", 12},
        {"Totale", 15}, {"DaSaldare", 2},
    };
    // clang-format on
    Q_ASSERT(layout.size() == Size && layout.fieldCount() == FieldCount);
    return layout;
}

// The widths total 3446 over 36 fields, which gives the asserted 3482.
const RecordLayout& TRecCliente::Layout()
{
    // clang-format off
    static const RecordLayout layout = {
        {"Cliente", 50}, {"DataNasc", 30}, {"ComuneNasc", 50}, {"ProvNasc", 2}, {"Sesso", 1},
        {"Recapito", 50}, {"IndirizzoRes", 50}, {"ProvRes", 2}, {"ComuneRes", 50}, {"CapRes", 5},
        {"Estremi", 250}, {"TelCasa", 30}, {"TelUff", 30}, {"TelCel", 30}, {"Fax", 30}, {"Email", 50},
        {"CodFisc", 16}, {"Carta", 30}, {"ScadeCarta", 30}, {"PartitaIva", 11}, {"Iban", 27},
        {"Documento", 120}, {"EnteRil", 50}, {"DataRil", 50}, {"Servizi", 250}, {"Tariffa", 120},
        {"Tessera", 30}, {"Questioni", 250}, {"Note", 250}, {"Ricontatta", 2},
        {"File01", 250}, {"File02", 250}, {"File03", 250}, {"Desc01", 250}, {"Desc02", 250}, {"Desc03", 250},
    };
    // clang-format on
    Q_ASSERT(layout.size() == Size && layout.fieldCount() == FieldCount);
    return layout;
}

// The widths total 3345 over 21 fields, which gives the asserted 3366.
const RecordLayout& TRecServizio::Layout()
{
    // clang-format off
    static const RecordLayout layout = {
        {"Descrizione", 55}, {"Prezzo", 10}, {"Tipologia", 50}, {"Tempi", 250}, {"Supplementi", 250},
        {"Personale", 250}, {"Note", 250}, {"Marca", 50}, {"Collocazione", 120}, {"Giacenza", 15},
        {"Sottoscorta", 15}, {"Costo", 15}, {"Valore", 15}, {"Fornitore", 250}, {"Ordine", 250},
        {"File01", 250}, {"File02", 250}, {"File03", 250}, {"Desc01", 250}, {"Desc02", 250}, {"Desc03", 250},
    };
    // clang-format on
    Q_ASSERT(layout.size() == Size && layout.fieldCount() == FieldCount);
    return layout;
}

namespace ArchivePaths {

QString customers()
{
    return ProgramFolder::file(QStringLiteral("Contatti.pro"));
}

QString priceList()
{
    return ProgramFolder::file(QStringLiteral("Magazzino.pro"));
}

QString notesOfYear(int year)
{
    // The year is padded to four digits with zeros, so 2015 gives 2015.ric and 987 gives 0987.ric.
    return ProgramFolder::file(QStringLiteral("%1.ric").arg(year, 4, 10, QLatin1Char('0')));
}

} // namespace ArchivePaths
