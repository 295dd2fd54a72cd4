#pragma once

#include "core/store/records.h"

#include <QList>
#include <QString>
#include <QStringList>

// Telling a customer that a note is ready: where to reach them, the message, and the addresses that
// hand the message to WhatsApp, to the text messages or to the e-mail program.
namespace CustomerNotice {

// ---- Telephone numbers -----------------------------------------------------------------------------

// The country code given to numbers typed without one: [Avvisi] Prefisso of the settings file, "39"
// when missing or not a code of one to three digits (a leading "+" or "00" is allowed).
QString defaultCountryCode();
QString countryCodeFrom(const QString& setting);

// A number as the international form "+<digits>": spaces, dots, dashes, slashes and brackets are
// dropped, a leading "00" becomes "+", a number without "+" gets `countryCode`. Empty when what is left
// is not a number of 8 to 15 digits, country code included.
QString normaliseNumber(const QString& typed, const QString& countryCode);

// ---- Addresses -------------------------------------------------------------------------------------

// The text percent-encoded as UTF-8; only letters, digits and "-._~" stay as they are.
QString encoded(const QString& text);

// https://wa.me/<digits>?text=<message>, for a normalised number.
QString whatsAppUrl(const QString& number, const QString& message);
// sms:<+number>?body=<message>, for a normalised number.
QString smsUrl(const QString& number, const QString& message);
// mailto:<address>?subject=<subject>&body=<body>; the body's line breaks become CR LF.
QString emailUrl(const QString& address, const QString& subject, const QString& body);

bool isEmailAddress(const QString& text);

// ---- Contacts --------------------------------------------------------------------------------------

struct Phone
{
    QString label;  // "Cellulare", "Telefono preferenziale", "Telefono"
    QString typed;  // as written on the card or the note
    QString number; // normalised; empty when it cannot be used
};

struct Contacts
{
    QString customer;
    bool fromCard = false; // from the customer card the note is linked to, else from the note's lines
    QList<Phone> phones;   // in order of preference
    QString email;         // as written; may not be a usable address

    // The numbers that can be used, in order of preference, without repeats.
    QStringList usableNumbers() const;
    bool hasUsableEmail() const { return isEmailAddress(email); }
};

// The card's mobile number, preferred number and e-mail address.
Contacts fromCard(const TRecCliente& card, const QString& countryCode);
// The note's customer lines: the name on the first, the number on the line that starts with "Tel.", an
// e-mail address on any line that holds one.
Contacts fromNoteLines(const QStringList& customerLines, const QString& countryCode);

// Why the number buttons or the e-mail button cannot be used (empty when they can).
QString whyNoNumber(const Contacts& contacts);
QString whyNoEmail(const Contacts& contacts);

// ---- The message -----------------------------------------------------------------------------------

// What the message may name.
struct NoteFacts
{
    QString customer;    // {cliente}: the note's first customer line
    QString number;      // {numero}
    QString date;        // {data}: the issue date
    QString total;       // {totale}
    bool unpaid = false; // {dasaldare} is the total when unpaid; its lines are left out when paid
    QString laundry;     // {lavanderia}: the note's first laundry line
};

// The template of the settings file's [Avvisi] Messaggio (and Oggetto, for the e-mail subject), with
// "\n" standing for a line break and "\\" for a backslash; the built-in ones when missing.
QString messageTemplate();
QString subjectTemplate();
extern const QString kDefaultMessage;
extern const QString kDefaultSubject;

// The settings file's value decoded: "\n" a line break, "\\" a backslash.
QString decodeSetting(const QString& stored);

// The template with its placeholders replaced. A line holding {dasaldare} is left out when the note is
// paid; a placeholder the program does not know stays as written.
QString fill(const QString& textTemplate, const NoteFacts& facts);

} // namespace CustomerNotice
