#include "core/store/cp1252.h"

#include <QList>

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the code page is Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A character's place in the code page's order: its byte, or past every byte when it has none.
uint codeRank(QChar c)
{
    const int byte = Cp1252::byteFor(c.unicode());
    return byte >= 0 ? uint(byte) : 0x100u + c.unicode();
}

// Every script to Latin, then plain letters for whatever Latin the code page still lacks (Ł, ő, ě),
// so the letters the code page has (ë, ß, š) are kept.
std::unique_ptr<icu::Transliterator> makeTransliterator()
{
    QString codePage = QStringLiteral("[^\\u0000-\\u007F\\u00A0-\\u00FF");
    for (char16_t c : kHighControls)
        codePage += QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    codePage += u']';
    const QString id = QStringLiteral("Any-Latin; ") + codePage + QStringLiteral(" Latin-ASCII");
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    std::unique_ptr<icu::Transliterator> transliterator(icu::Transliterator::createInstance(
        icu::UnicodeString(reinterpret_cast<const UChar*>(id.utf16()), int32_t(id.size())), UTRANS_FORWARD, parseError,
        status));
    return U_SUCCESS(status) ? std::move(transliterator) : nullptr;
}

// Without ICU's data: the bare letter of an accented one (ő -> o), else the text as it is.
QString strippedOfAccents(const QString& run)
{
    QString bare;
    for (char32_t codePoint : run.toUcs4()) {
        const QString decomposed = QString::fromUcs4(&codePoint, 1).normalized(QString::NormalizationForm_D);
        bare +=
            decomposed.size() > 1 && Cp1252::byteFor(decomposed.at(0).unicode()) >= 0 ? decomposed.left(1) : decomposed;
    }
    return bare;
}

// The Latin stand-in of a run of characters that the code page lacks.
QString transliterated(const QString& run)
{
    // ICU transliterators are not to be shared between threads; each thread makes its own once.
    thread_local const std::unique_ptr<icu::Transliterator> transliterator = makeTransliterator();
    if (!transliterator)
        return strippedOfAccents(run);
    icu::UnicodeString text(reinterpret_cast<const UChar*>(run.utf16()), int32_t(run.size()));
    transliterator->transliterate(text);
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Appends `text` (composed first, so a letter followed by a combining accent is one character) with
// every run of characters outside the code page replaced by its transliteration.
void appendTransliterating(QByteArray& bytes, QStringView text, qsizetype maxBytes, char unmapped)
{
    const QList<uint> codePoints = text.toString().normalized(QString::NormalizationForm_C).toUcs4();
    qsizetype i = 0;
    while (i < codePoints.size() && bytes.size() < maxBytes) {
        const int byte = Cp1252::byteFor(codePoints[i]);
        if (byte >= 0) {
            bytes.append(char(byte));
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < codePoints.size() && Cp1252::byteFor(codePoints[end]) < 0)
            ++end;
        const QString standIn =
            transliterated(QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData() + i), end - i));
        for (char32_t codePoint : standIn.toUcs4()) {
            const int fit = Cp1252::byteFor(codePoint);
            bytes.append(fit >= 0 ? char(fit) : unmapped);
        }
        i = end;
    }
}

} // namespace

namespace Cp1252 {

int byteFor(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return int(codePoint);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == codePoint)
            return 0x80 + i;
    }
    return -1;
}

std::optional<QByteArray> encodeExactly(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = byteFor(text[i].unicode());
        if (byte < 0)
            return std::nullopt;
        bytes[i] = char(byte);
    }
    return bytes;
}

bool lessByCode(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return codeRank(a[i]) < codeRank(b[i]);
    }
    return a.size() < b.size();
}

void appendDecoded(QString& text, const char* data, qsizetype length)
{
    const qsizetype start = text.size();
    text.resize(start + length);
    QChar* out = text.data() + start;
    for (qsizetype i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        out[i] = (byte >= 0x80 && byte <= 0x9F) ? QChar(kHighControls[byte - 0x80]) : QChar(byte);
    }
}

QString decode(const char* data, qsizetype length)
{
    QString text;
    appendDecoded(text, data, length);
    return text;
}

QString decode(const QByteArray& bytes)
{
    return decode(bytes.constData(), bytes.size());
}

QByteArray encode(QStringView text, qsizetype maxBytes, char unmapped)
{
    const qsizetype limit = maxBytes < 0 ? std::numeric_limits<qsizetype>::max() : maxBytes;
    QByteArray bytes;
    bytes.reserve(std::min(text.size(), limit));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int byte = byteFor(text[i].unicode());
        // The first character not kept still counts when it is a combining accent of the last one kept.
        if (byte >= 0 && bytes.size() == limit)
            break;
        if (byte < 0) {
            // The character before may take a combining accent that follows it: start from it again.
            if (i > 0) {
                --i;
                bytes.chop(1);
            }
            appendTransliterating(bytes, text.mid(i), limit, unmapped);
            break;
        }
        bytes.append(char(byte));
    }
    if (bytes.size() > limit)
        bytes.truncate(limit);
    return bytes;
}

} // namespace Cp1252
