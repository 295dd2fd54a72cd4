/*
 * Turns raw file-name bytes into a QString and back without loss. decode keeps valid UTF-8 as text
 * and maps every other byte to one lone surrogate in U+DC80..U+DCFF; encode reverses this, so
 * encode(decode(b)) gives b again. hasKeptBytes and shown build on encode, and shown re-reads the
 * raw bytes to render the non-UTF-8 ones as Windows-1252 letters for display.
 */
#include "core/backup/nativename.h"

#include "core/store/cp1252.h"

namespace {

constexpr char16_t kKeptBase = 0xDC00; // a kept byte b >= 0x80 is U+DC00 + b, that is U+DC80..U+DCFF

bool isKept(char16_t unit)
{
    // Only U+DC80..U+DCFF: an ASCII byte is always valid UTF-8, so a kept byte is at least 0x80.
    return unit >= kKeptBase + 0x80 && unit <= kKeptBase + 0xFF;
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `at`, or 0 when the bytes there are not one.
int sequenceLength(const QByteArray& bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
    const unsigned char lead = byte(at);
    int length = 0;
    unsigned char low = 0x80; // the range of the second byte, narrowed against overlong forms and surrogates
    unsigned char high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 the second byte must be A0..BF to rule out overlong three-byte forms; after ED
        // it stops at 9F, so no surrogate code point is decoded.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0 the second byte must be 90..BF against overlong forms; after F4 it stops at 8F,
        // so nothing above U+10FFFF passes.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size check comes first, so the second byte is read only when the whole sequence fits;
    // the later bytes then need only be continuation bytes.
    if (at + length > bytes.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if (!isContinuation(byte(at + i)))
            return 0;
    }
    return length;
}

} // namespace

namespace NativeName {

QString decode(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = sequenceLength(bytes, at);
        if (length == 0) {
            // E.g. "caff\xe8": 0xE8 leads a three-byte form but the name ends there, so it becomes
            // U+DCE8.
            name.append(QChar(char16_t(kKeptBase + static_cast<unsigned char>(bytes.at(at)))));
            ++at;
        } else {
            name.append(QString::fromUtf8(bytes.constData() + at, length));
            at += length;
        }
    }
    return name;
}

QByteArray encode(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype from = 0; // the start of the run of ordinary text not yet converted
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name.at(i).unicode();
        // A kept-range unit right after a high surrogate is the low half of a real pair, not a
        // kept byte.
        const bool pairedLow = i > 0 && QChar::isHighSurrogate(name.at(i - 1).unicode());
        if (isKept(unit) && !pairedLow) {
            bytes += QStringView(name).mid(from, i - from).toUtf8();
            bytes += char(unit - kKeptBase);
            from = i + 1;
        }
    }
    bytes += QStringView(name).mid(from).toUtf8();
    return bytes;
}

bool hasKeptBytes(const QString& name)
{
    // The two differ where encode wrote a raw byte for a kept unit.
    return encode(name) != name.toUtf8();
}

QString shown(const QString& name)
{
    if (!hasKeptBytes(name))
        return name;
    QString text;
    const QByteArray bytes = encode(name);
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = sequenceLength(bytes, at);
        // Each byte outside valid UTF-8 is decoded alone as Windows-1252, so 0xE8 shows as è.
        text +=
            length == 0 ? Cp1252::decode(bytes.constData() + at, 1) : QString::fromUtf8(bytes.constData() + at, length);
        at += length == 0 ? 1 : length;
    }
    return text;
}

} // namespace NativeName
