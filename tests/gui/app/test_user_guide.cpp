#include "gui/app/generalguide.h"
#include "support/guitestbase.h"
#include "support/testfolder.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// Runs a program and returns what it printed; empty when it failed.
QString output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The headings the document must carry, in order.
QStringList expectedHeadings()
{
    const GeneralGuide guide = generalGuide();
    QStringList headings{guide.title};
    for (const GuideSection& section : guide.applications)
        headings.append(section.heading());
    headings.append(guide.closingHeading);
    return headings;
}

} // namespace

// Guida.pdf as the build writes it, read back by poppler: a table of contents, one heading and one bookmark per
// section of the general guide, each bookmark on the page where its section starts.
class TestUserGuide : public GuiTestBase
{
    Q_OBJECT

private slots:
    void documentHasContentsAndBookmarks();
};

void TestUserGuide::documentHasContentsAndBookmarks()
{
    TestFolder folder;
    const QString pdf = folder.file("Guida.pdf");
    QVERIFY(QProcess::execute(QStringLiteral(BRISELLA_USER_GUIDE_TOOL), {pdf}) == 0);

    const QStringList headings = expectedHeadings();
    QCOMPARE(headings.size(), 8);
    QCOMPARE(headings[1], QString("Applicazione Emissione note di tintoria"));
    QCOMPARE(headings[2], QString("Il banco: note pronte, avvisi ai clienti e ritiri"));

    // The bookmarks, in order, each with its page.
    const QString xml = output("pdftohtml", {"-xml", "-i", "-q", "-stdout", pdf});
    QVERIFY(!xml.isEmpty());
    QRegularExpressionMatchIterator items =
        QRegularExpression(R"re(<item page="(\d+)">([^<]*)</item>)re").globalMatch(xml);
    QStringList bookmarks;
    QList<int> pages;
    while (items.hasNext()) {
        const QRegularExpressionMatch item = items.next();
        pages.append(item.captured(1).toInt());
        bookmarks.append(item.captured(2).replace("&#39;", "'"));
    }
    QCOMPARE(bookmarks, headings);
    QCOMPARE(pages.first(), 1);
    QVERIFY(pages.last() > 1);
    for (int i = 1; i < pages.size(); ++i)
        QVERIFY(pages[i] >= pages[i - 1]);

    // Each page's text: the contents on the first, each heading on the page its bookmark names.
    QString text = output("pdftotext", {"-layout", pdf, "-"});
    text.replace(QChar(0xFB00), "ff").replace(QChar(0xFB01), "fi").replace(QChar(0xFB02), "fl"); // ligatures
    const QStringList pageTexts = text.split(QChar(u'\f'));
    QVERIFY(pageTexts.first().contains("Indice"));
    for (int i = 0; i < headings.size(); ++i) {
        const QRegularExpression contentsLine(QRegularExpression::escape(headings[i]) + R"(\s+)" +
                                              QString::number(pages[i]) + R"(\s*\n)");
        QVERIFY2(pageTexts.first().contains(contentsLine), qPrintable(headings[i]));
        QVERIFY2(pageTexts.value(pages[i] - 1).contains(headings[i]), qPrintable(headings[i]));
    }
    // The document carries every paragraph of the guide: its last page ends with the closing words.
    QVERIFY(pageTexts.join(' ').simplified().contains("praticamente nulli."));
}

QTEST_MAIN(TestUserGuide)
#include "test_user_guide.moc"
