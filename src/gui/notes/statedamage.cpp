/*
 * Shows the damaged-state warning and remembers every record already warned about in a set that
 * lasts for the whole run, so each record is reported at most once per run.
 */
#include "gui/notes/statedamage.h"

#include "core/lists/archivelines.h"
#include "gui/platform/messages.h"

#include <QFileInfo>
#include <QSet>

namespace {

QSet<QPair<QString, qint64>>& reported()
{
    static QSet<QPair<QString, qint64>> records;
    return records;
}

} // namespace

namespace StateDamage {

QString message(const QString& statePath, const QList<qint64>& positions)
{
    const bool one = positions.size() == 1;
    // The singular and plural wording are chosen together: with one position the text says "la
    // nota" and ends "ricevuta", otherwise it says "le note" and ends "ricevute".
    return QStringLiteral("Attenzione: lo stato registrato per %1 in posizione %2 del file %3 non si pu\u00F2 "
                          "leggere.\n\r\n\r%4 come ricevut%5: segnandone di nuovo lo stato, il dato viene "
                          "riscritto correttamente.")
        .arg(one ? QStringLiteral("la nota") : QStringLiteral("le note"), positionList(positions),
             QFileInfo(statePath).fileName(),
             one ? QStringLiteral("La nota \u00E8 considerata") : QStringLiteral("Le note sono considerate"),
             one ? QStringLiteral("a") : QStringLiteral("e"));
}

void report(QWidget* parent, const QString& statePath, const QList<qint64>& positions)
{
    QList<qint64> fresh;
    for (const qint64 position : positions) {
        // The absolute path is used, so two spellings of the same file count as one.
        const QPair<QString, qint64> key(QFileInfo(statePath).absoluteFilePath(), position);
        if (!reported().contains(key)) {
            reported().insert(key);
            fresh.append(position);
        }
    }
    // When every position was already reported, no message box appears.
    if (!fresh.isEmpty())
        Messages::warning(parent, message(statePath, fresh));
}

void forgetReportedForTesting()
{
    reported().clear();
}

} // namespace StateDamage
