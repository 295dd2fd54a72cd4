/*
 * Picks out which files of a program folder belong in a safety copy, and whether each is copied as
 * whole records or as a plain file. The yearly note archives and their state files are matched by
 * a four-digit name. A fixed set of single files is checked. Everything under the attachments
 * folder is found through FileCopy::filesUnder. Each entry carries the record size that
 * FileCopy::copy uses to cut a file to whole records.
 */
#include "core/backup/datafiles.h"

#include "core/backup/filecopy.h"
#include "core/notes/notestatefile.h"
#include "core/store/records.h"

#include <QDir>
#include <QRegularExpression>

const QString DataFiles::kAttachmentsFolder = QStringLiteral("Documenti_Allegati");

namespace {

// Contatti.pro and Magazzino.pro have record sizes in recordSizeOf. The other three are whole
// files.
const QStringList kSingleFiles = {QStringLiteral("Contatti.pro"), QStringLiteral("Magazzino.pro"),
                                  QStringLiteral("Lavanderia.ini"), QStringLiteral("Logo.bmp"),
                                  QStringLiteral("unins000.dll")};

bool isNoteArchive(const QString& fileName)
{
    // Only a name of exactly four digits plus ".ric" matches, such as "2026.ric". A name such as
    // "old2026.ric" passes the "*.ric" filter in list but is dropped here.
    static const QRegularExpression yearArchive(QStringLiteral("^[0-9]{4}\\.ric$"));
    return yearArchive.match(fileName).hasMatch();
}

// The note states kept beside a year's archive.
bool isNoteStateFile(const QString& fileName)
{
    static const QRegularExpression yearStates(QStringLiteral("^[0-9]{4}\\.sta$"));
    return yearStates.match(fileName).hasMatch();
}

} // namespace

namespace DataFiles {

int recordSizeOf(const QString& fileName)
{
    if (fileName == QLatin1String("Contatti.pro"))
        return TRecCliente::Size;
    if (fileName == QLatin1String("Magazzino.pro"))
        return TRecServizio::Size;
    if (isNoteStateFile(fileName))
        return TRecStatoNota::Size;
    return isNoteArchive(fileName) ? TRecRicevuta::Size : 0;
}

bool isNoteStates(const QString& fileName)
{
    return isNoteStateFile(fileName);
}

bool isWholeDataFile(const QString& relativePath)
{
    // Only the single files whose recordSizeOf is 0 count here, which leaves Lavanderia.ini,
    // Logo.bmp and unins000.dll. The '/' after the folder name keeps a file that only begins with
    // the folder's name from matching.
    return (kSingleFiles.contains(relativePath) && recordSizeOf(relativePath) == 0) ||
           relativePath.startsWith(kAttachmentsFolder + u'/');
}

QList<Entry> list(const QString& programFolder, QStringList* unreadable)
{
    const QDir folder(programFolder);
    QList<Entry> entries;
    // entryList sorts by name, so each year's ".ric" comes just before its ".sta".
    for (const QString& name :
         folder.entryList({QStringLiteral("*.ric"), QStringLiteral("*.sta")}, QDir::Files, QDir::Name)) {
        if (isNoteArchive(name) || isNoteStateFile(name))
            entries.append({name, recordSizeOf(name)});
    }
    for (const QString& name : kSingleFiles) {
        // A single file that is missing, or that is a folder, is simply not listed.
        if (QFileInfo(folder.filePath(name)).isFile())
            entries.append({name, recordSizeOf(name)});
    }
    // Listed by their bytes on the disk, relative to the attachments folder itself, so that neither a name
    // that is not UTF-8 nor a program folder given as a relative path loses a file.
    QStringList unreadableFolders;
    QStringList attachments = FileCopy::filesUnder(folder.filePath(kAttachmentsFolder), &unreadableFolders);
    attachments.sort();
    if (unreadable) {
        for (const QString& problem : unreadableFolders)
            unreadable->append(problem.startsWith(u':') ? kAttachmentsFolder + problem
                                                        : kAttachmentsFolder + u'/' + problem);
    }
    for (const QString& path : attachments)
        entries.append({kAttachmentsFolder + u'/' + path, 0});
    return entries;
}

} // namespace DataFiles
