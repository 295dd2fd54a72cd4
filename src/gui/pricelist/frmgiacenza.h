#pragma once

#include "core/pricelist/stockrules.h"
#include "gui/shared/screenframe.h"

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// " Aggiornamento giacenza": adds a quantity to the stock on the price-list card, or subtracts it, and hands
// the new stock back (adjustedStock() after an accepted exec()); the card writes it into its own field and
// stores it with its next save.
class TfrmGiacenza : public SharedDialog
{
    Q_OBJECT

public:
    explicit TfrmGiacenza(QWidget* parent = nullptr);

    static const QString kAddCaption;      // "Quantità da aggiungere:"
    static const QString kSubtractCaption; // "Quantità da sottrarre:"

    // Opens the window on the card's stock; the new stock when applied, nothing when cancelled.
    static std::optional<QString> adjust(QWidget* parent, StockRules::Adjustment adjustment, const QString& stock);

    // Prepares the window as the card does: the caption of the operation, the stock in txtGiacenza and
    // txtTotale, "0" in txtAggiunta.
    void prepare(StockRules::Adjustment adjustment, const QString& stock);

    // The new stock, trimmed, once "Applica e chiudi" has accepted the window.
    QString adjustedStock() const { return m_adjusted; }

    // Computes txtTotale; false when the total cannot be written on the card.
    bool computeTotal();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* lblGiacenza;
    QLineEdit* txtGiacenza;
    QLabel* lblAggiunta;
    QLineEdit* txtAggiunta;
    QPushButton* btnTotale;
    QLineEdit* txtTotale;
    QPushButton* btnAggiorna;
    QPushButton* btnChiudi;

    void apply();
    void markNegativeTotal();

    QString m_adjusted;
};
