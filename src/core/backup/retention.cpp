/*
 * Picks the day copies to delete. After sorting, a walk from the newest keeps every copy dated
 * after today and the 30 newest on or before it. A walk from the oldest keeps the earliest copy of
 * each month, from twelve months back to the current one. Whatever neither walk kept is returned,
 * oldest first.
 */
#include "core/backup/retention.h"

#include <QSet>

#include <algorithm>

namespace Retention {

QList<QDate> toRemove(QList<QDate> copies, const QDate& today)
{
    std::sort(copies.begin(), copies.end());
    QSet<QDate> kept;
    int daily = 0;
    for (auto date = copies.crbegin(); date != copies.crend(); ++date) {
        if (*date > today) {
            kept.insert(*date);
        } else if (daily < kDailyCopies) {
            kept.insert(*date);
            ++daily;
        }
    }
    const QDate currentMonth(today.year(), today.month(), 1);
    const QDate firstMonth = currentMonth.addMonths(-kMonthlyCopies);
    // Starts null, so the first copy in range always counts as its month's first.
    QDate lastMonthKept;
    for (const QDate& date : copies) {
        const QDate month(date.year(), date.month(), 1);
        if (month >= firstMonth && month <= currentMonth && month != lastMonthKept) {
            kept.insert(date);
            lastMonthKept = month;
        }
    }
    QList<QDate> removed;
    for (const QDate& date : copies) {
        if (!kept.contains(date))
            removed.append(date);
    }
    return removed;
}

} // namespace Retention
