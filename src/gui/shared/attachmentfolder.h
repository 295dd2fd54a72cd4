#pragma once

#include <QString>

// The folder of attached files, program folder + "Documenti_Allegati", shared by every customer and
// price-list item. A file there is known by its bare name only, so a stored name can never point
// outside the folder: names with a path separator, "." and ".." are refused.
namespace AttachmentFolder {

// The folder's path, ending with '/'.
QString path();

// True when `name` is a usable bare file name.
bool isSafeName(const QString& name);

// The name under which a chosen file is attached: its name without folder, as the record will store it
// (AttachmentName::storedForm), so the copy in the folder and the stored name are the same file. Empty
// when that is not a usable name.
QString nameFor(const QString& chosenPath);

// The attached file of that name in the folder, or an empty text for a name that is not safe.
QString fileOf(const QString& name);

// Whether the folder holds a file of that name (on the central archive when the shop uses one).
bool contains(const QString& name);

// A path of the attached file that the desktop can open (with the central archive, a temporary copy of
// the server's file); empty for a name that is not safe or a file that cannot be had.
QString openable(const QString& name);

// Copies `source` into the folder (onto the central archive when the shop uses one) as `name`, creating
// the folder when missing and replacing any file of that name. A file already in the folder under that
// name is left as it is. False on failure.
bool copyIn(const QString& source, const QString& name);

} // namespace AttachmentFolder
