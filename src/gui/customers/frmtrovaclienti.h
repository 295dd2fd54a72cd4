#pragma once

#include "gui/shared/summarylistscreen.h"

#include <optional>

// The customer search: up to ten filters, then one line per customer matching all the filters in use. A
// double-click hands the customer back to the caller named by lblMemory: "clienti" (the customer card puts
// it on the card), "ricevute" (the note editor fills the five customer lines of its note) or "riepilogo" (the
// income summary takes its name as the customer filter). Any other marker hands nothing back.
class TfrmTrovaClienti : public SummaryListScreen
{
    Q_OBJECT

public:
    explicit TfrmTrovaClienti(QWidget* parent = nullptr);

    // Opens the search modally for `caller` and returns the customer chosen, or nothing when the user
    // closes it without choosing.
    static std::optional<ChosenRecord> choose(QWidget* parent, Caller caller);

protected:
    bool handsBack() const override;
};
