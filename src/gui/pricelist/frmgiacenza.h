#pragma once

#include "core/pricelist/stockrules.h"
#include "gui/shared/screenframe.h"

class QLabel;
class QLineEdit;
class QPushButton;

// " Aggiornamento giacenza": adds a quantity to the stock on the price-list card, or subtracts it. It only
// changes the card's stock field; the card stores it with its next save.
class TfrmGiacenza : public SharedDialog
{
    Q_OBJECT

public:
    explicit TfrmGiacenza(QWidget* parent = nullptr);

    static const QString kAddCaption;      // "Quantità da aggiungere:"
    static const QString kSubtractCaption; // "Quantità da sottrarre:"

    // Opens the window on the stock in `cardStock` (the card's txtGiacenza) and, when applied, writes
    // the new stock into it.
    static void adjust(QWidget* parent, StockRules::Adjustment adjustment, QLineEdit* cardStock);

    // Prepares the window as the card does: the caption of the operation, the stock in txtGiacenza and
    // txtTotale, "0" in txtAggiunta, and the field that "Applica e chiudi" writes into.
    void prepare(StockRules::Adjustment adjustment, const QString& stock, QLineEdit* cardStock);

    // Computes txtTotale; false when the total cannot be written on the card.
    bool computeTotal();

    QLabel* lblGiacenza;
    QLineEdit* txtGiacenza;
    QLabel* lblAggiunta;
    QLineEdit* txtAggiunta;
    QPushButton* btnTotale;
    QLineEdit* txtTotale;
    QPushButton* btnAggiorna;
    QPushButton* btnChiudi;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void markNegativeTotal();

    QLineEdit* m_cardStock = nullptr;
};
