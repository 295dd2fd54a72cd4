#pragma once

#include <QString>
#include <QStringList>

// Checks safety copies: every archive holds a whole number of records, every file of the copy's list is
// there with the size it was copied with and, where the list holds content hashes, with the same content;
// the settings file can be read. Reports in Italian.
namespace CopyCheck {

struct Report
{
    QStringList lines;
    int problems = 0;
};

// `folder` is one day's copy, or a folder of copies (each of its AAAA-MM-GG folders is checked).
Report check(const QString& folder);

} // namespace CopyCheck
