#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

// Windows-1252, the code page of every text the program stores.
namespace Cp1252 {

// Decodes single-byte text. The five unassigned bytes decode to the C1 control of the same code.
QString decode(const QByteArray& bytes);
QString decode(const char* data, qsizetype length);
// Decodes `length` bytes onto the end of `text` (list lines are built this way without a string per field).
void appendDecoded(QString& text, const char* data, qsizetype length);

// Encodes with a best fit: a character outside the code page becomes its Latin transliteration where
// one exists (Ł -> L, ő -> o, Ж -> Z), `unmapped` where nothing fits. With `maxBytes` the conversion
// stops once it has that many bytes, so a long text costs no more than the part that is kept.
QByteArray encode(QStringView text, qsizetype maxBytes = -1, char unmapped = '?');

// The byte for one code point, or -1 when the code page lacks it.
int byteFor(char32_t codePoint);

// The bytes of a text character for character, or nothing when the code page lacks one of them (such a
// text occurs in no stored text).
std::optional<QByteArray> encodeExactly(QStringView text);

// True when `a` comes before `b` compared character by character by their bytes in the code page, a text
// that begins a longer one first. Characters the code page lacks come after every byte, by code point.
bool lessByCode(QStringView a, QStringView b);

} // namespace Cp1252
