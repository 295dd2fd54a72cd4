#pragma once

#include <QDate>
#include <QList>

// Which day copies are kept: the 30 most recent copies up to today, plus the first copy of each month,
// for the current month and the 12 before it (the current month's first is kept from the start, so the
// copy that stands for a month is always its first). A copy dated after today (a clock that was set back)
// is never removed.
namespace Retention {

constexpr int kDailyCopies = 30;
constexpr int kMonthlyCopies = 12;

// The dates among `copies` to remove on `today`, oldest first.
QList<QDate> toRemove(QList<QDate> copies, const QDate& today);

} // namespace Retention
