#include "core/store/attachmentname.h"
#include "core/store/shorttext.h"

#include <QFile>
#include <QtTest>

class TestAttachmentName : public QObject
{
    Q_OBJECT

private slots:
    void storedForm_data();
    void storedForm();
};

void TestAttachmentName::storedForm_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("attached");
    QTest::newRow("plain") << "fattura 2015.pdf"
                           << "fattura 2015.pdf";
    QTest::newRow("space before the extension kept") << "report .pdf"
                                                     << "report .pdf";
    QTest::newRow("outside the code page")
        << QString::fromUtf8("Łódź ricevuta.pdf") << QString::fromUtf8("Lódz ricevuta.pdf");
    QTest::newRow("no stand-in") << QString::fromUtf8("😀 foto.jpg") << "_ foto.jpg";
    QTest::newRow("cut before the extension") << QString(300, u'a') + ".pdf" << QString(246, u'a') + ".pdf";
    QTest::newRow("cut without extension") << QString(300, u'x') << QString(250, u'x');
    QTest::newRow("long tail is no extension") << "a." + QString(300, u'x') << "a." + QString(248, u'x');
    QTest::newRow("cut ending in a space") << QString(245, u'a') + " bbbbbbbbbb.pdf" << QString(245, u'a') + ".pdf";
    QTest::newRow("accented letters within the file system's bytes")
        << QString(200, u'\u00E8') + ".pdf" << QString(125, u'\u00E8') + ".pdf";
}

// The name is what the record stores, read back unchanged, and a name the file system takes.
void TestAttachmentName::storedForm()
{
    QFETCH(QString, chosen);
    QFETCH(QString, attached);
    const QString name = AttachmentName::storedForm(chosen);
    QCOMPARE(name, attached);
    QCOMPARE(ShortText::FromShortText(ShortText::ToShortText(name, AttachmentName::capacity())), name);
    QVERIFY(QFile::encodeName(name).size() <= 255);
}

QTEST_GUILESS_MAIN(TestAttachmentName)
#include "test_attachment_name.moc"
