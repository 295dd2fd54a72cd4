// Settings files as found on disk (edited by hand, damaged, hostile): reading any key, and writing one
// key, which must read back and must leave every other key as it read before.
#include "core/store/inifile.h"
#include "fuzzinput.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Lavanderia.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytesOf(data, size));
    }
    const QString start = IniFile::read(path, QStringLiteral("Numerazione Note"), QStringLiteral("Inizio"));
    const QString line = IniFile::read(path, QStringLiteral("Dati Lavanderia"), QStringLiteral("Rigo 2"));
    FUZZ_REQUIRE(start.size() <= IniFile::kMaxValueLength);

    if (IniFile::write(path, QStringLiteral("Dati Lavanderia"), QStringLiteral("Rigo 1"), QStringLiteral("Aurora"))) {
        FUZZ_REQUIRE(IniFile::read(path, QStringLiteral("Dati Lavanderia"), QStringLiteral("Rigo 1")) ==
                     QStringLiteral("Aurora"));
        FUZZ_REQUIRE(IniFile::read(path, QStringLiteral("Numerazione Note"), QStringLiteral("Inizio")) == start);
        FUZZ_REQUIRE(IniFile::read(path, QStringLiteral("Dati Lavanderia"), QStringLiteral("Rigo 2")) == line);
    }
    return 0;
}
