// The printout of a year's note list: the note search with no criterion fills its rows from a generated
// archive (1,000,000 notes by default, about 2.2 GB, written in a temporary folder and removed at the end),
// then its printout is made three ways, each with the program's peak resident memory (VmHWM in
// /proc/self/status) and the processor time:
//   - page by page from the rows, as the lists print: every page built and dropped in turn;
//   - page by page into a PDF file, as a print to a PDF printer paints them (with BRISELLA_BENCH_PDF=1 every
//     page; otherwise the first [pdf pages] pages, 500 by default, and the time of the whole estimated);
//   - all at once from the lines as texts, as the lists printed before (every line, then every page, held).
// The first two come first, as the peak never falls again.
//
//   QT_QPA_PLATFORM=offscreen bench_list_print [notes] [pdf pages]

#include "benchsupport.h"
#include "core/lists/listfilling.h"
#include "core/lists/summaryreport.h"
#include "core/notes/notelists.h"
#include "core/report/reportrenderer.h"
#include "core/store/records.h"
#include "generatednotes.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The peak resident memory so far, in MB.
double peakResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong() / 1024.0;
    }
    return -1;
}

// The first `count` pages of `pages`, painted and dropped in turn.
PageSource firstPages(const PageSource& pages, int count)
{
    return PageSource(pages.title(), std::min(count, pages.pageCount()), pages.paper(0),
                      [pages](int index) { return pages.page(index); });
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const int notes = argc > 1 ? std::max(1, atoi(argv[1])) : 1000000;
    const bool wholePdf = qEnvironmentVariableIntValue("BRISELLA_BENCH_PDF") == 1;
    const int pdfPages = argc > 2 ? std::max(1, atoi(argv[2])) : 500;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("2015.ric"));
    if (!folder.isValid() || !writeGeneratedArchive(path, notes, generatedNote)) {
        std::fprintf(stderr, "cannot write the archive in %s\n", qPrintable(folder.path()));
        return 1;
    }
    const QString title = QStringLiteral("Riepilogo note di tintoria emesse");
    // Fonts and the PDF engine loaded before the first figure, so that the figures compare the pages alone.
    ReportRenderer::writePdf(SummaryReport::build(title, {QStringLiteral("Nota")}), folder.filePath("prova.pdf"), title,
                             title);

    FilledList list = fillList({.archivePath = path,
                                .record = &TRecRicevuta::Layout(),
                                .layout = &NoteLists::searchLine(),
                                .order = LineOrder::File});
    const ListRows& rows = list.rows;
    const double filled = peakResidentMb();
    std::printf("notes: %d, lines listed: %lld, pages: %d\n", notes, qlonglong(rows.size()),
                SummaryReport::pageCount(rows.size()));
    std::printf("peak resident memory with the list filled:        %8.1f MB\n", filled);

    const PageSource pages = SummaryReport::pages(title, {{}, &rows, {}});
    qsizetype objects = 0;
    const double streamedMs = processorTimeOf([&] {
        for (int i = 0; i < pages.pageCount(); ++i)
            objects += pages.page(i).objects().size();
    });
    const double streamed = peakResidentMb();
    std::printf("every page built from the rows, one at a time:    %8.1f MB peak (+%.1f), %8.0f ms\n", streamed,
                streamed - filled, streamedMs);

    const PageSource printed = wholePdf ? pages : firstPages(pages, pdfPages);
    const QString pdf = folder.filePath(QStringLiteral("elenco.pdf"));
    bool written = false;
    const double pdfMs = processorTimeOf([&] { written = ReportRenderer::writePdf(printed, pdf, title, title); });
    const double painted = peakResidentMb();
    std::printf("%6d pages painted into a PDF (%6.1f MB):         %8.1f MB peak (+%.1f), %8.0f ms", printed.pageCount(),
                QFileInfo(pdf).size() / 1048576.0, painted, painted - filled, pdfMs);
    if (printed.pageCount() < pages.pageCount())
        std::printf(" (all %d pages: about %.0f s)", pages.pageCount(),
                    pdfMs * pages.pageCount() / printed.pageCount() / 1000);
    std::printf("\n");
    QFile::remove(pdf);

    qsizetype heldObjects = 0;
    const double heldMs = processorTimeOf([&] {
        const Report whole = SummaryReport::build(title, rows.lines());
        for (const PageLayout& page : whole.pages())
            heldObjects += page.objects().size();
    });
    const double held = peakResidentMb();
    std::printf("every page built at once from the lines as texts: %8.1f MB peak (+%.1f), %8.0f ms\n", held,
                held - filled, heldMs);
    return written && objects == heldObjects ? 0 : 2;
}
