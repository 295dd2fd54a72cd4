#pragma once

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

// The customer card's controls and their layout, apart from what the card does with them (TfrmClienti
// derives from it, so the controls are its members). Every field is named, as member and as objectName,
// after the customer record field it edits.
struct TfrmClientiForm
{
    // Builds every control onto `screen` and lays them out.
    void setupForm(QWidget* screen);

    // The text field or province box that edits a record field (Cliente .. Note).
    QWidget* editor(int field) const;

    // Group 1: personal data
    QLineEdit* txtCliente = nullptr;
    QLineEdit* txtDataNasc = nullptr;
    QLineEdit* txtComuneNasc = nullptr;
    QComboBox* txtProvNasc = nullptr;
    QLineEdit* txtSesso = nullptr;
    QLineEdit* txtRecapito = nullptr;
    QLineEdit* txtIndirizzoRes = nullptr;
    QComboBox* txtProvRes = nullptr;
    QLineEdit* txtComuneRes = nullptr;
    QLineEdit* txtCapRes = nullptr;
    QLineEdit* txtEstremi = nullptr;
    // Group 2: telephones and e-mail
    QLineEdit* txtTelCasa = nullptr;
    QLineEdit* txtTelUff = nullptr;
    QLineEdit* txtTelCel = nullptr;
    QLineEdit* txtFax = nullptr;
    QLineEdit* txtEmail = nullptr;
    // Group 3: identifiers
    QLineEdit* txtCodFisc = nullptr;
    QLineEdit* txtCarta = nullptr;
    QLineEdit* txtScadeCarta = nullptr;
    QLineEdit* txtPartitaIva = nullptr;
    QLineEdit* txtIban = nullptr;
    // Group 4: document, services, rate and card
    QLineEdit* txtDocumento = nullptr;
    QLineEdit* txtEnteRil = nullptr;
    QLineEdit* txtDataRil = nullptr;
    QLineEdit* txtServizi = nullptr;
    QLineEdit* txtTariffa = nullptr;
    QLineEdit* txtTessera = nullptr;
    // Group 5: open issues and notes
    QLineEdit* txtQuestioni = nullptr;
    QCheckBox* chkRicontatta = nullptr;
    QLineEdit* txtNote = nullptr;

    QToolButton* btnEmail = nullptr;
    QToolButton* btnCodFisc = nullptr;
    QToolButton* btnCarta = nullptr;
    QToolButton* btnPartitaIva = nullptr;
    QToolButton* btnIban = nullptr;

    QToolButton* cmdNuovo = nullptr;
    QToolButton* cmdDuplica = nullptr;
    QToolButton* cmdFile = nullptr;
    QToolButton* cmdSalva = nullptr;
    QToolButton* cmdTrova = nullptr;
    QToolButton* cmdAnteprima = nullptr;
    QToolButton* cmdStampa = nullptr;
    QToolButton* cmdPDF = nullptr;
    QToolButton* cmdRicontatta = nullptr;
    QToolButton* cmdEsporta = nullptr;
    QToolButton* cmdGuida = nullptr;
    QToolButton* cmdEsci = nullptr;
    QToolButton* cmdPrimo = nullptr;
    QToolButton* cmdIndietro = nullptr;
    QToolButton* cmdAvanti = nullptr;
    QToolButton* cmdUltimo = nullptr;

    QLabel* lblPosizione = nullptr;
    QLabel* lblFile01 = nullptr;
    QLabel* lblFile02 = nullptr;
    QLabel* lblFile03 = nullptr;
    QLabel* lblDesc01 = nullptr;
    QLabel* lblDesc02 = nullptr;
    QLabel* lblDesc03 = nullptr;
    QLabel* panInfo = nullptr;
    QLabel* lblTasto = nullptr; // the keys of the command whose hint panInfo shows

private:
    void createFields(QWidget* screen);
    QWidget* createGroups();
    QWidget* createCommandColumn();
    QWidget* createBottomBar();
};
