/*
 * Copies the program folder's data files to the central archive and back, building an Italian
 * report of what was copied. upload walks DataFiles::list inside one ServerStore::load call,
 * streaming record files in blocks of whole records through BlockReader and sending other files
 * whole. download first checks every server name and, unless replace is set, refuses when any
 * target file exists. Only then does it write each record file record by record and each document,
 * each through QSaveFile, so a file is replaced only once it is complete. Failures arrive as
 * ArchiveError and become report lines.
 */
#include "core/backup/servertransfer.h"

#include "core/backup/datafiles.h"
#include "core/store/archivio.h"
#include "core/store/serverstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace {

// About 4 MiB per block, rounded down to whole records in BlockReader::next.
constexpr qint64 kBlockBytes = 4 * 1024 * 1024;

QString number(qint64 n)
{
    // Italian digit grouping, so 12345 reads "12.345".
    return QLocale(QLocale::Italian).toString(n);
}

QString recordsText(qint64 records)
{
    return records == 1 ? QStringLiteral("1 scheda") : QStringLiteral("%1 schede").arg(number(records));
}

QString totalsText(const ServerTransfer::Report& report)
{
    return QStringLiteral("%1 file, %2 in tutto.")
        .arg(number(report.files))
        .arg(report.records == 1 ? QStringLiteral("1 scheda")
                                 : QStringLiteral("%1 schede").arg(number(report.records)));
}

void tellProgress(const ServerTransfer::Progress& progress, const QString& name, qint64 done, qint64 total)
{
    // An empty callback is allowed; progress is then not reported.
    if (progress)
        progress(QStringLiteral("%1: %2 di %3 schede").arg(name, number(done), number(total)));
}

// Hands a record file's bytes in blocks of whole records; the last block carries any partial record.
class BlockReader
{
public:
    BlockReader(const QString& path, int recordSize) : m_file(path), m_recordSize(recordSize)
    {
        if (!m_file.open(QIODevice::ReadOnly))
            throw ArchiveError("open: " + path.toStdString() + ": " + m_file.errorString().toStdString());
        // Counts whole records only. E.g. 1050 bytes of 100-byte records give 10; the last 50
        // bytes still travel in the final block.
        m_total = m_file.size() / recordSize;
    }
    QByteArray next()
    {
        // At least one record per read. E.g. 300-byte records give 13981 records, that is 4194300
        // bytes.
        const qint64 perBlock = std::max<qint64>(1, kBlockBytes / m_recordSize) * m_recordSize;
        QByteArray block = m_file.read(perBlock);
        if (m_file.error() != QFileDevice::NoError)
            throw ArchiveError("read: " + m_file.fileName().toStdString() + ": " + m_file.errorString().toStdString());
        // Capped at the total, so a trailing partial record does not count as one. At the end of
        // the file, read gives an empty block.
        m_done = std::min(m_total, m_done + block.size() / m_recordSize);
        return block;
    }
    qint64 total() const { return m_total; }
    qint64 done() const { return m_done; }

private:
    QFile m_file;
    int m_recordSize;
    qint64 m_total = 0;
    qint64 m_done = 0;
};

QByteArray wholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ArchiveError("open: " + path.toStdString() + ": " + file.errorString().toStdString());
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ArchiveError("read: " + path.toStdString() + ": " + file.errorString().toStdString());
    return content;
}

// A name from the server stays inside the folder it is written to.
bool staysInside(const QString& name)
{
    // Refuses an empty name, a leading '/', any backslash and any ".." segment. E.g. "a/../b"
    // splits into a, .., b and is refused.
    return !name.isEmpty() && !name.startsWith(u'/') && !name.contains(u'\\') &&
           !name.split(u'/').contains(QStringLiteral(".."));
}

QString reasonOf(const std::exception& failure)
{
    QString reason = QString::fromStdString(failure.what());
    // The prefix is 17 characters long, so mid(17) leaves just the reason.
    if (reason.startsWith(QLatin1String("central archive: ")))
        reason = reason.mid(17);
    return reason;
}

// Writes one file of the download: the content `fill` hands over, replacing the file only once it is whole.
void writeFile(const QString& path, const std::function<void(QSaveFile& file)>& fill)
{
    // Parent folders are created first, since a name may hold subfolders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ArchiveError("create: " + path.toStdString() + ": " + file.errorString().toStdString());
    // If fill throws, the file is never committed and the file already on disk stays as it was.
    fill(file);
    if (!file.commit())
        throw ArchiveError("write: " + path.toStdString() + ": " + file.errorString().toStdString());
}

void writeBytes(QSaveFile& file, const char* data, qint64 size)
{
    // A short write counts as a failure too.
    if (file.write(data, size) != size)
        throw ArchiveError("write: " + file.fileName().toStdString() + ": " + file.errorString().toStdString());
}

} // namespace

namespace ServerTransfer {

Report upload(const QString& programFolder, bool replace, const Progress& progress)
{
    Report report;
    QStringList copied;
    try {
        // Everything happens inside one load call; replace decides whether a server that already
        // holds data is refused with NotEmpty.
        ServerStore::load(replace, [&](ServerStore::Loader& loader) {
            for (const DataFiles::Entry& entry : DataFiles::list(programFolder)) {
                const QString path = programFolder + entry.relativePath;
                if (entry.recordSize > 0) {
                    BlockReader reader(path, entry.recordSize);
                    // The loader pulls blocks through this callback; each pull also reports how
                    // many records have been read so far.
                    loader.addRecordFile(entry.relativePath, entry.recordSize, [&] {
                        QByteArray block = reader.next();
                        tellProgress(progress, entry.relativePath, reader.done(), reader.total());
                        return block;
                    });
                    // total() comes from the file size at opening, so it gives the record count
                    // whatever the loader read.
                    copied << QStringLiteral("%1: %2").arg(entry.relativePath, recordsText(reader.total()));
                    report.records += reader.total();
                } else {
                    const QByteArray content = wholeFile(path);
                    loader.addDocument(entry.relativePath, content);
                    copied << QStringLiteral("%1: %2 byte").arg(entry.relativePath, number(content.size()));
                }
                ++report.files;
            }
        });
    } catch (const ServerStore::NotEmpty&) {
        // The report stays not ok and without counts, because nothing was copied.
        report.lines << QStringLiteral(
                            "L'archivio centrale contiene gi\u00E0 dei dati: non \u00E8 stato copiato nulla.")
                     << QStringLiteral("Per sostituirli con i file della cartella del programma usare "
                                       "--carica-su-server --sostituisci.");
        return report;
    } catch (const ArchiveError& failure) {
        report.lines << QStringLiteral("Copia non riuscita: l'archivio centrale \u00E8 rimasto com'era.")
                     << QStringLiteral("Motivo: %1").arg(reasonOf(failure));
        // The counts go back to 0, matching the message that the central archive is as it was.
        return {false, report.lines, 0, 0};
    }
    report.ok = true;
    report.lines << QStringLiteral("Copiati nell'archivio centrale dalla cartella %1:")
                        .arg(QDir::toNativeSeparators(programFolder));
    report.lines << copied;
    report.lines << QStringLiteral("Totale: ") + totalsText(report);
    return report;
}

Report download(const QString& folder, bool replace, const Progress& progress, bool wholeRecordsOnly)
{
    Report report;
    // Names are appended directly to the target, so it must end in '/'.
    const QString target = folder.endsWith(u'/') ? folder : folder + u'/';
    QStringList copied;
    try {
        const QList<ServerStore::RecordFileInfo> recordFiles = ServerStore::recordFiles();
        const QStringList documents = ServerStore::documentNames();
        QStringList present;
        QStringList names;
        for (const ServerStore::RecordFileInfo& file : recordFiles)
            names << file.name;
        names << documents;
        // All names are checked before anything is written, so a name leaving the folder, or an
        // existing file, stops the download with the folder untouched.
        for (const QString& name : names) {
            if (!staysInside(name))
                throw ArchiveError("a file name that leaves the folder: " + name.toStdString());
            if (QFileInfo::exists(target + name))
                present << name;
        }
        if (!present.isEmpty() && !replace) {
            // Names at most the first five files already there.
            report.lines << QStringLiteral("La cartella %1 contiene gi\u00E0 dei file dell'archivio (%2): non \u00E8 "
                                           "stato scritto nulla.")
                                .arg(QDir::toNativeSeparators(target), present.mid(0, 5).join(QStringLiteral(", ")))
                         << QStringLiteral("Per sostituirli usare --scarica-dal-server CARTELLA --sostituisci.");
            return report;
        }
        for (const ServerStore::RecordFileInfo& file : recordFiles) {
            qint64 written = 0;
            writeFile(target + file.name, [&](QSaveFile& out) {
                // Called once per record; progress is reported every 2000 records and once more
                // after the file.
                ServerStore::readAll(file.name, file.recordSize, [&](qint64, const char* record) {
                    writeBytes(out, record, file.recordSize);
                    if (++written % 2000 == 0)
                        tellProgress(progress, file.name, written, file.records);
                });
                // The tail holds the bytes of an incomplete last record; it is left out when
                // wholeRecordsOnly is set.
                if (!wholeRecordsOnly)
                    writeBytes(out, file.tail.constData(), file.tail.size());
            });
            tellProgress(progress, file.name, written, file.records);
            copied << QStringLiteral("%1: %2").arg(file.name, recordsText(written));
            report.records += written;
            ++report.files;
        }
        for (const QString& name : documents) {
            // A document that can no longer be found is written as an empty file.
            const QByteArray content = ServerStore::document(name).value_or(QByteArray());
            writeFile(target + name, [&](QSaveFile& out) { writeBytes(out, content.constData(), content.size()); });
            copied << QStringLiteral("%1: %2 byte").arg(name, number(content.size()));
            ++report.files;
        }
    } catch (const ArchiveError& failure) {
        report.lines << QStringLiteral("Copia non riuscita: %1").arg(reasonOf(failure));
        // Files written before the failure stay on disk, so the report names them.
        if (!copied.isEmpty())
            report.lines << QStringLiteral("File gi\u00E0 scritti:") << copied;
        return report;
    }
    report.ok = true;
    report.lines
        << QStringLiteral("Scritti dall'archivio centrale nella cartella %1:").arg(QDir::toNativeSeparators(target));
    report.lines << copied;
    report.lines << QStringLiteral("Totale: ") + totalsText(report);
    return report;
}

} // namespace ServerTransfer
