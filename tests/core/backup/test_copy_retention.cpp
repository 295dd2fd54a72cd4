/*
 * Tests Retention::toRemove, which picks the copy dates to delete from the existing dates and
 * today. A second test runs the whole daily copy cycle over 400 days. The table rows give exact
 * removed lists for short, sparse, year-old, month-spanning and future cases. The last test makes
 * a DailyCopy on each day of the program's clock, then checks which day folders remain and that
 * they still share files by hard link.
 */
#include "backupfixture.h"

#include "core/backup/retention.h"

namespace {

// Consecutive dates from `first`: days(d, 3) gives d, d+1, d+2.
QList<QDate> days(const QDate& first, int count)
{
    QList<QDate> list;
    for (int i = 0; i < count; ++i)
        list.append(first.addDays(i));
    return list;
}

} // namespace

class TestCopyRetention : public QObject
{
    Q_OBJECT

private slots:
    void keepsThirtyDailyAndTwelveMonthly_data();
    void keepsThirtyDailyAndTwelveMonthly();
    void fourHundredDaysOfCopies();
};

void TestCopyRetention::keepsThirtyDailyAndTwelveMonthly_data()
{
    QTest::addColumn<QList<QDate>>("copies");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QList<QDate>>("removed");

    const QDate today(2026, 12, 12);
    QTest::newRow("fewer than thirty") << days(today.addDays(-9), 10) << today << QList<QDate>{};
    // The 32 days run from 10 November to 11 December, so the newest 30 start on 12 November. 10
    // November stays as November's first copy, and only 11 November goes.
    QTest::newRow("thirty-two days: the oldest stays as its month's first, the next goes")
        << days(QDate(2026, 11, 10), 32) << QDate(2026, 12, 11) << QList<QDate>{QDate(2026, 11, 11)};
    // A shop open one day in three: the 30 most recent copies reach back three months.
    QList<QDate> sparse;
    // Forty copies three days apart, oldest first, end today. The newest 30 start at sparse[10],
    // and sparse[0] and sparse[5] are the first copies of August and September.
    for (int i = 0; i < 40; ++i)
        sparse.prepend(today.addDays(-3 * i));
    QTest::newRow("days without copies") << sparse << today << QList<QDate>{sparse[1], sparse[2], sparse[3], sparse[4],
                                                                            sparse[6], sparse[7], sparse[8], sparse[9]};
    // Twelve months back from December 2026 reach December 2025. So 3 December and 20 March stay
    // as their months' firsts, while 30 November 2025 falls outside.
    QTest::newRow("a month's first copy is kept, a year back")
        << QList<QDate>{QDate(2025, 11, 30), QDate(2025, 12, 3), QDate(2025, 12, 5), QDate(2026, 3, 20)} +
               days(today.addDays(-29), 30)
        << today << QList<QDate>{QDate(2025, 11, 30), QDate(2025, 12, 5)};
    // The 92 days run from 1 October to 31 December, and the last 30 are 2 to 31 December. 1
    // December, 1 November and 1 October stay as their months' firsts.
    QTest::newRow("the current month's first copy outlives the thirty days")
        << days(QDate(2026, 10, 1), 92) << QDate(2026, 12, 31)
        << days(QDate(2026, 10, 2), 30) + days(QDate(2026, 11, 2), 29);
    // Future copies take none of the thirty places. Of the 40 days ending today, 4 to 12 November
    // go, and 3 November stays as November's first.
    QTest::newRow("copies dated in the future stay")
        << QList<QDate>{QDate(2027, 6, 1), QDate(2027, 6, 2)} + days(today.addDays(-39), 40) << today
        << days(today.addDays(-39), 10).mid(1);
}

void TestCopyRetention::keepsThirtyDailyAndTwelveMonthly()
{
    QFETCH(QList<QDate>, copies);
    QFETCH(QDate, today);
    QFETCH(QList<QDate>, removed);
    // The lists are compared in order, so each row gives its removed dates oldest first.
    QCOMPARE(Retention::toRemove(copies, today), removed);
}

// A copy a day for 400 days on the program's clock: the last 30 days and the first copy of each of the
// 12 months before the current one are left (the current month's first is among the 30 days).
void TestCopyRetention::fourHundredDaysOfCopies()
{
    BackupFixture f;
    f.writeShopFiles();
    // 8 November 2025 plus 399 days is 12 December 2026.
    const QDate first(2025, 11, 8);
    const QDate last = first.addDays(399);
    // Every one of the 400 copies must report Made.
    for (const QDate& date : days(first, 400))
        QCOMPARE(f.copyOn(date).outcome, DailyCopy::Result::Outcome::Made);

    QStringList expected;
    // This takes the first day of each of the 12 months before December 2026, from December 2025
    // to November 2026. std::max keeps no name earlier than the first copy.
    for (int month = 12; month >= 1; --month) {
        const QDate start = QDate(last.year(), last.month(), 1).addMonths(-month);
        expected.append(DailyCopy::folderName(std::max(start, first)));
    }
    for (const QDate& date : days(last.addDays(-29), 30))
        expected.append(DailyCopy::folderName(date));
    // There are 12 month firsts plus 30 days, from 13 November to 12 December, and no date is in
    // both. In that order the names are already sorted.
    QCOMPARE(expected.size(), 42);
    QCOMPARE(f.copyFolders(), expected);
    // The copies that remain are whole and still share the unchanged files.
    QCOMPARE(BackupFixture::contents(f.copyOf(last, "Contatti.pro")), f.read("Contatti.pro"));
    // The last day's file and 1 December 2025's have the same inode, so the unchanged file is
    // still one hard link across the copies.
    QCOMPARE(BackupFixture::inodeOf(f.copyOf(last, "Contatti.pro")),
             BackupFixture::inodeOf(f.copyOf(QDate(2025, 12, 1), "Contatti.pro")));
}

QTEST_GUILESS_MAIN(TestCopyRetention)
#include "test_copy_retention.moc"
