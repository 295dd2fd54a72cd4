#pragma once

#include "core/lists/archivelines.h"
#include "core/lists/summaryline.h"
#include "core/store/records.h"

#include <QDate>

#include <array>

// The lists of a year's notes: the note search and the lists of the accounts still open show one line
// per note and hand the chosen note to the note editor.
namespace NoteLists {

// Number, issue date, first customer line, first service and total (the search).
const LineLayout& searchLine();
// The same with the pick-up date, when the account falls due, in place of the issue date (the unpaid
// and overdue lists).
const LineLayout& dueLine();

// The record fields the ten search criteria are looked for in, in the order Enter moves through them:
// number, issue date, customer lines 1 to 4, service descriptions 1 to 4.
constexpr int kCriteriaCount = 10;
const std::array<int, kCriteriaCount>& criteriaFields();

// A note still to be paid: its paid flag, trimmed, is exactly "No".
bool isUnpaid(const char* record);

// The overdue list's selection: a note still to be paid whose pick-up date is `today` or earlier is
// listed; the pick-up time plays no part. An unpaid note whose pick-up date cannot be read is
// Unreadable (left out and named); a paid note is never overdue, whatever its date holds.
Selection overdueSelection(const char* record, const QDate& today);

// The line under the unpaid and overdue lists, and at the end of their printout: how many notes are
// listed and the sum of their totals still to be paid.
QString dueTotalLine(qsizetype notes, long double due);

// The warning of the overdue list when it had to leave out notes whose pick-up date cannot be read,
// naming their positions in the archive.
QString unreadableNotice(const QList<qint64>& positions);

} // namespace NoteLists
