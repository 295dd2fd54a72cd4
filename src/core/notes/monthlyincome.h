#pragma once

#include "core/chart/chart.h"

#include <QString>

#include <array>
#include <optional>

// The income statistics: the totals of a year's notes added up month by month and rounded to the euro.
namespace MonthlyIncome {

// The month of a note's issue date text in `year`, taken by position (characters 4-5 and 7-10 of the
// trimmed text followed by ten spaces), 1..12; 0 when the year differs or the month is not "01".."12".
int monthOf(const QString& dateText, const QString& year);

// A month's sum rounded half up to whole euros: the whole part of (sum + 0.5).
double roundedToEuro(double sum);

struct Sums
{
    std::array<double, 12> months{}; // January first, as added up
    // Set when the archive could not be read to its end, or a note of the year has a total that is not a
    // number: what went wrong, for the user, and the sums are not to be shown.
    std::optional<QString> failure;
};

// Reads the archive at `path` (creating it when missing) and adds the total of every note issued in
// `year` (the trimmed year text) to its month.
Sums read(const QString& path, const QString& year);

// The twelve points of the chart, January to December, with their labels, colours and the sums rounded to
// the euro; the chart's fixed texts, and under the title the year ("Anno 2015") when one is given.
ChartData chart(const std::array<double, 12>& months, const QString& year = {});

// The printed chart's document name: the chart's title and its year.
QString printName(const ChartData& chart);

// The number of copies from the answer to "Copie:": 1 when the answer is blank or holds anything but the
// digits 0-9 (spaces included); otherwise its value, at most kMostCopies.
constexpr int kMostCopies = 999;
int copiesToPrint(const QString& answer);

} // namespace MonthlyIncome
