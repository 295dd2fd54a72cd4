#pragma once

#include <QChar>
#include <QString>

#include <optional>

// The identifier checks of the customer registry: fiscal code, VAT number, credit card number, IBAN.
// Each check has its arithmetic and the verdict its screen shows for the text of its input field.
namespace Checks {

// What a check screen tells the user after "Controlla", and whether it closes afterwards.
struct Verdict
{
    enum class Kind { Information, Warning };
    Kind kind;
    QString text;
    bool closesScreen;
};

// Fiscal code (codice fiscale). The check character of the first 15 characters, or none when one of
// them is outside the characters "0".."Z" (digits, : ; < = > ? @ and capital letters).
std::optional<QChar> FiscalCodeCheckCharacter(QStringView first15);
bool IsValidFiscalCode(const QString& code);
Verdict CheckFiscalCode(const QString& fieldText);

// Companies put their VAT number in the fiscal code field: a non-empty text of digits only is checked
// as a VAT number.
bool HoldsVatNumber(const QString& fiscalCodeField);

// VAT number (partita IVA): 11 digits, the last the check digit of the first ten.
int vatCheckDigit(QStringView first10);
bool IsValidVatNumber(const QString& number);
// The issuing office of a three-digit code (digits 8 to 10 of the number); empty when it has none.
QString vatOfficeName(QStringView code);
Verdict CheckVatNumber(const QString& fieldText);

// Credit card number. The Luhn test over the digits among the first 20 characters: the first digit
// minus 2 when the last one is the check digit of the others, 0 otherwise (3 gives 1 ... 6 gives 4).
int CardKind(const QString& text);
Verdict CheckCardNumber(const QString& fieldText);

// IBAN (ISO 13616, MOD 97-10). The remainder modulo 97 of the rearranged, letter-expanded text, worked
// out in pieces of at most nine digits; 0 when the text holds a character that is neither a letter, a
// digit nor a space.
int IbanRemainder(const QString& text);
Verdict CheckIban(const QString& fieldText);

} // namespace Checks
