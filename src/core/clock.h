#pragma once

#include <QDate>
#include <QDateTime>

// "Today" and "now" for the whole program; tests may fix them.
namespace Clock {

QDate today();
QDateTime now();

// Fixes the clock at the given moment; an invalid value returns to the system clock.
void setForTesting(const QDateTime& moment);

} // namespace Clock
