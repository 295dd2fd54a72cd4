/*
 * Resolves data-file paths against the executable's folder, or against the folder setForTesting
 * set when that is non-empty; path() adds the trailing '/' so file() can simply append.
 */
#include "core/store/programfolder.h"

#include <QCoreApplication>

namespace {
QString& testFolder()
{
    static QString folder;
    return folder;
}
} // namespace

namespace ProgramFolder {

QString path()
{
    QString folder = testFolder().isEmpty() ? QCoreApplication::applicationDirPath() : testFolder();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

QString file(const QString& fileName)
{
    return path() + fileName;
}

void setForTesting(const QString& folder)
{
    testFolder() = folder;
}

} // namespace ProgramFolder
