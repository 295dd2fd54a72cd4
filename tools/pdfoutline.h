#pragma once

#include <QList>
#include <QString>

// The bookmarks (outline) of a PDF file, added to a finished file by an incremental update: the file's own
// bytes stay as written and the new catalog, outline and cross-reference section follow them, as PDF
// readers expect of an updated file. Written for the classic cross-reference tables Qt's PDF writer makes.
namespace PdfOutline {

struct Entry
{
    QString title;
    int page = 0;  // 0-based
    qreal top = 0; // the point the bookmark opens at, in points from the top of the page
};

// Appends `entries`, in order and all at the top level, and asks readers to show them on opening. Returns
// an empty string on success, else what went wrong (the file is then left as it was).
QString append(const QString& path, const QList<Entry>& entries);

} // namespace PdfOutline
