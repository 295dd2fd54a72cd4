/*
 * Reads and writes the comma decimal texts used for amounts. Parsing rewrites the text into the
 * dot form std::from_chars accepts, either through canonicalForm (sign, comma, exponent, blanks)
 * or through the faster parsePlainAmount that parseAmountBytes tries first. Formatting takes 15
 * significant digits from std::to_chars and writes them in fixed or exponent form. The normalisers
 * chain these steps: parse, round with roundToPlaces, format with AmountText, then pad the
 * decimals. The templates read a QString and stored bytes alike through codeOf.
 */
#include "core/numbers/numbers.h"

#include "core/store/cp1252.h"
#include "core/store/shorttext.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace Numbers {

namespace {

// Used both as the to_chars precision in significand and as the exponent limit of fixed notation
// in AmountText.
constexpr int kSignificantDigits = 15;

// Characters of a decimal text, whether held as a QString or as the Windows-1252 bytes of a stored field:
// every character the notation uses is ASCII, and a byte stands for a character below 33 only when it is
// one, so both read alike.
char16_t codeOf(QChar c)
{
    return c.unicode();
}

char16_t codeOf(char c)
{
    // Going through unsigned char keeps bytes 128..255 at their own code instead of a negative
    // char widened.
    return static_cast<unsigned char>(c);
}

template <typename Char> bool isBlank(Char c)
{
    return codeOf(c) <= 32;
}

template <typename Char> bool isDigit(Char c)
{
    return codeOf(c) >= u'0' && codeOf(c) <= u'9';
}

// Copies the run of ASCII digits starting at `pos` into `out` and advances `pos` past it.
template <typename Text> int takeDigits(const Text& text, qsizetype& pos, std::string& out)
{
    int count = 0;
    while (pos < qsizetype(text.size()) && isDigit(text[pos])) {
        out += char(codeOf(text[pos]));
        ++pos;
        ++count;
    }
    return count;
}

template <typename Text> bool isAt(const Text& text, qsizetype pos, char16_t c)
{
    return pos < qsizetype(text.size()) && codeOf(text[pos]) == c;
}

template <typename Text> void takeSign(const Text& text, qsizetype& pos, std::string& out)
{
    // A plus sign is consumed but adds nothing to the output; only a minus is carried.
    if (isAt(text, pos, u'+') || isAt(text, pos, u'-')) {
        if (isAt(text, pos, u'-'))
            out += '-';
        ++pos;
    }
}

// Rewrites the accepted comma notation as the plain "d.dEd" form std::from_chars reads, or returns an
// empty string when the text does not follow the notation.
template <typename Text> std::string canonicalForm(const Text& text)
{
    const qsizetype size = qsizetype(text.size());
    qsizetype pos = 0;
    while (pos < size && isBlank(text[pos]))
        ++pos;

    std::string sign;
    takeSign(text, pos, sign);
    std::string whole;
    std::string fraction;
    const int wholeDigits = takeDigits(text, pos, whole);
    bool comma = false;
    if (isAt(text, pos, u',')) {
        comma = true;
        ++pos;
        takeDigits(text, pos, fraction);
    }
    // A sign alone or an empty text gives no value, while a lone comma passes and becomes "0.0".
    if (wholeDigits == 0 && !comma && fraction.empty())
        return {};

    std::string exponent;
    if (isAt(text, pos, u'E') || isAt(text, pos, u'e')) {
        ++pos;
        std::string exponentSign;
        takeSign(text, pos, exponentSign);
        std::string exponentDigits;
        // An "E" without digits after it, as in "5E" or "5E+", makes the whole text invalid.
        if (takeDigits(text, pos, exponentDigits) == 0)
            return {};
        exponent = "e" + exponentSign + exponentDigits;
    }

    while (pos < size && isBlank(text[pos]))
        ++pos;
    // Anything left after the trailing blanks, such as a second comma or a letter, rejects the
    // text.
    if (pos != size)
        return {};

    // "  -12,5e3 " becomes "-12.5e3", "5," becomes "5.0" and ",5" becomes "0.5".
    return sign + (whole.empty() ? "0" : whole) + "." + (fraction.empty() ? "0" : fraction) + exponent;
}

template <typename Text> std::optional<double> parseAmount(const Text& text)
{
    const std::string form = canonicalForm(text);
    if (form.empty())
        return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(form.data(), form.data() + form.size(), value);
    // from_chars reports result_out_of_range for values beyond a double, so "1E999" gives no
    // value.
    if (result.ec != std::errc() || result.ptr != form.data() + form.size())
        return std::nullopt;
    return value;
}

// The value rounded to 15 significant digits: its digits without trailing zeros and the decimal exponent
// of the first one.
struct Significand
{
    std::string digits;
    int exponent = 0;
};

Significand significand(double magnitude)
{
    char buffer[64];
    // Scientific form with 14 decimals holds exactly 15 significant digits: 12.5 becomes
    // "1.25000000000000e+01".
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, kSignificantDigits - 1);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    Significand s;
    for (char c : text.substr(0, e))
        if (c != '.')
            s.digits += c;
    s.exponent = std::stoi(text.substr(e + 1));
    // Trailing zeros are stripped but one digit always stays; 12.5 ends as digits "125", exponent
    // 1.
    while (s.digits.size() > 1 && s.digits.back() == '0')
        s.digits.pop_back();
    return s;
}

std::string fixedNotation(const Significand& s)
{
    if (s.exponent < 0)
        return "0," + std::string(size_t(-s.exponent - 1), '0') + s.digits;
    const size_t wholeLength = size_t(s.exponent) + 1;
    if (s.digits.size() <= wholeLength)
        return s.digits + std::string(wholeLength - s.digits.size(), '0');
    // Digits "125" with exponent 1 split after two digits: "12,5".
    return s.digits.substr(0, wholeLength) + "," + s.digits.substr(wholeLength);
}

std::string scientificNotation(const Significand& s)
{
    std::string mantissa = s.digits.substr(0, 1);
    if (s.digits.size() > 1)
        mantissa += "," + s.digits.substr(1);
    // Digits "25" with exponent -6 give "2,5E-6".
    return mantissa + "E" + std::to_string(s.exponent);
}

} // namespace

std::optional<double> ParseAmount(const QString& text)
{
    return parseAmount(text);
}

std::optional<double> parseAmountBytes(std::string_view bytes)
{
    // Stored amounts are nearly always plain ("12", "-3,50"): read straight, the general notation otherwise.
    size_t at = 0;
    size_t end = bytes.size();
    // Blanks are trimmed here because parsePlainAmount rejects them; the fallback gets the
    // untrimmed bytes, since canonicalForm skips blanks itself.
    while (at < end && isBlank(bytes[at]))
        ++at;
    while (end > at && isBlank(bytes[end - 1]))
        --end;
    // INT_MAX places no limit on whole digits for this reading.
    if (const std::optional<double> plain = parsePlainAmount(bytes.substr(at, end - at), INT_MAX))
        return plain;
    return parseAmount(bytes);
}

std::optional<double> parsePlainAmount(std::string_view bytes, int maxWholeDigits)
{
    char buffer[64];
    // Plain texts of 64 bytes or more give no value here; parseAmountBytes then still reads them
    // through parseAmount.
    if (bytes.empty() || bytes.size() >= sizeof buffer)
        return std::nullopt;
    size_t length = 0;
    size_t at = 0;
    if (bytes[0] == '-')
        buffer[length++] = bytes[at++];
    bool comma = false;
    bool leading = true; // still among the whole part's leading zeros
    int wholeDigits = 0;
    int digits = 0;
    for (; at < bytes.size(); ++at) {
        const char c = bytes[at];
        // A second comma falls to the last branch and rejects the text.
        if (c == ',' && !comma) {
            comma = true;
            buffer[length++] = '.';
        } else if (c >= '0' && c <= '9') {
            buffer[length++] = c;
            ++digits;
            // Leading zeros of the whole part are not counted: "007,5" has one whole digit.
            if (!comma && !(leading && c == '0')) {
                leading = false;
                ++wholeDigits;
            }
        } else {
            return std::nullopt;
        }
    }
    // "-", "," and "-," hold no digit and give no value.
    if (digits == 0 || wholeDigits > maxWholeDigits)
        return std::nullopt;
    if (buffer[length - 1] == '.')
        --length;
    double value = 0;
    const auto result = std::from_chars(buffer, buffer + length, value);
    if (result.ec != std::errc() || result.ptr != buffer + length)
        return std::nullopt;
    return value;
}

double roundToPlaces(double value, int places)
{
    long double scale = 1.0L;
    for (int i = 0; i < places; ++i)
        scale *= 10.0L;
    // Halves go towards the greater value: 0.125 at 2 places gives floor(13.0) = 13, 0.13, and
    // -2.5 at 0 places gives floor(-2.0) = -2.
    const long double shifted = static_cast<long double>(value) * scale + 0.5L;
    return static_cast<double>(std::floor(shifted) / scale);
}

double ToTwoPlaces(double value)
{
    return roundToPlaces(value, 2);
}

QString AmountText(double value)
{
    // Zero of either sign gives "0"; infinities and NaN are left to QString::number.
    if (value == 0 || !std::isfinite(value))
        return value == 0 ? QStringLiteral("0") : QString::number(value);
    const Significand s = significand(std::fabs(value));
    // Exponents from -5 to 14 are written in fixed form; 1e15 has exponent 15 and becomes "1E15".
    const bool fixed = s.exponent < kSignificantDigits && s.exponent >= -5;
    const std::string magnitude = fixed ? fixedNotation(s) : scientificNotation(s);
    return QString::fromLatin1((value < 0 ? "-" : "") + magnitude);
}

QString PadDecimals(const QString& text)
{
    QString s = text;
    // ",5" skips this, becomes "0,5" below and then "0,50" at the single-decimal step.
    if (!s.contains(u','))
        s += QStringLiteral(",00");
    // A text that trims to a lone comma would otherwise end up as ",00".
    if (ShortText::trimmed(s) == QStringLiteral(","))
        s = QStringLiteral("0,00");
    if (s.startsWith(u','))
        s = u'0' + ShortText::trimmed(s);
    if (s.endsWith(u','))
        s = ShortText::trimmed(s) + QStringLiteral("00");
    if (s.size() >= 2 && s[s.size() - 2] == u',' && isDigit(s.back()))
        s = ShortText::trimmed(s) + u'0';
    return s;
}

QString AtLeastTwoDecimals(const QString& text)
{
    // Unlike PadDecimals this neither trims nor completes a leading or trailing comma: "12," stays
    // "12,".
    if (!text.contains(u','))
        return text + QStringLiteral(",00");
    if (text.size() >= 2 && text[text.size() - 2] == u',' && isDigit(text.back()))
        return text + u'0';
    return text;
}

QString NormaliseNoteAmount(const QString& text)
{
    // A blank text stays empty, while an unreadable one becomes "0,00".
    if (ShortText::trimmed(text).isEmpty())
        return QString();
    const auto value = ParseAmount(text);
    if (!value)
        return QStringLiteral("0,00");
    // "3,456" gives 3.456, then 3.46 at cents, "3,46" and stays "3,46" after padding.
    return PadDecimals(AmountText(ToTwoPlaces(*value)));
}

std::optional<double> sumOfAmounts(const QStringList& amounts)
{
    // The running sum is kept in long double and narrowed only once at the end.
    long double sum = 0;
    for (const QString& amount : amounts) {
        const QString trimmed = ShortText::trimmed(amount);
        // Blank amounts are skipped, so only non-blank texts must parse.
        if (trimmed.isEmpty())
            continue;
        const auto value = ParseAmount(trimmed);
        if (!value)
            return std::nullopt;
        sum += *value;
    }
    return static_cast<double>(sum);
}

QString NoteTotalText(const QStringList& amounts)
{
    const auto sum = sumOfAmounts(amounts);
    if (!sum)
        return QStringLiteral("0,00");
    // The sum is first written with 15 significant digits, which takes away the error of adding
    // inexact tenths, and only then rounded to cents.
    const auto shown = ParseAmount(AmountText(*sum));
    // 0,1 + 0,2 sums to 0.30000000000000004, is written "0,3", read back as 0.3 and shown "0,30".
    // An infinite sum is written "inf", which does not parse, so it shows as "0,00".
    return PadDecimals(AmountText(ToTwoPlaces(shown.value_or(0))));
}

QString NormalisePriceAmount(const QString& text, int places)
{
    // Blank and unreadable texts both give "0,00".
    const auto value = ShortText::trimmed(text).isEmpty() ? std::nullopt : ParseAmount(text);
    if (!value)
        return QStringLiteral("0,00");
    // Padding only to two decimals keeps finer places: "2" gives "2,00", and "1,23456" at four
    // places gives "1,2346".
    return AtLeastTwoDecimals(AmountText(roundToPlaces(*value, places)));
}

QString NormaliseWholeNumber(const QString& text)
{
    const auto value = ShortText::trimmed(text).isEmpty() ? std::nullopt : ParseAmount(text);
    if (!value)
        return QStringLiteral("0");
    // Halves go towards the greater value: "2,5" gives "3" and "-2,5" gives "-2".
    return AmountText(roundToPlaces(*value, 0));
}

} // namespace Numbers
