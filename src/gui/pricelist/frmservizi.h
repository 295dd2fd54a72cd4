#pragma once

#include "core/pricelist/itemsheet.h"
#include "core/pricelist/pricecard.h"
#include "gui/pricelist/frmservizi_form.h"
#include "gui/shared/cardscreen.h"

#include <QByteArray>
#include <QWidget>

class StatusHints;

// The price-list card " Brisella - Listino Prezzi": one item of Magazzino.pro at a time, with new,
// duplicate, save, browsing, the search, the low-stock list, the stock adjustment, the value of the stock,
// the item print, the export and the attachments. An application screen: it lives for the whole run,
// starts from a blank card whenever it is shown and says when it closes.
class TfrmServizi : public CardScreen, private TfrmServiziForm
{
    Q_OBJECT

public:
    explicit TfrmServizi(QWidget* parent = nullptr);

    // The fifteen edit fields as they are on screen, in record order, for the item print.
    ItemSheet::CardTexts cardTexts() const;

protected:
    void newCard() override;
    // All 21 fields (the attachments into the hidden labels), numbers as stored.
    void putRecord(const QByteArray& record) override;
    QByteArray buildRecord() const override;
    QLabel* positionLabel() const override { return lblPosizione; }
    QList<QLabel*> attachmentLabels() const override;

private:
    void setUpFieldRules();
    void connectCommands();
    void setUpCommandKeys();
    void setUpHints();
    void settleFocusedField();
    void normaliseField(QLineEdit* field);
    bool computeValue();
    void refreshValue();
    enum class Telling { Now, Later };
    QString settledNumber(int recordField, const QString& text, Telling telling);

    void duplicate();
    void save();
    void adjustStock(bool add);
    void attachFiles();
    void findItem();
    void showLowStockList();
    void printItem();
    void exportArchive();

    bool m_stockTyped = false; // txtGiacenza edited since it last lost the focus
    StatusHints* m_hints = nullptr;
};
