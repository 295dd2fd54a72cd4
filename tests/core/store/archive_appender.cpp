// A second program appending to one archive, for the concurrency tests:
//   archive_appender PROGRAM_FOLDER CONNECTION MARKER COUNT
// appends COUNT records of 64 bytes ("MARKER:sequence" then MARKER up to the end), each through its own
// open-append-close, as the note editor's saves do.
#include "core/store/archivio.h"
#include "core/store/centralarchive.h"
#include "core/store/programfolder.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 5)
        return 2;
    ProgramFolder::setForTesting(QString::fromLocal8Bit(argv[1]));
    CentralArchive::setForTesting(QString::fromLocal8Bit(argv[2]));
    const char marker = argv[3][0];
    const int count = std::atoi(argv[4]);
    for (int i = 1; i <= count; ++i) {
        QByteArray record = QByteArray(1, marker) + ':' + QByteArray::number(i) + ':';
        record += QByteArray(64 - record.size(), marker);
        try {
            TArchivio archive(ProgramFolder::file(QStringLiteral("a.pro")), 64);
            archive.OpenOrCreate();
            archive.Append(record);
            archive.Close();
        } catch (const ArchiveError& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
            return 1;
        }
        if (i == 1) {
            std::puts("started");
            std::fflush(stdout);
        }
    }
    return 0;
}
