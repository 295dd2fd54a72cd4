#pragma once

#include "core/lists/archivelines.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// Who opened a dialog that serves several owners. The dialog keeps its caller's marker text in its hidden
// label lblMemory and acts on that text when the user chooses; code names the caller by this type only.
enum class Caller { CustomerCard, NoteEditor, IncomeSummary, PriceListCard };

// The marker text of `caller`: "clienti", "ricevute", "riepilogo" or "servizi".
QString callerMarker(Caller caller);

// The caller whose marker `marker` is, once trimmed; nothing for any other text.
std::optional<Caller> callerOf(const QString& marker);

// A list of another part of the program, handed in by the wiring place, that hands back the record chosen
// (nothing when the user closes it without choosing). The screen that opens it writes its own fields.
using RecordChooser = std::function<std::optional<ChosenRecord>(QWidget* parent)>;
