#include "gui/customers/customerlistspec.h"

#include "store/records.h"

SummaryListSpec customerListSpec(const QString& objectName, const QString& caption, const QString& printTitle,
                                 const LineLayout& line)
{
    SummaryListSpec spec;
    spec.objectName = objectName;
    spec.caption = caption;
    spec.printTitle = printTitle;
    spec.order = LineOrder::Sorted;
    spec.itemWidth = 1600;
    spec.archivePath = ArchivePaths::customers();
    spec.record = &TRecCliente::Layout();
    spec.line = [&line](const char* record) { return line.build(record); };
    return spec;
}
