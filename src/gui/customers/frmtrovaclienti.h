#pragma once

#include "gui/shared/summarylistscreen.h"

#include "gui/customers/frmclienti.h"

#include <QLineEdit>
#include <QPointer>

#include <array>
#include <optional>

// The customer search: up to ten filters, then one line per customer matching all the filters in use. A
// double-click hands the customer over according to lblMemory: "clienti" puts it on the customer card,
// "ricevute" fills the five customer lines of a note, "riepilogo" gives its name to the income summary.
class TfrmTrovaClienti : public SummaryListScreen
{
    Q_OBJECT

public:
    explicit TfrmTrovaClienti(QWidget* parent = nullptr);

    using NoteLines = std::array<QLineEdit*, 5>;

    // Where the chosen customer goes in each mode; in "clienti" mode, the card that opens the search.
    void setCustomerCard(TfrmClienti* card) { m_card = card; }
    void setNoteLines(const NoteLines& lines) { m_noteLines = lines; }
    void setSummaryCustomerField(QLineEdit* field) { m_summaryField = field; }

    // The customer chosen by the last double-click (any mode), or nothing.
    const std::optional<ChosenRecord>& chosen() const { return m_chosen; }
    // The chosen customer's name, as the income summary takes it; empty when none was chosen.
    QString chosenCustomer() const;

    // Shows the screen modally (through the dialog seam) and returns when it closes.
    int run();

    // The note editor's customer import: the search in "ricevute" mode, filling `lines` on a double-click.
    // Returns the chosen customer, with its position, or nothing when the user closed without choosing.
    static std::optional<ChosenRecord> importIntoNote(QWidget* parent, const NoteLines& lines);
    // The income summary's customer filter: the search in "riepilogo" mode; the chosen name goes into
    // `field` (when given) and is returned, empty when the user closes without choosing.
    static QString chooseForSummary(QWidget* parent, QLineEdit* field = nullptr);

private:
    void handOver(const ChosenRecord& chosen);

    QPointer<TfrmClienti> m_card;
    NoteLines m_noteLines{};
    QPointer<QLineEdit> m_summaryField;
    std::optional<ChosenRecord> m_chosen;
};
