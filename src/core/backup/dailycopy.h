#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

// The day's safety copy of the program folder's data: copied into a temporary folder, then renamed to
// Copie_di_sicurezza/AAAA-MM-GG/ once whole, with the content hash of every file in its list. Files
// unchanged since the last complete copy are hard-linked to it once the earlier copy is read back and still
// has its recorded hash (otherwise they are copied afresh); archives are copied as whole records only. Old
// copies are thinned out afterwards (Retention).
namespace DailyCopy {

extern const QString kCopiesFolder;    // "Copie_di_sicurezza"
extern const QString kSettingsSection; // "Copie di sicurezza", in Lavanderia.ini
extern const QString kSettingsKey;     // "Cartella": another folder for the copies (for example a USB stick)

struct Request
{
    QString programFolder; // the data to copy, ending with '/'
    QString chosenFolder;  // the folder named in the settings; empty for the program folder
    QDate day;             // the day the copy is named after
    const std::atomic_bool* cancel = nullptr;
};

// The program folder, the folder named in the settings and the program's today.
Request requestForToday();

struct Result
{
    enum class Outcome {
        Made,        // a complete copy
        AlreadyMade, // the day already had its complete copy: nothing done
        Incomplete,  // a copy that lacks something; kept, marked, never linked to
        Failed,      // no copy at all
        Busy,        // another copy of the program is making the copy right now
        Cancelled    // stopped on request; nothing left behind
    };
    Outcome outcome = Outcome::Failed;
    QString folder;             // the day's copy folder
    QString unusedFolder;       // the chosen folder, when the copy went to the program folder instead
    QString unusedReason;       // why
    QString failure;            // why there is no copy at all
    QStringList problems;       // "file: reason" for each file missing from an incomplete copy
    QStringList damagedEarlier; // files of the previous copy whose content no longer matched its list
    QString earlierFolder;      // that copy's folder, when some were found
    bool toldBefore = false;    // an earlier attempt of the same day was already reported
    int copiedFiles = 0;
    int linkedFiles = 0;

    // The one message for the user, in Italian; empty when there is nothing to say.
    QString notice() const;
};

Result make(const Request& request);

// "AAAA-MM-GG" and back.
QString folderName(const QDate& day);
std::optional<QDate> dayOfFolder(const QString& name);

// A day's copy that was finished whole: its list of files can be read and it has no incomplete mark.
bool isComplete(const QString& copyFolder);

} // namespace DailyCopy
