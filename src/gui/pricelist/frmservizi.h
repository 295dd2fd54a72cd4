#pragma once

#include "core/pricelist/pricecard.h"
#include "gui/pricelist/frmservizi_form.h"
#include "gui/widgets/cardscreen.h"
#include "gui/widgets/commandopener.h"

#include <QByteArray>
#include <QWidget>

#include <functional>

class CardBrowser;
class StatusHints;

// The price-list card " Brisella - Listino Prezzi": one item of Magazzino.pro at a time, with new,
// duplicate, save, browsing, the stock adjustment, the value of the stock and the attachments. An
// application screen: it lives for the whole run, starts from a blank card whenever the main menu shows
// it and gives the main menu back when it closes.
class TfrmServizi : public CardScreen, public TfrmServiziForm
{
    Q_OBJECT

public:
    explicit TfrmServizi(QWidget* parent = nullptr);

    // The search, the low-stock list, the item print and the export are screens of their own: start-up
    // hands each in through its setter. An opener receives the card. A command without an opener stays
    // out of the toolbar.
    using DialogOpener = CommandOpener<TfrmServizi>::Opener;
    void setSearchOpener(DialogOpener opener);       // cmdTrova
    void setLowStockListOpener(DialogOpener opener); // cmdSottoscorta
    void setPrintOpener(DialogOpener opener);        // cmdStampa
    void setExportOpener(DialogOpener opener);       // cmdEsporta

protected:
    void newCard() override;
    // All 21 fields (the attachments into the hidden labels), numbers as stored.
    void putRecord(const QByteArray& record) override;
    QLabel* positionLabel() const override { return lblPosizione; }

private:
    void setUpFieldRules();
    void connectCommands();
    void setUpHints();
    QList<QLabel*> attachmentLabels() const; // File01..03, Desc01..03, in record order
    QByteArray buildRecord() const;
    void settleFocusedField();
    void normaliseField(QLineEdit* field);
    bool computeValue();
    enum class Telling { Now, Later };
    QString settledNumber(int recordField, const QString& text, Telling telling);

    void duplicate();
    void save();
    void adjustStock(bool add);
    void attachFiles();

    CardBrowser* m_browser = nullptr;
    StatusHints* m_hints = nullptr;
    CommandOpener<TfrmServizi> m_search;
    CommandOpener<TfrmServizi> m_lowStockList;
    CommandOpener<TfrmServizi> m_print;
    CommandOpener<TfrmServizi> m_export;
};
