/*
 * Reads and writes the shop's settings in the program folder's Lavanderia.ini through IniFile,
 * building each section and key name here. Nothing is kept between calls: each call goes back to
 * the file through IniFile.
 */
#include "core/store/settings.h"

#include "core/store/inifile.h"
#include "core/store/programfolder.h"

namespace {

const QString kNumberingSection = QStringLiteral("Numerazione Note");
const QString kNumberingKey = QStringLiteral("Inizio");
const QString kLaundrySection = QStringLiteral("Dati Lavanderia");
const QString kPrintSection = QStringLiteral("Stampa");
const QString kBarcodeKey = QStringLiteral("CodiceABarre");

// The key of laundry header line `line`, so 3 gives "Rigo 3"; the assert holds callers to
// 1..kLaundryLineCount in debug builds.
QString laundryKey(int line)
{
    Q_ASSERT(line >= 1 && line <= Settings::kLaundryLineCount);
    return QStringLiteral("Rigo %1").arg(line);
}

} // namespace

namespace Settings {

QString filePath()
{
    return ProgramFolder::file(QStringLiteral("Lavanderia.ini"));
}

QString numberingStart()
{
    return IniFile::read(filePath(), kNumberingSection, kNumberingKey);
}

bool setNumberingStart(const QString& text)
{
    return IniFile::write(filePath(), kNumberingSection, kNumberingKey, text);
}

QString laundryLine(int line)
{
    return IniFile::read(filePath(), kLaundrySection, laundryKey(line));
}

bool setLaundryLine(int line, const QString& text)
{
    return IniFile::write(filePath(), kLaundrySection, laundryKey(line), text);
}

QStringList laundryLines()
{
    QStringList lines;
    for (int line = 1; line <= kLaundryLineCount; ++line)
        lines.append(laundryLine(line));
    return lines;
}

bool setLaundryLines(const QStringList& lines)
{
    IniFile::Entries entries;
    for (int line = 1; line <= kLaundryLineCount; ++line)
        entries.append({laundryKey(line), lines.value(line - 1)});
    return IniFile::write(filePath(), kLaundrySection, entries);
}

bool printsNoteBarcode()
{
    // Only the word No turns the barcode off, after trimming and ignoring case: " no " gives
    // false, while an empty value or "Nope" gives true.
    const QString value = IniFile::read(filePath(), kPrintSection, kBarcodeKey).trimmed();
    return value.compare(QStringLiteral("No"), Qt::CaseInsensitive) != 0;
}

} // namespace Settings
