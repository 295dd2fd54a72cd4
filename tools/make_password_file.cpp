// Writes the password file that ships in the program folder: the first-access password, scrambled by
// the program's own routine. An existing file is left alone: it holds the password the user chose.
// Usage: brisella_password_file <path of unins000.dll>
#include "core/store/password.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <password file>\n", argv[0]);
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    if (QFileInfo::exists(path))
        return 0;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!Password::writeFile(path, Password::firstAccessPassword())) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
