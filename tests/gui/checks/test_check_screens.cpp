/*
 * Drives the four check dialogs (fiscal code, VAT number, credit card and IBAN) through
 * table-driven Qt tests. The tests cover layout and tab order, how typed keys are filtered, the
 * verdict Controlla gives and whether the dialog then closes, Chiudi, and the static openers the
 * customer card uses. makeScreen and fieldName map one screen name to its class and its input
 * field, so a single data row can drive any of the four dialogs. Tests that open a dialog modally
 * go through Dialogs::setExecHandler, so the test can inspect the dialog, click it and decide what
 * the opener gets back.
 */
#include "gui/checks/checkscreens.h"
#include "gui/platform/dialogs.h"
#include "gui/platform/messages.h"
#include "support/guitestbase.h"
#include "support/testseams.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>

using Kind = Messages::Kind;
// Registers Messages::Kind with the meta-type system, so controlla_data can declare a column of
// that type and QFETCH can read it back.
Q_DECLARE_METATYPE(Messages::Kind)

namespace {

// Any name other than the first three yields a TfrmIban, so a misspelt screen name in a data row
// would quietly test the IBAN dialog instead of failing.
std::unique_ptr<CheckDialog> makeScreen(const QString& name)
{
    if (name == "TfrmCodFisc")
        return std::make_unique<TfrmCodFisc>();
    if (name == "TfrmPartitaIva")
        return std::make_unique<TfrmPartitaIva>();
    if (name == "TfrmCarta")
        return std::make_unique<TfrmCarta>();
    return std::make_unique<TfrmIban>();
}

// Must stay in step with makeScreen: same names, same IBAN fallback. It returns the object name of
// the one line edit each dialog checks.
QString fieldName(const QString& screen)
{
    if (screen == "TfrmCodFisc")
        return "txtCodFisc";
    if (screen == "TfrmPartitaIva")
        return "txtPartitaIva";
    if (screen == "TfrmCarta")
        return "txtNumero";
    return "txtIban";
}

// Finds the field through the dialog's own objectName, which layout() checks equals the class
// name. It returns null for any widget that is not one of the four dialogs.
QLineEdit* field(QWidget* screen)
{
    return screen->findChild<QLineEdit*>(fieldName(screen->objectName()));
}

// Key clicks and QApplication::focusWidget checks only work once the dialog is the active window,
// so every test that types or checks focus calls this first.
void showAndActivate(QWidget* screen)
{
    screen->show();
    QApplication::setActiveWindow(screen);
    QVERIFY(QTest::qWaitForWindowActive(screen));
}

// Shared because the same length warning is expected in the "VAT short" row and when thirteen
// digits are handed over from the fiscal code field.
const QString kVatLength = "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.";

} // namespace

// Each dialog is built fresh per test; messages raised by the dialogs are read from
// m_messages->shown instead of appearing on screen.
class TestCheckScreens : public GuiTestBase
{
    Q_OBJECT

    std::optional<TestSeams> m_messages;

protected:
    // The optional lets the seams be rebuilt around every test: emplaced in initTest, destroyed in
    // cleanupTest, so shown only holds what the running test raised.
    void initTest() override { m_messages.emplace(); }
    void cleanupTest() override { m_messages.reset(); }

private slots:
    // Every caption starts with a space. maxLength is the field's input limit: 16 for the fiscal
    // code, 11 for the VAT number, 30 for a card and 27 for an IBAN.
    void layout_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("maxLength");
        QTest::newRow("fiscal code") << "TfrmCodFisc"
                                     << " Controllo codice fiscale"
                                     << "Immettere il codice fiscale e premere il pulsante di controllo." << 16;
        QTest::newRow("VAT number") << "TfrmPartitaIva"
                                    << " Controllo partita IVA"
                                    << "Immettere il numero di partita IVA e premere il pulsante di controllo." << 11;
        QTest::newRow("card") << "TfrmCarta"
                              << " Controllo carta di credito"
                              << "Immettere il numero di carta di credito e premere il pulsante di controllo." << 30;
        QTest::newRow("IBAN") << "TfrmIban"
                              << " Controllo IBAN"
                              << "Immettere l'IBAN e premere il pulsante di controllo." << 27;
    }

    // Checks the widget names and texts and the field limit, then the keyboard path: focus starts
    // on the field, and Tab goes from the field to Controlla to Chiudi.
    void layout()
    {
        QFETCH(QString, screen);
        QFETCH(QString, caption);
        QFETCH(QString, prompt);
        QFETCH(int, maxLength);
        auto dialog = makeScreen(screen);
        QCOMPARE(dialog->objectName(), screen);
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->findChild<QLabel*>("lblTitolo")->text(), prompt);
        QVERIFY(dialog->findChild<QLabel*>("imgLogo"));
        // The limit is read from the line edit itself, so it holds for pasted text as well as
        // typed text.
        QCOMPARE(field(dialog.get())->maxLength(), maxLength);
        auto* btnControlla = dialog->findChild<QPushButton*>("btnControlla");
        auto* btnChiudi = dialog->findChild<QPushButton*>("btnChiudi");
        QCOMPARE(btnControlla->text(), QString("Controlla"));
        QCOMPARE(btnChiudi->text(), QString("Chiudi"));

        // The focus checks below need the dialog shown and active; building it is not enough.
        showAndActivate(dialog.get());
        QCOMPARE(QApplication::focusWidget(), field(dialog.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), btnControlla);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), btnChiudi);
    }

    // Each row gives what the field keeps after the keys are typed. The fiscal code is
    // upper-cased, loses its spaces and stops at 16. VAT and card fields drop every non-digit. The
    // IBAN field upper-cases but keeps every other key. Example: "00a90-5 81.1006" loses a, -,
    // space and ., leaving the 11 digits "00905811006".
    void typing_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fiscal code upper-cased and trimmed") << "TfrmCodFisc"
                                                             << " rssmra85t10a562s "
                                                             << "RSSMRA85T10A562S";
        QTest::newRow("fiscal code cut at 16") << "TfrmCodFisc"
                                               << "RSSMRA85T10A562SXY"
                                               << "RSSMRA85T10A562S";
        QTest::newRow("VAT digits only") << "TfrmPartitaIva"
                                         << "00a90-5 81.1006"
                                         << "00905811006";
        QTest::newRow("card digits only") << "TfrmCarta"
                                          << "4111-1111 1111x1111"
                                          << "4111111111111111";
        QTest::newRow("IBAN upper-cased, every key") << "TfrmIban"
                                                     << "it60x0542811101000000-2345"
                                                     << "IT60X0542811101000000-2345";
    }

    // keyClicks rather than setText, so the field's own key handling is exercised. Filtering must
    // never raise a message.
    void typing()
    {
        QFETCH(QString, screen);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        auto dialog = makeScreen(screen);
        showAndActivate(dialog.get());
        QTest::keyClicks(field(dialog.get()), typed);
        QCOMPARE(field(dialog.get())->text(), shown);
        QVERIFY(m_messages->shown.isEmpty());
    }

    // Return in the field only moves focus to Controlla: nothing is checked and the dialog stays
    // open. A second Return, on Controlla, runs the check, shows one verdict and closes the
    // dialog.
    void enterMovesToControllaThenChecks()
    {
        TfrmIban dialog;
        showAndActivate(&dialog);
        QTest::keyClicks(dialog.findChild<QLineEdit*>("txtIban"), "it60x0542811101000000123456");
        QTest::keyClick(dialog.findChild<QLineEdit*>("txtIban"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.findChild<QPushButton*>("btnControlla"));
        QVERIFY(m_messages->shown.isEmpty());
        QVERIFY(dialog.isVisible());
        QTest::keyClick(dialog.findChild<QPushButton*>("btnControlla"), Qt::Key_Return);
        QCOMPARE(m_messages->shown.size(), 1);
        QCOMPARE(m_messages->shown[0].text, QString("L'IBAN digitato è VALIDO."));
        QVERIFY(!dialog.isVisible());
    }

    // closes is true whenever a verdict, valid or wrong, is given. A length or empty-input warning
    // leaves the dialog open, and controlla then expects focus back in the field. The hyphen row
    // has 16 characters, so it gets the ERRATO verdict rather than the length warning.
    void controlla_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("input");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("closes");
        QTest::newRow("fiscal code valid")
            << "TfrmCodFisc"
            << "RSSMRA85T10A562S" << Kind::Information << "Il codice fiscale digitato è VALIDO." << true;
        QTest::newRow("fiscal code wrong")
            << "TfrmCodFisc"
            << "RSSMRA85T10A562T" << Kind::Warning << "Attenzione: il codice fiscale digitato è ERRATO." << true;
        QTest::newRow("fiscal code with a hyphen")
            << "TfrmCodFisc"
            << "RSSMRA85-10A562S" << Kind::Warning << "Attenzione: il codice fiscale digitato è ERRATO." << true;
        QTest::newRow("fiscal code short")
            << "TfrmCodFisc"
            << "RSSMRA85T10A562" << Kind::Warning
            << "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici." << false;
        QTest::newRow("fiscal code empty")
            << "TfrmCodFisc"
            << "" << Kind::Warning << "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."
            << false;
        // Multi-line messages use "\r\n\r\n" between paragraphs and are compared exactly, line
        // breaks included.
        QTest::newRow("VAT valid") << "TfrmPartitaIva"
                                   << "12345670637" << Kind::Information
                                   << "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato "
                                      "dall'Ufficio IVA del Comune di Napoli 1."
                                   << true;
        QTest::newRow("VAT with a letter") << "TfrmPartitaIva"
                                           << "0090581100A" << Kind::Warning
                                           << "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                              "Non è quindi possibile fornire informazioni relative all'Ufficio "
                                              "IVA che lo ha rilasciato."
                                           << true;
        QTest::newRow("VAT short") << "TfrmPartitaIva"
                                   << "0090581100" << Kind::Warning << kVatLength << false;
        QTest::newRow("card valid") << "TfrmCarta"
                                    << "378282246310005" << Kind::Information
                                    << "Il numero di carta di credito 378282246310005 risulta valido.\r\n\r\nLa "
                                       "carta di credito è del tipo American Express."
                                    << true;
        QTest::newRow("card wrong") << "TfrmCarta"
                                    << "378282246310006" << Kind::Warning
                                    << "Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è quindi "
                                       "possibile fornire informazioni relative al tipo di carta di credito."
                                    << true;
        // A number that passes the check but whose circuit is not recognised is still an
        // Information message, worded as only formally valid, and the dialog still closes.
        QTest::newRow("card circuit unknown")
            << "TfrmCarta"
            << "3900000000000005" << Kind::Information
            << "Il numero di carta di credito 3900000000000005 risulta formalmente valido.\r\n\r\nNon è però "
               "possibile riconoscere il circuito a cui appartiene la carta di credito."
            << true;
        // An empty card field gets its own prompt rather than a length warning, and keeps the
        // dialog open.
        QTest::newRow("card empty")
            << "TfrmCarta"
            << "" << Kind::Warning
            << "Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."
            << false;
        QTest::newRow("IBAN valid") << "TfrmIban"
                                    << "IT60X0542811101000000123456" << Kind::Information << "L'IBAN digitato è VALIDO."
                                    << true;
        QTest::newRow("IBAN wrong") << "TfrmIban"
                                    << "IT60X0542811101000000123457" << Kind::Warning
                                    << "Attenzione: l'IBAN digitato è ERRATO!" << true;
        QTest::newRow("IBAN short") << "TfrmIban"
                                    << "IT60X054281110100000012345" << Kind::Warning
                                    << "Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici." << false;
    }

    // setText bypasses the key filtering, so inputs typing could never produce, such as a letter
    // inside a VAT number, reach the check unchanged. Each click must raise exactly one message of
    // the expected kind.
    void controlla()
    {
        QFETCH(QString, screen);
        QFETCH(QString, input);
        QFETCH(Kind, kind);
        QFETCH(QString, message);
        QFETCH(bool, closes);
        auto dialog = makeScreen(screen);
        showAndActivate(dialog.get());
        field(dialog.get())->setText(input);
        QTest::mouseClick(dialog->findChild<QPushButton*>("btnControlla"), Qt::LeftButton);

        QCOMPARE(m_messages->shown.size(), 1);
        QCOMPARE(m_messages->shown[0].text, message);
        QCOMPARE(m_messages->shown[0].kind, kind);
        QCOMPARE(dialog->isVisible(), !closes);
        // Only the warnings that keep the dialog open hand focus back to the field for correction.
        if (!closes)
            QCOMPARE(QApplication::focusWidget(), field(dialog.get()));
    }

    // Closing with Chiudi must hide the dialog without checking anything or raising any message.
    void chiudiClosesSilently()
    {
        TfrmCodFisc dialog;
        showAndActivate(&dialog);
        QTest::mouseClick(dialog.findChild<QPushButton*>("btnChiudi"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QVERIFY(m_messages->shown.isEmpty());
    }

    // opener chooses which static entry point is called; input is what the opened dialog's field
    // must hold. openForFiscalCodeField trims the text and sends 11 bare digits to the VAT dialog.
    // Blanks, or digits mixed with a letter, stay with the fiscal code dialog.
    void openFromTheCustomerCard_data()
    {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("input");
        QTest::newRow("fiscal code") << "fiscal"
                                     << " RSSMRA85T10A562S "
                                     << "TfrmCodFisc"
                                     << "RSSMRA85T10A562S";
        QTest::newRow("digits in the fiscal code field") << "fiscal"
                                                         << "00905811006"
                                                         << "TfrmPartitaIva"
                                                         << "00905811006";
        QTest::newRow("empty fiscal code field") << "fiscal"
                                                 << "  "
                                                 << "TfrmCodFisc"
                                                 << "";
        QTest::newRow("digits and a letter") << "fiscal"
                                             << "0090581100A"
                                             << "TfrmCodFisc"
                                             << "0090581100A";
        QTest::newRow("VAT number") << "vat"
                                    << " 00905811006"
                                    << "TfrmPartitaIva"
                                    << "00905811006";
        QTest::newRow("card") << "card"
                              << "4111111111111111 "
                              << "TfrmCarta"
                              << "4111111111111111";
        QTest::newRow("IBAN") << "iban"
                              << "IT60X0542811101000000123456"
                              << "TfrmIban"
                              << "IT60X0542811101000000123456";
    }

    // The exec handler replaces running the dialog. It records which dialog was opened and what
    // its field was prefilled with, then returns Rejected, so no check runs and nothing is shown.
    void openFromTheCustomerCard()
    {
        QFETCH(QString, opener);
        QFETCH(QString, text);
        QFETCH(QString, screen);
        QFETCH(QString, input);
        QString openedScreen;
        QString openedInput;
        // Capturing by reference is fine here because every opener calls the handler before this
        // test returns.
        Dialogs::setExecHandler([&](QDialog* dialog) {
            openedScreen = dialog->objectName();
            openedInput = field(dialog)->text();
            return int(QDialog::Rejected);
        });
        QWidget parent;
        // parent is only an owner for the dialog, never shown; the data row chooses the static
        // entry point.
        if (opener == "fiscal")
            TfrmCodFisc::openForFiscalCodeField(&parent, text);
        else if (opener == "vat")
            TfrmPartitaIva::open(&parent, text);
        else if (opener == "card")
            TfrmCarta::open(&parent, text);
        else
            TfrmIban::open(&parent, text);
        QCOMPARE(openedScreen, screen);
        QCOMPARE(openedInput, input);
    }

    void longerNumberHandedOverIsJudgedWhole()
    {
        // Thirteen digits in the fiscal code field must not be cut to a valid-looking eleven.
        Dialogs::setExecHandler([&](QDialog* dialog) {
            // The dialog is shown before the click, as a real exec would show it.
            dialog->show();
            QTest::mouseClick(dialog->findChild<QPushButton*>("btnControlla"), Qt::LeftButton);
            // Returns whatever result the click left on the dialog, so the opener sees the
            // dialog's own outcome.
            return dialog->result();
        });
        // nullptr is passed as the parent, so the opener must work without one.
        TfrmCodFisc::openForFiscalCodeField(nullptr, "0090581100600");
        QCOMPARE(m_messages->shown.size(), 1);
        // The expected warning comes from the VAT dialog, so all thirteen digits reached
        // TfrmPartitaIva, which accepts only 11.
        QCOMPARE(m_messages->shown[0].text, kVatLength);
    }
};

// QTEST_MAIN builds the QApplication and runs the slots. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCheckScreens)
#include "test_check_screens.moc"
