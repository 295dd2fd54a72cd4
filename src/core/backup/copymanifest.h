#pragma once

#include <QHash>
#include <QString>

#include <optional>

// The list kept inside each day's copy: for every file, the source's size and modification time when
// it was copied, the bytes copied, whether a later day may link to this copy when the source is still the
// same, and the content hash of the copy (FileCopy::contentHash). It is written last, just before the copy
// folder takes its final name. Lists written before the hashes were recorded are read too: their items
// have no hash.
namespace CopyManifest {

extern const QString kFileName;       // "Elenco_copia.txt"
extern const QString kIncompleteName; // "COPIA_INCOMPLETA.txt": the copy lacks something

struct Item
{
    qint64 sourceSize = 0;
    qint64 sourceModifiedNs = 0;
    qint64 copied = 0;
    bool linkable = false;
    QByteArray hash; // hexadecimal; empty in a list of an older copy
};

using Items = QHash<QString, Item>; // by path relative to the copy folder

bool write(const QString& copyFolder, const Items& items);
// The items of a copy folder; nothing when the list is missing or unreadable.
std::optional<Items> read(const QString& copyFolder);

} // namespace CopyManifest
