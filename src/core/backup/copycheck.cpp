/*
 * Checks safety copies and writes the findings as Italian report lines. `check` settles what was
 * given. A folder holding Copie_di_sicurezza, when it is not itself a day, is swapped for that
 * folder. A folder with a copy list, an incompleteness mark or a day name counts as one copy;
 * otherwise each of its day-named subfolders is checked. Each day runs a DayCheck that appends
 * lines to the shared Report and counts its problems. One hash cache serves every day, so a file
 * hard-linked into several days is read once, and `summarise` adds the final count.
 */
#include "core/backup/copycheck.h"

#include "core/backup/copymanifest.h"
#include "core/backup/dailycopy.h"
#include "core/backup/datafiles.h"
#include "core/backup/filecopy.h"
#include "core/backup/nativename.h"
#include "core/lists/archivelines.h"
#include "core/notes/notestatefile.h"
#include "core/store/inifile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

const QString kWarning = QStringLiteral("ATTENZIONE, ");

// Any file other than the customers, the price list and the state files counts its records as
// notes.
QString recordWord(const QString& fileName)
{
    if (fileName == QLatin1String("Contatti.pro"))
        return QStringLiteral("clienti");
    if (fileName == QLatin1String("Magazzino.pro"))
        return QStringLiteral("voci del listino");
    if (DataFiles::isNoteStates(fileName))
        return QStringLiteral("stati delle note");
    return QStringLiteral("note");
}

// The positions of the state records of a copied state file that cannot be read; nothing when the file
// itself cannot be read. The copy is a plain file: it is read as one, whatever store the program uses.
std::optional<QList<qint64>> damagedStates(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QList<qint64> damaged;
    qint64 position = 0;
    while (true) {
        const QByteArray record = file.read(TRecStatoNota::Size);
        if (record.size() < TRecStatoNota::Size)
            break;
        // Positions count from 1. A trailing partial record stops the loop and is not counted
        // here; `checkArchive` reports it before this point is reached.
        ++position;
        if (!NoteStateFile::decode(record.constData()))
            damaged.append(position);
    }
    // A read error partway through would leave the list short, so the whole file counts as
    // unreadable.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return damaged;
}

// The content hashes already read in this check, by file (device, inode, size and time): the days of a folder
// of copies share most of their files through hard links, and each is read once.
using HashCache = QHash<QByteArray, QByteArray>;

QByteArray fileKey(const FileCopy::Stamp& stamp)
{
    // Hard links to the same file share device and inode and so share this key; a file rewritten
    // in place gets a new size or time, and so a new key.
    return QByteArray::number(stamp.device) + ':' + QByteArray::number(stamp.inode) + ':' +
           QByteArray::number(stamp.size) + ':' + QByteArray::number(stamp.modifiedNs);
}

class DayCheck
{
public:
    DayCheck(const QString& folder, CopyCheck::Report& report, HashCache& hashes)
        : m_dir(folder), m_report(report), m_hashes(hashes)
    {
    }

    void run()
    {
        const QString name = m_dir.dirName();
        const std::optional<QDate> day = DailyCopy::dayOfFolder(name);
        add(day ? QStringLiteral("Copia del %1 (%2):")
                      .arg(day->toString(QStringLiteral("dd/MM/yyyy")), QDir::toNativeSeparators(m_dir.path()))
                : QStringLiteral("Copia nella cartella %1:").arg(QDir::toNativeSeparators(m_dir.path())));
        checkMarks();
        QSet<QString> seen;
        int attachments = 0;
        QStringList unreadable;
        const QList<DataFiles::Entry> entries = DataFiles::list(m_dir.path() + u'/', &unreadable);
        for (const QString& folder : unreadable) {
            // Unreadable folders come as "path: reason" and are split at the last ": ". For
            // example, "Allegati/x: permesso negato" gives "Allegati/x" and "permesso negato".
            const qsizetype colon = folder.lastIndexOf(QStringLiteral(": "));
            problem(QStringLiteral("  %1: %2la cartella non si pu\u00F2 leggere (%3).")
                        .arg(shown(folder.left(colon)), kWarning, folder.mid(colon + 2)));
        }
        for (const DataFiles::Entry& entry : entries) {
            seen.insert(entry.relativePath);
            checkListedContent(entry.relativePath);
            // Archives are those with a record size; attachments are only counted, and any other
            // file is shown with its size.
            if (entry.recordSize > 0)
                checkArchive(entry);
            else if (entry.relativePath == QLatin1String("Lavanderia.ini"))
                checkSettings();
            else if (entry.relativePath.startsWith(DataFiles::kAttachmentsFolder + u'/'))
                ++attachments;
            else
                add(QStringLiteral("  %1: %2 byte.").arg(shown(entry.relativePath)).arg(size(entry.relativePath)));
        }
        if (attachments > 0)
            add(QStringLiteral("  %1: %2 file.").arg(DataFiles::kAttachmentsFolder).arg(attachments));
        // Only when the list was read: listed files not found in the copy are problems, sorted
        // because QHash order is not fixed.
        if (m_items) {
            QStringList missing;
            for (auto item = m_items->cbegin(); item != m_items->cend(); ++item) {
                if (!seen.contains(item.key()))
                    missing.append(item.key());
            }
            missing.sort();
            for (const QString& path : missing)
                problem(QStringLiteral("  %1: %2il file manca.").arg(shown(path), kWarning));
        }
        if (seen.isEmpty())
            problem(QStringLiteral("  %1nella copia non c'\u00E8 nessun file di dati.").arg(kWarning));
    }

private:
    void add(const QString& line) { m_report.lines.append(line); }
    void problem(const QString& line)
    {
        add(line);
        ++m_report.problems;
    }
    qint64 size(const QString& relativePath) const
    {
        // A size below zero from `stampOf` is shown as 0.
        return std::max<qint64>(0, FileCopy::stampOf(m_dir.filePath(relativePath)).size);
    }
    static QString shown(const QString& relativePath) { return NativeName::shown(relativePath); }

    void checkMarks()
    {
        // A copy marked incomplete is a problem, but the rest of the copy is still checked.
        if (QFileInfo::exists(m_dir.filePath(CopyManifest::kIncompleteName)))
            problem(QStringLiteral("  %1la copia \u00E8 segnata come incompleta (vedere %2).")
                        .arg(kWarning, CopyManifest::kIncompleteName));
        // Read before the files are walked, because `checkListedContent` and the missing-file
        // check both depend on it.
        m_items = CopyManifest::read(m_dir.path());
        if (!m_items)
            problem(QStringLiteral("  %1manca l'elenco dei file copiati (%2): la copia potrebbe essere stata "
                                   "interrotta.")
                        .arg(kWarning, CopyManifest::kFileName));
    }

    // The file as the list says it was copied: its size, and its content where the list has its hash.
    void checkListedContent(const QString& relativePath)
    {
        if (!m_items || !m_items->contains(relativePath))
            return;
        const CopyManifest::Item listed = m_items->value(relativePath);
        // On a size mismatch the content is not hashed, since it cannot match.
        if (size(relativePath) != listed.copied) {
            problem(QStringLiteral("  %1: %2la dimensione (%3 byte) non corrisponde a quella copiata (%4 byte).")
                        .arg(shown(relativePath), kWarning)
                        .arg(size(relativePath))
                        .arg(listed.copied));
            return;
        }
        // Items from older lists have no hash and skip this test. A file whose hash cannot be
        // computed yields an empty hash, which differs from the listed one and is reported as
        // damaged.
        if (!listed.hash.isEmpty() && hashOf(relativePath) != listed.hash)
            problem(QStringLiteral("  %1: %2il contenuto non corrisponde a quello copiato: il file \u00E8 "
                                   "danneggiato.")
                        .arg(shown(relativePath), kWarning));
    }

    QByteArray hashOf(const QString& relativePath)
    {
        const QString path = m_dir.filePath(relativePath);
        const FileCopy::Stamp stamp = FileCopy::stampOf(path);
        const QByteArray key = fileKey(stamp);
        if (const auto known = m_hashes.constFind(key); known != m_hashes.constEnd())
            return *known;
        // A check is never cancelled: each file is read to its end.
        static const std::atomic_bool kNeverCancelled{false};
        const QByteArray hash = FileCopy::contentHash(path, kNeverCancelled).value_or(QByteArray());
        // Failed hashes are cached as empty too, so an unreadable file is not read again for
        // another day.
        m_hashes.insert(key, hash);
        return hash;
    }

    void checkArchive(const DataFiles::Entry& entry)
    {
        const qint64 bytes = size(entry.relativePath);
        // For example, 1000 bytes with 300-byte records gives 3 records and a rest of 100. That
        // counts as an incomplete record, and the archive is checked no further.
        const qint64 records = bytes / entry.recordSize;
        const qint64 rest = bytes % entry.recordSize;
        const QString counted = QStringLiteral("%1 %2").arg(records).arg(recordWord(entry.relativePath));
        if (rest != 0) {
            problem(QStringLiteral("  %1: %2%3 e %4 byte di una scheda incompleta.")
                        .arg(entry.relativePath, kWarning, counted)
                        .arg(rest));
            return;
        }
        // State files must also decode record by record before they count as whole.
        if (DataFiles::isNoteStates(entry.relativePath) && !checkStates(entry.relativePath, counted))
            return;
        add(QStringLiteral("  %1: %2, archivio integro.").arg(entry.relativePath, counted));
    }

    // A state record that cannot be read counts the note as received: the copy is whole, but says so.
    bool checkStates(const QString& relativePath, const QString& counted)
    {
        const std::optional<QList<qint64>> damaged = damagedStates(m_dir.filePath(relativePath));
        if (!damaged) {
            problem(QStringLiteral("  %1: %2il file non si pu\u00F2 leggere.").arg(relativePath, kWarning));
            return false;
        }
        if (damaged->isEmpty())
            return true;
        problem(QStringLiteral("  %1: %2%3, non leggibili quelli in posizione %4.")
                    .arg(relativePath, kWarning, counted, positionList(*damaged)));
        return false;
    }

    void checkSettings()
    {
        const QString path = m_dir.filePath(QStringLiteral("Lavanderia.ini"));
        // Reading one known key serves as the test that the settings file can be read at all.
        if (IniFile::tryRead(path, QStringLiteral("Numerazione Note"), QStringLiteral("Inizio")))
            add(QStringLiteral("  Lavanderia.ini: impostazioni leggibili."));
        else
            problem(QStringLiteral("  Lavanderia.ini: %1il file delle impostazioni non si pu\u00F2 leggere.")
                        .arg(kWarning));
    }

    QDir m_dir;
    CopyCheck::Report& m_report;
    HashCache& m_hashes;
    // Empty when the copy's list is missing or cannot be read, which turns off both the size/hash
    // comparison and the missing-file check.
    std::optional<CopyManifest::Items> m_items;
};

QStringList dayFolders(const QDir& dir)
{
    QStringList days;
    // Sorted by name, which for yyyy-MM-dd folders is date order; names that are not a day are
    // skipped.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (DailyCopy::dayOfFolder(name))
            days.append(dir.filePath(name));
    }
    return days;
}

void summarise(CopyCheck::Report& report)
{
    if (report.problems == 0)
        report.lines.append(QStringLiteral("Esito: nessun problema trovato."));
    else if (report.problems == 1)
        report.lines.append(QStringLiteral("Esito: 1 problema trovato."));
    else
        report.lines.append(QStringLiteral("Esito: %1 problemi trovati.").arg(report.problems));
}

} // namespace

namespace CopyCheck {

Report check(const QString& folder)
{
    Report report;
    QDir dir(folder);
    if (!QFileInfo(folder).isDir()) {
        report.lines.append(
            QStringLiteral("La cartella %1 non esiste.").arg(QDir::toNativeSeparators(QDir::cleanPath(folder))));
        report.problems = 1;
        return report;
    }
    // A program folder or a chosen copies folder is checked through its Copie_di_sicurezza
    // subfolder.
    if (dir.exists(DailyCopy::kCopiesFolder) && !DailyCopy::dayOfFolder(dir.dirName()))
        dir.setPath(dir.filePath(DailyCopy::kCopiesFolder));
    // Any one of the three signs is enough to treat the folder as a single day's copy.
    const bool oneCopy = QFileInfo::exists(dir.filePath(CopyManifest::kFileName)) ||
                         QFileInfo::exists(dir.filePath(CopyManifest::kIncompleteName)) ||
                         DailyCopy::dayOfFolder(dir.dirName());
    const QStringList days = oneCopy ? QStringList{dir.path()} : dayFolders(dir);
    if (days.isEmpty()) {
        report.lines.append(QStringLiteral("Nella cartella %1 non c'\u00E8 nessuna copia di sicurezza.")
                                .arg(QDir::toNativeSeparators(dir.path())));
        report.problems = 1;
        return report;
    }
    if (!oneCopy)
        report.lines.append(
            QStringLiteral("Cartella delle copie di sicurezza %1: %2.")
                .arg(QDir::toNativeSeparators(dir.path()),
                     days.size() == 1 ? QStringLiteral("1 copia") : QStringLiteral("%1 copie").arg(days.size())));
    // Shared across days, so a file linked into many days is hashed once.
    HashCache hashes;
    for (const QString& day : days)
        DayCheck(day, report, hashes).run();
    summarise(report);
    return report;
}

} // namespace CopyCheck
