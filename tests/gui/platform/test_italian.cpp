/*
 * Tests Italian, which supplies Italian texts for Qt's own widgets and sets up the process locale.
 * initTestCase installs it once on the application, so every later test sees the translated texts.
 * The data-driven test looks each text up by context, source and disambiguation comment, and the
 * print-dialog test gathers every visible text of a real print dialog. The locale test changes
 * environment variables and restores them before any check, so a failed check cannot leave them
 * altered.
 */
#include "gui/platform/italian.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QtTest>

class TestItalian : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void qtTextsTheCatalogueLacks_data();
    void qtTextsTheCatalogueLacks();
    void printDialogShowsNoEnglish();
    void timeCategoryBecomesItalian();
};

void TestItalian::initTestCase()
{
    // Installed once for the whole run; every test below depends on it.
    Italian::install(*qApp);
}

void TestItalian::qtTextsTheCatalogueLacks_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("italian");
    QTest::newRow("Pages") << "QPrintSettingsOutput"
                           << "Pages" << QString() << "Pagine";
    QTest::newRow("Double Sided Printing") << "QPrintSettingsOutput"
                                           << "Double Sided Printing" << QString() << "Stampa fronte/retro";
    QTest::newRow("Long side binding") << "QPrintSettingsOutput"
                                       << "Long side binding" << QString() << "Rilegatura sul lato lungo";
    QTest::newRow("Short side binding") << "QPrintSettingsOutput"
                                        << "Short side binding" << QString() << "Rilegatura sul lato corto";
    QTest::newRow("Advanced") << "QPrintPropertiesWidget"
                              << "Advanced" << QString() << "Avanzate";
    // This row is looked up with a disambiguation comment, so the translation must be filed under
    // that comment as well as under its context and source.
    QTest::newRow("Folder") << "QAbstractFileIconProvider"
                            << "Folder"
                            << "All other platforms"
                            << "Cartella";
    // Texts the catalogue has keep its translation.
    QTest::newRow("from the catalogue") << "QPrintSettingsOutput"
                                        << "Copies" << QString() << "Copie";
}

void TestItalian::qtTextsTheCatalogueLacks()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, comment);
    QFETCH(QString, italian);
    // An empty comment is passed as null, meaning no disambiguation. The qPrintable temporaries
    // live until the end of the full expression, so the pointers stay valid through translate.
    QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source),
                                         comment.isEmpty() ? nullptr : qPrintable(comment)),
             italian);
}

void TestItalian::printDialogShowsNoEnglish()
{
    QPrinter printer;
    QPrintDialog dialog(&printer);
    // The dialog is shown before its children are gathered, so the texts collected are those it
    // displays.
    dialog.show();
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>())
        texts << box->title();
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    }
    // Requiring one translated text keeps an empty or unexpected dialog from passing just because
    // it contains no English.
    QVERIFY(texts.contains("Stampa fronte/retro"));
    for (const char* english : {"Pages", "Double Sided Printing", "Long side binding", "Short side binding", "Off",
                                "Copies", "Options", "Print"})
        QVERIFY2(!texts.contains(QString::fromLatin1(english)), english);
}

void TestItalian::timeCategoryBecomesItalian()
{
    const QByteArray savedAll = qgetenv("LC_ALL");
    const QByteArray savedTime = qgetenv("LC_TIME");
    const QByteArray savedNumeric = qgetenv("LC_NUMERIC");
    // The start state is LC_ALL set to C.UTF-8 with LC_TIME and LC_NUMERIC unset. The expected
    // outcome is LC_ALL removed, LC_TIME set to it_IT.UTF-8 and LC_NUMERIC carrying the former
    // LC_ALL value.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LC_TIME");
    qunsetenv("LC_NUMERIC");

    Italian::prepareProcess();
    const QByteArray all = qgetenv("LC_ALL");
    const QByteArray time = qgetenv("LC_TIME");
    const QByteArray numeric = qgetenv("LC_NUMERIC");

    // An empty saved value is treated as unset, so a variable that held an empty string comes back
    // unset.
    const auto restore = [](const char* name, const QByteArray& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("LC_ALL", savedAll);
    restore("LC_TIME", savedTime);
    restore("LC_NUMERIC", savedNumeric);
    QVERIFY(all.isEmpty());
    QCOMPARE(time, QByteArray("it_IT.UTF-8"));
    QCOMPARE(numeric, QByteArray("C.UTF-8")); // the other categories stay as LC_ALL had them
}

QTEST_MAIN(TestItalian)
#include "test_italian.moc"
