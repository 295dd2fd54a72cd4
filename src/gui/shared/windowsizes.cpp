/*
 * Reads and writes window sizes in Finestre.ini in the program folder, one section per window
 * name, with a width key and a height key.
 */
#include "gui/shared/windowsizes.h"

#include "core/store/inifile.h"
#include "core/store/programfolder.h"

namespace {

QString filePath()
{
    return ProgramFolder::file(QStringLiteral("Finestre.ini"));
}

const QString kWidth = QStringLiteral("Larghezza");
const QString kHeight = QStringLiteral("Altezza");

} // namespace

namespace WindowSizes {

std::optional<QSize> remembered(const QString& windowName)
{
    bool wideOk = false;
    bool highOk = false;
    const int width = IniFile::read(filePath(), windowName, kWidth).toInt(&wideOk);
    const int height = IniFile::read(filePath(), windowName, kHeight).toInt(&highOk);
    // Missing or non-numeric entries, or either side under 200 pixels, count as no size
    // remembered.
    if (!wideOk || !highOk || width < 200 || height < 200)
        return std::nullopt;
    return QSize(width, height);
}

void remember(const QString& windowName, const QSize& size)
{
    // A size that cannot be kept is no loss: the window picks its own next time.
    IniFile::write(
        filePath(), windowName,
        IniFile::Entries{{kWidth, QString::number(size.width())}, {kHeight, QString::number(size.height())}});
}

} // namespace WindowSizes
