#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Moving a shop's data onto the central archive and back out as files: the yearly archives, the customers,
// the price list, the settings, the password file, the logo and the attached documents, byte for byte.
namespace ServerTransfer {

struct Report
{
    bool ok = false;
    QStringList lines; // what was copied, file by file, and the totals; or why nothing was
    int files = 0;
    qint64 records = 0;
};

// A line saying how far a long copy has come (the caller shows it in place of the previous one).
using Progress = std::function<void(const QString& line)>;

// Copies the data files of `programFolder` (ending with '/') into the central archive in one transaction.
// A server that already holds data is refused unless `replace`, which puts the folder's content in the
// place of the server's.
Report upload(const QString& programFolder, bool replace, const Progress& progress = {});

// Writes the central archive's content into `folder` as the program folder's files. A folder that already
// holds a file of the same name is refused unless `replace`. `wholeRecordsOnly` leaves out the bytes of an
// incomplete last record, as the safety copies do.
Report download(const QString& folder, bool replace, const Progress& progress = {}, bool wholeRecordsOnly = false);

} // namespace ServerTransfer
