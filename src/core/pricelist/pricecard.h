#pragma once

#include <QString>

#include <optional>

// The fields of a price-list card (TRecServizio::Descrizione .. Ordine) and the rules of its number
// fields: the form each one takes when it is left and before a save, and the value of the stock.
namespace PriceCard {

// The fifteen fields that the card edits; the six attachment fields follow them in the record.
constexpr int kEditedFields = 15;

enum class NumberKind {
    Text,        // free text
    Price,       // Prezzo: two decimals
    Amount,      // Costo, Valore: up to four decimals, at least two shown
    WholeNumber, // Giacenza, Sottoscorta
};

NumberKind numberKind(int field);

// The control that edits `field` ("txt" + the field's name) and the caption beside it.
QString controlName(int field);
QString caption(int field);

// What a blank card shows: "0,00" for amounts, "0" for whole numbers, nothing for texts.
QString blankText(int field);

// A number text fitted into a field of `capacity` characters. A number whose decimals do not all fit is
// rounded (halves up) to the decimals that do, with no comma when none does (12345678,00 in 10 characters
// is 12345678,0, and 123456789,00 is 123456789): Shortened, for the user to be told. TooLarge when even that
// changes its value by a cent or more, when its whole part does not fit, or when it is written with an
// exponent.
struct Fitted
{
    enum class Status { Whole, Shortened, TooLarge };
    Status status = Status::Whole;
    QString text;   // the stored form, unless TooLarge
    QString number; // the number as it was before fitting
};
Fitted fitted(const QString& number, int capacity);

// A field's text when the field is left: numbers normalised (empty or unreadable give the blank text)
// and fitted to the field, as `fitted` says; texts unchanged (Whole).
Fitted normalisedField(int field, const QString& text);
// Its text; the blank text for a number that does not fit.
QString normalised(int field, const QString& text);

// The message for a number whose decimals were rounded to fit its field.
QString shortenedMessage(int field, const Fitted& fit);

// The outcome of a computation whose result goes into a number field.
struct Computed
{
    enum class Status {
        Ok,
        NotANumber, // an operand could not be read
        TooLarge,   // the result cannot be written in its field
    };
    Status status = Status::Ok;
    QString text; // the result, when Ok
    Fitted fit;   // how the result fitted its field: Shortened is to be told
};

// The stock's value: cost x stock (an empty text counts as zero), rounded to cents and written with at
// least two decimals (1,25 x 3 = 3,75; 0,333 x 3 = 1,00; 1,50 x -3 = -4,50), fitted into the value field.
Computed stockValue(const QString& cost, const QString& stock);

} // namespace PriceCard
