#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

// Amounts and quantities live as decimal texts with a comma, without currency sign or thousands
// separator. These functions convert, round and format them; none depends on the process locale.
namespace Numbers {

// Reads a decimal text: optional blanks, an optional sign, digits, optionally a comma and digits, an
// optional exponent ("E" or "e" and an optionally signed integer), optional blanks. At least one digit
// or the comma must be present (",5" is 0.5, "5," is 5, "," is 0). Anything else, or a value beyond
// the range of a double, gives no value.
std::optional<double> ParseAmount(const QString& text);

// ParseAmount of a stored field's Windows-1252 bytes, without decoding them first.
std::optional<double> parseAmountBytes(std::string_view bytes);

// A stored amount in its plain form, read from its trimmed Windows-1252 bytes: an optional minus, digits and
// at most one comma (",5" is 0.5, "5," is 5), with at most `maxWholeDigits` digits before the comma once
// leading zeros are left out. No value for anything else: an exponent ("1e308"), blanks inside, "inf", a
// bare comma, or a whole part too long for its field.
std::optional<double> parsePlainAmount(std::string_view bytes, int maxWholeDigits);

// Rounds to `places` decimals, halves up: floor(v * 10^places + 0.5) / 10^places, with the product and
// the sum in 80-bit extended precision. Since a double holds most decimal fractions only approximately,
// a third decimal 5 is not always rounded up: 0.125 gives 0.13 but 1.005 gives 1.00.
double roundToPlaces(double value, int places);

// Rounding of an amount to cents (roundToPlaces with 2 places).
double ToTwoPlaces(double value);

// The shortest decimal text of the value with at most 15 significant digits, comma separator, no
// trailing zeros and no comma for whole values (12, 12,5, 0,3, 0,0125, -3). Values of 10^15 and
// above or below 0,00001 are written with an exponent ("1E15", "2,5E-6"), which ParseAmount reads back.
QString AmountText(double value);

// Pads an amount text to at least two decimals ("12" -> "12,00", "," -> "0,00", ",5" -> "0,50",
// "12," -> "12,00", "12,5" -> "12,50").
QString PadDecimals(const QString& text);

// Appends ",00" to a text without comma, or "0" after a comma and a single digit.
QString AtLeastTwoDecimals(const QString& text);

// A note's amount field when it is left: empty stays empty; otherwise the text becomes
// PadDecimals(AmountText(ToTwoPlaces(ParseAmount(text)))), or "0,00" when it is not a number.
QString NormaliseNoteAmount(const QString& text);

// The sum of amount texts in extended precision; an empty (blank) text counts 0. No value when any
// text is not a number.
std::optional<double> sumOfAmounts(const QStringList& amounts);

// The total of a note's amount fields as shown under them: the sum written with AmountText, read
// back, rounded to cents and padded to two decimals; "0,00" when any amount is not a number.
QString NoteTotalText(const QStringList& amounts);

// A price-list amount field when it is left: "0,00" for an empty or unreadable text; otherwise the
// value rounded to `places` decimals, formatted, with at least two decimals (1,23456 -> 1,2346 for
// four places, 1,23 for two).
QString NormalisePriceAmount(const QString& text, int places);

// A price-list whole-number field when it is left: "0" for an empty or unreadable text; otherwise the
// value rounded to a whole number and formatted ("007" -> "7").
QString NormaliseWholeNumber(const QString& text);

} // namespace Numbers
