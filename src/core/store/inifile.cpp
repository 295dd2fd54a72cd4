#include "core/store/inifile.h"

#include "core/store/archivio.h"
#include "core/store/centralarchive.h"
#include "core/store/cp1252.h"
#include "core/store/safefile.h"
#include "core/store/serverstore.h"
#include "core/store/shorttext.h"

#include <QFile>
#include <QHash>
#include <QLockFile>

namespace {

const QByteArray kLineBreak = QByteArrayLiteral("\r\n");
const QByteArray kUtf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

// The content as lines without their line breaks.
QList<QByteArray> linesOf(QByteArray content)
{
    // An editor may have put one UTF-8 mark (or, saving again, several) before the first section;
    // none of them is text, and the file is written back without them.
    qsizetype marks = 0;
    while (content.mid(marks, kUtf8Mark.size()) == kUtf8Mark)
        marks += kUtf8Mark.size();
    content.remove(0, marks);
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// The file as lines; nullopt when it exists but cannot be read.
std::optional<QList<QByteArray>> readLocalLines(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return QList<QByteArray>{};
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return linesOf(content);
}

// The name under which the central archive keeps the file, when it keeps the section asked for; empty when
// the section lives in the local file (no server, a file outside the program folder, a section of this
// computer's own).
QString serverDocument(const QString& path, const QString& section)
{
    return CentralArchive::isLocalSection(section) ? QString() : CentralArchive::serverName(path);
}

std::optional<QList<QByteArray>> readLines(const QString& path, const QString& section)
{
    const QString name = serverDocument(path, section);
    if (name.isEmpty())
        return readLocalLines(path);
    try {
        return linesOf(ServerStore::document(name).value_or(QByteArray()));
    } catch (const ArchiveError&) {
        return std::nullopt;
    }
}

QString foldedName(const QString& name)
{
    return ShortText::foldAsciiCase(ShortText::trimmed(name));
}

// The section name of a "[name]" line, or nullopt for any other line.
std::optional<QString> sectionOf(const QByteArray& line)
{
    const QString text = ShortText::trimmed(Cp1252::decode(line));
    if (!text.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = text.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return foldedName(text.mid(1, close - 1));
}

struct Entry
{
    QString key;   // folded
    QString value; // trimmed
};

std::optional<Entry> entryOf(const QByteArray& line)
{
    const QString text = Cp1252::decode(line);
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    return Entry{foldedName(text.left(equals)), ShortText::trimmed(text.mid(equals + 1))};
}

// Where a section's lines are: [header, end), end being the next section's header or the file's end.
struct SectionSpan
{
    qsizetype header = -1;
    qsizetype end = -1;
};

SectionSpan findSection(const QList<QByteArray>& lines, const QString& section)
{
    const QString wanted = foldedName(section);
    SectionSpan span;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const std::optional<QString> name = sectionOf(lines[i]);
        if (!name)
            continue;
        if (span.header >= 0) {
            span.end = i;
            return span;
        }
        if (*name == wanted)
            span.header = i;
    }
    if (span.header >= 0)
        span.end = lines.size();
    return span;
}

qsizetype findKey(const QList<QByteArray>& lines, const SectionSpan& span, const QString& key)
{
    const QString wanted = foldedName(key);
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        const std::optional<Entry> entry = entryOf(lines[i]);
        if (entry && entry->key == wanted)
            return i;
    }
    return -1;
}

// A value is one line: line breaks and other control characters inside it become spaces.
QByteArray entryLine(const QString& key, const QString& value)
{
    QString clean = ShortText::trimmed(value);
    for (QChar& c : clean) {
        if (c.unicode() < 32)
            c = u' ';
    }
    return Cp1252::encode(ShortText::trimmed(key) + u'=' + clean);
}

// After the section's last non-blank line, so blank lines between sections stay where they are.
qsizetype insertionPoint(const QList<QByteArray>& lines, const SectionSpan& span)
{
    qsizetype at = span.end;
    while (at > span.header + 1 && lines[at - 1].trimmed().isEmpty())
        --at;
    return at;
}

void setEntry(QList<QByteArray>& lines, const QString& section, const QString& key, const QString& value)
{
    SectionSpan span = findSection(lines, section);
    if (span.header < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QByteArray());
        lines.append(Cp1252::encode(u'[' + ShortText::trimmed(section) + u']'));
        span = {lines.size() - 1, lines.size()};
    }
    const qsizetype existing = findKey(lines, span, key);
    if (existing >= 0)
        lines[existing] = entryLine(key, value);
    else
        lines.insert(insertionPoint(lines, span), entryLine(key, value));
}

QByteArray contentOf(const QList<QByteArray>& lines)
{
    QByteArray content;
    for (const QByteArray& line : lines)
        content += line + kLineBreak;
    return content;
}

// Serialises the read-modify-write of one file across the copies of the program: a lock file beside
// it (name + ".lock"; a copy that died holding it loses it after a while). Where no lock file can be
// made (a read-only folder, a share that refuses it) the write goes ahead unlocked, as the archives'
// appends do on shares without locks.
class WriteLock
{
public:
    explicit WriteLock(const QString& path) : m_lock(path + QStringLiteral(".lock"))
    {
        constexpr int kStaleAfterMs = 10000;
        constexpr int kWaitMs = 15000;
        m_lock.setStaleLockTime(kStaleAfterMs);
        m_held = m_lock.tryLock(kWaitMs);
    }
    // False only when another copy kept the lock for the whole wait.
    bool mayWrite() const { return m_held || m_lock.error() != QLockFile::LockFailedError; }
    bool held() const { return m_held; }

private:
    QLockFile m_lock;
    bool m_held = false;
};

// What a read of `key` gives back once the entry is written.
QString valueAsRead(const QString& key, const QString& value)
{
    return entryOf(entryLine(key, value))->value.left(IniFile::kMaxValueLength);
}

// A write counts only when every key reads back as written (a key holding "=" or a section name
// holding "]" would not).
bool readsBack(const QString& path, const QString& section, const IniFile::Entries& entries)
{
    QHash<QString, QString> expected;
    for (const auto& [key, value] : entries)
        expected.insert(foldedName(key), valueAsRead(key, value));
    for (const auto& [key, value] : entries) {
        if (IniFile::tryRead(path, section, key, QStringLiteral("\n")) != expected.value(foldedName(key)))
            return false;
    }
    return true;
}

} // namespace

namespace IniFile {

namespace {

std::optional<QString> valueIn(const std::optional<QList<QByteArray>>& lines, const QString& section,
                               const QString& key, const QString& defaultValue)
{
    if (!lines)
        return std::nullopt;
    const SectionSpan span = findSection(*lines, section);
    if (span.header < 0)
        return defaultValue;
    const qsizetype at = findKey(*lines, span, key);
    if (at < 0)
        return defaultValue;
    return entryOf((*lines)[at])->value.left(IniFile::kMaxValueLength);
}

// Writes the section's entries into the central archive's copy of the file, under its row lock.
bool writeOnServer(const QString& name, const QString& section, const IniFile::Entries& entries)
{
    try {
        ServerStore::changeDocument(name, [&](const std::optional<QByteArray>& before) {
            QList<QByteArray> lines = linesOf(before.value_or(QByteArray()));
            for (const auto& [key, value] : entries)
                setEntry(lines, section, key, value);
            return std::optional<QByteArray>(contentOf(lines));
        });
        return true;
    } catch (const ArchiveError&) {
        return false;
    }
}

} // namespace

std::optional<QString> tryRead(const QString& path, const QString& section, const QString& key,
                               const QString& defaultValue)
{
    return valueIn(readLines(path, section), section, key, defaultValue);
}

QString readLocal(const QString& path, const QString& section, const QString& key)
{
    return valueIn(readLocalLines(path), section, key, QString()).value_or(QString());
}

QString read(const QString& path, const QString& section, const QString& key, const QString& defaultValue)
{
    return tryRead(path, section, key, defaultValue).value_or(defaultValue);
}

bool write(const QString& path, const QString& section, const Entries& entries)
{
    const QString name = serverDocument(path, section);
    if (!name.isEmpty())
        return writeOnServer(name, section, entries) && readsBack(path, section, entries);
    const WriteLock lock(path);
    if (!lock.mayWrite())
        return false;
    std::optional<QList<QByteArray>> lines = readLocalLines(path);
    if (!lines)
        return false;
    for (const auto& [key, value] : entries)
        setEntry(*lines, section, key, value);
    return SafeFile::write(path, contentOf(*lines)) != SafeFile::Result::Failed && readsBack(path, section, entries);
}

bool write(const QString& path, const QString& section, const QString& key, const QString& value)
{
    return write(path, section, Entries{{key, value}});
}

void removeInterruptedWrites(const QString& path)
{
    // Under the lock no write of this program is under way; the age spares the temporary of a copy that
    // writes without taking the lock (an older one, or one on a share where no lock file can be made).
    constexpr int kMinimumAgeSeconds = 60;
    const WriteLock lock(path);
    if (lock.held())
        SafeFile::removeTemporaries(path, kMinimumAgeSeconds);
}

} // namespace IniFile
