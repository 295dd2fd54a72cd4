#pragma once

#include <array>

class PictureButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QWidget;

// The note editor's controls and their layout, apart from what the editor does with them (TfrmRicevute
// derives from it, so the controls are its members). Every control is named, as member and as objectName,
// after the note record field it edits or the command it gives.
struct TfrmRicevuteForm
{
    // Builds every control onto `screen` and lays them out.
    void setupForm(QWidget* screen);

    static constexpr int kLaundryLines = 5;
    static constexpr int kCustomerLines = 5;
    static constexpr int kServiceLines = 14;
    std::array<QLineEdit*, kLaundryLines> laundryLines() const;
    std::array<QLineEdit*, kCustomerLines> customerLines() const;
    std::array<QLineEdit*, kServiceLines> descriptions() const;
    std::array<QLineEdit*, kServiceLines> amounts() const;

    // Note fields, named after the record fields they edit.
    QLineEdit* txtNumRic = nullptr;
    QLineEdit* txtData = nullptr;
    QLineEdit* txtDataRitiro = nullptr;
    QLineEdit* txtOraRitiro = nullptr;
    QLineEdit* txtLavRigo01 = nullptr;
    QLineEdit* txtLavRigo02 = nullptr;
    QLineEdit* txtLavRigo03 = nullptr;
    QLineEdit* txtLavRigo04 = nullptr;
    QLineEdit* txtLavRigo05 = nullptr;
    QLineEdit* txtCliRigo01 = nullptr;
    QLineEdit* txtCliRigo02 = nullptr;
    QLineEdit* txtCliRigo03 = nullptr;
    QLineEdit* txtCliRigo04 = nullptr;
    QLineEdit* txtCliRigo05 = nullptr;
    QLineEdit* txtDescrizione01 = nullptr;
    QLineEdit* txtImporto01 = nullptr;
    QLineEdit* txtDescrizione02 = nullptr;
    QLineEdit* txtImporto02 = nullptr;
    QLineEdit* txtDescrizione03 = nullptr;
    QLineEdit* txtImporto03 = nullptr;
    QLineEdit* txtDescrizione04 = nullptr;
    QLineEdit* txtImporto04 = nullptr;
    QLineEdit* txtDescrizione05 = nullptr;
    QLineEdit* txtImporto05 = nullptr;
    QLineEdit* txtDescrizione06 = nullptr;
    QLineEdit* txtImporto06 = nullptr;
    QLineEdit* txtDescrizione07 = nullptr;
    QLineEdit* txtImporto07 = nullptr;
    QLineEdit* txtDescrizione08 = nullptr;
    QLineEdit* txtImporto08 = nullptr;
    QLineEdit* txtDescrizione09 = nullptr;
    QLineEdit* txtImporto09 = nullptr;
    QLineEdit* txtDescrizione10 = nullptr;
    QLineEdit* txtImporto10 = nullptr;
    QLineEdit* txtDescrizione11 = nullptr;
    QLineEdit* txtImporto11 = nullptr;
    QLineEdit* txtDescrizione12 = nullptr;
    QLineEdit* txtImporto12 = nullptr;
    QLineEdit* txtDescrizione13 = nullptr;
    QLineEdit* txtImporto13 = nullptr;
    QLineEdit* txtDescrizione14 = nullptr;
    QLineEdit* txtImporto14 = nullptr;
    QLabel* txtTotale = nullptr;
    QCheckBox* chkDaSaldare = nullptr;
    // The note's state at the counter, beside "Saldato"; empty for a new note.
    QLabel* lblStato = nullptr;

    // Screen state.
    QLabel* lblPosizione = nullptr;
    QLabel* lblFile = nullptr;
    QLabel* lblInizio = nullptr;
    QLabel* lblTemp = nullptr;
    QLabel* panInfo = nullptr;
    QLabel* lblTasto = nullptr; // the keys of the command whose hint panInfo shows

    // Commands.
    PictureButton* cmdNuovo = nullptr;
    PictureButton* cmdDuplica = nullptr;
    PictureButton* cmdSalva = nullptr;
    PictureButton* cmdTrova = nullptr;
    PictureButton* cmdAnteprima = nullptr;
    PictureButton* cmdStampa = nullptr;
    PictureButton* cmdPrimo = nullptr;
    PictureButton* cmdIndietro = nullptr;
    PictureButton* cmdAvanti = nullptr;
    PictureButton* cmdUltimo = nullptr;
    PictureButton* cmdEsporta = nullptr;
    PictureButton* cmdScaduti = nullptr;
    PictureButton* cmdDaSaldare = nullptr;
    PictureButton* cmdPronta = nullptr;
    PictureButton* cmdRitirata = nullptr;
    PictureButton* cmdPronte = nullptr;
    PictureButton* cmdGuida = nullptr;
    PictureButton* cmdEsci = nullptr;
    PictureButton* impCliente = nullptr;
    PictureButton* impData = nullptr;
    PictureButton* impDataRitiro = nullptr;
    PictureButton* impNumerazione = nullptr;
    QPushButton* btnTotale = nullptr;
    QPushButton* btnAggiungiVoce = nullptr;
    QPushButton* btnFocus = nullptr;

    // On the toolbar: a note number or a scanned barcode, Enter goes to that note (Ctrl+G puts the focus here).
    QLineEdit* txtVaiA = nullptr;

    // The price list beside the note.
    QListView* lstRecords = nullptr;

    // The toolbar group of cmdEsporta, cmdScaduti and cmdDaSaldare, hidden when none of them is shown.
    QWidget* reportCommands = nullptr;

private:
    QWidget* buildToolbar(QWidget* screen);
    QWidget* buildPriceList(QWidget* screen);
    QWidget* buildSheet(QWidget* screen);
    QWidget* buildHeading(QWidget* sheet);
    QWidget* buildLaundryAndCustomer(QWidget* sheet);
    QWidget* buildServiceLines(QWidget* sheet);
    QWidget* buildFooter(QWidget* sheet);
};
