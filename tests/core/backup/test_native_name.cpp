/*
 * Checks NativeName's round trip between the raw bytes of a file name and the QString used for it.
 * decode followed by encode must give the same bytes back. hasKeptBytes is true just for names
 * that are not valid UTF-8. shown gives the form displayed to the user.
 */
#include "core/backup/nativename.h"

#include <QTest>

class TestNativeName : public QObject
{
    Q_OBJECT

private slots:
    // Whatever bytes a name holds on the disk, the text made of it turns back into exactly those bytes; valid
    // UTF-8 reads as usual and is shown as it is, other bytes are shown as the Windows-1252 letters they were.
    void namesTurnBackIntoTheirBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << QByteArray("fattura.pdf") << true << QStringLiteral("fattura.pdf");
        QTest::newRow("utf-8 accent") << QByteArray("caff\xc3\xa8.pdf") << true << QStringLiteral("caff\u00E8.pdf");
        QTest::newRow("emoji") << QByteArray("\xf0\x9f\x98\x80.txt") << true << QStringLiteral("\U0001F600.txt");
        QTest::newRow("latin-1 accent") << QByteArray("ricevuta_caff\xe8.pdf") << false
                                        << QStringLiteral("ricevuta_caff\u00E8.pdf");
        QTest::newRow("windows-1252 euro") << QByteArray("100\x80.txt") << false << QStringLiteral("100\u20AC.txt");
        // The valid two-byte sequence still reads as UTF-8 while the lone byte is kept. Names are
        // judged sequence by sequence, yet the whole name counts as holding kept bytes.
        QTest::newRow("mixed") << QByteArray("\xc3\xa8-\xe8") << false << QStringLiteral("\u00E8-\u00E8");
        QTest::newRow("encoded surrogate")
            << QByteArray("\xed\xa0\x80") << false << QStringLiteral("\u00ED\u00A0\u20AC");
        QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf") << false << QStringLiteral("a\u00C0\u00AF");
        QTest::newRow("cut sequence at the end") << QByteArray("x\xe2\x82") << false << QStringLiteral("x\u00E2\u201A");
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false
                                         << QStringLiteral("\u00F4\u0090\u20AC\u20AC");
    }

    void namesTurnBackIntoTheirBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QFETCH(QString, shown);
        const QString name = NativeName::decode(bytes);
        // The round trip holds for every row, valid UTF-8 or not.
        QCOMPARE(NativeName::encode(name), bytes);
        QCOMPARE(NativeName::hasKeptBytes(name), !utf8);
        if (utf8)
            QCOMPARE(name, QString::fromUtf8(bytes));
        QCOMPARE(NativeName::shown(name), shown);
    }
};

QTEST_GUILESS_MAIN(TestNativeName)
#include "test_native_name.moc"
