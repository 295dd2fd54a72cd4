// Marks notes ready in a note-state file, one write each, as one copy of the program at the counter
// would: positions first, first + step, ... (count of them), each told through WhatsApp when its position
// is odd and by SMS when even, at 10:00 plus the position in seconds. Exits 1 when a write fails.
#include "core/notes/notestatefile.h"
#include "core/store/archivio.h"

#include <QCoreApplication>
#include <QStringList>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    const qint64 first = args.at(2).toLongLong();
    const qint64 step = args.at(3).toLongLong();
    const int count = args.at(4).toInt();
    try {
        for (int i = 0; i < count; ++i) {
            const qint64 position = first + i * step;
            const QDateTime at(QDate(2026, 12, 12), QTime(10, 0).addSecs(int(position)));
            NoteStateFile::write(
                args.at(1), position,
                NoteState().markedReady(at, position % 2 ? NoticeChannel::WhatsApp : NoticeChannel::Sms));
        }
    } catch (const ArchiveError&) {
        return 1;
    }
    return 0;
}
