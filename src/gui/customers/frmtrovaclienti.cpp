#include "gui/customers/frmtrovaclienti.h"

#include "core/customers/customerlines.h"
#include "core/store/records.h"
#include "core/store/shorttext.h"
#include "gui/customers/customerfields.h"
#include "gui/customers/customerlistspec.h"
#include "gui/customers/frmclienti.h"
#include "gui/platform/dialogs.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using F = TRecCliente::Field;

SummaryListSpec searchSpec()
{
    SummaryListSpec setup =
        customerListSpec(QStringLiteral("TfrmTrovaClienti"), QStringLiteral(" Trova clienti in archivio"),
                         QStringLiteral("Riepilogo contatti"), CustomerLines::searchLine());
    setup.hasMemory = true;
    // Each filter is named and captioned like the card's field it is looked for in.
    for (const TRecCliente::Field field : CustomerLines::filterFields())
        setup.criteria.append({CustomerFields::controlName(field), CustomerFields::caption(field), field});
    return setup;
}

} // namespace

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* parent) : SummaryListScreen(searchSpec(), parent)
{
    setHandOver([this](const ChosenRecord& chosen) { handOver(chosen); });
}

QString TfrmTrovaClienti::chosenCustomer() const
{
    return m_chosen ? TRecCliente(m_chosen->bytes).text(F::Cliente) : QString();
}

int TfrmTrovaClienti::run()
{
    return Dialogs::exec(this);
}

void TfrmTrovaClienti::handOver(const ChosenRecord& chosen)
{
    m_chosen = chosen;
    const QString mode = ShortText::trimmed(lblMemory->text());
    const TRecCliente customer(chosen.bytes);
    if (mode == QLatin1String("clienti")) {
        if (m_card)
            m_card->showRecord(chosen.position, chosen.bytes);
    } else if (mode == QLatin1String("ricevute")) {
        const std::array<QString, 5> lines = CustomerLines::noteLines(customer);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (m_noteLines[i])
                m_noteLines[i]->setText(lines[i]);
        }
    } else if (mode == QLatin1String("riepilogo")) {
        if (m_summaryField)
            m_summaryField->setText(customer.text(F::Cliente));
    }
}

std::optional<ChosenRecord> TfrmTrovaClienti::importIntoNote(QWidget* parent, const NoteLines& lines)
{
    TfrmTrovaClienti search(parent);
    search.lblMemory->setText(QStringLiteral("ricevute"));
    search.setNoteLines(lines);
    search.run();
    return search.chosen();
}

QString TfrmTrovaClienti::chooseForSummary(QWidget* parent, QLineEdit* field)
{
    TfrmTrovaClienti search(parent);
    search.lblMemory->setText(QStringLiteral("riepilogo"));
    search.setSummaryCustomerField(field);
    search.run();
    return search.chosenCustomer();
}
