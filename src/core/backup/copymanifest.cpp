#include "core/backup/copymanifest.h"

#include "core/backup/filecopy.h"
#include "core/backup/nativename.h"

#include <QDir>
#include <QFile>

#include <algorithm>

const QString CopyManifest::kFileName = QStringLiteral("Elenco_copia.txt");
const QString CopyManifest::kIncompleteName = QStringLiteral("COPIA_INCOMPLETA.txt");

namespace {

// A file name may hold any byte but '/' and NUL: the separators of the list and '%' are written as %XX, and
// so is every byte of a name that is not UTF-8, so that the list stays a UTF-8 text.
QByteArray escapedPath(const QString& path)
{
    const QByteArray bytes = NativeName::encode(path);
    if (NativeName::hasKeptBytes(path))
        return bytes.toPercentEncoding("/");
    QByteArray text = bytes;
    text.replace('%', "%25").replace('\t', "%09").replace('\n', "%0A").replace('\r', "%0D");
    return text;
}

// The list before content hashes were recorded, and today's.
const QByteArray kSizesHeader = "# Brisella - copia di sicurezza: dimensione, ora di modifica (ns), byte copiati, "
                                "collegabile, file\n";
const QByteArray kHeader = "# Brisella - copia di sicurezza: dimensione, ora di modifica (ns), byte copiati, "
                           "collegabile, impronta " +
                           QByteArray(FileCopy::kHashName) + ", file\n";
} // namespace

namespace CopyManifest {

bool write(const QString& copyFolder, const Items& items)
{
    QStringList paths = items.keys();
    std::sort(paths.begin(), paths.end());
    QByteArray text = kHeader;
    for (const QString& path : paths) {
        const Item& item = items[path];
        text += QByteArray::number(item.sourceSize) + '\t' + QByteArray::number(item.sourceModifiedNs) + '\t' +
                QByteArray::number(item.copied) + '\t' + (item.linkable ? '1' : '0') + '\t' + item.hash + '\t' +
                escapedPath(path) + '\n';
    }
    // Not synced: a list lost to a power cut makes its copy count as unfinished (see DailyCopy::isComplete),
    // so the day's copy is simply made again, while syncing would cost an unchanged day most of its time.
    QFile file(QDir(copyFolder).filePath(kFileName));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
}

std::optional<Items> read(const QString& copyFolder)
{
    QFile file(QDir(copyFolder).filePath(kFileName));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    Items items;
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.isEmpty())
        return std::nullopt;
    const bool hashes = lines.first() + '\n' == kHeader;
    if (!hashes && lines.first() + '\n' != kSizesHeader)
        return std::nullopt;
    const qsizetype fieldCount = hashes ? 6 : 5;
    for (const QByteArray& line : lines.mid(1)) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() != fieldCount)
            continue;
        Item item{fields[0].toLongLong(), fields[1].toLongLong(), fields[2].toLongLong(), fields[3] == "1",
                  hashes ? fields[4] : QByteArray()};
        items.insert(NativeName::decode(QByteArray::fromPercentEncoding(fields.last())), item);
    }
    return items;
}

} // namespace CopyManifest
