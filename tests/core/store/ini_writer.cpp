// Writes `count` keys "<prefix> 0".."<prefix> count-1" of section "Dati" into an INI file, one write
// each, as one copy of the program saving its settings would. Exits 1 when a write fails.
#include "core/store/inifile.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    const int count = args.at(3).toInt();
    for (int k = 0; k < count; ++k) {
        if (!IniFile::write(args.at(1), QStringLiteral("Dati"), args.at(2) + QStringLiteral(" %1").arg(k),
                            QString::number(k)))
            return 1;
    }
    return 0;
}
