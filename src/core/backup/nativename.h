#pragma once

#include <QByteArray>
#include <QString>

// File names as the disk holds them. A name copied from an old machine may not be valid UTF-8 (a Latin-1
// "ricevuta_caff\xe8.pdf"); Qt's own conversions cannot give such a name back, so the safety copies keep
// every name in a form that turns back into its exact bytes.
namespace NativeName {

// The name's bytes as text: valid UTF-8 decoded as usual, each byte outside it kept as the lone surrogate
// U+DC80 + (byte - 0x80), which no decoded name holds.
QString decode(const QByteArray& bytes);
// The bytes `decode` came from.
QByteArray encode(const QString& name);

// Whether the name holds kept bytes (it is not valid UTF-8 on the disk).
bool hasKeptBytes(const QString& name);
// The name for the user: kept bytes read as the Windows-1252 letters an old machine meant by them.
QString shown(const QString& name);

} // namespace NativeName
