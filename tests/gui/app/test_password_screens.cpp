/*
 * GUI tests for the login screen (`s.login`) and the change-password screen (`s.cambia`), both
 * built by the `ShellScreens` fixture. Each test makes a fresh `ShellScreens`, whose `folder`
 * holds the password file `unins000.dll`, whose `shown` list records every message the screens
 * raise, and whose `visibleScreen()` reports which screen is up. The tests drive the widgets only
 * through QTest key and mouse events or direct `QLineEdit` calls. They then check the recorded
 * messages, field text, focus, whether OK is enabled, and the bytes left in the password file.
 */
#include "screensfixture.h"
#include "support/guitestbase.h"

#include "gui/widgets/picturebutton.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

using Kind = Messages::Kind;

namespace {

// The tests compare whole `Shown` values, so these texts must match the program's messages
// character for character, including the escaped è.
const QString kWrong = "Attenzione: password errata.";
const QString kReadFailure =
    "Attenzione: si \u00E8 verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.";
const QString kWrongOld = "Attenzione: vecchia password errata.";
const QString kNotConfirmed = "Attenzione: la nuova password non \u00E8 stata confermata correttamente. E' necessario "
                              "reinserire entrambi i valori.";
const QString kChanged = "Modifica della password completata con successo.";
const QString kChangeFailure = "Attenzione: si \u00E8 verificato un errore durante la procedura di modifica della "
                               "password. Si consiglia di reinstallare il software.";

// Clears first so a retyped password replaces the old one instead of appending to it, as the loop
// in `wrongPasswordIsRefused` needs.
void type(QLineEdit* field, const QString& text)
{
    field->clear();
    QTest::keyClicks(field, text);
}

// Shows the change-password screen, fills its three fields and presses OK.
void submitChange(ShellScreens& s, const QString& oldPassword, const QString& newPassword, const QString& confirmation)
{
    // The window is shown and activated before typing so the key clicks reach a focused window;
    // the fields are not cleared here, because showing the screen empties them, as
    // `changePasswordOnShowAndEnterChain` checks.
    s.cambia.show();
    ShellScreens::activate(&s.cambia);
    QTest::keyClicks(s.cambia.findChild<QLineEdit*>("txtPasswordOld"), oldPassword);
    QTest::keyClicks(s.cambia.findChild<QLineEdit*>("txtPasswordNew"), newPassword);
    QTest::keyClicks(s.cambia.findChild<QLineEdit*>("txtConferma"), confirmation);
    QTest::mouseClick(s.cambia.findChild<PictureButton*>("cmdOK"), Qt::LeftButton);
}

} // namespace

class TestPasswordScreens : public GuiTestBase
{
    Q_OBJECT

private slots:
    void installedPasswordFileHoldsFirstAccessPassword();
    void loginScreenAsBuilt();
    void rightPasswordOpensMainMenu_data();
    void rightPasswordOpensMainMenu();
    void wrongPasswordIsRefused();
    void okFollowsTheText();
    void enterWithBlankTextDoesNothing();
    void missingPasswordFileAcceptsNothing();
    void unreadablePasswordFileIsReported();
    void fieldsTakeAtMost255SingleByteCharacters();
    void changePasswordRoundTrip();
    void changePasswordOnShowAndEnterChain();
    void changePasswordOkNeedsAllThree();
    void wrongOldPasswordIsRefused();
    void confirmationMustMatchExactly();
    void changeWithUnreadableFileIsReported();
    void closingChangePasswordReturnsToLogin();
};

// The file the build places in the program folder, made by the same scrambling code.
void TestPasswordScreens::installedPasswordFileHoldsFirstAccessPassword()
{
    // The build defines `BRISELLA_PROGRAM_FOLDER`; the expected bytes are a `[Accesso]` section
    // and a `Valore=` line holding the scrambled upper-case password, each ended by CRLF.
    QFile installed(QStringLiteral(BRISELLA_PROGRAM_FOLDER) + "/unins000.dll");
    QVERIFY(installed.open(QIODevice::ReadOnly));
    QCOMPARE(installed.readAll(),
             "[Accesso]\r\nValore=" + Password::ScramblePassword("QUADRIFOGLIOMX").toLatin1() + "\r\n");
}

void TestPasswordScreens::loginScreenAsBuilt()
{
    ShellScreens s;
    s.showLogin();
    QCOMPARE(s.login.objectName(), QString("TfrmPassword"));
    QCOMPARE(s.login.windowTitle(), QString(" Brisella - Quadrifogliomx"));
    QCOMPARE(s.login.findChild<QLabel*>("lblRigo05")->text(), QString("Immetti la password e premi OK."));
    QCOMPARE(s.login.findChild<QLineEdit*>("txtPassword")->echoMode(), QLineEdit::Password);
    QCOMPARE(s.login.findChild<QPushButton*>("btnCambiaPassword")->text(), QString("Cambia password"));
    QCOMPARE(s.login.findChild<QToolButton*>("cmdEsci")->text(), QString("Esci"));
    QVERIFY(!s.login.findChild<PictureButton*>("cmdOK")->isEnabled());
    QCOMPARE(s.login.focusWidget(), s.login.findChild<QLineEdit*>("txtPassword"));
    QVERIFY(s.login.findChild<QWidget*>("effPassword")->isVisible());
    // With the close button removed from the title bar, the Esci button is the way out of the
    // login window.
    QVERIFY(!(s.login.windowFlags() & Qt::WindowCloseButtonHint));
}

void TestPasswordScreens::rightPasswordOpensMainMenu_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byEnter");
    // The three rows show that the check ignores case and trims surrounding whitespace, tab
    // included, whether OK is clicked or Enter is pressed.
    QTest::newRow("lower case, OK") << "quadrifogliomx" << false;
    QTest::newRow("upper case, Enter") << "QUADRIFOGLIOMX" << true;
    QTest::newRow("mixed case with spaces around") << "  QuadriFoglioMx \t" << false;
}

void TestPasswordScreens::rightPasswordOpensMainMenu()
{
    QFETCH(QString, typed);
    QFETCH(bool, byEnter);
    ShellScreens s;
    s.showLogin();
    type(s.login.findChild<QLineEdit*>("txtPassword"), typed);
    if (byEnter)
        QTest::keyClick(s.login.findChild<QLineEdit*>("txtPassword"), Qt::Key_Return);
    else
        QTest::mouseClick(s.login.findChild<PictureButton*>("cmdOK"), Qt::LeftButton);
    // A correct password raises no message; the main menu screen `avvio` simply replaces the
    // login.
    QCOMPARE(s.shown, QList<Shown>());
    QCOMPARE(ShellScreens::visibleScreen(), &s.avvio);
}

void TestPasswordScreens::wrongPasswordIsRefused()
{
    ShellScreens s;
    s.showLogin();
    // Near misses: a prefix, one extra character and an inner space. Only leading and trailing
    // whitespace is trimmed, so the inner space counts.
    for (const QString& typed : {"quadrifoglio", "quadrifogliomx1", "quadri fogliomx"}) {
        type(s.login.findChild<QLineEdit*>("txtPassword"), typed);
        QTest::keyClick(s.login.findChild<QLineEdit*>("txtPassword"), Qt::Key_Return);
        // `takeFirst` consumes each warning, so every pass sees only its own. After a refusal the
        // field is emptied, OK goes disabled and focus returns to the field.
        QCOMPARE(s.shown.takeFirst(), (Shown{Kind::Warning, kWrong}));
        QCOMPARE(s.login.findChild<QLineEdit*>("txtPassword")->text(), QString());
        QVERIFY(!s.login.findChild<PictureButton*>("cmdOK")->isEnabled());
        QCOMPARE(s.login.focusWidget(), s.login.findChild<QLineEdit*>("txtPassword"));
        QCOMPARE(ShellScreens::visibleScreen(), &s.login);
    }
    // Three refusals in a row do not stop the right password from working afterwards.
    type(s.login.findChild<QLineEdit*>("txtPassword"), "quadrifogliomx");
    QTest::mouseClick(s.login.findChild<PictureButton*>("cmdOK"), Qt::LeftButton);
    QCOMPARE(ShellScreens::visibleScreen(), &s.avvio);
}

void TestPasswordScreens::okFollowsTheText()
{
    ShellScreens s;
    s.showLogin();
    // OK follows the trimmed text: "   " leaves it disabled, "   x" enables it, and Backspace back
    // to spaces disables it again.
    QTest::keyClicks(s.login.findChild<QLineEdit*>("txtPassword"), "   ");
    QVERIFY(!s.login.findChild<PictureButton*>("cmdOK")->isEnabled());
    QTest::keyClicks(s.login.findChild<QLineEdit*>("txtPassword"), "x");
    QVERIFY(s.login.findChild<PictureButton*>("cmdOK")->isEnabled());
    QTest::keyClick(s.login.findChild<QLineEdit*>("txtPassword"), Qt::Key_Backspace);
    QVERIFY(!s.login.findChild<PictureButton*>("cmdOK")->isEnabled());
}

void TestPasswordScreens::enterWithBlankTextDoesNothing()
{
    ShellScreens s;
    s.showLogin();
    // Enter on blank text is ignored entirely: no message is shown, and the spaces stay in the
    // field.
    QTest::keyClicks(s.login.findChild<QLineEdit*>("txtPassword"), "  ");
    QTest::keyClick(s.login.findChild<QLineEdit*>("txtPassword"), Qt::Key_Return);
    QCOMPARE(s.shown, QList<Shown>());
    QCOMPARE(s.login.findChild<QLineEdit*>("txtPassword")->text(), QString("  "));
}

void TestPasswordScreens::missingPasswordFileAcceptsNothing()
{
    ShellScreens s;
    // Without the file every password is refused with the ordinary wrong-password warning, not the
    // read-failure error.
    s.folder.remove("unins000.dll");
    s.showLogin();
    type(s.login.findChild<QLineEdit*>("txtPassword"), "quadrifogliomx");
    QTest::mouseClick(s.login.findChild<PictureButton*>("cmdOK"), Qt::LeftButton);
    QCOMPARE(s.shown, (QList<Shown>{{Kind::Warning, kWrong}}));
    QCOMPARE(ShellScreens::visibleScreen(), &s.login);
}

void TestPasswordScreens::unreadablePasswordFileIsReported()
{
    ShellScreens s;
    // The stored value here cannot be unscrambled. That gives an Error message instead of a
    // Warning, and unlike a wrong password the typed text and the enabled OK are kept.
    s.folder.write("unins000.dll", "[Accesso]\r\nValore=CD3BZZ\r\n");
    s.showLogin();
    type(s.login.findChild<QLineEdit*>("txtPassword"), "quadrifogliomx");
    QTest::mouseClick(s.login.findChild<PictureButton*>("cmdOK"), Qt::LeftButton);
    QCOMPARE(s.shown, (QList<Shown>{{Kind::Error, kReadFailure}}));
    QCOMPARE(s.login.findChild<QLineEdit*>("txtPassword")->text(), QString("quadrifogliomx"));
    QVERIFY(s.login.findChild<PictureButton*>("cmdOK")->isEnabled());
    QCOMPARE(ShellScreens::visibleScreen(), &s.login);
}

void TestPasswordScreens::fieldsTakeAtMost255SingleByteCharacters()
{
    ShellScreens s;
    // All four password fields share the 255-character limit.
    for (QLineEdit* field :
         {s.login.findChild<QLineEdit*>("txtPassword"), s.cambia.findChild<QLineEdit*>("txtPasswordOld"),
          s.cambia.findChild<QLineEdit*>("txtPasswordNew"), s.cambia.findChild<QLineEdit*>("txtConferma")})
        QCOMPARE(field->maxLength(), 255);
    s.showLogin();
    // Typed one by one, € and ő are dropped while a, b, c and è are kept, leaving "abc" followed
    // by è.
    for (const QChar c : QString("ab\u20ACc\u00E8\u0151"))
        QTest::sendKeyEvent(QTest::Click, s.login.findChild<QLineEdit*>("txtPassword"), Qt::Key_unknown, QString(c),
                            Qt::NoModifier);
    QCOMPARE(s.login.findChild<QLineEdit*>("txtPassword")->text(), QString("abc\u00E8"));
    // The whole insert is refused when any of its characters is refused, so the x before the € is
    // not added either.
    s.login.findChild<QLineEdit*>("txtPassword")->insert("x\u20AC");
    QCOMPARE(s.login.findChild<QLineEdit*>("txtPassword")->text(), QString("abc\u00E8"));
    // Of the 300 inserted y characters only enough to reach 255 are taken: the 4 existing
    // characters plus 251 of them.
    s.login.findChild<QLineEdit*>("txtPassword")->insert(QString(300, u'y'));
    QCOMPARE(s.login.findChild<QLineEdit*>("txtPassword")->text().size(), 255);
}

void TestPasswordScreens::changePasswordRoundTrip()
{
    ShellScreens s;
    s.showLogin();
    QTest::mouseClick(s.login.findChild<QPushButton*>("btnCambiaPassword"), Qt::LeftButton);
    QCOMPARE(ShellScreens::visibleScreen(), &s.cambia);
    // The old password matches despite its spaces and mixed case. The new password is compared
    // with the confirmation after trimming and is stored in upper case.
    submitChange(s, " QuadrifoglioMX ", " Lavanda2024 ", "Lavanda2024");
    QCOMPARE(s.shown, (QList<Shown>{{Kind::Information, kChanged}}));

    const QByteArray file = s.folder.read("unins000.dll");
    // The file must hold exactly the section line and one `Valore` line of upper-case hex digits,
    // with nothing else around them.
    const QRegularExpression stored("^\\[Accesso\\]\r\nValore=([0-9A-F]*)\r\n$");
    const QRegularExpressionMatch match = stored.match(QString::fromLatin1(file));
    QVERIFY2(match.hasMatch(), file.constData());
    // Two hex digits per stored character: "LAVANDA2024" has 11 characters, so 22 digits.
    QCOMPARE(match.captured(1).size(), 2 * int(strlen("LAVANDA2024")));
    QCOMPARE(Password::UnscramblePassword(match.captured(1)), std::optional<QString>("LAVANDA2024"));

    // A successful change returns to the login screen, which must be activated again before
    // typing.
    QCOMPARE(ShellScreens::visibleScreen(), &s.login);
    ShellScreens::activate(&s.login);
    type(s.login.findChild<QLineEdit*>("txtPassword"), "quadrifogliomx");
    QTest::mouseClick(s.login.findChild<PictureButton*>("cmdOK"), Qt::LeftButton);
    // `last()` is used because `shown` still holds the success message; the old password is now
    // refused.
    QCOMPARE(s.shown.last(), (Shown{Kind::Warning, kWrong}));
    type(s.login.findChild<QLineEdit*>("txtPassword"), "lavanda2024");
    QTest::mouseClick(s.login.findChild<PictureButton*>("cmdOK"), Qt::LeftButton);
    QCOMPARE(ShellScreens::visibleScreen(), &s.avvio);
}

void TestPasswordScreens::changePasswordOnShowAndEnterChain()
{
    ShellScreens s;
    // The change screen is shown directly, without going through the login.
    s.cambia.show();
    ShellScreens::activate(&s.cambia);
    QCOMPARE(s.cambia.windowTitle(), QString(" Cambia password"));
    QCOMPARE(s.cambia.findChild<QToolButton*>("cmdEsci")->text(), QString("Chiudi"));
    QTest::keyClicks(s.cambia.findChild<QLineEdit*>("txtPasswordOld"), "a");
    // Enter only moves focus, from old to new to confirmation and back to old, and raises no
    // message even with all three fields filled, so it never submits the change.
    QTest::keyClick(s.cambia.focusWidget(), Qt::Key_Return);
    QCOMPARE(s.cambia.focusWidget(), s.cambia.findChild<QLineEdit*>("txtPasswordNew"));
    QVERIFY(s.cambia.findChild<QWidget*>("effPasswordNew")->isVisible());
    QTest::keyClicks(s.cambia.findChild<QLineEdit*>("txtPasswordNew"), "b");
    QTest::keyClick(s.cambia.focusWidget(), Qt::Key_Return);
    QCOMPARE(s.cambia.focusWidget(), s.cambia.findChild<QLineEdit*>("txtConferma"));
    QTest::keyClicks(s.cambia.findChild<QLineEdit*>("txtConferma"), "c");
    QTest::keyClick(s.cambia.focusWidget(), Qt::Key_Return);
    QCOMPARE(s.cambia.focusWidget(), s.cambia.findChild<QLineEdit*>("txtPasswordOld"));
    QCOMPARE(s.shown, QList<Shown>());

    // Hiding and showing again empties all three fields and puts focus back on the old-password
    // field.
    s.cambia.hide();
    s.cambia.show();
    for (QLineEdit* field :
         {s.cambia.findChild<QLineEdit*>("txtPasswordOld"), s.cambia.findChild<QLineEdit*>("txtPasswordNew"),
          s.cambia.findChild<QLineEdit*>("txtConferma")})
        QCOMPARE(field->text(), QString());
    QCOMPARE(s.cambia.focusWidget(), s.cambia.findChild<QLineEdit*>("txtPasswordOld"));
}

void TestPasswordScreens::changePasswordOkNeedsAllThree()
{
    ShellScreens s;
    s.cambia.show();
    // OK needs all three fields non-blank after trimming; a confirmation of a single space is not
    // enough.
    QVERIFY(!s.cambia.findChild<PictureButton*>("cmdOK")->isEnabled());
    QTest::keyClicks(s.cambia.findChild<QLineEdit*>("txtPasswordOld"), "a");
    QTest::keyClicks(s.cambia.findChild<QLineEdit*>("txtPasswordNew"), "b");
    QVERIFY(!s.cambia.findChild<PictureButton*>("cmdOK")->isEnabled());
    QTest::keyClicks(s.cambia.findChild<QLineEdit*>("txtConferma"), " ");
    QVERIFY(!s.cambia.findChild<PictureButton*>("cmdOK")->isEnabled());
    QTest::keyClicks(s.cambia.findChild<QLineEdit*>("txtConferma"), "c");
    QVERIFY(s.cambia.findChild<PictureButton*>("cmdOK")->isEnabled());
    // Emptying any one field disables OK again.
    s.cambia.findChild<QLineEdit*>("txtPasswordOld")->clear();
    QVERIFY(!s.cambia.findChild<PictureButton*>("cmdOK")->isEnabled());
}

void TestPasswordScreens::wrongOldPasswordIsRefused()
{
    ShellScreens s;
    // The file is read before the attempt so the test can show that a refused change leaves it
    // byte for byte unchanged.
    const QByteArray before = s.folder.read("unins000.dll");
    submitChange(s, "quadrifoglio", "nuova", "nuova");
    QCOMPARE(s.shown, (QList<Shown>{{Kind::Warning, kWrongOld}}));
    // Only the old-password field is emptied and the new password is kept. OK is disabled because
    // a field is now empty, and the screen stays open.
    QCOMPARE(s.cambia.findChild<QLineEdit*>("txtPasswordOld")->text(), QString());
    QCOMPARE(s.cambia.findChild<QLineEdit*>("txtPasswordNew")->text(), QString("nuova"));
    QCOMPARE(s.cambia.focusWidget(), s.cambia.findChild<QLineEdit*>("txtPasswordOld"));
    QVERIFY(!s.cambia.findChild<PictureButton*>("cmdOK")->isEnabled());
    QVERIFY(s.cambia.isVisible());
    QCOMPARE(s.folder.read("unins000.dll"), before);
}

void TestPasswordScreens::confirmationMustMatchExactly()
{
    ShellScreens s;
    const QByteArray before = s.folder.read("unins000.dll");
    // "abc" against "ABC" is refused, so the confirmation check is case-sensitive even though the
    // password check is not. The old password is kept, both new fields are emptied, and focus
    // moves to the new-password field.
    submitChange(s, "QUADRIFOGLIOMX", "abc", "ABC");
    QCOMPARE(s.shown, (QList<Shown>{{Kind::Warning, kNotConfirmed}}));
    QCOMPARE(s.cambia.findChild<QLineEdit*>("txtPasswordOld")->text(), QString("QUADRIFOGLIOMX"));
    QCOMPARE(s.cambia.findChild<QLineEdit*>("txtPasswordNew")->text(), QString());
    QCOMPARE(s.cambia.findChild<QLineEdit*>("txtConferma")->text(), QString());
    QCOMPARE(s.cambia.focusWidget(), s.cambia.findChild<QLineEdit*>("txtPasswordNew"));
    QCOMPARE(s.folder.read("unins000.dll"), before);
}

void TestPasswordScreens::changeWithUnreadableFileIsReported()
{
    ShellScreens s;
    // The stored value cannot be read, so the read error is reported in place of the
    // wrong-old-password warning for "x". The file is not rewritten and the screen stays open.
    s.folder.write("unins000.dll", "[Accesso]\r\nValore=QQ\r\n");
    submitChange(s, "x", "y", "y");
    QCOMPARE(s.shown, (QList<Shown>{{Kind::Error, kChangeFailure}}));
    QCOMPARE(s.folder.read("unins000.dll"), QByteArray("[Accesso]\r\nValore=QQ\r\n"));
    QVERIFY(s.cambia.isVisible());
}

void TestPasswordScreens::closingChangePasswordReturnsToLogin()
{
    ShellScreens s;
    s.showLogin();
    // The text typed at login is discarded when Chiudi brings the login back, which returns in its
    // empty starting state.
    QTest::keyClicks(s.login.findChild<QLineEdit*>("txtPassword"), "qualcosa");
    QTest::mouseClick(s.login.findChild<QPushButton*>("btnCambiaPassword"), Qt::LeftButton);
    QCOMPARE(ShellScreens::visibleScreen(), &s.cambia);
    QTest::mouseClick(s.cambia.findChild<QToolButton*>("cmdEsci"), Qt::LeftButton);
    QCOMPARE(ShellScreens::visibleScreen(), &s.login);
    QCOMPARE(s.login.findChild<QLineEdit*>("txtPassword")->text(), QString());
    QVERIFY(!s.login.findChild<PictureButton*>("cmdOK")->isEnabled());
    QCOMPARE(s.login.focusWidget(), s.login.findChild<QLineEdit*>("txtPassword"));
    QCOMPARE(s.shown, QList<Shown>());
}

// `QTEST_MAIN` supplies `main`, and the moc include is needed because a `Q_OBJECT` class is
// declared in this source file.
QTEST_MAIN(TestPasswordScreens)
#include "test_password_screens.moc"
