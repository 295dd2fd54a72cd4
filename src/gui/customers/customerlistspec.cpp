#include "gui/customers/customerlistspec.h"

#include "core/store/records.h"

SummaryListSpec customerListSpec(const QString& objectName, const QString& caption, const QString& printTitle,
                                 const LineLayout& line)
{
    SummaryListSpec setup;
    setup.objectName = objectName;
    setup.caption = caption;
    setup.printTitle = printTitle;
    setup.order = LineOrder::Sorted;
    setup.itemWidth = 1600;
    setup.archivePath = ArchivePaths::customers();
    setup.record = &TRecCliente::Layout();
    setup.line = [&line](const char* record) { return line.build(record); };
    return setup;
}
