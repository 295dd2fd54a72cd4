#pragma once

#include "core/lists/archivelines.h"
#include "core/lists/listrows.h"
#include "core/lists/summaryline.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The income summary: the notes issued between two dates of one year, optionally of one customer, and the
// sum of their totals. The entry screen's checks, the fill, the total's format and the printed lines.
namespace IncomeSummary {

// The drop-down boxes: "01".."31" and the month names "Gennaio".."Dicembre".
const QStringList& dayTexts();
const QStringList& monthNames();

// The two-digit number of a month name, matched without regard to case and surrounding spaces; empty for
// any other text.
QString monthNumber(const QString& monthName);
// A day box's text, trimmed, is one of "01".."31".
bool isDayText(const QString& text);
// A month box's text, trimmed and in lower case, is one of the twelve names.
bool isMonthName(const QString& text);

// What the entry screen holds when "Visualizza riepilogo" is pressed: texts as typed, not trimmed.
struct Request
{
    QString year;                            // txtAnno
    QString startDay, startMonth, startYear; // txtGiornoInizio, txtMeseInizio, lblAnnoInizio
    QString endDay, endMonth, endYear;       // txtGiornoFine, txtMeseFine, lblAnnoFine
};

// Where the focus goes after a refused request.
enum class Focus { Year, StartDay, StartMonth, EndDay, EndMonth, Unchanged };

struct Refusal
{
    bool plainBox; // a plain box with OK only; otherwise a warning
    QString message;
    Focus focus;
};

// The checks of a request, in order. The composed dates are filled as far as the checks got (empty
// before), as the screen's lblDataInizio and lblDataFine show them.
struct Checked
{
    QString startText;
    QString endText;
    std::optional<Refusal> refusal; // none when the summary can be shown
    QDate start;
    QDate end;
};
Checked check(const Request& request);

// The message for an unexpected failure while the request is checked.
extern const QString kInaccessibleArchiveMessage;

// The line of a note in the summary.
const LineLayout& lineLayout();

// A note's stored total as the reports add it up: a plain decimal amount (Numbers::parsePlainAmount) whose
// whole part leaves room for two decimals in the total field, so at most 12 digits. Anything else (an
// exponent such as "1e308", "inf", a whole part no note can reach) is no value: the note counts as damaged.
constexpr int kTotalWholeDigits = 12;
std::optional<double> storedTotal(const char* record);

// What the fill found. Records whose issue date or total cannot be read (a damaged archive) are left out
// of the lines and of the sum, and named by their 1-based positions; an incomplete last record counts as
// one of them.
struct Summary
{
    QStringList lines; // in file order
    long double sum = 0;
    QList<qint64> unreadable;
    bool archiveFailed = false; // the archive could not be opened or read to its end
};

// Reads the archive at `path` (creating it when missing). A note is listed when `customerFilter` (as
// typed; blank lets every note through) occurs in its first customer line, A-Z and a-z taken as equal,
// and its issue date lies between `start` and `end`, both included.
Summary fill(const QString& path, const QString& customerFilter, const QDate& start, const QDate& end);

// The same fill as the screen keeps it: the lines as list rows (no text per line), and a reading that
// `progress` may stop, keeping what was found.
struct SummaryRows
{
    ListRows rows{lineLayout(), LineOrder::File};
    long double sum = 0;
    QList<qint64> unreadable;
    bool archiveFailed = false;
    bool stopped = false;
};
SummaryRows fillRows(const QString& path, const QString& customerFilter, const QDate& start, const QDate& end,
                     const ReadingProgress& progress = {});

// One message naming the records that could not be read, or an empty text when there are none.
QString unreadableRecordsMessage(const QList<qint64>& positions);

// The total as shown: the sum rounded half up to four decimals, in its shortest form, with at least two
// decimals (0 -> "0,00", 12,5 -> "12,50", 12,345 -> "12,345").
QString totalText(long double sum);

// "Dal   " + start + "   al   " + end, both trimmed.
QString intervalText(const QString& startText, const QString& endText);
// The customer filter as the result screen shows it: trimmed, or "- - -" when blank.
QString customerShown(const QString& customerFilter);

// The printout's title and lines: the summary lines, then the dashes, the interval and the total.
QString printTitle(const QString& customerShown);
QStringList printLines(const QStringList& lines, const QString& intervalText, const QString& totalText);
// The lines printed after the summary lines: the dashes, the interval and the total.
QStringList printTotals(const QString& intervalText, const QString& totalText);

} // namespace IncomeSummary
