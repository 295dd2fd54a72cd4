#pragma once

#include <QString>

// The name of an attached file, which the record keeps in a text field of its own (File01..File03)
// and the attachments folder uses as the file's name: the two must always name the same file.
namespace AttachmentName {

// The record's field capacity for a file name (the same in the customer and the price-list record).
int capacity();

// The name a chosen file is attached under: the name exactly as the record will hold it, so the copy
// in the folder carries the stored name. Characters outside the record's code page become their
// Latin stand-in ("Łódź.pdf" -> "Lódz.pdf"), or "_" where none exists; a name longer than the field
// (or than a file name may be) is shortened before its extension, never cut into another name's
// extension. Empty when nothing usable remains.
QString storedForm(const QString& fileName);

} // namespace AttachmentName
