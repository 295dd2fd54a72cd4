#include "core/backup/dailycopy.h"

#include "core/backup/copymanifest.h"
#include "core/backup/datafiles.h"
#include "core/backup/filecopy.h"
#include "core/backup/nativename.h"
#include "core/backup/retention.h"
#include "core/backup/servertransfer.h"
#include "core/clock.h"
#include "core/store/centralarchive.h"
#include "core/store/inifile.h"
#include "core/store/programfolder.h"
#include "core/store/settings.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <memory>

const QString DailyCopy::kCopiesFolder = QStringLiteral("Copie_di_sicurezza");
const QString DailyCopy::kSettingsSection = QStringLiteral("Copie di sicurezza");
const QString DailyCopy::kSettingsKey = QStringLiteral("Cartella");

namespace {

using Result = DailyCopy::Result;
using Outcome = Result::Outcome;

const QString kWorkPrefix = QStringLiteral("_in_corso_");        // a copy being made
const QString kDiscardPrefix = QStringLiteral("_da_eliminare_"); // an incomplete copy being replaced
const QString kLockName = QStringLiteral(".copia_in_corso.lock");
constexpr int kStaleLockMs = 10 * 60 * 1000;
// A file modified this recently may change again within the same tick of the file system's clock
// without its time changing, so its copy is not offered for linking.
constexpr qint64 kSettleNs = qint64(2) * 1000000000;
constexpr int kProblemsShown = 5;

const std::atomic_bool kNeverCancelled{false};

// The root of the copies, locked against other copies of the program, with the day's work folder.
struct Target
{
    QString root;
    std::unique_ptr<QLockFile> lock;
    QString work;
};

enum class Refusal { None, Busy, NotWritable };

void removeLeftovers(const QDir& root)
{
    for (const QString& name : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (name.startsWith(kWorkPrefix) || name.startsWith(kDiscardPrefix))
            QDir(root.filePath(name)).removeRecursively();
    }
}

// Creates and locks `root` and its work folder for `day`; false with the refusal when it cannot.
bool openTarget(const QString& root, const QDate& day, Target& target, Refusal& refusal)
{
    refusal = Refusal::NotWritable;
    if (!QDir().mkpath(root))
        return false;
    auto lock = std::make_unique<QLockFile>(QDir(root).filePath(kLockName));
    lock->setStaleLockTime(kStaleLockMs);
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError)
            refusal = Refusal::Busy;
        return false;
    }
    removeLeftovers(QDir(root));
    const QString work = QDir(root).filePath(kWorkPrefix + DailyCopy::folderName(day));
    if (!QDir().mkdir(work))
        return false;
    refusal = Refusal::None;
    target = {root, std::move(lock), work};
    return true;
}

// The chosen folder as an absolute path (a relative one is taken from the program folder).
QString absoluteChosenFolder(const DailyCopy::Request& request)
{
    return QDir::cleanPath(QDir(request.programFolder).absoluteFilePath(request.chosenFolder));
}

// The newest complete copy in `root` other than `day`'s, with its list; empty folder when none.
QString previousCopy(const QString& root, const QDate& day, CopyManifest::Items& items)
{
    const QDir dir(root);
    QStringList names = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    for (const QString& name : names) {
        const std::optional<QDate> date = DailyCopy::dayOfFolder(name);
        if (!date || *date == day || QFileInfo::exists(dir.filePath(name + u'/' + CopyManifest::kIncompleteName)))
            continue;
        if (std::optional<CopyManifest::Items> read = CopyManifest::read(dir.filePath(name))) {
            items = *read;
            return dir.filePath(name);
        }
    }
    return {};
}

qint64 realNowNs()
{
    return QDateTime::currentMSecsSinceEpoch() * 1000000;
}

enum class Link {
    Made,       // `target` is now a second name of the earlier copy
    NotOffered, // the source changed, or the earlier copy cannot be linked to: copy afresh
    Damaged,    // the earlier copy no longer holds what was copied: copy afresh, and say so
};

// Links `target` to the previous copy of `path` when the source is the same as then and the earlier copy's
// content still has the hash recorded when it was made, so a damaged copy never spreads to later days.
Link linkUnchanged(const QString& source, const QString& target, const QString& previousFolder,
                   const QString& relativePath, const CopyManifest::Item* previous, const std::atomic_bool& cancel)
{
    if (!previous || !previous->linkable || previous->hash.isEmpty() || previousFolder.isEmpty())
        return Link::NotOffered;
    const FileCopy::Stamp live = FileCopy::stampOf(source);
    if (live.size != previous->sourceSize || live.modifiedNs != previous->sourceModifiedNs)
        return Link::NotOffered;
    const QString earlier = QDir(previousFolder).filePath(relativePath);
    const FileCopy::Stamp copy = FileCopy::stampOf(earlier);
    // Never a second name of the live file: the program rewrites records in place.
    if (copy.sameFile(live))
        return Link::NotOffered;
    if (copy.size != previous->copied)
        return copy.exists() ? Link::Damaged : Link::NotOffered;
    // Linked first and read back after, so that a disk without hard links is not read for nothing.
    if (!FileCopy::link(earlier, target))
        return Link::NotOffered;
    int error = 0;
    const std::optional<QByteArray> hash = FileCopy::contentHash(target, cancel, &error);
    if (hash && *hash == previous->hash)
        return Link::Made;
    FileCopy::remove(target);
    return !hash && error == ECANCELED ? Link::NotOffered : Link::Damaged;
}

struct CopyRun
{
    CopyManifest::Items items;
    QStringList problems;
    QStringList damaged; // files of the previous copy whose content no longer matches its list
    int copied = 0;
    int linked = 0;
    bool cancelled = false;
};

// With the central archive the copy is written from the server, as plain files of whole records that any
// copy of the program (or the checker) reads without a server. Nothing is linked: the server keeps no
// file times to compare.
CopyRun copyFromServer(const QString& work)
{
    CopyRun run;
    const ServerTransfer::Report report = ServerTransfer::download(work, true, {}, true);
    if (!report.ok) {
        run.problems.append(QStringLiteral("archivio centrale: ") + report.lines.value(0));
        return run;
    }
    const QDir workDir(work);
    for (const QString& relativePath : FileCopy::filesUnder(work)) {
        const QString path = workDir.filePath(relativePath);
        const qint64 size = QFileInfo(path).size();
        const QByteArray hash = FileCopy::contentHash(path, kNeverCancelled).value_or(QByteArray());
        run.items.insert(relativePath, {size, 0, size, false, hash});
        ++run.copied;
    }
    return run;
}

CopyRun copyFiles(const DailyCopy::Request& request, const QString& work, const QString& previousFolder,
                  const CopyManifest::Items& previousItems)
{
    if (CentralArchive::inUse() && request.programFolder == ProgramFolder::path())
        return copyFromServer(work);
    const std::atomic_bool& cancel = request.cancel ? *request.cancel : kNeverCancelled;
    const qint64 settledBefore = realNowNs() - kSettleNs;
    const QDir workDir(work);
    CopyRun run;
    QStringList unreadableFolders;
    const QList<DataFiles::Entry> entries = DataFiles::list(request.programFolder, &unreadableFolders);
    for (const QString& folder : unreadableFolders)
        run.problems.append(NativeName::shown(folder));
    for (const DataFiles::Entry& entry : entries) {
        const QString source = request.programFolder + entry.relativePath;
        const QString target = workDir.filePath(entry.relativePath);
        if (const qsizetype slash = entry.relativePath.lastIndexOf(u'/'); slash > 0)
            FileCopy::makeFolders(workDir.filePath(entry.relativePath.left(slash)));
        const auto previous = previousItems.constFind(entry.relativePath);
        const CopyManifest::Item* previousItem = previous == previousItems.constEnd() ? nullptr : &previous.value();
        const Link link = linkUnchanged(source, target, previousFolder, entry.relativePath, previousItem, cancel);
        if (link == Link::Made) {
            run.items.insert(entry.relativePath, *previousItem);
            ++run.linked;
            continue;
        }
        if (link == Link::Damaged)
            run.damaged.append(NativeName::shown(entry.relativePath));
        const FileCopy::Outcome copy = FileCopy::copy(source, target, entry.recordSize, cancel);
        if (!copy.ok) {
            FileCopy::remove(target);
            if (copy.error == ECANCELED) {
                run.cancelled = true;
                return run;
            }
            run.problems.append(NativeName::shown(entry.relativePath) + QStringLiteral(": ") +
                                FileCopy::reasonOf(copy.error));
            continue;
        }
        const bool linkable = !copy.changed && copy.before.modifiedNs <= settledBefore;
        run.items.insert(entry.relativePath,
                         {copy.before.size, copy.before.modifiedNs, copy.copied, linkable, copy.hash});
        ++run.copied;
    }
    run.cancelled = cancel.load();
    return run;
}

bool writeIncompleteMark(const QString& work, const QStringList& problems)
{
    QSaveFile mark(QDir(work).filePath(CopyManifest::kIncompleteName));
    const QString text = QStringLiteral("Questa copia di sicurezza \u00E8 incompleta. File non copiati:\r\n") +
                         problems.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    return mark.open(QIODevice::WriteOnly) && mark.write(text.toUtf8()) > 0 && mark.commit();
}

bool renameFolder(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Puts the finished work folder in place of the day's folder (an earlier incomplete copy of the same day).
bool install(const Target& target, const QString& final, const QDate& day)
{
    if (!QFileInfo::exists(final))
        return renameFolder(target.work, final);
    const QString discarded = QDir(target.root).filePath(kDiscardPrefix + DailyCopy::folderName(day));
    if (!renameFolder(final, discarded))
        return false;
    if (!renameFolder(target.work, final)) {
        renameFolder(discarded, final);
        return false;
    }
    QDir(discarded).removeRecursively();
    return true;
}

void thinOut(const QString& root, const QDate& today)
{
    const QDir dir(root);
    QList<QDate> days;
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (const std::optional<QDate> day = DailyCopy::dayOfFolder(name))
            days.append(*day);
    }
    for (const QDate& day : Retention::toRemove(days, today))
        QDir(dir.filePath(DailyCopy::folderName(day))).removeRecursively();
}

// Copies into the locked target; the result's outcome is Made, Incomplete, Failed or Cancelled.
void copyInto(const DailyCopy::Request& request, Target& target, Result& result)
{
    CopyManifest::Items previousItems;
    const QString previousFolder = previousCopy(target.root, request.day, previousItems);
    CopyRun run = copyFiles(request, target.work, previousFolder, previousItems);
    if (run.cancelled) {
        QDir(target.work).removeRecursively();
        result.outcome = Outcome::Cancelled;
        return;
    }
    if (!CopyManifest::write(target.work, run.items))
        run.problems.append(CopyManifest::kFileName + QStringLiteral(": ") + FileCopy::reasonOf(errno));
    if (!run.problems.isEmpty())
        writeIncompleteMark(target.work, run.problems);
    if (!install(target, result.folder, request.day)) {
        result.failure = FileCopy::reasonOf(errno);
        QDir(target.work).removeRecursively();
        result.outcome = Outcome::Failed;
        return;
    }
    result.problems = run.problems;
    result.damagedEarlier = run.damaged;
    if (!run.damaged.isEmpty())
        result.earlierFolder = previousFolder;
    result.copiedFiles = run.copied;
    result.linkedFiles = run.linked;
    result.outcome = run.problems.isEmpty() ? Outcome::Made : Outcome::Incomplete;
    thinOut(target.root, request.day);
    // Copies left in the program folder on days the chosen folder was missing are thinned out as well.
    const QString programCopies = request.programFolder + DailyCopy::kCopiesFolder;
    if (!request.chosenFolder.isEmpty() && QDir(programCopies) != QDir(target.root) && QFileInfo(programCopies).isDir())
        thinOut(programCopies, request.day);
}

// Settles where the copy goes: the chosen folder when it can take it, the program folder otherwise.
bool chooseTarget(const DailyCopy::Request& request, Target& target, Result& result)
{
    Refusal refusal = Refusal::None;
    if (!request.chosenFolder.isEmpty()) {
        const QString chosen = absoluteChosenFolder(request);
        if (!QFileInfo(chosen).isDir()) {
            result.unusedReason = QStringLiteral("la cartella non esiste o il disco non \u00E8 collegato");
        } else if (openTarget(QDir(chosen).filePath(DailyCopy::kCopiesFolder), request.day, target, refusal)) {
            return true;
        } else if (refusal == Refusal::Busy) {
            result.outcome = Outcome::Busy;
            return false;
        } else {
            result.unusedReason = QStringLiteral("non \u00E8 possibile scrivere nella cartella");
        }
        result.unusedFolder = QDir::toNativeSeparators(chosen);
    }
    if (openTarget(request.programFolder + DailyCopy::kCopiesFolder, request.day, target, refusal))
        return true;
    result.outcome = refusal == Refusal::Busy ? Outcome::Busy : Outcome::Failed;
    result.failure = QStringLiteral("non \u00E8 possibile scrivere nella cartella %1")
                         .arg(QDir::toNativeSeparators(request.programFolder + DailyCopy::kCopiesFolder));
    return false;
}

} // namespace

namespace DailyCopy {

Request requestForToday()
{
    return {ProgramFolder::path(), IniFile::read(Settings::filePath(), kSettingsSection, kSettingsKey), Clock::today(),
            nullptr};
}

QString folderName(const QDate& day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

std::optional<QDate> dayOfFolder(const QString& name)
{
    if (name.size() != 10)
        return std::nullopt;
    const QDate day = QDate::fromString(name, QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

bool isComplete(const QString& copyFolder)
{
    return !QFileInfo::exists(QDir(copyFolder).filePath(CopyManifest::kIncompleteName)) &&
           CopyManifest::read(copyFolder).has_value();
}

Result make(const Request& request)
{
    Result result;
    Target target;
    if (!chooseTarget(request, target, result))
        return result;
    result.folder = QDir(target.root).filePath(folderName(request.day));
    if (QFileInfo(result.folder).isDir()) {
        if (isComplete(result.folder)) {
            QDir(target.work).removeRecursively();
            result.outcome = Outcome::AlreadyMade;
            return result;
        }
        result.toldBefore = QFileInfo::exists(QDir(result.folder).filePath(CopyManifest::kIncompleteName));
    }
    copyInto(request, target, result);
    return result;
}

QString Result::notice() const
{
    const QString where = QDir::toNativeSeparators(folder);
    QStringList parts;
    if (outcome == Outcome::Failed) {
        parts << QStringLiteral("Attenzione: non \u00E8 stato possibile fare la copia di sicurezza di oggi (%1).")
                     .arg(failure);
        if (!unusedFolder.isEmpty())
            parts << QStringLiteral("La cartella scelta per le copie, %1, non \u00E8 utilizzabile: %2.")
                         .arg(unusedFolder, unusedReason);
        parts << QStringLiteral("I dati del programma non sono stati toccati; la copia verr\u00E0 ritentata al "
                                "prossimo accesso.");
        return parts.join(QStringLiteral("\n\r\n\r"));
    }
    const bool incomplete = outcome == Outcome::Incomplete && !toldBefore;
    const bool elsewhere = outcome == Outcome::Made && !unusedFolder.isEmpty();
    const bool damaged = !damagedEarlier.isEmpty();
    if (!incomplete && !elsewhere && !damaged)
        return {};
    if (!unusedFolder.isEmpty())
        parts << QStringLiteral("Attenzione: la cartella scelta per le copie di sicurezza, %1, non \u00E8 "
                                "utilizzabile (%2).\n\r\n\rLa copia di sicurezza di oggi \u00E8 stata salvata "
                                "nella cartella del programma: %3.")
                     .arg(unusedFolder, unusedReason, where);
    if (incomplete) {
        QStringList shown = problems.mid(0, kProblemsShown);
        if (problems.size() > kProblemsShown)
            shown << QStringLiteral("e altri %1 file").arg(problems.size() - kProblemsShown);
        parts << QStringLiteral("Attenzione: la copia di sicurezza di oggi, nella cartella %1, \u00E8 incompleta. "
                                "Non \u00E8 stato possibile copiare:\n\r%2")
                     .arg(where, shown.join(QStringLiteral("\n\r")));
        parts << QStringLiteral("La copia \u00E8 segnata come incompleta; una copia completa verr\u00E0 ritentata "
                                "al prossimo accesso.");
    }
    if (damaged) {
        QStringList shown = damagedEarlier.mid(0, kProblemsShown);
        if (damagedEarlier.size() > kProblemsShown)
            shown << QStringLiteral("e altri %1 file").arg(damagedEarlier.size() - kProblemsShown);
        parts << QStringLiteral("Attenzione: nella copia di sicurezza precedente, nella cartella %1, questi file "
                                "non corrispondono pi\u00F9 a quanto era stato copiato (la copia \u00E8 "
                                "danneggiata):\n\r%2")
                     .arg(QDir::toNativeSeparators(earlierFolder), shown.join(QStringLiteral("\n\r")));
        parts << QStringLiteral("La copia di oggi li ha copiati di nuovo dai file del programma.");
    }
    return parts.join(QStringLiteral("\n\r\n\r"));
}

} // namespace DailyCopy
