#include "core/store/attachmentname.h"

#include "core/store/cp1252.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"

#include <QFile>

namespace {

// File systems take names of at most 255 bytes (UTF-8 on Linux); the code page's accented letters
// take two bytes there.
constexpr qsizetype kMaxNameBytes = 255;
// A longer tail after the last dot is no extension worth keeping.
constexpr qsizetype kMaxExtension = 16;

bool fits(const QByteArray& stem, const QByteArray& extension)
{
    const QString name = Cp1252::decode(stem + extension);
    return stem.size() + extension.size() <= AttachmentName::capacity() &&
           QFile::encodeName(name).size() <= kMaxNameBytes;
}

} // namespace

namespace AttachmentName {

int capacity()
{
    return TRecCliente::Layout().field(TRecCliente::File01).capacity;
}

QString storedForm(const QString& fileName)
{
    const QByteArray bytes = Cp1252::encode(ShortText::trimmed(fileName), -1, '_');
    const qsizetype dot = bytes.lastIndexOf('.');
    const bool hasExtension = dot > 0 && bytes.size() - dot <= kMaxExtension;
    QByteArray stem = hasExtension ? bytes.left(dot) : bytes;
    const QByteArray extension = hasExtension ? bytes.mid(dot) : QByteArray();
    if (fits(stem, extension))
        return Cp1252::decode(bytes);
    stem.truncate(capacity());
    while (!stem.isEmpty() && !fits(stem, extension))
        stem.chop(1);
    if (!fits(stem, extension))
        return {};
    // The record keeps its texts trimmed: a cut that ends in a space must not leave it to the record.
    return ShortText::trimmed(ShortText::trimmed(Cp1252::decode(stem)) + Cp1252::decode(extension));
}

} // namespace AttachmentName
