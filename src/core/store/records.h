#pragma once

#include "core/store/record.h"

// The three record types of the program's archives. Each field enum follows file order, so
// record.text(TRecCliente::Cliente) reads the field named like the control that edits it.

// A dry-cleaning note, 2244 bytes, one archive per year (year + ".ric").
class TRecRicevuta : public Record
{
public:
    // clang-format off
    enum Field {
        NumRic, Data, DataRitiro, OraRitiro,
        LavRigo01, LavRigo02, LavRigo03, LavRigo04, LavRigo05,
        CliRigo01, CliRigo02, CliRigo03, CliRigo04, CliRigo05,
        FirstServiceLine, // Descrizione01; the service lines interleave description and amount
        Totale = FirstServiceLine + 28,
        DaSaldare,
        FieldCount
    };
    // clang-format on
    static constexpr int Size = 2244;
    static constexpr int ServiceLines = 14;
    static const RecordLayout& Layout();

    // Service line k, 1-based.
    static int Descrizione(int k) { return FirstServiceLine + 2 * (k - 1); }
    static int Importo(int k) { return FirstServiceLine + 2 * (k - 1) + 1; }

    TRecRicevuta() : Record(Layout()) {}
    explicit TRecRicevuta(const QByteArray& bytes) : Record(Layout(), bytes) {}
};

// A customer, 3482 bytes, in Contatti.pro.
class TRecCliente : public Record
{
public:
    // clang-format off
    enum Field {
        Cliente, DataNasc, ComuneNasc, ProvNasc, Sesso, Recapito, IndirizzoRes, ProvRes, ComuneRes, CapRes,
        Estremi, TelCasa, TelUff, TelCel, Fax, Email, CodFisc, Carta, ScadeCarta, PartitaIva, Iban, Documento,
        EnteRil, DataRil, Servizi, Tariffa, Tessera, Questioni, Note, Ricontatta,
        File01, File02, File03, Desc01, Desc02, Desc03,
        FieldCount
    };
    // clang-format on
    static constexpr int Size = 3482;
    static const RecordLayout& Layout();

    TRecCliente() : Record(Layout()) {}
    explicit TRecCliente(const QByteArray& bytes) : Record(Layout(), bytes) {}
};

// A price-list item, 3366 bytes, in Magazzino.pro.
class TRecServizio : public Record
{
public:
    // clang-format off
    enum Field {
        Descrizione, Prezzo, Tipologia, Tempi, Supplementi, Personale, Note, Marca, Collocazione,
        Giacenza, Sottoscorta, Costo, Valore, Fornitore, Ordine,
        File01, File02, File03, Desc01, Desc02, Desc03,
        FieldCount
    };
    // clang-format on
    static constexpr int Size = 3366;
    static const RecordLayout& Layout();

    TRecServizio() : Record(Layout()) {}
    explicit TRecServizio(const QByteArray& bytes) : Record(Layout(), bytes) {}
};

// The archive files in the program folder.
namespace ArchivePaths {
QString customers();           // Contatti.pro
QString priceList();           // Magazzino.pro
QString notesOfYear(int year); // e.g. 2015.ric
} // namespace ArchivePaths
