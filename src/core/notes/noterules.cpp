/*
 * Holds the checks the note editor makes before a save and the small helpers it fills fields with,
 * none of which touches a window. requiredFields() is the ordered list that firstMissing() walks,
 * so the first empty field decides which single warning the user sees.
 */
#include "core/notes/noterules.h"

#include "core/store/programfolder.h"
#include "core/store/shorttext.h"

namespace NoteRules {

namespace {

QString requiredWarning(const QString& what)
{
    return QStringLiteral("Attenzione: per salvare la nota di tintoria \u00E8 necessario ") + what + u'.';
}

} // namespace

const QList<RequiredField>& requiredFields()
{
    // Built once on the first call and then shared; the order here is the order of the checks, and
    // so of the warnings.
    static const QList<RequiredField> fields{
        {TRecRicevuta::NumRic,
         requiredWarning(QStringLiteral("indicare il numero progressivo assegnato al documento"))},
        {TRecRicevuta::Data, requiredWarning(QStringLiteral("indicare la data di emissione"))},
        {TRecRicevuta::LavRigo01, requiredWarning(QStringLiteral("indicare la denominazione della lavanderia"))},
        {TRecRicevuta::CliRigo01, requiredWarning(QStringLiteral("indicare il nome del cliente"))},
        {TRecRicevuta::Field(TRecRicevuta::Descrizione(1)),
         requiredWarning(QStringLiteral("compilare il primo campo della descrizione dei servizi forniti"))},
        {TRecRicevuta::DataRitiro,
         requiredWarning(QStringLiteral("indicare la data prevista per il ritiro dei capi da parte del cliente"))},
        {TRecRicevuta::OraRitiro,
         requiredWarning(QStringLiteral("indicare l'ora prevista per il ritiro dei capi da parte del cliente"))},
    };
    return fields;
}

std::optional<RequiredField> firstMissing(const std::function<QString(TRecRicevuta::Field)>& textOf)
{
    for (const RequiredField& required : requiredFields()) {
        // Stops at the first empty field, so at most one warning comes back even when several
        // fields are blank.
        if (ShortText::trimmed(textOf(required.field)).isEmpty())
            return required;
    }
    return std::nullopt;
}

int firstFreeLine(const QStringList& descriptions, const QStringList& amounts)
{
    for (int line = 1; line <= TRecRicevuta::ServiceLines; ++line) {
        // QStringList::value() gives an empty string past the end, so when a list is shorter than
        // ServiceLines its missing lines count as free.
        if (ShortText::trimmed(descriptions.value(line - 1)).isEmpty() &&
            ShortText::trimmed(amounts.value(line - 1)).isEmpty())
            return line;
    }
    return 0;
}

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString archivePathOfYear(const QString& yearText)
{
    // The year text is trimmed, so spaces around it never reach the file name.
    return ProgramFolder::file(ShortText::trimmed(yearText) + QStringLiteral(".ric"));
}

bool isFourCharacterYear(const QString& yearText)
{
    // Counts characters as typed, spaces included, and checks nothing about digits.
    return yearText.size() == 4;
}

} // namespace NoteRules
