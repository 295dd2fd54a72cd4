#include "core/notes/monthlyincome.h"

#include "core/lists/archivelines.h"
#include "core/notes/incomesummary.h"
#include "core/numbers/numbers.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

// The colours of the twelve months, January first.
constexpr std::array<QRgb, 12> kMonthColours = {0xFFFF0000, 0xFF0000FF, 0xFFFFE4C4, 0xFFFF00FF, 0xFFC0DCC0, 0xFFFFFF00,
                                                0xFF00FF00, 0xFFC0C0C0, 0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000};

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
    return QStringLiteral("Attenzione: la nota di tintoria in posizione %1 dell'archivio ").arg(position) +
           fileName(path) + QStringLiteral(" ha un totale che non \u00E8 un numero (\"") + total +
           QStringLiteral("\").") + kTwoBreaks +
           QStringLiteral("Le statistiche non possono essere calcolate: richiamare la nota nell'ambiente "
                          "Emissione note di tintoria, calcolarne il totale e salvarla.");
}

QString incompleteRecord(const QString& path, qint64 position)
{
    return QStringLiteral("Attenzione: l'archivio delle note di tintoria ") + fileName(path) +
           QStringLiteral(" termina con una scheda incompleta (posizione %1).").arg(position) + kTwoBreaks +
           QStringLiteral("Le statistiche non possono essere calcolate su un archivio danneggiato.");
}

// Thrown out of the reading at a note whose total is not a number.
struct UnreadableTotal
{
    qint64 position;
    QString total;
};

} // namespace

namespace MonthlyIncome {

int monthOf(const QString& dateText, const QString& year)
{
    const QString padded = ShortText::trimmed(dateText) + QString(10, QLatin1Char(' '));
    if (ShortText::trimmed(padded.mid(6, 4)) != year)
        return 0;
    // "01".."12" are the first twelve day texts.
    const qsizetype month = IncomeSummary::dayTexts().indexOf(ShortText::trimmed(padded.mid(3, 2)));
    return month >= 0 && month < 12 ? int(month) + 1 : 0;
}

double roundedToEuro(double sum)
{
    return std::floor(sum + 0.5);
}

Sums read(const QString& path, const QString& year)
{
    Sums sums;
    const QString wanted = ShortText::trimmed(year);
    const RecordLayout& layout = TRecRicevuta::Layout();
    std::array<long double, 12> months{};
    qint64 records = 0;
    bool read = true;
    try {
        read = readAllRecords(path, TRecRicevuta::Size, [&](qint64 position, const char* record) {
            records = position;
            const int month = monthOf(layout.text(record, TRecRicevuta::Data), wanted);
            if (month == 0)
                return;
            const QString total = layout.text(record, TRecRicevuta::Totale);
            const std::optional<double> value = Numbers::ParseAmount(total);
            if (!value)
                throw UnreadableTotal{position, total};
            months[size_t(month - 1)] += *value;
        });
    } catch (const UnreadableTotal& bad) {
        sums.failure = unreadableTotal(path, bad.position, bad.total);
        return sums;
    }
    if (!read)
        sums.failure = unreadableArchive(path);
    else if (QFileInfo(path).size() % TRecRicevuta::Size != 0)
        sums.failure = incompleteRecord(path, records + 1);
    for (size_t month = 0; month < months.size(); ++month)
        sums.months[month] = double(months[month]);
    return sums;
}

ChartData chart(const std::array<double, 12>& months)
{
    ChartData data;
    data.title = QStringLiteral("Statistiche incassi percepiti");
    data.footLine = QStringLiteral("Tutti gli importi sono arrotondati all'euro");
    data.legendTitle = QStringLiteral("Incassi:");
    data.emptyText = QStringLiteral("Nessun incasso nell'anno");
    for (size_t month = 0; month < months.size(); ++month) {
        data.points.append({IncomeSummary::monthNames().at(qsizetype(month)), roundedToEuro(months[month]),
                            QColor::fromRgba(kMonthColours[month])});
    }
    return data;
}

int copiesToPrint(const QString& answer)
{
    if (ShortText::trimmed(answer).isEmpty())
        return 1;
    for (const QChar c : answer) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 1;
    }
    bool fits = false;
    const qulonglong value = answer.toULongLong(&fits);
    return fits ? int(std::min<qulonglong>(value, kMostCopies)) : kMostCopies;
}

} // namespace MonthlyIncome
