#pragma once

#include <QList>
#include <QString>

// The files of a program folder that hold the shop's data, as the safety copies see them.
namespace DataFiles {

// The folder of attached documents, copied whole (with any subfolders).
extern const QString kAttachmentsFolder;

struct Entry
{
    QString relativePath; // from the program folder, '/'-separated
    int recordSize = 0;   // > 0 for record files: only whole records are copied
};

// The record size of a file name in the program folder, 0 for a file that is not a record file.
int recordSizeOf(const QString& fileName);

// Whether the file holds the note states of a year (2026.sta beside 2026.ric).
bool isNoteStates(const QString& fileName);

// Whether `relativePath` names one of the whole files of the shop's data (settings, password, logo, an
// attached document), as opposed to record files and to files the program only writes out.
bool isWholeDataFile(const QString& relativePath);

// Every data file present in `programFolder` (ending with '/'), archives and their note states first, in name order
// (2026.ric before 2026.sta). The folders of attachments that cannot be read are added to `unreadable`
// ("Documenti_Allegati/x: reason"), so that what they hold is never left out in silence.
QList<Entry> list(const QString& programFolder, QStringList* unreadable = nullptr);

} // namespace DataFiles
