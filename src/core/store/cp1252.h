#pragma once

#include <QByteArray>
#include <QString>

// Windows-1252, the code page of every text the program stores.
namespace Cp1252 {

// Decodes single-byte text. The five unassigned bytes decode to the C1 control of the same code.
QString decode(const QByteArray& bytes);
QString decode(const char* data, qsizetype length);

// Encodes with a best fit: a character outside the code page loses its accent when the bare letter
// exists (ő -> o), anything else becomes '?'. One character always gives one byte.
QByteArray encode(const QString& text);

// The byte for one code point, or -1 when the code page lacks it.
int byteFor(char32_t codePoint);

} // namespace Cp1252
