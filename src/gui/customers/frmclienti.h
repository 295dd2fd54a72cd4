#pragma once

#include "core/customers/customersheet.h"
#include "gui/customers/frmclienti_form.h"
#include "gui/customers/frmstoricocliente.h"
#include "gui/shared/cardscreen.h"

#include <QByteArray>
#include <QWidget>

#include <functional>

class StatusHints;

// The customer card: one customer of Contatti.pro at a time, with new, duplicate, save, browsing, the
// customer search and the list of customers to call back, attachments, print, preview and PDF, the export
// of the archive, the identifier checks and e-mail. An application screen: it lives for the whole run and
// says when it closes.
class TfrmClienti : public CardScreen, private TfrmClientiForm
{
    Q_OBJECT

public:
    explicit TfrmClienti(QWidget* parent = nullptr);

    // The identifier checks are screens of another part of the program: the wiring place hands each in.
    // A check opener receives the card and the trimmed text of the field. A button whose opener is not set
    // does nothing.
    using CheckOpener = std::function<void(QWidget* card, const QString& text)>;
    struct IdentifierChecks
    {
        CheckOpener fiscalCode; // btnCodFisc
        CheckOpener vatNumber;  // btnPartitaIva
        CheckOpener card;       // btnCarta
        CheckOpener iban;       // btnIban
    };
    void setIdentifierChecks(IdentifierChecks checks) { m_checks = std::move(checks); }

    // The guide of the card, also part of the program's general guide.
    static QString guideTitle();
    static QStringList guideParagraphs();

    // The 29 text fields as they are on screen, for the printed card.
    CustomerSheet::CardTexts cardTexts() const;

    // The customer's history (cmdStorico) hands a double-clicked note to `opener` (start-up opens it in
    // the note editor); `source` gives what the counter keeps beside the archives (by default the note
    // states beside each archive).
    void setHistoryNoteOpener(TfrmStoricoCliente::NoteOpener opener) { m_historyNoteOpener = std::move(opener); }
    void setCounterSource(CustomerHistory::CounterSource source) { m_counterSource = std::move(source); }

protected:
    void newCard() override;
    void putRecord(const QByteArray& record) override;
    QByteArray buildRecord() const override;
    QLabel* positionLabel() const override { return lblPosizione; }
    QList<QLabel*> attachmentLabels() const override;

private:
    void setUpFieldRules();
    void setUpCommandKeys();
    void connectCommands();

    QString fieldText(int field) const;
    void setFieldText(int field, const QString& text);
    void duplicate();
    void save();
    void findCustomer();
    void showRecontactList();
    void showHistory();
    void exportArchive();
    void attachFiles();
    void preview();
    void print();
    void createPdf();
    void showCardGuide();
    void sendEmail();
    void check(const CheckOpener& opener, const QLineEdit* field);

    StatusHints* m_hints;
    IdentifierChecks m_checks;
    TfrmStoricoCliente::NoteOpener m_historyNoteOpener;
    CustomerHistory::CounterSource m_counterSource = CustomerHistory::noteStatesBeside();
};
