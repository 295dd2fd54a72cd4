// The memory a list of a year's notes takes on screen: the program's peak resident memory (VmHWM in
// /proc/self/status) with the note search open and its list empty, then after the search with no criterion
// has listed every note of a generated archive and the list has been painted. The difference is what the
// list costs. The archive (1,000,000 notes by default, about 2.2 GB) is written in a temporary folder and
// removed at the end.
//
// With "export" as the second argument, the same for the notes export screen: its preview grid filled with
// every note and painted, then, for comparison, the same cells held as one list of texts per row (as the
// grid held them before). With "unpaid", the same for the list of open accounts, a sorted list (two notes in
// three of the generated archive), whose peak includes the sort's tables; it fills as it is shown, so its
// empty figure is taken just before.
//
//   QT_QPA_PLATFORM=offscreen bench_list_memory [notes] [export|unpaid]

#include "benchsupport.h"
#include "core/lists/archivelines.h"
#include "core/notes/noteexport.h"
#include "generatednotes.h"
#include "gui/reports/frmdasaldare.h"
#include "gui/reports/frmexpricevute.h"
#include "gui/reports/frmtrovaricevute.h"

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// The peak resident memory so far, in kB.
long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// The notes export screen's grid filled with every note of `path` and painted, against the same cells held as
// one list of texts per row.
int exportGridMemory(const QString& path, int notes)
{
    TfrmExpRicevute screen(path);
    screen.resize(1100, 680);
    const long empty = peakResidentKb();
    const double ms = processorTimeOf([&] {
        screen.show();
        QApplication::processEvents();
    });
    auto* grid = screen.findChild<QTableView*>(QStringLiteral("grdRecords"));
    grid->scrollToBottom();
    QApplication::processEvents();
    const long filled = peakResidentKb();
    std::printf("notes: %d, grid rows: %d, filled in %.0f ms\n", notes, grid->model()->rowCount(), ms);
    std::printf("the filled grid costs:                  %8.1f MB\n", (filled - empty) / 1024.0);

    std::vector<QStringList> texts;
    readAllRecords(path, TRecRicevuta::Size,
                   [&](qint64, const char* record) { texts.push_back(NoteExport::values(record)); });
    const long held = peakResidentKb();
    std::printf("the same cells as texts per row, besides: %8.1f MB (%zu rows)\n", (held - filled) / 1024.0,
                texts.size());
    return 0;
}

// The peak resident memory of `screen` with its list empty and after it has been filled and painted at both
// ends, as the program's report.
int listMemory(QWidget& screen, int notes, const std::function<void()>& fill, const std::function<long()>& emptyPeak)
{
    const long empty = emptyPeak();
    const double ms = processorTimeOf(fill);
    auto* list = screen.findChild<QListView*>(QStringLiteral("lstRecords"));
    list->scrollToBottom();
    QApplication::processEvents();
    list->scrollToTop();
    QApplication::processEvents();
    const long filled = peakResidentKb();

    std::printf("notes: %d, lines listed: %d, filled in %.0f ms\n", notes, list->model()->rowCount(), ms);
    std::printf("peak resident memory, list empty:  %8.1f MB\n", empty / 1024.0);
    std::printf("peak resident memory, list filled: %8.1f MB\n", filled / 1024.0);
    std::printf("the filled list costs:             %8.1f MB (at most 150)\n", (filled - empty) / 1024.0);
    return filled - empty <= 150 * 1024 ? 0 : 3;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int notes = argc > 1 ? std::max(1, atoi(argv[1])) : 1000000;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("2015.ric"));
    if (!folder.isValid() || !writeGeneratedArchive(path, notes, generatedNote)) {
        std::fprintf(stderr, "cannot write the archive in %s\n", qPrintable(folder.path()));
        return 1;
    }

    if (argc > 2 && QByteArray(argv[2]) == "export")
        return exportGridMemory(path, notes);

    if (argc > 2 && QByteArray(argv[2]) == "unpaid") {
        TfrmDaSaldare unpaid(path);
        unpaid.resize(1366, 700);
        return listMemory(
            unpaid, notes,
            [&] {
                unpaid.show();
                QApplication::processEvents();
            },
            peakResidentKb);
    }

    TfrmTrovaRicevute search(path);
    search.resize(1366, 700);
    return listMemory(
        search, notes, [&] { search.findChild<QPushButton*>(QStringLiteral("btnCerca"))->click(); },
        [&] {
            search.show();
            QApplication::processEvents();
            return peakResidentKb();
        });
}
