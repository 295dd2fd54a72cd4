/*
 * Fills in the customer archive and a 1600-pixel line width, and passes the caller's names, title
 * and line layout through to sortedListSpec.
 */
#include "gui/customers/customerlistspec.h"

#include "core/store/records.h"

SummaryListSpec customerListSpec(const QString& objectName, const QString& caption, const QString& printTitle,
                                 const LineLayout& line)
{
    return sortedListSpec(objectName, caption, printTitle, ArchivePaths::customers(), line, 1600);
}
