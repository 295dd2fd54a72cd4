#pragma once

#include <QList>
#include <QString>

class QWidget;

// A note state record that cannot be read counts the note as received. The user is told once per record
// and run of the program, whichever screen meets it first.
namespace StateDamage {

// Warns about the records of `statePath` at `positions` that have not been reported yet in this run.
void report(QWidget* parent, const QString& statePath, const QList<qint64>& positions);

// The warning for those records.
QString message(const QString& statePath, const QList<qint64>& positions);

// Tests start each case with nothing reported.
void forgetReportedForTesting();

} // namespace StateDamage
