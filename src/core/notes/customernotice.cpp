/*
 * Turns what a customer card or a note says about the customer into phone numbers and an e-mail
 * address, and builds the message and the wa.me, sms: and mailto: addresses that carry it.
 * fromCard and fromNoteLines collect Contacts, and each phone is normalised with a country code
 * from countryCodeFrom. whyNoNumber and whyNoEmail explain an unusable result. The message and
 * subject templates come from the settings file's [Avvisi] section through decodeSetting, and fill
 * replaces their placeholders in one left-to-right pass.
 */
#include "core/notes/customernotice.h"

#include "core/store/inifile.h"
#include "core/store/settings.h"
#include "core/store/shorttext.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

const QString kSection = QStringLiteral("Avvisi");
const QString kFallbackCountry = QStringLiteral("39");
// fill matches this without regard to case, both to drop a paid note's lines and to put the total
// in.
const QString kUnpaidPlaceholder = QStringLiteral("{dasaldare}");

// Empty text fails this check, so an empty code or number is rejected too.
bool allDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return !text.isEmpty();
}

// The text after a leading "Tel." (or "Tel"), or nothing when the line does not start so.
std::optional<QString> afterTelLabel(const QString& line)
{
    // Leading spaces, "tel" in any case, an optional dot, spaces and an optional colon: "Tel.: 333
    // 1234567" leaves "333 1234567".
    static const QRegularExpression label(QStringLiteral("^\\s*tel\\.?\\s*:?"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = label.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return ShortText::trimmed(line.mid(match.capturedLength()));
}

void addPhone(CustomerNotice::Contacts& contacts, const QString& label, const QString& typed,
              const QString& countryCode)
{
    const QString text = ShortText::trimmed(typed);
    // A blank entry adds no phone, so whyNoNumber then reports that there is no number rather than
    // an invalid one.
    if (text.isEmpty())
        return;
    // An entry that does not normalise is still kept, with an empty number, so whyNoNumber can
    // quote what was typed.
    contacts.phones.append({label, text, CustomerNotice::normaliseNumber(text, countryCode)});
}

} // namespace

namespace CustomerNotice {

const QString kDefaultMessage = QStringLiteral(
    "Gentile {cliente},\nLe comunichiamo che i capi della nota n. {numero} del {data} sono pronti per il "
    "ritiro.\nImporto da saldare: \u20AC {dasaldare}\nLa aspettiamo in negozio.\n{lavanderia}");
const QString kDefaultSubject = QStringLiteral("Nota n. {numero}: capi pronti per il ritiro");

QString countryCodeFrom(const QString& setting)
{
    QString code = ShortText::trimmed(setting);
    // "+39" and "0039" both become "39"; "039" is left as it is and then fails the leading-zero
    // test.
    if (code.startsWith(u'+'))
        code.remove(0, 1);
    else if (code.startsWith(QLatin1String("00")))
        code.remove(0, 2);
    if (!allDigits(code) || code.size() > 3 || code.startsWith(u'0'))
        return kFallbackCountry;
    return code;
}

QString defaultCountryCode()
{
    return countryCodeFrom(IniFile::read(Settings::filePath(), kSection, QStringLiteral("Prefisso")));
}

QString normaliseNumber(const QString& typed, const QString& countryCode)
{
    // Spaces, dots, slashes, dashes and brackets.
    static const QRegularExpression separators(QStringLiteral("[\\s./\\-()]"));
    QString number = ShortText::trimmed(typed);
    number.remove(separators);
    // "333 123.4567" with code "39" becomes "+393331234567", which has 12 digits and is kept;
    // "0044 20 7946 0000" becomes "+442079460000".
    if (number.startsWith(QLatin1String("00")))
        number = u'+' + number.mid(2);
    else if (!number.startsWith(u'+'))
        number = u'+' + countryCode + number;
    const QString digits = number.mid(1);
    if (!allDigits(digits) || digits.size() < 8 || digits.size() > 15)
        return QString();
    return number;
}

QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString whatsAppUrl(const QString& number, const QString& message)
{
    // wa.me takes the digits only: "+393331234567" becomes "393331234567".
    QString digits = number;
    if (digits.startsWith(u'+'))
        digits.remove(0, 1);
    return QStringLiteral("https://wa.me/") + digits + QStringLiteral("?text=") + encoded(message);
}

QString smsUrl(const QString& number, const QString& message)
{
    return QStringLiteral("sms:") + number + QStringLiteral("?body=") + encoded(message);
}

QString emailUrl(const QString& address, const QString& subject, const QString& body)
{
    QString lines = body;
    // CR LF is first reduced to LF so that the second replacement does not make CR CR LF; every LF
    // then becomes CR LF.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\n', QStringLiteral("\r\n"));
    // The "@" is left unencoded in the address, while the subject and body are fully encoded.
    return QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(ShortText::trimmed(address), "@")) +
           QStringLiteral("?subject=") + encoded(subject) + QStringLiteral("&body=") + encoded(lines);
}

bool isEmailAddress(const QString& text)
{
    static const QRegularExpression address(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    return address.match(ShortText::trimmed(text)).hasMatch();
}

QStringList Contacts::usableNumbers() const
{
    QStringList numbers;
    for (const Phone& phone : phones) {
        // Empty numbers are skipped, and a number found on both card fields counts once, at its
        // earlier and preferred place.
        if (!phone.number.isEmpty() && !numbers.contains(phone.number))
            numbers.append(phone.number);
    }
    return numbers;
}

Contacts fromCard(const TRecCliente& card, const QString& countryCode)
{
    Contacts contacts;
    contacts.customer = card.text(TRecCliente::Cliente);
    contacts.fromCard = true;
    addPhone(contacts, QStringLiteral("Cellulare"), card.text(TRecCliente::TelCel), countryCode);
    addPhone(contacts, QStringLiteral("Telefono preferenziale"), card.text(TRecCliente::Recapito), countryCode);
    // Kept as written; hasUsableEmail decides later whether it can be used.
    contacts.email = card.text(TRecCliente::Email);
    return contacts;
}

Contacts fromNoteLines(const QStringList& customerLines, const QString& countryCode)
{
    Contacts contacts;
    contacts.customer = ShortText::trimmed(customerLines.value(0));
    static const QRegularExpression address(QStringLiteral("[^@\\s:;,]+@[^@\\s:;,]+\\.[^@\\s:;,]+"));
    for (const QString& line : customerLines) {
        // Each line that starts with Tel adds a phone, in the order of the lines.
        if (const std::optional<QString> number = afterTelLabel(line))
            addPhone(contacts, QStringLiteral("Telefono"), *number, countryCode);
        // Only the first address found is kept.
        if (const QRegularExpressionMatch found = address.match(line); found.hasMatch() && contacts.email.isEmpty())
            contacts.email = found.captured();
    }
    return contacts;
}

QString whyNoNumber(const Contacts& contacts)
{
    if (!contacts.usableNumbers().isEmpty())
        return QString();
    if (contacts.phones.isEmpty())
        return QStringLiteral("Non \u00E8 disponibile nessun numero di telefono del cliente.");
    // Only the first phone is quoted, even when several failed.
    return QStringLiteral("Il numero di telefono \"%1\" non \u00E8 un numero valido.")
        .arg(contacts.phones.first().typed);
}

QString whyNoEmail(const Contacts& contacts)
{
    if (contacts.hasUsableEmail())
        return QString();
    if (ShortText::trimmed(contacts.email).isEmpty())
        return QStringLiteral("Non \u00E8 disponibile nessun indirizzo e-mail del cliente.");
    return QStringLiteral("L'indirizzo e-mail \"%1\" non \u00E8 valido.").arg(ShortText::trimmed(contacts.email));
}

QString decodeSetting(const QString& stored)
{
    QString text;
    text.reserve(stored.size());
    // Stored "a\\n" (backslash, backslash, n) gives a backslash followed by "n", not a line break;
    // any other escape, or a trailing backslash, is copied as it stands.
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        if (c == u'\\' && i + 1 < stored.size()) {
            const QChar next = stored.at(i + 1);
            if (next == u'n' || next == u'N') {
                text += u'\n';
                ++i;
                continue;
            }
            if (next == u'\\') {
                text += u'\\';
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

QString messageTemplate()
{
    const QString stored = IniFile::read(Settings::filePath(), kSection, QStringLiteral("Messaggio"));
    // An empty value counts as missing, so the built-in template is used.
    return stored.isEmpty() ? kDefaultMessage : decodeSetting(stored);
}

QString subjectTemplate()
{
    const QString stored = IniFile::read(Settings::filePath(), kSection, QStringLiteral("Oggetto"));
    return stored.isEmpty() ? kDefaultSubject : decodeSetting(stored);
}

QString fill(const QString& textTemplate, const NoteFacts& facts)
{
    QStringList lines = textTemplate.split(u'\n');
    if (!facts.unpaid)
        lines.removeIf([](const QString& line) { return line.contains(kUnpaidPlaceholder, Qt::CaseInsensitive); });
    const QList<QPair<QString, QString>> values{
        {QStringLiteral("{cliente}"), ShortText::trimmed(facts.customer)},
        {QStringLiteral("{numero}"), ShortText::trimmed(facts.number)},
        {QStringLiteral("{data}"), ShortText::trimmed(facts.date)},
        {QStringLiteral("{totale}"), ShortText::trimmed(facts.total)},
        {kUnpaidPlaceholder, ShortText::trimmed(facts.total)},
        {QStringLiteral("{lavanderia}"), ShortText::trimmed(facts.laundry)},
    };
    QString text = lines.join(u'\n');
    // One pass over the template, so a value that happens to hold a placeholder stays as it is.
    QString filled;
    qsizetype at = 0;
    while (at < text.size()) {
        bool replaced = false;
        // Placeholders are tried only at a "{", in list order; the first case-insensitive match
        // wins, so "{CLIENTE}" is filled too.
        if (text.at(at) == u'{') {
            for (const auto& [placeholder, value] : values) {
                if (QStringView(text).mid(at).startsWith(placeholder, Qt::CaseInsensitive)) {
                    filled += value;
                    at += placeholder.size();
                    replaced = true;
                    break;
                }
            }
        }
        // An unknown placeholder such as "{sconto}" is copied one character at a time and stays as
        // written.
        if (!replaced)
            filled += text.at(at++);
    }
    return filled;
}

} // namespace CustomerNotice
