/*
 * Converts between screen text and the fixed-size, length-prefixed fields of the record files, and
 * provides the ASCII-only case helpers the program's comparisons use. store and read are the two
 * directions over a field in place. ToShortText and FromShortText wrap them for a standalone
 * QByteArray, whose size fixes the capacity.
 */
#include "core/store/shorttext.h"

#include "core/store/cp1252.h"

#include <algorithm>
#include <cstring>

namespace ShortText {

namespace {

// Works on a view, so trimming copies nothing; codes 0 to 32 are dropped at both ends, so " \tAB
// \n" keeps "AB".
QStringView trimmedView(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QString trimmed(const QString& text)
{
    const QStringView kept = trimmedView(text);
    // Returns the original string when nothing was cut, sharing its data instead of building a new
    // one.
    return kept.size() == text.size() ? text : kept.toString();
}

void store(char* field, int capacity, const QString& text)
{
    // Only what the field keeps is converted.
    const QByteArray bytes = Cp1252::encode(trimmedView(text), capacity);
    // Zeroes the length byte and every character byte first, so the unused end of the field is
    // always zero: "AB" in capacity 5 gives 02 'A' 'B' 00 00 00.
    std::memset(field, 0, size_t(capacity) + 1);
    field[0] = char(bytes.size());
    std::memcpy(field + 1, bytes.constData(), size_t(bytes.size()));
}

QString readUntrimmed(const char* field, int capacity)
{
    // The length byte is read unsigned and capped at the capacity, so a byte of 200 in a field of
    // capacity 30 reads 30 characters and never past the field.
    const int length = std::min<int>(static_cast<unsigned char>(field[0]), capacity);
    return Cp1252::decode(field + 1, length);
}

QString read(const char* field, int capacity)
{
    return trimmed(readUntrimmed(field, capacity));
}

QByteArray ToShortText(const QString& text, int capacity)
{
    QByteArray field(capacity + 1, '\0');
    store(field.data(), capacity, text);
    return field;
}

QString FromShortText(const QByteArray& field)
{
    // An empty array has no length byte and reads as empty text; otherwise the capacity is the
    // array size less the length byte.
    if (field.isEmpty())
        return {};
    return read(field.constData(), int(field.size()) - 1);
}

namespace {

// The text with the letters from `first` to `last` moved by `shift`, written in one pass (lists fold
// every one of their lines).
QString shiftLetters(const QString& text, char16_t first, char16_t last, int shift)
{
    // Allocated once at full size and filled character by character; characters outside the range
    // keep their code.
    QString shifted(text.size(), Qt::Uninitialized);
    const QChar* in = text.constData();
    QChar* out = shifted.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i].unicode();
        out[i] = QChar(c >= first && c <= last ? char16_t(c + shift) : c);
    }
    return shifted;
}

} // namespace

QString foldAsciiCase(const QString& text)
{
    return shiftLetters(text, u'A', u'Z', 32);
}

QString upperAscii(const QString& text)
{
    return shiftLetters(text, u'a', u'z', -32);
}

bool holdsCapitals(std::string_view text, std::string_view capitals)
{
    // A pattern longer than the text cannot fit, and an empty pattern is never found.
    if (capitals.empty() || capitals.size() > text.size())
        return false;
    // Only a-z are raised; accented bytes compare as they are, as in upperAscii.
    const auto capital = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; };
    // The last start that leaves room for the whole pattern: a text of 10 bytes and capitals of 3
    // try starts 0 to 7.
    const size_t last = text.size() - capitals.size();
    for (size_t start = 0; start <= last; ++start) {
        size_t i = 0;
        while (i < capitals.size() && capital(text[start + i]) == capitals[i])
            ++i;
        if (i == capitals.size())
            return true;
    }
    return false;
}

} // namespace ShortText
