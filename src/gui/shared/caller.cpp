/*
 * Maps each Caller to the marker text a dialog keeps, and maps such a text back to its Caller.
 * callerOf compares the trimmed text with callerMarker of every entry in kCallers, so both
 * directions rest on the one switch below.
 */
#include "gui/shared/caller.h"

#include "core/store/shorttext.h"

#include <array>

namespace {

// callerOf can return only the callers listed here, so a new Caller value must be added to this
// table as well as to the switch.
constexpr std::array<Caller, 4> kCallers = {Caller::CustomerCard, Caller::NoteEditor, Caller::IncomeSummary,
                                            Caller::PriceListCard};

} // namespace

QString callerMarker(Caller caller)
{
    switch (caller) {
    case Caller::CustomerCard:
        return QStringLiteral("clienti");
    case Caller::NoteEditor:
        return QStringLiteral("ricevute");
    case Caller::IncomeSummary:
        return QStringLiteral("riepilogo");
    case Caller::PriceListCard:
        return QStringLiteral("servizi");
    }
    return {};
}

std::optional<Caller> callerOf(const QString& marker)
{
    // Only the trimmed text is compared, and only exact matches count; letter case is not ignored.
    const QString trimmed = ShortText::trimmed(marker);
    for (const Caller caller : kCallers) {
        if (trimmed == callerMarker(caller))
            return caller;
    }
    return std::nullopt;
}
