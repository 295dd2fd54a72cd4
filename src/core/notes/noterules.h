#pragma once

#include "core/store/records.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// What the note editor checks and fills, independent of its window.
namespace NoteRules {

// A field that must not be empty when a note is saved, with the warning shown when it is.
struct RequiredField
{
    TRecRicevuta::Field field;
    QString warning;
};

// The fields checked before a save, in the order they are checked.
const QList<RequiredField>& requiredFields();

// The first required field whose text (as given by `textOf`) is empty after trimming.
std::optional<RequiredField> firstMissing(const std::function<QString(TRecRicevuta::Field)>& textOf);

// The first service line (1-based) whose description and amount are both empty after trimming, or 0
// when every line is used. Both lists hold the fourteen lines in order.
int firstFreeLine(const QStringList& descriptions, const QStringList& amounts);

// A date as the note shows it, "dd/mm/yyyy".
QString dateText(const QDate& date);

// The path of a year's note archive: program folder + the trimmed year text + ".ric".
QString archivePathOfYear(const QString& yearText);

// The notes menu accepts a year of exactly four characters, counted as typed.
bool isFourCharacterYear(const QString& yearText);

} // namespace NoteRules
