#pragma once

#include <QList>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

// The price-list card's controls and their layout, apart from what the card does with them (TfrmServizi
// derives from it, so the controls are its members). Every field is named, as member and as objectName,
// after the price-list record field it edits.
struct TfrmServiziForm
{
    // Builds every control onto `screen` and lays them out.
    void setupForm(QWidget* screen);

    // The fifteen edit fields in record order (TRecServizio::Descrizione .. Ordine).
    QList<QLineEdit*> fields() const;

    // Section 1
    QLineEdit* txtDescrizione = nullptr;
    QLineEdit* txtPrezzo = nullptr;
    QLineEdit* txtTipologia = nullptr;
    QLineEdit* txtTempi = nullptr;
    QLineEdit* txtSupplementi = nullptr;
    // Section 2
    QLineEdit* txtPersonale = nullptr;
    QLineEdit* txtNote = nullptr;
    // Section 3: the item in the store room
    QLineEdit* txtMarca = nullptr;
    QLineEdit* txtCollocazione = nullptr;
    QLineEdit* txtGiacenza = nullptr;
    QPushButton* btnAggiungi = nullptr;
    QPushButton* btnSottrai = nullptr;
    QLineEdit* txtSottoscorta = nullptr;
    QLineEdit* txtCosto = nullptr;
    QLineEdit* txtValore = nullptr;
    QPushButton* btnValore = nullptr;
    QLineEdit* txtFornitore = nullptr;
    QLineEdit* txtOrdine = nullptr;

    QToolButton* cmdNuovo = nullptr;
    QToolButton* cmdDuplica = nullptr;
    QToolButton* cmdSalva = nullptr;
    QToolButton* cmdTrova = nullptr;
    QToolButton* cmdFile = nullptr;
    QToolButton* cmdStampa = nullptr;
    QToolButton* cmdPrimo = nullptr;
    QToolButton* cmdIndietro = nullptr;
    QLabel* lblPosizione = nullptr;
    QToolButton* cmdAvanti = nullptr;
    QToolButton* cmdUltimo = nullptr;
    QToolButton* cmdEsporta = nullptr;
    QToolButton* cmdSottoscorta = nullptr;
    QToolButton* cmdGuida = nullptr;
    QToolButton* cmdEsci = nullptr;

    QLabel* lblFile01 = nullptr;
    QLabel* lblFile02 = nullptr;
    QLabel* lblFile03 = nullptr;
    QLabel* lblDesc01 = nullptr;
    QLabel* lblDesc02 = nullptr;
    QLabel* lblDesc03 = nullptr;
    QPushButton* btnFocus = nullptr; // takes the focus off the edit fields
    QLabel* panInfo = nullptr;
    QLabel* lblTasto = nullptr; // the keys of the command whose hint panInfo shows

private:
    void createControls(QWidget* screen);
    QWidget* createToolbar();
    QWidget* createSections();
    QWidget* createStatusLine();
};
