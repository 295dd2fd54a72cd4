#pragma once

#include "core/customers/customersheet.h"
#include "core/lists/archivelines.h"
#include "gui/customers/frmclienti_form.h"
#include "gui/customers/frmstoricocliente.h"
#include "gui/widgets/cardscreen.h"

#include <QByteArray>
#include <QWidget>

class CardBrowser;
class StatusHints;

// The customer card: one customer of Contatti.pro at a time, with new, duplicate, save, browsing, the
// customer search and the list of customers to call back, attachments, print, preview and PDF, the export
// of the archive, the identifier checks and e-mail. An application screen: it lives for the whole run and
// gives the main menu back when it closes.
class TfrmClienti : public CardScreen, public TfrmClientiForm
{
    Q_OBJECT

public:
    explicit TfrmClienti(QWidget* parent = nullptr);

    // The guide of the card, also part of the program's general guide.
    static QString guideTitle();
    static QStringList guideParagraphs();

    // The 29 text fields as they are on screen, for the printed card.
    CustomerSheet::CardTexts cardTexts() const;

    // The customer's history (cmdStorico) hands a double-clicked note to `opener` (start-up opens it in
    // the note editor); `source` gives what the counter keeps beside the archives, where present.
    void setHistoryNoteOpener(TfrmStoricoCliente::NoteOpener opener) { m_historyNoteOpener = std::move(opener); }
    void setCounterSource(CustomerHistory::CounterSource source) { m_counterSource = std::move(source); }

protected:
    void newCard() override;
    void putRecord(const QByteArray& record) override;
    QLabel* positionLabel() const override { return lblPosizione; }

private:
    void setUpFieldRules();
    void connectCommands();

    QString fieldText(int field) const;
    void setFieldText(int field, const QString& text);
    QList<QLabel*> attachmentLabels() const; // File01..03, Desc01..03, in record order

    QByteArray buildRecord() const;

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
    void checkFiscalCode();
    void checkVatNumber();
    void checkCard();
    void checkIban();

    CardBrowser* m_browser;
    StatusHints* m_hints;
    TfrmStoricoCliente::NoteOpener m_historyNoteOpener;
    CustomerHistory::CounterSource m_counterSource;
};
