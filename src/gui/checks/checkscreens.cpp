/*
 * Gives CheckDialog one Setup for each of the four check screens. Each Setup holds the screen and
 * field names, caption, prompt, maximum length, typing rule, picture resource and the Checks
 * function that judges the input. Each class gets its modal open(parent, text) from CheckScreen.
 * The fiscal code field of the customer card goes through openForFiscalCodeField, which picks the
 * fiscal code screen or the VAT number screen from the trimmed text.
 */
#include "gui/checks/checkscreens.h"

#include "core/store/shorttext.h"

// Normalised typing trims and upper-cases the text at every keystroke; the field takes at most 16
// characters.
TfrmCodFisc::TfrmCodFisc(QWidget* parent)
    : CheckScreen(parent, {QStringLiteral("TfrmCodFisc"), QStringLiteral(" Controllo codice fiscale"),
                           QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                           QStringLiteral("txtCodFisc"), 16, Typing::Normalised, QStringLiteral(":/checks/codfisc.svg"),
                           &Checks::CheckFiscalCode})
{
}

void TfrmCodFisc::openForFiscalCodeField(QWidget* parent, const QString& text)
{
    // Trimmed before the test, so surrounding spaces cannot change which screen the text is sent
    // to. Both screens receive the same trimmed text.
    const QString code = ShortText::trimmed(text);
    if (Checks::HoldsVatNumber(code))
        TfrmPartitaIva::open(parent, code);
    else
        open(parent, code);
}

TfrmPartitaIva::TfrmPartitaIva(QWidget* parent)
    : CheckScreen(parent, {QStringLiteral("TfrmPartitaIva"), QStringLiteral(" Controllo partita IVA"),
                           QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                           QStringLiteral("txtPartitaIva"), 11, Typing::Digits,
                           QStringLiteral(":/checks/partitaiva.svg"), &Checks::CheckVatNumber})
{
}

// NormalisedDigits discards keys other than digits and also trims and upper-cases after each
// keystroke.
TfrmCarta::TfrmCarta(QWidget* parent)
    : CheckScreen(parent,
                  {QStringLiteral("TfrmCarta"), QStringLiteral(" Controllo carta di credito"),
                   QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
                   QStringLiteral("txtNumero"), 30, Typing::NormalisedDigits, QStringLiteral(":/checks/carta.svg"),
                   &Checks::CheckCardNumber})
{
}

TfrmIban::TfrmIban(QWidget* parent)
    : CheckScreen(parent,
                  {QStringLiteral("TfrmIban"), QStringLiteral(" Controllo IBAN"),
                   QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."), QStringLiteral("txtIban"),
                   27, Typing::Normalised, QStringLiteral(":/checks/iban.svg"), &Checks::CheckIban})
{
}
