/*
 * Turns a typed or scanned note code into a year and a number, then scans that year's archive for
 * the notes that carry the number. parse() normalises the text by trimming it, splitting it at a
 * dash or apostrophe and dropping leading zeros. isNumber() compares a stored number with that
 * normal form, and find() keeps the last match and a count. lookUp() chains them, falls back on
 * the chosen year when the code gives none, and turns each result into an Outcome with its
 * message.
 */
#include "core/notes/notelookup.h"

#include "core/notes/noterules.h"
#include "core/store/archivio.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"

#include <algorithm>

namespace NoteLookup {

const QString kUnreadableCode = QStringLiteral(
    "Attenzione: indicare il numero della nota (ad esempio 125) oppure il codice stampato sotto il codice a barre "
    "(ad esempio 2026-125).");

namespace {

// parse() refuses a number that still has more than 20 digits after its leading zeros are dropped.
constexpr int kNumberCapacity = 20; // NumRic

bool allDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Leading zeros of a run of digits, all but the last digit at most.
template <typename Digits, typename Zero> qsizetype leadingZeros(const Digits& digits, Zero zero)
{
    // Stops one short of the end, so an all-zero run keeps its last digit: "000" gives 2 and reads
    // as "0", and "0125" gives 1 and reads as "125".
    qsizetype zeros = 0;
    while (zeros + 1 < qsizetype(digits.size()) && digits[zeros] == zero)
        ++zeros;
    return zeros;
}

QString yearOf(const QString& chosenYear)
{
    // Only a trimmed year of exactly four digits is used; anything else gives an empty year, which
    // lookUp() reports as NoYear.
    const QString year = ShortText::trimmed(chosenYear);
    return year.size() == 4 && allDigits(year) ? year : QString();
}

} // namespace

std::optional<Code> parse(const QString& text)
{
    const QString code = ShortText::trimmed(text);
    QStringView year;
    QStringView digits(code);
    // A scanner set to a US keyboard on an Italian one types the dash as an apostrophe (the same key).
    qsizetype dash = code.indexOf(QLatin1Char('-'));
    // The dash is preferred; an apostrophe is taken as the separator only when the text holds no
    // dash.
    if (dash < 0)
        dash = code.indexOf(QLatin1Char('\''));
    if (dash >= 0) {
        year = QStringView(code).left(dash);
        digits = QStringView(code).mid(dash + 1);
        // A separator makes the year part mandatory, so "-125" and a year of two digits are
        // refused here.
        if (year.size() != 4 || !allDigits(year))
            return std::nullopt;
    }
    // Also refuses an empty number, so a code that ends in the separator does not read.
    if (!allDigits(digits))
        return std::nullopt;
    const QString number = digits.mid(leadingZeros(digits, u'0')).toString();
    if (number.size() > kNumberCapacity)
        return std::nullopt;
    return Code{year.toString(), number};
}

bool isNumber(std::string_view storedNumber, const QString& number)
{
    if (storedNumber.empty() ||
        !std::all_of(storedNumber.begin(), storedNumber.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Both sides are compared without leading zeros, so a stored "00125" matches "125", and a
    // stored "000" becomes "0".
    const std::string_view stored = storedNumber.substr(size_t(leadingZeros(storedNumber, '0')));
    if (qsizetype(stored.size()) != number.size())
        return false;
    for (qsizetype i = 0; i < number.size(); ++i) {
        // The number holds only ASCII digits from parse(), so comparing its Latin-1 byte with the
        // stored byte is exact.
        if (stored[size_t(i)] != number[i].toLatin1())
            return false;
    }
    return true;
}

Found find(const QString& archivePath, const QString& number)
{
    Found found;
    // A file shorter than one record returns the empty Found: count 0, position 0.
    if (TArchivio::Size(archivePath) < TRecRicevuta::Size)
        return found; // no archive (not created here), or not one whole note
    const RecordLayout& layout = TRecRicevuta::Layout();
    TArchivio::ReadAll(archivePath, TRecRicevuta::Size, [&](qint64 position, const char* record) {
        if (!isNumber(layout.trimmedBytes(record, TRecRicevuta::NumRic), number))
            return;
        // Each match overwrites position and record, so after the scan they hold the last matching
        // note in file order, and count says how many matched.
        ++found.count;
        found.position = position;
        found.record = QByteArray(record, TRecRicevuta::Size);
    });
    return found;
}

Outcome lookUp(const QString& text, const QString& chosenYear)
{
    Outcome outcome;
    const std::optional<Code> code = parse(text);
    if (!code) {
        outcome.message = kUnreadableCode;
        return outcome;
    }
    outcome.number = code->number;
    // A year in the code wins over the chosen year.
    outcome.year = code->year.isEmpty() ? yearOf(chosenYear) : code->year;
    if (outcome.year.isEmpty()) {
        outcome.kind = Outcome::Kind::NoYear;
        return outcome;
    }
    outcome.note = find(NoteRules::archivePathOfYear(outcome.year), outcome.number);
    if (outcome.note.count == 0) {
        outcome.kind = Outcome::Kind::NotFound;
        outcome.message = QStringLiteral("Nessuna nota n. %1 nell'archivio del %2.").arg(outcome.number, outcome.year);
        return outcome;
    }
    outcome.kind = Outcome::Kind::Found;
    // Several matches still count as Found; the message only warns that the last one is shown.
    if (outcome.note.count > 1)
        outcome.message = QStringLiteral("Nell'archivio del %1 ci sono %2 note con il n. %3: \u00E8 mostrata l'ultima "
                                         "inserita.")
                              .arg(outcome.year)
                              .arg(outcome.note.count)
                              .arg(outcome.number);
    return outcome;
}

} // namespace NoteLookup
