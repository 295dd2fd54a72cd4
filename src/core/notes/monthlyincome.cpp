/*
 * Adds up a year's note totals month by month and turns them into chart data. read walks every
 * whole record, takes the month from the stored issue date by position and adds the note's stored
 * total to that month in long double. A note of the year whose total cannot be read throws out of
 * the walk and ends the reading with a message and no sums. chart then rounds each month to whole
 * euros and pairs it with its name and colour. copiesToPrint turns the typed number of copies into
 * a count for printing.
 */
#include "core/notes/monthlyincome.h"

#include "core/lists/archivelines.h"
#include "core/notes/incomesummary.h"
#include "core/numbers/numbers.h"
#include "core/store/cp1252.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// The colours of the twelve months, January first.
constexpr std::array<QRgb, 12> kMonthColours = {0xFFFF0000, 0xFF0000FF, 0xFFFFE4C4, 0xFFFF00FF, 0xFFC0DCC0, 0xFFFFFF00,
                                                0xFF00FF00, 0xFFC0C0C0, 0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000};

// Two line breaks, separating each message's warning from its advice.
const QString kTwoBreaks = QStringLiteral("\n\r\n\r");

QString fileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

QString unreadableArchive(const QString& path)
{
    return QStringLiteral("Attenzione: impossibile leggere l'archivio delle note di tintoria ") + fileName(path) +
           QStringLiteral(".") + kTwoBreaks +
           QStringLiteral("Il file non si pu\u00F2 aprire o leggere fino in fondo: accertarsi di possedere i "
                          "privilegi di lettura e scrittura nella cartella di installazione del programma.");
}

QString unreadableTotal(const QString& path, qint64 position, const QString& total)
{
    // The stored total is quoted as it is, so the user sees exactly what the note holds.
    return QStringLiteral("Attenzione: la nota di tintoria in posizione %1 dell'archivio ").arg(position) +
           fileName(path) + QStringLiteral(" ha un totale che non \u00E8 un importo valido (\"") + total +
           QStringLiteral("\").") + kTwoBreaks +
           QStringLiteral("Le statistiche non possono essere calcolate: richiamare la nota nell'ambiente "
                          "Emissione note di tintoria, calcolarne il totale e salvarla.");
}

// Thrown out of the reading at a note whose total is not a number.
struct UnreadableTotal
{
    qint64 position;
    QString total;
};

// The month of a trimmed date text in `year` (both as stored bytes), by position: the text followed by ten
// spaces, its characters 4-5 are the month and 7-10 the year, each trimmed.
int monthOfStored(std::string_view date, std::string_view year)
{
    // Any index past the end reads as a space, which applies the "followed by ten spaces" rule
    // without building that text.
    auto at = [date](size_t i) { return i < date.size() ? date[i] : ' '; };
    // Spaces and control characters count as blank.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    // Indices 6..9 hold the year. They are trimmed on both ends, then compared with the wanted
    // year character by character. For example, "05/03/2015" with "2015" matches and gives month
    // 3. In "5/3/2015" only "15" sits at 6..9, so its length differs and the result is 0.
    size_t first = 6;
    size_t last = 10;
    while (first < last && blank(at(first)))
        ++first;
    while (last > first && blank(at(last - 1)))
        --last;
    if (last - first != year.size())
        return 0;
    for (size_t i = 0; i < year.size(); ++i) {
        if (at(first + i) != year[i])
            return 0;
    }
    // "01".."12", exactly two digits once trimmed.
    const char tens = at(3);
    const char units = at(4);
    // The tens digit may only be 0 or 1, and "00" and "13".."19" then fail the 1..12 range check.
    if (tens < '0' || tens > '1' || units < '0' || units > '9')
        return 0;
    const int month = (tens - '0') * 10 + (units - '0');
    return month >= 1 && month <= 12 ? month : 0;
}

} // namespace

namespace MonthlyIncome {

int monthOf(const QString& dateText, const QString& year)
{
    // Both texts are encoded to their stored byte form, so this check matches the one read applies
    // to the archive's records.
    const QByteArray date = Cp1252::encode(ShortText::trimmed(dateText));
    const QByteArray wanted = Cp1252::encode(ShortText::trimmed(year));
    return monthOfStored(std::string_view(date.constData(), size_t(date.size())),
                         std::string_view(wanted.constData(), size_t(wanted.size())));
}

double roundedToEuro(double sum)
{
    // Rounds half up: 12.5 gives 13, 12.49 gives 12, and -2.5 gives -2.
    return std::floor(sum + 0.5);
}

Sums read(const QString& path, const QString& year)
{
    Sums sums;
    const QByteArray wantedBytes = Cp1252::encode(ShortText::trimmed(year));
    const std::string_view wanted(wantedBytes.constData(), size_t(wantedBytes.size()));
    const RecordLayout& layout = TRecRicevuta::Layout();
    // The months are summed in long double and narrowed to double only when copied into sums.
    std::array<long double, 12> months{};
    bool read = true;
    try {
        // The bytes of an incomplete last record are not a record: the reading ignores them.
        read = readAllRecords(path, TRecRicevuta::Size, [&](qint64 position, const char* record) {
            const int month = monthOfStored(layout.trimmedBytes(record, TRecRicevuta::Data), wanted);
            if (month == 0)
                return;
            const std::optional<double> value = IncomeSummary::storedTotal(record);
            // Only notes of the wanted year reach this check, so a bad total in another year does
            // not stop the reading.
            if (!value)
                throw UnreadableTotal{position, layout.text(record, TRecRicevuta::Totale)};
            months[size_t(month - 1)] += *value;
        });
    } catch (const UnreadableTotal& bad) {
        // The months are not copied, so every sum stays zero alongside the failure.
        sums.failure = unreadableTotal(path, bad.position, bad.total);
        return sums;
    }
    // A failed reading still copies the months added up before it stopped, with the failure set.
    if (!read)
        sums.failure = unreadableArchive(path);
    for (size_t month = 0; month < months.size(); ++month)
        sums.months[month] = double(months[month]);
    return sums;
}

ChartData chart(const std::array<double, 12>& months, const QString& year)
{
    ChartData data;
    data.title = QStringLiteral("Statistiche incassi percepiti");
    if (!ShortText::trimmed(year).isEmpty())
        data.subtitle = QStringLiteral("Anno ") + ShortText::trimmed(year);
    data.footLine = QStringLiteral("Tutti gli importi sono arrotondati all'euro");
    data.legendTitle = QStringLiteral("Incassi:");
    data.emptyText = QStringLiteral("Nessun incasso nell'anno");
    // Points go from January to December, each taking its name and colour from the same index.
    for (size_t month = 0; month < months.size(); ++month) {
        data.points.append({IncomeSummary::monthNames().at(qsizetype(month)), roundedToEuro(months[month]),
                            QColor::fromRgba(kMonthColours[month])});
    }
    return data;
}

QString printName(const ChartData& chart)
{
    // For example, "Statistiche incassi percepiti - Anno 2015" when a year was given, and the
    // title alone otherwise.
    return chart.subtitle.isEmpty() ? chart.title : chart.title + QStringLiteral(" - ") + chart.subtitle;
}

int copiesToPrint(const QString& answer)
{
    if (ShortText::trimmed(answer).isEmpty())
        return 1;
    // The digit check runs on the untrimmed answer, so " 5" gives 1, while "0" passes and gives 0.
    for (const QChar c : answer) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 1;
    }
    bool fits = false;
    const qulonglong value = answer.toULongLong(&fits);
    // A digit string too long for an unsigned 64-bit number fails to convert and gives
    // kMostCopies, as any value above that limit does.
    return fits ? int(std::min<qulonglong>(value, kMostCopies)) : kMostCopies;
}

} // namespace MonthlyIncome
