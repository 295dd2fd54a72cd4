/*
 * Tests CustomerNotice. It normalises typed phone numbers to "+" plus a country code, reads that
 * code from the settings file, and builds WhatsApp, SMS and mailto addresses with percent-encoded
 * text. It also gathers contacts from a customer card or from a note's lines, giving a reason when
 * no number or e-mail can be used, and fills message templates from a note's facts. Tests that
 * touch settings point ProgramFolder at a fresh TestFolder, so IniFile writes and
 * Settings::filePath stay inside it.
 */
#include "core/notes/customernotice.h"
#include "core/store/inifile.h"
#include "core/store/programfolder.h"
#include "core/store/settings.h"
#include "support/testfolder.h"

#include <QTest>
#include <QUrl>

using namespace CustomerNotice;

namespace {

// Holds accents, a euro sign, a colon, a comma, a newline and an ampersand, all of which must be
// percent-encoded in a query.
const QString kAccents = QStringLiteral("Caff\u00E8 e cos\u00EC: \u20AC 12,50\nA & B");
// The expected UTF-8 percent-encoding of kAccents, in which spaces become %20 rather than "+".
const QString kAccentsEncoded = QStringLiteral("Caff%C3%A8%20e%20cos%C3%AC%3A%20%E2%82%AC%2012%2C50%0AA%20%26%20B");

// unpaid decides whether the filled message carries the amount-due line.
NoteFacts sampleFacts(bool unpaid)
{
    return {QStringLiteral("Mario Rossi"),
            QStringLiteral("12"),
            QStringLiteral("09/03/2016"),
            QStringLiteral("12,50"),
            unpaid,
            QStringLiteral("Lavanderia Stella")};
}

} // namespace

class TestCustomerNotice : public QObject
{
    Q_OBJECT

private slots:
    void numbersAreNormalised_data();
    void numbersAreNormalised();
    void countryCodeSetting_data();
    void countryCodeSetting();
    void addresses_data();
    void addresses();
    void addressesSurviveTheUrlParser();
    void contactsFromTheCard();
    void contactsFromTheNoteLines_data();
    void contactsFromTheNoteLines();
    void messageFromTemplate_data();
    void messageFromTemplate();
    void templateFromTheSettingsFile();
};

void TestCustomerNotice::numbersAreNormalised_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("number");
    QTest::newRow("spaces") << "333 123 4567"
                            << "+393331234567";
    QTest::newRow("dots") << "333.123.4567"
                          << "+393331234567";
    QTest::newRow("dashes and slashes") << "333-123/4567"
                                        << "+393331234567";
    // Brackets are dropped and the area code's leading 0 is kept after the country code.
    QTest::newRow("brackets") << "(06) 1234 5678"
                              << "+390612345678";
    // A leading "00" is taken as an international prefix, so the default code is not added a
    // second time.
    QTest::newRow("0039") << "0039 333 1234567"
                          << "+393331234567";
    QTest::newRow("+39") << "+39 333 1234567"
                         << "+393331234567";
    // A number that already has a country prefix keeps that country rather than getting "39".
    QTest::newRow("another country") << "0044 20 7946 0958"
                                     << "+442079460958";
    QTest::newRow("landline keeps its 0") << "06 1234567"
                                          << "+39061234567";
    QTest::newRow("blanks around") << "  3331234567 \t"
                                   << "+393331234567";
    // Each rejected input below gives an empty string instead of a partial number.
    QTest::newRow("letters") << "333 12A 4567"
                             << "";
    QTest::newRow("too short") << "12345"
                               << "";
    QTest::newRow("too long") << "+39 333 1234567 1234567"
                              << "";
    QTest::newRow("a plus inside") << "333+1234567"
                                   << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestCustomerNotice::numbersAreNormalised()
{
    QFETCH(QString, typed);
    QFETCH(QString, number);
    // The country code is passed as bare digits; normaliseNumber adds the "+".
    QCOMPARE(normaliseNumber(typed, QStringLiteral("39")), number);
}

void TestCustomerNotice::countryCodeSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("code");
    // Any setting that is not a short code falls back to "39": missing, letters, or four digits as
    // in "3939"; a leading "+" or "00" is stripped.
    QTest::newRow("missing") << ""
                             << "39";
    QTest::newRow("digits") << "41"
                            << "41";
    QTest::newRow("with +") << "+44"
                            << "44";
    QTest::newRow("with 00") << "0033"
                             << "33";
    QTest::newRow("not a code") << "Italia"
                                << "39";
    QTest::newRow("too long") << "3939"
                              << "39";
}

void TestCustomerNotice::countryCodeSetting()
{
    QFETCH(QString, setting);
    QFETCH(QString, code);
    QCOMPARE(countryCodeFrom(setting), code);
    // Each data row gets its own folder, so a setting written by one row cannot leak into the
    // next; an empty setting writes nothing and tests the missing key.
    TestFolder folder;
    ProgramFolder::setForTesting(folder.path());
    if (!setting.isEmpty())
        QVERIFY(IniFile::write(Settings::filePath(), QStringLiteral("Avvisi"), QStringLiteral("Prefisso"), setting));
    QCOMPARE(defaultCountryCode(), code);
    // The code read from settings feeds normaliseNumber, so "333 1234567" becomes "+" + code + the
    // digits.
    QCOMPARE(normaliseNumber(QStringLiteral("333 1234567"), defaultCountryCode()), u'+' + code + "3331234567");
}

void TestCustomerNotice::addresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("expected");
    // The WhatsApp address drops the "+" from the number, while the SMS address below keeps it.
    QTest::newRow("WhatsApp") << whatsAppUrl("+393331234567", kAccents)
                              << "https://wa.me/393331234567?text=" + kAccentsEncoded;
    QTest::newRow("SMS") << smsUrl("+393331234567", kAccents) << "sms:+393331234567?body=" + kAccentsEncoded;
    // The address is trimmed and its "+" encoded as %2B; LF and CR LF in the body both become one
    // %0D%0A.
    QTest::newRow("e-mail, line breaks as CR LF")
        << emailUrl(" anna.bianchi+negozio@example.it ", "Nota n. 12: pronta", "Riga 1\nRiga 2\r\nRiga 3")
        << "mailto:anna.bianchi%2Bnegozio@example.it?subject=Nota%20n.%2012%3A%20pronta"
           "&body=Riga%201%0D%0ARiga%202%0D%0ARiga%203";
    // Each query-reserved character, including "%" and "+", is encoded, so none of them can split
    // or end the body.
    QTest::newRow("reserved characters of a query")
        << smsUrl("+393331234567", "a=b?c#d/e%f+g") << "sms:+393331234567?body=a%3Db%3Fc%23d%2Fe%25f%2Bg";
}

void TestCustomerNotice::addresses()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QCOMPARE(url, expected);
}

// What the desktop receives is the address read back by a URL parser: the message comes back whole.
void TestCustomerNotice::addressesSurviveTheUrlParser()
{
    // StrictMode must accept the address, and FullyEncoded must give back the identical string, so
    // the parser changes nothing.
    const QUrl whatsApp(whatsAppUrl("+393331234567", kAccents), QUrl::StrictMode);
    QVERIFY(whatsApp.isValid());
    QCOMPARE(whatsApp.host(), QStringLiteral("wa.me"));
    QCOMPARE(whatsApp.toString(QUrl::FullyEncoded), whatsAppUrl("+393331234567", kAccents));
    const QString query = whatsApp.query(QUrl::FullyEncoded);
    // mid(5) skips "text=" (5 characters); decoding the rest must give kAccents back exactly,
    // newline included.
    QCOMPARE(QUrl::fromPercentEncoding(query.mid(5).toLatin1()), kAccents);
}

void TestCustomerNotice::contactsFromTheCard()
{
    // The mobile and delivery fields hold one number written two ways, so phones lists both
    // entries but usableNumbers keeps one normalised number.
    TRecCliente card;
    card.setText(TRecCliente::Cliente, QStringLiteral("Anna Bianchi"));
    card.setText(TRecCliente::TelCel, QStringLiteral("347 765 4321"));
    card.setText(TRecCliente::Recapito, QStringLiteral("0039 347 7654321")); // the same number again
    card.setText(TRecCliente::Email, QStringLiteral("anna@example.it"));
    Contacts contacts = fromCard(card, QStringLiteral("39"));
    QVERIFY(contacts.fromCard);
    QCOMPARE(contacts.customer, QStringLiteral("Anna Bianchi"));
    QCOMPARE(contacts.phones.size(), 2);
    QCOMPARE(contacts.phones.at(0).label, QStringLiteral("Cellulare"));
    QCOMPARE(contacts.usableNumbers(), QStringList{"+393477654321"});
    QVERIFY(whyNoNumber(contacts).isEmpty());
    QVERIFY(whyNoEmail(contacts).isEmpty());

    // With an empty mobile, text that is not a number and an e-mail without a domain, each reason
    // quotes the text it refused.
    card.setText(TRecCliente::TelCel, QString());
    card.setText(TRecCliente::Recapito, QStringLiteral("chiedere al marito"));
    card.setText(TRecCliente::Email, QStringLiteral("anna@"));
    contacts = fromCard(card, QStringLiteral("39"));
    QVERIFY(contacts.usableNumbers().isEmpty());
    QCOMPARE(whyNoNumber(contacts),
             QStringLiteral("Il numero di telefono \"chiedere al marito\" non \u00E8 un numero valido."));
    QCOMPARE(whyNoEmail(contacts), QStringLiteral("L'indirizzo e-mail \"anna@\" non \u00E8 valido."));
}

void TestCustomerNotice::contactsFromTheNoteLines_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("whyNoNumber");
    // The first line is the customer; a line starting with "Tel." supplies the number, and the
    // other lines do not.
    QTest::newRow("imported lines") << QStringList{"Mario Rossi", "Via Roma 1", "00100 Roma RM", "Tel. 333 1234567",
                                                   "Codice fiscale: X"}
                                    << QStringList{"+393331234567"} << ""
                                    << "";
    // An e-mail address is found inside the telephone line, but the number is refused because the
    // text after the label is not a number alone.
    QTest::newRow("typed by hand") << QStringList{"Mario Rossi", "tel: 333-1234567 mario@example.it"} << QStringList{}
                                   << "mario@example.it"
                                   << "Il numero di telefono \"333-1234567 mario@example.it\" non \u00E8 un numero "
                                      "valido.";
    // A "Tel." line with nothing after it gives the same reason as having no telephone line at
    // all.
    QTest::newRow("empty telephone") << QStringList{"Mario Rossi", "", "", "Tel.", ""} << QStringList{} << ""
                                     << "Non \u00E8 disponibile nessun numero di telefono del cliente.";
    QTest::newRow("no telephone line") << QStringList{"Mario Rossi", "Via Roma 1"} << QStringList{} << ""
                                       << "Non \u00E8 disponibile nessun numero di telefono del cliente.";
}

void TestCustomerNotice::contactsFromTheNoteLines()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, numbers);
    QFETCH(QString, email);
    QFETCH(QString, whyNoNumber);
    const Contacts contacts = fromNoteLines(lines, QStringLiteral("39"));
    // Contacts taken from note lines are marked as not coming from a card.
    QVERIFY(!contacts.fromCard);
    QCOMPARE(contacts.customer, QStringLiteral("Mario Rossi"));
    QCOMPARE(contacts.usableNumbers(), numbers);
    QCOMPARE(contacts.email, email);
    QCOMPARE(CustomerNotice::whyNoNumber(contacts), whyNoNumber);
}

void TestCustomerNotice::messageFromTemplate_data()
{
    QTest::addColumn<QString>("textTemplate");
    QTest::addColumn<bool>("unpaid");
    QTest::addColumn<QString>("message");
    // In the built-in template the amount-due line appears only when the note is unpaid.
    QTest::newRow("built-in, unpaid")
        << kDefaultMessage << true
        << QStringLiteral("Gentile Mario Rossi,\nLe comunichiamo che i capi della nota n. 12 del 09/03/2016 sono "
                          "pronti per il ritiro.\nImporto da saldare: \u20AC 12,50\nLa aspettiamo in negozio.\n"
                          "Lavanderia Stella");
    QTest::newRow("built-in, paid: the amount due line goes")
        << kDefaultMessage << false
        << QStringLiteral("Gentile Mario Rossi,\nLe comunichiamo che i capi della nota n. 12 del 09/03/2016 sono "
                          "pronti per il ritiro.\nLa aspettiamo in negozio.\nLavanderia Stella");
    // Placeholders match in any case, and {dasaldare} gives the total when the note is unpaid.
    QTest::newRow("every placeholder, any case") << "{CLIENTE}|{numero}|{Data}|{totale}|{dasaldare}|{lavanderia}"
                                                 << true << "Mario Rossi|12|09/03/2016|12,50|12,50|Lavanderia Stella";
    // An unknown placeholder and a lone "{" are copied unchanged.
    QTest::newRow("unknown placeholder stays") << "{cliente} {sconto} {" << false << "Mario Rossi {sconto} {";
}

void TestCustomerNotice::messageFromTemplate()
{
    QFETCH(QString, textTemplate);
    QFETCH(bool, unpaid);
    QFETCH(QString, message);
    QCOMPARE(fill(textTemplate, sampleFacts(unpaid)), message);
}

void TestCustomerNotice::templateFromTheSettingsFile()
{
    TestFolder folder;
    ProgramFolder::setForTesting(folder.path());
    // Before any settings file exists, both templates are the built-in ones.
    QCOMPARE(messageTemplate(), kDefaultMessage);
    QCOMPARE(subjectTemplate(), kDefaultSubject);
    folder.write(QStringLiteral("Lavanderia.ini"),
                 "[Dati Lavanderia]\r\nRigo 1=Lavanderia Stella\r\n[Avvisi]\r\n"
                 "Messaggio=Ciao {cliente},\\nla nota {numero} \xE8 pronta. C:\\\\Percorso\\\\nome\r\n"
                 "Oggetto=Nota {numero}\r\n");
    // In the file, "\n" becomes a newline and "\\" becomes one backslash, so "\\nome" gives a
    // backslash followed by "nome" rather than a line break.
    QCOMPARE(messageTemplate(), QStringLiteral("Ciao {cliente},\nla nota {numero} \u00E8 pronta. C:\\Percorso\\nome"));
    QCOMPARE(fill(subjectTemplate(), sampleFacts(true)), QStringLiteral("Nota 12"));
    // A customer whose name holds a placeholder does not get it filled in.
    NoteFacts odd = sampleFacts(true);
    odd.customer = QStringLiteral("{numero}");
    // fill substitutes in one pass: the customer's "{numero}" is copied as text and never replaced
    // by the number.
    QCOMPARE(fill(QStringLiteral("{cliente}/{numero}"), odd), QStringLiteral("{numero}/12"));
}

// Nothing here draws text, so no GUI application is created.
QTEST_GUILESS_MAIN(TestCustomerNotice)
#include "test_customer_notice.moc"
