#include "core/store/shorttext.h"

#include "core/store/cp1252.h"

#include <algorithm>
#include <cstring>

namespace ShortText {

namespace {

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
    return kept.size() == text.size() ? text : kept.toString();
}

void store(char* field, int capacity, const QString& text)
{
    // Only what the field keeps is converted.
    const QByteArray bytes = Cp1252::encode(trimmedView(text), capacity);
    std::memset(field, 0, size_t(capacity) + 1);
    field[0] = char(bytes.size());
    std::memcpy(field + 1, bytes.constData(), size_t(bytes.size()));
}

QString readUntrimmed(const char* field, int capacity)
{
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
    if (field.isEmpty())
        return {};
    return read(field.constData(), int(field.size()) - 1);
}

QString foldAsciiCase(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return folded;
}

QString upperAscii(const QString& text)
{
    QString upper = text;
    for (QChar& c : upper) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    }
    return upper;
}

} // namespace ShortText
