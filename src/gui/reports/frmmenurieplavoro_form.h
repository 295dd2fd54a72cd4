#pragma once

class PictureButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The income summary entry screen's controls and their layout (TfrmMenuRiepLavoro derives from it).
struct TfrmMenuRiepLavoroForm
{
    // Builds every control onto `screen` and lays them out.
    void setupForm(QWidget* screen);

    QLabel* titAnno = nullptr;
    QLineEdit* txtAnno = nullptr;
    QLabel* titFiltroRicerca = nullptr;
    QLineEdit* txtCliente = nullptr;
    PictureButton* impCliente = nullptr;
    QGroupBox* grpDataInizio = nullptr;
    QComboBox* txtGiornoInizio = nullptr;
    QComboBox* txtMeseInizio = nullptr;
    QLabel* lblAnnoInizio = nullptr;
    QGroupBox* grpDataFine = nullptr;
    QComboBox* txtGiornoFine = nullptr;
    QComboBox* txtMeseFine = nullptr;
    QLabel* lblAnnoFine = nullptr;
    QPushButton* btnVisualizza = nullptr;
    QPushButton* btnEsci = nullptr;
    QLabel* lblAttendere = nullptr;
    // Screen state: the composed dates and the archive, read by the summary.
    QLabel* lblDataInizio = nullptr;
    QLabel* lblDataFine = nullptr;
    QLabel* lblFile = nullptr;
};
